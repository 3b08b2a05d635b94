// The sprite: a textured rectangle with flips, a tint and a blend function.
#pragma once

#include "engine/render/blend.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_frame.h"

#include <array>
#include <string>

namespace marevo {

class SpriteBatchNode;

/// Draws a rectangle of a texture at its content size. Its opacity and colour tint the texture; a premultiplied
/// texture takes the opacity into its colour too. Sprites of one texture, program state and blend function are
/// batched into one draw call whatever their parents, as long as nothing else is drawn between them.
class Sprite : public Node {
public:
    /// Without a texture: draws nothing until it gets one.
    static Sprite* create();
    /// A file through the texture cache; null with an error logged when it cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The frame of that name in the frame cache; null with an error logged when there is none.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture* texture);
    /// `rect` in texture pixels, y down from the top. The content size becomes the rect's size.
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    Texture* getTexture() const { return _texture.get(); }
    /// Keeps the texture rect unless `texture` has another size than the old one.
    virtual void setTexture(Texture* texture);
    virtual void setTextureRect(const Rect& rect, bool rotated = false, const Size& untrimmedSize = Size());
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    /// A frame of the current texture and rect.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }

    void setBlendFunc(BlendFunc blend) { _blend = blend; }
    BlendFunc getBlendFunc() const { return _blend; }

    void setContentSize(const Size& size) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3 color) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(Color3 parentColor) override;
    bool isOpacityModifyRGB() const override;

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

    /// The sprite's four corners in its own space: lower left, lower right, upper left, upper right, with their
    /// texture coordinates and displayed colour. Kinds that draw differently build on it.
    const std::array<Vertex, 4>& localQuad() const;

protected:
    void updateQuad() const;

    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _frameOffset;  // where the trimmed rect sits in the untrimmed picture
    Size _untrimmedSize;
    bool _flipX = false, _flipY = false;
    BlendFunc _blend = kBlendPremultiplied;
    mutable std::array<Vertex, 4> _quad;
    mutable bool _quadDirty = true;
};

}  // namespace marevo
