/*
 * Turns one finger's movement into rotation and scale of the parent node. The start of a touch
 * records the finger's place, the target's scale and the finger's angle; each move is measured
 * against these, so steps do not add up errors. Lifting the finger close to where it came down
 * removes the handle, and leaving the scene makes the manager forget it.
 */
#include "kit/handle/handle.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"
#include "kit/handle/handle_manager.h"

using namespace engine;

namespace kit {
namespace {

constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 2;
/// In window pixels, on each axis.
constexpr float kTapSlack = 30;

/// Nothing for a finger that began level with the target, give or take rounding.
std::optional<float> stretch(float startDistance, float distance) {
    constexpr float kLevel = 0.01f;
    if (std::abs(startDistance) < kLevel) return std::nullopt;
    return std::abs(distance / startDistance);
}

}  // namespace

void SelectOperateNoMoveView::onRun() {
    auto* picture = create<Sprite>(pictureFile());
    setAnchor({0.5f, 0.5f});
    // The manager divides by this width to fit the frame to its target, so the size must be set
    // before the handle is attached.
    setSize(picture->size());
    picture->setPosition(size().center());
    addChild(picture);
}

void SelectOperateNoMoveView::onExit() {
    SelectOperateManager::getInstance()->clearSelectOperate();
    BaseView::onExit();
}

float SelectOperateNoMoveView::getRotation(Vec2 point) const {
    const Vec2 arm = point - target()->position();
    const float anticlockwise = std::atan2(arm.y, arm.x) / kRadiansPerDegree;
    // atan2 counts anticlockwise from -180 to 180. A point straight above gives 90 and becomes
    // 270; one straight below gives -90 and becomes 90.
    return anticlockwise > 0 ? 360 - anticlockwise : -anticlockwise;
}

bool SelectOperateNoMoveView::onTouchBegan(const Touch& touch) {
    startTouch_ = touch.location;
    startScale_ = target()->scaleX();
    startAngle_ = getRotation(target()->toParentSpace(touch.location));
    return true;
}

void SelectOperateNoMoveView::onTouchMoved(const Touch& touch) {
    const Vec2 point = target()->toParentSpace(touch.location);
    scaleTarget(point);
    target()->setRotation(getRotation(point) - startAngle_);
}

void SelectOperateNoMoveView::onTouchEnded(const Touch& touch) {
    const Vec2 way = touch.location - startTouch_;
    if (std::abs(way.x) <= kTapSlack && std::abs(way.y) <= kTapSlack) removeFromParent();
}

void SelectOperateNoMoveView::scaleTarget(Vec2 point) const {
    const Vec2 from = target()->toParentSpace(startTouch_) - target()->position();
    const Vec2 to = point - target()->position();
    // An empty optional compares below any number, so an axis without a ratio loses to the other.
    // From (40, 0) to (60, 30) only x counts and gives 1.5; with a start scale of 1.5 that makes
    // 2.25, held to 2. If both are empty, the scale stays as it is.
    const std::optional<float> ratio = std::max(stretch(from.x, to.x), stretch(from.y, to.y));
    if (ratio) target()->setScale(std::clamp(*ratio * startScale_, kSmallestScale, kLargestScale));
}

}  // namespace kit
