/*
 * Keeps the icons as a closed ring and measures them by place, the distance of an icon's centre
 * from the area's top or left edge, so that both directions share one arithmetic. Scrolling and
 * dragging shift the icons by an equal step and then call `sort()`, which carries those past one
 * end to the other. A touch begins as a press on an icon or on the bare area, kept as the click
 * node. It then ends as a tap, turns into a drag of the ring, or hands the icon to the drop
 * handlers of `DropView`.
 */
#include "kit/lists/item_list.h"

#include <algorithm>
#include <cmath>

#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/par_manager.h"
#include "kit/effects/staging.h"
#include "kit/game_helper.h"
#include "kit/lists/list_ok.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr float kSmallestExtent = 100;
constexpr float kScrollPerStep = 1;
// In window pixels: how far a finger moves before its tap becomes a drag.
constexpr float kTapSlack = 50;
constexpr float kSidewaysDragOutSlack = 30;
constexpr Seconds kSlideTime = 0.5;
constexpr float kSlideRate = 6;
constexpr float kSlideMargin = 1.1f;
constexpr float kInViewTolerance = 2;
constexpr int kNoItem = -1;

}  // namespace

// The ring.

float AutoMoveListView::lengthOfArea() const {
    return isVertical() ? area()->size().height : area()->size().width;
}

// A narrow icon still takes up 100 of the ring, so a picture 60 wide has an extent of 100.
float AutoMoveListView::extentOf(const Node* icon) const {
    return std::max(kSmallestExtent, isVertical() ? icon->size().height : icon->size().width);
}

float AutoMoveListView::placeOf(const Node* icon) const {
    // Place grows downwards while y grows upwards: in an area 600 high, an icon at y 550 has place
    // 50.
    return isVertical() ? lengthOfArea() - icon->y() : icon->x();
}

void AutoMoveListView::setPlace(Node* icon, float place) const {
    if (isVertical()) {
        icon->setY(lengthOfArea() - place);
    } else {
        icon->setX(place);
    }
}

// `travel` is along the window's y or x axis.
AUTOMOVETOUCH_DIRECTION AutoMoveListView::directionOf(float travel) const {
    if (isVertical()) return travel > 0 ? AUTOMOVETOUCH_UP : AUTOMOVETOUCH_DOWN;
    return travel > 0 ? AUTOMOVETOUCH_RIGHT : AUTOMOVETOUCH_LEFT;
}

float AutoMoveListView::getCurrentSize() const {
    float length = 0;
    for (const auto& icon : icons_) length += extentOf(icon);
    return length;
}

void AutoMoveListView::addIconView(const std::vector<ListIconView*>& icons,
                                   AUTOMOVELIST_DIRECTION direction) {
    setUpdating(false);
    listDirection_ = direction;
    area()->removeAllChildren();
    icons_.clear();
    for (ListIconView* icon : icons) {
        icon->setPosition(area()->size().center());
        // The icon is not in `icons_` yet, so `getCurrentSize()` is the end of the ring so far.
        // Extents of 100 and 140 give the places 50 and 170. Adding the icon to `icons_` first
        // would count its extent twice.
        setPlace(icon, getCurrentSize() + extentOf(icon) / 2);
        area()->addChild(icon);
        icons_.push_back(icon);
    }
}

void AutoMoveListView::setAutoEnable(bool on) {
    autoEnabled_ = on;
    dragEnabled_ = dragEnabled_ && on;
    // Updates run with self-scrolling off as well, because `update()` then still sorts the ring by
    // `touchDirection_`.
    setUpdating(true);
}

void AutoMoveListView::sort(AUTOMOVETOUCH_DIRECTION direction) {
    const bool towardStart = direction == (isVertical() ? AUTOMOVETOUCH_UP : AUTOMOVETOUCH_LEFT);
    const bool towardEnd = direction == (isVertical() ? AUTOMOVETOUCH_DOWN : AUTOMOVETOUCH_RIGHT);
    const float length = getCurrentSize();
    const std::size_t count = icons_.size();

    // Going by index lets several icons leave at the start in one call, each joining on to the one
    // just moved. Four icons of extent 100 at -160, -60, 40 and 140 become 240, 340, 40 and 140.
    // At the start an icon moves once its far edge has passed 0, at the end as soon as its far
    // edge passes the ring's length.
    for (std::size_t i = 0; i < count; ++i) {
        Node* icon = icons_[i];
        const float half = extentOf(icon) / 2;
        if (towardStart && placeOf(icon) < -half) {
            const Node* previous = icons_[(i + count - 1) % count];
            setPlace(icon, placeOf(previous) + half + extentOf(previous) / 2);
        } else if (towardEnd && placeOf(icon) > length - half) {
            const Node* next = icons_[(i + 1) % count];
            setPlace(icon, placeOf(next) - half - extentOf(next) / 2);
        }
    }
}

void AutoMoveListView::update() {
    // `AUTOMOVETOUCH_NONE`, the initial value, matches neither end, so the ring stays as it is.
    if (!autoEnabled_) return sort(touchDirection_);
    for (const auto& icon : icons_) setPlace(icon, placeOf(icon) - kScrollPerStep);
    sort(isVertical() ? AUTOMOVETOUCH_UP : AUTOMOVETOUCH_LEFT);
}

void AutoMoveListView::sort_for_unuse() {
    const auto isItem = [](const ListIconView* icon) { return icon->getIconNum() != kNoItem; };
    const auto isItemInView = [&](const ListIconView* icon) {
        // An icon may stick out by 2 and still count as in view. With an extent of 100 in an area
        // of 600, places from 48 to 552 pass.
        const float reach = extentOf(icon) / 2 - kInViewTolerance;
        return isItem(icon) && placeOf(icon) >= reach && placeOf(icon) <= lengthOfArea() - reach;
    };
    const auto first = std::ranges::find_if(icons_, isItem);
    if (first == icons_.end() || std::ranges::any_of(icons_, isItemInView)) return;

    const Vec2 way = area()->size().center() - (*first)->position();
    for (const auto& icon : icons_) icon->run(moveBy(kSlideTime, way));
    // The slide moves the icons through actions, without sorting. Keeping its direction lets
    // `update()` wrap the icons that leave the ring meanwhile.
    touchDirection_ = directionOf(isVertical() ? way.y : way.x);
}

// Coming and going.

Vec2 AutoMoveListView::offScreenPosition(float scaleX) const {
    const Node* background = ui("bg");
    const Vec2 middle = kDesignSize.center();
    const Size way = background->size() * kSlideMargin;
    // The shown list rests at the origin, so this is both an offset and the hidden position. A
    // background 200 wide to the right of the middle goes 220 to the right at scale 1.
    if (isVertical()) return {(background->x() > middle.x ? way.width : -way.width) * scaleX, 0};
    return {0, (background->y() > middle.y ? way.height : -way.height) * scaleY()};
}

void AutoMoveListView::setListVisible(bool show) {
    sounds().playAddTool();
    shown_ = show;
    // Without this, a list shown again while it slides out would still be hidden by the end of the
    // old sequence.
    stopAllActions();
    if (show) {
        setVisible(true);
        // Only the first showing has to put the list outside. Later ones start from wherever the
        // last slide left it.
        if (std::exchange(firstShow_, false)) setPosition(position() + offScreenPosition(scaleX()));
        run(easeOut(kSlideRate, moveTo(kSlideTime, {})));
    } else {
        run(sequence(easeOut(kSlideRate, moveTo(kSlideTime, offScreenPosition(getUINode()->scaleX()))),
                     hide()));
    }
}

void AutoMoveListView::show_btn_ok() {
    Node* button = GameHelper::getChildFromNodeByName(this, "btn_ok");
    if (!button || button->isVisible()) return;
    button->setVisible(true);
    particles().addChuXianParticle(button);
    effects().playBySmallToBig(button);
    button->run(after(0.5_s, [button] { pulse(button, 1.05f, 1 / 1.05f); }));
}

// Touches.

bool AutoMoveListView::onTouchBegan(const Touch& touch) {
    // `shown_` turns false as the slide out begins, so a list on its way out takes no new touches.
    if (!shown_) return false;
    if (hitsActive(ui("btn_ok"), touch.location)) {
        pressOk();
        return false;
    }
    if (getIsClickNode(ui("qingchu"), touch.location)) {
        // This also clears the click node, so lifting the finger chooses no icon, while moving it
        // drags the ring.
        follow(touch);
        clearMarkers();
        sounds().playClickToolDouDou();
        onQingChuEvent();
        return true;
    }
    if (!getIsClickNode(area(), touch.location)) return false;

    follow(touch);
    ListIconView* icon = iconAt(touch.location);
    if (icon) sounds().playClickTool();
    // The area stands in when no icon is hit, because a null click node means that the ring is
    // being dragged.
    setClickNode(icon ? icon : area());
    return true;
}

void AutoMoveListView::onTouchMoved(const Touch& touch) {
    // The dragged icon's finger must be looked for first, as it stopped being the followed finger
    // when the drag out began.
    if (isHeldBy(touch)) return onListDropMoved(touch);
    if (touch.finger != followedFinger_) return;
    if (!getClickNode()) return dragRing(touch.location);

    const Vec2 way = touch.location - lastTouch_;
    const bool leavesList =
        isVertical() ? std::abs(way.x) >= kSidewaysDragOutSlack : std::abs(way.y) >= kTapSlack;
    if (isDroped_ && leavesList && getClickNode() != area()) {
        followedFinger_.reset();
        onListDropBegan(touch);
    } else if (std::max(std::abs(way.x), std::abs(way.y)) >= kTapSlack) {
        // Self-scrolling pauses so that it does not add to the finger's movement; lifting the
        // finger starts it again.
        setUpdating(false);
        setClickNode(nullptr);
        // Dragging counts from here. Otherwise the ring would jump by the 50 or more pixels that
        // the finger has already gone.
        lastTouch_ = touch.location;
    }
}

void AutoMoveListView::onTouchEnded(const Touch& touch) {
    if (isHeldBy(touch)) return onListDropEnded(touch);
    if (touch.finger != followedFinger_) return;

    // Must be read before the click node is cleared. The cast gives null for the bare area and for
    // a dragged ring, so neither chooses anything.
    auto* icon = dynamic_cast<ListIconView*>(getClickNode());
    followedFinger_.reset();
    setClickNode(nullptr);
    setUpdating(true);
    // While this finger was down, another may have closed the list or changed its icons.
    if (icon && icon->parent() && shown_) choose(icon, touch.location);
}

void AutoMoveListView::follow(const Touch& touch) {
    followedFinger_ = touch.finger;
    lastTouch_ = touch.location;
    setClickNode(nullptr);
}

void AutoMoveListView::pressOk() {
    pressListOk(ui("btn_ok"));
    setListVisible(false);
    report(kOkEvent);
}

void AutoMoveListView::clearMarkers() {
    for (const auto& icon : icons_) icon->onClickEffect(false);
}

ListIconView* AutoMoveListView::iconAt(Vec2 point) const {
    for (const auto& icon : icons_) {
        // The circle makes small icons easier to hit. Where two icons overlap, the earlier one in
        // the ring wins.
        if (getIsClickNode(icon, point) || getIsClickNodeCircle(icon, point, kSmallestExtent)) return icon;
    }
    return nullptr;
}

void AutoMoveListView::choose(ListIconView* icon, Vec2 location) {
    clearMarkers();
    sounds().playEffect("click_list.mp3");
    icon->onClick(location);
    icon->onClick();
    icon->onClickEffect(true);
}

void AutoMoveListView::dragRing(Vec2 location) {
    if (!dragEnabled_) return;
    // The exchange leaves only the step since the last move, so steps add up without counting any
    // stretch twice.
    const Vec2 way = location - std::exchange(lastTouch_, location);
    for (const auto& icon : icons_) setPlace(icon, placeOf(icon) + (isVertical() ? -way.y : way.x));
    sort(directionOf(isVertical() ? way.y : way.x));
}

// Dragging an icon out.

void AutoMoveListView::onListDropBegan(const Touch& touch) {
    // The drop node is taken from the click node, so this comes before clearing it, and
    // `showDraggedMarker()` in turn needs the drop node.
    setDropNode(getClickNode());
    setClickNode(nullptr);
    showDraggedMarker(false);
    onDropBegin(touch, {}, false, 0, Grip{}.scale, false);
}

void AutoMoveListView::onListDropEnded(const Touch& touch) {
    showDraggedMarker(true);
    hideDraggedCopy();
    onDropEnd(touch);
}

void AutoMoveListView::showDraggedMarker(bool show) const {
    if (!getDropNode()) return;
    if (Node* marker = getDropNode()->child(ListIconView::kMarkerName)) marker->setVisible(show);
}

}  // namespace kit
