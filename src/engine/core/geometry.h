#pragma once

namespace engine {

/// A point or a displacement. The origin is at the bottom left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
};

float distance(Vec2 a, Vec2 b);

template <class T>
constexpr T mix(T from, T to, float share) {
    return from + (to - from) * share;
}

constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these shares of the width and the height.
    constexpr Vec2 at(Vec2 shares) const { return {width * shares.x, height * shares.y}; }
    constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool hasArea() const { return size.width > 0 && size.height > 0; }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside, but a box without area holds no point.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
};

/// Maps a point p to xAxis * p.x + yAxis * p.y + offset.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + offset; }
    /// The upright box around the mapped corners.
    Rect apply(const Rect& box) const;
    /// The point that maps to this one. Where a scale of zero leaves none, a point far from everything.
    Vec2 undo(Vec2 point) const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.offset)};
    }
};

}  // namespace engine
