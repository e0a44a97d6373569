#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A box that can cut its children off at its edges.
class Panel : public Node {
public:
    bool isClipping() const { return clipping_; }
    void setClipping(bool clipping) { clipping_ = clipping; }

protected:
    void drawSubtree(Painter& painter, const DrawState& state) override;

private:
    bool clipping_ = false;
};

}  // namespace engine
