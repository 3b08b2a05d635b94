// RVClippingNode: keeps the marks that a game draws on a piece of food (dents, grains, drops) inside the food's
// outline, with the food's own picture as the stencil. `cloneToNode` carries a copy of the marks onto the food of
// the next game.
#pragma once

#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include <string>

namespace marevo {

class RVClippingNode : public ClippingNode {
public:
    /// Null when the clipping node cannot be set up.
    static RVClippingNode* create(const std::string& stencilFile, bool inverted);
    using ClippingNode::init;
    virtual bool init(const std::string& stencilFile, bool inverted);

    /// Where the marks go.
    virtual GXLayer* getContentLayer() { return _contentLayer; }
    /// Replaces the pointer only; no child is added or removed.
    virtual void setContentLayer(GXLayer* layer) { _contentLayer = layer; }

    /// A new clipping node over `sprite`'s picture in `parent` at z order `z`, holding a copy of the marks present now.
    RVClippingNode* cloneToNode(Node* parent, GXSprite* sprite, int z);

    Sprite* getStencilSprite() const { return _stencilSprite; }

private:
    Sprite* _stencilSprite = nullptr;
    GXLayer* _contentLayer = nullptr;
};

}  // namespace marevo
