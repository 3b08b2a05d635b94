// The clipping node: its children show only where its stencil node draws.
#pragma once

#include "engine/render/gl.h"
#include "engine/scene/node.h"

namespace marevo {

/// Draws its stencil node into the stencil buffer and its children only where the stencil drew a pixel whose alpha
/// is above the threshold (0 by default: any pixel that is not fully transparent), or only where it did not, when
/// inverted. Clipping nodes nest: an inner one shows only inside every outer one, up to eight deep. It needs a
/// stencil buffer in its target: the screen has one, a render texture when made with depth and stencil.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    /// The stencil is drawn with the clipping node's transform and never shown; it lives and runs actions as a
    /// child would.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil.get(); }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) override;

private:
    void beginStencil(Renderer& renderer);
    void beginContent(Renderer& renderer);
    void endContent(Renderer& renderer);

    RefPtr<Node> _stencil;
    float _alphaThreshold = 0;
    bool _inverted = false;
    int _layer = -1;  // the stencil bit of this node while it draws
    GLint _savedFunc = 0, _savedRef = 0, _savedValueMask = 0, _savedWriteMask = 0;
    GLint _savedFail = 0, _savedDepthFail = 0, _savedPass = 0;
    bool _savedEnabled = false;
};

}  // namespace marevo
