#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/image.h"

namespace engine {

class Node;

/// A window, or its offscreen double, and the renderer that draws the scene into it.
class Display final {
public:
    /// Real OpenGL without a screen.
    static std::unique_ptr<Display> openOffscreen(Size size);

    /// Draws the nodes as they lie in the window and reads the pixels back, one per window pixel.
    Image snapshot(const std::vector<Node*>& nodes, Color background);
};

}  // namespace engine
