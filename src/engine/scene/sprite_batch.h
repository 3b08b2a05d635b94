// A batch node: sprites of one texture drawn in one call.
#pragma once

#include "engine/scene/sprite.h"

namespace marevo {

/// Holds sprites of its own texture and draws them, in the order of its children, in one draw call. Its children
/// must be sprites of that texture; another child is refused with an error.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file, size_t capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture* texture, size_t capacity = 29);
    bool initWithTexture(Texture* texture, size_t capacity);

    Texture* getTexture() const { return _texture.get(); }
    void setBlendFunc(BlendFunc blend) { _blend = blend; }
    BlendFunc getBlendFunc() const { return _blend; }

    void addChild(Node* child, int localZ) override;
    void addChild(Node* child, int localZ, int tag) override;
    void addChild(Node* child, int localZ, const std::string& name) override;
    using Node::addChild;
    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) override;

private:
    bool accepts(Node* child) const;
    void collect(Node* node, const Affine& parentTransform, std::vector<Vertex>& into) const;

    RefPtr<Texture> _texture;
    BlendFunc _blend = kBlendPremultiplied;
    size_t _capacity = 0;
};

}  // namespace marevo
