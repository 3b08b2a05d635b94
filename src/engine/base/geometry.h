// Points, sizes, rectangles and transforms of the plane. The y axis points up.
#pragma once

#include <cmath>

namespace marevo {

inline constexpr float kPi = 3.14159265358979323846f;
constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

template <class T>
concept Number = requires(T value) { static_cast<float>(value); value * value; };

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    template <Number X, Number Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
    constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float f) { return *this = *this * f; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr float cross(Vec2 v) const { return x * v.y - y * v.x; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 v) const { return (*this - v).length(); }
    /// Radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// The zero vector stays zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2(); }
    /// Turned counter-clockwise about the origin.
    Vec2 rotated(float radians) const {
        const float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this + (to - *this) * t; }
};
constexpr Vec2 operator*(float f, Vec2 v) { return v * f; }

inline constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    template <Number W, Number H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float f) const { return {width * f, height * f}; }
    constexpr Size operator/(float f) const { return {width / f, height / f}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Vec2 toVec2() const { return {width, height}; }
};

/// A rectangle includes its edges.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    template <Number X, Number Y, Number W, Number H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& r) const {
        return minX() <= r.maxX() && r.minX() <= maxX() && minY() <= r.maxY() && r.minY() <= maxY();
    }
    /// The smallest rectangle around both.
    Rect united(const Rect& r) const;
    /// What both cover; of size zero when they do not meet.
    Rect intersection(const Rect& r) const;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 v) { return {1, 0, 0, 1, v.x, v.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the four transformed corners.
    Rect apply(const Rect& r) const;
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A collapsed transform (a scale of 0) has no inverse; its stand-in sends every point far outside any node.
    Affine inverse() const;
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace marevo
