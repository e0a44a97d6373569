#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// One finger on the window, in window pixels.
struct Touch {
    int finger = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

enum class Key { Back, Other };

}  // namespace engine
