/*
 * Draws with GXPen and GXPenDouble and reads the canvas back to see where the stamps landed and in
 * what colour; colour lists, control points and cloning are checked mostly through the pen's own
 * getters and results. Strokes take one of two routes: simulated touches, once touch drawing is
 * enabled on the canvas, or draw calls placed between beginDraw and endDraw. Coordinates ending in
 * .5 aim at pixel centres, so that a one-pixel stamp fills exactly one pixel and stamps can be
 * counted as painted pixels.
 */
#include "canvas_stage.h"

#include <gmock/gmock.h>

#include <cmath>

namespace marevo {
namespace {

using ::testing::ElementsAre;

class PenTest : public test::CanvasStage {};

TEST_F(PenTest, StampsLieOneStepApartAlongTheWholeStrokeInBothRenderModes) {
    // Each mode gets a new pen and a cleared canvas, so nothing left from the first round can
    // count in the second.
    for (bool queued : {true, false}) {
        GXCanvas::setUseRenderQueueMode(queued);
        GXPen* pen = givePen();
        pen->setDrawStep(5);
        pen->setDrawStep(0);  // ignored
        EXPECT_EQ(pen->getDrawStep(), 5);
        canvas->setTouchDrawEnabled(true, false, false, false);
        canvas->clear(0, 0, 0, 0);
        // A first move of 12 units stamps at 0, 5 and 10; the next, to 20, carries on at 15 and 20.
        touchBegin(1, screen({10.5f, 20.5f}));
        touchMove(1, screen({22.5f, 20.5f}));
        // The first move leaves 2 units over after its stamp at 10, so the next stamp comes 3
        // units into this one. Restarting at the move's own start would put stamps at columns 22
        // and 27 instead of 25 and 30.
        touchMove(1, screen({30.5f, 20.5f}));
        touchEnd(1, screen({30.5f, 20.5f}));
        const Image image = canvasPicture();
        EXPECT_THAT(paintedColumns(image, 20), ElementsAre(10, 15, 20, 25, 30)) << (queued ? "queued" : "direct");
        EXPECT_EQ(painted(image), 5);
        EXPECT_EQ(at(image, 15, 20), test::kOpaqueWhite);
        canvas->setPen(nullptr);
    }
}

TEST_F(PenTest, AStrokeThatNeverMovesStampsOnceAndAnAutoRotatingPenOnlyWhenItEnds) {
    GXPen* pen = givePen();
    canvas->beginDraw();
    canvas->drawPoint({30.5f, 30.5f});
    canvas->endDraw();
    EXPECT_EQ(painted(canvasPicture()), 1);

    canvas->clear(0, 0, 0, 0);
    pen->setPenAutoRotate(true);
    // Starts a new continuous line, so the point below counts as the first of its stroke and not
    // as a move from the earlier one.
    pen->beginDrawContinuousLine();
    canvas->beginDraw();
    canvas->drawPoint({30.5f, 30.5f});
    canvas->endDraw();
    EXPECT_EQ(painted(canvasPicture()), 0) << "turned toward where it goes, so it waits";
    canvas->beginDraw();
    // The waiting stamp is drawn by this call, which is why it needs a beginDraw and endDraw pair
    // of its own.
    pen->endDrawContinuousLine();
    canvas->endDraw();
    const Image image = canvasPicture();
    EXPECT_EQ(painted(image), 1);
    EXPECT_EQ(at(image, 30, 30)[3], 255);
}

TEST_F(PenTest, QueuedStampsEachHaveTheirOwnSpriteUntilTheFlush) {
    GXPen* pen = givePen();
    pen->setDrawStep(2);
    canvas->beginDraw();
    // 20 units at step 2 give 20 / 2 + 1 = 11 stamps, both ends included.
    canvas->drawLine({0.5f, 0.5f}, {20.5f, 0.5f});  // 11 stamps
    canvas->endDraw();
    EXPECT_EQ(pen->getStampSpriteCount(), 11u);
    canvas->beginDraw();
    // Drawn two rows lower so the stamps don't overlap: 11 + 11 = 22 painted pixels, though the
    // sprite count stays at 11.
    canvas->drawLine({0.5f, 2.5f}, {20.5f, 2.5f});
    canvas->endDraw();
    EXPECT_EQ(pen->getStampSpriteCount(), 11u) << "reused after the flush";
    EXPECT_EQ(painted(canvasPicture()), 22);
}

TEST_F(PenTest, EraserModeRemovesThePictureWhereTheBrushIsOpaque) {
    canvas->clear(0, 0, 1, 1);
    GXPen* pen = givePen("square.png");
    pen->setPenEraserMode(true);
    canvas->beginDraw();
    canvas->drawPoint({20.5f, 20.5f});
    canvas->endDraw();
    const Image image = canvasPicture();
    EXPECT_EQ(at(image, 20, 20), test::kClear);
    // The brush covers 5 x 5 pixels, columns and rows 18 to 22, so column 17 keeps its blue and
    // exactly 25 pixels are lost.
    EXPECT_EQ(at(image, 18, 22), test::kClear);
    EXPECT_EQ(at(image, 17, 20), (test::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(painted(image), kSide * kSide - 25);
    pen->setPenEraserMode(false);
    // Leaving eraser mode must bring the normal blend back, or later strokes would go on erasing.
    EXPECT_EQ(pen->getPenBlendMode(), kBlendPremultiplied);
}

TEST_F(PenTest, ACubicCurveIsStampedFromEndToEnd) {
    GXPen* pen = givePen();
    pen->setDrawStep(1);
    canvas->beginDraw();
    // At t = 1/2 the curve is at x = (4.5 + 3 * 4.5 + 3 * 54.5 + 54.5) / 8 = 29.5 and y = (4.5 + 6
    // * 54.5 + 4.5) / 8 = 42. That y is the boundary between two pixel rows, so either may hold
    // the stamp.
    canvas->drawBezier({4.5f, 4.5f}, {4.5f, 54.5f}, {54.5f, 54.5f}, {54.5f, 4.5f});
    canvas->endDraw();
    const Image image = canvasPicture();
    EXPECT_EQ(at(image, 4, 4)[3], 255);
    EXPECT_EQ(std::max(at(image, 54, 4)[3], at(image, 54, 5)[3]), 255) << "within a step of the end";
    EXPECT_EQ(std::max(at(image, 29, 41)[3], at(image, 29, 42)[3]), 255) << "the top of the arch: at y 42 at t = 1/2";
    EXPECT_EQ(at(image, 29, 20)[3], 0);
    EXPECT_GT(painted(image), 90) << "about the curve's length";
}

TEST_F(PenTest, SmoothColoursWalkTheGradientThroughTheList) {
    GXPen* pen = givePen();
    pen->setPenColorArray({{0, 0, 0}, {200, 100, 255}});
    pen->setSmoothPenColorEveryPoint(true, 2);
    pen->setSmoothPenColor(0, 0);
    // With two steps to a gradient the halfway colour comes first, 127.5 cut to 127. The second
    // colour appears twice where one gradient hands over to the next, and then the walk returns to
    // the first colour, since the list is a ring.
    const std::vector<Color3> expected{{100, 50, 127}, {200, 100, 255}, {200, 100, 255}, {100, 50, 127}, {0, 0, 0}};
    for (Color3 colour : expected) {
        const Color3 next = pen->getNextSmoothPenColor();
        EXPECT_EQ(next, colour) << int(next.r) << " " << int(next.g) << " " << int(next.b);
    }
    // A step beyond the gradient's length moves on by whole colours first.
    pen->setSmoothPenColor(0, 5);
    EXPECT_EQ(pen->getSmoothPenColorIndex(), 0) << "two colours on, round the list of two";
    EXPECT_EQ(pen->getSmoothPenColorStep(), 1);
    EXPECT_EQ(pen->getPenColor(), (Color3{100, 50, 127}));
}

TEST_F(PenTest, ColourListsThatAreEmptyShortenedOrWithoutStepsDoNoHarm) {
    GXPen* pen = givePen();
    EXPECT_EQ(pen->getNextSmoothPenColor(), kWhite) << "an empty list";
    pen->setSmoothPenColorEveryPoint(true, 0);
    pen->randomPenColor();
    pen->setPenColorArray({{10, 10, 10}, {20, 20, 20}, {30, 30, 30}});
    // Index 2 is valid for three colours only; the shorter list set next must bring it back to 0,
    // or the next read would run past the end.
    pen->setSmoothPenColor(2, 0);
    pen->setPenColorArray({{40, 40, 40}});
    EXPECT_EQ(pen->getSmoothPenColorIndex(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pen->getNextSmoothPenColor(), (Color3{40, 40, 40}));
    // A random pick from a list of one is predictable, so the drawn pixel can be compared exactly.
    pen->setRandomPenColorEveryPoint(true);
    canvas->beginDraw();
    canvas->drawLine({1.5f, 1.5f}, {9.5f, 1.5f});
    canvas->endDraw();
    EXPECT_EQ(at(canvasPicture(), 5, 1), (test::Rgba{40, 40, 40, 255}));
}

TEST_F(PenTest, ControlPointsFollowTheAngleAtThePointAndSurviveCoincidingPoints) {
    struct Case {
        Vec2 a, b, c;
        Vec2 in, out;
    };
    // Places a at 30 units from b, 10 degrees off the direction to c, so the path nearly doubles
    // back on itself at b.
    const float r10 = toRadians(10);
    // On a straight path each control point lies a third of the distance from b to its neighbour:
    // 30 - 30 / 3 = 20 and 30 + 30 / 3 = 40. In the last case a coincides with b, so only `out`
    // moves, by 4 / 3 toward c.
    const Case cases[] = {
        // A straight line takes a third: the control points lie a sixth of the way to each neighbour's far side.
        {{0, 0}, {30, 0}, {60, 0}, {20, 0}, {40, 0}},
        // A corner of 10 degrees stays sharp.
        {{30 + 30 * std::cos(r10), 30 * std::sin(r10)}, {30, 0}, {60, 0}, {30, 0}, {30, 0}},
        // All in one place.
        {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}},
        {{5, 5}, {5, 5}, {9, 5}, {5, 5}, {5 + 4.0f / 3, 5}},
    };
    for (const Case& c : cases) {
        const auto [in, out] = GXPen::computeControlPoint(c.a, c.b, c.c, 0);
        // A NaN from dividing by a zero distance would fail these checks too, since it compares as
        // near to nothing.
        EXPECT_NEAR(in.x, c.in.x, 1e-3);
        EXPECT_NEAR(in.y, c.in.y, 1e-3);
        EXPECT_NEAR(out.x, c.out.x, 1e-3);
        EXPECT_NEAR(out.y, c.out.y, 1e-3);
    }
}

TEST_F(PenTest, ADoublePenPaintsItsCoreOverItsOutline) {
    GXPenDouble* pen = GXPenDouble::create("square.png", 255, "red.png");
    ASSERT_NE(pen, nullptr);
    canvas->setPen(pen);
    pen->setDrawStep(3);
    // The step set on the outer pen must reach the inner one, so that core and outline are stamped
    // at the same places.
    EXPECT_EQ(pen->getInnerPen()->getDrawStep(), 3);
    canvas->setTouchDrawEnabled(true, false, false, false);
    drag(1, screen({10.5f, 30.5f}), screen({40.5f, 30.5f}), 3);
    const Image image = canvasPicture();
    EXPECT_EQ(at(image, 10, 30), (test::Rgba{255, 0, 0, 255})) << "the core";
    EXPECT_EQ(at(image, 40, 30), (test::Rgba{255, 0, 0, 255}));
    // Two rows off the line is still within the 5-pixel outline square but beyond the core; row 36
    // is beyond both.
    EXPECT_EQ(at(image, 25, 32), test::kOpaqueWhite) << "the outline beside it";
    EXPECT_EQ(at(image, 25, 36), test::kClear);
    EXPECT_EQ(pen->getDrawContinuousLineRender(), nullptr) << "the layers go back to the canvas";
}

TEST_F(PenTest, ACloneIsAPlainPenWithTheSameLook) {
    GXPenDouble* pen = GXPenDouble::create("square.png", 100, "red.png");
    pen->setPenSize(2);
    pen->setPenColor({1, 2, 3});
    pen->setDrawStep(7);
    pen->setPenRotate(30);
    GXPen* copy = pen->clone();
    EXPECT_FALSE(copy->isDoublePen());
    EXPECT_EQ(copy->getPenImageFileName(), "square.png");
    EXPECT_EQ(copy->getPenSize(), 2);
    EXPECT_EQ(copy->getPenOpacity(), 100);
    EXPECT_EQ(copy->getPenColor(), (Color3{1, 2, 3}));
    EXPECT_EQ(copy->getDrawStep(), 7);
    EXPECT_EQ(copy->getPenRotation(), 30);
    // The 5-pixel brush at pen size 2.
    EXPECT_EQ(copy->getPenTextureSize(), 10);
}

}  // namespace
}  // namespace marevo
