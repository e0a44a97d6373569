#pragma once

#include "kit/handle/handle.h"

namespace kit {

/// A handle that also drags its target, when the finger comes down on that. A target that is dragged out of
/// the area is thrown away.
class SelectOperateView final : public SelectOperateNoMoveView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The corners of the area, in the space of the target's parent.
    engine::Vec2 getLeftBottom() const { return leftBottom_; }
    void setLeftBottom(engine::Vec2 corner) { leftBottom_ = corner; }
    engine::Vec2 getRightTop() const { return rightTop_; }
    void setRightTop(engine::Vec2 corner) { rightTop_ = corner; }

private:
    const char* pictureFile() const override { return "selectflag.png"; }
    bool isInsideArea(engine::Vec2 point) const;

    engine::Vec2 leftBottom_;
    engine::Vec2 rightTop_;
};

}  // namespace kit
