#pragma once

#include "support/player/level_player.h"

// Where the pictures of level 6's tools show their working points.
namespace support::level6 {

constexpr engine::Vec2 kChalkTip{0.11f, 0.88f};
constexpr engine::Vec2 kScissorsTip{0.19f, 0.81f};
constexpr engine::Vec2 kBrushTip{0.15f, 0.42f};

}  // namespace support::level6
