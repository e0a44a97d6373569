/*
 * Chooses at the start of each touch between dragging the target and the inherited turning and
 * scaling, and keeps to that choice until the next touch. Dragging past the area only hides the
 * target.
 */
#include "kit/handle/moving_handle.h"

using namespace engine;

namespace kit {

bool SelectOperateView::onTouchBegan(const Touch& touch) {
    setClickNode(getIsClickNode(target(), touch.location) ? target() : nullptr);
    return SelectOperateNoMoveView::onTouchBegan(touch);
}

void SelectOperateView::onTouchMoved(const Touch& touch) {
    if (!getClickNode()) return SelectOperateNoMoveView::onTouchMoved(touch);
    target()->setPosition(target()->toParentSpace(touch.location));
    if (!isInsideArea(target()->position())) target()->setVisible(false);
}

void SelectOperateView::onTouchEnded(const Touch& touch) {
    // The hidden state left by a drag is the signal to throw the target away; the handle goes too,
    // being its child.
    if (!target()->isVisible()) return target()->removeFromParent();
    SelectOperateNoMoveView::onTouchEnded(touch);
}

bool SelectOperateView::isInsideArea(Vec2 point) const {
    return point.x > leftBottom_.x && point.x < rightTop_.x && point.y > leftBottom_.y &&
           point.y < rightTop_.y;
}

}  // namespace kit
