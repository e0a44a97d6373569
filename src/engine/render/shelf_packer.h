#pragma once

#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// Places boxes in rows on a page, and takes them back in any order. Each row is as high as the
/// first box that opened it, rounded up, and takes boxes not much lower, so that boxes of like heights
/// share a row and little of the page is wasted. A row that empties may be split for lower ones.
class ShelfPacker final {
public:
    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    /// Where a box of this size goes, or nothing when the page has no room for it.
    std::optional<PixelBox> take(int width, int height);
    /// The same, but only on a row that holds boxes already.
    std::optional<PixelBox> takeOnARow(int width, int height);
    /// A box that `take` gave.
    void giveBack(const PixelBox& box);
    bool isEmpty() const { return shelves_.empty(); }

private:
    struct Span {
        int start;
        int end;
    };
    struct Shelf {
        int top;
        int height;
        /// Free columns, from the left; none of them touch.
        std::vector<Span> free;
        int boxCount = 0;
    };

    Shelf emptyShelf(int top, int height) const { return {top, height, {{0, width_}}}; }
    Shelf* shelfFor(int width, int height);
    Shelf* emptyShelfFor(int height);
    PixelBox placeOn(Shelf& shelf, int width, int height);
    /// Joins an emptied shelf to empty neighbours, and gives the page's bottom back.
    void mergeEmpty(std::size_t index);

    int width_;
    int height_;
    /// From the top, without gaps.
    std::vector<Shelf> shelves_;
};

}  // namespace engine
