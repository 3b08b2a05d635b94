/*
 * Plays the pig's level-up scene from the fall to the closing tap, stepping frames and reading the
 * layer's state at each stage. Taps count only while canTap() is true, so the helpers step until
 * it is, with a frame limit that keeps a stuck scene from hanging the run. The tap count also
 * marks the stage: 0 while the pig falls, one more for each blow, then kRewardShown once the
 * reward has arrived. The last tap hides the layer and reports through the callback given to
 * MapManager, which the fixture counts.
 */
#include "restaurant/piggy/pig_level_up.h"

#include "engine/nodes/particle_system.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/people/people_stage.h"

namespace marevo {
namespace {

class PigLevelUpTest : public test::PeopleStage {
protected:
    void SetUp() override {
        PeopleStage::SetUp();
        _restaurant = GXLayer::create();
        scene()->addChild(_restaurant);
        MapManager::getInstance()->setPigLevelUpEndCallBack([this] { ++_ended; });
        _layer = PigLevelUp::create();
        ASSERT_NE(_layer, nullptr);
        _layer->setVisible(false);
        _restaurant->addChild(_layer, 1100);
    }
    void TearDown() override {
        // The manager was given a callback that captures this fixture, so it is destroyed while
        // the fixture still exists.
        MapManager::destroyInstance();
        PeopleStage::TearDown();
    }
    void tapScreen() {
        tap(1, Vec2(680, 300));
        step();
    }
    /// Taps, waits until the blow is over and the scene takes taps again (or a while has passed).
    void blow() {
        tapScreen();
        for (int frame = 0; frame < 120 && !_layer->canTap(); ++frame) step();
    }
    void fallen() {
        for (int frame = 0; frame < 300 && !_layer->canTap(); ++frame) step();
        ASSERT_TRUE(_layer->canTap());
    }
    GXLayer* _restaurant = nullptr;
    PigLevelUp* _layer = nullptr;
    int _ended = 0;
};

TEST_F(PigLevelUpTest, ShowingUnlocksTheLevelsDishesBeforeAnyTapAndTapsWaitForThePigToLand) {
    GameSaveData* saved = GameSaveData::getInstance();
    auto fresh = [saved] {
        int count = 0;
        for (const auto& [key, record] : saved->getFoodSaveData()) count += record->state == kFoodNew;
        return count;
    };
    // Both preconditions matter: with dishes already new, or with nothing left to unlock, the
    // count after show() would prove nothing.
    ASSERT_EQ(fresh(), 0);
    ASSERT_FALSE(saved->getLevelUpWillOwnedList().empty());
    _layer->show();
    EXPECT_GE(fresh(), 1);
    EXPECT_LE(fresh(), 3);
    EXPECT_EQ(_layer->getPig()->getAnimationName(0), "aniFall");
    tapScreen();
    EXPECT_EQ(_layer->getTapCount(), 0);
    fallen();
    EXPECT_TRUE(_layer->getHammer()->isVisible());
}

TEST_F(PigLevelUpTest, SixBlowsBreakThePigAndOnlyTheSixthBurstsIt) {
    _layer->show();
    fallen();
    // The first blow has an animation of its own, the second and third share one, and so do the
    // fourth and fifth. The sixth is checked after the loop, as it has another animation and asks
    // for another sound.
    const char* expected[] = {"aniPeng", "aniPeng_01", "aniPeng_01", "aniPeng_02", "aniPeng_02"};
    for (int n = 0; n < 5; ++n) {
        tapScreen();
        EXPECT_FALSE(_layer->canTap());
        tapScreen();  // a tap during the blow does nothing
        seconds(PigLevelUp::kStrikeAt);
        // Two taps were made but only one may count: for n = 0 the result is 1, not 2.
        EXPECT_EQ(_layer->getTapCount(), n + 1);
        EXPECT_EQ(_layer->getPig()->getAnimationName(0), expected[n]);
        EXPECT_TRUE(asked("P104:003"));
        EXPECT_FALSE(asked("P104:004"));
        for (int frame = 0; frame < 120 && !_layer->canTap(); ++frame) step();
    }
    tapScreen();
    seconds(PigLevelUp::kStrikeAt);
    EXPECT_EQ(_layer->getTapCount(), PigLevelUp::kHitsToBreak);
    EXPECT_EQ(_layer->getPig()->getAnimationName(0), "aniPeng_03");
    EXPECT_TRUE(asked("P104:004"));
    // Between the burst and the reward's arrival taps do nothing.
    for (int n = 0; n < 20; ++n) {
        // Twenty rounds of 0.1 s cover at least two seconds after the sixth strike, with a refused
        // tap in each.
        seconds(0.1f);
        EXPECT_FALSE(_layer->canTap());
        tapScreen();
    }
    for (int frame = 0; frame < 400 && !_layer->canTap(); ++frame) step();
    // No tap has been accepted since the sixth, so the scene itself moved the count on when the
    // reward arrived.
    EXPECT_EQ(_layer->getTapCount(), PigLevelUp::kRewardShown);
    ASSERT_NE(_layer->getRain(), nullptr);
    EXPECT_TRUE(asked("P104:005"));
    for (GXSkeletonAnimation* scroll : _layer->getScrolls())
        EXPECT_EQ(scroll->getPosition(), scroll->getSavedPosition());

    tapScreen();
    EXPECT_FALSE(_layer->isVisible());
    EXPECT_EQ(_ended, 1);
    EXPECT_EQ(_layer->getRain(), nullptr);
}

TEST_F(PigLevelUpTest, AnEmptyRewardStillPlaysTheWholeSceneAndTheRainMayHaveGoneBeforeTheLastTap) {
    GameSaveData* saved = GameSaveData::getInstance();
    // Every dish already open: nothing is left to unlock.
    for (const auto& [key, record] : saved->getFoodSaveData()) saved->setFoodType(record->id, kFoodOpen, false);
    ASSERT_TRUE(saved->getLevelUpWillOwnedList().empty());
    _layer->show();
    fallen();
    // After the sixth blow taps stay refused until the reward is there, so the last call may run
    // to its limit of 120 frames. The next loop goes on waiting, by the count.
    for (int n = 0; n < PigLevelUp::kHitsToBreak; ++n) blow();
    for (int frame = 0; frame < 400 && _layer->getTapCount() != PigLevelUp::kRewardShown; ++frame) step();
    ASSERT_EQ(_layer->getTapCount(), PigLevelUp::kRewardShown);
    // The duration is read while the rain still exists. Afterwards getRain() must give null, and
    // the last tap must still end the scene without it.
    seconds(_layer->getRain()->getDuration() + 4);  // the rain has fallen and removed itself
    EXPECT_EQ(_layer->getRain(), nullptr);
    tapScreen();
    EXPECT_EQ(_ended, 1);

    // A new level starts again from the falling pig.
    _layer->show();
    EXPECT_EQ(_layer->getTapCount(), 0);
    EXPECT_EQ(_layer->getPig()->getAnimationName(0), "aniFall");
}

// Pictures to look at: the pig with the mallet, the burst pig, and the scrolls in their glows.
TEST_F(PigLevelUpTest, ThePigTheBlowAndTheReward) {
    _layer->show();
    fallen();
    shoot("levelup_pig");
    // Three whole blows, a fourth stopped just after its strike for the picture, then two more: 3
    // + 1 + 2 = 6, which breaks the pig.
    for (int n = 0; n < 3; ++n) blow();
    tapScreen();
    seconds(PigLevelUp::kStrikeAt + 0.05f);
    shoot("levelup_blow");
    for (int frame = 0; frame < 120 && !_layer->canTap(); ++frame) step();
    for (int n = 0; n < 2; ++n) blow();
    seconds(0.6f);
    shoot("levelup_burst");
    for (int frame = 0; frame < 400 && _layer->getTapCount() != PigLevelUp::kRewardShown; ++frame) step();
    seconds(0.5f);
    shoot("levelup_reward");
}

}  // namespace
}  // namespace marevo
