/*
 * Works out rectangles from their extreme edges, and the inverse of a transform from its
 * determinant.
 */
#include "engine/base/geometry.h"

#include <algorithm>

namespace marevo {

Rect Rect::united(const Rect& r) const {
    const auto [left, right] = std::minmax({minX(), maxX(), r.minX(), r.maxX()});
    const auto [bottom, top] = std::minmax({minY(), maxY(), r.minY(), r.maxY()});
    return {left, bottom, right - left, top - bottom};
}

Rect Rect::intersection(const Rect& r) const {
    const Vec2 low{std::max(minX(), r.minX()), std::max(minY(), r.minY())};
    // Rectangles that only touch do meet: 0 to 10 and 10 to 20 share a strip of width 0 at 10.
    if (!intersects(r)) return {low, Size()};
    return {low, Size(std::min(maxX(), r.maxX()) - low.x, std::min(maxY(), r.maxY()) - low.y)};
}

Rect Affine::apply(const Rect& r) const {
    const Vec2 p = apply(r.origin), q = apply(Vec2(r.maxX(), r.minY()));
    const Vec2 s = apply(Vec2(r.minX(), r.maxY())), t = apply(Vec2(r.maxX(), r.maxY()));
    const auto [left, right] = std::minmax({p.x, q.x, s.x, t.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, s.y, t.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e7f;
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-20f) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    // The offset is undone as well: scaling by 2 and moving x by 10 takes 4 to 18, and the
    // inverse, 0.5 and -5, takes 18 back to 4.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace marevo
