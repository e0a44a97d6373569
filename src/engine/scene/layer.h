#pragma once

#include "engine/core/director.h"
#include "engine/scene/node.h"

namespace engine {

/// A node as large as the window.
class Layer : public Node {
public:
    Layer() { setSize(windowSize()); }
};

}  // namespace engine
