// JPEG through libjpeg. Like libpng it reports errors by a long jump, so the calls into it happen in functions that
// own nothing with a destructor.
#include <cstdio>  // jpeglib.h needs FILE

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <vector>

#include "engine/io/image_codecs.h"

namespace marevo::codecs {
namespace {

// The level libjpeg passes for a warning; trace messages have levels from 0 up.
constexpr int kWarning = -1;

// `manager` must stay the first member: libjpeg only knows a pointer to it, and the callbacks cast
// that pointer back to the whole struct.
struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    bool cutOff = false;
};

void onError(j_common_ptr codec) {
    auto* errors = reinterpret_cast<Errors*>(codec->err);
    codec->err->format_message(codec, errors->message);
    // libjpeg requires that error_exit never returns. The message is formatted first, because the
    // caller reads it after the jump.
    std::longjmp(errors->jump, 1);
}

// libjpeg pads a cut-off file with grey and only warns; a picture that lost its end is damaged all the same.
void onMessage(j_common_ptr codec, int level) {
    // Other warnings and trace messages are dropped here, so nothing reaches stderr and decoding
    // goes on.
    auto* errors = reinterpret_cast<Errors*>(codec->err);
    if (level == kWarning && codec->err->msg_code == JWRN_JPEG_EOF) errors->cutOff = true;
}

Errors* watch(Errors& errors) {
    // This fills in every handler, so our own must be set after it.
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onError;
    errors.manager.emit_message = onMessage;
    return &errors;
}

bool readHeader(jpeg_decompress_struct& codec, std::string_view bytes, int& width, int& height) {
    // A jump target is valid only while the function that called setjmp is running, so each helper
    // sets its own before its first libjpeg call.
    if (setjmp(reinterpret_cast<Errors*>(codec.err)->jump)) return false;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&codec, TRUE);
    // Checked before decompression starts and before the caller sizes its buffer. ERREXIT1 ends in
    // onError, so a picture that is too large returns false with a message like any other error.
    if (codec.image_width > Image::kMaxSide || codec.image_height > Image::kMaxSide) {
        ERREXIT1(&codec, JERR_IMAGE_TOO_BIG, Image::kMaxSide);
    }
    // Must come after the header is read, which picks a default, and before decompression starts,
    // which fixes the output format.
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    width = static_cast<int>(codec.output_width);
    height = static_cast<int>(codec.output_height);
    return true;
}

bool readRows(jpeg_decompress_struct& codec, JSAMPARRAY rows) {
    if (setjmp(reinterpret_cast<Errors*>(codec.err)->jump)) return false;
    while (codec.output_scanline < codec.output_height) {
        // libjpeg may deliver fewer rows than asked for; output_scanline advances by what it gave,
        // so the next call goes on from there.
        jpeg_read_scanlines(&codec, rows + codec.output_scanline, codec.output_height - codec.output_scanline);
    }
    jpeg_finish_decompress(&codec);
    return true;
}

bool writeAll(jpeg_compress_struct& codec, const Image& image, int quality, unsigned char** out, unsigned long* size) {
    if (setjmp(reinterpret_cast<Errors*>(codec.err)->jump)) return false;
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, out, size);
    codec.image_width = image.width;
    codec.image_height = image.height;
    codec.input_components = 4;
    codec.in_color_space = JCS_EXT_RGBA;  // the alpha byte is read past and dropped
    // The defaults depend on the input colour space, so that is set first; quality comes after,
    // because the defaults would overwrite it.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        // For a picture 10 pixels wide, the row with index 2 starts at byte 2 * 10 * 4 = 80.
        auto* row =
            const_cast<uint8_t*>(image.pixels.data()) + static_cast<size_t>(codec.next_scanline) * image.width * 4;
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

}  // namespace

bool isJpeg(std::string_view bytes) { return bytes.starts_with("\xff\xd8\xff"); }

std::optional<Image> decodeJpeg(std::string_view bytes, std::string& error) {
    Errors errors;
    // Zeroed, so that destroying it below is harmless even if creating it failed.
    jpeg_decompress_struct codec{};
    codec.err = &watch(errors)->manager;
    std::optional<Image> image;
    if (Image read; readHeader(codec, bytes, read.width, read.height)) {
        read.pixels.resize(static_cast<size_t>(read.width) * read.height * 4);
        std::vector<JSAMPROW> rows(read.height);
        for (int y = 0; y < read.height; ++y) rows[y] = read.pixels.data() + static_cast<size_t>(y) * read.width * 4;
        // A cut-off file can get through readRows without an error, so the flag is checked as well
        // before the picture is accepted.
        if (readRows(codec, rows.data()) && !errors.cutOff) image = std::move(read);
    }
    jpeg_destroy_decompress(&codec);
    if (!image) error = errors.cutOff ? "the file is cut off" : errors.message;
    return image;
}

std::optional<std::string> encodeJpeg(const Image& image, int quality, std::string& error) {
    Errors errors;
    jpeg_compress_struct codec{};
    codec.err = &watch(errors)->manager;
    // Null and zero make jpeg_mem_dest allocate the buffer itself; both are filled in once
    // compression finishes.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    std::optional<std::string> written;
    if (writeAll(codec, image, quality, &out, &size)) written.emplace(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&codec);
    std::free(out);
    if (!written) error = errors.message;
    return written;
}

}  // namespace marevo::codecs
