/*
 * Draws labels on a test stage and checks them in two ways: by counting coloured pixels in a
 * captured frame, and by reading back the lines and letter rectangles of the layout. Pixel tests
 * go through place(), which puts a label's lower left corner at (100, 100), then drawScreen() and
 * count() over a rectangle around that corner. Layout tests can skip the scene and query a label
 * directly. Glyph atlases, bitmap fonts and the file search paths are shared beyond a single test,
 * so the fixture empties the first two and tests that change the paths set them back.
 */
#include "engine/nodes/label.h"

#include "engine/io/files.h"
#include "engine/nodes/bitmap_font.h"
#include "engine/nodes/font_atlas.h"
#include "support/engine_stage.h"
#include "support/error_log.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace marevo {
namespace {

using test::EngineStage;
using test::ErrorLog;
using test::pixelAt;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Rgba = std::array<uint8_t, 4>;

class LabelTest : public EngineStage {
protected:
    // Both font caches are emptied while the stage is still up; the base class takes the stage
    // down last.
    void TearDown() override {
        FontAtlas::purgeAll();
        BitmapFont::purgeAll();
        EngineStage::TearDown();
    }
    Image drawScreen() {
        // A change to a label shows in the picture once a frame has been drawn, so one step has to
        // come before the capture.
        step(1);
        return Director::instance().captureScreen().value_or(Image{});
    }
    // Counts the screen's pixels inside a rectangle of design points that satisfy `test`.
    template <class Test>
    int count(const Image& frame, Rect area, Test test) {
        int found = 0;
        // Both edges are cut to whole numbers and the far one is left out: an origin of 90 and a
        // width of 20.7 cover 90 to 109.
        for (int y = static_cast<int>(area.origin.y); y < static_cast<int>(area.origin.y + area.size.height); ++y) {
            for (int x = static_cast<int>(area.origin.x); x < static_cast<int>(area.origin.x + area.size.width); ++x) {
                // Design points count y upwards and image rows count downwards, so y 0 reads the
                // bottom row, height - 1.
                if (test(pixelAt(frame, x, frame.height - 1 - y))) ++found;
            }
        }
        return found;
    }
    Label* place(Label* label) {
        // With the anchor at the lower left, a letter's rectangle plus (100, 100) is its place on
        // the screen.
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(100, 100);
        scene()->addChild(label);
        return label;
    }
};

// The limits leave out the blended pixels at glyph edges. No pixel is both white and red, since
// green would have to be above 200 and below 60.
bool isWhite(Rgba p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
bool isRed(Rgba p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; }
// Looks at alpha alone, so it finds a glyph whatever its colour.
bool isInk(Rgba p) { return p[3] > 100; }

TEST_F(LabelTest, DrawsTheTextAndAnOutlineAroundIt) {
    Label* plain = place(Label::createWithTTF("HI", systemFontFile(), 48));
    ASSERT_NE(plain, nullptr);
    EXPECT_GT(plain->getContentSize().width, 30);
    EXPECT_NEAR(plain->getContentSize().height, plain->getLineHeight(), 0.01);
    // Reaches 10 points past the label on each side, which leaves room for the outline of 3 added
    // below.
    const Rect area(Vec2(90, 90), Size(plain->getContentSize().width + 20, plain->getContentSize().height + 20));
    Image frame = drawScreen();
    const int white = count(frame, area, isWhite);
    EXPECT_GT(white, 200);
    // No red before the outline is on, so the red counted later comes from the outline.
    EXPECT_EQ(count(frame, area, isRed), 0);

    plain->enableOutline(Color4{255, 0, 0, 255}, 3);
    frame = drawScreen();
    // The outline rings each stroke; the letters themselves stay white on top of it.
    EXPECT_GT(count(frame, area, isRed), white / 3);
    // The letters may gain or lose a fifth where their edges now blend with red: 400 white pixels
    // may become 320 to 480.
    EXPECT_NEAR(count(frame, area, isWhite), white, white / 5);
}

TEST_F(LabelTest, DrawsAShadowUnderTheTextAtItsOffset) {
    Label* label = place(Label::createWithTTF("I", systemFontFile(), 48));
    label->enableShadow(Color4{255, 0, 0, 255}, Size(6, -6));
    // The shadow falls 6 to the right and 6 down, y pointing up, so the area starts 20 below the
    // label and ends 20 past its right edge.
    const Rect area(Vec2(90, 80), Size(label->getContentSize().width + 30, label->getContentSize().height + 30));
    Image frame = drawScreen();
    EXPECT_GT(count(frame, area, isRed), 40);
    EXPECT_GT(count(frame, area, isWhite), 100);
    label->disableEffect();
    frame = drawScreen();
    EXPECT_EQ(count(frame, area, isRed), 0);
}

struct WrapCase {
    const char* text;
    // 0 sets no limit, which leaves the newlines in the text as the only breaks.
    float width;
    bool anywhere;
    std::vector<std::string> lines;
};

TEST_F(LabelTest, WrapsBetweenChineseCharactersAndAtLatinSpaces) {
    Label* probe = Label::createWithTTF("我", systemFontFile(), 20);
    const float cjk = probe->getContentSize().width;  // every Chinese character is as wide as this
    // At 5.5 characters wide a sixth would overflow, so twelve characters split into 5, 5 and 2.
    // In the mixed text the break falls at the space, which then belongs to neither line.
    const WrapCase cases[] = {
        {"我们还没有获得这个菜谱呢", cjk * 5.5f, false, {"我们还没有", "获得这个菜", "谱呢"}},
        {"主食材: rice", cjk * 4.2f, false, {"主食材:", "rice"}},
        {"Tap twice to begin", 0, false, {"Tap twice to begin"}},
        {"Are you sure you\nwant to leave?", 0, false, {"Are you sure you", "want to leave?"}},
    };
    for (const WrapCase& c : cases) {
        Label* label = Label::createWithTTF(c.text, systemFontFile(), 20);
        label->setMaxLineWidth(c.width);
        EXPECT_EQ(label->getLines(), c.lines) << c.text;
    }

    // Latin lines break at spaces only, and each stays within the width.
    Label* latin = Label::createWithTTF("This recipe is not yet available.", systemFontFile(), 20);
    // Two lines of 0.45 hold about 0.9 of the text, so it needs at least three.
    const float width = latin->getContentSize().width * 0.45f;
    latin->setDimensions(width, 0);
    ASSERT_GE(latin->getLines().size(), 3u);
    for (const std::string& line : latin->getLines()) {
        EXPECT_EQ(line.front() == ' ' || line.back() == ' ', false) << line;
        // Each line is measured by a label of its own that has no width limit; the half point
        // allows for rounding.
        Label* measured = Label::createWithTTF(line, systemFontFile(), 20);
        EXPECT_LE(measured->getContentSize().width, width + 0.5f) << line;
    }
    EXPECT_THAT(latin->getLines().front(), ::testing::MatchesRegex("This( recipe)?( is)?"));

    // Without spaces needed, a line is filled up to the width even inside a word; so is a word wider than a line.
    latin->setLineBreakWithoutSpace(true);
    // "This recipe" has 11 bytes, so the first line must have at least 10.
    EXPECT_GT(latin->getLines().front().size(), std::string("This recipe").size() - 2);
    Label* word = Label::createWithTTF("Mississippi", systemFontFile(), 20);
    // The width is read before the limit is set, so it is that of the whole word on one line.
    word->setMaxLineWidth(word->getContentSize().width / 2);
    // A line ends before the letter that would overflow, so two half-width lines fall short of the
    // whole word and the rest goes to a third.
    EXPECT_EQ(word->getLines().size(), 3u);
    EXPECT_EQ(word->getLines()[0] + word->getLines()[1] + word->getLines()[2], "Mississippi");
}

TEST_F(LabelTest, AlignsLinesInsideItsDimensions) {
    Label* label = Label::createWithTTF("ab\nabcd", systemFontFile(), 20, Size(300, 200), TextHAlignment::Center,
                                        TextVAlignment::Bottom);
    EXPECT_EQ(label->getContentSize(), Size(300, 200));
    const auto& letters = label->getLetters();
    // The newline gets no letter: 0 and 1 are the short line, 2 to 5 the long one.
    ASSERT_EQ(letters.size(), 6u);
    // The short line is centred: its middle is the middle of the box, as the long one's is.
    const float shortMiddle = (letters[0].rect.origin.x + letters[1].rect.origin.x + letters[1].rect.size.width) / 2;
    EXPECT_NEAR(shortMiddle, 150, 3);
    // Mirrors the long line's right edge about the middle, 150: if it ends at 170, the line must
    // start at 130.
    EXPECT_NEAR(letters[2].rect.origin.x, 150 - (letters[5].rect.origin.x + letters[5].rect.size.width - 150), 4);
    // Bottom aligned: the last line sits at the foot of the box.
    EXPECT_LT(letters[2].rect.origin.y, label->getLineHeight() * 0.6f);
    EXPECT_LT(letters[0].rect.origin.y, 2 * label->getLineHeight());

    label->setLineHeight(60);
    // The letters are not fetched again, so this relies on the reference showing the new layout.
    // The first line lies higher, hence the positive difference.
    EXPECT_NEAR(letters[0].rect.origin.y - letters[2].rect.origin.y, 60, 0.01);
}

TEST_F(LabelTest, GivesRangesOfCodePointsTheirOwnColour) {
    Label* label = place(Label::createWithTTF("ab红字ef", systemFontFile(), 40));
    // Start and length count code points, not bytes: 2 and 3 are the two Chinese characters,
    // though each takes three bytes in UTF-8.
    label->setTextColorRange(2, 2, Color4{255, 0, 0, 255});
    EXPECT_EQ(label->getColorOfCodePoint(1), (Color4{255, 255, 255, 255}));
    EXPECT_EQ(label->getColorOfCodePoint(3), (Color4{255, 0, 0, 255}));
    label->setString("ab红字ef!");  // the ranges stay with the positions
    Image frame = drawScreen();
    for (const Label::Letter& letter : label->getLetters()) {
        const Rect onScreen(letter.rect.origin + Vec2(100, 100), letter.rect.size);
        const bool red = letter.codePoint == 2 || letter.codePoint == 3;
        // Checking both colours for every letter also catches a range that spills over to a
        // neighbour.
        EXPECT_EQ(count(frame, onScreen, isRed) > 10, red) << letter.codePoint;
        EXPECT_EQ(count(frame, onScreen, isWhite) > 10, !red) << letter.codePoint;
    }
}

TEST_F(LabelTest, NamesAGlyphTheFontLacksOnce) {
    ErrorLog log;
    Label* label = Label::createWithTTF("a\U0001F9C1b", systemFontFile(), 30);
    label->setString("\U0001F9C1 again");
    // The second text has the same missing character and must not add a second line to the log.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("U+1F9C1"));
    // The space before the word gets no letter either.
    EXPECT_EQ(label->getLetters().size(), 5u);  // "again": the rest is laid out without it

    // A text typed out byte by byte may stop inside a character: that character waits for its other bytes.
    label->setString(std::string("确定").substr(0, 4));
    EXPECT_EQ(label->getStringLength(), 1u);
    EXPECT_EQ(log.errors.size(), 1u);

    EXPECT_EQ(Label::createWithTTF("x", "fonts/none.ttf", 30), nullptr);
    EXPECT_THAT(log.errors.back(), HasSubstr("fonts/none.ttf"));
}

// Holds "1" (49) and "+" (43) and no other character. The expected sizes and positions in the two
// bitmap font tests follow from these numbers.
constexpr const char* kDigits =
    "info face=\"num\" size=32 bold=1\n"
    "common lineHeight=40 base=30 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"num.png\"\n"
    "chars count=2\n"
    "char id=49 x=0 y=0 width=10 height=20 xoffset=1 yoffset=5 xadvance=12 page=0 chnl=15\n"
    "char id=43 x=16 y=0 width=12 height=12 xoffset=0 yoffset=9 xadvance=14 page=0 chnl=15\n"
    "kerning first=43 second=49 amount=-2\n";

TEST_F(LabelTest, ReadsBitmapFontsAndRefusesDamagedOnes) {
    std::string error;
    // The second argument is put before each page's file name.
    std::optional<BitmapFont> font = BitmapFont::parse(kDigits, "fonts/", &error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->lineHeight(), 40);
    EXPECT_EQ(font->base(), 30);
    EXPECT_THAT(font->pageFiles(), ElementsAre("fonts/num.png"));
    const BitmapChar* one = font->character('1');
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->rect, Rect(0, 0, 10, 20));
    EXPECT_EQ(one->offset, Vec2(1, 5));
    EXPECT_EQ(one->advance, 12);
    // The pair is ordered: the "+" comes first, as in the kerning line.
    EXPECT_EQ(font->kerning('+', '1'), -2);
    EXPECT_EQ(font->character('2'), nullptr);

    const std::pair<const char*, const char*> damaged[] = {
        {"page id=0 file=\"a.png\"\nchar id=49 x=0 y=0 width=1 height=1 xadvance=1\n", "no common line"},
        {"common lineHeight=40\nchar id=49 x=0 y=0 width=1 height=1 xadvance=1\n", "no page"},
        {"common lineHeight=40\npage id=0 file=\"a.png\"\nchar id=49 x=zero y=0 width=1 height=1 xadvance=1\n",
         "line 3"},
        {"common lineHeight=40\npage id=0 file=\"a.png\"\nchar id=49 x=0 y=0 width=1 height=1 xadvance=1 page=3\n",
         "not listed"},
    };
    for (auto [text, why] : damaged) {
        // The same string serves every case, so each refusal has to write its own reason into it.
        EXPECT_FALSE(BitmapFont::parse(text, "", &error)) << text;
        EXPECT_THAT(error, HasSubstr(why)) << text;
    }
}

TEST_F(LabelTest, DrawsBitmapFontGlyphsFromTheirPage) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("label_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "fonts");
    std::ofstream(folder / "fonts/num.fnt") << kDigits;
    Image page = test::solidImage(64, 64, {0, 0, 0, 0});
    for (int y = 0; y < 20; ++y) {
        // Four bytes a pixel, 64 pixels a row: the last one, x 9 and y 19, starts at (19 * 64 + 9)
        // * 4 = 4900. The cell of the "+" stays transparent.
        for (int x = 0; x < 10; ++x) std::fill_n(&page.pixels[(y * 64 + x) * 4], 4, 255);  // the "1": white
    }
    ASSERT_TRUE(page.save((folder / "fonts/num.png").string()));
    Files::instance().setSearchPaths({folder.string() + "/"});

    Label* label = place(Label::createWithBMFont("fonts/num.fnt", "+11"));
    ASSERT_NE(label, nullptr);
    // 14 for the "+", 2 less for the kerning, then 12 for each "1", which makes 36.
    EXPECT_EQ(label->getContentSize(), Size(14 - 2 + 12 + 12, 40));
    label->setColor({255, 0, 0});  // the node's colour tints a bitmap font
    Image frame = drawScreen();
    // The first "1" stands after the "+" less its kerning, 5 below the line's top.
    const Rect first(Vec2(100 + 12 + 1, 100 + 40 - 5 - 20), Size(10, 20));
    // The glyph is drawn at its own size, so its 10 by 20 pixels must all be red.
    EXPECT_EQ(count(frame, first, isRed), 200);
    EXPECT_EQ(count(frame, Rect(Vec2(100, 100), Size(12, 40)), isInk), 0);  // the "+" is blank on its page

    ErrorLog log;
    label->setString("12");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("U+0032")));
    std::filesystem::remove_all(folder);
    // The search paths outlive the test, so they are emptied for the next one.
    Files::instance().setSearchPaths({});
}

TEST_F(LabelTest, ShowsThePacksFontsWithoutAnErrorLine) {
    Files::instance().setSearchPaths({test::assetsFolder() + "/"});
    ErrorLog log;
    EXPECT_EQ(systemFontFile(), "fonts/wqy-microhei.ttc");
    Label* score = place(Label::createWithBMFont("fonts/textnum.fnt", "+5"));
    ASSERT_NE(score, nullptr);
    Label* popup = Label::createWithSystemFont("确定退出游戏么？", "Arial", 32);
    popup->setAnchorPoint(Vec2(0, 0));
    popup->setPosition(100, 300);
    scene()->addChild(popup);
    Image frame = drawScreen();
    EXPECT_GT(count(frame, Rect(Vec2(100, 100), score->getContentSize()), isInk), 200);
    EXPECT_GT(count(frame, Rect(Vec2(100, 300), popup->getContentSize()), isInk), 500);
    // GoogleTest evaluates the streamed message on failure alone, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    Files::instance().setSearchPaths({});
}

}  // namespace
}  // namespace marevo
