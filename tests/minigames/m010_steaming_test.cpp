#include "minigames/m010_steaming.h"

#include "base/mg_stage.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/skeleton/gx_skeleton_animation.h"

namespace marevo {
namespace {

// The spoons slide in one after another within 1.4 s.
constexpr float kSpoonsIn = 1.6f;
// The fold animations and the lid are short; the completion comes about 5.3 s after the lid's landing.
constexpr float kFoldDone = 1.2f;
constexpr float kLidAndSteam = 9;

class M010Test : public test::MgStage {
protected:
    M010* steaming(eGameType dish) {
        M010* game = begin(make<M010>(dish), _completed);
        if (game) seconds(kSpoonsIn);
        return game;
    }
    /// Takes the spoon of the tag and holds it over the steamer for the time, moving a little each frame.
    void hold(M010* game, int tag, float time) {
        GXSkeletonAnimation* tool = game->getTools()[static_cast<size_t>(tag)];
        const Vec2 grip = tool->getPositionWorld();
        Node* target = game->getLayerJson()->getSubNode("touchRect");
        Node* tip = tool->getChildByName("rect");
        touchBegin(1, grip);
        seconds(0.3f);
        // Where the grip must be for the spoon's tip to lie over the middle of the leaf.
        const Size box = target->getContentSize();
        const Vec2 middle = target->convertToWorldSpace(Vec2(box.width / 2, box.height / 2));
        const Vec2 tipNow =
            tip->convertToWorldSpace(Vec2(tip->getContentSize().width / 2, tip->getContentSize().height / 2));
        Vec2 at = grip + (middle - tipNow);
        touchMove(1, at);
        const int frames = static_cast<int>(time * kFramesPerSecond);
        for (int i = 0; i < frames; ++i) {
            at += Vec2(i % 2 ? 1.f : -1.f, 0);
            touchMove(1, at);
            step();
        }
        touchEnd(1, at);
        seconds(0.6f);
    }
    void drag(Vec2 by) {
        const Vec2 from(560, 318);
        touchBegin(2, from);
        for (int i = 1; i <= 6; ++i) touchMove(2, from + by * (static_cast<float>(i) / 6));
        touchEnd(2, from + by);
        step();
    }
    int _completed = 0;
};

TEST_F(M010Test, EachCursorScoresByTheZoneItEndedIn) {
    struct Case {
        float rice, topping;
        int points;
    };
    for (const Case& row : {Case{75, 70, 100}, Case{90, 75, 90}, Case{55, 40, 70}, Case{20, 100, 70}, Case{0, 0, 60}}) {
        int completed = 0;
        M010* game = begin(make<M010>(20), completed);
        game->getProgress()->setPercent(row.rice, false);
        game->getProgress()->setPercent(row.topping, true);
        game->endGame();
        EXPECT_EQ(game->getScore(), row.points) << row.rice << " and " << row.topping;
        game->removeFromParent();
    }
}

TEST_F(M010Test, TheRiceStateFollowsTheFirstCursor) {
    for (const auto& [percent, state] :
         {std::pair{70.f, 0}, std::pair{86.f, 2}, std::pair{60.f, 1}, std::pair{10.f, 1}}) {
        M010* game = make<M010>(21);
        scene()->addChild(game);
        game->initGame();
        game->getProgress()->setPercent(percent, false);
        EXPECT_EQ(game->getState(), state) << percent;
        game->removeFromParent();
    }
}

TEST_F(M010Test, HoldingASpoonOverTheLeafRunsOnlyItsCursorAndDropsRiceEveryFifthOfASecond) {
    M010* game = steaming(20);
    hold(game, M010::kRiceTool, 3);
    // Six seconds fill the gauge; the spoon poured for about three.
    const float rice = game->getProgress()->getPercent(false);
    EXPECT_GT(rice, 40);
    EXPECT_LT(rice, 55);
    EXPECT_FLOAT_EQ(game->getProgress()->getPercent(true), 0);
    EXPECT_TRUE(asked("P020:003"));
    EXPECT_FALSE(asked("P020:004"));
    // Three clones a drop, one drop every 0.2 s.
    const size_t grains = game->getLayerJson()->getSubNode("touchRect")->getChildrenCount();
    EXPECT_GE(grains, 2u + 3u * 13u);
    EXPECT_LE(grains, 2u + 3u * 16u);
}

TEST_F(M010Test, AThirdSpoonOfAnotherDishFillsNothing) {
    M010* game = steaming(22);
    ASSERT_EQ(game->getTools().size(), 3u);
    hold(game, 2, 1.5f);
    EXPECT_FLOAT_EQ(game->getProgress()->getPercent(false), 0);
    EXPECT_FLOAT_EQ(game->getProgress()->getPercent(true), 0);
}

TEST_F(M010Test, FullCursorsSendBothSpoonsAwayAndTheLeafFoldsOnlyTheWayShown) {
    M010* game = steaming(21);
    hold(game, M010::kRiceTool, 6.5f);
    EXPECT_FLOAT_EQ(game->getProgress()->getPercent(false), 100);
    hold(game, M010::kToppingTool, 6.5f);
    EXPECT_EQ(game->getToolsOut(), 2);
    seconds(1.5f);
    EXPECT_FALSE(game->isFillingAllowed());
    ASSERT_EQ(game->getFoldStage(), 1);
    game->nextSetp();    // the scene's button as well: nothing more happens
    drag(Vec2(0, 200));  // up, where the first fold goes down
    seconds(kFoldDone);
    EXPECT_EQ(game->getFoldStage(), 1);
    for (const Vec2 by : {Vec2(0, -200), Vec2(200, 0), Vec2(0, 200), Vec2(-200, 0)}) {
        drag(by);
        seconds(kFoldDone);
    }
    EXPECT_EQ(game->getFoldStage(), M010::kFolded);
    EXPECT_EQ(_completed, 0);
    seconds(kLidAndSteam);
    EXPECT_EQ(_completed, 1);
    // Both cursors burnt at the end: 40 points each.
    EXPECT_EQ(game->getScore(), 80);
}

}  // namespace
}  // namespace marevo
