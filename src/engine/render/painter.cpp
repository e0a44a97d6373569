/*
 * Turns a box and its transform into the quad that a painter draws.
 */
#include "engine/render/painter.h"

#include <algorithm>

namespace engine {

Quad Quad::of(const Rect& box, const Transform& toWindow, Color tint, float alpha) {
    const Vec2 origin = toWindow.apply(box.origin);
    const Vec2 across = toWindow.xAxis * box.size.width;
    const Vec2 up = toWindow.yAxis * box.size.height;
    // Adding 0.5 rounds instead of cutting off: 255 at half strength is 127.5 and becomes 128. The
    // clamp keeps the result within a byte.
    tint.alpha = static_cast<std::uint8_t>(tint.alpha * std::clamp(alpha, 0.0f, 1.0f) + 0.5f);
    return {.corners = {origin, origin + across, origin + across + up, origin + up}, .tint = tint};
}

}  // namespace engine
