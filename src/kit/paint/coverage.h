#pragma once

namespace engine {
class Image;
}

namespace kit {

/// A pixel that is fainter than this counts as empty.
constexpr int kFaintestAlpha = 20;

/// Of the pixels that show in either of two images of one size, the percentage that is exactly alike in both;
/// 0 when none shows.
float matchingPercent(const engine::Image& canvas, const engine::Image& target);

}  // namespace kit
