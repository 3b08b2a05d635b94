#include "desktop/window_shape.h"

#include "engine/scene/view.h"

#include <gtest/gtest.h>

#include <vector>

namespace marevo {
namespace {

TEST(WindowShape, ShapeIsTheLargestCentredRectangleAndTheRestIsBars) {
    struct Case {
        Size frame, shape;
        Rect wanted;
    };
    const std::vector<Case> cases = {
        {{1920, 1080}, {16, 9}, Rect(0, 0, 1920, 1080)},
        {{1920, 1200}, {16, 9}, Rect(0, 60, 1920, 1080)},  // taller window: bars above and below
        {{1920, 1080}, {4, 3}, Rect(240, 0, 1440, 1080)},  // wider window: bars at the sides
        {{1000, 1000}, {4, 3}, Rect(0, 125, 1000, 750)},
        {{1001, 700}, {1280, 720}, Rect(0, 68, 1001, 563)},  // pixels stay whole
        {{0, 0}, {16, 9}, Rect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitShape(c.frame, c.shape), c.wanted) << c.frame.width << "x" << c.frame.height;
    }
}

TEST(WindowShape, NewWindowFitsTheScreenAndFullScreenKeepsToTheGamesShapes) {
    EXPECT_EQ(defaultWindowSize(Size(1920, 1040), Size(16, 9)), Size(1664, 936));
    EXPECT_EQ(defaultWindowSize(Size(1024, 768), Size(16, 9)), Size(921, 518));
    const Size narrowest(4, 3), widest(16, 9);
    EXPECT_EQ(fullscreenShape(Size(1920, 1200), narrowest, widest), Size(1920, 1200));  // 16:10 is its own
    EXPECT_EQ(fullscreenShape(Size(1280, 1024), narrowest, widest), narrowest);
    EXPECT_EQ(fullscreenShape(Size(3440, 1440), narrowest, widest), widest);
}

// A view without a window, to place a shape in a frame as the window does.
class FrameOnly final : public View {
public:
    FrameOnly() : View(Size(1, 1)) {}
    void place(Size frame, Size shape) { setFrameSize(frame, fitShape(frame, shape)); }
    bool pollEvents() override { return true; }
    void makeCurrent() override {}
    void swapBuffers() override {}
};

TEST(WindowShape, BarsAreOutsideTheGameAndItsEdgesAreTheShownOnes) {
    FrameOnly view;
    view.setDesignResolutionSize(kDesignSize, ResolutionPolicy::NoBorder);
    // A 4:3 game in a wide window: the game shows only the middle of the design, at the shown height.
    view.place(Size(1920, 1080), Size(4, 3));
    const Rect shown = view.getShownRect();
    EXPECT_EQ(shown, Rect(240, 0, 1440, 1080));
    EXPECT_FLOAT_EQ(view.getScaleY(), 1080.f / 768);
    EXPECT_NEAR(view.getVisibleSize().width, 1024, 0.5);
    EXPECT_FLOAT_EQ(view.getVisibleSize().height, 768);
    // Pixels here are y down from the top left of the window.
    const Vec2 middle = view.toDesign(Vec2(960, 540));
    EXPECT_NEAR(middle.x, kDesignSize.width / 2, 0.01);
    EXPECT_NEAR(middle.y, kDesignSize.height / 2, 0.01);
    const Vec2 leftEdge = view.toDesign(Vec2(240, 1080));
    EXPECT_NEAR(leftEdge.x, view.getVisibleOrigin().x, 0.01);
    EXPECT_NEAR(leftEdge.y, 0, 0.01);
    EXPECT_LT(view.toDesign(Vec2(100, 540)).x, view.getVisibleOrigin().x);  // a bar
    // The same shape in a tall window keeps the same part of the design.
    view.place(Size(800, 1200), Size(4, 3));
    EXPECT_EQ(view.getShownRect(), Rect(0, 300, 800, 600));
    EXPECT_NEAR(view.getVisibleSize().width, 1024, 0.5);
    EXPECT_NEAR(view.toDesign(Vec2(400, 600)).y, kDesignSize.height / 2, 0.01);
}

}  // namespace
}  // namespace marevo
