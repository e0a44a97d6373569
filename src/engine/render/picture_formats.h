#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/image.h"

namespace engine {

// None of these logs, and all may be called on any thread.

/// No asset comes near this; it keeps a damaged header from asking for gigabytes.
constexpr int kLargestPictureSide = 8192;

/// Looks only at the two ends of the file. Gives nothing for one that is no PNG or is cut short.
std::optional<Size> readPngSize(const std::string& path);
std::optional<Image> readPng(const std::string& path);
std::optional<Image> readWebp(const std::string& path);
bool writePng(const Image& image, const std::string& path, bool keepAlpha);
/// Nothing for an empty image.
std::string encodePng(const Image& image);

std::optional<Image> decodePng(std::string_view bytes, int largestSide);
std::optional<Image> decodeJpeg(std::string_view bytes, int largestSide);
/// The size that a PNG or JPEG in memory gives itself, without decoding it, if the file is whole: every chunk
/// of a PNG passes its checksum up to the last, and a JPEG closes with its end marker.
std::optional<Size> measurePicture(std::string_view bytes, int largestSide);

}  // namespace engine
