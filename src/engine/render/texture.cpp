#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/io/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace marevo {
namespace {

std::vector<uint16_t> toRgba4444(const Image& image) {
    std::vector<uint16_t> packed(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < packed.size(); ++i) {
        const uint8_t* p = &image.pixels[i * 4];
        packed[i] = static_cast<uint16_t>(((p[0] >> 4) << 12) | ((p[1] >> 4) << 8) | ((p[2] >> 4) << 4) | (p[3] >> 4));
    }
    return packed;
}

void setLinearClamped() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool fits(const Image& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
}

constexpr int kBitsPerWord = 64;
constexpr size_t kAlpha = 3;
// A weight that no filter of eight or more bits gives a pixel.
constexpr float kNegligibleWeight = 1.0f / 512;

size_t wordsPerRow(int width) { return static_cast<size_t>((width + kBitsPerWord - 1) / kBitsPerWord); }

// Main thread only, as every texture is.
size_t gBytesAlive = 0;

}  // namespace

size_t Texture::bytesAlive() { return gBytesAlive; }

size_t Texture::bytes() const {
    const size_t perPixel = _format == PixelFormat::RGBA4444 ? 2 : 4;
    return static_cast<size_t>(_width) * _height * perPixel;
}

Texture* Texture::create(const Image& image) {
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
    gBytesAlive += texture->bytes();
    glGenTextures(1, &texture->_name);
    texture->learnOpacity(std::move(opacity));
    texture->uploadPixels(image);
    return texture;
}

Texture* Texture::createEmpty(int width, int height, PixelFormat format) {
    if (width <= 0 || height <= 0) {
        logError("Texture: cannot make an empty texture of {} x {}", width, height);
        return nullptr;
    }
    Texture* texture = make<Texture>();
    texture->_width = width;
    texture->_height = height;
    texture->_format = format;
    gBytesAlive += texture->bytes();
    glGenTextures(1, &texture->_name);
    glBindTexture(GL_TEXTURE_2D, texture->_name);
    setLinearClamped();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA,
                 format == PixelFormat::RGBA4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE, nullptr);
    checkGl("Texture::createEmpty");
    return texture;
}

Texture::~Texture() {
    gBytesAlive -= bytes();
    if (_name) glDeleteTextures(1, &_name);
}

bool Texture::upload(const Image& image) {
    learnOpacity(Opacity::of(image));
    return uploadPixels(image);
}

bool Texture::uploadPixels(const Image& image) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, _name);
    setLinearClamped();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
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
        return std::clamp(static_cast<int>(std::floor(at * size - 0.5f + kNegligibleWeight)), 0, size - 1);
    };
    auto last = [](float at, int size) {
        return std::clamp(static_cast<int>(std::ceil(at * size - 0.5f - kNegligibleWeight)), 0, size - 1);
    };
    const int x0 = first(lowest.x, _width), x1 = last(highest.x, _width);
    const int y0 = first(lowest.y, _height), y1 = last(highest.y, _height);
    const size_t words = wordsPerRow(_width);
    for (int y = y0; y <= y1; ++y) {
        const uint64_t* row = &_opaqueBits[y * words];
        for (int x = x0; x <= x1;) {
            const int bit = x % kBitsPerWord, lastBit = std::min(x1 - x + bit, kBitsPerWord - 1);
            const int count = lastBit - bit + 1;
            const uint64_t mask = (count == kBitsPerWord ? ~uint64_t{0} : ((uint64_t{1} << count) - 1)) << bit;
            if ((row[x / kBitsPerWord] & mask) != mask) return false;
            x += count;
        }
    }
    return true;
}

void Texture::setTexParameters(GLint minFilter, GLint magFilter, GLint wrapS, GLint wrapT) {
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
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
    glDeleteTextures(1, &_name);
    glGenTextures(1, &_name);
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
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_format == PixelFormat::RGBA4444) {
        const std::vector<uint16_t> packed = toRgba4444(image);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, packed.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    return checkGl("Texture::updatePixels");
}

}  // namespace marevo
