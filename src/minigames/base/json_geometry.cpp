/*
 * Converts positions and rectangles between node spaces by going through world space, and builds
 * the overlap test on those conversions. Each function asks the derived game for its layout when
 * it needs it, so nothing is stored here.
 */
#include "minigames/base/json_geometry.h"

#include "framework/layout/gx_layer_json.h"
#include "framework/touch/gx_base.h"
#include "minigames/base/mg_widget.h"

namespace marevo {
namespace {

enum MeetMode { kPositionInside = 0, kRectanglesMeet = 1 };

}  // namespace

Vec2 JsonGeometry::getNodePosInJson(Node* node) const {
    GXLayerJson* layout = geometryLayout();
    if (!node || !layout || !node->getParent()) return Vec2();
    // A node's position is given in its parent's space, so the conversion starts at the parent; a
    // node without one yields the zero point.
    return layout->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

Vec2 JsonGeometry::getNodePosInNode(Node* node, Node* other) const {
    if (!node || !other || !node->getParent()) return Vec2();
    return other->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

Vec2 JsonGeometry::getJsonPosInNode(Vec2 point, Node* node) const {
    GXLayerJson* layout = geometryLayout();
    if (!node || !layout) return Vec2();
    return node->convertToNodeSpace(layout->convertToWorldSpace(point));
}

Rect JsonGeometry::getContentRectInJson(Node* node, float sx, float sy) const {
    GXLayerJson* layout = geometryLayout();
    GXBase* base = GXBase::convertToGXBase(node);
    const int kind = GXBase::nodeGXInstanceType(node);
    // Only sprites and layers have a rectangle here; other kinds give the zero one.
    if (!layout || !base || (kind != GXBase::kSprite && kind != GXBase::kLayer)) return Rect();
    const Rect world = base->getContentRectInWorld();
    // The origin is converted through the layout but the size is only divided by this scale, so a
    // rotation of the layout is not reflected in it.
    const float scale = toScaleHeight();
    const Vec2 origin = layout->convertToNodeSpace(world.origin);
    const float width = world.size.width / scale;
    const float height = world.size.height / scale;
    // For width 200 and sx 0.5 the origin moves right by 50 and the width becomes 100, which keeps
    // the middle in place.
    return Rect(origin.x + width * (1 - sx) / 2, origin.y + height * (1 - sy) / 2, width * sx, height * sy);
}

bool JsonGeometry::isNodeInOtherNode(Node* a, Node* b, float sx, float sy, int mode) const {
    if (!a || !b) return false;
    const Rect target = getContentRectInJson(b, sx, sy);
    switch (mode) {
        case kPositionInside: return target.contains(getNodePosInJson(a));
        case kRectanglesMeet: return getContentRectInJson(a, 1, 1).intersects(target);
        default: return false;
    }
}

}  // namespace marevo
