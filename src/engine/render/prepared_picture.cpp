#include "engine/render/prepared_picture.h"

#include <algorithm>

#include "engine/render/picture_formats.h"
#include "engine/render/premultiplied.h"

namespace engine {
namespace {

Image halved(const Image& image) {
    Image half((image.width() + 1) / 2, (image.height() + 1) / 2);
    for (int row = 0; row < half.height(); ++row) {
        const int upper = 2 * row, lower = std::min(upper + 1, image.height() - 1);
        for (int column = 0; column < half.width(); ++column) {
            const int left = 2 * column, right = std::min(left + 1, image.width() - 1);
            const auto mean = [&](std::uint8_t Color::*channel) {
                const int sum = image.at(left, upper).*channel + image.at(right, upper).*channel +
                                image.at(left, lower).*channel + image.at(right, lower).*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.at(column, row) = {mean(&Color::red), mean(&Color::green), mean(&Color::blue),
                                    mean(&Color::alpha)};
        }
    }
    return half;
}

// Keeps one empty pixel all round, for the edge to fade into.
PixelBox boundsOfContent(const Image& image) {
    PixelBox bounds;
    for (int row = 0; row < image.height(); ++row) {
        int left = 0, right = image.width();
        while (left < right && image.at(left, row).alpha == 0) ++left;
        while (left < right && image.at(right - 1, row).alpha == 0) --right;
        bounds.include({left, row, right, row + 1});
    }
    if (bounds.isEmpty()) return {0, 0, 1, 1};
    return {std::max(bounds.left - 1, 0), std::max(bounds.top - 1, 0),
            std::min(bounds.right + 1, image.width()), std::min(bounds.bottom + 1, image.height())};
}

Image cropped(Image image, const PixelBox& bounds) {
    const bool isWhole =
        bounds.right - bounds.left == image.width() && bounds.bottom - bounds.top == image.height();
    return isWhole ? std::move(image) : image.part(bounds);
}

std::optional<Color> plainColorOf(const Image& image) {
    const Color first = image.at(0, 0);
    const bool isPlain = std::ranges::all_of(image.pixels(), [=](Color pixel) { return pixel == first; });
    return isPlain ? std::optional(premultiplied(first)) : std::nullopt;
}

Rect inShares(const PixelBox& bounds, const Image& image) {
    const auto width = static_cast<float>(image.width()), height = static_cast<float>(image.height());
    return {{bounds.left / width, 1 - bounds.bottom / height},
            {(bounds.right - bounds.left) / width, (bounds.bottom - bounds.top) / height}};
}

}  // namespace

std::optional<PreparedPicture> PreparedPicture::read(const std::string& path, int halvings) {
    auto image = path.ends_with(".webp") ? readWebp(path) : readPng(path);
    if (!image) return std::nullopt;
    return of(std::move(*image), halvings);
}

PreparedPicture PreparedPicture::of(Image image, int halvings) {
    if (const auto color = plainColorOf(image)) {
        return PreparedPicture{.pixels = Image(1, 1), .cover = {{0, 0}, {1, 1}}, .plainColor = color};
    }

    bool opaque = true;
    for (Color& pixel : image.pixels()) {
        opaque &= pixel.alpha == 255;
        pixel = forDevice(pixel);
    }
    while (halvings-- > 0) image = halved(image);

    const PixelBox bounds = boundsOfContent(image);
    const Rect cover = inShares(bounds, image);
    return PreparedPicture{cropped(std::move(image), bounds), cover, opaque};
}

}  // namespace engine
