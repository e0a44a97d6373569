/*
 * Confines a box's children to its edges by clipping around the base class's subtree drawing.
 */
#include "engine/widgets/panel.h"

#include "engine/render/painter.h"

namespace engine {

void Panel::drawSubtree(Painter& painter, const DrawState& state) {
    if (clipping_) painter.pushClip(state.toWindow.apply(Rect{{}, size()}));
    Node::drawSubtree(painter, state);
    if (clipping_) painter.popClip();
}

}  // namespace engine
