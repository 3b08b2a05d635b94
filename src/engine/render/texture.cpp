/*
 * Creates GL textures from decoded images, rewrites their pixels and tracks which of those pixels
 * are fully opaque. The GL name lives in a Storage held by shared pointer, so textures of the same
 * picture can draw from one upload, and the last holder to let go deletes it. Each storage
 * remembers the sampling parameters GL was last given, and binding sends them again only when they
 * differ. Writing goes through a check for other holders first, so that they keep the old picture.
 * The opacity bits are worked out on the processor from the image, apart from the GL upload, and
 * answer coverage questions without reading anything back.
 */
#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/io/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace marevo {
namespace {

// Keeps the top four bits of each channel, red highest, as GL_UNSIGNED_SHORT_4_4_4_4 expects: 255,
// 128, 64, 255 becomes 0xF84F.
std::vector<uint16_t> toRgba4444(const Image& image) {
    std::vector<uint16_t> packed(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < packed.size(); ++i) {
        const uint8_t* p = &image.pixels[i * 4];
        packed[i] = static_cast<uint16_t>(((p[0] >> 4) << 12) | ((p[1] >> 4) << 8) | ((p[2] >> 4) << 4) | (p[3] >> 4));
    }
    return packed;
}

// To the texture bound to GL_TEXTURE_2D.
void applyParameters(const TexParameters& p) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, p.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, p.magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, p.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, p.wrapT);
}

void setLinearClamped() { applyParameters(TexParameters{}); }

// Later code indexes the pixels by width and height without further checks, so a picture has to
// pass here first. The product is taken in size_t, after both sides are known to be positive, so
// it cannot overflow an int.
bool fits(const Image& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
}

constexpr int kBitsPerWord = 64;
constexpr size_t kAlpha = 3;
// A weight that no filter of eight or more bits gives a pixel.
constexpr float kNegligibleWeight = 1.0f / 512;

// Rounds up, so each row starts on a word of its own: a width of 64 takes one word, 65 takes two.
size_t wordsPerRow(int width) { return static_cast<size_t>((width + kBitsPerWord - 1) / kBitsPerWord); }

// Main thread only, as every texture is.
size_t gBytesAlive = 0;

}  // namespace

// A GL texture and what it holds; textures of the same picture share one.
struct Texture::Storage {
    GLuint name = 0;
    size_t bytes = 0;
    // What GL was last told for it.
    TexParameters current;
    // Still the pixels of the image it was made from, with that image's premultiplying: it may be shared.
    bool asUploaded = false;
    bool premultiplied = true;

    // The bytes are counted as soon as the name exists, before pixel memory is given to it. The
    // destructor subtracts the same field, so it must not change in between.
    explicit Storage(size_t size) : bytes(size) {
        gBytesAlive += bytes;
        glGenTextures(1, &name);
    }
    ~Storage() {
        gBytesAlive -= bytes;
        if (name) glDeleteTextures(1, &name);
    }
    // A copy would delete the same GL name twice and subtract its bytes twice.
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
};

// Width, height and format must be set before this, since the byte count comes from them. The old
// storage is let go, and its GL texture is deleted if nobody else holds it. GL's own defaults for
// a new texture differ from those in `current`, so whoever calls this must apply parameters
// explicitly before relying on `bind` to compare them.
void Texture::makeStorage() { _storage = std::make_shared<Storage>(bytes()); }

GLuint Texture::name() const { return _storage ? _storage->name : 0; }

bool Texture::sharesPixels() const { return _storage && _storage.use_count() > 1; }

void Texture::bind() { bind(_parameters); }

void Texture::bind(const TexParameters& sampling) {
    if (!_storage) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _storage->name);
    // Textures sharing this storage may want different sampling, so the comparison is with what GL
    // last got, not with this texture's own parameters.
    if (!(_storage->current == sampling)) {
        applyParameters(sampling);
        _storage->current = sampling;
    }
}

void Texture::bindForWriting() {
    if (sharesPixels()) {
        // A copy of the pixels, read through a framebuffer: the others keep drawing the picture as it was.
        const std::shared_ptr<Storage> shared = std::move(_storage);
        // The local pointer keeps the old GL texture alive until the copy below is done, even
        // though this texture now points to the new one.
        makeStorage();
        // The caller may be drawing into a framebuffer of its own, so the binding is remembered
        // and put back after the copy.
        GLint framebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        GLuint reader = 0;
        glGenFramebuffers(1, &reader);
        glBindFramebuffer(GL_FRAMEBUFFER, reader);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shared->name, 0);
        glBindTexture(GL_TEXTURE_2D, _storage->name);
        // The copy below writes into existing memory, so that is allocated first. Eight bits a
        // channel fit, because `share` accepts only RGBA8888 textures.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _width, _height);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        glDeleteFramebuffers(1, &reader);
        applyParameters(_parameters);
        _storage->current = _parameters;
        checkGl("Texture::bindForWriting");
    }
    // From here on the pixels may differ from the uploaded image, so `share` must refuse this
    // storage. The opacity bits are left alone: the writer has to update or forget them.
    if (_storage) _storage->asUploaded = false;
    bind();
}

size_t Texture::bytesAlive() { return gBytesAlive; }

size_t Texture::bytes() const {
    const size_t perPixel = _format == PixelFormat::RGBA4444 ? 2 : 4;
    return static_cast<size_t>(_width) * _height * perPixel;
}

Texture* Texture::create(const Image& image) {
    // The size is checked before the opacity is worked out, since that reads every pixel. A
    // picture that does not fit still goes on, to be logged and refused in one place.
    return fits(image) ? create(image, Opacity::of(image)) : create(image, {});
}

Texture* Texture::create(const Image& image, Opacity opacity) {
    if (!fits(image)) {
        logError("Texture: a picture of {} x {} with {} bytes cannot be a texture", image.width, image.height,
                 image.pixels.size());
        return nullptr;
    }
    Texture* texture = make<Texture>();
    texture->_width = image.width;
    texture->_height = image.height;
    texture->_premultiplied = image.premultiplied;
    texture->makeStorage();
    texture->learnOpacity(std::move(opacity));
    texture->uploadPixels(image);
    return texture;
}

Texture* Texture::share(Texture& twin, const Image& image, Opacity opacity) {
    const Storage* storage = twin._storage.get();
    // The storage's premultiplying is compared, not the twin's flag, because
    // `setPremultipliedAlpha` changes that flag without touching the pixels. A null result lets
    // the caller upload the picture instead.
    if (!twin._fromFile || !storage || !storage->asUploaded || storage->premultiplied != image.premultiplied ||
        twin._format != PixelFormat::RGBA8888 || twin._width != image.width || twin._height != image.height) {
        return nullptr;
    }
    Texture* texture = make<Texture>();
    texture->_width = image.width;
    texture->_height = image.height;
    texture->_premultiplied = image.premultiplied;
    texture->_storage = twin._storage;
    texture->learnOpacity(std::move(opacity));
    return texture;
}

// No opacity is learnt, so the new texture counts as not opaque, whatever is drawn into it later.
Texture* Texture::createEmpty(int width, int height, PixelFormat format) {
    if (width <= 0 || height <= 0) {
        logError("Texture: cannot make an empty texture of {} x {}", width, height);
        return nullptr;
    }
    Texture* texture = make<Texture>();
    texture->_width = width;
    texture->_height = height;
    texture->_format = format;
    texture->makeStorage();
    glBindTexture(GL_TEXTURE_2D, texture->name());
    setLinearClamped();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA,
                 format == PixelFormat::RGBA4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE, nullptr);
    checkGl("Texture::createEmpty");
    return texture;
}

Texture::~Texture() = default;

bool Texture::upload(const Image& image) {
    learnOpacity(Opacity::of(image));
    return uploadPixels(image);
}

bool Texture::uploadPixels(const Image& image) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, name());
    setLinearClamped();
    // GL has just been told linear and clamped, so both records must say the same, or the next
    // `bind` would compare with stale values.
    _parameters = _storage->current = TexParameters{};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    _storage->asUploaded = _format == PixelFormat::RGBA8888;
    _storage->premultiplied = image.premultiplied;
    return checkGl("Texture::upload");
}

Opacity Opacity::of(const Image& image) {
    const size_t words = wordsPerRow(image.width);
    std::vector<uint64_t> bits(words * image.height, 0);
    bool all = true;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = &image.pixels[static_cast<size_t>(y) * image.width * 4];
        for (int x = 0; x < image.width; ++x) {
            if (row[x * 4 + kAlpha] == 255) {
                // For a picture 70 wide a row takes two words, so pixel 65 of row 1 is bit 1 of
                // word 1 * 2 + 1 = 3.
                bits[y * words + x / kBitsPerWord] |= uint64_t{1} << (x % kBitsPerWord);
            } else {
                all = false;
            }
        }
    }
    return {all, all ? std::vector<uint64_t>{} : std::move(bits)};
}

void Texture::learnOpacity(Opacity opacity) {
    _opaque = opacity.all;
    _opaqueBits = opacity.all ? std::vector<uint64_t>{} : std::move(opacity.bits);
}

// With both cleared, `isOpaqueWhereSampled` answers false for any range until a new picture is
// learnt.
void Texture::forgetOpacity() {
    _opaque = false;
    _opaqueBits.clear();
}

bool Texture::isOpaqueWhereSampled(Vec2 lowest, Vec2 highest) const {
    if (_opaque) return true;
    if (_opaqueBits.empty()) return false;
    // Outside the texture a repeating one wraps around: only a wholly opaque one is sure then.
    if (lowest.x < 0 || lowest.y < 0 || highest.x > 1 || highest.y > 1) return false;
    // Filtering at a coordinate t (in pixels) mixes the pixels at floor(t - 0.5) and the one after it.
    auto first = [](float at, int size) {
        // A start at 10.499 pixels gives floor(9.999 + 0.002) = 10, so pixel 9, with a weight of
        // 0.001, is not asked for. A start at 0 gives -1, which is clamped to 0 to stay inside the
        // bits.
        return std::clamp(static_cast<int>(std::floor(at * size - 0.5f + kNegligibleWeight)), 0, size - 1);
    };
    auto last = [](float at, int size) {
        // The mirror of `first`: an end at 10.501 gives ceil(10.001 - 0.002) = 10, not 11.
        return std::clamp(static_cast<int>(std::ceil(at * size - 0.5f - kNegligibleWeight)), 0, size - 1);
    };
    const int x0 = first(lowest.x, _width), x1 = last(highest.x, _width);
    const int y0 = first(lowest.y, _height), y1 = last(highest.y, _height);
    const size_t words = wordsPerRow(_width);
    for (int y = y0; y <= y1; ++y) {
        const uint64_t* row = &_opaqueBits[y * words];
        for (int x = x0; x <= x1;) {
            // Tests up to a whole word at a time. From x = 70 to 200 the steps cover 58 pixels (70
            // to 127), then 64 (128 to 191), then 9 (192 to 200).
            const int bit = x % kBitsPerWord, lastBit = std::min(x1 - x + bit, kBitsPerWord - 1);
            const int count = lastBit - bit + 1;
            // Shifting a 64-bit value by 64 is undefined in C++, so a full word gets its mask
            // separately.
            const uint64_t mask = (count == kBitsPerWord ? ~uint64_t{0} : ((uint64_t{1} << count) - 1)) << bit;
            if ((row[x / kBitsPerWord] & mask) != mask) return false;
            x += count;
        }
    }
    return true;
}

// Takes effect on GL at once, and leaves this texture bound to the active unit.
void Texture::setTexParameters(GLint minFilter, GLint magFilter, GLint wrapS, GLint wrapT) {
    _parameters = {minFilter, magFilter, wrapS, wrapT};
    bind();
}

void Texture::setAntiAliasTexParameters() {
    setTexParameters(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
}
void Texture::setAliasTexParameters() { setTexParameters(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE); }

bool Texture::gx_replaceTextureFromImage(const Image& image) {
    if (!fits(image) || image.width != _width || image.height != _height) {
        logError("Texture::gx_replaceTextureFromImage: a picture of {} x {} for a texture of {} x {}", image.width,
                 image.height, _width, _height);
        return false;
    }
    // New storage rather than an overwrite: textures that shared the old one keep drawing the old
    // picture.
    makeStorage();
    // Another picture than its file's: no later name of the file's bytes may draw from it.
    _fromFile = false;
    return upload(image);
}

bool Texture::updatePixels(const Image& image) {
    if (!fits(image) || image.width != _width || image.height != _height) {
        logError("Texture::updatePixels: a picture of {} x {} for a texture of {} x {}", image.width, image.height,
                 _width, _height);
        return false;
    }
    // Four bits keep a full alpha full.
    learnOpacity(Opacity::of(image));
    // Rows of 16-bit pixels may not be a multiple of four bytes: three pixels take 6, and with
    // GL's default alignment of 4 it would step 8 for each row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Every pixel is written: a texture sharing its GL texture needs a new one, not a copy.
    if (sharesPixels()) {
        // Being the sole holder of the new storage, this texture passes through `bindForWriting`
        // below without the framebuffer copy.
        makeStorage();
        glBindTexture(GL_TEXTURE_2D, name());
        applyParameters(_parameters);
        _storage->current = _parameters;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA,
                     _format == PixelFormat::RGBA4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE, nullptr);
    }
    // Also marks the storage as no longer holding its uploaded image, so it must come before the
    // write even when nothing is shared.
    bindForWriting();
    if (_format == PixelFormat::RGBA4444) {
        const std::vector<uint16_t> packed = toRgba4444(image);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    return checkGl("Texture::updatePixels");
}

}  // namespace marevo
