// Points, sizes, rectangles and transforms. Coordinates are y-up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of numbers, because positions come from tables and messages as integers.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// The zero vector stays zero.
    Vec2 normalized() const { return lengthSquared() > 0 ? *this / length() : Vec2{}; }
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at({0.5, 0.5}); }
};

/// The screen that everything is laid out on, whatever the size of the window.
inline constexpr Size kDesignSize{1280, 720};

struct Rect {
    Vec2 origin;  ///< The corner with the least coordinates.
    Size size;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// Has an empty size when the two do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
        const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
        return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
    }
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {.tx = by.x, .ty = by.y}; }
    static constexpr Affine scaling(Vec2 by) { return {.a = by.x, .d = by.y}; }
    /// Clockwise.
    static Affine rotation(float degrees) {
        const float cos = std::cos(toRadians(degrees));
        const float sin = std::sin(toRadians(degrees));
        return {cos, -sin, sin, cos};
    }

    constexpr Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The transform that applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// None when the transform flattens the plane, as a scale of 0 does.
    constexpr std::optional<Affine> inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return std::nullopt;
        return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// The smallest upright rectangle around the transformed `rect`.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 start = *this * rect.origin;
        const Vec2 across{a * rect.size.width, b * rect.size.width};
        const Vec2 up{c * rect.size.height, d * rect.size.height};
        const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
        const Vec2 high{std::max(across.x, 0.f) + std::max(up.x, 0.f), std::max(across.y, 0.f) + std::max(up.y, 0.f)};
        return {start + low, {high.x - low.x, high.y - low.y}};
    }
};

}  // namespace engine
