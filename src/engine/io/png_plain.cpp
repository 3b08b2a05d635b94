// The reader of plain PNG files: 8-bit RGB or RGBA, not interlaced, every chunk whole and its CRC right. It gives
// nothing for any other file, so that libpng reads that one and refuses it or not exactly as before; it must never
// take a file that libpng would refuse, nor give other pixels than libpng's for one that it takes.
//
// The image data is inflated in one go into the picture's own buffer, then the rows are unfiltered in place: each
// row moves down to where its pixels belong, always onto bytes that were already read.
#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/io/image_codecs.h"

namespace marevo::codecs {
namespace {

constexpr size_t kSignatureSize = 8;
constexpr size_t kChunkFrame = 12;  // length, type and CRC around a chunk's data
constexpr size_t kHeaderSize = 13;
constexpr uint32_t kLongestChunk = 0x7fffffff;
// libpng refuses longer chunks than this, except image data within its bound below.
constexpr uint32_t kLongestOtherChunk = 8000000;
constexpr uint8_t kColourRgb = 2, kColourRgba = 6;
constexpr uint8_t kOpaque = 0xff;
constexpr size_t kPaletteMax = 256 * 3;

enum Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth, kFilters };

constexpr uint32_t tag(const char (&name)[5]) {
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
           uint8_t(name[3]);
}

uint32_t bigEndian(const char* bytes) {
    const auto* b = reinterpret_cast<const uint8_t*>(bytes);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isCritical(uint32_t type) { return !(type & 0x20000000); }

struct Decompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

libdeflate_decompressor* decompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, Decompressor> own{libdeflate_alloc_decompressor()};
    return own.get();
}

// libpng's own bound on one chunk of image data: the raw rows with the most that deflate can add to them.
uint64_t longestImageChunk(uint32_t width, uint32_t height, int channels) {
    uint64_t rowFactor = uint64_t(width) * channels + 1;
    uint64_t limit = height > 0xffffffffu / rowFactor ? kLongestChunk : uint64_t(height) * rowFactor;
    rowFactor = std::min<uint64_t>(rowFactor, 32566);
    limit += 6 + 5 * (limit / rowFactor + 1);
    return std::max<uint64_t>(kLongestOtherChunk, std::min<uint64_t>(limit, kLongestChunk));
}

uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// The filters with a loop of their own below: the two that nearly every row of the pack uses.
using Chunk = uint8_t __attribute__((vector_size(16)));

// Adds four pairs of bytes at once, each pair on its own, as the filters do (modulo 256).
uint32_t addBytes(uint32_t a, uint32_t b) {
    constexpr uint32_t kLow = 0x7f7f7f7f, kHigh = 0x80808080;
    return ((a & kLow) + (b & kLow)) ^ ((a ^ b) & kHigh);
}

// Each sixteen bytes of `in` are read before the sixteen of `out` that they give are written, so `out` may lie before
// `in` in the same buffer.
void unfilterUp(const uint8_t* in, uint8_t* out, const uint8_t* up, size_t size) {
    size_t i = 0;
    for (; i + sizeof(Chunk) <= size; i += sizeof(Chunk)) {
        Chunk row, above;
        std::memcpy(&row, in + i, sizeof row);
        std::memcpy(&above, up + i, sizeof above);
        row += above;
        std::memcpy(out + i, &row, sizeof row);
    }
    for (; i < size; ++i) out[i] = uint8_t(in[i] + up[i]);
}

// Four bytes a pixel: the pixel to the left is kept in a register.
void unfilterSubRgba(const uint8_t* in, uint8_t* out, size_t size) {
    uint32_t left = 0;
    for (size_t i = 0; i < size; i += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, in + i, sizeof pixel);
        left = addBytes(pixel, left);
        std::memcpy(out + i, &left, sizeof left);
    }
}

// Unfilters one row of `size` bytes from `in` to `out`, which may lie before `in` in the same buffer (never after);
// `up` is the row above, unfiltered, or zeros.
template <int Bpp>
bool unfilter(uint8_t filter, const uint8_t* in, uint8_t* out, const uint8_t* up, size_t size) {
    switch (filter) {
        case kNone: std::memmove(out, in, size); return true;
        case kSub:
            if constexpr (Bpp == 4) {
                unfilterSubRgba(in, out, size);
            } else {
                for (size_t i = 0; i < size; ++i) out[i] = uint8_t(in[i] + (i >= Bpp ? out[i - Bpp] : 0));
            }
            return true;
        case kUp: unfilterUp(in, out, up, size); return true;
        case kAverage:
            for (size_t i = 0; i < size; ++i) {
                const int left = i >= Bpp ? out[i - Bpp] : 0;
                out[i] = uint8_t(in[i] + ((left + up[i]) >> 1));
            }
            return true;
        case kPaeth:
            for (size_t i = 0; i < Bpp; ++i) out[i] = uint8_t(in[i] + up[i]);
            for (size_t i = Bpp; i < size; ++i) out[i] = uint8_t(in[i] + paeth(out[i - Bpp], up[i], up[i - Bpp]));
            return true;
        default: return false;
    }
}

// RGBA rows: the filtered rows (a filter byte, then the row) lie from the start of `pixels`; each row moves up by
// one byte for every row above it, so a row is written only over bytes of its own or of rows already done.
bool unfilterRgba(std::vector<uint8_t>& pixels, size_t width, size_t height) {
    const size_t stride = width * 4;
    const std::vector<uint8_t> zeros(stride);
    uint8_t* base = pixels.data();
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* in = base + y * (stride + 1);
        uint8_t* out = base + y * stride;
        if (!unfilter<4>(in[0], in + 1, out, y ? out - stride : zeros.data(), stride)) return false;
    }
    pixels.resize(stride * height);
    return true;
}

// RGB rows: the filtered rows lie at the end of `pixels`, from `height * (width - 1)` on. Each row is unfiltered where
// it lies, with the row above it as it was unfiltered there; only then is the row above spread out to RGBA in its
// place at the front, which ends at most where this row starts (and a row being spread writes each pixel after
// reading it, never over bytes of pixels still to come).
bool unfilterRgb(std::vector<uint8_t>& pixels, size_t width, size_t height) {
    const size_t size = width * 3, filtered = size + 1, stride = width * 4;
    const std::vector<uint8_t> zeros(size);
    uint8_t* base = pixels.data();
    uint8_t* const rows = base + height * (width - 1);
    const auto spread = [&](size_t y) {
        const uint8_t* in = rows + y * filtered + 1;
        uint8_t* out = base + y * stride;
        for (size_t x = 0; x < width; ++x, in += 3, out += 4) {
            const uint8_t r = in[0], g = in[1], b = in[2];
            out[0] = r, out[1] = g, out[2] = b, out[3] = kOpaque;
        }
    };
    for (size_t y = 0; y < height; ++y) {
        uint8_t* row = rows + y * filtered;
        if (!unfilter<3>(row[0], row + 1, row + 1, y ? row - filtered + 1 : zeros.data(), size)) return false;
        if (y) spread(y - 1);
    }
    spread(height - 1);
    return true;
}

}  // namespace

std::optional<Image> decodePlainPng(std::string_view bytes) {
    if (!isPng(bytes) || bytes.size() < kSignatureSize + kChunkFrame + kHeaderSize) return std::nullopt;
    uint32_t width = 0, height = 0;
    uint8_t colour = 0;
    uint64_t longestImage = 0;
    std::vector<std::string_view> data;  // the image data chunks, in order
    bool dataEnded = false, palette = false, ended = false;
    for (size_t at = kSignatureSize; !ended;) {
        if (bytes.size() - at < kChunkFrame) return std::nullopt;
        const uint32_t length = bigEndian(bytes.data() + at);
        if (length > kLongestChunk || bytes.size() - at - kChunkFrame < length) return std::nullopt;
        const char* name = bytes.data() + at + 4;
        if (!isLetter(name[0]) || !isLetter(name[1]) || !isLetter(name[2]) || !isLetter(name[3])) return std::nullopt;
        const std::string_view body(name + 4, length);
        const uint32_t crc = libdeflate_crc32(libdeflate_crc32(0, name, 4), body.data(), body.size());
        if (crc != bigEndian(body.data() + length)) return std::nullopt;
        const uint32_t type = bigEndian(name);
        const bool first = at == kSignatureSize;
        at += kChunkFrame + length;
        if (first != (type == tag("IHDR"))) return std::nullopt;
        if (type != tag("IDAT") && !data.empty()) dataEnded = true;
        if (type == tag("IHDR")) {
            if (length != kHeaderSize) return std::nullopt;
            width = bigEndian(body.data());
            height = bigEndian(body.data() + 4);
            colour = uint8_t(body[9]);
            const bool plain = body[8] == 8 && (colour == kColourRgb || colour == kColourRgba) && body[10] == 0 &&
                               body[11] == 0 && body[12] == 0;
            if (!plain || width == 0 || height == 0 || width > uint32_t(Image::kMaxSide) ||
                height > uint32_t(Image::kMaxSide)) {
                return std::nullopt;
            }
            longestImage = longestImageChunk(width, height, colour == kColourRgba ? 4 : 3);
        } else if (type == tag("IDAT")) {
            if (dataEnded || length > longestImage) return std::nullopt;
            data.push_back(body);
        } else if (type == tag("IEND")) {
            if (length != 0 || data.empty()) return std::nullopt;
            ended = true;
        } else if (type == tag("PLTE")) {
            // A suggested palette for a true-colour picture, which changes nothing here.
            if (palette || !data.empty() || length == 0 || length % 3 || length > kPaletteMax) return std::nullopt;
            palette = true;
        } else if (isCritical(type) || type == tag("tRNS") || length > kLongestOtherChunk) {
            return std::nullopt;
        }
    }

    const size_t channels = colour == kColourRgba ? 4 : 3;
    const size_t filteredSize = size_t(height) * (width * channels + 1);
    std::string joined;
    std::string_view compressed = data.front();
    if (data.size() > 1) {
        for (std::string_view part : data) joined.append(part);
        compressed = joined;
    }
    Image image;
    image.width = int(width);
    image.height = int(height);
    image.pixels.resize(std::max(filteredSize, size_t(width) * height * 4));
    uint8_t* into = image.pixels.data() + (channels == 4 ? 0 : image.pixels.size() - filteredSize);
    size_t read = 0, written = 0;
    libdeflate_decompressor* inflater = decompressor();
    if (!inflater ||
        libdeflate_zlib_decompress_ex(inflater, compressed.data(), compressed.size(), into, filteredSize, &read,
                                      &written) != LIBDEFLATE_SUCCESS ||
        read != compressed.size() || written != filteredSize) {
        return std::nullopt;
    }
    const bool unfiltered =
        channels == 4 ? unfilterRgba(image.pixels, width, height) : unfilterRgb(image.pixels, width, height);
    if (!unfiltered) return std::nullopt;
    return image;
}

}  // namespace marevo::codecs
