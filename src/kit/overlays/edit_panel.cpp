/*
 * Works a ring of buttons that hangs on an object and turns, resizes, confirms or throws away that
 * object. One finger at a time is held: `press` takes it, and `letGo` ends whatever lasted only
 * while it was down. Opening and closing both go through `play`, which lets go first and then
 * ignores touches for a moment. A touch on the object reopens a closed panel and closes those of
 * its siblings.
 */
#include "kit/overlays/edit_panel.h"

#include <utility>

#include "engine/layout/layouts.h"
#include "frame/base_view.h"
#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/staging.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr const char* kLayout = "uhy_csb/func.csb";
constexpr const char* kTurningSound = "jiaoju.mp3";
constexpr Seconds kDeafTime = 1;
constexpr double kQuickly = 3;
constexpr float kPressedScale = 1.1f;
// With the beat below this makes 30 degrees a second.
constexpr float kTurnPerBeat = 3;
constexpr Seconds kTurnBeat = 0.1;
constexpr float kResizeStep = 1.1f;
constexpr float kSmallest = 0.5f;
constexpr float kLargest = 1.5f;
constexpr float kNod = 1.05f;
constexpr int kRestingZ = 0;
constexpr int kLiftedZ = 1;

/// Degrees per beat while this button is held; 0 for one that does not turn.
float turnOf(const Node& button) {
    if (button.name() == "turn_left") return -kTurnPerBeat;
    return button.name() == "turn_right" ? kTurnPerBeat : 0;
}

}  // namespace

func::func()
    : listener_(*this, {.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                        .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); }}) {}

void func::init() {
    Node* root = loadLayout(kLayout);
    // `play` finds the layout by this name, so it has to be set before the opening animation
    // starts.
    root->setName(kName);
    addChild(root);
    start_anim();
}

void func::onExit() {
    // Without this a turning sound could go on looping after the panel has left with a button
    // held.
    letGo();
}

bool func::getIsClickNode(const Node* node, Vec2 point) {
    return BaseView::getIsClickNode(node, point);
}

bool func::getIsClickColor(const Node* node, const std::string& imageFile, Vec2 point) {
    return BaseView::getIsClickColor(node, imageFile, point);
}

void func::start_anim() {
    open_ = true;
    play("start_anim", 1);
}

void func::end_anim() {
    close(1);
}

void func::remove_anim() {
    close(kQuickly);
}

void func::close(double speed) {
    open_ = false;
    play("end_anim", speed);
    sounds().stopLoopEffect(kTurningSound);
}

void func::play(const std::string& animation, double speed) {
    // Must come first: a held button would otherwise stay enlarged and its object go on turning.
    letGo();
    Node* root = child(kName);
    root->stopAllActions();
    root->run(layoutAnimation(kLayout, {.name = animation, .speed = speed}));
    listener_.setEnabled(false);
    // Stopping the root's actions above also drops an earlier timer, so this one has to be started
    // each time. The wait is 1 s even for the quick closing.
    root->run(after(kDeafTime, [this] { listener_.setEnabled(true); }));
}

Node* func::buttonAt(Vec2 point) const {
    const Node* ring = child(kName)->child("bg");
    for (const char* name : {"ok", "turn_left", "turn_right", "reduce", "add"}) {
        if (getIsClickNode(ring->child(name), point)) return ring->child(name);
    }
    return nullptr;
}

bool func::onTouchBegan(const Touch& touch) {
    // A panel without an object lets the touch through.
    if (!object()) return false;
    if (open_) {
        // An open panel swallows every touch, but a second finger presses nothing while the first
        // is held.
        if (!finger_) press(touch);
        return true;
    }
    if (!getIsClickNode(object(), touch.location)) return false;
    // The finger is not recorded, so the touch that reopens the panel can neither drag the object
    // nor press a button.
    reopen();
    return true;
}

void func::reopen() {
    object()->setZ(kLiftedZ);
    start_anim();
    for (const Node* sibling : object()->parent()->children()) {
        // Keeps a single panel open among the siblings, and spares those already closed the
        // closing animation.
        auto* other = sibling->child<func>(kName);
        if (other && other != this && other->isOpen()) other->end_anim();
    }
}

void func::press(const Touch& touch) {
    // Null when no button is hit, which also clears the node left from the last touch.
    setClickNode(buttonAt(touch.location));
    if (Node* button = getClickNode()) {
        button->setScale(kPressedScale);
        if (turnOf(*button) != 0) startTurning(turnOf(*button));
    } else if (getIsClickNode(object(), touch.location)) {
        object()->setZ(kLiftedZ);
        setClickNode(object());
    } else {
        end_anim();
        object()->setZ(kRestingZ);
    }
    // A touch beside everything has closed the panel and holds nothing.
    if (getClickNode()) finger_ = touch.finger;
}

// The panel turns against its object, and so stays level.
void func::startTurning(float degreesPerBeat) {
    spin(object(), degreesPerBeat, kTurnBeat);
    spin(this, -degreesPerBeat, kTurnBeat);
    sounds().playLoopEffect(kTurningSound);
}

void func::onTouchMoved(const Touch& touch) {
    Node* held = getClickNode();
    // Only an object of this name can be dragged; a held button has another name and stays in
    // place.
    if (finger_ != touch.finger || !held || held->name() != "zhuangshi") return;
    held->setPosition(held->toParentSpace(touch.location));
    // The surface is the object's parent. Leaving the coloured part of its mask throws the object
    // away.
    if (!getIsClickColor(held->parent(), kSurfaceMask, touch.location)) throwAway();
}

// Closing lets go of the finger, so that no later move throws again.
void func::throwAway() {
    remove_anim();
    effects().playToFlatToInit(object(), 1, 1);
    // The object removes itself only after the fade, and the panel goes with it.
    object()->run(sequence(fadeOut(0.35_s), removeSelf()));
}

void func::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.finger) return;
    // Clears the finger but not the click node, which the lines below still read.
    letGo();
    if (!getClickNode()) return;
    const std::string& button = getClickNode()->name();
    if (button == "ok") confirm();
    // The limit is tested before the step: from scale 1 four steps reach 1.46, a fifth is still
    // allowed and gives 1.61, and the next is refused.
    if (button == "add") resize(object()->scaleX() <= kLargest, kResizeStep);
    if (button == "reduce") resize(object()->scaleX() >= kSmallest, 1 / kResizeStep);
}

// Ends what lasts only while a button is held.
void func::letGo() {
    Node* held = getClickNode();
    // The exchange makes a second call harmless, as it finds no finger. A held object needs no
    // undoing, since pressing neither enlarged nor turned it.
    if (!std::exchange(finger_, std::nullopt) || !held || held == object()) return;
    held->setScale(1);
    if (turnOf(*held) == 0) return;
    object()->stopAllActions();
    stopAllActions();
    sounds().stopLoopEffect(kTurningSound);
}

void func::confirm() {
    object()->setZ(kRestingZ);
    end_anim();
    sounds().playEffect("queren.mp3");
    object()->run(sequence(scaleBy(0.25_s, kNod), scaleBy(0.25_s, 1 / kNod)));
}

void func::resize(bool allowed, float factor) {
    sounds().playEffect(allowed ? "dianji.mp3" : "unuse.mp3");
    // Both axes take the same factor, so a stretched object keeps its proportions.
    if (allowed) object()->setScale(object()->scaleX() * factor, object()->scaleY() * factor);
}

}  // namespace kit
