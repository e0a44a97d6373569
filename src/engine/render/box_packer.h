#pragma once

#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// Places boxes on a page, and takes them back in any order. It keeps every largest free box, which may
/// overlap, and puts a box where it leaves the least of a free box's shorter side, which packs boxes of
/// mixed sizes closely.
class BoxPacker final {
public:
    BoxPacker(int width, int height);

    /// Where a box of this size goes, or nothing when the page has no room for it.
    std::optional<PixelBox> take(int width, int height);
    /// A box that `take` gave.
    void giveBack(const PixelBox& box);
    bool isEmpty() const { return taken_.empty(); }

private:
    /// Takes the box out of every free box that it overlaps.
    void carve(const PixelBox& box);
    void dropFreeBoxesWithinOthers();

    PixelBox page_;
    std::vector<PixelBox> taken_;
    std::vector<PixelBox> free_;
};

}  // namespace engine
