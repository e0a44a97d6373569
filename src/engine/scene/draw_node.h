#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A node that keeps and shows coloured lines.
class DrawNode final : public Node {
public:
    struct Line {
        Vec2 from;
        Vec2 to;
        float width;
        Color color;
    };

    /// Applies to the lines drawn from now on.
    void setLineWidth(float width) { lineWidth_ = width; }
    void drawLine(Vec2 from, Vec2 to, Color color) { lines_.push_back({from, to, lineWidth_, color}); }
    void clear() { lines_.clear(); }
    const std::vector<Line>& lines() const { return lines_; }

private:
    void draw(Painter& painter, const DrawState& state) override;

    float lineWidth_ = 1;
    std::vector<Line> lines_;
};

}  // namespace engine
