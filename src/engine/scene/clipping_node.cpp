/*
 * Clips children with one stencil buffer bit for each level of nesting. A visit queues three
 * custom commands around the draws of the stencil and of the children, and they run later as
 * beginStencil, beginContent and endContent. The first claims a bit and saves the GL stencil
 * state, the second turns from writing that bit to testing it, and the third puts the state back
 * and frees the bit. They share the layer number and the count of active layers, so they must run
 * in this order and strictly nested.
 */
#include "engine/scene/clipping_node.h"

#include "engine/base/log.h"
#include "engine/render/renderer.h"

namespace marevo {
namespace {

// One stencil bit for each clipping node that is drawing, the outermost in bit 0.
constexpr int kMaxLayers = 8;
int activeLayers = 0;

// The bits of this layer and of all layers outside it: layer 0 gives 1, layer 2 gives (1 << 3) - 1
// = 7.
GLuint bitsUpTo(int layer) { return (1u << (layer + 1)) - 1; }

}  // namespace

ClippingNode* ClippingNode::create() { return makeInit<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = make<ClippingNode>();
    return node->init(stencil) ? node : nullptr;
}

bool ClippingNode::init() { return true; }

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // Setting the same stencil again must not make a running one exit and enter.
    if (_stencil == stencil) return;
    if (_stencil && isRunning()) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    _stencil = stencil;
    if (_stencil && isRunning()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Leaving mirrors entering: the stencil came after the node, so it goes before it.
    if (_stencil) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) {
    if (!prepareVisit(parentTransform, flags)) return;
    if (!_stencil) {
        // Nothing to show through.
        if (_inverted) visitChildren(renderer, flags, [&] { draw(renderer, worldTransform(), flags); });
        return;
    }
    const float z = getGlobalZOrder();
    // The commands run after this visit has returned, so each captures a reference that keeps the
    // node alive until then.
    RefPtr<ClippingNode> hold(this);
    renderer.addCustom(
        z, [this, hold, &renderer] { beginStencil(renderer); }, CustomScope::Opens);
    _stencil->visit(renderer, worldTransform(), flags | kTransformDirty);
    renderer.addCustom(
        z, [this, hold, &renderer] { beginContent(renderer); }, CustomScope::Alone);
    visitChildren(renderer, flags, [&] { draw(renderer, worldTransform(), flags); });
    renderer.addCustom(
        z, [this, hold, &renderer] { endContent(renderer); }, CustomScope::Closes);
}

void ClippingNode::beginStencil(Renderer& renderer) {
    // Unseen, the stencil is only work: a screen that is not rasterised keeps its commands and nothing more.
    if (!renderer.drawsToGl()) {
        _layer = -1;
        return;
    }
    if (activeLayers >= kMaxLayers) {
        logError("ClippingNode: more than {} clipping nodes inside each other", kMaxLayers);
        _layer = -1;
        return;
    }
    _layer = activeLayers++;
    _savedEnabled = glIsEnabled(GL_STENCIL_TEST);
    glGetIntegerv(GL_STENCIL_FUNC, &_savedFunc);
    glGetIntegerv(GL_STENCIL_REF, &_savedRef);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &_savedValueMask);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &_savedWriteMask);
    glGetIntegerv(GL_STENCIL_FAIL, &_savedFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &_savedDepthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &_savedPass);

    const GLuint bit = 1u << _layer;
    glEnable(GL_STENCIL_TEST);
    // Start this layer's bit as "shown" when inverted, else as "hidden"; the stencil then writes the opposite.
    glStencilMask(bit);
    // The clear obeys the write mask, so 0xff sets just this layer's bit and the bits of the outer
    // layers survive.
    glClearStencil(_inverted ? 0xff : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Each fragment fails this test, so no colour is written, and the fail operation stores the
    // reference in the masked bit. At layer 1, not inverted, that sets the value 2.
    glStencilFunc(GL_NEVER, _inverted ? 0 : static_cast<GLint>(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    renderer.setAlphaTest(_alphaThreshold);
}

void ClippingNode::beginContent(Renderer& renderer) {
    renderer.setAlphaTest(-1);
    if (_layer < 0) return;
    // A pixel must have its own layer's bit and all outer ones. At layer 1 the mask is 3: a pixel
    // holding 1 lies inside the outer clip only and is rejected, one holding 3 is drawn.
    const GLuint mask = bitsUpTo(_layer);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(mask), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
}

void ClippingNode::endContent(Renderer&) {
    if (_layer < 0) return;
    glStencilFunc(static_cast<GLenum>(_savedFunc), _savedRef, static_cast<GLuint>(_savedValueMask));
    glStencilOp(static_cast<GLenum>(_savedFail), static_cast<GLenum>(_savedDepthFail), static_cast<GLenum>(_savedPass));
    glStencilMask(static_cast<GLuint>(_savedWriteMask));
    // The test was switched on by this node, so it goes off only if it was off before; inside an
    // outer clipping node it stays on.
    if (!_savedEnabled) glDisable(GL_STENCIL_TEST);
    --activeLayers;
    _layer = -1;
}

}  // namespace marevo
