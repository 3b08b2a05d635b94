/*
 * Creates a layer's or sprite's background node on demand and forwards the owner's scene events,
 * display state and drawing to it. Until the node exists, each forwarded call does nothing, so
 * owners can call without checking.
 */
#include "framework/nodes/gx_protected_node.h"

namespace marevo {

Node* GXProtectedNode::get() {
    if (!_node) {
        _node = Node::create();
        _node->setCascadeOpacityEnabled(true);
        _node->setCascadeColorEnabled(true);
    }
    return _node.get();
}

Node* GXProtectedNode::getFor(Node& owner) {
    if (_node) return _node.get();
    // The early return above matters: the catch-up below must happen once, when the node is made.
    // An owner that is already running has had its onEnter(), so the new node would otherwise miss
    // that event; later events reach it through the forwarding methods.
    Node* node = get();
    node->updateDisplayedOpacity(owner.getDisplayedOpacity());
    node->updateDisplayedColor(owner.getDisplayedColor());
    if (owner.isRunning()) node->onEnter();
    return node;
}

void GXProtectedNode::onEnter() {
    if (_node) _node->onEnter();
}
void GXProtectedNode::onEnterTransitionDidFinish() {
    if (_node) _node->onEnterTransitionDidFinish();
}
void GXProtectedNode::onExitTransitionDidStart() {
    if (_node) _node->onExitTransitionDidStart();
}
void GXProtectedNode::onExit() {
    if (_node) _node->onExit();
}
void GXProtectedNode::cleanup() {
    if (_node) _node->cleanup();
}
void GXProtectedNode::updateDisplayedOpacity(uint8_t opacity) {
    if (_node) _node->updateDisplayedOpacity(opacity);
}
void GXProtectedNode::updateDisplayedColor(Color3 color) {
    if (_node) _node->updateDisplayedColor(color);
}
void GXProtectedNode::setCameraMask(unsigned mask, bool applyChildren) {
    if (_node) _node->setCameraMask(mask, applyChildren);
}
void GXProtectedNode::visit(Renderer& renderer, const Affine& ownerTransform, uint32_t flags) {
    if (_node) _node->visit(renderer, ownerTransform, flags);
}

}  // namespace marevo
