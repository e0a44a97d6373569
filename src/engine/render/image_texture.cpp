/*
 * Keeps a picture in main memory beside its copy in the renderer, and notes in one stale box which
 * pixels that copy lacks. Changes to the picture touch only the memory and the box. The next
 * `onDevice` makes a device texture if there is none for the renderer, sends the box and empties
 * it. The size stays as it was at construction, so images of another size are refused.
 */
#include "engine/render/image_texture.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/render/premultiplied.h"

namespace engine {

std::shared_ptr<Texture> Texture::fromImage(const Image& image) {
    return std::make_shared<ImageTexture>(image);
}

ImageTexture::ImageTexture(Image image)
    : Texture({static_cast<float>(image.width()), static_cast<float>(image.height())}, {}),
      image_(std::move(image)) {}

ImageTexture::ImageTexture(Size size) : Texture(size, {}) {}

bool ImageTexture::fits(const Image& image) const {
    return static_cast<float>(image.width()) == size().width &&
           static_cast<float>(image.height()) == size().height;
}

bool ImageTexture::refresh(const Image& image) {
    if (!fits(image)) return false;
    if (image.isEmpty()) return true;
    // A texture made from a size alone has no pixels to compare with yet, so it takes the whole
    // image.
    if (image_.isEmpty()) return replace(image);

    const int width = image.width();
    for (int row = 0; row < image.height(); ++row) {
        const auto source =
            image.pixels().subspan(static_cast<std::size_t>(row * width), static_cast<std::size_t>(width));
        Color* own = &image_.at(0, row);
        // Besides saving work, this lets the two scans below end: neither checks bounds, and each
        // relies on finding a pixel that differs.
        if (std::memcmp(source.data(), own, source.size_bytes()) == 0) continue;
        // If a row of 8 differs at columns 2 and 5, left stops at 2 and right at 6, the end being
        // excluded.
        int left = 0, right = width;
        while (source[left] == own[left]) ++left;
        while (source[right - 1] == own[right - 1]) --right;
        std::copy(source.begin() + left, source.begin() + right, own + left);
        // One box surrounds all changes, so two dots in opposite corners send everything between
        // them too.
        stale_.include({left, row, right, row + 1});
    }
    return true;
}

// The image must already have its pixels and the part must lie within it, as `at` checks no
// bounds.
void ImageTexture::patch(const Image& part, int left, int top) {
    for (int row = 0; row < part.height(); ++row) {
        std::ranges::copy(part.pixels().subspan(static_cast<std::size_t>(row * part.width()),
                                                static_cast<std::size_t>(part.width())),
                          &image_.at(left, top + row));
    }
    stale_.include({left, top, left + part.width(), top + part.height()});
}

bool ImageTexture::replace(Image image) {
    if (!fits(image)) return false;
    image_ = std::move(image);
    stale_ = {0, 0, image_.width(), image_.height()};
    return true;
}

// The other `replace` marks the whole picture as stale, so the box is emptied after it. When the
// size is wrong, the old picture and device texture stay and the one passed in is freed.
bool ImageTexture::replace(Image image, std::unique_ptr<DeviceTexture> holdingIt) {
    if (!replace(std::move(image))) return false;
    device_ = std::move(holdingIt);
    stale_ = {};
    return true;
}

const DeviceTexture* ImageTexture::onDevice(const RendererHandle& renderer, float) {
    if (image_.isEmpty()) return nullptr;
    if (!device_ || !device_->belongsTo(renderer)) {
        device_ = std::make_unique<DeviceTexture>(renderer, image_.width(), image_.height(),
                                                  DeviceTexture::Use::SharedPicture);
        // A new device texture holds none of the picture yet, so a smaller box left from earlier
        // changes would not do.
        stale_ = {0, 0, image_.width(), image_.height()};
    }
    if (!stale_.isEmpty()) uploadStalePixels();
    return device_.get();
}

// In bands, which stay in the processor's cache and spare a second copy of a large picture. One band's
// memory serves every upload, as painting uploads in every frame.
void ImageTexture::uploadStalePixels() {
    constexpr int kRowsPerBand = 64;
    thread_local std::vector<Color> band;
    const int width = stale_.right - stale_.left;
    // Stale rows 10 to 150 go in bands of 10 to 74, 74 to 138 and 138 to 150.
    for (int top = stale_.top; top < stale_.bottom; top += kRowsPerBand) {
        const PixelBox box{stale_.left, top, stale_.right, std::min(top + kRowsPerBand, stale_.bottom)};
        band.resize(static_cast<std::size_t>(width * (box.bottom - box.top)));
        for (int row = box.top; row < box.bottom; ++row) {
            // The conversion writes to the band, so `image_` keeps its straight colours for later
            // comparisons. Rows in the band are as wide as the box, not as the picture.
            std::transform(&image_.at(box.left, row), &image_.at(box.left, row) + width,
                           band.begin() + (row - box.top) * width, forDevice);
        }
        device_->write(box, band.data());
    }
    stale_ = {};
}

}  // namespace engine
