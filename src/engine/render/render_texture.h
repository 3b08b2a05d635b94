// The render texture: a picture that nodes are drawn into, kept until it is cleared.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

#include <optional>

namespace marevo {

struct Image;

enum class DepthStencil { None, Depth24Stencil8 };

/// A texture with its frame buffer, and the sprite that shows it (flipped, since GL stores rows bottom up). It starts
/// cleared to transparent black and keeps what is drawn into it across frames. Between `begin` and `end` every visit
/// draws into it, each tree without its parent's transform: `node->visitAlone(renderer)`. `begin`, `clear` and `end`
/// queue their work on the renderer, which draws it with the next `render` (call `Renderer::render` at once to
/// draw inside an event handler); with the queue mode off they act on the GPU at once.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 DepthStencil depthStencil = DepthStencil::None);
    bool initWithSize(int width, int height, PixelFormat format, DepthStencil depthStencil);
    ~RenderTexture() override;

    void begin();
    /// `begin`, then a clear of the colour (components 0 to 1).
    void beginWithClear(float r, float g, float b, float a);
    /// Also the depth and stencil buffers, when there are any.
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void end();
    /// Outside `begin` and `end`: begins, clears and ends.
    void clear(float r, float g, float b, float a);

    void setQueueRenderMode(bool queued) { _queued = queued; }
    bool isQueueRenderMode() const { return _queued; }

    Sprite* getSprite() const { return _sprite.get(); }
    Texture* getTexture() const { return _texture.get(); }
    int pixelsWide() const { return _width; }
    int pixelsHigh() const { return _height; }

    /// Draws what is queued, then reads the pixels: top row first when `flipped` (as a picture), else as GL keeps
    /// them. Empty when the read fails.
    std::optional<Image> newImage(bool flipped = true);
    /// Into an image of the texture's size, rows bottom up, as GL keeps them; false when the sizes differ.
    bool readImage(Image& image);
    /// Replaces the texture's pixels (a picture, top row first) and rebuilds the frame buffer around it.
    bool setPixels(const Image& image);
    /// Makes a new frame buffer around the current GL texture object, after it was replaced; the bound frame buffer
    /// stays bound.
    void gx_renderTextureChanged();

    void visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) override;

private:
    void bindTarget(Renderer& renderer);
    void unbindTarget(Renderer& renderer);
    void clearNow(float r, float g, float b, float a, std::optional<float> depth, std::optional<int> stencil);
    Renderer& renderer() const;

    int _width = 0, _height = 0;
    PixelFormat _format = PixelFormat::RGBA8888;
    DepthStencil _depthStencil = DepthStencil::None;
    RefPtr<Texture> _texture;
    RefPtr<Sprite> _sprite;
    GLuint _framebuffer = 0;
    GLuint _depthStencilBuffer = 0;
    GLint _previousFramebuffer = 0;
    bool _queued = true;
    bool _begun = false;
};

}  // namespace marevo
