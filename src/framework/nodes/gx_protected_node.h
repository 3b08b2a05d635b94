// The background node of a framework layer or sprite.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace marevo {

/// A plain node that its owner draws between the owner's negative-z children and the others, without its being a
/// child. It follows the owner into and out of the scene and takes the owner's displayed opacity and colour. Made on
/// the first request.
class GXProtectedNode {
public:
    bool exists() const { return _node != nullptr; }
    Node* get();
    Node* peek() const { return _node.get(); }
    /// The node, made on this first request already showing the owner's displayed opacity and colour, and in the
    /// scene when the owner is.
    Node* getFor(Node& owner);

    void onEnter();
    void onEnterTransitionDidFinish();
    void onExitTransitionDidStart();
    void onExit();
    void cleanup();
    void updateDisplayedOpacity(uint8_t opacity);
    void updateDisplayedColor(Color3 color);
    void setCameraMask(unsigned mask, bool applyChildren);
    void visit(Renderer& renderer, const Affine& ownerTransform, uint32_t flags);

private:
    RefPtr<Node> _node;
};

}  // namespace marevo
