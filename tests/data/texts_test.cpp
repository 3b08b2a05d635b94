/*
 * Checks that the translated texts can be shown: the font must have a glyph for their characters,
 * and story lines must fit the bubble. Both tests choose Chinese and then English, read the tables
 * in that language and turn the UTF-8 texts into code points with decode. The tables follow the
 * current language, so it has to be set before the texts are fetched.
 */
#include "data/common_template.h"
#include "data/config_language_setting.h"
#include "data/food_template.h"
#include "data/message_template.h"
#include "data/story_template.h"
#include "engine/io/settings.h"
#include "support/paths.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <set>

namespace marevo {
namespace {

// The game's font.
constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The story bubble holds three lines of this many characters; the Chinese ones are twice as wide.
constexpr size_t kBubbleLines = 3;
// Counted in narrow characters, so a line holds 48 Latin letters or 24 Chinese characters.
constexpr size_t kBubbleWidth = 48;
constexpr size_t kWideCharacter = 2;

// Expects well-formed UTF-8. The first byte gives the length, and the following bytes add six bits
// each.
std::u32string decode(const std::string& text) {
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask drops the length bits of the first byte: for three bytes 0x3F >> 2 is 0x0F. So
        // E4 B9 99 gives 4, then 0x139, then U+4E59.
        char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        result += code;
        i += length;
    }
    return result;
}

// Every text of every translated table in the current language.
std::vector<std::pair<std::string, std::string>> allTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, row] : ConfigDataTemplate<FoodTemplate>::mapdata()) texts.emplace_back(key, row->name);
    for (const auto& [key, row] : ConfigDataTemplate<MessageTemplate>::mapdata()) texts.emplace_back(key, row->text);
    for (const auto& [key, row] : ConfigDataTemplate<StoryTemplate>::mapdata()) texts.emplace_back(key, row->text);
    for (const auto& [key, row] : ConfigDataTemplate<CommonTemplate>::mapdata()) texts.emplace_back(key, row->value);
    return texts;
}

class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::instance().open(folder.path() / "settings");
        ConfigLanguageSetting::release();
    }
    void TearDown() override { ConfigLanguageSetting::release(); }

    test::TempFolder folder;
};

TEST_F(TextsTest, TheFontHasAGlyphForEveryCharacterOfBothLanguages) {
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, kFont, 0, &face), 0) << kFont;

    size_t characters = 0;
    for (int language : {kLanguageChinese, 0}) {
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        for (const auto& [key, text] : allTexts()) {
            for (char32_t code : decode(text)) {
                // A line break is not drawn, so it needs no glyph.
                if (code == U'\n') continue;
                ++characters;
                // FreeType answers 0 for a character that the font lacks.
                EXPECT_NE(FT_Get_Char_Index(face, code), 0u)
                    << key << " in language " << language << ": U+" << std::hex << static_cast<uint32_t>(code);
            }
        }
    }
    // Without this the test would also pass if the tables were empty.
    EXPECT_GT(characters, 3000u);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

TEST_F(TextsTest, EveryStoryLineFitsTheBubble) {
    for (int language : {kLanguageChinese, 0}) {
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        std::set<std::string> texts;
        for (const auto& [key, line] : ConfigDataTemplate<StoryTemplate>::mapdata()) {
            // The set keeps a repeated text once. The promise stands in seven lines, which is why
            // 6 are taken off below.
            texts.insert(line->text);
            // A text without a break is already one line. Only written breaks count, so a line
            // that is too wide fails instead of being wrapped.
            size_t lines = 1, width = 0;
            for (char32_t code : decode(line->text)) {
                if (code == U'\n') {
                    ++lines;
                    width = 0;
                    continue;
                }
                // Everything from U+2000 on counts as wide, so an ellipsis character takes two
                // places, like a Chinese one.
                width += code < 0x2000 ? 1 : kWideCharacter;
                EXPECT_LE(width, kBubbleWidth) << key << " in language " << language;
            }
            EXPECT_LE(lines, kBubbleLines) << key << " in language " << language;
        }
        // The written lines are all different, but for the promise and the seagull's silences.
        EXPECT_EQ(texts.size(), 74u - 6 - 1 - 1) << "language " << language;
    }
}

}  // namespace
}  // namespace marevo
