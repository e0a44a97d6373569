#pragma once

#include <vector>

#include "kit/drag/drop_view.h"

namespace kit {

/// When the drag of an item may start: as the finger comes down, or once it has moved off the box.
enum TOOL_DROP_TYPE { TOOL_DROP_ON_TOUCH = 1, TOOL_DROP_ON_MOVE };

enum TOOL_COME_ROTAION { TOOL_RIGHT_IN = 1, TOOL_RIGHT_OUT, TOOL_BOTTOM_OUT, TOOL_BOTTOM_IN };

/// How an item stood when the box entered the screen.
struct TOOLPOSITION {
    /// The group's name followed by the item's.
    std::string name;
    int tag;
    engine::Vec2 position;
    float rotation;
    float scaleX;
    float scaleY;
};

/// A box of tools to tap or to drag, which follows the newest finger on it. The children of its layout's
/// "tool" are groups, and theirs are the items. It may have an OK button "btn_ok" and a clear button
/// "qingchu".
class ToolView : public DropView {
public:
    /// What the OK button tells the parent view.
    static constexpr const char* kOkEvent = "tool_ok";

    /// Slides the box in or out. It takes no touch while it moves, nor once it is out.
    void addComeAction(TOOL_COME_ROTAION type);
    void addExitAction(TOOL_COME_ROTAION type);
    /// Pops the node's children in, one after another.
    void addTanChuBtn(engine::Node* node);

    /// Puts every item back as it was, and closes every case.
    void initTool();
    /// A case is a pair of items, "<name>_kai" (open) and "<name>_guan" (closed). Tapping one of them flips
    /// that case and closes the others; null closes all.
    void onDecodeHeZiState(const engine::Node* tapped);

    // Effects on the click node: it rocks, hops, rises or turns grey.
    void onToolClickShake();
    void onToolClickJump();
    void onToolClickMove();
    void onToolClickGray();
    // The drop node rises and rocks, and goes back.
    void onToolClickDropMove();
    void onToolClickDropMoveEnd();
    // The item of that name hops; with `reset`, after `initTool`.
    void onForeverJumpTool(const std::string& name, bool reset);
    void onJumpOnceTool(const std::string& name, bool reset);

    TOOL_DROP_TYPE getDropType() const { return dropType_; }
    void setDropType(TOOL_DROP_TYPE type) { dropType_ = type; }
    bool getIsVertical() const { return vertical_; }
    void setIsVertical(bool vertical) { vertical_ = vertical; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// The click node may be dragged now; true takes the drag, and the next two hear the rest of it.
    virtual bool onToolDropBegan(const engine::Touch&) { return false; }
    virtual void onToolDropMoved(const engine::Touch&) {}
    virtual void onToolDropEnded(const engine::Touch&) {}
    /// The click node has been tapped.
    virtual void onToolClick(const engine::Touch&) {}
    virtual void onCloseHeZi([[maybe_unused]] const std::string& name) {}

    void onEnter() override;

    /// From now on the box listens to this finger, which came down on that node.
    void follow(const engine::Touch& touch, engine::Node* pressed);
    bool isFollowing(const engine::Touch& touch) const { return touch.finger == followedFinger_; }
    engine::Vec2 touchStart() const { return touchStart_; }

private:
    std::vector<engine::Node*> items() const;
    engine::Node* itemAt(engine::Vec2 point) const;
    void offerDrag(const engine::Touch& touch);
    void pressOk();
    void jumpTool(const std::string& name, bool reset, engine::Action jump);

    std::optional<int> followedFinger_;
    engine::Vec2 touchStart_;
    std::vector<TOOLPOSITION> toolPositions_;
    TOOL_DROP_TYPE dropType_ = TOOL_DROP_ON_TOUCH;
    bool vertical_ = false;
};

}  // namespace kit
