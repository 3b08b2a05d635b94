/*
 * Flattens a tree of sprites into one vertex array and submits it with a single `addQuads` call.
 * The `addChild` overloads let a child in only after `accepts` has checked it; `visit` then walks
 * the children through `collect`, which appends four transformed vertices per sprite. The sprites'
 * own `draw` is not called, so the batch's blend function, program state and global Z order apply
 * to all of them.
 */
#include "engine/scene/sprite_batch.h"

#include "engine/base/log.h"
#include "engine/render/texture_cache.h"

namespace marevo {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, size_t capacity) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, size_t capacity) {
    SpriteBatchNode* batch = make<SpriteBatchNode>();
    return batch->initWithTexture(texture, capacity) ? batch : nullptr;
}

bool SpriteBatchNode::initWithTexture(Texture* texture, size_t capacity) {
    if (!texture) return false;
    _texture = texture;
    _capacity = capacity;
    _blend = texture->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendStraight;
    return true;
}

// A null child fails the cast and is refused like a node of another kind.
bool SpriteBatchNode::accepts(Node* child) const {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite || sprite->getTexture() != _texture.get()) {
        logError("SpriteBatchNode: only sprites of its own texture can be added");
        return false;
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZ) {
    if (accepts(child)) Node::addChild(child, localZ);
}

void SpriteBatchNode::addChild(Node* child, int localZ, int tag) {
    if (accepts(child)) Node::addChild(child, localZ, tag);
}

void SpriteBatchNode::addChild(Node* child, int localZ, const std::string& name) {
    if (accepts(child)) Node::addChild(child, localZ, name);
}

// Appends in drawing order: children with negative local Z, the node itself, then the rest. An
// invisible node drops its whole subtree.
void SpriteBatchNode::collect(Node* node, const Affine& parentTransform, std::vector<Vertex>& into) const {
    if (!node->isVisible()) return;
    const Affine transform = parentTransform * node->getNodeToParentTransform();
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], transform, into);
    // `accepts` sees direct children at the time they are added, so the texture is checked again
    // here. A node that fails adds no vertices, but its children are still walked.
    if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->getTexture() == _texture.get()) {
        for (Vertex v : sprite->localQuad()) {
            v.position = transform.apply(v.position);
            into.push_back(v);
        }
    }
    for (; i < children.size(); ++i) collect(children[i], transform, into);
}

void SpriteBatchNode::visit(Renderer& renderer, const Affine& parentTransform, uint32_t) {
    if (!isVisible()) return;
    const Affine transform = parentTransform * getNodeToParentTransform();
    std::vector<Vertex> vertices;
    // Capacity is a hint, not a limit: capacity 29 with 40 children reserves 160 vertices, and
    // deeper sprites make the vector grow.
    vertices.reserve(std::max(_capacity, getChildrenCount()) * 4);
    sortAllChildren();
    for (Node* child : getChildren()) collect(child, transform, vertices);
    renderer.addQuads(getGlobalZOrder(), _texture.get(), getProgramState(), _blend, vertices.data(),
                      vertices.size() / 4);
}

}  // namespace marevo
