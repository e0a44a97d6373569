/*
 * Tracks the space left on a page as a list of free rectangles and cuts requests out of it. A
 * request takes the top-left corner of the free box that it fits most tightly. It is then carved
 * out of the whole list, because free boxes overlap and several may lose the same pixels. Giving a
 * box back carves the remaining ones out of a whole page again.
 */
#include "engine/render/box_packer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

// The right and bottom edges are exclusive, so a box that ends at 10 does not overlap one that
// starts at 10.
bool overlap(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool holds(const PixelBox& outer, const PixelBox& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

BoxPacker::BoxPacker(int width, int height) : page_{0, 0, width, height}, free_{page_} {}

std::optional<PixelBox> BoxPacker::take(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const PixelBox* best = nullptr;
    auto bestFit = std::pair{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const PixelBox& free : free_) {
        const int spareWidth = free.right - free.left - width, spareHeight = free.bottom - free.top - height;
        if (spareWidth < 0 || spareHeight < 0) continue;
        // Pairs compare by the shorter spare side, then the longer. A 30 x 30 request leaves (2,
        // 70) in a 100 x 32 box and (10, 10) in a 40 x 40 one, so the first wins.
        const std::pair fit{std::min(spareWidth, spareHeight), std::max(spareWidth, spareHeight)};
        if (fit < bestFit) {
            bestFit = fit;
            best = &free;
        }
    }
    if (!best) return std::nullopt;

    // Copied out before carving, since `best` points into `free_`, which `carve` replaces.
    const PixelBox box{best->left, best->top, best->left + width, best->top + height};
    taken_.push_back(box);
    carve(box);
    return box;
}

// Working out the free boxes afresh is simpler than joining them, and a page holds few boxes.
void BoxPacker::giveBack(const PixelBox& box) {
    const auto found = std::ranges::find(taken_, box);
    if (found == taken_.end()) return;
    taken_.erase(found);
    free_ = {page_};
    for (const PixelBox& taken : taken_) carve(taken);
}

void BoxPacker::carve(const PixelBox& box) {
    std::vector<PixelBox> kept;
    kept.reserve(free_.size() + 4);
    for (const PixelBox& free : free_) {
        if (!overlap(free, box)) {
            kept.push_back(free);
            continue;
        }
        // Each strip keeps the free box's full height or width, so strips overlap at the corners.
        // Cutting 30 x 20 from the corner of a 100 x 100 page leaves 70 x 100 and 100 x 80.
        if (box.left > free.left) kept.push_back({free.left, free.top, box.left, free.bottom});
        if (box.right < free.right) kept.push_back({box.right, free.top, free.right, free.bottom});
        if (box.top > free.top) kept.push_back({free.left, free.top, free.right, box.top});
        if (box.bottom < free.bottom) kept.push_back({free.left, box.bottom, free.right, free.bottom});
    }
    free_ = std::move(kept);
    dropFreeBoxesWithinOthers();
}

void BoxPacker::dropFreeBoxesWithinOthers() {
    for (std::size_t i = 0; i < free_.size(); ++i) {
        for (std::size_t j = 0; j < free_.size(); ++j) {
            // Of two equal boxes, the later one goes.
            if (i == j || !holds(free_[j], free_[i]) || (free_[i] == free_[j] && i < j)) continue;
            free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(i));
            // At index 0 this wraps around, and the loop's increment brings it back to 0.
            --i;
            break;
        }
    }
}

}  // namespace engine
