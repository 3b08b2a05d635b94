/*
 * Turns PNG and JPEG bytes into RGBA pixels and back, leaving the formats themselves to the
 * codecs. Decoding yields straight colours, which are multiplied by alpha afterwards if the caller
 * asks. Every encoding first passes one check that the pixel buffer fits the stated size. Loading
 * and saving go through Files, so they follow its search paths and its atomic writing.
 */
#include "engine/io/image.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/image_codecs.h"

namespace marevo {
namespace {

constexpr int kFull = 255;

// colour * alpha / 255, rounded to the nearest: exact for every pair of bytes, without a division.
uint8_t multiplied(uint32_t colour, uint32_t alpha) {
    // For colour 200 and alpha 128 the product is 25600 + 128 = 25728; adding 25728 >> 8 = 100
    // gives 25828, and >> 8 gives 100, where the true quotient is 100.39.
    const uint32_t product = colour * alpha + 128;
    return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

// Most pixels of a picture are fully opaque, which stay as they are, or fully clear, which become zero.
void premultiplyPixels(std::vector<uint8_t>& pixels) {
    uint8_t* pixel = pixels.data();
    uint8_t* const end = pixel + pixels.size();
    for (; pixel + 4 <= end; pixel += 4) {
        const uint8_t alpha = pixel[3];
        if (alpha == kFull) continue;
        if (alpha == 0) {
            pixel[0] = pixel[1] = pixel[2] = 0;
            continue;
        }
        pixel[0] = multiplied(pixel[0], alpha);
        pixel[1] = multiplied(pixel[1], alpha);
        pixel[2] = multiplied(pixel[2], alpha);
    }
}

uint8_t divided(uint8_t colour, uint8_t alpha) {
    // Alpha must not be 0 here. Half of alpha is added to round to the nearest, and the limit
    // catches a colour greater than its alpha. Colour 100 with alpha 128 gives 25564 / 128 = 199,
    // so a 200 that was multiplied may come back one lower.
    return static_cast<uint8_t>(std::min(kFull, (colour * kFull + alpha / 2) / alpha));
}

bool isWhole(const Image& image) {
    // The codecs work out row addresses from width and height alone, so a shorter buffer would be
    // read past its end.
    return image.width > 0 && image.height > 0 && image.width <= Image::kMaxSide && image.height <= Image::kMaxSide &&
           image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
}

bool endsWithIgnoringCase(const std::string& text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    // Only the text is lowered, so `ending` itself must be given in lower case. The cast matters
    // because tolower is undefined for negative char values.
    return std::equal(ending.begin(), ending.end(), text.end() - ending.size(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

constexpr const char* kNotWhole = "the image has no pixels or not as many as its size says";

std::optional<std::string> encoded(const Image& image, bool jpeg, int quality, std::string& reason) {
    if (!isWhole(image)) {
        reason = kNotWhole;
        return std::nullopt;
    }
    // The pixels are encoded as they stand, premultiplied or not; a caller that wants straight
    // colours in the file calls unpremultiplied first.
    return jpeg ? codecs::encodeJpeg(image, quality, reason) : codecs::encodePng(image, reason);
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes, bool premultiply, std::string* error) {
    std::string reason;
    std::optional<Image> image;
    // The content decides, not the name, so a JPEG stored under a ".png" name still loads.
    if (codecs::isPng(bytes)) {
        image = codecs::decodePng(bytes, reason);
    } else if (codecs::isJpeg(bytes)) {
        image = codecs::decodeJpeg(bytes, reason);
    } else {
        reason = "neither PNG nor JPEG";
    }
    if (!image) {
        if (error) *error = reason;
        return std::nullopt;
    }
    if (premultiply) premultiplyPixels(image->pixels);
    image->premultiplied = premultiply;
    return image;
}

std::optional<Image> Image::load(const std::string& name, bool premultiply) {
    const std::optional<std::string> bytes = Files::instance().readRequired(name);
    if (!bytes) return std::nullopt;
    std::string error;
    auto image = decode(*bytes, premultiply, &error);
    if (!image) logError("{} is not a picture: {}", name, error);
    return image;
}

Image Image::unpremultiplied() const {
    Image copy = *this;
    copy.premultiplied = false;
    // The division happens whatever the flag says, so this is meant for a picture whose colours
    // have been multiplied.
    for (size_t i = 0; i + 3 < copy.pixels.size(); i += 4) {
        const uint8_t alpha = copy.pixels[i + 3];
        for (size_t c = i; c < i + 3; ++c) copy.pixels[c] = alpha ? divided(copy.pixels[c], alpha) : 0;
    }
    return copy;
}

std::optional<std::string> Image::encodePng() const {
    std::string reason;
    std::optional<std::string> bytes = encoded(*this, false, 0, reason);
    if (!bytes) logError("cannot encode a {}x{} picture as PNG: {}", width, height, reason);
    return bytes;
}

std::optional<std::string> Image::encodeJpeg(int quality) const {
    std::string reason;
    std::optional<std::string> bytes = encoded(*this, true, quality, reason);
    if (!bytes) logError("cannot encode a {}x{} picture as JPEG: {}", width, height, reason);
    return bytes;
}

bool Image::save(const std::string& path) const {
    const bool jpeg = endsWithIgnoringCase(path, ".jpg") || endsWithIgnoringCase(path, ".jpeg");
    std::string reason;
    const std::optional<std::string> bytes = encoded(*this, jpeg, kJpegQuality, reason);
    if (!bytes) {
        logError("cannot save {}: {}", path, reason);
        return false;
    }
    return Files::writeAtomically(path, *bytes);
}

}  // namespace marevo
