/*
 * Checks the helpers that work on pixels: the coverage grid laid over a food, the count of drawn
 * pixels, rendering a sprite into a texture and the node that clips marks to a food's outline.
 * Most tests use a food whose left half is transparent, so a right answer differs between its
 * halves. Clipping is judged by drawing the whole scene and reading single pixels back. The last
 * two tests step the clock through the finger hint and the board switch instead.
 */
#include "minigames/base/rv_clipping_node.h"
#include "minigames/base/rv_common.h"
#include "minigames/base/rv_render.h"

#include "mg_stage.h"

namespace marevo {
namespace {

class PixelsTest : public test::MgStage {
protected:
    void SetUp() override {
        MgStage::SetUp();
        // A 40 x 20 food whose left half is transparent, and a 10 x 10 opaque square.
        Image food = test::solidImage(40, 20, {200, 80, 60, 255}, false);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) food.pixels[(y * 40 + x) * 4 + 3] = 0;
        _folder.write("food.png", *food.encodePng());
        picture("square.png", 10, 10, {0, 0, 255, 255});
        picture("clear.png", 10, 10, {0, 0, 0, 0});
    }
    GXSprite* sprite(const char* file) {
        GXSprite* made = GXSprite::create(file);
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        return made;
    }
};

TEST_F(PixelsTest, TheCoverageGridMarksCellsWhoseCentreIsTransparent) {
    GXSprite* food = sprite("food.png");
    // Filled with junk of the wrong size to show that initBubble replaces the grid instead of
    // adding to it.
    std::vector<int> grid{7, 7, 7};
    RVCommon::initBubble(food, 2, 1, grid, false);
    // Two cells of 20 x 20 have their centres at x = 10, in the transparent half, and x = 30, in
    // the opaque one.
    EXPECT_EQ(grid, (std::vector<int>{kCellOutside, kCellFresh}));
    EXPECT_FALSE(food->isVisible());
}

TEST_F(PixelsTest, APointFindsItsGridCellCountedFromTheBottomLeftAndNoneBesideTheContent) {
    GXSprite* food = sprite("food.png");  // 40 x 20, in cells of 10 x 10 for 4 x 2
    food->setPosition(Vec2(100, 100));
    // Takes points in the food's own space and converts them, because cellAt expects world points;
    // the food's place at (100, 100) must cancel out.
    const auto at = [food](float x, float y) {
        return RVCommon::cellAt(food, 4, 2, food->convertToWorldSpace({x, y}));
    };
    EXPECT_EQ(at(1, 1), 0);
    EXPECT_EQ(at(15, 5), 1);
    // Column 3 of row 1 in rows of 4: 1 x 4 + 3 = 7, the last cell. The right and top edges
    // already lie outside.
    EXPECT_EQ(at(39.5f, 19.5f), 7);
    EXPECT_EQ(at(40, 5), -1);  // the right edge
    EXPECT_EQ(at(5, 20), -1);  // the top edge
    EXPECT_EQ(at(-0.5f, 5), -1);
    EXPECT_EQ(at(5, -0.5f), -1);
}

TEST_F(PixelsTest, ACentreAtAlphaFiftyIsOutsideAndAtFiftyOneInside) {
    // A centre needs an alpha above 50 to count as food.
    for (auto [alpha, cell] : {std::pair{50, kCellOutside}, std::pair{51, kCellFresh}}) {
        const std::string file = "alpha" + std::to_string(alpha) + ".png";
        picture(file, 8, 8, {255, 255, 255, static_cast<uint8_t>(alpha)});
        std::vector<int> grid;
        RVCommon::initBubble(sprite(file.c_str()), 1, 1, grid, true);
        EXPECT_EQ(grid, std::vector<int>{cell}) << alpha;
    }
}

TEST_F(PixelsTest, CountingFindsEveryPixelThatIsNotAllZero) {
    EXPECT_EQ(RVRender::getNotAlphaPixelCount(sprite("square.png")), 100);
    EXPECT_EQ(RVRender::getNotAlphaPixelCount(sprite("clear.png")), 0);
    Image image = test::solidImage(3, 2, {0, 0, 0, 0}, true);
    image.pixels[0] = 1;  // colour without alpha
    // Byte 7 is the alpha of the second pixel (1 x 4 + 3), so with byte 0 two different pixels are
    // not all zero.
    image.pixels[7] = 9;  // alpha alone
    EXPECT_EQ(RVRender::traverseNotAlphaPixel(image), 2);
}

TEST_F(PixelsTest, RenderingASpritePutsItBackWhereItWas) {
    GXSprite* square = sprite("square.png");
    square->setPosition(Vec2(300, 200));
    square->setVisible(false);
    RefPtr<RenderTexture> target = RenderTexture::create(10, 10);
    // The sprite is hidden and far outside the 10 x 10 target, yet all 100 pixels must arrive; so
    // it has to be shown and shifted for the drawing, then put back.
    RVRender::render(target.get(), square, square->getBoundingBox());
    EXPECT_EQ(square->getPosition(), Vec2(300, 200));
    EXPECT_FALSE(square->isVisible());
    EXPECT_EQ(RVRender::getNotAlphaPixelCount(target.get()), 100);
}

// Draws the scene into a picture of the window with a stencil buffer.
Image screen(Scene* scene) {
    // The clipping needs the stencil, so the target is made with one and clears it to 0. Clearing
    // to alpha 0 lets the tests read "nothing drawn" from a pixel's alpha. The picture is not
    // flipped, so its rows run from the bottom and pixels are read at scene coordinates.
    const Size size = Director::instance().getWinSize();
    RefPtr<RenderTexture> target = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                         PixelFormat::RGBA8888, DepthStencil::Depth24Stencil8);
    target->beginWithClear(0, 0, 0, 0, 1, 0);
    scene->visitAlone(Director::instance().getRenderer());
    target->end();
    Director::instance().getRenderer().render();
    return target->newImage(false).value_or(Image{});
}

TEST_F(PixelsTest, MarksShowOnlyInsideTheFoodAndACloneCarriesACopy) {
    RVClippingNode* clip = RVClippingNode::create("food.png", false);
    ASSERT_NE(clip, nullptr);
    clip->setPosition(Vec2(100, 100));
    scene()->addChild(clip);
    // Marks are placed from the food's middle. With the food at x = 100 they cover 85 to 95, over
    // the transparent half, and 105 to 115, over the opaque one.
    for (float x : {-10.0f, 10.0f}) {
        GXSprite* mark = GXSprite::create("square.png");
        mark->setPosition(Vec2(x, 0));
        clip->getContentLayer()->addChild(mark);
    }
    Image shot = screen(scene());
    EXPECT_EQ(test::pixelAt(shot, 90, 100)[3], 0) << "over the transparent half";
    EXPECT_EQ(test::pixelAt(shot, 110, 100)[2], 255) << "over the food";

    // The next game's food lies where this one did; the copy keeps the marks' place on screen.
    GXSprite* next = GXSprite::create("food.png");
    next->setPosition(Vec2(100, 100));
    scene()->addChild(next);
    RVClippingNode* copy = clip->cloneToNode(scene(), next, 5);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLocalZOrder(), 5);
    EXPECT_EQ(copy->getContentLayer()->getChildrenCount(), 2u);
    // Added to the original only; the copy keeps its two marks, so the layers are not shared.
    clip->getContentLayer()->addChild(GXSprite::create("square.png"));
    EXPECT_EQ(copy->getContentLayer()->getChildrenCount(), 2u);
    // With the food and the original hidden, whatever blue is left comes from the copy.
    next->setVisible(false);
    clip->setVisible(false);
    shot = screen(scene());
    EXPECT_EQ(test::pixelAt(shot, 110, 100)[2], 255);
    EXPECT_EQ(test::pixelAt(shot, 90, 100)[3], 0);
    copy->setVisible(false);

    // With true the mask is turned round: the mark over the transparent half shows and the one
    // over the food is cut away.
    RVClippingNode* outside = RVClippingNode::create("food.png", true);
    outside->setPosition(Vec2(700, 100));
    scene()->addChild(outside);
    for (float x : {-10.0f, 10.0f}) {
        GXSprite* mark = GXSprite::create("square.png");
        mark->setPosition(Vec2(x, 0));
        outside->getContentLayer()->addChild(mark);
    }
    shot = screen(scene());
    EXPECT_EQ(test::pixelAt(shot, 690, 100)[2], 255) << "inverted: outside the outline";
    EXPECT_EQ(test::pixelAt(shot, 710, 100)[3], 0);
}

TEST_F(PixelsTest, TheFingerHintStrokesThreeTimesByDefaultAndCanBeCancelledWhileWaiting) {
    GXSprite* finger = sprite("square.png");
    // Left at 0, the count falls back to three strokes of 1.4 s, 4.2 s in all; the looks are at
    // 4.1 s and 4.3 s.
    RVCommon::playFingerTip(finger, Vec2(0, 0), Vec2(100, 0), 0, 0, false, 0);
    seconds(1.4f * 3 - 0.1f);
    EXPECT_TRUE(finger->getActionByTag(RVCommon::kTagFingerTip) != nullptr);
    seconds(0.2f);
    EXPECT_EQ(finger->getActionByTag(RVCommon::kTagFingerTip), nullptr);

    RVCommon::playFingerTip(finger, Vec2(0, 0), Vec2(100, 0), 1, 3, true, 1);
    // Still inside the 1 s wait before the first stroke, so stopping must cancel the wait too and
    // leave the finger unseen.
    seconds(0.5f);
    RVCommon::stopFingerTip(finger);
    seconds(1);
    EXPECT_EQ(finger->getActionByTag(RVCommon::kTagFingerTip), nullptr);
    EXPECT_EQ(finger->getOpacity(), 0);

    RVCommon::playFingerTip(finger, Vec2(0, 0), Vec2(100, 0), 0, 3, true, 1);
    seconds(1.5f);
    EXPECT_EQ(finger->getPosition(), Vec2(100, 0));  // one stroke, then the pause
    // The stroke ends at 1.4 s and the pause of 3 s at 4.4 s, so the finger rests at this look and
    // has moved by 4.7 s.
    seconds(2.9f);
    EXPECT_EQ(finger->getPosition(), Vec2(100, 0));
    seconds(0.3f);
    EXPECT_NE(finger->getPosition(), Vec2(100, 0));  // the next stroke
    RVCommon::stopFingerTip(nullptr);
}

TEST_F(PixelsTest, TheBoardSwitchPlaysBothMovesWithoutCallbacks) {
    GXLayer* tray = GXLayer::create();
    tray->setPosition(Vec2(500, 300));
    tray->saveCurrentPosition();
    scene()->addChild(tray);
    RVCommon::changeBoardKind(tray, Vec2(900, 300), nullptr, nullptr);
    // Out by 0.55 s and back by 1.55 s; the return must not depend on a callback being given.
    seconds(0.55f);
    EXPECT_EQ(tray->getPosition(), Vec2(900, 300));
    seconds(1);
    EXPECT_EQ(tray->getPosition(), Vec2(500, 300));
    EXPECT_TRUE(asked("Common:001"));
    // A missing tray or layer is accepted and nothing is done.
    RVCommon::changeBoardKind(nullptr, Vec2(), nullptr, nullptr);
    RVCommon::moveInSlaverLayer(nullptr, 0, 1, nullptr);
}

}  // namespace
}  // namespace marevo
