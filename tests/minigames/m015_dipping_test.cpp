#include "minigames/m015_dipping.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {
namespace {

const std::vector<std::vector<int>> kLists{{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {0, 0, 3, 3, 5, 5}};
// The first skewer has come in and the rail has begun to take it down.
constexpr float kRailRuns = 4.2f;

class M015Test : public test::MgStage {
protected:
    M015* game() {
        M015* made = begin(M015::create(41, kLists), _completed);
        seconds(kRailRuns);
        return made;
    }
    /// A stroke on the skewer's handle: `by` in `frames` moves of one frame each.
    void stroke(M015* mini, Vec2 by, int frames) {
        const Vec2 from = mini->getHandle()->getPositionWorld();
        touchBegin(1, from);
        step();
        for (int i = 1; i <= frames; ++i) {
            touchMove(1, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            step();
        }
        touchEnd(1, from + by);
        step();
    }
    int _completed = 0;
};

TEST(M015Score, FewerErrorsOnASkewerScoreMore) {
    struct Row {
        int errors, points;
    };
    for (const Row row : {Row{0, 33}, Row{1, 33}, Row{2, 30}, Row{4, 30}, Row{5, 20}, Row{9, 20}})
        EXPECT_EQ(M015::skewerScore(row.errors), row.points) << row.errors << " errors";
}

// Slow, crooked or short strokes are no lift: the skewer rides on and nothing counts. A quick straight one while the
// skewer is still high above the sauce lifts it too soon: one error.
TEST_F(M015Test, OnlyAQuickStraightStrokeUpLiftsTheSkewer) {
    M015* mini = game();
    struct Stroke {
        Vec2 by;
        int frames;
    };
    for (const Stroke bad : {Stroke{Vec2(0, 80), 30}, Stroke{Vec2(40, 80), 3}, Stroke{Vec2(0, 30), 3}}) {
        stroke(mini, bad.by, bad.frames);
        EXPECT_TRUE(mini->canSwipe());
        EXPECT_EQ(mini->getErrors(), 0);
    }
    stroke(mini, Vec2(0, 80), 3);
    EXPECT_FALSE(mini->canSwipe());
    seconds(0.7f);
    EXPECT_EQ(mini->getErrors(), 1);
    EXPECT_TRUE(mini->getLayerJson()->getSubNode("bubbletips")->isVisible());
    EXPECT_TRUE(mini->getLayerJson()->getSubNode("01")->isVisible());
    EXPECT_FALSE(mini->getLayerJson()->getSubNode("02")->isVisible());
}

TEST_F(M015Test, ARideToTheRailsEndWithoutALiftIsAnErrorAndTheSauceIsWiped) {
    M015* mini = game();
    seconds(7.8f);
    EXPECT_EQ(mini->getErrors(), 1);
    EXPECT_TRUE(mini->getLayerJson()->getSubNode("02")->isVisible());
    EXPECT_TRUE(mini->isDipFinish());
    seconds(3.6f);
    EXPECT_FALSE(mini->isDipFinish());
}

}  // namespace
}  // namespace marevo
