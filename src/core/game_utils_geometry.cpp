// Where nodes lie on screen, whether touches and other nodes meet them, and moving a node under a new parent.
#include "core/game_utils.h"

#include "core/my_obb.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"
#include "framework/touch/gx_base.h"

namespace marevo {
namespace {

// Answers where nodes lie by carrying positions through world space into one space the two sides
// share, then testing rectangles, points or distances there. The rectangle and point tests between
// nodes build on getCollideRectInNode, which picks its source of the rectangle by the kind of
// node. Turned rectangles are left to MYOBB. Moving a node under a new parent uses the same
// conversions, so that its place on screen survives the change.
Vec2 worldPosition(const Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

Vec2 inSpaceOf(const Node* space, Vec2 world) { return space ? space->convertToNodeSpace(world) : world; }

// The caller must hold references to both nodes, since the old parent's may be the last one on the
// node. The world place is read first, because after the removal there is no parent to convert
// through. Passing false to the removal leaves the node's actions running.
void moveUnder(const RefPtr<Node>& node, const RefPtr<Node>& parent) {
    const Vec2 world = worldPosition(node.get());
    node->removeFromParent(false);
    node->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(node.get(), node->getLocalZOrder());
}

}  // namespace

Rect GameUtils::getCollideRectInNode(Node* node, Node* reference, Size factor) {
    if (!node) return Rect();
    Rect rect;
    const int kind = GXBase::nodeGXInstanceType(node);
    // A range test: it relies on the order of the kind constants, and a kind numbered between
    // these two takes this branch as well.
    if (kind >= GXBase::kSprite && kind <= GXBase::kSkeleton) {
        rect = GXBase::convertToGXBase(node)->getContentRectInWorld();
    } else {
        // The bounding box is in the parent's space, so the parent's transform takes it to the
        // world. Without a parent it is used as it stands.
        rect = node->getBoundingBox();
        if (node->getParent()) rect = node->getParent()->getNodeToWorldTransform().apply(rect);
    }
    // Only the corner moves into the reference's space: the size stays in world units.
    if (reference) rect.origin = reference->convertToNodeSpace(rect.origin);
    // The origin must move before the size is scaled, as it needs the full size. A width of 100
    // with factor 0.5 moves the origin by 25 and leaves a width of 50 about the same centre.
    rect.origin.x += rect.size.width * (1 - factor.width) / 2;
    rect.origin.y += rect.size.height * (1 - factor.height) / 2;
    rect.size.width *= factor.width;
    rect.size.height *= factor.height;
    return rect;
}

bool GameUtils::isPointInsideNode(Vec2 point, Node* node, Size factor) {
    if (!node) return false;
    return getCollideRectInNode(node, node->getParent(), factor).contains(point);
}

bool GameUtils::isTouchInsideNode(const Touch* touch, Node* node, Size factor) {
    if (!touch || !node) return false;
    const Vec2 point = node->getParent() ? node->getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
    return isPointInsideNode(point, node, factor);
}

bool GameUtils::isNodeInsideOtherNode(Node* a, Node* b, Size factor) {
    if (!a || !b) return false;
    const Vec2 point = inSpaceOf(b->getParent(), worldPosition(a));
    return getCollideRectInNode(b, b->getParent(), factor).contains(point);
}

bool GameUtils::isNodeIntersectOtherNode(Node* a, Node* b, Size factorA, Size factorB) {
    if (!a || !b) return false;
    // Both corners go through b's parent, whatever a's parent is, so that the two rectangles can
    // be compared.
    return getCollideRectInNode(a, b->getParent(), factorA)
        .intersects(getCollideRectInNode(b, b->getParent(), factorB));
}

bool GameUtils::TouchInNode(Node* node, const Touch* touch) {
    if (!node || !touch) return false;
    return Rect(Vec2(), node->getContentSize()).contains(node->convertTouchToNodeSpace(touch));
}

bool GameUtils::isNodeCloseToOtherNode(Node* a, Node* b, float distance) {
    // Two nodes at the same place give 0, which is close; only -1 means no.
    return getNodeCloseToOtherNode(a, b, distance) >= 0;
}

float GameUtils::getNodeCloseToOtherNode(Node* a, Node* b, float distance) {
    if (!a || !b) return -1;
    const Vec2 pa = inSpaceOf(a->getParent(), worldPosition(a));
    const Vec2 pb = inSpaceOf(a->getParent(), worldPosition(b));
    const Vec2 d = pa - pb;
    const float squared = d.x * d.x + d.y * d.y;
    // Distances are in units of a's parent. An offset of (3, 4) gives 25: within a distance of 6
    // that is returned, while a distance of 5 yields -1, as the limit itself is excluded.
    return squared < distance * distance ? squared : -1;
}

bool GameUtils::isCollideForRotateRect(Node* a, Node* b) {
    MYOBB* first = MYOBB::getMYOBB(a);
    MYOBB* second = MYOBB::getMYOBB(b);
    return first && second && first->isCollidWithMYOBB(second);
}

void GameUtils::layerChange(Node* node, Node* newParent, float delay) {
    if (!node || !newParent) return;
    // Both are held until the move is done: the node is out of every parent for a moment, and a delayed move must
    // still find them.
    const RefPtr<Node> held = node;
    const RefPtr<Node> parent = newParent;
    if (delay <= 0) {
        moveUnder(held, parent);
        return;
    }
    // The place is read when the delay ends, so movement in the meantime counts. The move is
    // itself an action of the node: stopping the node's actions cancels it.
    node->runAction(
        Sequence::create({DelayTime::create(delay), CallFunc::create([held, parent] { moveUnder(held, parent); })}));
}

}  // namespace marevo
