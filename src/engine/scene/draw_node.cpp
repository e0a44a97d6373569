/*
 * Turns each stored line into a box along its own direction, so any slope is drawn as a quad.
 */
#include "engine/scene/draw_node.h"

#include "engine/render/painter.h"

namespace engine {

void DrawNode::draw(Painter& painter, const DrawState& state) {
    for (const Line& line : lines_) {
        const float length = distance(line.from, line.to);
        // The next line divides by the length, so a line without length is skipped.
        if (length == 0) continue;
        const Vec2 along = (line.to - line.from) / length;
        const Transform fromLine{along, {-along.y, along.x}, line.from};
        const Rect box{{0, -line.width / 2}, {length, line.width}};
        painter.draw(nullptr, Quad::of(box, state.toWindow * fromLine, line.color, state.alpha));
    }
}

}  // namespace engine
