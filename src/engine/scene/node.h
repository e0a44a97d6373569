#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class Painter;

constexpr int kNoTag = -1;

/// Where and how strongly a node is drawn, given all its ancestors.
struct DrawState {
    Transform toWindow;
    float alpha = 1;
};

/// A member of the scene graph: a named box that is placed in its parent, holds children and runs actions.
/// Make nodes with `create<T>()`; a parent keeps its children alive.
class Node : public Counted {
public:
    Node();
    ~Node() override;

    /// The second phase of creation, in which virtual functions and handles to the node work.
    virtual void init() {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Place. The position is where the anchor lies in the parent, measured from the parent's bottom-left
    // corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// In shares of the size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// The size of the content, before scaling.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform transformToParent() const;
    Transform transformToWindow() const;
    Vec2 toWindow(Vec2 localPoint) const { return transformToWindow().apply(localPoint); }
    Vec2 toLocal(Vec2 windowPoint) const { return transformToWindow().undo(windowPoint); }
    /// A window point in the space in which this node's position is measured.
    Vec2 toParentSpace(Vec2 windowPoint) const;
    Vec2 positionInWindow() const;
    /// The upright box around the content, in the parent's space.
    Rect box() const { return transformToParent().apply(Rect{{}, size_}); }
    Rect boxInWindow() const { return transformToWindow().apply(Rect{{}, size_}); }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    /// The node's own value, 0 to 255; it is drawn with the product of its ancestors' too.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Tints this node's own picture, not its children's.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // Family. Children are ordered by z, then by arrival; those with a negative z are drawn before their
    // parent.

    Node* parent() const { return parent_; }
    int z() const { return z_; }
    void setZ(int z);
    /// A copy of the list, so a loop over it may add and remove children.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return children_.size(); }

    /// The first child of that name, or null; null too when it is not a T.
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(firstChildNamed(name));
    }
    Node* child(std::string_view name, int tag) const;
    Node* childWithTag(int tag) const;
    /// Follows names separated by slashes, as in "root/ls/screw"; null when the way ends.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(followPath(path));
    }

    /// A node that has a parent leaves it first, keeping its actions.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    /// Cancels the actions of the whole subtree. The node lives at least to the end of the step.
    void removeFromParent();
    /// Leaves the parent but keeps the actions, which wait until the node is in the scene again.
    void detachFromParent();
    /// Removes the first child of that name, if there is one.
    void removeChild(std::string_view name);
    void removeAllChildren();

    bool isInScene() const { return inScene_; }

    // Time. Actions start with the next step, and wait while the node is paused or outside the scene.

    void run(Action action, int tag = kNoTag);
    /// Stops every action with that tag.
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const { return !actions_.empty(); }
    /// Whether `update` is called on every step.
    void setUpdating(bool updating) { updating_ = updating; }
    bool isUpdating() const { return updating_; }
    /// Holds this node's actions, updates and new touches; its children go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Draws this node and its subtree.
    void visit(Painter& painter, const DrawState& parentState);

protected:
    /// The node has joined the running scene; its children follow.
    virtual void onEnter() {}
    /// The node has left the running scene, after its children. It still has its parent.
    virtual void onExit() {}
    /// One step has passed. See `setUpdating`.
    virtual void update() {}
    /// Draws the node's own content.
    virtual void draw(Painter&, const DrawState&) {}
    /// Draws the content and the children; override it to wrap them, as clipping does.
    virtual void drawSubtree(Painter& painter, const DrawState& state);

private:
    friend class Director;
    struct RunningAction;

    Node* firstChildNamed(std::string_view name) const;
    Node* followPath(std::string_view path) const;
    void insertInOrder(Ref<Node> child);
    void enterScene();
    void exitScene();
    void stopSubtreeActions();
    void stepSubtree();
    void collectWork(std::vector<std::shared_ptr<RunningAction>>& actions, std::vector<Node*>& updating);
    void advance(RunningAction& action);
    bool isTicking() const { return inScene_ && !paused_; }

    std::string name_;
    int tag_ = kNoTag;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    int opacity_ = 255;
    Color color_ = kWhite;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    bool visible_ = true;
    bool inScene_ = false;
    bool paused_ = false;
    bool updating_ = false;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
};

/// Makes a node. It lives to the end of the step, and longer if a parent or a `Ref` holds it.
template <class T = Node, class... Arguments>
T* create(Arguments&&... arguments) {
    T* node = new T(std::forward<Arguments>(arguments)...);
    keepForThisStep(node);
    static_cast<Node*>(node)->init();
    return node;
}

}  // namespace engine
