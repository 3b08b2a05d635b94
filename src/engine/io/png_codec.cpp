// PNG. The pack's own pictures, 8-bit RGB and RGBA without interlacing, are read here: the chunks, one inflate of the
// whole image data (libdeflate) and the row filters, all in the picture's own buffer. Every other kind of file, and
// every file in which this reader finds anything amiss, goes through libpng, which decides as it always has.
//
// libpng reports errors by jumping back to a setjmp, so each call into it happens in a function that owns nothing
// with a destructor; the pixels and the row table belong to the caller.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "engine/io/image_codecs.h"

namespace marevo::codecs {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr uint8_t kOpaque = 0xff;

struct Stream {
    std::string_view bytes;
    size_t offset = 0;
    std::string* written = nullptr;
    char error[256] = {};
};

void onError(png_structp png, png_const_charp message) {
    auto* stream = static_cast<Stream*>(png_get_error_ptr(png));
    if (!stream->error[0]) std::snprintf(stream->error, sizeof stream->error, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep into, png_size_t count) {
    auto* stream = static_cast<Stream*>(png_get_io_ptr(png));
    if (count > stream->bytes.size() - stream->offset) png_error(png, "the file is cut off");
    std::memcpy(into, stream->bytes.data() + stream->offset, count);
    stream->offset += count;
}

void writeBytes(png_structp png, png_bytep from, png_size_t count) {
    static_cast<Stream*>(png_get_io_ptr(png))->written->append(reinterpret_cast<const char*>(from), count);
}

void flushNothing(png_structp) {}

// Reads the header and sets up the conversions that turn grey, palette, 16-bit and interlaced pictures into RGBA8.
bool readHeader(png_structp png, png_infop info, Stream& stream, int& width, int& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &stream, readBytes);
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS);
    if (transparentColour) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !transparentColour) png_set_filler(png, kOpaque, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row size");
    return true;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

bool writeAll(png_structp png, png_infop info, Stream& stream, const Image& image, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &stream, writeBytes, flushNothing);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

std::vector<png_bytep> rowTable(const Image& image) {
    std::vector<png_bytep> rows(image.height);
    auto* pixels = const_cast<uint8_t*>(image.pixels.data());  // libpng's writer does not change them
    for (int y = 0; y < image.height; ++y) rows[y] = pixels + static_cast<size_t>(y) * image.width * 4;
    return rows;
}

}  // namespace

bool isPng(std::string_view bytes) { return bytes.starts_with(kSignature); }

std::optional<Image> decodePng(std::string_view bytes, std::string& error) {
    if (std::optional<Image> image = decodePlainPng(bytes)) return image;
    return decodePngThroughLibpng(bytes, error);
}

std::optional<Image> decodePngThroughLibpng(std::string_view bytes, std::string& error) {
    Stream stream{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &stream, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::optional<Image> image;
    if (!info) {
        std::snprintf(stream.error, sizeof stream.error, "out of memory");
    } else if (Image read; readHeader(png, info, stream, read.width, read.height)) {
        read.pixels.resize(static_cast<size_t>(read.width) * read.height * 4);
        if (readRows(png, info, rowTable(read).data())) image = std::move(read);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!image) error = stream.error;
    return image;
}

std::optional<std::string> encodePng(const Image& image, std::string& error) {
    std::string written;
    Stream stream;
    stream.written = &written;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &stream, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool done = info && writeAll(png, info, stream, image, rowTable(image).data());
    png_destroy_write_struct(&png, &info);
    if (!done) {
        error = info ? stream.error : "out of memory";
        return std::nullopt;
    }
    return written;
}

}  // namespace marevo::codecs
