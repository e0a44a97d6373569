/*
 * Measures distances, tests boxes for overlap, and maps boxes and points through a `Transform` and
 * back.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

bool Rect::contains(Vec2 point) const {
    return hasArea() && point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
    // Touching edges count: boxes spanning 0 to 10 and 10 to 20 intersect.
    return hasArea() && other.hasArea() && left() <= other.right() && other.left() <= right() &&
           bottom() <= other.top() && other.bottom() <= top();
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 across = xAxis * box.size.width;
    const Vec2 up = yAxis * box.size.height;
    // The lowest corner, relative to the mapped origin. A 10 by 20 box turned a quarter left has
    // across (0, 10) and up (-20, 0), so lowest is (-20, 0) and the size 20 by 10.
    const Vec2 lowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                      std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(box.origin) + lowest,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Vec2 Transform::undo(Vec2 point) const {
    // Far outside any window, yet safe to turn into an int.
    constexpr float kFar = 1e5f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {-kFar, -kFar};
    const Vec2 p = point - offset;
    // Solves for both coordinates by Cramer's rule. The clamp bounds the huge results of a nearly
    // zero determinant.
    return {std::clamp((p.x * yAxis.y - p.y * yAxis.x) / determinant, -kFar, kFar),
            std::clamp((p.y * xAxis.x - p.x * xAxis.y) / determinant, -kFar, kFar)};
}

}  // namespace engine
