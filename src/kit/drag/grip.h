#pragma once

#include "engine/core/geometry.h"

namespace kit {

/// How a finger holds a tool. Both points are in shares of the size of the dragged copy.
struct Grip {
    /// Where the finger is on the copy.
    engine::Vec2 anchor{0.8f, 0.2f};
    /// From the finger to the probe, the point that does the tool's work. By default that is the finger.
    engine::Vec2 probe{};
    float scale = 1.2f;
    /// Whether the tool stays in its place as well, like a box from which nails are taken.
    bool keepVisible = false;
};

constexpr Grip kProbeAtCenter{.probe = {-0.3f, 0.3f}};
constexpr Grip kProbeAtTopLeft{.probe = {-0.8f, 0.8f}};
/// For a wide brush, held by its handle at the top right.
constexpr Grip kBrushGrip{.anchor = {0.75f, 0.75f}, .probe = {-0.6f, -0.33f}};

}  // namespace kit
