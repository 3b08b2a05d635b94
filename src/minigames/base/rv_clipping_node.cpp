#include "minigames/base/rv_clipping_node.h"

namespace marevo {
namespace {

// `cloneToNode` keeps the source's own z order with this value.
constexpr int kSameZOrder = -99999;

}  // namespace

RVClippingNode* RVClippingNode::create(const std::string& stencilFile, bool inverted) {
    return makeInit<RVClippingNode>(stencilFile, inverted);
}

bool RVClippingNode::init(const std::string& stencilFile, bool inverted) {
    if (!ClippingNode::init()) return false;
    // A missing picture leaves an empty stencil, through which nothing is drawn; the sprite logs the file.
    _stencilSprite = Sprite::create(stencilFile);
    if (!_stencilSprite) _stencilSprite = Sprite::create();
    setStencil(_stencilSprite);
    _contentLayer = GXLayer::create();
    addChild(_contentLayer);
    setInverted(inverted);
    setAlphaThreshold(0);
    return true;
}

RVClippingNode* RVClippingNode::cloneToNode(Node* parent, GXSprite* sprite, int z) {
    RVClippingNode* copy = create(sprite->getSpriteFileName(), false);
    if (!copy) return nullptr;
    copy->setPosition(sprite->getPosition());
    parent->addChild(copy, z);
    // The copy of the marks keeps their place, turn and size on screen.
    GXBase* marks = _contentLayer->cloneToNode(copy, kSameZOrder, false, true);
    if (auto* layer = dynamic_cast<GXLayer*>(marks)) copy->_contentLayer = layer;
    return copy;
}

}  // namespace marevo
