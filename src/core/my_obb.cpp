/*
 * Turns a node's content rectangle into four world-space corners and tests two such boxes by the
 * separating axis theorem: both are projected on each edge normal, and a single gap proves them
 * apart.
 */
#include "core/my_obb.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace marevo {

MYOBB* MYOBB::getMYOBB(const Node* node) {
    if (!node) return nullptr;
    auto* box = make<MYOBB>();
    const Size size = node->getContentSize();
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 world = node->convertToWorldSpace(corners[i]);
        box->_vertices[i] = {world.x, world.y};
    }
    return box;
}

void MYOBB::getAxies(VECTOR2 axes[4]) const {
    for (int i = 0; i < 4; ++i) {
        const VECTOR2& a = _vertices[i];
        const VECTOR2& b = _vertices[(i + 1) % 4];
        float ex = b.x - a.x, ey = b.y - a.y;
        const float length = std::hypot(ex, ey);
        // A zero-length edge is left undivided and gives the axis (0, 0); both boxes then project
        // to 0..0, which overlaps, so a node without width or height adds no false gap.
        if (length > 0) ex /= length, ey /= length;
        axes[i] = {-ey, ex};
    }
}

Projection MYOBB::getProjection(VECTOR2 axis) const {
    // Inverted infinities let the first corner set both ends.
    Projection projection{INFINITY, -INFINITY};
    for (const VECTOR2& v : _vertices) {
        const float along = v.x * axis.x + v.y * axis.y;
        projection.min = std::min(projection.min, along);
        projection.max = std::max(projection.max, along);
    }
    return projection;
}

bool MYOBB::isCollidWithMYOBB(const MYOBB* other) const {
    if (!other) return false;
    VECTOR2 axes[8];
    getAxies(axes);
    other->getAxies(axes + 4);
    for (const VECTOR2& axis : axes) {
        if (!getProjection(axis).overlap(other->getProjection(axis))) return false;
    }
    return true;
}

}  // namespace marevo
