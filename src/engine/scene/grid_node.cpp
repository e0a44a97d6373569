/*
 * Draws the whole subtree once for each tile, clipped to that tile's shrinking box. The action
 * only stores the grid and its progress in the node, and the next drawing reads them.
 */
#include "engine/scene/grid_node.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

/// The share of the whole fade that one tile takes to go.
constexpr float kShrinkShare = 0.35f;

}  // namespace

Action GridNode::fadeOutTiles(Seconds duration, int columns, int rows) {
    return tween(duration, [this, columns, rows](float progress) {
        columns_ = columns;
        rows_ = rows;
        progress_ = progress;
    });
}

Rect GridNode::tileBox(int column, int row) const {
    // Runs from 0 at the first tile to 1 at the last; the max keeps a 1 by 1 grid from dividing by
    // zero.
    const float placeInWave =
        static_cast<float>(column + row) / static_cast<float>(std::max(columns_ + rows_ - 2, 1));
    // With a share of 0.35, the first tile shrinks while progress goes from 0 to 0.35, the last
    // from 0.65 to 1.
    const float gone = std::clamp((progress_ - placeInWave * (1 - kShrinkShare)) / kShrinkShare, 0.0f, 1.0f);
    const Size cell{windowSize().width / static_cast<float>(columns_),
                    windowSize().height / static_cast<float>(rows_)};
    const Vec2 corner = cell.at({static_cast<float>(column), static_cast<float>(row)});
    return {corner + cell.center() * gone, cell * (1 - gone)};
}

void GridNode::drawSubtree(Painter& painter, const DrawState& state) {
    if (progress_ <= 0) return Node::drawSubtree(painter, state);
    if (progress_ >= 1) return;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const Rect tile = tileBox(column, row);
            if (!tile.hasArea()) continue;
            painter.pushClip(tile);
            Node::drawSubtree(painter, state);
            painter.popClip();
        }
    }
}

}  // namespace engine
