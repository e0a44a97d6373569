#pragma once

#include "frame/base_view.h"

namespace kit {

/// A frame around a decoration, its parent, with which one finger turns and scales it. It takes every touch
/// that reaches it, and a tap anywhere removes it.
class SelectOperateNoMoveView : public frame::BaseView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The angle of a point around the target, in the space of the target's parent: 0 to 360 degrees,
    /// clockwise from the right.
    float getRotation(engine::Vec2 point) const;

protected:
    virtual const char* pictureFile() const { return "selectflag_nomove.png"; }
    engine::Node* target() const { return parent(); }

private:
    void onRun() override;
    void onExit() override;
    void scaleTarget(engine::Vec2 point) const;

    float startScale_ = 0;
    engine::Vec2 startTouch_;
    float startAngle_ = 0;
};

}  // namespace kit
