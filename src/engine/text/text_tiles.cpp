#include "engine/text/text_tiles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image_texture.h"
#include "engine/render/painter.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr Size kTileSize{2000, 256};
/// A tile repeats this much of its neighbours, so that filtering shows no seam.
constexpr float kTileOverlap = 1;

constexpr float kSmallestVisibleScale = 0.02f;
/// A label that starts smaller than this is taken to be popping in.
constexpr float kPopInScale = 0.6f;
/// While its size is changing, a label is stretched by up to this much before it is rasterised again.
constexpr float kToleratedStretch = 1.35f;
constexpr int kFramesUntilSteady = 6;

bool areAlike(float a, float b) {
    return std::abs(a - b) <= 0.0005f * a;
}

Rect inWholePixels(const Rect& box, float scale) {
    const Vec2 origin{std::floor(box.left() * scale), std::floor(box.bottom() * scale)};
    return {origin, {std::ceil(box.right() * scale) - origin.x, std::ceil(box.top() * scale) - origin.y}};
}

Rect tileBox(const Rect& ink, int row, int column) {
    const Vec2 origin = ink.origin + kTileSize.at({static_cast<float>(column), static_cast<float>(row)});
    return {origin,
            {std::min(kTileSize.width, ink.right() - origin.x),
             std::min(kTileSize.height, ink.top() - origin.y)}};
}

Rect withOverlap(const Rect& box) {
    return {box.origin - Vec2{kTileOverlap, kTileOverlap},
            {box.size.width + 2 * kTileOverlap, box.size.height + 2 * kTileOverlap}};
}

// The layout's y points down, so the texture is upside down in it.
Rect partWithoutOverlap(Size texture) {
    const Vec2 inset{kTileOverlap / texture.width, kTileOverlap / texture.height};
    return {{inset.x, 1 - inset.y}, {1 - 2 * inset.x, 2 * inset.y - 1}};
}

}  // namespace

float TextTiles::scaleToRasteriseAt(float shownScale, const Painter& painter) {
    steadyFrames_ =
        areAlike(shownScale, lastShownScale_) ? std::min(steadyFrames_ + 1, kFramesUntilSteady) : 0;
    lastShownScale_ = shownScale;
    if (painter.isStill() || steadyFrames_ == kFramesUntilSteady) return shownScale;
    if (scale_ == 0 && shownScale < kPopInScale * painter.pixelScale()) return painter.pixelScale();
    return shownScale > scale_ * kToleratedStretch ? shownScale : scale_;
}

void TextTiles::draw(Painter& painter, const TextLayout& layout, const std::string& beginning,
                     Transform toWindow, Color tint, float alpha) {
    const float pixelScale = painter.pixelScale();
    const float shownScale = std::max(toWindow.xAxis.length(), toWindow.yAxis.length()) * pixelScale;
    if (shownScale < kSmallestVisibleScale || !layout.inkBox().hasArea()) return;
    if (const float scale = scaleToRasteriseAt(shownScale, painter); !areAlike(scale, scale_)) {
        scale_ = scale;
        clear();
    }
    // Upright text is sharpest when its pixels fall on the screen's.
    if (areAlike(shownScale, scale_) && toWindow.xAxis.y == 0) {
        toWindow.offset =
            Vec2{std::round(toWindow.offset.x * pixelScale), std::round(toWindow.offset.y * pixelScale)} /
            pixelScale;
    }

    const int shownBytes = TextLayout::bytesShown(beginning);
    const Transform pixelsToWindow = toWindow * Transform{{1 / scale_, 0}, {0, 1 / scale_}, {}};
    const Rect ink = inWholePixels(layout.inkBox(), scale_);
    const bool isLong = ink.size.height > 2 * kTileSize.height;
    for (int row = 0; tileBox(ink, row, 0).hasArea(); ++row) {
        for (int column = 0; tileBox(ink, row, column).hasArea(); ++column) {
            const Rect box = tileBox(ink, row, column);
            if (!pixelsToWindow.apply(box).intersects(painter.visibleBox())) {
                if (isLong) tiles_.erase({row, column});
                continue;
            }
            Tile& tile = tiles_[{row, column}];
            if (!tile.texture) {
                tile.texture =
                    std::make_shared<ImageTexture>(layout.rasterise(shownBytes, scale_, withOverlap(box)));
            } else if (tile.shownBytes != shownBytes) {
                retype(tile, layout, shownBytes, withOverlap(box));
            }
            tile.shownBytes = shownBytes;
            Quad quad = Quad::of(box, pixelsToWindow, tint, alpha);
            quad.part = partWithoutOverlap(tile.texture->size());
            painter.draw(tile.texture.get(), quad);
        }
    }
}

// Only the pixels around the letters that come or go change, so only they are drawn again: a whole tile took
// up to 2 ms for each letter typed at 1920 x 1080.
void TextTiles::retype(Tile& tile, const TextLayout& layout, int shownBytes, const Rect& area) const {
    // Each letter also moves a few pixels near it by a shade, so the finished text is drawn whole, as it
    // would be at once.
    if (shownBytes >= layout.byteCount()) {
        tile.texture->refresh(layout.rasterise(shownBytes, scale_, area));
        return;
    }
    const auto [fewer, more] = std::minmax(tile.shownBytes, shownBytes);
    const Rect letters = inWholePixels(layout.inkOfLetters(fewer, more), scale_);
    const auto inArea = [&](float length, float from, float size) {
        return static_cast<int>(std::clamp(length - from, 0.0f, size));
    };
    const PixelBox part{inArea(letters.left(), area.left(), area.size.width),
                        inArea(letters.bottom(), area.bottom(), area.size.height),
                        inArea(letters.right(), area.left(), area.size.width),
                        inArea(letters.top(), area.bottom(), area.size.height)};
    if (part.isEmpty()) return;
    tile.texture->patch(layout.rasterise(shownBytes, scale_, area, part), part.left, part.top);
}

}  // namespace engine
