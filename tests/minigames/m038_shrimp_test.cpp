/*
 * Checks the limits of a single bone group directly, then peels a whole shrimp by touch. The
 * stages open one after another: swinging the head loosens it, a pull to the left takes it off,
 * and strokes to the right peel first the back and then the belly, which ends the game. Tests of a
 * later stage therefore replay the earlier ones with wiggle() and drag(), with pauses for the
 * animations in between. Results are read both from the game's own values and from the skeleton's
 * bones.
 */
#include "minigames/m038_shrimp.h"

#include "base/mg_stage.h"
#include "engine/skeleton/skeleton.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "support/error_log.h"

namespace marevo {
namespace {

TEST(BoneRotationInfo, HoldsAtItsLimitsAndFlagsWhichOneItReached) {
    struct Case {
        float delta;
        float current;
        // 1 at the upper limit, -1 at the lower, 0 in between.
        int flag;
    };
    // One group runs through the cases, so their order matters: 10 + 5 = 15, 15 + 20 stops at 30,
    // 30 - 25 = 5, 5 - 40 stops at -10, and -10 + 19.5 = 9.5. The flag falls back to 0 as soon as
    // the value leaves a limit.
    boneRotationInfo group(10);
    for (const Case& c :
         {Case{5, 15, 0}, Case{20, 30, 1}, Case{1, 30, 1}, Case{-25, 5, 0}, Case{-40, -10, -1}, Case{19.5f, 9.5f, 0}}) {
        group.setRotation(c.delta);
        EXPECT_FLOAT_EQ(group.current, c.current) << c.delta;
        EXPECT_EQ(group.limitFlag, c.flag) << c.delta;
    }
    EXPECT_FLOAT_EQ(group.returnTarget, 20);
    group.addRatio(2.5f, 7);
    // A child turns by its ratio times the group's value, on top of its own start: 7 + 2.5 * 9.5 =
    // 30.75.
    EXPECT_FLOAT_EQ(group.childRotation(0), 7 + 2.5f * 9.5f);
    // One child was added, so 0 is the sole valid index; beyond either end the getters answer 0.
    EXPECT_EQ(group.getRatio(1), 0);
    EXPECT_EQ(group.getRatio(-1), 0);
    EXPECT_EQ(group.getBRotation(1), 0);
    EXPECT_EQ(group.getBRotation(-1), 0);
}

class M038Test : public test::MgStage {
protected:
    static constexpr int kFinger = 8;
    void SetUp() override {
        MgStage::SetUp();
        Director::instance().setRasterizing(false);
        _game = begin(M038::create(64), _completed);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use _game
        // without checking it.
        ASSERT_NE(_game, nullptr);
        seconds(1.5f);  // it drops in half a second after it entered the scene
    }
    // Converts the middle of the area's content, so the result does not depend on its anchor
    // point.
    Vec2 middleOf(const char* area) const {
        Node* node = _game->getLayerJson()->getSubNode(area);
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    /// Down at `from`, through each point in steps of at most 10 points, up at the last.
    void drag(Vec2 from, const std::vector<Vec2>& through) {
        touchBegin(kFinger, from);
        step();
        Vec2 at = from;
        for (const Vec2& to : through) {
            // At least one step, or a leg shorter than 10 points would be skipped without a move.
            const int steps = std::max(1, static_cast<int>(at.distance(to) / 10));
            for (int i = 1; i <= steps; ++i) {
                touchMove(kFinger, at + (to - at) * (static_cast<float>(i) / steps));
                step();
            }
            at = to;
        }
        touchEnd(kFinger, at);
        step();
    }
    /// Up and down across the head `swings` times, 140 points either way.
    void wiggle(int swings) {
        const Vec2 head = middleOf("touchLayerLeft");
        std::vector<Vec2> path;
        // The first stroke is 140 points from the middle and the following ones 280, from one side
        // to the other.
        for (int i = 0; i < swings; ++i) path.insert(path.end(), {head + Vec2(0, 140), head - Vec2(0, 140)});
        drag(head, path);
    }
    float boneRotation(const char* bone) { return _game->getShrimp()->skeleton().findBone(bone)->rotation; }
    M038* _game = nullptr;
    int _completed = 0;
};

TEST_F(M038Test, TheHeadLoosensOnlyWhenItsSwingReachesTheLimitsInTurn) {
    const Vec2 head = middleOf("touchLayerLeft");
    // Goes up, halfway back and up again without reaching the opposite side, so the second arrival
    // at the same limit adds nothing to the first half.
    drag(head, {head + Vec2(0, 200), head + Vec2(0, 100), head + Vec2(0, 300)});
    EXPECT_FLOAT_EQ(_game->getShakeCount(), 0.5f) << "one limit reached again and again counts once";
    EXPECT_FLOAT_EQ(boneRotation("tou1"), _game->getHead().current);
    seconds(1);  // back at its rest between the swings
    // The stroke up meets the limit already counted, and the stroke down adds a half: 0.5 becomes
    // 1.
    wiggle(1);
    EXPECT_FLOAT_EQ(_game->getShakeCount(), 1) << "its first swing reaches the limit it last reached";
    EXPECT_FALSE(_game->isHeadLoose());
    seconds(1);
    wiggle(2);
    EXPECT_TRUE(_game->isHeadLoose());
    EXPECT_EQ(_game->tipStep(), 1);
    seconds(2);
    EXPECT_FLOAT_EQ(boneRotation("tou"), 0) << "the loose head comes back to its rest";
    EXPECT_FALSE(_game->isHeadReturning());
}

TEST_F(M038Test, APullOfFiftyPointsTakesTheLooseHeadOffAndOpensTheBack) {
    wiggle(3);
    // Gives the loose head time to return to rest, so that the pull is measured from its normal
    // position.
    seconds(2);
    const Vec2 head = middleOf("touchLayerLeft");
    // The boundary is inclusive: 49 points leave the head on, 50 take it off.
    drag(head, {head - Vec2(49, 0)});
    EXPECT_TRUE(_game->isAreaEnabled(M038::kLeft));
    EXPECT_FALSE(_game->isAreaEnabled(M038::kUp));
    drag(head, {head - Vec2(50, 0)});
    EXPECT_FALSE(_game->isAreaEnabled(M038::kLeft));
    EXPECT_TRUE(_game->isAreaEnabled(M038::kUp));
    EXPECT_EQ(_game->getShrimp()->getAnimationName(0), "ani3");
    EXPECT_EQ(_game->tipStep(), 2);
}

TEST_F(M038Test, TheBackAndTheBellyPeelOnlyToTheRightAndThenTheGameEnds) {
    wiggle(3);
    seconds(2);
    const Vec2 head = middleOf("touchLayerLeft");
    drag(head, {head - Vec2(80, 0)});
    seconds(1);
    test::ErrorLog errors;
    // Starts 200 points left of the middle to leave room for a long stroke to the right.
    const Vec2 back = middleOf("touchLayerUp") - Vec2(200, 0);
    drag(back, {back + Vec2(180, 0), back + Vec2(60, 0)});
    EXPECT_FLOAT_EQ(_game->getBack().current, -10) << "the way back left changes nothing";
    EXPECT_FLOAT_EQ(boneRotation("bei3"), -25);
    EXPECT_FALSE(_game->isIdleRunning()) << "touching the back stops the hint";
    // The back peels towards negative values, so it is finished at its lower limit, flag -1; the
    // belly below goes the other way, up to 20.
    drag(back, {back + Vec2(200, 0)});
    EXPECT_EQ(_game->getBack().limitFlag, -1);
    EXPECT_FALSE(_game->isAreaEnabled(M038::kDown)) << "the belly opens once the shell has come off";
    seconds(1.5f);
    EXPECT_TRUE(_game->isAreaEnabled(M038::kDown));
    EXPECT_EQ(_game->tipStep(), 3);
    const Vec2 belly = middleOf("touchLayerDown") - Vec2(200, 0);
    drag(belly, {belly + Vec2(380, 0)});
    EXPECT_FLOAT_EQ(_game->getBelly().current, 20);
    // The end comes after a delay: nothing is reported when the finger lifts, and exactly one
    // completion within the next 3 s.
    EXPECT_EQ(_completed, 0);
    seconds(3);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(_game->getScore(), 0);
    EXPECT_FALSE(_game->isIdleRunning()) << "no hint after the belly";
    EXPECT_TRUE(errors.errors.empty()) << errors.errors.front();
}

TEST_F(M038Test, AnAreaThatIsNotOpenYetRefusesItsTouches) {
    // The same starting points as in a real peel, with strokes of 360 points, so a value of 0
    // means the touch was refused and not that it was too short.
    const Vec2 back = middleOf("touchLayerUp") - Vec2(200, 0);
    drag(back, {back + Vec2(360, 0)});
    const Vec2 belly = middleOf("touchLayerDown") - Vec2(200, 0);
    drag(belly, {belly + Vec2(360, 0)});
    EXPECT_FLOAT_EQ(_game->getBack().current, 0);
    EXPECT_FLOAT_EQ(_game->getBelly().current, 0);
    EXPECT_TRUE(_game->isAreaEnabled(M038::kLeft));
}

}  // namespace
}  // namespace marevo
