#pragma once

#include <optional>
#include <string>

#include "engine/input/listeners.h"
#include "engine/scene/node.h"

namespace kit {

/// A ring of buttons that turn and resize the object whose child it is. Name it `kName`, so that the panels
/// of the object's siblings can close it. While it is open, an object named "zhuangshi" can be dragged over
/// its parent, the surface, and is thrown away when it leaves `kSurfaceMask`.
class func final : public engine::Node {
public:
    static constexpr const char* kName = "func_node";
    /// As large as the surface, and solid where decorations may sit.
    static constexpr const char* kSurfaceMask = "overlays/edit/cushion.png";

    func();
    /// The panel starts open.
    void init() override;

    // Opening, closing and closing quickly. For a second after each, the panel sees no touch.

    void start_anim();
    void end_anim();
    void remove_anim();
    bool isOpen() const { return open_; }

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch) { onTouchEnded(touch); }

    /// The button or the object that was last pressed while the panel was open.
    engine::Node* getClickNode() const { return clickNode_; }
    void setClickNode(engine::Node* node) { clickNode_ = node; }

    static bool getIsClickNode(const engine::Node* node, engine::Vec2 point);
    static bool getIsClickColor(const engine::Node* node, const std::string& imageFile, engine::Vec2 point);

private:
    void onExit() override;
    engine::Node* object() const { return parent(); }
    engine::Node* buttonAt(engine::Vec2 point) const;
    void play(const std::string& animation, double speed);
    void close(double speed);
    void reopen();
    void press(const engine::Touch& touch);
    void letGo();
    void startTurning(float degreesPerBeat);
    void resize(bool allowed, float factor);
    void confirm();
    void throwAway();

    engine::TouchListener listener_;
    bool open_ = false;
    engine::Weak<engine::Node> clickNode_;
    /// The finger that holds the click node. Others wait for it, or a turn could be left running.
    std::optional<int> finger_;
};

}  // namespace kit
