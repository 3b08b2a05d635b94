/*
 * Checks the text helpers of GXUtils on plain values, without a stage or files. Tables of cases
 * cover splitting and replacing, and the rest are single calls. The edge cases are the point:
 * empty text, missing separators, numbers out of range and replacements that contain what they
 * replace.
 */
#include "framework/utils/gx_utils.h"

#include <gtest/gtest.h>

namespace marevo {
namespace {

using Pieces = std::vector<std::string>;

TEST(GXUtilsStrings, SplitTreatsARunOfDelimitersAsOne) {
    struct Case {
        std::string text, delimiters;
        Pieces pieces;
    };
    // A leading delimiter gives an empty first piece, but a trailing one gives no last piece.
    // Empty text still gives one empty piece. Each character of the delimiters counts by itself,
    // so " ;" cuts at a space or a semicolon.
    const Case cases[] = {
        {",a,,b,", ",", {"", "a", "b"}}, {"", ",", {""}}, {"a b;c", " ;", {"a", "b", "c"}}, {"abc", ",", {"abc"}}};
    for (const Case& c : cases) {
        Pieces out;
        GXUtils::split(c.text, c.delimiters, out);
        EXPECT_EQ(out, c.pieces) << c.text;
    }
}

TEST(GXUtilsStrings, ParseIntStringAppendsEachNumber) {
    std::vector<int> out = {9};
    // The 9 already in the list stays in front: numbers are added, not assigned.
    GXUtils::parseIntString("12,3,45", out);
    EXPECT_EQ(out, (std::vector<int>{9, 12, 3, 45}));
    out.clear();
    GXUtils::parseIntString("7", out);
    EXPECT_EQ(out, (std::vector<int>{7}));
    out.clear();
    // Unlike split, empty text adds no entry at all.
    GXUtils::parseIntString("", out);
    EXPECT_TRUE(out.empty());
}

TEST(GXUtilsStrings, PositionsAreReadBetweenTheBraces) {
    float x = 1, y = 2;
    GXUtils::parsePositionCString("{10.5,-3}", x, y);
    EXPECT_FLOAT_EQ(x, 10.5f);
    EXPECT_FLOAT_EQ(y, -3);
    // Without a comma both outputs keep the values of the call before.
    GXUtils::parsePositionString("no comma", x, y);
    EXPECT_FLOAT_EQ(x, 10.5f);
    EXPECT_FLOAT_EQ(y, -3);
}

TEST(GXUtilsStrings, ColoursNeedTwoBars) {
    EXPECT_EQ(GXUtils::parseColorString("255|128|0"), (Color3{255, 128, 0}));
    EXPECT_EQ(GXUtils::parseColorString("256|1|2"), (Color3{0, 1, 2}));  // the low eight bits
    EXPECT_EQ(GXUtils::parseColorString("255,128,0"), kBlack);
    EXPECT_EQ(GXUtils::parseColorString("255|128"), kBlack);
}

TEST(GXUtilsStrings, ReplaceAllEndsWhateverItIsGiven) {
    struct Case {
        std::string text, from, to, result;
    };
    // In the third case "aab" becomes "ab" after one replacement, and that new "ab" becomes "b".
    // The same restart would never finish where the replacement contains the text sought, hence
    // the single pass there.
    const Case cases[] = {
        {"a/b/c", "/", "", "abc"},       {"see %s and %s", "%s", "link", "see link and link"},
        {"aab", "ab", "b", "b"},          // searched again from the start
        {"abc", "", "x", "abc"},          // nothing sought: no change
        {"a.b.c", ".", "..", "a..b..c"},  // the replacement holds what is sought: one pass
        {"%s", "%s", "[%s]", "[%s]"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        GXUtils::replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text << " " << c.from << " " << c.to;
        // The overload that returns a copy must agree with the one that changes its argument.
        EXPECT_EQ(GXUtils::replaceAll(c.text.c_str(), c.from, c.to), c.result);
    }
}

TEST(GXUtilsStrings, ComparingAndNumbering) {
    std::string text = "swap";
    EXPECT_TRUE(GXUtils::replace(text, "a", "o"));
    EXPECT_EQ(text, "swop");
    EXPECT_FALSE(GXUtils::replace(text, "z", "o"));
    // Only the first match is replaced, unlike replaceAll.
    EXPECT_EQ(GXUtils::replace("a-a", "a", "b"), "b-a");
    EXPECT_TRUE(GXUtils::startWith("camera", ""));
    EXPECT_TRUE(GXUtils::startWith("camera", "cam"));
    EXPECT_FALSE(GXUtils::startWith("a camera", "cam"));
    EXPECT_TRUE(GXUtils::endWith("ok_sel.png", ".png"));
    EXPECT_FALSE(GXUtils::endWith("ok.png.bak", ".png"));
    EXPECT_TRUE(GXUtils::equals(std::string("x"), "x"));
    EXPECT_FALSE(GXUtils::equals("x", nullptr));
    EXPECT_EQ(GXUtils::stringAddInt("m", 7, 3), "m007");
    // The last argument is a least width: 7 is padded to 007, while 12 is not cut to one digit.
    EXPECT_EQ(GXUtils::stringAddInt("_utilsTimer", 12, 1), "_utilsTimer12");
}

}  // namespace
}  // namespace marevo
