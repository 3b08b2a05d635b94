/*
 * Builds small PNG and JPEG pictures, sends them through Image and compares the pixels with values
 * worked out here. encodeRaw drives libpng directly to write the layouts a RawPng describes, while
 * opaqueGradient feeds Image's own encoders for the round trips. Refusals show up in two ways:
 * decode fills an error string, while load and save report through the global log sink. The tests
 * that install a sink clear it again before their locals go away, and the one that loads by
 * relative name first sets the search paths of the shared Files instance.
 */
#include "engine/io/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <filesystem>
#include <thread>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "support/paths.h"

namespace marevo {
namespace {

using Pixels = std::vector<uint8_t>;

// A PNG in any of the file's own layouts, as other programs write them.
struct RawPng {
    // The tests fill these fields by position, so their order is part of every braced case. The
    // type is a PNG_COLOR_TYPE value and the depth counts bits per sample, not per pixel.
    int width, height, type, depth;
    bool interlaced = false;
    Pixels rows;  // packed rows as the file stores them, without filter bytes
    std::vector<png_color> palette = {};
    Pixels transparency = {};                    // tRNS of a palette
    std::optional<png_color_16> colourKey = {};  // tRNS of grey or RGB
};

// libpng calls this for each piece of output; the io pointer is the string handed to
// png_set_write_fn.
void append(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

// libpng reports an error by jumping back to the setjmp, which then returns false. Keep objects
// with destructors out of this function, since the jump would skip them; the caller owns the row
// table and both libpng structs for that reason.
bool writeInto(const RawPng& raw, png_structp png, png_infop info, std::string* out, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, append, nullptr);
    png_set_IHDR(png, info, raw.width, raw.height, raw.depth, raw.type,
                 raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which writes the chunks that
    // precede the pixels.
    if (!raw.palette.empty()) png_set_PLTE(png, info, raw.palette.data(), static_cast<int>(raw.palette.size()));
    if (!raw.transparency.empty()) {
        png_set_tRNS(png, info, raw.transparency.data(), static_cast<int>(raw.transparency.size()), nullptr);
    }
    if (raw.colourKey) png_set_tRNS(png, info, nullptr, 0, &*raw.colourKey);
    png_write_info(png, info);
    if (raw.depth == 16) png_set_swap(png);  // the rows below are little-endian
    // With Adam7 set, png_write_image makes all the passes itself, so interlaced and plain
    // pictures take the same whole rows.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Takes its picture by value because libpng wants pointers to mutable rows.
std::string encodeRaw(RawPng raw) {
    // The row length comes from the data, not from width and depth: three 1-bit pixels in one byte
    // give a stride of 1. The height must not be zero, and the rows must all be equally long.
    const size_t stride = raw.rows.size() / raw.height;
    std::vector<png_bytep> rows;
    for (int y = 0; y < raw.height; ++y) rows.push_back(raw.rows.data() + y * stride);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string out;
    const bool written = writeInto(raw, png, info, &out, rows.data());
    // Reached after success and after a libpng error alike, so the structs are freed either way.
    png_destroy_write_struct(&png, &info);
    EXPECT_TRUE(written);
    return out;
}

// Red runs from 0 to 255 across and green from 0 to 255 down. Both sides must be at least 2,
// because the divisors are width - 1 and height - 1. At width 40, x = 20 gives 5100 / 39 = 130.
Image opaqueGradient(int width, int height) {
    Image image{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t r = static_cast<uint8_t>(x * 255 / (width - 1)),
                          g = static_cast<uint8_t>(y * 255 / (height - 1));
            image.pixels.insert(image.pixels.end(), {r, g, 128, 255});
        }
    }
    return image;
}

// The packed cases read from the high bits down: 0b10100000 holds the grey pixels 1, 0, 1 and five
// bits of padding, and 0x01 0x20 holds the palette indices 0, 1, 2. The third palette colour has
// no transparency entry and so comes out opaque. A pixel equal to the colour key gets alpha 0 but
// keeps its colour.
TEST(Image, EveryPngLayoutDecodesToStraightRgba8) {
    const uint16_t half = 0x8080;  // 16-bit samples are written little-endian here
    const struct {
        const char* layout;
        RawPng raw;
        Pixels rgba;
    } cases[] = {
        {"grey 8", {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {0, 200}}, {0, 0, 0, 255, 200, 200, 200, 255}},
        {"grey 1",
         {3, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0b10100000}},
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey and alpha", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {90, 30}}, {90, 90, 90, 30}},
        {"grey with a key",
         {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {7, 8}, {}, {}, png_color_16{0, 0, 0, 0, 7}},
         {7, 7, 7, 0, 8, 8, 8, 255}},
        {"palette 4 with alpha",
         {3, 1, PNG_COLOR_TYPE_PALETTE, 4, false, {0x01, 0x20}, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, {255, 128}},
         {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255}},
        {"rgb 8 with a key",
         {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {1, 2, 3, 4, 5, 6}, {}, {}, png_color_16{0, 4, 5, 6, 0}},
         {1, 2, 3, 255, 4, 5, 6, 0}},
        {"rgb 16",
         {1, 1, PNG_COLOR_TYPE_RGB, 16, false, {0xff, 0xff, half & 0xff, half >> 8, 0, 0}},
         {255, 128, 0, 255}},
        {"rgba 16",
         {1, 1, PNG_COLOR_TYPE_RGBA, 16, false, {0, 0, 0xff, 0xff, 0, 0, half & 0xff, half >> 8}},
         {0, 255, 0, 128}},
    };
    for (const auto& [layout, raw, rgba] : cases) {
        std::string error;
        const auto image = Image::decode(encodeRaw(raw), false, &error);
        ASSERT_TRUE(image) << layout << ": " << error;
        EXPECT_EQ(image->width, raw.width) << layout;
        EXPECT_EQ(image->pixels, rgba) << layout;
        EXPECT_FALSE(image->premultiplied);
    }
}

// At 7 by 5 the Adam7 passes hold 1, 1, 2, 4, 4, 9 and 14 pixels, so none is empty and several
// have partial blocks at the edge.
TEST(Image, AnInterlacedPngDecodesLikeTheStraightOne) {
    Image source{7, 5};
    // 37 is odd, so these 140 bytes are all different modulo 256 and a misplaced pixel cannot go
    // unnoticed.
    for (int i = 0; i < 7 * 5 * 4; ++i) source.pixels.push_back(static_cast<uint8_t>(i * 37));
    const auto image = Image::decode(encodeRaw({7, 5, PNG_COLOR_TYPE_RGBA, 8, true, source.pixels}), false);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, source.pixels);
}

TEST(Image, PngAndJpegRoundTripThroughFiles) {
    test::TempFolder folder;
    Image source = opaqueGradient(40, 30);
    source.pixels[3] = 0;  // one transparent pixel, which JPEG cannot keep
    // The capitals in the second name check that the format is chosen without regard to the case
    // of the extension.
    const std::string png = folder.path().string() + "/dish.png", jpeg = folder.path().string() + "/dish.JPG";
    ASSERT_TRUE(source.save(png));
    ASSERT_TRUE(source.save(jpeg));

    const auto fromPng = Image::decode(*Files::instance().read(png), false);
    ASSERT_TRUE(fromPng);
    EXPECT_EQ(fromPng->pixels, source.pixels);

    const std::string jpegBytes = *Files::instance().read(jpeg);
    // Every JPEG stream starts with these two bytes, so the extension really did select the
    // encoder.
    ASSERT_EQ(jpegBytes.substr(0, 2), "\xff\xd8");
    // Premultiplying by an alpha of 255 changes nothing, so the straight source colours still
    // serve as the reference.
    const auto fromJpeg = Image::decode(jpegBytes, true);
    ASSERT_TRUE(fromJpeg);
    ASSERT_EQ(fromJpeg->width, 40);
    ASSERT_EQ(fromJpeg->height, 30);
    int worst = 0;
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        const int wanted = i % 4 == 3 ? 255 : source.pixels[i];
        worst = std::max(worst, std::abs(fromJpeg->pixels[i] - wanted));
    }
    EXPECT_LE(worst, 12) << "a smooth picture survives JPEG closely, and its alpha is opaque";
}

// 200 * 128 / 255 is 100.4 and becomes 100, while alpha 0 wipes the colour. The two threads ask
// for opposite flags, so a setting shared between decodings would soon give one of them the
// other's pixels.
TEST(Image, PremultiplyingBelongsToEachDecodingEvenOnTwoThreads) {
    const std::string bytes = *Image{2, 1, false, {200, 100, 50, 128, 255, 255, 255, 0}}.encodePng();
    const Pixels straight = {200, 100, 50, 128, 255, 255, 255, 0};
    const Pixels multiplied = {100, 50, 25, 128, 0, 0, 0, 0};
    std::atomic<int> wrong = 0;
    auto decodeMany = [&](bool premultiply) {
        for (int i = 0; i < 300; ++i) {
            const auto image = Image::decode(bytes, premultiply);
            if (!image || image->premultiplied != premultiply ||
                image->pixels != (premultiply ? multiplied : straight)) {
                ++wrong;
            }
        }
    };
    std::thread a(decodeMany, true), b(decodeMany, false);
    // Both joins must come before the count is read and before the locals the lambda refers to are
    // destroyed.
    a.join();
    b.join();
    EXPECT_EQ(wrong, 0);
}

TEST(Image, PremultiplyingRoundsEveryColourAndAlphaToTheNearest) {
    // One pixel for each pair of colour and alpha; the red, green and blue of a pixel differ so that none is skipped.
    Image straight{256, 256, false, {}};
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int colour = 0; colour < 256; ++colour) {
            // Each of the three formulas maps 0..255 onto itself without repeats, so every channel
            // meets every value at every alpha.
            straight.pixels.insert(straight.pixels.end(),
                                   {uint8_t(colour), uint8_t(255 - colour), uint8_t(colour ^ 0x55), uint8_t(alpha)});
        }
    }
    const auto image = Image::decode(*straight.encodePng(), true);
    ASSERT_TRUE(image);
    int wrong = 0;
    for (size_t i = 0; i < image->pixels.size(); ++i) {
        // Setting the two low bits finds the alpha byte of the same pixel: byte 5 leads to byte 7.
        const int alpha = straight.pixels[i | 3];
        // Adding 127 before the division rounds to the nearest; ties cannot occur because 255 is
        // odd.
        const int wanted = i % 4 == 3 ? alpha : (straight.pixels[i] * alpha + 127) / 255;
        if (image->pixels[i] != wanted && ++wrong <= 3) ADD_FAILURE() << "byte " << i << ": " << int(image->pixels[i]);
    }
    EXPECT_EQ(wrong, 0);
}

// 100 * 255 / 128 = 199.2 gives 199, and 10 * 255 / 100 = 25.5 rounds up to 26. 200 at alpha 100
// would be 510 and is held at 255. Alpha 0 gives zeros whatever colour was stored.
TEST(Image, UnpremultiplyingDividesByAlphaWithinRange) {
    const Image premultiplied{4, 1, true, {100, 50, 25, 128, 9, 9, 9, 0, 200, 10, 0, 100, 255, 255, 255, 255}};
    const Image straight = premultiplied.unpremultiplied();
    EXPECT_FALSE(straight.premultiplied);
    EXPECT_EQ(straight.pixels, (Pixels{199, 100, 50, 128, 0, 0, 0, 0, 255, 26, 0, 100, 255, 255, 255, 255}));
}

TEST(Image, CutOffOrGarbledPicturesAreRefusedWithAReason) {
    const std::string png = *opaqueGradient(16, 16).encodePng();
    const std::string jpeg = *opaqueGradient(16, 16).encodeJpeg();
    // Starts at length 0, so empty input has to give a reason too.
    for (size_t length = 0; length < png.size(); length += 7) {
        const std::string cut = png.substr(0, length);
        std::string error;
        EXPECT_FALSE(Image::decode(cut, false, &error)) << length;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(Image::decode(jpeg.substr(0, jpeg.size() * 2 / 3), false, &error));
    EXPECT_EQ(error, "the file is cut off");

    std::string garbled = png;
    garbled[garbled.size() / 2] ^= 0x55;  // inside the compressed pixels: their checksum no longer matches
    EXPECT_FALSE(Image::decode(garbled, false, &error));
    EXPECT_FALSE(Image::decode("GIF89a", false, &error));
    EXPECT_EQ(error, "neither PNG nor JPEG");

    // A well-formed file just one pixel over the limit, so only the size can be the cause of
    // refusal.
    RawPng huge{Image::kMaxSide + 1, 1, PNG_COLOR_TYPE_GRAY, 8, false, Pixels(Image::kMaxSide + 1)};
    EXPECT_FALSE(Image::decode(encodeRaw(huge), false, &error)) << "a side beyond any texture is taken as damage";
}

TEST(Image, SavingAnIncompleteImageOrIntoNoFolderFailsLogsAndWritesNothing) {
    test::TempFolder folder;
    const std::string path = folder.path().string() + "/a.png";
    const std::string unwritable = folder.path().string() + "/none/a.png";
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    // A 4 by 4 picture needs 64 bytes and gets 10. The extra parentheses keep the macro from
    // splitting its argument at the commas in the braces.
    EXPECT_FALSE((Image{4, 4, false, Pixels(10)}.save(path)));
    EXPECT_FALSE(opaqueGradient(4, 4).save(unwritable));
    setLogSink({});
    EXPECT_FALSE(std::filesystem::exists(path));
    // An empty folder also rules out a leftover partial file under another name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find(path), std::string::npos);
    EXPECT_NE(errors[1].find(unwritable), std::string::npos);
}

TEST(Image, LoadingAMissingOrDamagedPictureLogsOneLineNamingIt) {
    test::TempFolder pack;
    const std::string png = *opaqueGradient(8, 8).encodePng();
    pack.write("images/plate.png", png);
    pack.write("images/cut.png", png.substr(0, png.size() / 2));
    Files::instance().setSearchPaths({pack.path()});
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    const auto plate = Image::load("images/plate.png", true);
    EXPECT_FALSE(Image::load("images/cut.png", true));
    EXPECT_FALSE(Image::load("images/none.png", true));
    // Cleared ahead of the assertions, because a failing ASSERT returns at once and would leave a
    // sink that refers to a dead vector.
    setLogSink({});
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate->premultiplied);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("images/cut.png"), std::string::npos);
    EXPECT_NE(errors[1].find("images/none.png"), std::string::npos);
}

}  // namespace
}  // namespace marevo
