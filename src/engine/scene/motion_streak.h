#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A fading ribbon along the positions that this node has had.
class MotionStreak final : public Node {
public:
    MotionStreak(Seconds fadeTime, float minimumSegment, float width, Color color,
                 const std::string& picture);

private:
    struct Point {
        Vec2 position;  // in the parent
        Seconds age = 0;
    };

    void update() override;
    void draw(Painter& painter, const DrawState& state) override;
    Vec2 halfWidthAt(std::size_t index) const;

    Seconds fadeTime_;
    float minimumSegment_;
    float width_;
    std::shared_ptr<Texture> texture_;
    std::deque<Point> points_;
};

}  // namespace engine
