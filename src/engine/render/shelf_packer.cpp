/*
 * Packs boxes onto a page in full-width rows. `take` tries a row in use, then an emptied one, then
 * opens a new row below the last, and `placeOn` cuts the box from the row's free spans. `giveBack`
 * joins the columns to their free neighbours, and once a row is empty `mergeEmpty` joins it to
 * empty rows beside it. An empty last row is dropped at once, so between calls the last row is in
 * use, and no rows means no boxes.
 */
#include "engine/render/shelf_packer.h"

#include <algorithm>

namespace engine {
namespace {

/// Rows are opened in heights of whole steps, so that boxes that differ by a few pixels share them.
constexpr int kRowStep = 8;

int roundedUp(int height) {
    return (height + kRowStep - 1) / kRowStep * kRowStep;
}

/// A low box on a high row would waste the rest of its column.
bool suits(int shelfHeight, int height) {
    // A box 40 high takes rows from 40 to 40 + 10 + 8 = 58.
    return shelfHeight >= height && shelfHeight <= height + height / 4 + kRowStep;
}

}  // namespace

std::optional<PixelBox> ShelfPacker::take(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    if (Shelf* shelf = shelfFor(width, height)) return placeOn(*shelf, width, height);
    if (Shelf* shelf = emptyShelfFor(roundedUp(height))) return placeOn(*shelf, width, height);

    const int bottom = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    // The last row may get less than a whole step, down to what the page has left.
    const int rowHeight = std::min(roundedUp(height), height_ - bottom);
    if (rowHeight < height) return std::nullopt;
    shelves_.push_back(emptyShelf(bottom, rowHeight));
    return placeOn(shelves_.back(), width, height);
}

std::optional<PixelBox> ShelfPacker::takeOnARow(int width, int height) {
    if (Shelf* shelf = shelfFor(width, height)) return placeOn(*shelf, width, height);
    return std::nullopt;
}

void ShelfPacker::giveBack(const PixelBox& box) {
    // Rows are told apart by their top, so the box must come back just as it was given.
    const auto shelf = std::ranges::find(shelves_, box.top, &Shelf::top);
    if (shelf == shelves_.end() || shelf->boxCount == 0) return;
    if (--shelf->boxCount == 0) {
        shelf->free = {{0, width_}};
        mergeEmpty(static_cast<std::size_t>(shelf - shelves_.begin()));
        return;
    }

    auto& free = shelf->free;
    // Spans stay sorted and apart: with 0 to 10 and 30 to 40 free, giving back 10 to 30 leaves the
    // one span 0 to 40.
    const auto next = std::ranges::find_if(free, [&](const Span& span) { return span.start >= box.right; });
    const bool joinsNext = next != free.end() && next->start == box.right;
    const bool joinsPrevious = next != free.begin() && std::prev(next)->end == box.left;
    if (joinsPrevious && joinsNext) {
        std::prev(next)->end = next->end;
        free.erase(next);
    } else if (joinsPrevious) {
        std::prev(next)->end = box.right;
    } else if (joinsNext) {
        next->start = box.left;
    } else {
        free.insert(next, {box.left, box.right});
    }
}

ShelfPacker::Shelf* ShelfPacker::shelfFor(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        // Empty rows are passed over, since `take` may want to split one.
        if (shelf.boxCount == 0 || !suits(shelf.height, height) || (best && best->height <= shelf.height))
            continue;
        if (std::ranges::any_of(shelf.free, [&](const Span& span) { return span.end - span.start >= width; }))
            best = &shelf;
    }
    return best;
}

ShelfPacker::Shelf* ShelfPacker::emptyShelfFor(int height) {
    const auto shelf =
        std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.boxCount == 0 && s.height >= height; });
    if (shelf == shelves_.end()) return nullptr;
    // The index outlives the insertion, which may move the rows and leave iterators and pointers
    // stale.
    const auto index = shelf - shelves_.begin();
    if (shelf->height > height) {
        const Shelf rest = emptyShelf(shelf->top + height, shelf->height - height);
        shelf->height = height;
        shelves_.insert(shelf + 1, rest);
    }
    return &shelves_[static_cast<std::size_t>(index)];
}

PixelBox ShelfPacker::placeOn(Shelf& shelf, int width, int height) {
    // Needs a span this wide: `shelfFor` has looked for one, and an empty row is as wide as the
    // page, which `take` has compared.
    const auto span =
        std::ranges::find_if(shelf.free, [&](const Span& s) { return s.end - s.start >= width; });
    const PixelBox box{span->start, shelf.top, span->start + width, shelf.top + height};
    span->start += width;
    if (span->start == span->end) shelf.free.erase(span);
    ++shelf.boxCount;
    return box;
}

void ShelfPacker::mergeEmpty(std::size_t index) {
    const auto isEmpty = [&](std::size_t i) { return i < shelves_.size() && shelves_[i].boxCount == 0; };
    if (isEmpty(index + 1)) {
        shelves_[index].height += shelves_[index + 1].height;
        shelves_.erase(shelves_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    }
    if (index > 0 && isEmpty(index - 1)) {
        shelves_[index - 1].height += shelves_[index].height;
        shelves_.erase(shelves_.begin() + static_cast<std::ptrdiff_t>(index));
        --index;
    }
    // One is enough, as the row above is in use once the joins are done.
    if (index + 1 == shelves_.size()) shelves_.pop_back();
}

}  // namespace engine
