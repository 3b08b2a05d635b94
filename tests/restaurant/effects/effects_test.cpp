/*
 * Renders effect nodes into small off-screen pictures and checks single pixels of the result. The
 * colour tests shift a plain red picture and compare it with known colours, live and baked into a
 * texture. The glow tests step the scene to move the pulse, then look for red just outside a white
 * square. The pictures are made by the tests themselves, so the expected values follow from simple
 * numbers.
 */
#include "restaurant/effects/c_glow.h"
#include "restaurant/effects/color_adjustable_spr.h"

#include "core/core_stage.h"
#include "engine/render/render_texture.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace marevo {
namespace {

using Rgba = std::array<uint8_t, 4>;

class EffectsTest : public test::CoreStage {
protected:
    // Draws the node alone, centred in a picture of `side` x `side` over transparent black, or opaque black as a
    // screen is.
    Image drawn(Node* node, int side, bool onScreen = false) {
        RefPtr<RenderTexture> target = RenderTexture::create(side, side);
        node->setPosition(Vec2(side / 2.0f, side / 2.0f));
        target->beginWithClear(0, 0, 0, onScreen ? 1 : 0);
        node->visitAlone(Director::instance().getRenderer());
        target->end();
        std::optional<Image> image = target->newImage(true);
        // A failed read is recorded without stopping, because gtest's ASSERT macros cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }
    // Compares all four channels, alpha included, and the tolerance itself still passes: with 3, a
    // channel of 125 matches 128 but 124 does not.
    static bool near(Rgba a, Rgba b, int tolerance) {
        for (int c = 0; c < 4; ++c)
            if (std::abs(int(a[c]) - int(b[c])) > tolerance) return false;
        return true;
    }
};

TEST_F(EffectsTest, ColourShiftMovesTheHueAndLightnessAndKeepsTheCoverage) {
    picture("red.png", 4, 4, {255, 0, 0, 255});
    struct Case {
        float h, s, l;
        Rgba expected;
    };
    // Hue is in degrees, the other two are added to the picture's own values. Red has saturation 1
    // and lightness 0.5, so -1 leaves a grey of 0.5, about 128, and +0.5 reaches lightness 1,
    // which is white.
    const Case cases[] = {
        {0, 0, 0, {255, 0, 0, 255}},         // no shift
        {120, 0, 0, {0, 255, 0, 255}},       // a third of the way round: green
        {-120, 0, 0, {0, 0, 255, 255}},      // backwards: blue
        {0, -1, 0, {128, 128, 128, 255}},    // no saturation left: grey of the same lightness
        {0, 0, 0.5f, {255, 255, 255, 255}},  // all the way up: white
    };
    for (const Case& c : cases) {
        ColorAdjustableSpr* sprite = ColorAdjustableSpr::create("red.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setHue(c.h);
        sprite->setSat(c.s);
        sprite->setL(c.l);
        EXPECT_EQ(sprite->getHue(), c.h);
        const Image image = drawn(sprite, 8);
        // The 4 x 4 picture centred in 8 x 8 covers pixels 2 to 5, so (4, 4) lies inside it and
        // (0, 0) outside.
        EXPECT_PRED3(near, test::pixelAt(image, 4, 4), c.expected, 3) << c.h << " " << c.s << " " << c.l;
        EXPECT_EQ(test::pixelAt(image, 0, 0)[3], 0) << "outside the picture stays clear";
    }
}

TEST_F(EffectsTest, TheGeneratorBakesAShiftedCopyAndKeepsItByKey) {
    picture("red.png", 4, 2, {255, 0, 0, 255});
    HSLSprGenerator* generator = HSLSprGenerator::getInstance();
    ASSERT_NE(generator, nullptr) << "made when the program starts";
    GXSprite* source = GXSprite::create("red.png");
    // The scale must be carried over and not baked in: the copy stays 4 x 2 in content size and
    // has a scale of 3 of its own.
    source->setScale(3);
    GXSprite* baked = generator->generateSprbyHSInMap(source, "green", 120, 0, 0);
    ASSERT_NE(baked, nullptr);
    EXPECT_EQ(baked->getContentSize(), Size(4, 2));
    EXPECT_EQ(baked->getScaleX(), 3);
    EXPECT_EQ(generator->getGeneratedSprByKey("green"), baked);
    // The key alone decides. Asking for hue 240 under "green" still returns the sprite baked with
    // 120, so another shift needs another key.
    EXPECT_EQ(generator->generateSprbyHSInMap(source, "green", 240, 0, 0), baked) << "the kept one, not a new one";
    EXPECT_EQ(generator->getGeneratedSprByKey("blue"), nullptr);

    // Back to its natural size, so that the copy fits into the 8 x 8 picture.
    baked->setScale(1);
    EXPECT_PRED3(near, test::pixelAt(drawn(baked, 8), 4, 4), (Rgba{0, 255, 0, 255}), 3)
        << "the baked texture holds the shifted colour, the right way up";
    EXPECT_EQ(generator->createSprbyHS(nullptr, 0, 0, 0), nullptr);
    // The generator is shared by the whole program, so the kept sprites are dropped before other
    // tests use it.
    generator->clear();
}

class GlowTest : public EffectsTest {
protected:
    // White has full green and the glow has none, so the green channel tells the halo from the
    // picture itself.
    CGlow* whiteSquareGlowingRed() {
        picture("square.png", 16, 16, {255, 255, 255, 255});
        CGlow* glow = CGlow::create("square.png");
        EXPECT_NE(glow, nullptr);
        glow->setGlowColor({255, 0, 0});
        scene()->addChild(glow);
        return glow;
    }
};

TEST_F(GlowTest, AnAnimatedGlowShowsAHaloInItsColourAroundThePicture) {
    CGlow* glow = whiteSquareGlowingRed();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getBrightnessTexture()->pixelsWide(), 32) << "twice the picture, for the blur's room";
    glow->setGlowRange(12);
    glow->animate(true);
    step(55);  // the pulse rises to nearly 1
    EXPECT_GT(glow->getPulse(), 0.85f);
    // The 16-pixel square in the middle of 64 covers pixels 24 to 39. Over opaque black, red
    // beyond those can come from the halo alone.
    const Image image = drawn(glow, 64, true);
    EXPECT_PRED3(near, test::pixelAt(image, 32, 32), (Rgba{255, 255, 255, 255}), 2) << "the picture on top";
    for (Vec2 outside : {Vec2(32, 22), Vec2(32, 42), Vec2(21, 32), Vec2(42, 32)}) {  // two pixels off each side
        const Rgba halo = test::pixelAt(image, static_cast<int>(outside.x), static_cast<int>(outside.y));
        EXPECT_GT(halo[0], 40) << "a red halo just outside, at " << outside.x << "," << outside.y;
        EXPECT_LT(halo[1], 5);
    }
    // Both points are on the same side, 7 pixels and 1 pixel away from the square, so the nearer
    // one must be the redder.
    EXPECT_LT(test::pixelAt(image, 32, 17)[0], test::pixelAt(image, 32, 23)[0]) << "fading outwards";
    EXPECT_EQ(test::pixelAt(image, 2, 2)[0], 0) << "nothing far away";
}

TEST_F(GlowTest, ThePulseSwingsAndAStillOrDisabledGlowHasNoHalo) {
    CGlow* glow = whiteSquareGlowingRed();
    ASSERT_NE(glow, nullptr);
    // The range alone gives no halo; the pulse has to run as well.
    glow->setGlowRange(12);
    step(30);
    EXPECT_EQ(glow->getPulse(), 0) << "a still glow does not pulse";
    EXPECT_EQ(test::pixelAt(drawn(glow, 64, true), 32, 22)[0], 0) << "and its halo lies under the picture";

    glow->animate(true);
    // The first glow test looks after 55 frames, near the top; 15 more bring the pulse past it,
    // yet it is still above 0.5.
    step(70);  // past 1 and back down
    EXPECT_LT(glow->getPulse(), 1.0f);
    EXPECT_GT(glow->getPulse(), 0.5f);
    // The pulse is well above zero here, so a missing halo is due to the switch and not to a low
    // point of the swing.
    glow->EnableGlow(false);
    const Image image = drawn(glow, 64, true);
    EXPECT_EQ(test::pixelAt(image, 32, 22)[0], 0) << "no halo while disabled";
    EXPECT_PRED3(near, test::pixelAt(image, 32, 32), (Rgba{255, 255, 255, 255}), 2) << "the picture still drawn";
}

}  // namespace
}  // namespace marevo
