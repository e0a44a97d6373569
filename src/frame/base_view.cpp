/*
 * Gives views their touch listener, their route for events, hit tests and the animations that
 * bring sub-views in and out. init() builds the view through onRun(), and onEnter() later attaches
 * the listener that feeds the onTouch methods. addSUINode() and removeSUINode() animate the
 * sub-view's UI node, so that must be set beforehand; a removal ends in one action that calls back
 * and then removes the view.
 */
#include "frame/base_view.h"

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/render/image.h"
#include "engine/scene/sprite.h"

using namespace engine;

namespace frame {
namespace {

constexpr const char* kGrayLayerName = "grayLayer";
constexpr Seconds kPopTime = 0.5_s;
// When children come and go one by one, the first (the panel) takes a whole pop and the others these times.
constexpr Seconds kChildPopTime = 0.3_s;
constexpr Seconds kChildStagger = 0.15_s;

bool isTouchable(const Node* node) {
    return node && node->isShown() && node->opacity() != 0;
}

/// Shrinks the node to nothing, and gives the action that grows it back.
Action regrow(Node& node, Seconds duration) {
    // The scale is read before it is zeroed, or the node would grow back to nothing.
    Action action = scaleTo(duration, node.scaleX(), node.scaleY());
    node.setScale(0);
    return action;
}

void popChildrenIn(const Node& root) {
    int index = 0;
    for (Node* child : root.children()) {
        // Children start at 0, 0.5, 0.65 and 0.8 seconds; regrow() shrinks them at once, so those
        // still waiting stay unseen.
        const Seconds delay = index == 0 ? 0 : kPopTime + (index - 1) * kChildStagger;
        child->run(sequence(wait(delay), easeBackOut(regrow(*child, index == 0 ? kPopTime : kChildPopTime))));
        ++index;
    }
}

/// Gives the time after which all have gone.
Seconds popChildrenOut(const Node& root) {
    const int count = static_cast<int>(root.childCount());
    // With four children, the last goes at 0, the third at 0.15 and the second at 0.3 seconds. The
    // second is gone at 0.6, when the panel starts, and the result is 1.1.
    const Seconds panelDelay = (count - 2) * kChildStagger + kChildPopTime;
    int later = count;
    for (Node* child : root.children()) {
        // A lone child is no panel here and shrinks at once, in the shorter time.
        const bool isPanel = count > 1 && later == count;
        --later;
        child->run(sequence(wait(isPanel ? panelDelay : later * kChildStagger),
                            easeBackIn(scaleTo(isPanel ? kPopTime : kChildPopTime, 0))));
    }
    return panelDelay + kPopTime;
}

}  // namespace

void BaseView::onEnter() {
    TouchHandlers handlers{.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                           .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                           .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                           .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); }};
    // Entering again replaces the listener, so a clearEvent() from before does not carry over.
    listener_.emplace(*this, std::move(handlers),
                      priority_ ? std::optional(static_cast<int>(*priority_)) : std::nullopt);
}

void BaseView::setOverlayPriority(TouchPriority priority) {
    // onEnter() reads the priority when it makes the listener, hence the required order. The sign
    // flips because lower numbers are asked first: -5 is drawn at z 5.
    priority_ = priority;
    setZ(-static_cast<int>(priority));
}

void BaseView::clearEvent(bool off) {
    if (listener_ && !priority_) listener_->setEnabled(!off);
}

void BaseView::report(const std::string& event) const {
    if (BaseView* owner = parentView()) owner->callback(event);
}

void BaseView::reportAndLeave(const std::string& event) {
    // Reported first, because the owner can no longer be found once the view has left its parent.
    report(event);
    removeFromParent();
}

Node* BaseView::loadUI(const std::string& file, ALIGNTYPE align, SCALETYPE scale, Size design) {
    uiNode_ = ReaderManager::getNodeFromStudio(file, align, scale, design);
    addChild(uiNode_);
    return uiNode_;
}

Node* BaseView::loadBackground(const std::string& file, ALIGNTYPE align, SCALETYPE scale) {
    uiBgNode_ = ReaderManager::getNodeFromStudio(file, align, scale);
    addChild(uiBgNode_);
    return uiBgNode_;
}

bool BaseView::getIsClickNode(const Node* node, Vec2 point) {
    return isTouchable(node) && node->box().contains(node->toParentSpace(point));
}

bool BaseView::getIsClickNodeCircle(const Node* node, Vec2 point, float diameter) {
    return isTouchable(node) && distance(node->position(), node->toParentSpace(point)) < diameter / 2;
}

bool BaseView::getIsClickNodeRect(const Node* node, Vec2 point, float side) {
    if (!isTouchable(node)) return false;
    // The point becomes the square's centre: side 40 at a small scale of 0.5 tests 20 by 20 around
    // it.
    const Size square = Size{side, side} * smallScale();
    return node->box().intersects({node->toParentSpace(point) - square.center(), square});
}

bool BaseView::getIsClickColor(const Node* node, const std::string& imageFile, Vec2 point) {
    constexpr int kReach = 3;
    constexpr int kSolidAlpha = 200;
    constexpr int kSolidSamplesNeeded = 30;
    if (!node || !node->box().contains(node->toParentSpace(point))) return false;

    const Image image = Image::load(imageFile);
    const Vec2 spot = node->toLocal(point);
    int solid = 0;
    // Offsets run from -3 to 2, which makes 36 samples; those outside the picture count as not
    // solid, so at most six may fail.
    for (int across = -kReach; across < kReach; ++across) {
        for (int up = -kReach; up < kReach; ++up) {
            const int column = static_cast<int>(spot.x) + across;
            // Rows count down from the top, while the node's y grows upwards.
            const int row = image.height() - (static_cast<int>(spot.y) + up);
            if (image.contains(column, row) && image.at(column, row).alpha >= kSolidAlpha) ++solid;
        }
    }
    return solid >= kSolidSamplesNeeded;
}

Node* BaseView::getYingZi(const Node* node) {
    return node && node->parent() ? node->parent()->child("yingzi", node->tag()) : nullptr;
}

void BaseView::addGrayLayer() {
    auto* gray = create<Sprite>("common/hui.png");
    gray->setName(kGrayLayerName);
    // Twice the window, so that it still covers when the banner raises the screen.
    coverWindow(*gray, 2);
    gray->setOpacity(0);
    gray->run(fadeIn(kPopTime));
    addChild(gray);
}

void BaseView::fadeOutGrayLayer() {
    Node* gray = child(kGrayLayerName);
    if (!gray) return;
    // A fade-in that is still running would fight the fade-out over the opacity.
    gray->stopAllActions();
    gray->run(fadeOut(kPopTime));
}

void BaseView::removeGrayLayer() {
    removeChild(kGrayLayerName);
}

void BaseView::addSUINode(BaseView* view, ADD_UI_TYPE type) {
    addChild(view);
    Node& root = *view->getUINode();
    switch (type) {
        case ADD_UI_TYPE::Pop: return root.run(easeBackOut(regrow(root, kPopTime)));
        case ADD_UI_TYPE::OneByOne: return popChildrenIn(root);
        case ADD_UI_TYPE::Spin:
            return root.run(together(regrow(root, kPopTime), easeOut(4, rotateBy(kPopTime, 360))));
    }
}

void BaseView::removeSUINode(BaseView* view, ADD_UI_TYPE type, std::function<void()> done) {
    view->fadeOutGrayLayer();
    // Held weakly, since done may itself remove the view; until then the view is still in place
    // for it.
    Action finish = call([leaving = Weak<Node>(view), done = std::move(done)] {
        if (done) done();
        if (leaving) leaving->removeFromParent();
    });
    Node& root = *view->getUINode();
    switch (type) {
        case ADD_UI_TYPE::Pop: return root.run(sequence(easeBackIn(scaleTo(kPopTime, 0)), std::move(finish)));
        // The children shrink by their own actions, so the view itself waits out their whole time.
        case ADD_UI_TYPE::OneByOne: return view->run(sequence(wait(popChildrenOut(root)), std::move(finish)));
        case ADD_UI_TYPE::Spin:
            return root.run(sequence(together(scaleTo(kPopTime, 0), easeIn(6, rotateBy(kPopTime, -360))),
                                     std::move(finish)));
    }
}

void BaseView::game_pause(Node* node) {
    if (!node) return;
    node->pause();
    for (Node* child : node->children()) game_pause(child);
}

void BaseView::game_resume(Node* node) {
    if (!node) return;
    node->resume();
    // No record is kept of what was paused before, so nodes paused on their own are resumed as
    // well.
    for (Node* child : node->children()) game_resume(child);
}

}  // namespace frame
