#pragma once

#include "frame/base_view.h"

namespace screens {

/// The trophy shelf: what is won stands on it and can be dragged to a new place, the rest is a grey outline.
class TrophyView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    void showOpenTrophy();
    std::vector<engine::Node*> wonTrophies() const;

    engine::Vec2 previousPoint_;
};

}  // namespace screens
