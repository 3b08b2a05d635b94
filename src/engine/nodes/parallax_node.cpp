/*
 * Keeps a ratio and an offset for each child added with them, and sets those children's positions
 * from the node's absolute position, once on adding and again in `visit` when that position has
 * changed. The children are placed before `Node::visit` draws them, so they never lag a frame
 * behind.
 */
#include "engine/nodes/parallax_node.h"

#include <algorithm>

namespace marevo {

namespace {

Vec2 visitOffset;

}  // namespace

ParallaxNode* ParallaxNode::create() { return makeInit<ParallaxNode>(); }

void ParallaxNode::setVisitOffset(Vec2 offset) { visitOffset = offset; }
Vec2 ParallaxNode::getVisitOffset() { return visitOffset; }

void ParallaxNode::addChild(Node* child, int localZ, Vec2 ratio, Vec2 offset) {
    Node::addChild(child, localZ);
    if (!child || child->getParent() != this) return;
    _placements.push_back({child, ratio, offset});
    // Placed at once, so that it stands right before the first visit.
    const Vec2 at = absolutePosition();
    // With the node at x 100, a ratio of 0.5 and an offset of 10, the child gets -100 + 50 + 10 =
    // -40.
    child->setPosition(-at.x + at.x * ratio.x + offset.x, -at.y + at.y * ratio.y + offset.y);
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    // The placements hold plain pointers, so the entry goes before the child may be destroyed.
    std::erase_if(_placements, [child](const Placement& p) { return p.child == child; });
    Node::removeChild(child, cleanup);
}

void ParallaxNode::removeAllChildren(bool cleanup) {
    _placements.clear();
    Node::removeAllChildren(cleanup);
}

Vec2 ParallaxNode::getRatio(const Node* child) const {
    auto found =
        std::find_if(_placements.begin(), _placements.end(), [child](const auto& p) { return p.child == child; });
    return found == _placements.end() ? Vec2() : found->ratio;
}

Vec2 ParallaxNode::getOffset(const Node* child) const {
    auto found =
        std::find_if(_placements.begin(), _placements.end(), [child](const auto& p) { return p.child == child; });
    return found == _placements.end() ? Vec2() : found->offset;
}

Vec2 ParallaxNode::absolutePosition() const {
    Vec2 at = getPosition();
    // Plain positions are added up; the scale and rotation of the ancestors do not count.
    for (const Node* up = getParent(); up; up = up->getParent()) at += up->getPosition();
    return at + visitOffset;
}

void ParallaxNode::visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) {
    const Vec2 at = absolutePosition();
    // A change of the visit offset counts as a move too. Between moves, a position set on a child
    // by hand stays.
    if (at != _lastPosition) {
        for (const Placement& p : _placements) {
            p.child->setPosition(-at.x + at.x * p.ratio.x + p.offset.x, -at.y + at.y * p.ratio.y + p.offset.y);
        }
        _lastPosition = at;
    }
    Node::visit(renderer, parentTransform, flags);
}

}  // namespace marevo
