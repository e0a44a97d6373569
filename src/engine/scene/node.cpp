/*
 * Places nodes in a tree, draws them and drives their actions. Parents hold children by counted
 * references and children point back with a plain pointer, so a change of parent goes through
 * detachFromParent and addChild, which also pass on leaving and entering the scene. stepSubtree
 * gathers the subtree's work, starts new actions, advances them and then updates nodes. Hooks and
 * callbacks may change the tree meanwhile, so the loops that call them run over copies and check
 * the node's or the action's state again before acting.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Shared between the node and the list of a step in progress, so an action that is stopped midway
// stays valid until that step ends.
struct Node::RunningAction {
    Action body;
    int tag;
    ActionRun run;
    bool started = false;
    long steps = 0;

    // Called from both passes of a step; the flag lets only the first call through.
    void startOnce() {
        if (!std::exchange(started, true)) body->start(run);
    }
};

Node::Node() = default;

Node::~Node() {
    // A child's closures may hold the child.
    stopSubtreeActions();
    // A child may live on through another reference and must not point to a dead parent.
    for (Node* child : children_) child->parent_ = nullptr;
}

Transform Node::transformToParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        // Clockwise with y upward: at 90 degrees the x axis becomes {0, -1} and points down.
        transform.xAxis = Vec2{cosine, -sine} * scale_.x;
        transform.yAxis = Vec2{sine, cosine} * scale_.y;
    }
    // Puts the anchor on the position. With width 100, anchor 0.5, scale 2 and position 300, the
    // left edge lies at 300 - 100 = 200.
    transform.offset = position_ - transform.applyToVector(size_.at(anchor_));
    return transform;
}

Transform Node::transformToWindow() const {
    return parent_ ? parent_->transformToWindow() * transformToParent() : transformToParent();
}

Vec2 Node::toParentSpace(Vec2 windowPoint) const {
    return parent_ ? parent_->toLocal(windowPoint) : windowPoint;
}

Vec2 Node::positionInWindow() const {
    return parent_ ? parent_->toWindow(position_) : position_;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    // The parent's list may hold the last reference, so this one bridges the erasing and the
    // inserting.
    const Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(self);
}

std::vector<Node*> Node::children() const {
    return {children_.begin(), children_.end()};
}

Node* Node::firstChildNamed(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::child(std::string_view name, int tag) const {
    for (Node* child : children_) {
        if (child->name_ == name && child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::childWithTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::followPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Without a slash, the count is npos and the whole path is taken as the last name.
    Node* next = firstChildNamed(path.substr(0, slash));
    return next && slash != path.npos ? next->followPath(path.substr(slash + 1)) : next;
}

void Node::insertInOrder(Ref<Node> child) {
    const auto order = [](const Ref<Node>& node) { return std::pair(node->z_, node->arrival_); };
    // The pair sorts by z first. As setZ leaves the arrival number alone, a node that changes its
    // z and returns gets its old place among its equals.
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

void Node::addChild(Node* child) {
    addChild(child, child->z_);
}

void Node::addChild(Node* child, int z) {
    static std::uint64_t arrivals = 0;
    // Must come before the new parent is set, as it erases the child from the old parent's list.
    child->detachFromParent();
    child->z_ = z;
    child->arrival_ = ++arrivals;
    child->parent_ = this;
    insertInOrder(child);
    // Comes last, so that onEnter finds the node already linked to its parent and in the list.
    if (inScene_) child->enterScene();
}

void Node::detachFromParent() {
    if (!parent_) return;
    keepForThisStep(this);
    exitScene();
    // An exit hook may have removed the node already.
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Node::removeFromParent() {
    // Needed besides the hold in detachFromParent, which returns early for a node without a
    // parent; stopping the actions could then free the node.
    keepForThisStep(this);
    detachFromParent();
    stopSubtreeActions();
}

void Node::removeChild(std::string_view name) {
    if (Node* child = firstChildNamed(name)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* child : children()) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

void Node::enterScene() {
    if (inScene_) return;
    // Set before the hook, so that a child added in onEnter enters at once; the loop below then
    // meets it again without effect.
    inScene_ = true;
    onEnter();
    for (Node* child : children()) {
        if (inScene_ && child->parent_ == this) child->enterScene();
    }
}

void Node::exitScene() {
    if (!inScene_) return;
    // Cleared first, so that a hook that detaches this node again does not run the exit twice.
    inScene_ = false;
    for (Node* child : children()) {
        if (child->parent_ == this) child->exitScene();
    }
    onExit();
}

void Node::run(Action action, int tag) {
    action->attach(*this);
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag, {*this}}));
}

void Node::stopAction(int tag) {
    // The copy outlives the erasing: a closure may be this node's last holder.
    const auto running = actions_;
    // The flag also reaches a step in progress, whose own list still holds the action.
    for (const auto& action : running) action->run.cancelled |= action->tag == tag;
    std::erase_if(actions_, [](const auto& action) { return action->run.cancelled; });
}

void Node::stopAllActions() {
    // The list is emptied before any closure is destroyed, so the loop walks a list that nobody
    // else can change.
    for (const auto& action : std::exchange(actions_, {})) action->run.cancelled = true;
}

void Node::stopSubtreeActions() {
    for (Node* child : children_) child->stopSubtreeActions();
    stopAllActions();
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& action) { return action->tag == tag; });
}

// The work is listed first, so that callbacks are free to change the tree, and what they start waits a step.
void Node::stepSubtree() {
    std::vector<std::shared_ptr<RunningAction>> actions;
    std::vector<Node*> updating;
    collectWork(actions, updating);
    // Actions that were given together read their start values before any of them has moved.
    for (const auto& action : actions) {
        if (action->run.node.isTicking()) action->startOnce();
    }
    for (const auto& action : actions) {
        if (!action->run.cancelled) action->run.node.advance(*action);
    }
    // Nodes that a callback removed are kept for the step, so the pointers still hold; isTicking
    // then skips them.
    for (Node* node : updating) {
        if (node->updating_ && node->isTicking()) node->update();
    }
}

void Node::collectWork(std::vector<std::shared_ptr<RunningAction>>& actions, std::vector<Node*>& updating) {
    actions.insert(actions.end(), actions_.begin(), actions_.end());
    if (updating_) updating.push_back(this);
    for (Node* child : children_) child->collectWork(actions, updating);
}

void Node::advance(RunningAction& action) {
    if (!isTicking()) return;
    // Catches an action whose node was not ticking in the first pass but was resumed by an earlier
    // callback.
    action.startOnce();
    // Multiplying the count avoids the rounding errors of a running sum. The first update already
    // sees one full step.
    const Seconds elapsed = static_cast<Seconds>(++action.steps) * kStep;
    if (!action.body->isOverAt(elapsed)) {
        action.body->update(action.run, elapsed);
        return;
    }
    action.body->finish(action.run);
    // Finds the action by address, because finish may have changed the list; if it is gone
    // already, nothing is erased.
    std::erase_if(actions_, [&](const auto& other) { return other.get() == &action; });
}

void Node::visit(Painter& painter, const DrawState& parentState) {
    if (!visible_ || opacity_ == 0) return;
    // Opacity 51 under a parent alpha of 0.5 gives 0.5 * 51 / 255 = 0.1.
    drawSubtree(painter, {parentState.toWindow * transformToParent(),
                          parentState.alpha * static_cast<float>(opacity_) / 255});
}

void Node::drawSubtree(Painter& painter, const DrawState& state) {
    // The list is sorted by z, so one iterator serves both loops. It walks the live list, so
    // drawing must not add, remove or reorder children.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(painter, state);
    draw(painter, state);
    for (; child != children_.end(); ++child) (*child)->visit(painter, state);
}

}  // namespace engine
