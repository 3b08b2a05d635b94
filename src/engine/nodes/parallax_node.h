// The parallax node: children that move by a share of the node's own movement, for layered scenery.
#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace marevo {

/// Each child is added with a ratio and an offset. Before every visit the node finds its absolute position (its
/// own position plus those of all its ancestors, plus the process-wide visit offset) and places each child at
/// -absolute + absolute x ratio + offset: a ratio of 1 moves with the node, 0 stays put on the screen, 0.5 moves
/// at half its speed. A screen capture that draws a scene moved to its picture's corner sets the visit offset to
/// undo that move, so the scenery stands as it does on the screen.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    /// Children added without a ratio stay where they are put.
    void addChild(Node* child, int localZ, Vec2 ratio, Vec2 offset);
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) override;

    /// The ratio and offset a child was added with; (0, 0) for one it does not hold.
    Vec2 getRatio(const Node* child) const;
    Vec2 getOffset(const Node* child) const;

    /// Added to every parallax node's absolute position; (0, 0) except while a capture draws.
    static void setVisitOffset(Vec2 offset);
    static Vec2 getVisitOffset();

private:
    struct Placement {
        Node* child;
        Vec2 ratio, offset;
    };
    Vec2 absolutePosition() const;
    std::vector<Placement> _placements;
    Vec2 _lastPosition{-1e30f, -1e30f};
};

}  // namespace marevo
