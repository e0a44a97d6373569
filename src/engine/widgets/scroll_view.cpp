/*
 * Drags, flings and slides a content node inside a clipped view. A claimed finger moves the
 * content directly and leaves its last travel in speed_, which update() spends as a fading glide
 * once the finger is gone; slideTo() runs an action instead. Positions set here go through
 * withinEnds(), and halt() ends both kinds of motion before a new one starts.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/actions/actions.h"

namespace engine {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float kDragThreshold = 8;
/// The shares of its speed that the content keeps from step to step.
constexpr float kKeptWhileGliding = 0.95f;
constexpr float kKeptWhileHeld = 0.7f;
constexpr float kSlowestGlide = 0.5f;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : direction_(direction), content_(create<Node>()) {
    setSize(viewSize);
    setClipping(true);
    setUpdating(true);
    content_->setSize(viewSize);
    addChild(content_);
}

void ScrollView::setContentSize(Size size) {
    content_->setSize(size);
    // The ends depend on the size, so a zero scroll pulls the old offset back between them.
    scrollBy({});
}

Vec2 ScrollView::minContentOffset() const {
    // The height is not capped at zero: content 60 high in a view of 100 gives 40 here and in
    // maxContentOffset(), which pins it to the top.
    return {std::min(0.f, size().width - content_->size().width), size().height - content_->size().height};
}

Vec2 ScrollView::maxContentOffset() const {
    return {0, std::max(0.f, minContentOffset().y)};
}

void ScrollView::setContentOffset(Vec2 offset) {
    halt();
    content_->setPosition(withinEnds(offset));
}

void ScrollView::slideTo(Vec2 offset, Seconds duration) {
    halt();
    content_->run(moveTo(duration, withinEnds(offset)));
}

bool ScrollView::touchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    const bool heldByAnother = finger_ && finger_ != touch.finger;
    if (heldByAnother || !isShown() || !Rect{{}, size()}.contains(point)) return false;
    halt();
    finger_ = touch.finger;
    grip_ = point;
    dragging_ = false;
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (finger_ != touch.finger) return;
    const Vec2 point = toLocal(touch.location);
    const Vec2 travel = alongDirection(point - grip_);
    // grip_ stays put below the threshold, so small moves add up until they count as a drag.
    if (!dragging_ && travel.length() < kDragThreshold) return;
    dragging_ = true;
    grip_ = point;
    speed_ = travel;
    scrollBy(travel);
}

void ScrollView::touchEnded(const Touch& touch) {
    if (finger_ == touch.finger) finger_.reset();
}

void ScrollView::onExit() {
    // A lift missed while off the scene would otherwise leave finger_ taken and refuse other
    // fingers.
    finger_.reset();
}

void ScrollView::update() {
    if (speed_.length() < kSlowestGlide) return;
    if (!finger_) scrollBy(speed_);
    // Fades even under a resting finger, so holding still before the lift kills the fling: 10
    // becomes 7, then 4.9.
    speed_ = speed_ * (finger_ ? kKeptWhileHeld : kKeptWhileGliding);
}

void ScrollView::scrollBy(Vec2 distance) {
    content_->setPosition(withinEnds(contentOffset() + distance));
}

void ScrollView::halt() {
    speed_ = {};
    content_->stopAllActions();
}

Vec2 ScrollView::withinEnds(Vec2 offset) const {
    const Vec2 least = minContentOffset();
    const Vec2 most = maxContentOffset();
    return {std::clamp(offset.x, least.x, most.x), std::clamp(offset.y, least.y, most.y)};
}

Vec2 ScrollView::alongDirection(Vec2 distance) const {
    return direction_ == Direction::Vertical ? Vec2{0, distance.y} : Vec2{distance.x, 0};
}

}  // namespace engine
