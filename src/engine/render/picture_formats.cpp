/*
 * Converts PNG, JPEG and WebP pictures to and from images of straight RGBA, and measures pictures
 * without decoding them. Readers compare the size in the header with a limit before they allocate
 * the image. Failures come back as an empty result or false, and the callers decide whether to log
 * them.
 */
#include "engine/render/picture_formats.h"

#include <SDL_image.h>
#include <png.h>
#include <webp/decode.h>
#include <zlib.h>

#include <fstream>
#include <memory>
#include <vector>

#include "engine/files/whole_file.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// The signature, then the length (13) and type of the first chunk: 16 bytes, after which come the
// width at 16 and the height at 20. The `sv` suffix keeps the zeros, at which a plain C string
// would end.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
// The last chunk has no data, so its checksum is the same in every PNG.
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr auto kJpegStart = "\xff\xd8"sv;
constexpr auto kJpegEnd = "\xff\xd9"sv;

long bigEndian(std::string_view bytes) {
    long value = 0;
    // The bytes must be unsigned, or those from 0x80 up could turn negative and spoil the sum.
    // 0x01 0x2c gives 1 * 256 + 44 = 300.
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

bool fits(long width, long height, int largestSide) {
    return width > 0 && height > 0 && width <= largestSide && height <= largestSide;
}

/// The state of libpng while it reads or writes one picture.
struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    // Frees what libpng holds when a reader gives up between beginning and finishing, as with a
    // picture that is too large.
    ~Png() { png_image_free(this); }
};

std::optional<Image> finishReading(Png& png, int largestSide) {
    // Comes before the casts and the allocation, so a header that claims a huge size costs no
    // memory.
    if (!fits(png.width, png.height, largestSide)) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows without gaps, which is how `Image` stores them.
    if (!png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr)) return std::nullopt;
    return image;
}

bool isFrameHeader(long marker) {
    constexpr long kHuffmanTable = 0xc4, kExtension = 0xc8, kArithmeticTable = 0xcc;
    // Frame headers have the markers 0xc0 to 0xcf, except for these three, which mean something
    // else.
    return (marker & 0xf0) == 0xc0 && marker != kHuffmanTable && marker != kExtension &&
           marker != kArithmeticTable;
}

std::optional<Size> sizeIfFits(long width, long height, int largestSide) {
    if (!fits(width, height, largestSide)) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// Walks the segments (0xff, a marker, two bytes of length) up to the one that holds the size.
std::optional<Size> jpegSize(std::string_view bytes, int largestSide) {
    // Counted from the 0xff: the marker is at 1, the length at 2, the sample precision at 4.
    // Height comes before width.
    constexpr std::size_t kHeightAt = 5, kWidthAt = 7, kHeaderLength = 9;
    std::size_t at = kJpegStart.size();
    while (at + kHeaderLength <= bytes.size() && bytes[at] == '\xff') {
        const std::string_view segment = bytes.substr(at);
        if (isFrameHeader(bigEndian(segment.substr(1, 1)))) {
            return sizeIfFits(bigEndian(segment.substr(kWidthAt, 2)), bigEndian(segment.substr(kHeightAt, 2)),
                              largestSide);
        }
        // Any number of 0xff bytes may precede a marker. Going on by one byte lets the next round
        // start at the last of them.
        const bool isPadding = segment[1] == '\xff';
        // The length counts its own two bytes but not the 0xff and the marker, so a length of 16
        // moves on by 18. Even a length of 0 moves on, so the loop ends.
        at += isPadding ? 1 : 2 + static_cast<std::size_t>(bigEndian(segment.substr(2, 2)));
    }
    return std::nullopt;
}

// Each chunk: four bytes of length, four of type, the data, and the checksum of type and data.
std::optional<Size> wholePngSize(std::string_view bytes, int largestSide) {
    constexpr std::size_t kSignatureLength = 8, kFraming = 12;
    if (!bytes.starts_with(kPngStart)) return std::nullopt;
    for (std::size_t at = kSignatureLength; at + kFraming <= bytes.size();) {
        const auto length = static_cast<std::size_t>(bigEndian(bytes.substr(at, 4)));
        // The loop's condition keeps this subtraction from wrapping round. Comparing this way also
        // avoids a sum with a length that the file can set to anything.
        if (length > bytes.size() - at - kFraming) return std::nullopt;
        const std::string_view chunk = bytes.substr(at + 4, 4 + length);
        const auto sum =
            crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size()));
        if (sum != static_cast<unsigned long>(bigEndian(bytes.substr(at + 8 + length, 4))))
            return std::nullopt;
        // Getting here means that the checksum of each chunk so far was right, so the size in the
        // first one can be relied on.
        if (chunk.starts_with("IEND")) {
            return sizeIfFits(bigEndian(bytes.substr(kPngStart.size(), 4)),
                              bigEndian(bytes.substr(kPngStart.size() + 4, 4)), largestSide);
        }
        // The first chunk, with 13 bytes of data, takes 25, so the second starts at 8 + 25 = 33.
        at += kFraming + length;
    }
    // The bytes ran out before the end chunk, as in a file that was cut off.
    return std::nullopt;
}

void describeForWriting(Png& png, const Image& image, png_uint_32 format) {
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = format;
    // Favours quick compression over a small file.
    png.flags = PNG_IMAGE_FLAG_FAST;
}

}  // namespace

// Tells a file that was cut off by looking at its two ends, without reading what lies between.
std::optional<Size> readPngSize(const std::string& path) {
    std::string start(kPngStart.size() + 8, '\0');
    std::string end(kPngEnd.size(), '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(start.data(), std::ssize(start));
    file.seekg(-std::ssize(end), std::ios::end).read(end.data(), std::ssize(end));
    // A stream that has failed stays failed, so this one check covers the opening, both reads and
    // the seek. A file too short for either read ends here as well.
    if (!file || !start.starts_with(kPngStart) || end != kPngEnd) return std::nullopt;

    const long width = bigEndian(start.substr(kPngStart.size(), 4));
    const long height = bigEndian(start.substr(kPngStart.size() + 4, 4));
    if (!fits(width, height, kLargestPictureSide)) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Image> readPng(const std::string& path) {
    Png png;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    return finishReading(png, kLargestPictureSide);
}

std::optional<Image> readWebp(const std::string& path) {
    const std::string file = readWholeFile(path).value_or("");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    int width = 0, height = 0;
    // Reads the header alone. Both sides are then at least 1, which `at(0, 0)` below needs.
    if (!WebPGetInfo(bytes, file.size(), &width, &height) || !fits(width, height, kLargestPictureSide))
        return std::nullopt;

    Image image(width, height);
    // The decoder writes through the address of the first `red`, so `Color` must stay four bytes
    // in the order red, green, blue, alpha.
    if (!WebPDecodeRGBAInto(bytes, file.size(), &image.at(0, 0).red, image.pixels().size_bytes(),
                            width * int{sizeof(Color)})) {
        return std::nullopt;
    }
    return image;
}

bool writePng(const Image& image, const std::string& path, bool keepAlpha) {
    if (image.isEmpty()) return false;
    Png png;
    describeForWriting(png, image, keepAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB);
    if (keepAlpha) return png_image_write_to_file(&png, path.c_str(), 0, image.pixels().data(), 0, nullptr);

    // The RGB format expects three bytes for each pixel, so the image's own memory will not do.
    // Alpha is dropped without blending: a transparent red pixel is written as full red.
    std::vector<std::uint8_t> channels;
    channels.reserve(image.pixels().size() * 3);
    for (const Color pixel : image.pixels()) {
        channels.insert(channels.end(), {pixel.red, pixel.green, pixel.blue});
    }
    return png_image_write_to_file(&png, path.c_str(), 0, channels.data(), 0, nullptr);
}

std::string encodePng(const Image& image) {
    if (image.isEmpty()) return {};
    Png png;
    describeForWriting(png, image, PNG_FORMAT_RGBA);
    png_alloc_size_t size = 0;
    // This is a macro, which takes `png` and `size` without an ampersand. It compresses the
    // picture once just to learn the length, and the call below does so again to keep the bytes.
    if (!png_image_write_get_memory_size(png, size, 0, image.pixels().data(), 0, nullptr)) return {};
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels().data(), 0, nullptr))
        return {};
    // `size` went in as the room available and came out as the bytes used.
    bytes.resize(size);
    return bytes;
}

std::optional<Image> decodePng(std::string_view bytes, int largestSide) {
    Png png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    return finishReading(png, largestSide);
}

std::optional<Size> measurePicture(std::string_view bytes, int largestSide) {
    // JPEG segments carry no checksums, so the end marker has to show that the picture is whole. A
    // PNG has its checksums verified instead.
    if (bytes.starts_with(kJpegStart))
        return bytes.ends_with(kJpegEnd) ? jpegSize(bytes, largestSide) : std::nullopt;
    return wholePngSize(bytes, largestSide);
}

std::optional<Image> decodeJpeg(std::string_view bytes, int largestSide) {
    // The size is checked here because SDL_image takes no limit and would decode a picture of any
    // size first.
    if (!bytes.starts_with(kJpegStart) || !jpegSize(bytes, largestSide)) return std::nullopt;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // `SDL_TRUE` makes the call close the source, even when decoding fails.
    const Surface decoded(IMG_LoadTyped_RW(source, SDL_TRUE, "JPG"), SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    Image image(decoded->w, decoded->h);
    // The surface may have another pixel format and padding at the end of its rows, so its format
    // and pitch are passed along. RGBA32 names the order of the bytes in memory, whatever the
    // processor's byte order.
    if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                          decoded->w * int{sizeof(Color)}) != 0) {
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
