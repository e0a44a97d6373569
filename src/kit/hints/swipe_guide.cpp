/*
 * Follows one finger along the arrow's checkpoints, which are children of the arrow node tagged
 * upwards from 1. `nextTag_` holds the whole progress: each hit lights the child with that tag and
 * adds one, so the stroke is complete once no child has the tag. Progress comes in through the
 * touch handlers or through an owner's calls to `touchMove()`, and both ways end in
 * `finishIfTraced()`.
 */
#include "kit/hints/swipe_guide.h"

#include <array>

#include "frame/sound_manager.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr std::array kShapeNames{"line", "circle", "left", "right", "gou", "s"};
constexpr const char* kProgressEvent = "game_huadong_ing";
constexpr int kFirstCheckpoint = 1;
constexpr float kCheckpointDiameter = 100;
constexpr Seconds kFadeTime = 0.5;
constexpr Seconds kHalfBlink = 0.75;
constexpr Seconds kRearmTime = 0.25;

}  // namespace

void HuaDong::initWithtag(SwipeShape shape) {
    // The shapes count from 1 and the names from 0, so `Tick` (5) picks index 4, "gou". A shape of
    // 0 wraps round to a huge unsigned index, which the check below also rejects.
    const auto index = static_cast<std::size_t>(shape) - 1;
    if (index >= kShapeNames.size()) return;

    removeAllChildren();
    const std::string file = std::string("game_ui/csb/jiantou_") + kShapeNames[index] + ".csb";
    loadUI(file, ALIGNTYPE::None, SCALETYPE::Fit);
    appear(arrow(), kFadeTime);
    reset();
}

void HuaDong::setShuoMing(const std::string& message) {
    if (!message.empty()) endMessage_ = message;
}

void HuaDong::reset() {
    if (!arrow()) return;
    for (Node* checkpoint : arrow()->children()) {
        checkpoint->setVisible(true);
        settle(checkpoint, kGhost);
    }
    nextTag_ = kFirstCheckpoint;
    tracingFinger_.reset();
    if (Node* first = nextCheckpoint()) first->run(forever(fadeTo(kHalfBlink, 200), fadeTo(kHalfBlink, 80)));
    // A quick stroke may have ended the guide by then.
    run(after(kRearmTime, [this] { clearEvent(finished_); }));
}

void HuaDong::removeAndClean(bool removeSelf) {
    enabled_ = false;
    if (arrow()) vanish(arrow(), 0.3_s);
    if (removeSelf) removeFromParent();
}

bool HuaDong::onTouchBegan(const Touch& touch) {
    return arrow() && (anywhere_ || getIsClickNode(arrow(), touch.location));
}

void HuaDong::onTouchMoved(const Touch& touch) {
    // Until a checkpoint is lit no finger is stored, and `value_or` lets any finger pass. After
    // that only the finger that lit it counts.
    if (!enabled_ || tracingFinger_.value_or(touch.finger) != touch.finger) return;
    if (!isAtNextCheckpoint(touch.location)) return;
    tracingFinger_ = touch.finger;
    lightNextCheckpoint();
    report(kProgressEvent);
}

void HuaDong::onTouchEnded(const Touch& touch) {
    if (finished_ || tracingFinger_.value_or(touch.finger) != touch.finger) return;
    if (finishIfTraced()) {
        clearEvent(true);
    } else {
        reset();
    }
}

bool HuaDong::touchMove(Vec2 windowPoint) {
    // A move that lights a checkpoint returns false, even at the last one. Finishing is tried only
    // by a move that hits none.
    if (!isAtNextCheckpoint(windowPoint)) return finishIfTraced();
    lightNextCheckpoint();
    report(kProgressEvent);
    return false;
}

bool HuaDong::touchMove(const Touch& touch) {
    if (!getIsClickNode(nextCheckpoint(), touch.location)) return finishIfTraced();
    lightNextCheckpoint();
    return false;
}

Node* HuaDong::nextCheckpoint() const {
    return arrow() ? arrow()->childWithTag(nextTag_) : nullptr;
}

bool HuaDong::isAtNextCheckpoint(Vec2 point) const {
    return getIsClickNodeCircle(nextCheckpoint(), point, kCheckpointDiameter);
}

void HuaDong::lightNextCheckpoint() {
    sounds().playEffect("jindutiao_add.mp3");
    settle(nextCheckpoint(), kActive);
    ++nextTag_;
}

bool HuaDong::finishIfTraced() {
    // The guide lives on for the fade, so `finished_` keeps a further call from sending the end
    // message twice. A missing arrow has no next checkpoint either and must not pass for a
    // finished stroke.
    if (finished_ || !arrow() || nextCheckpoint()) return false;
    finished_ = true;
    vanish(arrow(), kFadeTime);
    run(sequence(wait(kFadeTime), removeSelf()));
    report(endMessage_);
    return true;
}

}  // namespace kit
