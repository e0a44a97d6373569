/*
 * Lets a finger drag a floating copy of a node while the node itself is usually hidden. The drag's
 * state is the node, its copy and the finger that holds it. Letting go clears the finger but keeps
 * the copy until it has flown home, so a copy without a finger means a flight back. Whatever
 * removes the copy, its exit from the scene triggers the one cleanup that shows the node again and
 * clears the state.
 */
#include "kit/drag/drop_view.h"

#include "engine/actions/actions.h"
#include "engine/scene/motion_streak.h"
#include "engine/scene/render_texture.h"
#include "frame/button_layer.h"
#include "frame/effect_layer.h"
#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/par_manager.h"
#include "kit/node_copy.h"
#include "kit/opacity.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Seconds kGrowTime = 0.5;
constexpr float kStartTiltDegrees = 30;
constexpr float kStreakWidth = 10;
constexpr int kFadeBackTag = 2301;

/// The floating copy. It says when it leaves the screen, whoever takes it off.
class DragCopy final : public Sprite {
public:
    explicit DragCopy(std::function<void()> onGone) : onGone_(std::move(onGone)) {}

private:
    void onExit() override { onGone_(); }

    std::function<void()> onGone_;
};

Node* addLikeness(Node* parent, const Node* model) {
    Node* likeness = DropView::addReaderDropView(model);
    likeness->setName(model->name());
    parent->addChild(likeness);
    return likeness;
}

// Carries over the node's own picture, its children and its grandchildren; anything deeper is left
// out. Without an image name this is what the finger drags.
void dressLike(Sprite* copy, const Node* model) {
    if (auto* sprite = dynamic_cast<const Sprite*>(model)) {
        copy->setTexture(sprite->texture());
        copy->setFlipped(sprite->isFlipped());
    }
    copy->setSize(model->size());
    copy->setScale(model->scaleX());

    for (const Node* child : model->children()) {
        Node* likeness = addLikeness(copy, child);
        // The plain node that `addReaderDropView` falls back to gets neither visibility nor
        // opacity there, so both are set here for every child.
        likeness->setVisible(child->isVisible());
        likeness->setZ(child->z());
        likeness->setOpacity(child->opacity());
        if (dynamic_cast<const RenderTexture*>(child)) continue;
        for (const Node* grandchild : child->children()) addLikeness(likeness, grandchild);
    }
}

}  // namespace

void DropView::onTouchMoved(const Touch& touch) {
    // The rules run before the copy is moved, so the probe is worked out from the touch and not
    // from the copy's position.
    if (isHeldBy(touch) && dropNode_ && copy_->isVisible()) onDragMoved(dropNode_, probePoint(touch));
    // The rules may have ended the drag by now, which is why `onDropMove` tests the finger again.
    onDropMove(touch);
}

void DropView::onTouchEnded(const Touch& touch) {
    if (isHeldBy(touch) && dropNode_) onDragReleased(dropNode_);
    onDropEnd(touch);
}

void DropView::onExit() {
    // The copy hangs on the effect layer and not under this view, so it would not leave along with
    // the view.
    endDrag();
    BaseView::onExit();
}

// A tool that has come is hidden too, while it is in the hand.
bool DropView::offerTool(Node* tool) {
    if (tool->isVisible() || dropNode_ == tool) return false;
    effects().addToolEffect(tool);
    return true;
}

Sprite* DropView::pickUp(Node* tool, const Touch& touch, const Grip& grip, const std::string& picture) {
    // A copy that is still flying back would make `onDropBegin` ignore the call. Removing it also
    // clears `dropNode_`, so the new tool can be set only afterwards.
    endDrag();
    setDropNode(tool);
    onDropBegin(touch, picture, grip.keepVisible, 0, grip.scale, false);
    // Anchor and probe are set after `onDropBegin`, which resets both to their defaults.
    copy_->setAnchor(grip.anchor);
    probe_ = grip.probe;
    return copy_;
}

ParticleSystem* DropView::addParticleAtProbe(const std::string& file) {
    // The probe is measured from the finger, so adding the anchor gives a share of the copy
    // itself. For `kProbeAtCenter`, (0.8, 0.2) plus (-0.3, 0.3) is (0.5, 0.5), the middle.
    const Vec2 share = copy_->anchor() + probe_;
    return particles().addNodeParticle(file, copy_, share.x, share.y);
}

Vec2 DropView::probePoint(const Touch& touch) const {
    // A copy of 200 by 100 at scale 1.2 with the probe (-0.3, 0.3) reaches (-60, 30), scaled (-72,
    // 36), so a touch at (500, 300) probes (428, 336).
    const Vec2 reach = copy_->size().at(probe_);
    return touch.location + Vec2{reach.x * copy_->scaleX(), reach.y * copy_->scaleY()};
}

void DropView::hideDraggedCopy() {
    if (copy_) copy_->setVisible(false);
}

void DropView::retireDraggedTool() {
    hideDraggedCopy();
    if (!dropNode_) return;
    // It may have been snatched while it was fading back in.
    dropNode_->stopAction(kFadeBackTag);
    // The end of the drag makes the node visible again in any case, so it is the opacity that
    // keeps a spent tool from showing.
    dropNode_->setOpacity(kSpent);
}

bool DropView::restoreTool(Node* tool, Seconds fadeTime) {
    // A copy that is flying back no longer counts as held, so the tool then fades in at its place.
    if (!isHolding() || dropNode_ != tool) {
        tool->run(fadeIn(fadeTime), kFadeBackTag);
        return false;
    }
    tool->setOpacity(kActive);
    copy_->setVisible(true);
    return true;
}

void DropView::endDrag() {
    // Removal alone is enough: leaving the scene makes the copy call `onCopyGone`, which resets
    // the rest.
    if (copy_) copy_->removeFromParent();
}

void DropView::onDropBegin(const Touch& touch, const std::string& image, bool keepVisible, float rotation,
                           float scale, bool streak) {
    if (!dropNode_ || copy_) return;
    finger_ = touch.finger;
    probe_ = {};
    ButtonLayer::getInstance()->onDropStartAction();
    sounds().playEffect("drop_music.mp3");

    copy_ = createCopy(image);
    copy_->setName(EffectLayer::kDragCopyName);
    copy_->setAnchor(Grip{}.anchor);
    copy_->setPosition(touch.location);
    EffectLayer::getInstance()->addChild(copy_, EffectLayer::kDragCopyZ);
    growCopy(rotation, scale);

    if (keepVisible) {
        dropNode_->setVisible(true);
    } else {
        showDropNode(false);
    }
    if (streak) addStreak();
}

void DropView::onDropMove(const Touch& touch) {
    if (!isHeldBy(touch)) return;
    copy_->setPosition(touch.location);
    if (streak_) streak_->setPosition(touch.location);
}

void DropView::onDropEnd(const Touch& touch) {
    if (!isHeldBy(touch)) return;
    // Clearing the finger first marks the drag as released, so `onCopyGone` will not tell the
    // button layer a second time when the flight ends.
    finger_.reset();
    ButtonLayer::getInstance()->onDropEndAction();
    removeStreak();
    // If the node has gone in the meantime, the copy fades out where it is.
    const Vec2 home = dropNode_ ? dropNode_->positionInWindow() : copy_->position();
    copy_->run(sequence(together(moveTo(kFlyBackTime, home), fadeOut(kFlyBackTime)), removeSelf()));
}

Node* DropView::addReaderDropView(const Node* node) {
    Node* likeness = copyContent(node);
    if (likeness) {
        likeness->setVisible(node->isVisible());
        likeness->setOpacity(node->opacity());
        likeness->setScale(node->scaleX(), node->scaleY());
    } else {
        likeness = create<Node>();
        likeness->setAnchor(node->anchor());
        likeness->setSize(node->size());
    }
    likeness->setPosition(node->position());
    return likeness;
}

Sprite* DropView::createCopy(const std::string& image) {
    // The weak pointer matters because the copy lives on another layer and may leave the screen
    // after the view is gone.
    auto* copy = create<DragCopy>([view = Weak(this)] {
        if (view) view->onCopyGone();
    });
    if (image.empty()) {
        dressLike(copy, dropNode_);
    } else {
        copy->setPicture(image);
    }
    return copy;
}

// The copy starts tilted and as large as the node's content, and springs upright to its own size.
void DropView::growCopy(float rotation, float scale) {
    // The final scale has to be read before the next lines overwrite the copy's scale. With a
    // small scale of 0.8, a copy at 1 and a grip scale of 1.2 it is 0.96.
    const float fullScale = smallScale() * copy_->scaleX() * scale;
    const Size from = dropNode_->size(), own = copy_->size();
    // A node 120 wide and a picture 60 wide give a starting scale of 2. A copy without area is
    // skipped, as the division would be by zero.
    if (Rect{{}, own}.hasArea()) copy_->setScale(from.width / own.width, from.height / own.height);
    copy_->setRotation(rotation + kStartTiltDegrees);
    copy_->run(together(easeBackOut(scaleTo(kGrowTime, fullScale)), rotateTo(kGrowTime, rotation)));
}

void DropView::addStreak() {
    streak_ = create<MotionStreak>(1_s, 1, kStreakWidth * smallScale(), kWhite, "streak.png");
    streak_->setPosition(copy_->position());
    EffectLayer::getInstance()->addChild(streak_);
}

void DropView::removeStreak() {
    // The member is emptied before the removal, so a second call finds nothing to do.
    if (Node* streak = std::exchange(streak_, {})) streak->removeFromParent();
}

void DropView::showDropNode(bool show) {
    dropNode_->setVisible(show);
    if (Node* shadow = getYingZi(dropNode_)) shadow->setVisible(show);
}

// Every drag ends here.
void DropView::onCopyGone() {
    // Has to be read before the finger is cleared. It is true only if the copy vanished without a
    // release, and then the button layer has yet to hear that the drag is over.
    const bool takenFromTheHand = isHolding();
    finger_.reset();
    copy_ = nullptr;
    removeStreak();
    if (dropNode_) showDropNode(true);
    dropNode_ = nullptr;
    if (takenFromTheHand) ButtonLayer::getInstance()->onDropEndAction();
}

}  // namespace kit
