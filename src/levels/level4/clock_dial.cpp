#include "levels/level4/clock_dial.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "frame/base_view.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

constexpr int kFullTurn = 360;
constexpr int kLeastSkew = 30;
constexpr int kMarkWidth = 4;
constexpr float kDropHeight = 50;

// Lenient on purpose, for small hands: every rotation below zero counts as well.
bool isAtMark(float rotation) {
    return static_cast<int>(rotation) % kFullTurn < kMarkWidth;
}

}  // namespace

void ClockDial::arrive() {
    const float width = windowWidthInDesign();
    face_->setRotation(std::rand() % (kFullTurn - 2 * kLeastSkew) + kLeastSkew);
    face_->setPosition(face_->position() + Vec2{width, kDropHeight});
    face_->setVisible(true);
    sounds().playAddTool();
    face_->run(sequence(easeOut(6, moveBy(1_s, {-width, 0})), call([] { sounds().playClickToolDouDou(); }),
                        moveBy(0.35_s, {0, -kDropHeight}), call([this] {
                            dialEnabled_ = true;
                            effects().playShanShuo(turnHint_);
                        })));
}

bool ClockDial::grab(const Touch& touch) {
    if (!dialEnabled_ || !BaseView::getIsClickNode(face_, touch.location)) return false;
    // The newest finger takes over, so that a resting palm does not block the dial.
    finger_ = touch.finger;
    lastAngle_ = touchAngle(touch);
    turnHint_->stopAllActions();
    turnHint_->setVisible(false);
    return true;
}

bool ClockDial::turn(const Touch& touch) {
    if (finger_ != touch.finger) return false;
    sounds().playTimeEffect("shua.mp3", 0.3_s);
    const float angle = touchAngle(touch);
    face_->setRotation(face_->rotation() + (angle - std::exchange(lastAngle_, angle)));
    if (!isAtMark(face_->rotation())) return false;
    lock();
    return true;
}

void ClockDial::release(const Touch& touch) {
    if (finger_ != touch.finger) return;
    finger_.reset();
    effects().playShanShuo(turnHint_);
}

// In degrees from 0 to 360, clockwise like a rotation, starting to the right of the centre.
float ClockDial::touchAngle(const Touch& touch) const {
    const Vec2 offset = face_->toParentSpace(touch.location) - face_->position();
    const double degrees = std::atan2(offset.y, offset.x) / std::numbers::pi * 180;
    return static_cast<float>(degrees > 0 ? kFullTurn - degrees : -degrees);
}

void ClockDial::lock() {
    dialEnabled_ = false;
    finger_.reset();
    face_->run(rotateTo(0.2_s, 0));
    particles().addWanChengXiaoParticle(face_, true);
}

}  // namespace levels
