#pragma once

#include "frame/base_view.h"

namespace kit {

/// A clapperboard that swings down before a mini-game. Tapped, it claps and flies off; then the parent view
/// is told "game_start". Every touch also reaches the views below.
class GameStartView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onRun() override;
    void invite();
    void clap();
    void flyOff();
    engine::Node* board() const { return ui("start"); }

    bool ready_ = false;
};

}  // namespace kit
