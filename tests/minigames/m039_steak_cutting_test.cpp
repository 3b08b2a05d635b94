/*
 * Drives the cutting game with simulated touches and checks which strokes cut which line, when the
 * knife hint shows and what is left once a set of lines is done. The stroke tests start from
 * begun(), which waits until cutting is allowed, then aim from the world boxes of the current
 * lines, with the horizontal one at index 0 and the vertical one at index 1. Each stroke is
 * followed by a step before isCut is read.
 */
#include "minigames/m039_steak_cutting.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include <ostream>

namespace marevo {
namespace {

// The knives show the first set's two lines: after that the child may cut.
constexpr float kUntilCutting = 4;

class M039Test : public test::MgStage {
protected:
    M039* begun() {
        M039* made = M039::create(11);
        // ASSERT_NE needs a function returning void, so here a null game is only reported and the
        // next lines still run.
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        made->initGame();
        made->beginGame();
        seconds(kUntilCutting);
        EXPECT_TRUE(made->canCut());
        return made;
    }
    static Rect onScreen(GXLayer* line) { return Rect(line->getPositionWorld(), line->getContentSize()); }
};

TEST_F(M039Test, TheKnifeShowsAgainOnEveryRun) {
    M039* mini = M039::create(11);
    scene()->addChild(mini);
    mini->initGame();
    // beginGame is left out, so the test itself calls randPhyPos and starts each knife run.
    mini->randPhyPos();
    GXLayer* line = mini->getCurrentLines().front();  // horizontal in the first set
    GXSprite* knife = mini->getLayerJson()->getSubSprite("knife_h");
    int runs = 0;
    // The second pass matters: it starts from a knife that the first pass left hidden.
    for (int run = 0; run < 2; ++run) {
        mini->playTipAniOfKnife(
            line, line->getPositionWorld(), M039::kHorizontal, [&runs] { ++runs; }, true, false);
        step();
        EXPECT_TRUE(knife->isVisible()) << "run " << run;
        seconds(1);
        EXPECT_FALSE(knife->isVisible()) << "run " << run;
    }
    EXPECT_EQ(runs, 2);
}

// A stroke from a point of the line along a direction: in units of the line's length.
struct Stroke {
    const char* what;
    int startLine;  // 0 the set's horizontal line, 1 its vertical line
    // A share may lie outside 0 to 1: a y of -0.5 starts half the box's height below the line.
    Vec2 from, by;  // from is a share of the start line's box; by is in points
    bool horizontalCut, verticalCut;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Stroke's namespace.
void PrintTo(const Stroke& stroke, std::ostream* out) { *out << stroke.what; }

class M039StrokeTest : public M039Test, public ::testing::WithParamInterface<Stroke> {};

TEST_P(M039StrokeTest, OnlyAStrokeAlongTheLineItBeganOnCutsIt) {
    const Stroke& s = GetParam();
    M039* mini = begun();
    GXLayer* horizontal = mini->getCurrentLines()[0];
    GXLayer* vertical = mini->getCurrentLines()[1];
    const Rect start = onScreen(s.startLine == 0 ? horizontal : vertical);
    // With a box at (100, 200) sized 200 by 20, the share (0.15, 0.5) gives (130, 210).
    const Vec2 from = start.origin + Vec2(start.size.width * s.from.x, start.size.height * s.from.y);
    drag(1, from, from + s.by, 8);
    step();
    EXPECT_EQ(mini->isCut(horizontal), s.horizontalCut) << s.what;
    EXPECT_EQ(mini->isCut(vertical), s.verticalCut) << s.what;
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, M039StrokeTest,
    ::testing::Values(Stroke{"along the horizontal line", 0, Vec2(0.15f, 0.5f), Vec2(60, 0), true, false},
                      Stroke{"along the vertical line", 1, Vec2(0.5f, 0.15f), Vec2(0, 60), false, true},
                      Stroke{"across the horizontal line", 0, Vec2(0.5f, -0.5f), Vec2(0, 80), false, false},
                      Stroke{"short along the horizontal line", 0, Vec2(0.3f, 0.5f), Vec2(20, 0), false, false}));

TEST_F(M039Test, AStrokeThatBeganOnOneLineNeverCutsTheLineItMovesOnto) {
    M039* mini = begun();
    GXLayer* horizontal = mini->getCurrentLines()[0];
    GXLayer* vertical = mini->getCurrentLines()[1];
    const Rect h = onScreen(horizontal), v = onScreen(vertical);
    // Down on the vertical line just beside the horizontal one, less than a cut's length away; then across the
    // crossing and along the horizontal line.
    const float side = h.center().y > v.center().y ? -1.f : 1.f;
    const Vec2 crossing(v.center().x, h.center().y);
    // Side points from the horizontal line towards the vertical one's centre. With a horizontal
    // box 20 high, the touch starts 12 points from the crossing, 2 points clear of that box.
    touchBegin(1, crossing + Vec2(0, side * (h.size.height / 2 + 2)));
    touchMove(1, crossing + Vec2(0, side * (h.size.height / 2 + 1)));
    // The moves reach 72 points along the horizontal line, more than the 60 that cut it when the
    // stroke begins there.
    for (int i = 0; i <= 6; ++i) touchMove(1, crossing + Vec2(12.f * i, 0));
    touchEnd(1, crossing + Vec2(72, 0));
    step();
    EXPECT_FALSE(mini->isCut(horizontal));
    EXPECT_FALSE(mini->isCut(vertical));
}

TEST_F(M039Test, TheFirstSetEndsAfterTwoCutsAndItsMarksStay) {
    M039* mini = begun();
    GXLayer* horizontal = mini->getCurrentLines()[0];
    GXLayer* vertical = mini->getCurrentLines()[1];
    // The third line already counts as cut, so two strokes finish the set of three.
    EXPECT_TRUE(mini->isCut(mini->getCurrentLines()[2]));
    for (GXLayer* line : {horizontal, vertical}) {
        const Rect box = onScreen(line);
        const bool upright = box.size.height > box.size.width;
        // Going back 0.35 of the length from the centre starts the stroke at 0.15 of the line, as
        // in the table above.
        const Vec2 from = box.center() - (upright ? Vec2(0, box.size.height * 0.35f) : Vec2(box.size.width * 0.35f, 0));
        drag(1, from, from + (upright ? Vec2(0, 60) : Vec2(60, 0)), 8);
        step();
    }
    EXPECT_EQ(mini->getSetCount(), 1);
    EXPECT_EQ(mini->getCutMarkLayerNode()->getChildrenCount(), 2u);
    seconds(kUntilCutting);
    EXPECT_EQ(mini->getCurrentLines().size(), 3u);
    // A different pointer at index 0 shows that the lines were replaced, while the two cut marks
    // remain.
    EXPECT_NE(mini->getCurrentLines()[0], horizontal);
    EXPECT_EQ(mini->getCutMarkLayerNode()->getChildrenCount(), 2u);
}

}  // namespace
}  // namespace marevo
