/*
 * Draws small scenes through the running engine and checks the pixels and draw counters that
 * result. Tests hang nodes under scene(); capture() steps once and reads the screen back, at()
 * turns a design point into a picture pixel, and NearColor compares the colour found there. The
 * textures are only two or three pixels wide, so every texel covers a known area and the expected
 * colour can be worked out by hand. Nodes stay in the scene between captures, so a test that
 * captures again first changes or clears it.
 */
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch.h"
#include "support/engine_stage.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::EngineStage;
using test::pixelAt;
using Rgba = std::array<uint8_t, 4>;

// Compares all four channels, alpha included. A difference equal to the tolerance still passes:
// expecting 29 with tolerance 1 accepts 28 to 30.
MATCHER_P2(NearColor, expected, tolerance, "") {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(int(arg[i]) - int(expected[i])) > tolerance) return false;
    }
    return true;
}

// A 2 x 2 picture, top row red and green, bottom row blue and white: every corner tells where it went.
Texture* quarters() {
    Image image{2, 2, true, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    Texture* texture = TextureCache::instance().addImage(image, "quarters");
    // Nearest sampling keeps each texel one flat colour when it is enlarged; blending with its
    // neighbours would tint the samples, which are compared with tolerance 0.
    texture->setAliasTexParameters();
    return texture;
}

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite4{255, 255, 255, 255};

class DrawingTest : public EngineStage {
protected:
    // Steps first, so that what was added or changed since the last frame is drawn. EXPECT is used
    // because ASSERT needs a function returning void; a failed capture is recorded and an empty
    // Image handed back.
    Image capture() {
        step(1);
        std::optional<Image> image = Director::instance().captureScreen();
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }
    // Design point to the picture's pixel.
    static Rgba at(const Image& image, float x, float y) {
        // Design y grows upwards while picture rows count from the top: in a picture 768 high, y =
        // 2 reads row 765. Fractions are cut off, so 0.5 means pixel 0.
        return pixelAt(image, static_cast<int>(x), image.height - 1 - static_cast<int>(y));
    }
};

TEST_F(DrawingTest, FlipsAndRotatedFramesPutEachCornerWhereItBelongs) {
    struct Case {
        const char* what;
        bool flipX, flipY;
        Rgba upperLeft, upperRight, lowerLeft;
    };
    const Case cases[] = {
        {"as it is", false, false, kRed, kGreen, kBlue},
        {"flipped sideways", true, false, kGreen, kRed, kWhite4},
        {"flipped upside down", false, true, kBlue, kWhite4, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sprite of the previous case would otherwise still be in the picture.
        scene()->removeAllChildren();
        Sprite* sprite = Sprite::createWithTexture(quarters());
        // With the anchor at zero the sprite grows from the scene's lower left corner: 2 x 2
        // texels at scale 50 cover 100 x 100, and the samples at 25 and 75 fall in the middle of
        // each texel.
        sprite->setAnchorPoint(Vec2());
        sprite->setScale(50);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        scene()->addChild(sprite);
        Image image = capture();
        EXPECT_THAT(at(image, 25, 75), NearColor(c.upperLeft, 0));
        EXPECT_THAT(at(image, 75, 75), NearColor(c.upperRight, 0));
        EXPECT_THAT(at(image, 25, 25), NearColor(c.lowerLeft, 0));
    }
    // A frame of 2 x 1 stored a quarter turn clockwise: the texture's column of red over blue is its row, red first.
    scene()->removeAllChildren();
    // The rectangle gives the upright size; the true flag says that the texture holds the frame
    // turned, where it takes up one column of two texels.
    SpriteFrameCache::instance().addSpriteFrame(
        SpriteFrame::create(quarters(), Rect(0, 0, 2, 1), true, Vec2(), Size(2, 1)), "turned");
    Sprite* turned = Sprite::createWithSpriteFrameName("turned");
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->getContentSize(), (Size(2, 1)));
    turned->setAnchorPoint(Vec2());
    // Upright, the frame covers 100 x 50, so both samples share y = 25 and differ only in x.
    turned->setScale(50);
    scene()->addChild(turned);
    Image image = capture();
    EXPECT_THAT(at(image, 25, 25), NearColor(kRed, 0));
    EXPECT_THAT(at(image, 75, 25), NearColor(kBlue, 0));
}

TEST_F(DrawingTest, GradientRunsFromStartToEndAlongItsVector) {
    scene()->addChild(GradientLayer::create(Color4{255, 0, 0, 255}, Color4{0, 0, 255, 255}));
    Image image = capture();
    const Rgba bottom = at(image, 600, 2), top = at(image, 600, 765), middle = at(image, 600, 384);
    // The samples lie a little inside the edges, where the blend has already begun, hence more
    // than 250 instead of exactly 255. Halfway, both channels are near 255 / 2.
    EXPECT_GT(bottom[0], 250);
    EXPECT_GT(top[2], 250);
    EXPECT_NEAR(middle[0], 128, 3);
    EXPECT_NEAR(middle[2], 128, 3);
    scene()->removeAllChildren();
    scene()->addChild(GradientLayer::create(Color4{255, 0, 0, 255}, Color4{0, 0, 255, 255}, Vec2(1, 0)));
    image = capture();
    EXPECT_GT(at(image, 1360, 300)[0], 250) << "(1, 0) puts the start on the right";
}

TEST_F(DrawingTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 3 x 3 picture: red corners, green edges, blue middle.
    const Rgba r = kRed, g = kGreen, b = kBlue;
    Image picture{3, 3, true, {}};
    // Appends the pixels row by row. The pattern is the same from every side, so a flipped picture
    // would go unnoticed here; the test is about sizes only.
    for (const Rgba& p : {r, g, r, g, b, g, r, g, r}) picture.pixels.insert(picture.pixels.end(), p.begin(), p.end());
    Texture* texture = TextureCache::instance().addImage(picture, "nine");
    texture->setAliasTexParameters();
    // The rectangle marks the middle texel as the part that stretches both ways, which leaves
    // borders one texel wide. At 300 x 100 the middle becomes 298 x 98.
    NineSliceSprite* panel = NineSliceSprite::createWithSprite(Sprite::createWithTexture(texture), Rect(1, 1, 1, 1));
    panel->setAnchorPoint(Vec2());
    panel->setContentSize(Size(300, 100));
    scene()->addChild(panel);
    Image image = capture();
    EXPECT_THAT(at(image, 0.5f, 0.5f), NearColor(kRed, 0));
    EXPECT_THAT(at(image, 0.5f, 50), NearColor(kGreen, 0)) << "the left edge stays one pixel wide";
    EXPECT_THAT(at(image, 150, 0.5f), NearColor(kGreen, 0));
    // Two pixels in from the left is already past the border of one pixel, so the middle must
    // show.
    EXPECT_THAT(at(image, 2, 50), NearColor(kBlue, 0));
    EXPECT_THAT(at(image, 296, 50), NearColor(kBlue, 0));
    EXPECT_THAT(at(image, 299.5f, 99.5f), NearColor(kRed, 0));

    // Without slicing each texel grows to 100 x 33.3, so (50, 16) lies in the red lower left one;
    // with slicing the same point was in the blue middle.
    panel->setScale9Enabled(false);
    image = capture();
    EXPECT_THAT(at(image, 50, 16), NearColor(kRed, 0)) << "off, the whole picture stretches";
    panel->setScale9Enabled(true);
    panel->setState(NineSliceSprite::State::Grey);
    image = capture();
    // The blue middle comes out with three equal channels; the tolerance of 1 leaves room for
    // rounding.
    EXPECT_THAT(at(image, 150, 50), NearColor((Rgba{29, 29, 29, 255}), 1));
}

TEST_F(DrawingTest, BatchNodeDrawsItsSpritesInOneCallAndRefusesStrangers) {
    Texture* texture = quarters();
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture);
    for (int i = 0; i < 20; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(10 + i * 10, 10);
        batch->addChild(sprite);
    }
    // Only the difference counts, so errors logged before this point do no harm.
    const int errors = loggedErrorCount();
    // A plain node is not a sprite: it is refused with one logged error, and the count stays at
    // 20.
    batch->addChild(Node::create());
    EXPECT_EQ(loggedErrorCount(), errors + 1);
    EXPECT_EQ(batch->getChildrenCount(), 20u);
    scene()->addChild(batch);
    // This step brings the batch into play; the counters are then reset so that they cover the
    // next step alone.
    step(1);
    Renderer& renderer = Director::instance().getRenderer();
    renderer.resetStats();
    step(1);
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    // Twenty sprites of four corners each, all in the one draw call.
    EXPECT_EQ(renderer.stats().vertices, 80);
}

}  // namespace
}  // namespace marevo
