/*
 * Records where the node has been and draws a textured quad between each two neighbouring points.
 * New points join at the back and all age alike, so the oldest is at the front and expires first.
 */
#include "engine/scene/motion_streak.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace engine {

MotionStreak::MotionStreak(Seconds fadeTime, float minimumSegment, float width, Color color,
                           const std::string& picture)
    : fadeTime_(fadeTime),
      minimumSegment_(minimumSegment),
      width_(width),
      texture_(director().textures().get(picture)) {
    setColor(color);
    setUpdating(true);
}

void MotionStreak::update() {
    // A node at rest adds no points, so its trail runs out; the next step then starts a new one
    // with a single point.
    if (points_.empty() || distance(points_.back().position, position()) >= minimumSegment_) {
        points_.push_back({position()});
    }
    for (Point& point : points_) point.age += kStep;
    while (!points_.empty() && points_.front().age >= fadeTime_) points_.pop_front();
}

// Square to the line between the point's neighbours, so that the segments meet without gaps.
Vec2 MotionStreak::halfWidthAt(std::size_t index) const {
    // The first and last points have one neighbour, so the point itself stands in for the other.
    const Vec2 along = points_[std::min(index + 1, points_.size() - 1)].position -
                       points_[index > 0 ? index - 1 : 0].position;
    const float length = along.length();
    // Neighbours in the same place give no direction; a zero width avoids the division.
    return length > 0 ? Vec2{-along.y, along.x} * (width_ / 2 / length) : Vec2{};
}

void MotionStreak::draw(Painter& painter, const DrawState& state) {
    // The points are in the parent's space, so the node's own transform in the state would
    // displace the trail.
    const Transform toWindow = parent() ? parent()->transformToWindow() : Transform{};
    // With fewer than two points the loop is skipped, so the share below never divides by zero.
    for (std::size_t end = 1; end < points_.size(); ++end) {
        const Point& from = points_[end - 1];
        const Point& to = points_[end];
        const Vec2 fromSide = halfWidthAt(end - 1), toSide = halfWidthAt(end);
        const auto freshness = static_cast<float>(1 - from.age / fadeTime_);
        const float share = 1.0f / static_cast<float>(points_.size() - 1);

        // The picture's width lies across the ribbon and its height along it.
        Quad quad = Quad::of({}, toWindow, color(), state.alpha * freshness);
        quad.corners = {toWindow.apply(from.position + fromSide), toWindow.apply(from.position - fromSide),
                        toWindow.apply(to.position - toSide), toWindow.apply(to.position + toSide)};
        // With five points the share is 0.25, and the second segment shows the picture from 0.25
        // to 0.5.
        quad.part = {{0, share * static_cast<float>(end - 1)}, {1, share}};
        painter.draw(texture_.get(), quad);
    }
}

}  // namespace engine
