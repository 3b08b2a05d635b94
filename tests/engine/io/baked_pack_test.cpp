// The pack as the baker writes it, read by the engine's own readers: pictures decode, and the score font's page
// holds every glyph that its text file places on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/io/image.h"
#include "support/paths.h"

namespace marevo {
namespace {

std::string readPackFile(const std::string& name) {
    std::ifstream file(test::assetsFolder() + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The numbers of a bitmap font's line ("char id=48 x=2 ...") by key.
std::map<std::string, int> fields(const std::string& line) {
    std::map<std::string, int> out;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        if (equals != std::string::npos && word[equals + 1] != '"') {
            out[word.substr(0, equals)] = std::stoi(word.substr(equals + 1));
        }
    }
    return out;
}

TEST(BakedPack, TheEmptyPictureIsOneTransparentPixel) {
    std::string error;
    const auto image = Image::decode(readPackFile("base/none.png"), false, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 1);
    EXPECT_EQ(image->height, 1);
    EXPECT_EQ(image->pixels, std::vector<uint8_t>(4, 0));
}

TEST(BakedPack, TheScoreFontPageHoldsEveryGlyphItPlaces) {
    std::istringstream font(readPackFile("fonts/textnum.fnt"));
    std::string error;
    const auto page = Image::decode(readPackFile("fonts/textnum.png"), false, &error);
    ASSERT_TRUE(page) << error;
    int glyphs = 0;
    for (std::string line; std::getline(font, line);) {
        auto values = fields(line);
        if (line.starts_with("common ")) {
            EXPECT_EQ(values["scaleW"], page->width);
            EXPECT_EQ(values["scaleH"], page->height);
        } else if (line.starts_with("char ")) {
            ++glyphs;
            EXPECT_LE(values["x"] + values["width"], page->width) << line;
            EXPECT_LE(values["y"] + values["height"], page->height) << line;
            // Some pixel of the glyph's rectangle shows: the rectangle is where the glyph was drawn.
            bool inked = false;
            for (int y = values["y"]; y < values["y"] + values["height"] && !inked; ++y) {
                for (int x = values["x"]; x < values["x"] + values["width"] && !inked; ++x) {
                    inked = page->pixels[(y * page->width + x) * 4 + 3] > 0;
                }
            }
            EXPECT_TRUE(inked) << line;
        }
    }
    EXPECT_GE(glyphs, 10) << "the ten digits at least";
}

}  // namespace
}  // namespace marevo
