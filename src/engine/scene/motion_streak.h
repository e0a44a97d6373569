#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

/// A fading ribbon along the positions that this node has had.
class MotionStreak final : public Node {
public:
    MotionStreak(Seconds fadeTime, float minimumSegment, float width, Color color,
                 const std::string& picture);
};

}  // namespace engine
