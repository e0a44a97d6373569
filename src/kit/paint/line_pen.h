#pragma once

#include "engine/core/singleton.h"
#include "engine/scene/draw_node.h"

namespace kit {

/// The pen: draws a finger's way as lines. Points are in the window. Without `addDraw` it does nothing.
class DrawLineManager final : public engine::Singleton<DrawLineManager> {
public:
    /// Starts a new drawing, as a child of `parent`.
    void addDraw(engine::Node* parent);
    void removeDraw();

    void onDrawBegin(engine::Vec2 point);
    void onDrawMove(engine::Vec2 point, int width, engine::Color color);

private:
    /// In the space of the drawing's parent.
    engine::Vec2 previousPoint_;
    engine::Weak<engine::DrawNode> drawing_;
};

}  // namespace kit
