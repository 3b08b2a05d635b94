// A picture on the GPU.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/gl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace marevo {

struct Image;

enum class PixelFormat { RGBA8888, RGBA4444 };

/// Which pixels of a picture are fully opaque: the renderer's knowledge of a texture, worked out from its image on
/// whichever thread decoded it.
struct Opacity {
    bool all = false;
    // A bit for each pixel, row by row of whole 64-bit words; empty when all or none are.
    std::vector<uint64_t> bits;
    static Opacity of(const Image& image);
};

/// A GL texture with its size. It belongs to the main thread: only the main thread creates, changes or deletes it.
class Texture : public Ref {
public:
    /// From an image's RGBA bytes (top row first); `premultiplied` is the image's own flag.
    static Texture* create(const Image& image);
    /// The same, with the image's opacity already worked out.
    static Texture* create(const Image& image, Opacity opacity);
    /// Uninitialised pixels of that size and format: the storage of a render texture.
    static Texture* createEmpty(int width, int height, PixelFormat format);
    Texture() = default;
    ~Texture() override;

    GLuint name() const { return _name; }
    int pixelsWide() const { return _width; }
    int pixelsHigh() const { return _height; }
    /// What its pixels take on the GPU.
    size_t bytes() const;
    /// What the pixels of every texture alive now take: the game's texture memory.
    static size_t bytesAlive();
    /// In points: the engine draws one point per texture pixel.
    Size getContentSize() const { return Size(_width, _height); }
    PixelFormat format() const { return _format; }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    /// Whether every pixel is fully opaque, as the last picture given to it was; never for a render texture's
    /// storage. The renderer leaves out what such a picture covers whole.
    bool isOpaque() const { return _opaque; }
    /// Whether linear filtering anywhere between these texture coordinates (0 to 1, the top row first) reads only
    /// fully opaque pixels. A neighbour that a coordinate reaches with a negligible weight does not count.
    bool isOpaqueWhereSampled(Vec2 lowest, Vec2 highest) const;
    /// Some of its pixels were written past it (straight to GL): none is known to be opaque any more.
    void forgetOpacity();
    void setPremultipliedAlpha(bool premultiplied) { _premultiplied = premultiplied; }

    /// GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T.
    void setTexParameters(GLint minFilter, GLint magFilter, GLint wrapS, GLint wrapT);
    /// Linear filtering, clamped.
    void setAntiAliasTexParameters();
    /// Nearest filtering, clamped.
    void setAliasTexParameters();

    /// Deletes the GL texture and makes a new one with the image's pixels, linear and clamped. The size and format
    /// stay as they were: the image must have the texture's size, else nothing changes and an error is logged.
    bool gx_replaceTextureFromImage(const Image& image);
    /// Writes the image's pixels into the existing texture; same size required.
    bool updatePixels(const Image& image);

    /// The key it has in the texture cache, or "".
    const std::string& cacheKey() const { return _key; }

private:
    friend class TextureCache;
    bool upload(const Image& image);
    bool uploadPixels(const Image& image);

    GLuint _name = 0;
    int _width = 0, _height = 0;
    PixelFormat _format = PixelFormat::RGBA8888;
    bool _premultiplied = true;
    bool _opaque = false;
    // Which pixels are fully opaque, a bit each, row by row of whole words; empty when all or none are known to be.
    std::vector<uint64_t> _opaqueBits;
    void learnOpacity(Opacity opacity);
    std::string _key;
};

}  // namespace marevo
