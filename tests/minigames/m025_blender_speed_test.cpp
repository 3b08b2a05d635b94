/*
 * Checks the draw of the blender's next speed against a table, then plays a whole drink by touch.
 * The table part needs no stage, as BlenderSpeed::next() gets its roll as an argument. The game
 * test taps the ingredients as they come, sorts the rounds by the speed read before the tap, and
 * expects a drop only where that speed is 0.
 */
#include "minigames/m025_blender_speed.h"

#include "base/mg_stage.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "support/error_log.h"

#include <fmt/format.h>

namespace marevo {
namespace {

// One row holds the speed now, the running draws in a row so far, the roll, and the expected
// result. Speed 0 is the stop and sets the streak back to 0; a change from speed 1 to 2 still
// lengthens it.
struct Draw {
    int current;
    int streak;
    int roll;
    BlenderSpeed next;
};

class BlenderSpeedDraw : public ::testing::TestWithParam<Draw> {};

// At speed 0 the weights are 30, 35 and 35, so rolls below 30 stop, those below 65 give speed 1
// and the rest speed 2. A roll of 50 at speed 1 would give 1 again (40 + 25 = 65), but after a
// streak of 4 it gives a stop.
TEST_P(BlenderSpeedDraw, TheSameSpeedWeighsLessAndAFifthRunInARowIsAStop) {
    const Draw& draw = GetParam();
    const BlenderSpeed next = BlenderSpeed::next(draw.current, draw.streak, draw.roll);
    EXPECT_EQ(next.speed, draw.next.speed);
    EXPECT_EQ(next.streak, draw.next.streak);
}

// Weights 40, 35, 35 with the current speed's lowered by 10.
INSTANTIATE_TEST_SUITE_P(Weights, BlenderSpeedDraw,
                         ::testing::Values(Draw{0, 0, 29, {0, 0}}, Draw{0, 0, 30, {1, 1}}, Draw{0, 0, 64, {1, 1}},
                                           Draw{0, 0, 65, {2, 1}}, Draw{1, 1, 39, {0, 0}}, Draw{1, 1, 40, {1, 2}},
                                           Draw{1, 1, 64, {1, 2}}, Draw{1, 1, 65, {2, 2}}, Draw{2, 3, 74, {1, 4}},
                                           Draw{2, 3, 75, {2, 4}}, Draw{2, 4, 75, {0, 0}}, Draw{1, 4, 50, {0, 0}}));

// The full sum is 110, less 10 for the current speed; -1 matches no speed, so nothing comes off.
TEST(BlenderSpeedSum, TheDrawIsBelowTheLoweredSum) {
    EXPECT_EQ(BlenderSpeed::weightSum(0), 100);
    EXPECT_EQ(BlenderSpeed::weightSum(1), 100);
    EXPECT_EQ(BlenderSpeed::weightSum(-1), 110);
}

class M025Test : public test::MgStage {};

TEST_F(M025Test, ADishTheBlenderDoesNotKnowLogsAnErrorAndEndsWithoutPoints) {
    test::ErrorLog log;
    int completed = 0;
    M025* game = begin(make<M025>(70), completed);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(M025Test, OnlyIngredientsTappedWhileTheBlenderStandsStillFillIt) {
    test::ErrorLog log;
    int completed = 0;
    M025* game = begin(make<M025>(73), completed);
    game->setVisible(true);  // the blender's own begin leaves the showing to whoever runs it
    GXLayerJson* layout = game->getLayerJson();
    auto onScreen = [](Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); };
    auto tap = [this](Vec2 at) {
        touchBegin(1, at);
        step();
        touchEnd(1, at);
        step();
    };
    seconds(layout->getAnimationDuration("begin") + 0.1f);
    tap(onScreen(layout->getSubNode("Button")));
    Node* splashes = layout->getSubNode("screenLayer");
    int running = 0, still = 0;
    for (int round = 0; round < 60 && completed == 0; ++round) {
        // The next ingredient is chosen once the last one is back out of view.
        auto current = [&] { return layout->getSubSprite(fmt::format("food_{:02d}", game->getCurrentFood() + 1)); };
        // current() is asked anew at each poll, since another ingredient may be chosen during the
        // wait. Index 0 is food_01.
        for (int i = 0; i < 100 && !current()->isEnabled(); ++i) seconds(0.1f);
        GXSprite* food = current();
        ASSERT_TRUE(food->isEnabled()) << "round " << round;
        const int speed = game->getSpeed(), drops = game->getDrops();
        const size_t splashed = splashes->getChildrenCount();
        tap(onScreen(food));
        seconds(0.3f);
        if (game->getSpeed() != speed) continue;  // it changed on the way into the jar
        if (speed > 0) {
            ++running;
            EXPECT_EQ(game->getDrops(), drops) << "tapped in while running";
            EXPECT_GE(splashes->getChildrenCount(), splashed + 3) << "the juice splashes over the screen";
        } else {
            ++still;
            EXPECT_EQ(game->getDrops(), drops + 1);
        }
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(game->getDrops(), M025::kDrops);
    EXPECT_TRUE(layout->getSubNode("level_06")->isVisible()) << "the chocolate's last drop shows its dark top";
    EXPECT_FALSE(layout->getSubNode("level_07")->isVisible()) << "the strawberry top is the other drink's";
    // A round skipped for a change of speed can still have brought a drop, so one may be missing
    // from this count.
    EXPECT_GE(still, M025::kDrops - 1);
    // Without a tap at a running blender the splash checks would not have run at all.
    EXPECT_GT(running, 0);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace marevo
