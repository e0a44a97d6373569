#pragma once

#include "frame/base_view.h"

namespace kit {

/// An alarm clock whose hand turns once. Then the parent view is told "game_time_timeout" and the clock
/// shrinks away. A finger can drag it out of the way.
class GameTimeView final : public frame::BaseView {
public:
    /// Starts the clock: it pops in, for 0.5 s, and then runs for this long.
    void setTotalTime(engine::Seconds total);
    /// Sends the clock away, without an event.
    void stop_time();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onRun() override;
    engine::Node* face() const { return ui("biao"); }
    engine::Node* hand() const { return ui("biao/zhen"); }

    bool stopped_ = false;
};

}  // namespace kit
