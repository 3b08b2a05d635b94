/*
 * Draws nodes into a texture through a framebuffer and shows the result with a child sprite.
 * Drawing goes between begin and end, in one of two ways: queued, where binding, clearing and
 * unbinding are recorded as renderer commands in a group, or immediate, where the renderer is
 * flushed at both ends and the target changes at once. Reading or replacing pixels flushes the
 * renderer first, so that waiting drawing is not missed. Helpers that bind the framebuffer
 * directly put the earlier binding back.
 */
#include "engine/render/render_texture.h"

#include "engine/base/log.h"
#include "engine/io/image.h"
#include "engine/scene/director.h"

#include <cstring>
#include <limits>

namespace marevo {
namespace {

// Inside its group, the binding comes before and the unbinding after every command, whatever their global z.
constexpr float kFirst = std::numeric_limits<float>::lowest();
constexpr float kLast = std::numeric_limits<float>::max();

bool hasExtension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::strstr(all, name);
}

// Callers restore what was bound instead of assuming 0, since another render texture may be the
// current target.
GLint boundFramebuffer() {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    return bound;
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format, DepthStencil depthStencil) {
    RenderTexture* texture = make<RenderTexture>();
    return texture->initWithSize(width, height, format, depthStencil) ? texture : nullptr;
}

// The order matters: the sizes and the texture must be set before the framebuffer is built from
// them, and the framebuffer must exist before it is cleared. Any failure makes create answer null.
bool RenderTexture::initWithSize(int width, int height, PixelFormat format, DepthStencil depthStencil) {
    _width = width;
    _height = height;
    _format = format;
    _depthStencil = depthStencil;
    _texture = Texture::createEmpty(width, height, format);
    if (!_texture) return false;
    gx_renderTextureChanged();
    if (!_framebuffer) return false;
    // A new renderbuffer has undefined contents, so depth starts at 1, the far end, and stencil at
    // 0.
    clearNow(0, 0, 0, 0, depthStencil != DepthStencil::None ? std::optional<float>(1) : std::nullopt,
             depthStencil != DepthStencil::None ? std::optional<int>(0) : std::nullopt);

    setContentSize(Size(width, height));
    setAnchorPoint(kAnchorMiddle);
    _sprite = Sprite::createWithTexture(_texture.get());
    _sprite->setFlippedY(true);  // GL keeps rows bottom up
    // The texels count as already multiplied by alpha: (0.5, 0, 0, 0.5) adds 0.5 of red, where the
    // straight factors would add only 0.25.
    _sprite->setBlendFunc(kBlendPremultiplied);
    _sprite->setPosition(width / 2.f, height / 2.f);
    addChild(_sprite.get());
    return true;
}

RenderTexture::~RenderTexture() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_depthStencilBuffer) glDeleteRenderbuffers(1, &_depthStencilBuffer);
}

// Wraps a fresh framebuffer around the texture's current GL name, so it has to run again whenever
// the texture may have been replaced. Failure shows as `_framebuffer` being 0, which the callers
// test.
void RenderTexture::gx_renderTextureChanged() {
    const GLint previous = boundFramebuffer();
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->name(), 0);
    if (_depthStencil == DepthStencil::Depth24Stencil8) {
        // The storage is made once and kept, as it depends only on the size; the attachments below
        // are made each time, because the framebuffer is new.
        if (!_depthStencilBuffer) {
            glGenRenderbuffers(1, &_depthStencilBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, _depthStencilBuffer);
            // With the extension one buffer holds both depth and stencil, and ES 2 needs it
            // attached at each point separately. Without it there is a stencil buffer but no
            // depth.
            if (hasExtension("GL_OES_packed_depth_stencil")) {
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, _width, _height);
            } else {
                glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _width, _height);
            }
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
        }
        if (hasExtension("GL_OES_packed_depth_stencil")) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthStencilBuffer);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencilBuffer);
    }
    // The check concerns the bound framebuffer, so it comes before the old binding returns.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logError("RenderTexture: the frame buffer of {} x {} is incomplete (0x{:x})", _width, _height, status);
        glDeleteFramebuffers(1, &_framebuffer);
        _framebuffer = 0;
    }
}

Renderer& RenderTexture::renderer() const { return Director::instance().getRenderer(); }

// One point covers one texel, with (0, 0) at the lower left corner. Every push needs its
// unbindTarget.
void RenderTexture::bindTarget(Renderer& r) {
    Renderer::Target target;
    target.framebuffer = _framebuffer;
    target.viewport = Rect(0, 0, _width, _height);
    target.projection = orthographic(Rect(0, 0, _width, _height));
    r.pushTarget(target);
}

void RenderTexture::unbindTarget(Renderer& r) { r.popTarget(); }

// `_queued` is read again in end, so it must not change while the pair is open.
void RenderTexture::begin() {
    if (_begun) {
        logError("RenderTexture::begin twice without end");
        return;
    }
    _begun = true;
    Renderer& r = renderer();
    if (_queued) {
        // The commands run later; the captured reference keeps this object alive until then.
        RefPtr<RenderTexture> hold(this);
        // The group takes this node's global z as a whole, so commands inside it are not sorted
        // among those outside.
        r.beginGroup(getGlobalZOrder());
        r.addCustom(
            kFirst, [this, hold, &r] { bindTarget(r); }, CustomScope::Opens);
    } else {
        // What is already waiting belongs to the earlier target and must be drawn before the
        // switch.
        r.render();
        bindTarget(r);
    }
}

// Clears colour only; depth and stencil keep what earlier drawing left there.
void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    begin();
    if (_queued) {
        renderer().addCustom(kFirst, [=, this] { clearNow(red, green, blue, alpha, std::nullopt, std::nullopt); });
    } else {
        clearNow(red, green, blue, alpha, std::nullopt, std::nullopt);
    }
}

// Depth and stencil values are ignored by clearNow if the texture was made without those buffers.
void RenderTexture::beginWithClear(float red, float green, float blue, float alpha, float depth, int stencil) {
    begin();
    if (_queued) {
        renderer().addCustom(kFirst, [=, this] { clearNow(red, green, blue, alpha, depth, stencil); });
    } else {
        clearNow(red, green, blue, alpha, depth, stencil);
    }
}

void RenderTexture::clearNow(float red, float green, float blue, float alpha, std::optional<float> depth,
                             std::optional<int> stencil) {
    const GLint previous = boundFramebuffer();
    // Binds only when needed: inside begin and end the framebuffer is normally bound already,
    // while initWithSize calls this with no target pushed.
    const bool bind = previous != static_cast<GLint>(_framebuffer);
    if (bind) glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // glClear obeys the scissor box, so a clipping area left on would clear only part of the
    // texture.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(red, green, blue, alpha);
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    if (depth && _depthStencil != DepthStencil::None) {
        glClearDepthf(*depth);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (stencil && _depthStencil != DepthStencil::None) {
        glClearStencil(*stencil);
        // The stencil mask limits glClear too; all eight bits must be writable for the value to
        // arrive whole.
        glStencilMask(0xff);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    if (bind) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void RenderTexture::end() {
    if (!_begun) {
        logError("RenderTexture::end without begin");
        return;
    }
    _begun = false;
    Renderer& r = renderer();
    if (_queued) {
        RefPtr<RenderTexture> hold(this);
        // Recorded before endGroup so that it falls inside the group, after the drawing.
        r.addCustom(
            kLast, [this, hold, &r] { unbindTarget(r); }, CustomScope::Closes);
        r.endGroup();
    } else {
        // Flushed while the texture is still the target; after the unbind these commands would
        // land elsewhere.
        r.render();
        unbindTarget(r);
    }
}

// Opens and closes a pair of its own, so it belongs outside an open begin. When queued, the
// clearing happens only once the renderer runs.
void RenderTexture::clear(float red, float green, float blue, float alpha) {
    beginWithClear(red, green, blue, alpha);
    end();
}

// GL delivers the bottom row first; `flipped` reverses the rows.
std::optional<Image> RenderTexture::newImage(bool flipped) {
    Image image{_width, _height, true, std::vector<uint8_t>(static_cast<size_t>(_width) * _height * 4)};
    if (!readImage(image)) return std::nullopt;
    if (flipped) {
        const size_t row = static_cast<size_t>(_width) * 4;
        std::vector<uint8_t> line(row);
        // Rows are swapped in pairs up to the middle: of 5 rows, 0 trades with 4 and 1 with 3,
        // while row 2 stays.
        for (int y = 0; y < _height / 2; ++y) {
            uint8_t* a = &image.pixels[y * row];
            uint8_t* b = &image.pixels[(_height - 1 - y) * row];
            std::memcpy(line.data(), a, row);
            std::memcpy(a, b, row);
            std::memcpy(b, line.data(), row);
        }
    }
    return image;
}

bool RenderTexture::readImage(Image& image) {
    // glReadPixels writes width x height x 4 bytes without knowing the buffer's size, so a picture
    // of any other size is refused.
    if (image.width != _width || image.height != _height ||
        image.pixels.size() != static_cast<size_t>(_width) * _height * 4) {
        logError("RenderTexture::readImage: a picture of {} x {} for a render texture of {} x {}", image.width,
                 image.height, _width, _height);
        return false;
    }
    renderer().render();
    const GLint previous = boundFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // No padding at row ends, as the picture's buffer has none.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // RGBA in bytes is the one pair ES 2 accepts for reading whatever the texture's format.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    image.premultiplied = true;
    return checkGl("RenderTexture::readImage");
}

// Drawing that still waits is carried out first, so it cannot later cover the new pixels.
bool RenderTexture::setPixels(const Image& image) {
    renderer().render();
    // A picture comes top row first; the texture keeps GL's order.
    Image rows = image;
    const size_t row = static_cast<size_t>(image.width) * 4;
    if (rows.pixels.size() == row * image.height) {
        // Reads from `image` and writes to the copy, so no row is overwritten before it is used:
        // with 3 rows, row 0 receives row 2.
        for (int y = 0; y < image.height; ++y) {
            std::memcpy(&rows.pixels[y * row], &image.pixels[(image.height - 1 - y) * row], row);
        }
    }
    if (!_texture->gx_replaceTextureFromImage(rows)) return false;
    // The framebuffer must point at the texture as it is after the replacement; the answer is
    // false if it can no longer be completed.
    gx_renderTextureChanged();
    return _framebuffer != 0;
}

// While a begin is open the whole node is skipped, children included.
void RenderTexture::visit(Renderer& r, const Affine& parentTransform, uint32_t flags) {
    // Drawing a render texture into itself would read and write the same pixels.
    if (_begun) return;
    Node::visit(r, parentTransform, flags);
}

}  // namespace marevo
