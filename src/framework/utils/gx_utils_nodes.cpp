// Boxes, anchors, searches, world scales and turns of the engine's nodes, and changing the scene.
#include "framework/utils/gx_utils.h"

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/transition.h"

#include <cstdarg>

namespace marevo {
namespace {

// Searches, measures and re-anchors nodes in the scene tree, and swaps scenes through the
// director. Both searches share findInTree, which tests all direct children before it descends, so
// a direct child wins over a deeper match under an earlier sibling; the starting node itself is
// not tested. World scale, rotation and visibility are gathered by walking up the parents.
template <class Match>
Node* findInTree(Node* node, const Match& match) {
    if (!node) return nullptr;
    for (Node* child : node->getChildren()) {
        if (match(child)) return child;
    }
    for (Node* child : node->getChildren()) {
        if (Node* found = findInTree(child, match)) return found;
    }
    return nullptr;
}

}  // namespace

Rect GXUtils::calculateAABBInWorld(Node* node) {
    const Rect box = node->getBoundingBox();
    Node* parent = node->getParent();
    // The bounding box is already in the parent's space, so the parent's transform is applied; the
    // node's own would count twice.
    return parent ? parent->getNodeToWorldTransform().apply(box) : box;
}

void GXUtils::combineAABBInWorld(Rect& rect, Node* node) { rect = rect.united(calculateAABBInWorld(node)); }

// The arguments must end with a null pointer, as nothing else tells va_arg where to stop.
Rect GXUtils::combineAABBInWorld(Node* node, ...) {
    if (!node) return {};
    Rect box = calculateAABBInWorld(node);
    va_list further;
    va_start(further, node);
    while (Node* next = va_arg(further, Node*)) combineAABBInWorld(box, next);
    va_end(further);
    return box;
}

// Shifts the position to make up for the new anchor: size 100 x 50 at scale 2, going from (0, 0)
// to (0.5, 0.5), moves by (100, 50). Rotation is not counted here.
void GXUtils::setNodeAnchorPoint(Node* node, Vec2 anchor) {
    const Vec2 moved = anchor - node->getAnchorPoint();
    const Size& size = node->getContentSize();
    node->setAnchorPoint(anchor);
    node->setPosition(node->getPosition() +
                      Vec2(moved.x * size.width * node->getScaleX(), moved.y * size.height * node->getScaleY()));
}

void GXUtils::setNodeAnchorPoint2(Node* node, Vec2 anchor) {
    if (!node->isIgnoreAnchorPointForPosition()) {
        const Size& size = node->getContentSize();
        // Taken before the anchor changes, since the node's transform depends on it.
        const Vec2 world = node->convertToWorldSpace(Vec2(anchor.x * size.width, anchor.y * size.height));
        Node* parent = node->getParent();
        node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    }
    node->setAnchorPoint(anchor);
}

// One hidden ancestor is enough for false; a null node gives true.
bool GXUtils::isVisibleInParent(Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

Node* GXUtils::findChildByTag(Node* node, int tag) {
    return findInTree(node, [tag](Node* child) { return child->getTag() == tag; });
}

Node* GXUtils::findChildByNameStartWith(Node* node, const std::string& prefix) {
    return findInTree(node, [&prefix](Node* child) { return startWith(child->getName(), prefix); });
}

Vec2 GXUtils::getNodeToWorldScale(const Node* node) {
    Vec2 scale(1, 1);
    for (; node; node = node->getParent()) scale = Vec2(scale.x * node->getScaleX(), scale.y * node->getScaleY());
    return scale;
}

float GXUtils::getNodeToWorldRotation(const Node* node) { return getNodeToWorldRotationXY(node).x; }

Vec2 GXUtils::getNodeToWorldRotationXY(const Node* node) {
    Vec2 rotation;
    for (; node; node = node->getParent()) rotation += Vec2(node->getRotationSkewX(), node->getRotationSkewY());
    return rotation;
}

// Only a duration of exactly 0 skips the fade.
void GXUtils::showScene(Scene* scene, float duration) {
    if (duration != 0) {
        Director::instance().replaceScene(FadeTransition::create(duration, scene));
    } else {
        Director::instance().replaceScene(scene);
    }
}

void GXUtils::showScene(TransitionScene* transition) { Director::instance().replaceScene(transition); }

}  // namespace marevo
