/*
 * Turns a decoded picture into what the renderer draws. `read` picks a decoder and hands on to
 * `of`, which settles pictures of one colour first, then converts the pixels for the device,
 * halves them, crops the clear margin and looks for a solid part. Boxes are counted in pixels from
 * the top left until `inShares` turns them into shares from the bottom left, so that cover and
 * solid part do not depend on the resolution kept.
 */
#include "engine/render/prepared_picture.h"

#include <algorithm>
#include <vector>

#include "engine/render/picture_formats.h"
#include "engine/render/premultiplied.h"

namespace engine {
namespace {

// An odd side rounds up, and its last row or column is then averaged with itself: of 5 columns,
// the third new one reads column 4 twice. The pixels must be premultiplied by now, or the colour
// of clear ones would tint the mean.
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
    // Nothing visible may be left once halving has rounded a faint alpha away: 1, 0, 0, 0 gives (1
    // + 2) / 4 = 0. One pixel is kept so that the picture still has a size.
    if (bounds.isEmpty()) return {0, 0, 1, 1};
    return {std::max(bounds.left - 1, 0), std::max(bounds.top - 1, 0),
            std::min(bounds.right + 1, image.width()), std::min(bounds.bottom + 1, image.height())};
}

Image cropped(Image image, const PixelBox& bounds) {
    const bool isWhole =
        bounds.right - bounds.left == image.width() && bounds.bottom - bounds.top == image.height();
    return isWhole ? std::move(image) : image.part(bounds);
}

// Compares the colours as decoded, and needs at least one pixel. The result is premultiplied but
// keeps red and blue in place, unlike the stored pixels.
std::optional<Color> plainColorOf(const Image& image) {
    const Color first = image.at(0, 0);
    const bool isPlain = std::ranges::all_of(image.pixels(), [=](Color pixel) { return pixel == first; });
    return isPlain ? std::optional(premultiplied(first)) : std::nullopt;
}

// Rows count down from the top but shares count up, so the box's lower edge gives the bottom: rows
// 0 to 25 of 100 start at 1 - 0.25 = 0.75.
Rect inShares(const PixelBox& bounds, const Image& image) {
    const auto width = static_cast<float>(image.width()), height = static_cast<float>(image.height());
    return {{bounds.left / width, 1 - bounds.bottom / height},
            {(bounds.right - bounds.left) / width, (bounds.bottom - bounds.top) / height}};
}

/// Of pixels on a side; a solid part is found in whole blocks, which is quick and seldom loses much.
constexpr int kBlock = 8;

/// For each block, whether all its pixels are opaque; rows of blocks from the top.
std::vector<std::vector<bool>> opaqueBlocks(const Image& image) {
    // Pixels past the last whole block are left out: a width of 20 gives 2 columns and ignores 4
    // pixels.
    const int columns = image.width() / kBlock, rows = image.height() / kBlock;
    std::vector<std::vector<bool>> blocks(rows, std::vector<bool>(columns, true));
    for (int y = 0; y < rows * kBlock; ++y) {
        std::vector<bool>& blocksOfRow = blocks[y / kBlock];
        const Color* pixels = image.pixels().data() + std::ptrdiff_t{y} * image.width();
        for (int column = 0; column < columns; ++column) {
            const Color* block = pixels + column * kBlock;
            blocksOfRow[column] = blocksOfRow[column] && std::all_of(block, block + kBlock, [](Color pixel) {
                                      return pixel.alpha == 255;
                                  });
        }
    }
    return blocks;
}

/// The largest box of opaque blocks, found row by row from the heights of the columns of opaque blocks that
/// end in each row.
PixelBox largestOpaqueBox(const Image& image) {
    const auto blocks = opaqueBlocks(image);
    PixelBox best;
    long bestArea = 0;
    // The extra column stays at height 0, which closes every box still open at the end of a row.
    std::vector<int> heights(blocks.empty() ? 0 : blocks.front().size() + 1, 0);
    std::vector<int> rising;
    for (int row = 0; row < std::ssize(blocks); ++row) {
        for (std::size_t column = 0; column < blocks[row].size(); ++column) {
            heights[column] = blocks[row][column] ? heights[column] + 1 : 0;
        }
        // Each column, once a lower one follows, closes the widest box of its height that ends at it.
        rising.clear();
        for (int column = 0; column < std::ssize(heights); ++column) {
            // With heights 2, 3, 1, column 2 closes the 3 as an area of 3 * 1, then the 2, which
            // reaches back to column 0, as 2 * 2 = 4.
            while (!rising.empty() && heights[rising.back()] >= heights[column]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (const long area = long{height} * (column - left); area > bestArea) {
                    bestArea = area;
                    best = {left, row + 1 - height, column, row + 1};
                }
            }
            rising.push_back(column);
        }
    }
    return best;
}

// Filtering blends the edge pixels of the box with those outside, so one is given up all round.
PixelBox solidBox(const Image& image) {
    const PixelBox blocks = largestOpaqueBox(image);
    constexpr int kLeastBlocks = 2;
    // Two blocks a side leave at least 14 pixels: blocks 1 to 3 become pixels 9 to 23.
    if (blocks.right - blocks.left < kLeastBlocks || blocks.bottom - blocks.top < kLeastBlocks) return {};
    return {blocks.left * kBlock + 1, blocks.top * kBlock + 1, blocks.right * kBlock - 1,
            blocks.bottom * kBlock - 1};
}

/// A box of the cropped pixels, in shares of the whole picture.
Rect inSharesOfWhole(const PixelBox& box, const Image& pixels, const Rect& cover) {
    const Rect ofPixels = inShares(box, pixels);
    return {{cover.left() + ofPixels.left() * cover.size.width,
             cover.bottom() + ofPixels.bottom() * cover.size.height},
            {ofPixels.size.width * cover.size.width, ofPixels.size.height * cover.size.height}};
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
    // Converted before halving, which needs premultiplied colours. The opaque flag outlasts
    // halving, as the mean of four 255s is 255.
    for (Color& pixel : image.pixels()) {
        opaque &= pixel.alpha == 255;
        pixel = forDevice(pixel);
    }
    while (halvings-- > 0) image = halved(image);

    const PixelBox bounds = boundsOfContent(image);
    // Must come before the crop, which takes the image away and changes the sides that shares are
    // measured against.
    const Rect cover = inShares(bounds, image);
    Image pixels = cropped(std::move(image), bounds);
    const PixelBox solidPixels = opaque ? PixelBox{0, 0, pixels.width(), pixels.height()} : solidBox(pixels);
    const Rect solid = solidPixels.isEmpty() ? Rect{} : inSharesOfWhole(solidPixels, pixels, cover);
    return PreparedPicture{.pixels = std::move(pixels), .cover = cover, .opaque = opaque, .solid = solid};
}

}  // namespace engine
