/*
 * Lays out cells from a source in a scrolling line and turns a finger's press and lift into a tap
 * on one of them. reload() builds the cells and sizes the content; touchBegan() remembers the cell
 * under the finger, and touchEnded() reports it unless the finger scrolled, lifted outside the
 * view or had its cell cleared.
 */
#include "engine/widgets/table_view.h"

#include <utility>

namespace engine {

TableView::TableView(Size viewSize, Direction direction, TableSource source)
    : ScrollView(viewSize, direction), source_(std::move(source)) {}

void TableView::init() {
    reload();
    setContentOffset(direction() == Direction::Vertical ? minContentOffset() : maxContentOffset());
}

void TableView::reload() {
    // The remembered index would otherwise point into the new cells.
    clearTouchedCell();
    // Detached rather than removed, so that what moves into a new cell keeps its actions.
    for (const Cell& cell : std::exchange(cells_, {})) cell.node->detachFromParent();

    const bool vertical = direction() == Direction::Vertical;
    Vec2 corner;
    for (int index = 0, count = source_.cellCount(); index < count; ++index) {
        const Size cellSize = source_.cellSize(index);
        if (vertical) corner.y -= cellSize.height;
        cells_.push_back({source_.makeCell(index), {corner, cellSize}});
        if (!vertical) corner.x += cellSize.width;
    }

    // A column has grown downwards from zero.
    for (Cell& cell : cells_) {
        // Heights 50 and 30 give origins -50 and -80, which become 30 and 0, so the first cell
        // ends on top.
        cell.place.origin.y -= corner.y;
        cell.node->setPosition(cell.place.origin);
        content()->addChild(cell.node);
    }
    setContentSize(vertical ? Size{size().width, -corner.y} : Size{corner.x, size().height});
}

Node* TableView::cellAt(int index) const {
    return index >= 0 && index < std::ssize(cells_) ? cells_[index].node.get() : nullptr;
}

bool TableView::touchBegan(const Touch& touch) {
    if (!ScrollView::touchBegan(touch)) return false;
    touchedCell_ = cellUnder(touch.location);
    return true;
}

void TableView::touchEnded(const Touch& touch) {
    // Worked out first, because the base call resets the finger that isTap() compares.
    const bool tapped = isTap(touch) && touchedCell_ && Rect{{}, size()}.contains(toLocal(touch.location));
    ScrollView::touchEnded(touch);
    // Cleared before the call, so the handler already sees no touched cell.
    if (tapped && source_.cellTapped) source_.cellTapped(*std::exchange(touchedCell_, std::nullopt));
}

std::optional<int> TableView::cellUnder(Vec2 location) const {
    const Vec2 point = content()->toLocal(location);
    for (int index = 0; index < std::ssize(cells_); ++index) {
        if (cells_[index].place.contains(point)) return index;
    }
    return std::nullopt;
}

}  // namespace engine
