// A picture on the GPU.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/gl.h"

#include <cstdint>
#include <memory>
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

/// How a texture is sampled: GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T.
struct TexParameters {
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    GLint wrapS = GL_CLAMP_TO_EDGE, wrapT = GL_CLAMP_TO_EDGE;
    bool operator==(const TexParameters&) const = default;
};

/// A picture on the GPU, with its size. Several textures may draw from one GL texture (the same picture under several
/// names); each keeps its own parameters, which `bind` gives the GL texture when they differ, and one that writes
/// pixels gets a GL texture of its own first. It belongs to the main thread: only the main thread creates, changes
/// or deletes it.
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

    /// The GL texture it draws from, which it may share with other textures of the same picture.
    GLuint name() const;
    /// Binds its GL texture to the active unit, with this texture's parameters.
    void bind();
    /// The same, sampled as the parameters say for this draw; the texture's own come back at its next `bind()`.
    void bind(const TexParameters& sampling);
    /// Binds its GL texture for writing pixels straight to GL: first a copy of its own when it shares one.
    void bindForWriting();
    /// Whether another texture draws from the same GL texture.
    bool sharesPixels() const;
    int pixelsWide() const { return _width; }
    int pixelsHigh() const { return _height; }
    /// What its pixels take on the GPU.
    size_t bytes() const;
    /// What the pixels of every GL texture alive now take, once however many textures draw from it: the game's
    /// texture memory.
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

    /// GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T: this texture's alone.
    void setTexParameters(GLint minFilter, GLint magFilter, GLint wrapS, GLint wrapT);
    const TexParameters& texParameters() const { return _parameters; }
    /// Linear filtering, clamped.
    void setAntiAliasTexParameters();
    /// Nearest filtering, clamped.
    void setAliasTexParameters();

    /// Lets go of the GL texture and makes a new one with the image's pixels, linear and clamped. The size and format
    /// stay as they were: the image must have the texture's size, else nothing changes and an error is logged.
    bool gx_replaceTextureFromImage(const Image& image);
    /// Writes the image's pixels into the existing texture; same size required.
    bool updatePixels(const Image& image);

    /// The key it has in the texture cache, or "".
    const std::string& cacheKey() const { return _key; }

private:
    friend class TextureCache;
    struct Storage;
    /// Another texture drawing from `twin`'s GL texture, when that was made from its file and still holds the pixels
    /// as they were uploaded, from an image like this one (its size and premultiplying); null otherwise.
    static Texture* share(Texture& twin, const Image& image, Opacity opacity);
    bool upload(const Image& image);
    bool uploadPixels(const Image& image);
    void makeStorage();

    std::shared_ptr<Storage> _storage;
    TexParameters _parameters;
    int _width = 0, _height = 0;
    PixelFormat _format = PixelFormat::RGBA8888;
    bool _premultiplied = true;
    bool _opaque = false;
    // Which pixels are fully opaque, a bit each, row by row of whole words; empty when all or none are known to be.
    std::vector<uint64_t> _opaqueBits;
    void learnOpacity(Opacity opacity);
    std::string _key;
    // Made by the texture cache from the file of its key.
    bool _fromFile = false;
};

}  // namespace marevo
