#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/listeners.h"
#include "engine/scene/node.h"
#include "frame/reader_manager.h"
#include "frame/touch_priority.h"

namespace frame {

/// How a sub-view comes and goes: as a whole, child after child, or with a full turn.
enum class ADD_UI_TYPE { Pop = 1, OneByOne, Spin };

/// The base of every screen, pop-up, mini-game and widget: a node that builds itself in `onRun`, swallows the
/// touches that it claims, and hears from its sub-views through `callback`. Make one with `create<T>()`.
class BaseView : public engine::Node {
public:
    /// Is asked for touches in drawing order, the topmost first.
    BaseView() = default;
    /// Is asked for touches before all those, by its priority.
    explicit BaseView(TouchPriority priority) : priority_(priority) {}

    void init() final { onRun(); }

    /// True claims the finger; only then are the other three called for it.
    virtual bool onTouchBegan(const engine::Touch&) { return false; }
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch&) {}
    virtual void onTouchCancelled(const engine::Touch& touch) { onTouchEnded(touch); }
    /// Turns new touches off (true) or on again. A view with a fixed priority stays touchable.
    void clearEvent(bool off);

    /// An event from a sub-view or from the kit.
    virtual void callback([[maybe_unused]] const std::string& event) {}
    /// No view answers a number. It is not virtual, or each override of the other would hide it.
    void callback([[maybe_unused]] int event) {}
    /// The view that this one was added to, or null.
    BaseView* parentView() const { return dynamic_cast<BaseView*>(parent()); }
    /// Sends an event to `parentView()`, if there is one.
    void report(const std::string& event) const;
    /// Sends a last event, and removes this view.
    void reportAndLeave(const std::string& event);

    /// The node that the view remembers from touch-down.
    engine::Node* getClickNode() const { return clickNode_; }
    void setClickNode(engine::Node* node) { clickNode_ = node; }
    engine::Node* getUINode() const { return uiNode_; }
    void setUINode(engine::Node* node) { uiNode_ = node; }
    engine::Node* getUIBgNode() const { return uiBgNode_; }
    void setUIBgNode(engine::Node* node) { uiBgNode_ = node; }

    /// Loads a layout, adds it and makes it the UI node.
    engine::Node* loadUI(const std::string& file, ALIGNTYPE align = ALIGNTYPE::Center,
                         SCALETYPE scale = SCALETYPE::Fit, engine::Size design = kDesignSize);
    /// Loads a layout, adds it and makes it the background node.
    engine::Node* loadBackground(const std::string& file, ALIGNTYPE align = ALIGNTYPE::Center,
                                 SCALETYPE scale = SCALETYPE::Cover);
    /// A node under the UI node, as in `ui("root/screw")` or `ui<Sprite>("dress")`; null when there is none.
    template <class T = engine::Node>
    T* ui(std::string_view path) const {
        return uiNode_ ? uiNode_->find<T>(path) : nullptr;
    }

    // Hit tests, for a point in the window. The first three miss a node that is null, hidden, under a hidden
    // ancestor or at opacity 0.

    static bool getIsClickNode(const engine::Node* node, engine::Vec2 point);
    /// The first of the nodes that `getIsClickNode` hits, or null.
    static engine::Node* firstHit(const std::vector<engine::Node*>& nodes, engine::Vec2 point) {
        for (engine::Node* node : nodes) {
            if (getIsClickNode(node, point)) return node;
        }
        return nullptr;
    }
    /// A circle around the node's position, in its parent's units.
    static bool getIsClickNodeCircle(const engine::Node* node, engine::Vec2 point, float diameter);
    /// Whether a square around the point, its side times the small scale, meets the node's box.
    static bool getIsClickNodeRect(const engine::Node* node, engine::Vec2 point, float side);
    /// Whether the picture, laid over the node, is solid around the point.
    static bool getIsClickColor(const engine::Node* node, const std::string& imageFile, engine::Vec2 point);

    /// The node's shadow: its first sibling named "yingzi" with the same tag, or null.
    static engine::Node* getYingZi(const engine::Node* node);

    /// Fades in a grey backdrop, named "grayLayer", over the whole window.
    void addGrayLayer();
    /// Fades it out, if there is one.
    void fadeOutGrayLayer();
    void removeGrayLayer();

    /// Adds a sub-view and animates its UI node in.
    void addSUINode(BaseView* view, ADD_UI_TYPE type = ADD_UI_TYPE::Pop);
    /// Animates a sub-view out, calls `done` and removes the view. If it is removed sooner, `done` never
    /// runs.
    static void removeSUINode(BaseView* view, ADD_UI_TYPE type = ADD_UI_TYPE::Pop,
                              std::function<void()> done = {});

    /// Pauses or resumes a node and all below it; null is skipped.
    static void game_pause(engine::Node* node);
    static void game_resume(engine::Node* node);

protected:
    /// Builds the view, before it has a parent.
    virtual void onRun() {}
    /// Starts listening for touches, so an override must call it.
    void onEnter() override;
    /// For a view on the running scene, before `BaseView::onEnter`. It is drawn as far in front as it is
    /// asked early, so that a touch never goes to a view that another one hides.
    void setOverlayPriority(TouchPriority priority);

private:
    std::optional<TouchPriority> priority_;
    std::optional<engine::TouchListener> listener_;
    engine::Weak<engine::Node> clickNode_;
    engine::Ref<engine::Node> uiNode_;
    engine::Ref<engine::Node> uiBgNode_;
};

/// The base of pop-ups: a view that is asked for touches before every screen.
class SUIView : public BaseView {
public:
    SUIView() : BaseView(TouchPriority::PopUp) {}
};

}  // namespace frame
