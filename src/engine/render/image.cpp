/*
 * Makes, copies, loads and saves pictures held in memory, leaving the file formats to the codec
 * functions. Loading passes an asset's bytes to the decoder, which checks the size limit and tries
 * PNG before JPEG. Saving goes through a draft file that takes the final name once it is complete.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/files/asset_paths.h"
#include "engine/render/picture_formats.h"

namespace engine {

void PixelBox::include(const PixelBox& other) {
    // An empty box must not count: the default {0, 0, 0, 0} would drag left and top down to 0.
    if (other.isEmpty()) return;
    *this = isEmpty() ? other
                      : PixelBox{std::min(left, other.left), std::min(top, other.top),
                                 std::max(right, other.right), std::max(bottom, other.bottom)};
}

// The count of pixels uses the clamped members, which works because both are declared before
// `pixels_`. A negative side gives an empty image.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Image Image::load(const std::string& file) {
    const auto bytes = director().assets().read(file);
    if (!bytes) return {};
    auto image = decode(*bytes, kLargestPictureSide);
    if (!image) logWarning("malformed picture: %s", file.c_str());
    return std::move(image).value_or(Image());
}

std::optional<Image> Image::decode(std::string_view bytes, int largestSide) {
    if (auto image = decodePng(bytes, largestSide)) return image;
    return decodeJpeg(bytes, largestSide);
}

std::string Image::toPng() const {
    return encodePng(*this);
}

Image Image::part(const PixelBox& box) const {
    Image part(box.right - box.left, box.bottom - box.top);
    for (int row = 0; row < part.height_; ++row) {
        // In an image 10 wide, row 1 of a box that starts at column 2, row 3 begins at (3 + 1) *
        // 10 + 2 = 42.
        std::copy_n(pixels_.begin() + (box.top + row) * width_ + box.left, part.width_,
                    part.pixels_.begin() + row * part.width_);
    }
    return part;
}

bool Image::savePng(const std::string& path, bool keepAlpha) const {
    const std::string draft = path + ".part";
    // The final name is touched last, so a failed write leaves an earlier picture of that name as
    // it was.
    if (writePng(*this, draft, keepAlpha) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    logWarning("cannot write the picture %s", path.c_str());
    return false;
}

}  // namespace engine
