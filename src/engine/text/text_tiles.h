#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class ImageTexture;
class Painter;
class TextLayout;

/// The pixels of a label: rasterised at the size at which it is shown, and only the tiles that can be seen.
class TextTiles final {
public:
    /// The layout has changed.
    void clear() { tiles_.clear(); }

    /// `toWindow` maps the layout's own space.
    void draw(Painter& painter, const TextLayout& layout, const std::string& beginning, Transform toWindow,
              Color tint, float alpha);

private:
    struct Tile {
        std::shared_ptr<ImageTexture> texture;
        int shownBytes = 0;
    };

    float scaleToRasteriseAt(float shownScale, const Painter& painter);
    void retype(Tile& tile, const TextLayout& layout, int shownBytes, const Rect& area) const;

    /// By row and column.
    std::map<std::pair<int, int>, Tile> tiles_;
    /// Pixels per unit.
    float scale_ = 0;
    float lastShownScale_ = 0;
    int steadyFrames_ = 0;
};

}  // namespace engine
