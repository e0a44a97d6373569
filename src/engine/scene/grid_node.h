#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node whose content, children included, can be cut into tiles that cover the window.
class GridNode : public Node {
public:
    /// An action for this node: the tiles shrink away in a wave toward the top-right corner, and stay gone.
    Action fadeOutTiles(Seconds duration, int columns, int rows);

protected:
    void drawSubtree(Painter& painter, const DrawState& state) override;

private:
    Rect tileBox(int column, int row) const;

    int columns_ = 1;
    int rows_ = 1;
    float progress_ = 0;
};

}  // namespace engine
