/*
 * Checks layers mostly by drawing them and reading single pixels back, and otherwise through their
 * rects, opacities and clones. In the drawing tests a tree of clipped layers is filled with plain
 * colours, a step runs, the screen is captured and the colour under a world point is compared.
 * Clip areas are given either in the layer's own space or in its parent's, chosen by the second
 * argument of setClipArea. Points are picked close to the edges of a clip, so moving a rect means
 * working out its points again.
 */
#include "framework/nodes/gx_layer.h"
#include "framework/framework_stage.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/utils/gx_utils.h"

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
using Rgba = std::array<uint8_t, 4>;

class LayerTest : public test::FrameworkStage {
protected:
    // The colour on screen at a world point of the design area.
    Rgba at(const Image& picture, Vec2 world) {
        // World y grows upward while picture rows count down from the top: in a picture 768 high,
        // y 150 is row 617.
        return test::pixelAt(picture, static_cast<int>(world.x), picture.height - 1 - static_cast<int>(world.y));
    }
    // A failed capture fails the test here and yields an empty image instead of reading an empty
    // optional.
    Image capture() {
        std::optional<Image> picture = Director::instance().captureScreen();
        EXPECT_TRUE(picture);
        return picture ? *picture : Image{};
    }
    static ColorLayer* paint(Node* parent, Color4 colour, int z = 0) {
        ColorLayer* layer = ColorLayer::create(colour);
        parent->addChild(layer, z);
        return layer;
    }
};

// The outer clip spans x 100 to 500 and y 100 to 400, the inner one x 300 to 700 and y 200 to 600.
// Red may therefore show only from (300, 200) to (500, 400), and the point (490, 390) sits just
// inside its far corner.
TEST_F(LayerTest, NestedClipsDrawOnlyWhereBothAllowAndTheOuterClipComesBackAfterTheInner) {
    GXLayer* outer = GXLayer::create();
    outer->setClipArea(Rect(100, 100, 400, 300), false);
    scene()->addChild(outer);
    GXLayer* inner = GXLayer::create();
    inner->setClipArea(Rect(300, 200, 400, 400), false);
    outer->addChild(inner);
    paint(inner, kRed);
    GXLayer* beyond = GXLayer::create();  // wholly outside the outer clip
    beyond->setClipArea(Rect(700, 500, 50, 50), false);
    outer->addChild(beyond);
    paint(beyond, kBlue);
    GXLayer* after = GXLayer::create();  // drawn after the inner one, under the outer clip again
    // The higher z order draws this layer last, so it shows whether the outer clip was restored
    // once the inner ones were done.
    outer->addChild(after, 1);
    after->setClipArea(Rect(120, 120, 60, 60), false);
    paint(after, kGreen);
    step();

    const Image picture = capture();
    EXPECT_EQ(at(picture, {350, 250}), Rgba({255, 0, 0, 255}));
    EXPECT_EQ(at(picture, {490, 390}), Rgba({255, 0, 0, 255}));
    EXPECT_EQ(at(picture, {250, 250})[0], 0) << "outside the inner clip";
    EXPECT_EQ(at(picture, {550, 250})[0], 0) << "outside the outer clip";
    EXPECT_EQ(at(picture, {720, 520})[2], 0) << "a clip beyond the outer one draws nothing";
    EXPECT_EQ(at(picture, {150, 150}), Rgba({0, 255, 0, 255}));
    // Inside the outer clip, but past x 180, where this layer's own clip ends.
    EXPECT_EQ(at(picture, {200, 150})[1], 0);
}

TEST_F(LayerTest, AClipInTheParentsSpaceFollowsTheParentAndNotTheLayer) {
    Node* parent = Node::create();
    parent->setPosition(200, 100);
    scene()->addChild(parent);
    GXLayer* layer = GXLayer::create();
    layer->setPosition(300, 0);  // moving the layer does not move a clip in its parent's space
    // With the parent at (200, 100) the clip covers (200, 100) to (300, 200) on screen. Had it
    // followed the layer, it would start at x 500 and (550, 150) would be red.
    layer->setClipArea(Rect(0, 0, 100, 100), true);
    parent->addChild(layer);
    // Large enough to lie under both points read below, so only the clip decides which of them is
    // red.
    ColorLayer* wide = ColorLayer::create(kRed, 2000, 2000);
    wide->setPosition(-1000, -1000);
    layer->addChild(wide);
    step();
    const Image picture = capture();
    EXPECT_EQ(at(picture, {250, 150})[0], 255);
    EXPECT_EQ(at(picture, {550, 150})[0], 0);
}

// A photograph of part of the screen moves the scene to the picture's corner, and at the frame's size scales it to the
// frame's pixels: the clip must cut the same area out of the photograph as out of the screen.
TEST_F(LayerTest, AClipCutsTheSameAreaOutOfAScreenCapture) {
    // With one pixel per point both passes of the loop would take the same picture, and the
    // scaling would go untested.
    useFrameOfTwoPixelsPerPoint();
    Node* holder = Node::create();
    holder->setPosition(40, 20);
    scene()->addChild(holder);
    GXLayer* layer = GXLayer::create();
    layer->setClipArea(Rect(100, 100, 200, 100), false);
    holder->addChild(layer);
    ColorLayer* wide = ColorLayer::create(kRed, 2000, 2000);
    wide->setPosition(-1000, -1000);
    layer->addChild(wide);
    step();
    for (const bool frameSize : {false, true}) {
        SCOPED_TRACE(frameSize);
        const int pixelsPerPoint = frameSize ? 2 : 1;
        // The picture starts at (100, 80): the clip, at (140, 120) to (340, 220) on screen, lies at (40, 40) to
        // (240, 140) in it.
        ASSERT_NE(GXUtils::captureScreen(scene(), Rect(100, 80, 400, 300), frameSize), nullptr);
        // Read only within this pass, because the next capture takes its place as the last one.
        const Image* image = GXUtils::getLastScreenShotImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 400 * pixelsPerPoint);
        // The first and the last pixel of the clip on each axis are red, the pixels beside them are not.
        auto red = [&](int x, int y) { return test::pixelAt(*image, x, image->height - 1 - y)[0] == 255; };
        // At two pixels per point the edges are 80, 480 and 280. The values right and top are the
        // first pixels outside the clip, hence the - 1 for the last red one.
        const int low = 40 * pixelsPerPoint, right = 240 * pixelsPerPoint, top = 140 * pixelsPerPoint;
        EXPECT_TRUE(red(low, low));
        EXPECT_TRUE(red(right - 1, top - 1));
        EXPECT_FALSE(red(low - 1, low + 10)) << "left of the clip";
        EXPECT_FALSE(red(right, low + 10)) << "right of the clip";
        EXPECT_FALSE(red(low + 10, low - 1)) << "below the clip";
        EXPECT_FALSE(red(low + 10, top)) << "above the clip";
    }
    GXUtils::releaseLastScreenShot();
}

// Three colours show the drawing order: green from the protected node hides the blue child at z
// -1, and the red child at z 0 covers the green.
TEST_F(LayerTest, TheProtectedBackgroundLiesAboveNegativeChildrenAndBelowTheOthers) {
    GXLayer* layer = GXLayer::create();
    scene()->addChild(layer);
    paint(layer, kBlue, -1);
    ColorLayer* top = ColorLayer::create(kRed, 100, 100);
    top->setPosition(400, 300);
    layer->addChild(top, 0);
    paint(layer->getProtectedNode(), kGreen);
    step();
    const Image picture = capture();
    EXPECT_EQ(at(picture, {450, 350}), Rgba({255, 0, 0, 255}));
    EXPECT_EQ(at(picture, {100, 100}), Rgba({0, 255, 0, 255}));
    layer->setOpacity(0);
    step();
    EXPECT_EQ(layer->getProtectedNode()->getDisplayedOpacity(), 0) << "the background fades with its layer";
    // Turning the cascade off gives the background its full 255 at once, although the layer's
    // opacity is still 0. The next setOpacity reaches the background again but not the child.
    layer->setCascadeOpacityEnabled(false);
    EXPECT_EQ(layer->getProtectedNode()->getDisplayedOpacity(), 255);
    layer->setOpacity(100);
    EXPECT_EQ(layer->getProtectedNode()->getDisplayedOpacity(), 100) << "the background is the layer's own drawing";
    EXPECT_EQ(top->getDisplayedOpacity(), 255) << "while the children keep theirs";
}

TEST_F(LayerTest, TheContentRectIsTheFrameworkChildrensOrTheLayersOwn) {
    picture("dot.png", 10, 10, {255, 255, 255, 255});
    GXLayer* layer = GXLayer::create();
    layer->setContentSize(Size(300, 200));
    layer->setPosition(50, 50);
    scene()->addChild(layer);
    // A plain sprite leaves the rect at the layer's own 300 by 200, placed at its position.
    layer->addChild(Sprite::create("dot.png"));
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(50, 50, 300, 200)) << "plain children do not count";
    GXSprite* a = GXSprite::create("dot.png");
    a->setPosition(10, 10);
    layer->addChild(a);
    GXSprite* b = GXSprite::create("dot.png");
    b->setPosition(100, 40);
    b->setScale(2);
    layer->addChild(b);
    // The first sprite spans 5 to 15 on both axes; the second, 20 wide at scale 2, spans x 90 to
    // 110 and y 30 to 50. Together they make 105 by 45 from (5, 5), which the layer's position
    // moves to (55, 55).
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(55, 55, 105, 45));
    EXPECT_EQ(layer->getContentRectInNode(), Rect(5, 5, 105, 45));
    EXPECT_EQ(layer->getContentScaleSize(), Size(105, 45));
}

TEST_F(LayerTest, UnloadingHidesTheLayerAndItsSpritesGoLazyUntilLoadedAgain) {
    picture("dot.png", 10, 10, {255, 255, 255, 255});
    GXLayer* layer = GXLayer::create();
    scene()->addChild(layer);
    GXSprite* sprite = GXSprite::create("dot.png");
    layer->addChild(sprite);
    layer->unloadSpriteTexture();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(sprite->isSpriteLoaded());
    layer->loadSpriteTexture(false);
    // No step runs in between: the layer and its sprite must be back as soon as the call returns.
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
}

TEST_F(LayerTest, ACloneOfADerivedLayerIsAPlainLayerWithClonesOfItsChildren) {
    picture("tile.png", 10, 10, {255, 255, 255, 255});
    GXLayerTile* tiles = GXLayerTile::create("tile.png", 2, 2, 3);
    ASSERT_NE(tiles, nullptr);
    // The 10 wide picture is doubled to tiles of 20, and 2 by 3 of them make 40 by 60.
    EXPECT_EQ(tiles->getOneTileWidth(), 20);
    EXPECT_EQ(tiles->getTileWidth(), 40);
    EXPECT_EQ(tiles->getTileHeight(), 60);
    tiles->setPosition(100, 100);
    scene()->addChild(tiles);
    EXPECT_EQ(tiles->getContentRectInWorld(), Rect(100, 100, 40, 60));
    GXSprite* child = GXSprite::create("tile.png");
    child->setTag(5);
    tiles->addChild(child, 3);
    GXBase* copy = tiles->clone(false, true);
    Node* node = copy->nodeInstance();
    // Compares the exact type; a dynamic_cast would also accept a copy that is still a tile layer.
    EXPECT_EQ(typeid(*node), typeid(GXLayer));
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    ASSERT_NE(node->getChildByTag(5), nullptr);
    EXPECT_EQ(node->getChildByTag(5)->getLocalZOrder(), 3);
    test::ErrorLog log;
    EXPECT_EQ(GXLayerTile::create("missing.png", 1, 1, 1), nullptr);
    EXPECT_THAT(log.errors, ::testing::ElementsAre(::testing::HasSubstr("missing.png")));
}

}  // namespace
}  // namespace marevo
