#include "engine/render/image_texture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/premultiplied.h"

namespace engine {

std::shared_ptr<Texture> Texture::fromImage(const Image& image) {
    return std::make_shared<ImageTexture>(image);
}

ImageTexture::ImageTexture(Image image)
    : Texture({static_cast<float>(image.width()), static_cast<float>(image.height())}, {}),
      image_(std::move(image)) {}

bool ImageTexture::refresh(const Image& image) {
    if (image.width() != image_.width() || image.height() != image_.height()) return false;
    if (image.isEmpty()) return true;

    const auto width = static_cast<std::size_t>(image.width());
    const Color* source = image.pixels().data();
    for (int row = 0; row < image.height(); ++row, source += width) {
        if (std::memcmp(source, &image_.at(0, row), width * sizeof(Color)) == 0) continue;
        std::copy_n(source, width, &image_.at(0, row));
        staleBegin_ = std::min(staleBegin_, row);
        staleEnd_ = std::max(staleEnd_, row + 1);
    }
    return true;
}

const DeviceTexture* ImageTexture::onDevice(const RendererHandle& renderer, float) {
    if (image_.isEmpty()) return nullptr;
    if (!device_ || !device_->belongsTo(renderer)) {
        device_.emplace(renderer, image_.width(), image_.height());
        staleBegin_ = 0;
        staleEnd_ = image_.height();
    }
    if (staleBegin_ < staleEnd_) uploadStaleRows();
    return &*device_;
}

void ImageTexture::uploadStaleRows() {
    const int rowCount = staleEnd_ - staleBegin_;
    const Color* first = &image_.at(0, staleBegin_);
    std::vector<Color> rows(first, first + rowCount * image_.width());
    for (Color& pixel : rows) pixel = forDevice(pixel);
    device_->writeRows(staleBegin_, rowCount, rows.data());
    staleBegin_ = image_.height();
    staleEnd_ = 0;
}

}  // namespace engine
