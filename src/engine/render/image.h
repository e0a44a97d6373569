#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/platform/heap.h"

namespace engine {

/// Columns and rows of an image, the ends excluded.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return left >= right || top >= bottom; }
    bool operator==(const PixelBox&) const = default;
    /// Grows until it holds the other too.
    void include(const PixelBox& other);
};

/// Pixels in memory: straight RGBA, one pixel per unit, rows from the top.
class Image final {
public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// Reads an asset. A missing or malformed one logs a warning and gives an empty image.
    static Image load(const std::string& file);
    /// Decodes PNG or JPEG from anywhere. Anything else, or a picture with a longer side than `largestSide`
    /// (found out before decoding), gives nothing and logs nothing.
    static std::optional<Image> decode(std::string_view bytes, int largestSide);

    /// Writes a PNG to exactly this path. A failure is logged and leaves no half-written file.
    bool savePng(const std::string& path, bool keepAlpha = true) const;
    /// The same in memory, for `decode`; nothing for an empty image.
    std::string toPng() const;

    /// A copy of a box that lies within the image.
    Image part(const PixelBox& box) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    bool contains(int column, int row) const {
        return column >= 0 && column < width_ && row >= 0 && row < height_;
    }

    Color& at(int column, int row) { return pixels_[static_cast<std::size_t>(row * width_ + column)]; }
    Color at(int column, int row) const { return pixels_[static_cast<std::size_t>(row * width_ + column)]; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color, PictureAllocator<Color>> pixels_;
};

}  // namespace engine
