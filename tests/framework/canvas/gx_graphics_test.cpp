/*
 * Checks GXGraphics on small in-memory pictures: single pixel access, colour matching within a
 * tolerance, premultiplying alpha and back, and filling up to a border colour. Pictures come from
 * blank() or outlined(), are changed in place by the call under test, and are then read pixel by
 * pixel or tallied with countOf(). The helpers go through GXGraphics' own pixel accessors, so a
 * break there also shows in the tests of the fill and of alpha.
 */
#include "framework/canvas/gx_graphics.h"

#include <gtest/gtest.h>

namespace marevo {
namespace {

constexpr Color4 kWhitePixel{255, 255, 255, 255};
constexpr Color4 kInk{0, 0, 0, 255};
constexpr Color4 kPaint{255, 0, 0, 255};

Image blank(int width, int height, Color4 colour = kWhitePixel) {
    // Four bytes a pixel, zeroed at first. Widening to size_t before multiplying keeps the product
    // from overflowing int.
    Image image{width, height, false, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) GXGraphics::setPointColor(image, x, y, colour);
    return image;
}

// An outline of ink from (2, 2) to (7, 7) on a 10 x 10 white picture.
Image outlined() {
    Image image = blank(10, 10);
    // The four sides of 6 pixels share their corners, so 4 * 6 - 4 = 20 pixels are ink and 4 * 4 =
    // 16 lie inside.
    for (int i = 2; i <= 7; ++i) {
        GXGraphics::setPointColor(image, i, 2, kInk);
        GXGraphics::setPointColor(image, i, 7, kInk);
        GXGraphics::setPointColor(image, 2, i, kInk);
        GXGraphics::setPointColor(image, 7, i, kInk);
    }
    return image;
}

int countOf(const Image& image, Color4 colour) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += GXGraphics::getImagePointColor(image, x, y) == colour;
    return count;
}

TEST(GXGraphicsTest, PixelsOutsideThePictureReadAsNothingAndAreNotWritten) {
    Image image = blank(3, 2);
    // The whole buffer is kept because a missing bounds check could hit a valid but wrong pixel:
    // in a picture 3 wide, (3, 0) has the same offset as (0, 1).
    const std::vector<uint8_t> before = image.pixels;
    // The first four points are one step beyond each side; 3 and 2 are the first column and row
    // past the end.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {100000, 100000}}) {
        GXGraphics::setPointColor(image, x, y, kPaint);
        // Starts with values that differ from Color4{}, so the check below proves that a failed
        // read resets the output.
        Color4 out{1, 2, 3, 4};
        EXPECT_FALSE(GXGraphics::getPointColor(image, x, y, out));
        EXPECT_EQ(out, Color4{}) << x << "," << y;
    }
    EXPECT_EQ(image.pixels, before);
    GXGraphics::setImagePointColor(image, 2, 1, kPaint);
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 2, 1), kPaint);
    // Rows follow one another with red first: pixel (2, 1) starts at byte (2 + 3) * 4 = 20, and
    // its green is byte 21.
    EXPECT_EQ(image.pixels[(2 + 1 * 3) * 4], 255);
    EXPECT_EQ(image.pixels[(2 + 1 * 3) * 4 + 1], 0);
}

TEST(GXGraphicsTest, ToleranceIsTheSumOfTheChannelDifferences) {
    const std::vector<Color4> list{{100, 100, 100, 255}, {0, 0, 0, 0}};
    EXPECT_TRUE(GXGraphics::ccc4BEqual({100, 100, 100, 255}, list, 0));
    EXPECT_FALSE(GXGraphics::ccc4BEqual({104, 100, 100, 255}, list, 0));
    // Differences count by size, whatever their sign: 4 + 4 + 4 = 12, and the limit itself still
    // matches. The next line makes it 13.
    EXPECT_TRUE(GXGraphics::ccc4BEqual({104, 104, 96, 255}, list, 12));
    EXPECT_FALSE(GXGraphics::ccc4BEqual({104, 104, 95, 255}, list, 12));
    // Alpha counts as a channel: 3 * 4 = 12 from {0, 0, 0, 0}.
    EXPECT_TRUE(GXGraphics::ccc4BEqual({3, 3, 3, 3}, list, 12)) << "the second colour of the list";
    EXPECT_FALSE(GXGraphics::ccc4BEqual({0, 0, 0, 0}, {}, 1000));
}

TEST(GXGraphicsTest, PremultiplyingAndBackLosesAtMostAUnitAndSparesTransparentAndOverfullPixels) {
    Image image = blank(3, 1);
    GXGraphics::setPointColor(image, 0, 0, {200, 100, 50, 128});
    GXGraphics::setPointColor(image, 1, 0, {0, 0, 0, 0});
    GXGraphics::blendAlpha(image);
    // Fractions are dropped: 200 * 128 / 255 = 100.4 gives 100. On the way back 100 * 255 / 128 =
    // 199.2 gives 199, and 50 gives 99.6, cut to 99.
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 0, 0), (Color4{100, 50, 25, 128}));
    GXGraphics::unblendAlpha(image);
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 0, 0), (Color4{199, 99, 49, 128}));
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 1, 0), (Color4{0, 0, 0, 0}));
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 2, 0), kWhitePixel);

    // Not premultiplied after all: a colour above its alpha is cut to 255, not wrapped round.
    Image overfull = blank(2, 1);
    GXGraphics::setPointColor(overfull, 0, 0, {200, 10, 0, 100});
    GXGraphics::setPointColor(overfull, 1, 0, {7, 7, 7, 0});
    GXGraphics::unblendAlpha(overfull);
    // 200 * 255 / 100 = 510 is held at 255, while 10 * 255 / 100 = 25.5 becomes 25.
    EXPECT_EQ(GXGraphics::getImagePointColor(overfull, 0, 0), (Color4{255, 25, 0, 100}));
    EXPECT_EQ(GXGraphics::getImagePointColor(overfull, 1, 0), (Color4{7, 7, 7, 0})) << "alpha 0 is skipped";
}

TEST(GXGraphicsTest, FillingAClosedOutlinePaintsItsInsideOnly) {
    Image image = outlined();
    GXGraphics::fillColor(image, {4, 4}, kPaint, kInk, 0);
    EXPECT_EQ(countOf(image, kPaint), 16) << "the 4 x 4 inside";
    EXPECT_EQ(countOf(image, kInk), 20) << "the outline";
    for (int y = 3; y <= 6; ++y)
        for (int x = 3; x <= 6; ++x) EXPECT_EQ(GXGraphics::getImagePointColor(image, x, y), kPaint);
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 1, 1), kWhitePixel);
}

TEST(GXGraphicsTest, TheOutermostColumnsAndRowsAreNeverPainted) {
    // With no ink in the picture, only its rim can hold the fill, which leaves 6 x 4 painted
    // pixels.
    Image image = blank(8, 6);
    GXGraphics::fillColor(image, {3, 3}, kPaint, kInk, 0);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool edge = x == 0 || y == 0 || x == 7 || y == 5;
            EXPECT_EQ(GXGraphics::getImagePointColor(image, x, y), edge ? kWhitePixel : kPaint) << x << "," << y;
        }
    }
}

TEST(GXGraphicsTest, ToleranceDecidesWhichPixelsStopTheFill) {
    // The right wall is off the border colour by 4 in three channels: a wall at tolerance 12, open at 0.
    for (auto [tolerance, painted] : {std::pair{0, 5 * 4}, {12, 3 * 4}}) {
        Image image = blank(10, 6);
        for (int y = 0; y < 6; ++y) {
            GXGraphics::setPointColor(image, 4, y, {4, 4, 4, 255});
            GXGraphics::setPointColor(image, 6, y, kInk);
        }
        // Rows 1 to 4 can be painted. At tolerance 0 column 4 is no border and is painted over, so
        // columns 1 to 5 fill up to the ink at 6; at 12 the fill stops at column 4 and covers
        // columns 1 to 3.
        GXGraphics::fillColor(image, {2, 2}, kPaint, kInk, tolerance);
        EXPECT_EQ(countOf(image, kPaint), painted) << "tolerance " << tolerance;
    }
}

TEST(GXGraphicsTest, ASeedOutsideThePictureStartsAtTheNearestPixel) {
    Image image = blank(6, 6);
    // The wall runs the full height, so the fill has no way round it.
    for (int y = 0; y < 6; ++y) GXGraphics::setPointColor(image, 3, y, kInk);
    // The start pixel (0, 2) lies in the rim that stays unpainted, yet the fill must still spread
    // from it.
    GXGraphics::fillColor(image, {-40, 2}, kPaint, kInk, 0);
    // Seeded at (0, 2): the right of the wall stays white, and rows 1 to 4 of the left are painted.
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 1, 2), kPaint);
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 2, 4), kPaint);
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 4, 2), kWhitePixel);
    EXPECT_EQ(GXGraphics::getImagePointColor(image, 1, 0), kWhitePixel);

    Image far = outlined();
    GXGraphics::fillColor(far, {500, 500}, kPaint, kInk, 0);  // (9, 9): outside the outline
    EXPECT_EQ(GXGraphics::getImagePointColor(far, 4, 4), kWhitePixel);
    // Column and row 8 lie between the outline at 7 and the unpainted rim at 9.
    EXPECT_EQ(GXGraphics::getImagePointColor(far, 8, 8), kPaint);
}

}  // namespace
}  // namespace marevo
