#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Painter;
class TextLayout;
class Texture;

/// The pixels of a label: rasterised at the size at which it is shown, and only the tiles that can be seen.
class TextTiles final {
public:
    /// The text has changed.
    void clear() { tiles_.clear(); }

    /// `toWindow` maps the layout's own space.
    void draw(Painter& painter, const TextLayout& layout, const std::string& beginning, Transform toWindow,
              Color tint, float alpha);

private:
    float scaleToRasteriseAt(float shownScale, const Painter& painter);

    /// By row and column.
    std::map<std::pair<int, int>, std::shared_ptr<Texture>> tiles_;
    /// Pixels per unit.
    float scale_ = 0;
    float lastShownScale_ = 0;
    int steadyFrames_ = 0;
};

}  // namespace engine
