#pragma once

#include <vector>

#include "engine/widgets/table_view.h"
#include "kit/drag/drop_view.h"
#include "kit/lists/list_icon.h"

namespace kit {

enum LIST_DIRECTION { LIST_NONE, LIST_VERTICAL, LIST_HORIZONTAL };

/// An item list with two ends, which scrolls only under the finger. A subclass loads the layout, such as
/// "common/table_list.csb": a background "bg", a plain node "quyu" for the table and, if it likes, the
/// buttons "btn_ok", "up" (slides the list out and in), "top" and "bottom".
class GameListView : public DropView {
public:
    GameListView() : DropView(frame::TouchPriority::TableList) {}

    /// Builds the table anew, with these icons.
    void addIconView(const std::vector<ListIconView*>& icons, LIST_DIRECTION direction);
    /// Slides the list in or out.
    void setListVisible(bool visible);

    /// Scrolls from the last icon to the first.
    void playEndSlideStart();
    /// Scrolls from the smallest offset to the largest: down a column, but back along a row.
    void playStartSlideEnd();
    engine::Vec2 getListMinContentOffset() const;
    /// The room that an icon takes in the table; none for an index outside the list.
    engine::Size getIconSize(int index) const;

    /// Whether icons can be dragged out of the list.
    bool getIsDroped() const { return iconsDragOut_; }
    void setIsDroped(bool dragOut) { iconsDragOut_ = dragOut; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// The touched icon is dragged out of the list.
    virtual void onListDropBegan(const engine::Touch& touch);
    virtual void onListDropMoved(const engine::Touch& touch) { onDropMove(touch); }
    virtual void onListDropEnded(const engine::Touch& touch);

    // What the table asks and tells.
    virtual int numberOfCellsInTableView() const { return static_cast<int>(icons_.size()); }
    virtual engine::Size tableCellSizeForIndex(int index) const { return getIconSize(index); }
    virtual engine::Node* tableCellAtIndex(int index);
    virtual void tableCellTouched(int index);
    // The list has no use for these two.
    void scrollViewDidScroll() {}
    void scrollViewDidZoom() {}

    void onExit() override;

private:
    bool isVertical() const { return direction_ == LIST_VERTICAL; }
    ListIconView* iconAt(int index) const;
    void scroll(engine::Vec2 from, engine::Vec2 to);
    engine::Vec2 hiddenPosition() const;
    bool pressButton(engine::Vec2 point);
    bool pullsIconOut(engine::Vec2 point) const;

    std::vector<engine::Ref<ListIconView>> icons_;
    engine::Ref<engine::TableView> table_;
    LIST_DIRECTION direction_ = LIST_NONE;
    /// The finger that the table has taken, what it came down on, and where it came down or lifted.
    std::optional<int> tableFinger_;
    engine::Weak<ListIconView> touchedIcon_;
    engine::Vec2 touchPoint_;
    bool nextVisible_ = false;
    bool placed_ = false;
    bool iconsDragOut_ = false;
};

}  // namespace kit
