#pragma once

#include "frame/base_view.h"

namespace kit {

/// Counts "3, 2, 1" over a shade, swallowing every touch. After 3.8 s the parent view is told
/// "game_action_over" and the countdown goes.
class GameActionView final : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch&) override { return true; }

    /// The last step: the shade fades, and then the event is sent.
    void finish();

private:
    void onRun() override;
    engine::Action countdown();
    engine::Node* shade() const { return ui("yinying"); }
    engine::Node* dial() const { return ui("yinying/action"); }
};

}  // namespace kit
