#pragma once

#include <algorithm>

#include "engine/core/color.h"

namespace engine {

// The renderer works on colours that are already multiplied by their alpha. Only those can be filtered
// without the invisible black around a shape bleeding into its edge.

constexpr std::uint8_t scaled(std::uint8_t value, std::uint8_t share) {
    return static_cast<std::uint8_t>((value * share + 127) / 255);
}

constexpr Color premultiplied(Color color) {
    if (color.alpha == 255) return color;
    if (color.alpha == 0) return kTransparent;
    return {scaled(color.red, color.alpha), scaled(color.green, color.alpha), scaled(color.blue, color.alpha),
            color.alpha};
}

/// As textures hold it: premultiplied, and with red and blue in each other's places.
constexpr Color forDevice(Color color) {
    return premultiplied({color.blue, color.green, color.red, color.alpha});
}

constexpr Color straightened(Color color) {
    if (color.alpha == 255) return color;
    if (color.alpha == 0) return kTransparent;
    const auto restored = [alpha = color.alpha](std::uint8_t value) {
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
    };
    return {restored(color.red), restored(color.green), restored(color.blue), color.alpha};
}

constexpr Color fromDevice(Color color) {
    return straightened({color.blue, color.green, color.red, color.alpha});
}

}  // namespace engine
