/*
 * Drives a 64 by 64 canvas with simulated touches and direct drawing calls, then reads its picture
 * back and checks single pixels and painted columns. Touch tests set a pen and switch touch
 * drawing on first, since without either a stroke leaves no paint. The flags given to that switch
 * choose how a stroke reaches the picture: directly, shown only while the finger is down, or drawn
 * apart and smoothed at the end. Undo, resizing and cloning are then checked against the pictures
 * that such strokes leave.
 */
#include "canvas_stage.h"

#include "engine/render/render_texture.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class CanvasTest : public test::CanvasStage {
protected:
    // One stroke by touch along row y, from column x0 to x1.
    void stroke(float y, float x0, float x1, int id = 1) {
        // The added halves put the touch on pixel centres, so a one-pixel brush fills one row.
        // Both end columns count: 5 to 20 paints 16 of them.
        drag(id, screen({x0 + 0.5f, y + 0.5f}), screen({x1 + 0.5f, y + 0.5f}), 2);
    }
};

TEST_F(CanvasTest, UndoKeepsUpToItsLimitAndRestoresEachPictureExactly) {
    givePen();
    canvas->setTouchDrawEnabled(true, false, false, false);
    std::vector<CanvasUndoType> reports;
    canvas->setOnUndoChanged([&](GXCanvas*, CanvasUndoType type) { reports.push_back(type); });
    // The listener is already set, yet the report list below starts with a push, so enabling undo
    // reports nothing itself.
    canvas->setEnableUndo(true, 3);
    // Each stroke stores the picture from before it. The fourth one, on row 40, exceeds the limit
    // of 3 and pushes out the blank picture from before row 10.
    for (int y = 10; y < 50; y += 10) stroke(static_cast<float>(y), 5, 20);
    EXPECT_THAT(reports, ElementsAre(kUndoPushed, kUndoPushed, kUndoPushed, kUndoPushedAndDropped));
    EXPECT_EQ(canvas->getUndoSize(), 3);
    EXPECT_EQ(test::CanvasStage::paintedColumns(canvasPicture(), 40).size(), 16u);

    reports.clear();
    EXPECT_TRUE(canvas->undo());
    Image image = canvasPicture();
    EXPECT_THAT(paintedColumns(image, 40), IsEmpty()) << "the last stroke is gone";
    EXPECT_EQ(paintedColumns(image, 30).size(), 16u);
    EXPECT_TRUE(canvas->undo());
    EXPECT_TRUE(canvas->undo());
    image = canvasPicture();
    EXPECT_THAT(paintedColumns(image, 20), IsEmpty());
    EXPECT_EQ(paintedColumns(image, 10).size(), 16u) << "the oldest picture was dropped, so the first stroke stays";
    // A refused undo sends no report either, which is why three entries follow and not four.
    EXPECT_FALSE(canvas->undo());
    EXPECT_THAT(reports, ElementsAre(kUndoRestored, kUndoRestored, kUndoRestored));

    // The restored picture takes new strokes like any other.
    stroke(50, 5, 20);
    EXPECT_EQ(paintedColumns(canvasPicture(), 50).size(), 16u);

    reports.clear();
    // Two clears give a single report: the argument decides whether the listener is told.
    canvas->clearUndo(false);
    canvas->clearUndo(true);
    EXPECT_THAT(reports, ElementsAre(kUndoCleared));
    canvas->setEnableUndo(false, 3);
    EXPECT_FALSE(canvas->isEnableUndo());
    EXPECT_FALSE(canvas->undo());
}

TEST_F(CanvasTest, UndoWithALimitOfNoneOrAfterAResizeNeitherCrashesNorBringsBackTheWrongSize) {
    givePen();
    canvas->setTouchDrawEnabled(true, false, false, false);
    // A limit of 0 leaves undo switched on with room for nothing, so a stroke must neither store a
    // picture nor make undo succeed.
    canvas->setEnableUndo(true, 0);
    stroke(10, 5, 20);
    EXPECT_EQ(canvas->getUndoSize(), 0);
    EXPECT_FALSE(canvas->undo());

    canvas->setEnableUndo(true, 5);
    stroke(20, 5, 20);
    ASSERT_EQ(canvas->getUndoSize(), 1);
    std::vector<CanvasUndoType> reports;
    canvas->setOnUndoChanged([&](GXCanvas*, CanvasUndoType type) { reports.push_back(type); });
    // Stored pictures have the old size, so the resize has to discard them. Growing from 64 to 80
    // shifts the content by 8 on each axis, which takes row 20 to row 28.
    canvas->setCanvasSize(80, 80);
    EXPECT_THAT(reports, ElementsAre(kUndoCleared));
    EXPECT_FALSE(canvas->undo());
    stroke(30, 5, 20);
    EXPECT_TRUE(canvas->undo());
    const Image image = canvasPicture();
    EXPECT_EQ(image.width, 80);
    EXPECT_THAT(paintedColumns(image, 30), IsEmpty());
    EXPECT_EQ(paintedColumns(image, 28).size(), 16u) << "the stroke of row 20, moved up by the centring";
}

TEST_F(CanvasTest, AResizeKeepsThePictureCentredAndTheWholeCanvasTouchable) {
    givePen();
    canvas->setTouchDrawEnabled(true, false, false, false);
    canvas->setCustomizeTouchRect(Rect(0, 0, 10, 10));
    stroke(30, 20, 30);
    EXPECT_THAT(paintedColumns(canvasPicture(), 30), IsEmpty()) << "outside the touch rectangle";
    canvas->setTouchDrawOutside(true);
    stroke(30, 20, 30);
    EXPECT_EQ(paintedColumns(canvasPicture(), 30).size(), 11u);
    canvas->setTouchDrawOutside(false);

    // The width grows by 64 and the height by 32, so the picture moves by 32 and 16: columns 20 to
    // 30 become 52 to 62, and row 30 becomes 46. The resize also replaces the custom 10 by 10
    // touch rectangle with the whole canvas.
    canvas->setCanvasSize(128, 96);
    EXPECT_EQ(canvas->getTouchRect().size, Size(128, 96));
    EXPECT_EQ(canvas->getContentSize(), Size(128, 96));
    Image image = canvasPicture();
    ASSERT_EQ(image.width, 128);
    EXPECT_THAT(paintedColumns(image, 46), ElementsAre(52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62))
        << "moved by half the growth on each axis";
    // Drawing outside the touch rectangle is off again, so this stroke paints only because the
    // rectangle has grown with the canvas.
    stroke(80, 100, 110);
    EXPECT_EQ(paintedColumns(canvasPicture(), 80).size(), 11u);
}

TEST_F(CanvasTest, InSmoothModeSmallMovesAreIgnoredAndTheStrokeIsRedrawnThroughItsCorners) {
    givePen();
    canvas->setTouchDrawEnabled(true, false, true, false);
    int moves = 0, ends = 0;
    canvas->setOnTouchDrawing([&](GXCanvas*, Touch*) { ++moves; });
    canvas->setOnTouchDrawEnd([&](GXCanvas*, Touch*) { ++ends; });
    touchBegin(1, screen({10.5f, 10.5f}));
    // A move of 4 is too small to count and does not become the new reference point. The next move
    // is therefore measured from 10.5 to 16.5 and counts; measured from 14.5 it would be only 2.
    touchMove(1, screen({14.5f, 10.5f}));
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(canvas->getTouchDrawPoints().size(), 1u);
    const RenderTexture* stroke = nullptr;
    // The separate stroke texture is recognised by its z order of 10 among the children. It stays
    // a child after the stroke ends and is only hidden, so the pointer can still be checked then.
    for (Node* child : canvas->getChildren())
        if (child->getLocalZOrder() == 10) stroke = dynamic_cast<RenderTexture*>(child);
    ASSERT_NE(stroke, nullptr);
    EXPECT_TRUE(stroke->isVisible()) << "the stroke is drawn apart until it ends";
    // An L: right along row 10, then up column 40.
    for (float x = 16; x <= 40; x += 6) touchMove(1, screen({x + 0.5f, 10.5f}));
    for (float y = 16; y <= 40; y += 6) touchMove(1, screen({40.5f, y + 0.5f}));
    touchEnd(1, screen({40.5f, 40.5f}));
    // Five moves to the right and five upwards, each 6 long; the ignored one is not reported.
    EXPECT_EQ(moves, 10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(stroke->isVisible());
    EXPECT_THAT(canvas->getTouchDrawSmoothPoints(),
                ElementsAre(Vec2(10.5f, 10.5f), Vec2(40.5f, 10.5f), Vec2(40.5f, 40.5f)));
    const Image image = canvasPicture();
    EXPECT_EQ(at(image, 10, 10)[3], 255);
    // The end of the redrawn curve may fall on either of two neighbouring rows, so paint in one of
    // them is enough.
    EXPECT_EQ(std::max(at(image, 40, 40)[3], at(image, 40, 39)[3]), 255);
    EXPECT_GT(painted(image), 50) << "the whole L, merged into the picture";
    // The redrawn curve rounds the corner: it dips below the row that the finger kept to.
    EXPECT_THAT(paintedColumns(image, 8), Not(IsEmpty()));
}

TEST_F(CanvasTest, KeyPointsOfARecordedStrokeAreItsEndsAndItsCorners) {
    std::vector<Vec2> straight, key;
    // The points run from (0, 0) to (57, 38) on one line, so nothing between the ends is a corner.
    for (int i = 0; i < 20; ++i) straight.emplace_back(3 * i, 2 * i);
    GXCanvas::computeBezierCurveKeyPoint(straight, key);
    EXPECT_THAT(key, ElementsAre(Vec2(0, 0), Vec2(57, 38)));

    // The output vector still holds the previous result. Expecting exactly two points shows that
    // it is replaced and not appended to.
    GXCanvas::computeBezierCurveKeyPoint({{1, 1}, {2, 2}}, key);
    EXPECT_THAT(key, ElementsAre(Vec2(1, 1), Vec2(2, 2)));

    // A V: down and right to (20, 0), then up and right.
    std::vector<Vec2> vee;
    for (int i = 0; i <= 10; ++i) vee.emplace_back(2 * i, 20 - 2 * i);
    // Starting at 1 keeps the corner (20, 0) from being recorded twice.
    for (int i = 1; i <= 10; ++i) vee.emplace_back(20 + 2 * i, 2 * i);
    GXCanvas::computeBezierCurveKeyPoint(vee, key);
    EXPECT_THAT(key, ElementsAre(Vec2(0, 20), Vec2(20, 0), Vec2(40, 20)));
}

TEST_F(CanvasTest, ATemporaryStrokeShowsWhileTheFingerIsDownAndLeavesThePictureAsItWas) {
    givePen();
    // An opaque green ground makes the white stroke visible and lets the later checks tell an
    // untouched picture from a painted one. Counting alone can't, because every pixel is already
    // opaque.
    canvas->clear(0, 1, 0, 1);
    canvas->setTouchDrawEnabled(true, true, false, false);
    touchBegin(1, screen({10.5f, 10.5f}));
    touchMove(1, screen({30.5f, 10.5f}));
    step();
    std::optional<Image> screenshot = Director::instance().captureScreen();
    ASSERT_TRUE(screenshot);
    // Screen points count y from the bottom and image rows from the top, so canvas row 10, at
    // screen height 110, has to be turned over.
    const int row = screenshot->height - 1 - static_cast<int>(kOrigin.y + 10);
    EXPECT_EQ(test::pixelAt(*screenshot, static_cast<int>(kOrigin.x + 20), row), test::kOpaqueWhite);
    touchEnd(1, screen({30.5f, 10.5f}));
    const Image image = canvasPicture();
    EXPECT_EQ(painted(image), kSide * kSide);
    EXPECT_EQ(at(image, 20, 10), (test::Rgba{0, 255, 0, 255}));
    // The screen needs another frame before a new capture can show that the stroke is gone there
    // as well.
    step();
    screenshot = Director::instance().captureScreen();
    EXPECT_EQ(test::pixelAt(*screenshot, static_cast<int>(kOrigin.x + 20), row), (test::Rgba{0, 255, 0, 255}));
}

TEST_F(CanvasTest, TouchesAreRefusedWhileDrawingIsOffAndAcceptedAgainAfterASwitchInMidStroke) {
    givePen();
    stroke(10, 5, 20);
    EXPECT_EQ(painted(canvasPicture()), 0);
    canvas->setTouchDrawEnabled(true, false, false, false);
    touchBegin(1, screen({5.5f, 20.5f}));
    EXPECT_TRUE(canvas->isTouchDrawing());
    // Switching off in mid stroke ends it: the move that follows paints nothing, and only the
    // pixel of the first touch remains. The later stroke on row 30 shows that no half-finished
    // state blocks new touches.
    canvas->setTouchDrawEnabled(false, false, false, false);
    touchMove(1, screen({20.5f, 20.5f}));
    touchEnd(1, screen({20.5f, 20.5f}));
    EXPECT_FALSE(canvas->isTouchDrawing());
    EXPECT_EQ(painted(canvasPicture()), 1) << "the first point only";
    canvas->setTouchDrawEnabled(true, false, false, false);
    stroke(30, 5, 20);
    EXPECT_EQ(paintedColumns(canvasPicture(), 30).size(), 16u);

    // A second finger during a stroke is refused; a disabled canvas refuses all.
    touchBegin(1, screen({5.5f, 40.5f}));
    touchBegin(2, screen({5.5f, 50.5f}));
    touchEnd(2, screen({5.5f, 50.5f}));
    touchEnd(1, screen({5.5f, 40.5f}));
    EXPECT_THAT(paintedColumns(canvasPicture(), 50), IsEmpty());
    // Touch drawing is still switched on here, so the refusal comes from the disabled canvas
    // alone.
    canvas->setEnabled(false, false);
    stroke(60, 5, 20);
    EXPECT_THAT(paintedColumns(canvasPicture(), 60), IsEmpty());
}

TEST_F(CanvasTest, OffsetAndFlipMoveWhereATouchPaints) {
    givePen();
    canvas->setTouchDrawEnabled(true, false, false, false);
    int began = 0, after = 0;
    // The listener adds 1 only if the canvas already reports a stroke in progress when it is
    // called.
    canvas->setOnTouchDrawBegan([&](GXCanvas* c, Touch*) { began += c->isTouchDrawing(); });
    // Adding the running count proves the order: 1 after the first tap and 2 after the second make
    // 3. Called ahead of its partner, it would add 0 and 1.
    canvas->setOnTouchDrawBeganAfter([&](GXCanvas*, Touch*) { after += began; });
    canvas->setTouchDrawOffset({3, 4}, true);
    // The offset takes the touch from (10.5, 10.5) to (13.5, 14.5), which lies in pixel (13, 14).
    tap(1, screen({10.5f, 10.5f}));
    EXPECT_EQ(at(canvasPicture(), 13, 14)[3], 255);
    canvas->setTouchDrawFlipY(true);
    canvas->setTouchDrawOffset({0, 0}, false);
    tap(1, screen({20.5f, 10.5f}));
    EXPECT_EQ(at(canvasPicture(), 20, 53)[3], 255) << "64 - 10.5";
    EXPECT_EQ(began, 2);
    EXPECT_EQ(after, 3) << "each after its own began";
}

TEST_F(CanvasTest, DrawingWithoutAPenDoesNothingAndAClonePaintsTheSamePicture) {
    canvas->setTouchDrawEnabled(true, false, false, false);
    stroke(10, 5, 20);
    canvas->beginDraw();
    canvas->drawLine({1, 1}, {30, 30});
    canvas->endDraw();
    EXPECT_FALSE(canvas->isTouchDrawing());
    EXPECT_EQ(painted(canvasPicture()), 0);

    givePen();
    canvas->getPen()->setDrawStep(2);
    canvas->setEnableUndo(true, 4);
    stroke(10, 5, 20);
    auto* copy = dynamic_cast<GXCanvas*>(canvas->clone(true, false)->nodeInstance());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getCanvasSize(), canvas->getCanvasSize());
    EXPECT_TRUE(copy->isTouchDrawEnabled());
    EXPECT_EQ(copy->getUndoLimit(), 4);
    // The original holds one undo picture at this point; the copy takes over the limit but starts
    // with an empty history.
    EXPECT_EQ(copy->getUndoSize(), 0);
    ASSERT_NE(copy->getPen(), nullptr);
    EXPECT_EQ(copy->getPen()->getDrawStep(), 2);
    std::optional<Image> copied = copy->getCanvasImageNew();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->pixels, canvasPicture().pixels);

    // Undo that is off goes over as off, with the limit that it would have.
    canvas->setEnableUndo(false, 6);
    auto* plain = dynamic_cast<GXCanvas*>(canvas->clone(false, false)->nodeInstance());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isEnableUndo());
    EXPECT_EQ(plain->getUndoLimit(), 6);
}

TEST_F(CanvasTest, ClearingFillsThePictureAndASpriteCanBeDrawnIntoIt) {
    // With a single colour in the list the random choice is certain. With the empty list below the
    // colour is open, so only its full opacity is checked.
    canvas->setRandomCanvasColorArray({{0, 0, 255}});
    canvas->clearWithRandomColor();
    EXPECT_EQ(at(canvasPicture(), 3, 3), (test::Rgba{0, 0, 255, 255}));
    canvas->setRandomCanvasColorArray({});
    canvas->clearWithRandomColor();
    EXPECT_EQ(at(canvasPicture(), 3, 3)[3], 255);
    // The picture has to be transparent first, or the count of painted pixels would include the
    // ground as well as the sprite.
    canvas->clear(0, 0, 0, 0);
    Sprite* red = Sprite::create("red.png");
    canvas->drawSprite(red, {7.5f, 8.5f});
    Image image = canvasPicture();
    EXPECT_EQ(at(image, 7, 8), (test::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(painted(image), 1);
    // The caller provides the buffer, sized here at four bytes for each of the 64 by 64 pixels.
    // Rows arrive bottom up, so row 8 is read directly, without the turn that at() makes.
    Image read{kSide, kSide, true, std::vector<uint8_t>(kSide * kSide * 4)};
    EXPECT_TRUE(canvas->readCanvasImage(read));
    EXPECT_EQ(test::pixelAt(read, 7, 8), (test::Rgba{255, 0, 0, 255})) << "rows bottom up";
}

}  // namespace
}  // namespace marevo
