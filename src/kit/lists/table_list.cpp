/*
 * Shows the icons in a `TableView`, which gets its cell count, sizes and cells through callbacks
 * that look icons up by index. A touch is offered to the buttons first and then to the table, and
 * one finger at a time drives the table. When that finger pulls an icon out crosswise, the table
 * lets go of it and the drop handlers take over. `addIconView()` has to come before the list can
 * be shown, since `setListVisible()` does nothing without a table.
 */
#include "kit/lists/table_list.h"

#include <algorithm>
#include <cmath>

#include "frame/sound_manager.h"
#include "kit/effects/effect_manager.h"
#include "kit/effects/par_manager.h"
#include "kit/effects/staging.h"
#include "kit/lists/item_list.h"
#include "kit/lists/list_ok.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr float kSmallestCell = 100;
constexpr float kDragOutDistance = 60;
constexpr Seconds kSlideTime = 0.5;

// An icon without a part called "icon" counts as holding an item. One whose picture is at `kSpent`
// can be neither chosen nor dragged out.
bool holdsItem(const ListIconView* icon) {
    if (!icon) return false;
    const Node* picture = icon->child("icon");
    return !picture || picture->opacity() != kSpent;
}

}  // namespace

// The table.

void GameListView::addIconView(const std::vector<ListIconView*>& icons, LIST_DIRECTION direction) {
    if (table_) table_->removeFromParent();
    icons_ = {icons.begin(), icons.end()};
    direction_ = direction;
    // A finger still down belongs to the table just removed, so its further moves must not reach
    // the new one.
    tableFinger_.reset();

    Node* area = ui("quyu");
    table_ = create<TableView>(
        area->size(), isVertical() ? TableView::Direction::Vertical : TableView::Direction::Horizontal,
        TableSource{.cellCount = [this] { return numberOfCellsInTableView(); },
                    .cellSize = [this](int index) { return tableCellSizeForIndex(index); },
                    .makeCell = [this](int index) { return tableCellAtIndex(index); },
                    .cellTapped = [this](int index) { tableCellTouched(index); }});
    area->addChild(table_);
    // The two scales cancel out: at a layout scale of 2 the area gets 0.5 and the table inside it
    // 2.
    area->setScale(1 / getUINode()->scaleX());
    table_->setScale(getUINode()->scaleX());
}

void GameListView::onExit() {
    // From here on `iconAt()` gives null, until `addIconView()` fills the list again.
    icons_.clear();
    DropView::onExit();
}

ListIconView* GameListView::iconAt(int index) const {
    return index >= 0 && index < std::ssize(icons_) ? icons_[index].get() : nullptr;
}

Size GameListView::getIconSize(int index) const {
    const Node* icon = iconAt(index);
    if (!icon) return {};
    const Size area = ui("quyu")->size();
    // A cell spans the area crosswise and is at least 100 long, so an icon 70 high in an area 150
    // wide gets a cell of 150 by 100.
    if (isVertical()) return {area.width, std::max(icon->size().height, kSmallestCell)};
    return {std::max(icon->size().width, kSmallestCell), area.height};
}

Node* GameListView::tableCellAtIndex(int index) {
    Node* cell = create<Node>();
    cell->setSize(getIconSize(index));
    if (Node* icon = iconAt(index)) {
        icon->setPosition(cell->size().center());
        cell->addChild(icon);
    }
    return cell;
}

void GameListView::tableCellTouched(int index) {
    ListIconView* tapped = iconAt(index);
    // The table can report a cell whose icon is spent or absent; such a tap leaves the present
    // choice marked.
    if (!holdsItem(tapped)) return;
    tapped->onClick(touchPoint_);
    tapped->onClick();
    sounds().playClickToolDouDou();
    effects().playToFlatToInit(tapped, 1, 1);
    for (const auto& icon : icons_) icon->onClickEffect(icon == tapped);
}

Vec2 GameListView::getListMinContentOffset() const {
    return table_ ? table_->minContentOffset() : Vec2{};
}

void GameListView::playEndSlideStart() {
    // The minimum offset is also where the "top" button goes, so a vertical list runs from bottom
    // to top here. A horizontal one runs from the minimum to the maximum.
    if (!isVertical()) return playStartSlideEnd();
    table_->reload();
    scroll(table_->maxContentOffset(), table_->minContentOffset());
}

void GameListView::playStartSlideEnd() {
    if (!table_) return;
    table_->reload();
    scroll(table_->minContentOffset(), table_->maxContentOffset());
}

void GameListView::scroll(Vec2 from, Vec2 to) {
    table_->setContentOffset(from);
    table_->slideTo(to, kSlideTime);
}

// Coming and going.

Vec2 GameListView::hiddenPosition() const {
    const Size background = ui("bg")->size();
    if (isVertical()) return {background.width * getUINode()->scaleX(), 0};
    return {0, -background.height * getUINode()->scaleY()};
}

void GameListView::setListVisible(bool visible) {
    if (!table_) return;
    // Holds what the "up" button will ask for next, so its presses show and hide the list in turn.
    nextVisible_ = !visible;
    getUINode()->stopAllActions();
    // A slide out still running would otherwise hide the list at its end, even after it has been
    // shown again.
    stopAllActions();
    if (visible) {
        setVisible(true);
        if (!std::exchange(placed_, true)) setPosition(hiddenPosition());
        run(moveTo(kSlideTime, {}));
    } else {
        run(sequence(wait(0.1_s), moveTo(kSlideTime, hiddenPosition()), hide()));
    }
}

// Touches.

bool GameListView::onTouchBegan(const Touch& touch) {
    // A button's touch is taken without setting `tableFinger_`, so its later moves and its lifting
    // do not reach the table.
    if (pressButton(touch.location)) return true;
    if (!table_ || !table_->touchBegan(touch)) return false;
    tableFinger_ = touch.finger;
    touchPoint_ = touch.location;
    touchedIcon_ = table_->touchedCell() ? iconAt(*table_->touchedCell()) : nullptr;
    return true;
}

void GameListView::onTouchMoved(const Touch& touch) {
    if (isHeldBy(touch)) return onListDropMoved(touch);
    if (touch.finger != tableFinger_) return;
    if (!pullsIconOut(touch.location)) return table_->touchMoved(touch);

    tableFinger_.reset();
    // The touched cell is cleared before the table hears that the touch has ended, so that pulling
    // an icon out is not also a tap on it.
    table_->clearTouchedCell();
    table_->touchEnded(touch);
    onListDropBegan(touch);
}

void GameListView::onTouchEnded(const Touch& touch) {
    if (isHeldBy(touch)) return onListDropEnded(touch);
    if (touch.finger != tableFinger_) return;

    tableFinger_.reset();
    touchedIcon_ = nullptr;
    // Stored before the table is told, because `tableCellTouched()` passes this point on to the
    // icon.
    touchPoint_ = touch.location;
    table_->touchEnded(touch);
}

bool GameListView::pressButton(Vec2 point) {
    if (Node* ok = ui("btn_ok"); hitsActive(ok, point)) {
        particles().addParticle("particle_duigou.plist", ok);
        pressListOk(ok);
        setListVisible(false);
        report(AutoMoveListView::kOkEvent);
    } else if (getIsClickNode(ui("up"), point)) {
        setListVisible(nextVisible_);
    } else if (table_ && getIsClickNode(ui("top"), point)) {
        table_->slideTo(table_->minContentOffset(), kSlideTime);
    } else if (table_ && getIsClickNode(ui("bottom"), point)) {
        table_->slideTo(table_->maxContentOffset(), kSlideTime);
    } else {
        return false;
    }
    return true;
}

// Dragging an icon out.

bool GameListView::pullsIconOut(Vec2 point) const {
    // `holdsItem()` also rejects a null icon, so it has to stand before the number is read.
    if (!iconsDragOut_ || !holdsItem(touchedIcon_) || touchedIcon_->getIconNum() < 0) return false;
    const Vec2 way = point - touchPoint_;
    // The way is measured from where the touch began. At a layout scale of 1.5 the finger must go
    // more than 90 across the list; movement along it goes on scrolling.
    const float slack = kDragOutDistance * getUINode()->scaleX();
    return isVertical() ? std::abs(way.x) > slack : direction_ == LIST_HORIZONTAL && std::abs(way.y) > slack;
}

void GameListView::onListDropBegan(const Touch& touch) {
    setDropNode(touchedIcon_);
    // For an icon with a background, this is the file name set last, by `addFile()` or
    // `setFileName()`.
    const std::string picture = touchedIcon_->child("icon_bg") ? touchedIcon_->getFileName() : "";
    onDropBegin(touch, picture, false, 0, Grip{}.scale, false);
}

void GameListView::onListDropEnded(const Touch& touch) {
    hideDraggedCopy();
    onDropEnd(touch);
}

}  // namespace kit
