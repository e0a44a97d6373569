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

}  // namespace engine
