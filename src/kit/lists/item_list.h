#pragma once

#include <vector>

#include "kit/drag/drop_view.h"
#include "kit/lists/list_icon.h"

namespace kit {

enum AUTOMOVELIST_DIRECTION { AUTOMOVELIST_VERTICAL = 1, AUTOMOVELIST_HORIZONTAL };

/// The way that the icons are moving.
enum AUTOMOVETOUCH_DIRECTION {
    AUTOMOVETOUCH_NONE,
    AUTOMOVETOUCH_LEFT,
    AUTOMOVETOUCH_RIGHT,
    AUTOMOVETOUCH_UP,
    AUTOMOVETOUCH_DOWN
};

/// The item list: an endless ring of icons that slides in from the nearer edge, scrolls by itself and follows
/// the newest finger on it. Its layout has a background "bg" and an icon area "quyu", and may have an OK
/// button "btn_ok" and a button "qingchu" that clears the choice.
class AutoMoveListView : public DropView {
public:
    /// What the OK button tells the parent view.
    static constexpr const char* kOkEvent = "game_listview_btn_ok";

    /// Replaces the icons. The ring stands still until `setAutoEnable`.
    void addIconView(const std::vector<ListIconView*>& icons, AUTOMOVELIST_DIRECTION direction);
    /// Turns self-scrolling on or off. Off also ends dragging the ring, for good.
    void setAutoEnable(bool on);
    /// Slides the list in or out.
    void setListVisible(bool show);
    /// Brings a hidden OK button in with a sparkle, and lets it breathe.
    void show_btn_ok();

    /// The length of the ring.
    float getCurrentSize() const;
    /// Moves the icons that have left one end of the ring to its other end.
    void sort(AUTOMOVETOUCH_DIRECTION direction);
    /// When no item is wholly in view, brings the first one to the middle.
    void sort_for_unuse();

    /// Whether icons can be dragged out of the list.
    bool getIsDroped() const { return isDroped_; }
    void setIsDroped(bool dragOut) { isDroped_ = dragOut; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// The icon that is the click node is dragged out of the list.
    virtual void onListDropBegan(const engine::Touch& touch);
    virtual void onListDropMoved(const engine::Touch& touch) { onDropMove(touch); }
    virtual void onListDropEnded(const engine::Touch& touch);
    /// The clear button has been tapped.
    virtual void onQingChuEvent() {}

    void update() override;

private:
    engine::Node* area() const { return ui("quyu"); }
    bool isVertical() const { return listDirection_ != AUTOMOVELIST_HORIZONTAL; }

    // Both kinds of list are measured alike: from the top or left edge of the area, along the ring.
    float lengthOfArea() const;
    float extentOf(const engine::Node* icon) const;
    float placeOf(const engine::Node* icon) const;
    void setPlace(engine::Node* icon, float place) const;
    AUTOMOVETOUCH_DIRECTION directionOf(float travel) const;

    engine::Vec2 offScreenPosition(float scaleX) const;
    void follow(const engine::Touch& touch);
    void pressOk();
    void clearMarkers();
    ListIconView* iconAt(engine::Vec2 point) const;
    void choose(ListIconView* icon, engine::Vec2 location);
    void dragRing(engine::Vec2 location);
    void showDraggedMarker(bool show) const;

    std::vector<engine::Ref<ListIconView>> icons_;
    AUTOMOVELIST_DIRECTION listDirection_ = AUTOMOVELIST_VERTICAL;
    AUTOMOVETOUCH_DIRECTION touchDirection_ = AUTOMOVETOUCH_NONE;
    std::optional<int> followedFinger_;
    engine::Vec2 lastTouch_;
    bool dragEnabled_ = true;
    bool autoEnabled_ = true;
    bool shown_ = false;
    bool firstShow_ = true;
    bool isDroped_ = false;
};

}  // namespace kit
