/*
 * Draws small sprites through the shader effects into an off-screen picture and compares the
 * pixels with colours worked out from each effect's formula. For effects that treat each pixel
 * alone, effectColour does the whole round: it writes a one-colour picture and perhaps a mask,
 * creates the sprite, applies the settings, has it drawn and returns one pixel. The blur and
 * mosaic tests use patterned pictures and read several pixels, because there the neighbours
 * matter. Textures are cached while file names are reused, so effectColour empties the cache when
 * it is done.
 */
#include "framework/nodes/gx_sprite_shader.h"
#include "framework/framework_stage.h"

#include "engine/render/render_texture.h"
#include "engine/render/texture_cache.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace marevo {
namespace {

using Rgba = std::array<uint8_t, 4>;

class SpriteShaderTest : public test::FrameworkStage {
protected:
    // Draws the sprite alone into a picture of its size, the sprite filling it.
    Image drawn(Sprite* sprite) {
        const Size size = sprite->getContentSize();
        RefPtr<RenderTexture> target =
            RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        // Puts the sprite's middle on the middle of a target of the same size, so sprite pixel and
        // picture pixel coincide. The sprite keeps this position afterwards.
        sprite->setPosition(size.center());
        target->begin();
        sprite->visitAlone(Director::instance().getRenderer());
        target->end();
        std::optional<Image> image = target->newImage(true);
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }
    // The colour that a 4 x 4 sprite of `picture` shows through the effect, with an optional 4 x 4 mask.
    template <class Effect>
    Rgba effectColour(Rgba picture, std::optional<Rgba> mask = std::nullopt,
                      const std::function<void(Effect*)>& setUp = {}) {
        // The parameter hides the fixture's method of the same name, hence the this->.
        this->picture("picture.png", 4, 4, picture);
        Effect* sprite = Effect::create("picture.png");
        EXPECT_NE(sprite, nullptr);
        if (!sprite) return {};
        if (mask) {
            this->picture("mask.png", 4, 4, *mask);
            sprite->setMaskTexture(TextureCache::instance().addImage("mask.png"));
        }
        if (setUp) setUp(sprite);
        // Picture and mask are each of a single colour, so one pixel stands for the rest.
        const Rgba colour = test::pixelAt(drawn(sprite), 1, 2);
        // The next call writes other colours under the same names; a cached texture would show it
        // the old ones.
        TextureCache::instance().removeAllTextures();
        return colour;
    }
    // A picture with one white pixel in the middle of transparent black.
    void spot(const std::string& name, int side) {
        Image image = test::solidImage(side, side, {0, 0, 0, 0}, false);
        // Four bytes to a pixel: for a side of 15 the middle is pixel (7, 7), at byte (7 * 15 + 7)
        // * 4 = 448.
        const size_t middle = (static_cast<size_t>(side / 2) * side + side / 2) * 4;
        for (int c = 0; c < 4; ++c) image.pixels[middle + c] = 255;
        _folder.write(name, *image.encodePng());
    }
};

// Allows a difference of 2 in each channel, alpha included, for rounding to 8 bits in the shader's
// arithmetic.
MATCHER_P(NearColour, expected, "") {
    for (int c = 0; c < 4; ++c)
        if (std::abs(int(arg[c]) - int(expected[c])) > 2) return false;
    return true;
}

TEST_F(SpriteShaderTest, MaskEffectsCombineThePictureWithTheMaskByTheirFormulas) {
    constexpr Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, grey{128, 128, 128, 255}, darkRed{128, 0, 0, 255};
    EXPECT_THAT(effectColour<GXSpriteShaderHue>(red, blue), NearColour(blue)) << "the mask's hue";
    EXPECT_THAT(effectColour<GXSpriteShaderSaturation>(red, grey), NearColour(Rgba{128, 128, 128, 255}))
        << "the mask's saturation, none";
    // Pure red has lightness 0.5 and the dark red about 0.25; red's hue at full saturation and
    // that lightness is the mask's own colour.
    EXPECT_THAT(effectColour<GXSpriteShaderLuminosity>(red, darkRed), NearColour(darkRed)) << "the mask's lightness";
    EXPECT_THAT(effectColour<GXSpriteShaderColor>(grey, blue), NearColour(blue)) << "the mask's hue and saturation";
    EXPECT_THAT(effectColour<GXSpriteShaderScreen>({255, 128, 0, 255}, Rgba{128, 255, 255, 255}),
                NearColour(Rgba{128, 128, 0, 255}))
        << "the plain product";
    // The expected values are the sum less the product, which brightens: 128 and 128 give 128 +
    // 128 - 64 = 192.
    EXPECT_THAT(effectColour<GXSpriteShaderMultiply>({0, 128, 255, 255}, Rgba{128, 128, 0, 255}),
                NearColour(Rgba{128, 192, 255, 255}));
    // The picture's channel picks the branch. Dark 64 under 255 gives twice the product, 128;
    // bright 192 under 0 gives 255 - 2 * 63 = 129.
    EXPECT_THAT(effectColour<GXSpriteShaderOverlay>({64, 192, 255, 255}, Rgba{255, 0, 255, 255}),
                NearColour(Rgba{128, 129, 255, 255}));
}

TEST_F(SpriteShaderTest, WhereTheMaskIsTransparentOrMissingTheHueEffectShowsThePictureTinted) {
    constexpr Rgba red{255, 0, 0, 255};
    EXPECT_THAT(effectColour<GXSpriteShaderHue>(red, Rgba{0, 0, 0, 0}), NearColour(red));
    EXPECT_THAT(effectColour<GXSpriteShaderHue>({255, 255, 255, 255}, Rgba{0, 0, 0, 0},
                                                [](GXSpriteShaderHue* s) {
                                                    // The node's own colour still multiplies the result:
                                                    // white times green is green.
                                                    s->setColor({0, 255, 0});
                                                }),
                NearColour(Rgba{0, 255, 0, 255}));
}

TEST_F(SpriteShaderTest, RecolouringTakesTheMaskColoursHueAndScalesSaturationAndLightness) {
    EXPECT_THAT(effectColour<GXSpriteShaderColorHSL>({128, 128, 128, 255}, std::nullopt,
                                                     [](GXSpriteShaderColorHSL* s) {
                                                         // Grey 128 has lightness 0.5 and so has pure red;
                                                         // the product 0.25 is 64. With no saturation in the
                                                         // picture, the red hue cannot show.
                                                         s->setMaskColor({255, 0, 0});
                                                     }),
                NearColour(Rgba{64, 64, 64, 255}))
        << "a grey picture stays grey, at the product of the lightnesses";
    EXPECT_THAT(effectColour<GXSpriteShaderColorHSL>({255, 0, 0, 255}, std::nullopt,
                                                     [](GXSpriteShaderColorHSL* s) {
                                                         s->setMaskColor({0, 0, 255});
                                                         // Makes up for the product: 0.5 * 0.5 * 2 is 0.5
                                                         // again, the lightness of full blue.
                                                         s->setLuminosityScale(2);
                                                     }),
                NearColour(Rgba{0, 0, 255, 255}));
    EXPECT_THAT(effectColour<GXSpriteShaderColorHSL>({255, 0, 0, 255}, std::nullopt,
                                                     [](GXSpriteShaderColorHSL* s) {
                                                         s->setMaskColor({0, 0, 255});
                                                         s->setLuminosityScale(2);
                                                         // Without saturation only the lightness of 0.5 is
                                                         // left, a grey of 128.
                                                         s->setSaturationScale(0);
                                                     }),
                NearColour(Rgba{128, 128, 128, 255}));
}

TEST_F(SpriteShaderTest, GreyKeepsAlphaAndOneProgramServesEveryGreyNode) {
    picture("half.png", 4, 4, {255, 0, 0, 128});
    GXSpriteShaderGray* sprite = GXSpriteShaderGray::create("half.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isGrayEnabled());
    // Premultiplied by its alpha, the red is 128, and 0.299 * 128 is about 38. The alpha of 128
    // passes through.
    EXPECT_THAT(test::pixelAt(drawn(sprite), 1, 1), NearColour(Rgba{38, 38, 38, 128})) << "0.299 of its red";

    GLProgram* gray = GXSpriteShaderGray::getShader();
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(GXSpriteShaderGray::getShader(), gray);
    EXPECT_EQ(GXSpriteShader::getShader("gray"), gray);
    GXSprite* plain = GXSprite::create("half.png");
    // The shared program must work on a plain sprite too, with a state of its own and no effect
    // class behind it.
    plain->setProgramState(ProgramState::create(gray));
    EXPECT_THAT(test::pixelAt(drawn(plain), 2, 2), NearColour(Rgba{38, 38, 38, 128}));

    picture("p.png", 4, 4, {1, 2, 3, 255});
    auto* a = GXSpriteShaderMosaic::create("p.png");
    auto* b = GXSpriteShaderMosaic::create("p.png");
    EXPECT_EQ(a->getProgramState()->program(), b->getProgramState()->program());
    EXPECT_NE(a->getProgramState(), b->getProgramState()) << "each its own uniforms";
    EXPECT_EQ(GXSpriteShaderMosaic::getShader(), a->getProgramState()->program());
    EXPECT_EQ(GXSpriteShader::getShader("no such effect"), nullptr);
}

TEST_F(SpriteShaderTest, BlursSpreadABrightSpotOverItsNeighbours) {
    spot("spot.png", 15);
    GXSpriteShaderBlur* blur = GXSpriteShaderBlur::create("spot.png");
    ASSERT_NE(blur, nullptr);
    // One sample and radii of 0 and -2 are refused, so the getters below still give 3 and 5.
    blur->setBlurSampleNum(1);
    blur->setBlurRadius(0);
    blur->setBlurRadius(-2);
    EXPECT_EQ(blur->getBlurSampleNum(), 3);
    EXPECT_EQ(blur->getBlurRadius(), 5);
    // Drawn before the settings change further down, so this image belongs to radius 5.
    const Image wide = drawn(blur);
    GXSpriteShaderBlurQuick* quick = GXSpriteShaderBlurQuick::create("spot.png");
    ASSERT_NE(quick, nullptr);
    const Image tent = drawn(quick);
    for (const Image* image : {&wide, &tent}) {
        const Rgba middle = test::pixelAt(*image, 7, 7);
        EXPECT_GT(middle[3], 0);
        EXPECT_LT(middle[3], 128) << "the spot's light is shared out";
        EXPECT_GT(test::pixelAt(*image, 8, 7)[3], 0);
        EXPECT_GT(test::pixelAt(*image, 7, 9)[3], 0);
        // The corner is 7 pixels from the spot on both axes, more than the radius of 5.
        EXPECT_EQ(test::pixelAt(*image, 0, 0)[3], 0) << "beyond the reach";
        EXPECT_EQ(test::pixelAt(*image, 14, 7)[3], 0);
        EXPECT_EQ(middle[0], middle[3]) << "white stays white, premultiplied";
    }
    // A larger radius reaches further.
    blur->setBlurRadius(7);
    blur->setBlurSampleNum(7);
    // Five pixels to the right of the spot at (7, 7).
    EXPECT_GT(test::pixelAt(drawn(blur), 12, 7)[3], 0);
}

TEST_F(SpriteShaderTest, AMosaicShowsOneColourInEachSquare) {
    // Blue and red blocks, 3 wide and 5 high, alternate, so a square of 12 or of 4 covers both
    // colours and the unchanged picture would fail the comparison.
    Image stripes = test::solidImage(24, 24, {0, 0, 255, 255}, false);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if ((x / 3 + y / 5) % 2) std::copy_n(Rgba{255, 0, 0, 255}.begin(), 4, &stripes.pixels[(y * 24 + x) * 4]);
    _folder.write("stripes.png", *stripes.encodePng());
    GXSpriteShaderMosaic* mosaic = GXSpriteShaderMosaic::create("stripes.png");
    ASSERT_NE(mosaic, nullptr);
    // Zero is refused and the size stays at 12, which splits the 24 wide picture into two squares
    // on each axis.
    mosaic->setMosaic(0);
    EXPECT_EQ(mosaic->getMosaic(), 12);
    const Image image = drawn(mosaic);
    for (int by = 0; by < 2; ++by) {
        for (int bx = 0; bx < 2; ++bx) {
            // The square's first pixel is the measure for its other 143.
            const Rgba first = test::pixelAt(image, bx * 12, by * 12);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x)
                    ASSERT_THAT(test::pixelAt(image, bx * 12 + x, by * 12 + y), NearColour(first))
                        << "square " << bx << "," << by << " at " << x << "," << y;
        }
    }
    mosaic->setMosaic(4);
    const Image small = drawn(mosaic);
    // Opposite corners of one square of 4; the pixel at (8, 4) already belongs to the next square.
    EXPECT_THAT(test::pixelAt(small, 4, 4), NearColour(test::pixelAt(small, 7, 7)));
    EXPECT_NE(test::pixelAt(small, 4, 4), test::pixelAt(small, 8, 4)) << "squares of 4 now";
}

}  // namespace
}  // namespace marevo
