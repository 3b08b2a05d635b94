/*
 * Puts sprites through their loading, pressed, disabled, stretched, tiled, blended, animated and
 * cloned states and checks the file name, texture, size and, where drawing matters, the pixels of
 * a captured screen. SetUp writes small pictures for the tests to load by name, and placed() hangs
 * a sprite in the scene so that frames and touches reach it. Textures are compared as pointers
 * through the shared TextureCache. Whatever arrives later, such as an asynchronous picture or an
 * animation frame, is checked only after step() has run frames.
 */
#include "framework/nodes/gx_sprite.h"
#include "framework/framework_stage.h"
#include "framework/nodes/gx_sprite_variants.h"

#include "engine/render/gl.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using Rgba = std::array<uint8_t, 4>;
// Shared by placed() and the touches, so that a press here lands on the sprite under test.
constexpr Vec2 kAt{400, 300};

class SpriteTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        // The sizes and colours differ from picture to picture, so a size or a pixel tells which
        // one a sprite is showing.
        picture("img/a.png", 20, 10, {255, 0, 0, 255});
        picture("img/a_sel.png", 22, 12, {0, 255, 0, 255});
        picture("b.png", 30, 30, {0, 0, 255, 255});
        picture("off.png", 8, 8, {90, 90, 90, 255});
    }
    // The checks compare pointers, so they rely on the cache giving the same object for the same
    // name as the sprite got.
    Texture* texture(const char* file) { return TextureCache::instance().addImage(file); }
    // Hands back its argument, so that a sprite can be created and placed in one expression.
    GXSprite* placed(GXSprite* sprite) {
        sprite->setPosition(kAt);
        scene()->addChild(sprite);
        return sprite;
    }
    // World y counts up from the bottom while picture rows count down from the top: in a picture
    // 600 rows high, y 300 reads row 299. Fractions are cut off.
    Rgba at(Vec2 world) {
        std::optional<Image> picture = Director::instance().captureScreen();
        EXPECT_TRUE(picture);
        // EXPECT_TRUE lets the test run on, so a failed capture has to leave here before the
        // picture is read.
        if (!picture) return {};
        return test::pixelAt(*picture, static_cast<int>(world.x), picture->height - 1 - static_cast<int>(world.y));
    }
};

TEST_F(SpriteTest, ALazySpriteShowsThePlaceholderAndKeepsItsLookWhenItsPictureComes) {
    GXSprite* sprite = GXSprite::spriteWithoutLoad("img/a.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getTexture(), texture(GXSprite::kPlaceholder));
    // The look is changed while the placeholder is showing, with values unlike the usual ones, so
    // a load that started the sprite afresh would show up below.
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setColor(Color3{10, 20, 30});
    sprite->setOpacity(77);
    sprite->setFlippedX(true);
    // With false the load is done before the call returns: the new texture is checked without a
    // frame in between. The size follows the picture, 20 by 10, while the rest of the look stays.
    sprite->loadSpriteTexture(false);
    EXPECT_EQ(sprite->getTexture(), texture("img/a.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(sprite->getColor(), (Color3{10, 20, 30}));
    EXPECT_EQ(sprite->getOpacity(), 77);
    EXPECT_TRUE(sprite->isFlippedX());
}

TEST_F(SpriteTest, AnAsynchronousLoadStartsOnceAndALateAnswerLosesToANewerPicture) {
    GXSprite* sprite = placed(GXSprite::spriteWithoutLoad("img/a.png"));
    sprite->loadSpriteTexture(true);
    sprite->loadSpriteTexture(true);  // no second load: it counts as loaded already
    EXPECT_TRUE(sprite->isSpriteLoaded());
    // The loaded flag is already true here although the placeholder is still showing. It says that
    // a load was asked for, not that the picture has come.
    EXPECT_EQ(sprite->getTexture(), texture(GXSprite::kPlaceholder));
    step();
    EXPECT_EQ(sprite->getTexture(), texture("img/a.png"));

    // Empties the cache so that img/a.png has to be loaded anew. With the picture still cached
    // there might be no late answer to test.
    TextureCache::instance().removeAllTextures();
    GXSprite* late = placed(GXSprite::spriteWithoutLoad("img/a.png"));
    late->loadSpriteTexture(true);
    // The second argument asks for a load at once, so b.png is in place while the answer for
    // img/a.png is still to come.
    late->loadSpriteTexture("b.png", false, true);
    // Enough frames for the older answer to arrive; checked too early, the test would prove
    // nothing.
    step(3);
    EXPECT_EQ(late->getTexture(), texture("b.png")) << "the asynchronous picture came after the newer one";
    EXPECT_EQ(late->getSpriteFileName(), "b.png");

    GXSprite* failing = placed(GXSprite::spriteWithoutLoad("missing.png"));
    test::ErrorLog log;
    failing->loadSpriteTexture(true);
    step(3);
    EXPECT_EQ(failing->getTexture(), texture(GXSprite::kPlaceholder)) << "a failed load leaves the placeholder";
    // One line in all: the failure is reported once and not tried again on each of the three
    // frames.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SpriteTest, AStraightAlphaLoadKeepsItsChoiceToItselfBesideAnAsynchronousOne) {
    // Half transparent, because at alpha 255 both forms hold the same bytes. Premultiplied, this
    // red of 255 would be stored as about 128.
    picture("straight.png", 4, 4, {255, 0, 0, 128});
    picture("other.png", 4, 4, {0, 255, 0, 128});
    GXSprite* async = placed(GXSprite::spriteWithoutLoad("other.png"));
    async->loadSpriteTexture(true);  // decoded on the worker while the straight load below runs
    GXSprite* straight = placed(GXSprite::create());
    // The last argument turns premultiplying off for this load alone; the request still running
    // for other.png must not pick it up.
    straight->loadSpriteTexture("straight.png", false, false);
    step(2);
    ASSERT_NE(straight->getTexture(), nullptr);
    EXPECT_FALSE(straight->getTexture()->hasPremultipliedAlpha());
    EXPECT_TRUE(async->getTexture()->hasPremultipliedAlpha()) << "an asynchronous load always premultiplies";
    EXPECT_TRUE(GXSprite::create("img/a.png", true)->getTexture()->hasPremultipliedAlpha());
}

TEST_F(SpriteTest, ThePressedSuffixShowsTheVariantWhilePressedAndNeverDoublesIt) {
    GXSprite* sprite = placed(GXSprite::create("img/a.png"));
    {
        std::string suffix = "_sel";  // gone before the press: the node keeps its own copy
        sprite->setSelectedSpriteSuffix(suffix.c_str(), nullptr, false);
    }
    sprite->setOnClick([](Node*, GXTouchEvent*) {});
    step();
    touchBegin(1, kAt);
    // The suffix goes before the extension: img/a.png becomes img/a_sel.png.
    EXPECT_EQ(sprite->getSpriteFileName(), "img/a_sel.png");
    EXPECT_EQ(sprite->getTexture(), texture("img/a_sel.png"));
    // Asks for the pressed look a second time. A suffix added to the name now showing would give
    // img/a_sel_sel.png, so the variant has to be worked out from the normal name.
    sprite->setEffect(true);
    EXPECT_EQ(sprite->getSpriteFileName(), "img/a_sel.png");
    touchEnd(1, kAt);
    EXPECT_EQ(sprite->getSpriteFileName(), "img/a.png");
    // No finger is down here: selection alone is enough to bring the variant back.
    sprite->setIsSelected(true);
    EXPECT_EQ(sprite->getSpriteFileName(), "img/a_sel.png") << "a selected sprite keeps the pressed look";
}

TEST_F(SpriteTest, TheNamedFileFormShowsItsFileAndGoesBackOnlyToANormalFile) {
    for (bool normal : {true, false}) {
        SCOPED_TRACE(normal);
        GXSprite* sprite = placed(GXSprite::create("img/a.png"));
        sprite->setSelectedFileName("b.png");
        // Without this call the sprite knows no file to go back to, so in the second pass the
        // release leaves b.png showing.
        if (normal) sprite->setNormalFileName("img/a.png");
        sprite->setOnClick([](Node*, GXTouchEvent*) {});
        step();
        test::ErrorLog log;
        touchBegin(1, kAt);
        EXPECT_EQ(sprite->getSpriteFileName(), "b.png");
        touchEnd(1, kAt);
        EXPECT_EQ(sprite->getSpriteFileName(), normal ? "img/a.png" : "b.png");
        EXPECT_THAT(log.errors, ::testing::IsEmpty()) << "no file named \"\" is ever loaded";
        // Both passes place their sprite at the same point, so the first one must be gone before
        // the second is touched.
        sprite->removeFromParent();
    }
}

TEST_F(SpriteTest, ADisabledSpriteShowsItsDisabledFileUntilEnabledAgain) {
    GXSprite* sprite = placed(GXSprite::create("img/a.png"));
    // Names the picture that enabling goes back to.
    sprite->setNormalFileName("img/a.png");
    sprite->setDisabledFileName("off.png");
    sprite->setEnabled(false, false);
    EXPECT_EQ(sprite->getTexture(), texture("off.png"));
    sprite->setEnabled(true, false);
    EXPECT_EQ(sprite->getTexture(), texture("img/a.png"));
    GXSprite* suffixed = placed(GXSprite::create("img/a.png"));
    // Borrows the pressed picture as the disabled look. The suffix form needs no normal file name,
    // since taking the suffix away gives img/a.png again.
    suffixed->setDisabledSpriteSuffix("_sel", nullptr);
    suffixed->setEnabled(false, true);
    EXPECT_EQ(suffixed->getSpriteFileName(), "img/a_sel.png");
    suffixed->setEnabled(true, true);
    EXPECT_EQ(suffixed->getSpriteFileName(), "img/a.png");
}

TEST_F(SpriteTest, AnImageViewKeepsItsFirstSizeAndStretchesEachPictureToIt) {
    EXPECT_EQ(GXSpriteImageView::create("img/a.png")->getContentSize(), Size(20, 10)) << "the picture's own size";
    GXSpriteImageView* view = GXSpriteImageView::create();
    ASSERT_NE(view, nullptr);
    // From here the first size set is the one that stays: 100 by 50 is taken, 7 by 7 is ignored,
    // and so is the 30 by 30 of the picture loaded next.
    view->keepContentSize(true);
    view->setContentSize(Size(100, 50));
    view->setContentSize(Size(7, 7));
    EXPECT_EQ(view->getContentSize(), Size(100, 50)) << "kept";
    view->loadSpriteTexture("b.png", false, true);
    EXPECT_EQ(view->getContentSize(), Size(100, 50));
    // The 30 by 30 picture is scaled by 100 / 30 across and 50 / 30 up to fill the kept size.
    EXPECT_FLOAT_EQ(view->getNineSlice()->getScaleX(), 100.f / 30);
    EXPECT_FLOAT_EQ(view->getNineSlice()->getScaleY(), 50.f / 30);
    // Changes how the size is filled: the nine-slice now takes 100 by 50 as its own content size,
    // so its scale has to return to 1 or the picture would be stretched twice.
    view->setScale9Enabled(true);
    EXPECT_EQ(view->getNineSlice()->getContentSize(), Size(100, 50));
    EXPECT_FLOAT_EQ(view->getNineSlice()->getScaleX(), 1);
    placed(view);
    step();
    // 45 and 20 lie within half the kept size, 50 by 25, but beyond the 15 points that an
    // unstretched picture reaches from its centre.
    EXPECT_EQ(at(kAt + Vec2(45, 20)), Rgba({0, 0, 255, 255})) << "the picture covers the whole kept size";
    test::ErrorLog log;
    EXPECT_EQ(GXSpriteImageView::create("missing.png"), nullptr);
}

TEST_F(SpriteTest, ATileRepeatsItsPictureAcrossALargerRect) {
    Image halves{16, 16, false, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Red on the left and blue on the right, so that each copy has a visible start.
            const Rgba colour = x < 8 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
            halves.pixels.insert(halves.pixels.end(), colour.begin(), colour.end());
        }
    _folder.write("halves.png", *halves.encodePng());
    // The rectangle is 32 wide and the picture 16, which makes two copies side by side.
    GXSpriteTile* tile = GXSpriteTile::create("halves.png", Rect(0, 0, 32, 16));
    ASSERT_NE(tile, nullptr);
    // Offsets now count from the tile's lower left corner, and at scale 4 each copy is 64 points
    // wide.
    tile->setAnchorPoint(Vec2());
    tile->setScale(4);
    placed(tile);
    step();
    // Divided by the scale of 4, the four offsets are columns 2.5, 12.5, 18.5 and 28.5. The last
    // two fall in the second copy at 2.5 and 12.5, so the colours run red, blue, red, blue.
    EXPECT_EQ(at(kAt + Vec2(10, 30))[0], 255);
    EXPECT_EQ(at(kAt + Vec2(50, 30))[2], 255);
    EXPECT_EQ(at(kAt + Vec2(74, 30))[0], 255) << "the second copy begins";
    EXPECT_EQ(at(kAt + Vec2(114, 30))[2], 255);
}

TEST_F(SpriteTest, ABlendEquationSpriteDrawsWithItsEquationAndPutsAddBack) {
    ColorLayer* white = ColorLayer::create(Color4{255, 255, 255, 255});
    scene()->addChild(white);
    GXSpriteBlendEquation* sprite = GXSpriteBlendEquation::create("img/a.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setBlendGlFuncReverseSutract();
    sprite->setScale(4);
    placed(sprite);
    GXSprite* after = GXSprite::create("img/a.png");  // drawn next, with the normal equation
    after->setScale(4);
    // Each sprite is 80 points wide at scale 4, so at 200 apart they do not overlap.
    after->setPosition(kAt + Vec2(200, 0));
    scene()->addChild(after);
    step();
    // Reverse subtract takes the source from the destination and clamps at 0. Green is 0 too,
    // although red has no green to take away, which fits a destination first multiplied by one
    // minus the sprite's alpha of 1.
    EXPECT_EQ(at(kAt), Rgba({0, 0, 0, 0})) << "opaque red taken from white leaves nothing";
    EXPECT_EQ(at(kAt + Vec2(200, 0)), Rgba({255, 0, 0, 255}));
    GLint equation = 0;
    // Asks GL itself: the equation is global state, and one left behind would change whatever is
    // drawn afterwards.
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
    EXPECT_EQ(equation, GL_FUNC_ADD);
    test::ErrorLog log;
    GXSpriteBlendEquation* empty = GXSpriteBlendEquation::create("missing.png");
    ASSERT_NE(empty, nullptr) << "a failed load still gives the sprite";
    EXPECT_EQ(empty->getTexture(), nullptr);
    empty->setBlendGlFuncSubtract();
    // 150 points up is clear of the first sprite, which reaches only 20 above its centre, so the
    // white layer is what shows here.
    empty->setPosition(kAt + Vec2(0, 150));
    scene()->addChild(empty);
    step();
    EXPECT_EQ(at(kAt + Vec2(0, 150)), Rgba({255, 255, 255, 255})) << "an empty sprite draws nothing";
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
    EXPECT_EQ(equation, GL_FUNC_ADD);
}

TEST_F(SpriteTest, AFrameAnimationPlaysItsNumberedFilesAndGoesBackToTheFirstPicture) {
    picture("walk/f_01.png", 4, 4, {1, 0, 0, 255});
    picture("walk/f_02.png", 5, 5, {2, 0, 0, 255});
    picture("walk/f_03.png", 6, 6, {3, 0, 0, 255});
    GXSpriteAni* sprite = GXSpriteAni::create("img/a.png");
    ASSERT_NE(sprite, nullptr);
    placed(sprite);
    // The prefix and the count of 3 have to lead to f_01.png up to f_03.png, each shown for 0.1
    // seconds.
    sprite->initAni("walk/f_", 3, 0.1f, 1, false, 1, 2);
    ASSERT_NE(sprite->getAnimation(), nullptr);
    EXPECT_EQ(sprite->getAnimation()->getFrames().size(), 3u);
    sprite->playAni(true, false, false);
    // Seven frames at 60 a second are about 0.117 seconds, just inside the second picture's turn.
    step(7);
    EXPECT_EQ(sprite->getTexture(), texture("walk/f_02.png"));
    EXPECT_NE(sprite->getActionByTag(GXSpriteAni::kAnimationTag), nullptr);
    sprite->stopAni(true);
    // The animation runs as an action found by its tag, so a missing action means that it has
    // really stopped.
    EXPECT_EQ(sprite->getActionByTag(GXSpriteAni::kAnimationTag), nullptr);
    EXPECT_EQ(sprite->getTexture(), texture("img/a.png"));
}

TEST_F(SpriteTest, ACloneIsAPlainSpriteOnTheSameTextureWithTheSameLook) {
    GXSpriteImageView* view = GXSpriteImageView::create("img/a.png");
    view->setColor(Color3{1, 2, 3});
    view->setPosition(5, 6);
    GXBase* copy = view->clone(true, false);
    // clone() returns the framework's base type, so the cast checks that an image view is copied
    // as an image view.
    auto* copied = dynamic_cast<GXSpriteImageView*>(copy->nodeInstance());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getSpriteFileName(), "img/a.png");
    EXPECT_EQ(copied->getColor(), (Color3{1, 2, 3}));
    EXPECT_EQ(copied->getPosition(), Vec2(5, 6));
    GXSprite* sprite = GXSprite::create("img/a.png");
    sprite->setFlippedY(true);
    auto* plain = dynamic_cast<GXSprite*>(sprite->clone(false, false)->nodeInstance());
    EXPECT_EQ(plain->getTexture(), sprite->getTexture());
    EXPECT_TRUE(plain->isFlippedY());
    GXSprite* part = GXSprite::create();
    // Shows only a 3 by 4 part of the 20 by 10 texture. A clone that took over the texture without
    // its rectangle would show the whole picture.
    part->initWithTexture(sprite->getTexture(), Rect(1, 2, 3, 4), false);
    auto* partCopy = dynamic_cast<GXSprite*>(part->clone(false, false)->nodeInstance());
    EXPECT_EQ(partCopy->getTextureRect(), part->getTextureRect()) << "a picture from a sheet stays that picture";
    EXPECT_EQ(partCopy->getContentSize(), Size(3, 4));
}

}  // namespace
}  // namespace marevo
