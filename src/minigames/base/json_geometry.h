// JsonGeometry: where the nodes of a game's layout lie in the layout's own space, and whether two of them meet.
#pragma once

#include "engine/base/geometry.h"

namespace marevo {

class GXLayerJson;
class Node;

/// Positions and rectangles of nodes in the space of the game's layout, whatever parent a node has. A game that
/// catches, rubs or shakes one node over another mixes it in and names its layout. A null node gives the zero point,
/// the zero rectangle or false.
class JsonGeometry {
public:
    virtual ~JsonGeometry() = default;

    /// The node's position, from its parent's space through the world into the layout's space.
    Vec2 getNodePosInJson(Node* node) const;
    /// The node's position, from its parent's space into the space of `other`.
    Vec2 getNodePosInNode(Node* node, Node* other) const;
    /// A point of the layout's space in the space of `node`.
    Vec2 getJsonPosInNode(Vec2 point, Node* node) const;
    /// The node's content rectangle in the layout's space, shrunk or grown about its middle to `sx` of its width and
    /// `sy` of its height.
    Rect getContentRectInJson(Node* node, float sx, float sy) const;
    /// Mode 0: the position of `a` lies in the rectangle of `b` taken at (`sx`, `sy`); mode 1: the whole rectangle of
    /// `a` meets that rectangle of `b`; any other mode: false.
    bool isNodeInOtherNode(Node* a, Node* b, float sx, float sy, int mode) const;

protected:
    virtual GXLayerJson* geometryLayout() const = 0;
};

}  // namespace marevo
