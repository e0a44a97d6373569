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
    /// More or less of the same layout is shown: the tiles keep their size, and their textures, which
    /// spares the renderer a new texture for every letter typed.
    void retype() { ++typing_; }

    /// `toWindow` maps the layout's own space.
    void draw(Painter& painter, const TextLayout& layout, const std::string& beginning, Transform toWindow,
              Color tint, float alpha);

private:
    float scaleToRasteriseAt(float shownScale, const Painter& painter);

    struct Tile {
        std::shared_ptr<ImageTexture> texture;
        int typing = 0;
    };

    /// By row and column.
    std::map<std::pair<int, int>, Tile> tiles_;
    int typing_ = 0;
    /// Pixels per unit.
    float scale_ = 0;
    float lastShownScale_ = 0;
    int steadyFrames_ = 0;
};

}  // namespace engine
