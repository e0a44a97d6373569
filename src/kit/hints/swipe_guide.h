#pragma once

#include <optional>

#include "frame/base_view.h"

namespace kit {

enum class SwipeShape { Line = 1, Circle, Left, Right, Tick, Wave };

/// The swipe guide: an arrow to be traced in one stroke. Its checkpoints light up in order, each telling the
/// parent view "game_huadong_ing". Lifting the finger early starts again; lifting it after the last one sends
/// the end message, and the guide fades away. The stroke belongs to the finger that lit the first checkpoint.
class HuaDong final : public frame::BaseView {
public:
    static constexpr const char* kName = "jiantou_line";
    static constexpr const char* kDefaultEndMessage = "game_huadong_over";

    void initWithtag(SwipeShape shape);
    /// Replaces the end message, unless the new one is empty.
    void setShuoMing(const std::string& message);
    /// Whether a stroke may start away from the arrow. The guide then takes every touch.
    void setAnywhere(bool anywhere) { anywhere_ = anywhere; }
    /// Puts the checkpoints out and lets the first one blink. Touches that were off come back on shortly.
    void reset();
    /// Fades the arrow and takes no more strokes.
    void removeAndClean(bool removeSelf);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// For an owner that feeds the guide itself. True on the one move that ends the guide.
    bool touchMove(engine::Vec2 windowPoint);
    /// The same, but tests the checkpoint's box and reports no progress.
    bool touchMove(const engine::Touch& touch);

private:
    engine::Node* arrow() const { return ui("bg"); }
    engine::Node* nextCheckpoint() const;
    bool isAtNextCheckpoint(engine::Vec2 point) const;
    void lightNextCheckpoint();
    bool finishIfTraced();

    bool enabled_ = true;
    bool finished_ = false;
    bool anywhere_ = true;
    int nextTag_ = 0;
    std::optional<int> tracingFinger_;
    std::string endMessage_ = kDefaultEndMessage;
};

}  // namespace kit
