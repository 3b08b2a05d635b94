/*
 * Checks the pig and its gauge against the saved progress: gold goes into GameSaveData, and the
 * pig then counts its shown coins up to it, one a frame. The shown level and coins therefore lag
 * behind the saved ones, and the tests step exact numbers of frames to catch the states between.
 * Gold is saved before updateProgress() is called or a new pig is shown. Touches are tested apart,
 * for the numbers they show and hide.
 */
#include "restaurant/piggy/pig.h"

#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "restaurant/people/people_stage.h"

#include <fmt/format.h>

namespace marevo {
namespace {

class PigTest : public test::PeopleStage {
protected:
    Pig* shown() {
        Pig* pig = Pig::create();
        EXPECT_NE(pig, nullptr);
        pig->setPosition(Vec2(window().width, window().height));
        scene()->addChild(pig);
        pig->show();
        seconds(0.6f);
        return pig;
    }
    // Taken from the sprite shown at the moment, since crossing a level puts another one in its
    // place.
    Vec2 pigMiddle(Pig* pig) const { return pig->getCurrentPig()->getContentRectInWorld().center(); }
    static GameSaveData* saved() { return GameSaveData::getInstance(); }
};

TEST_F(PigTest, CoinsAreCountedOneAFrameWithABounceEachAndTheGaugeGrows) {
    Pig* pig = shown();
    EXPECT_EQ(pig->getShownLevel(), 1);
    EXPECT_EQ(pig->getShownCoins(), 0);
    saved()->addGold(5);
    pig->updateProgress();
    float last = pig->getBarPercentage();
    for (int coin = 1; coin <= 5; ++coin) {
        step();
        EXPECT_EQ(pig->getShownCoins(), coin);
        EXPECT_GT(pig->getBarPercentage(), last);
        last = pig->getBarPercentage();
        EXPECT_NE(pig->getCurrentPig()->getActionByTag(Pig::kBounceTag), nullptr);
    }
    // Three frames more than the five coins need, to show that the count stops at the saved
    // amount.
    step(3);
    EXPECT_EQ(pig->getShownCoins(), 5);
    EXPECT_NEAR(pig->getBarPercentage(), 100.0f * 5 / saved()->getPigLevelUpNeedNum(1), 0.01);
    EXPECT_EQ(pig->getLayout()->getSubLabel("have")->getString(), "5");
}

TEST_F(PigTest, CrossingALevelEmptiesTheGaugeShowsTheBiggerPigAndCountsOnToWhatIsLeft) {
    Pig* pig = shown();
    const int need = saved()->getPigLevelUpNeedNum(1);
    ASSERT_TRUE(saved()->addGold(need + 3));
    pig->updateProgress();
    // Kept before any frame is stepped, while the first level's sprite is still the current one.
    GXSprite* small = pig->getCurrentPig();
    // One frame short of the need the level is still 1. The next frame counts the last coin
    // needed, which turns the level to 2 and the shown coins to 0.
    step(need - 1);
    EXPECT_EQ(pig->getShownLevel(), 1);
    step();
    EXPECT_EQ(pig->getShownLevel(), 2);
    EXPECT_EQ(pig->getShownCoins(), 0);
    EXPECT_NE(pig->getCurrentPig(), small);
    EXPECT_TRUE(pig->getCurrentPig()->isVisible());
    EXPECT_FALSE(small->isVisible());
    EXPECT_TRUE(asked("P104:001"));
    // Three coins are left over, so three of these frames count and the other two must change
    // nothing.
    step(5);
    EXPECT_EQ(pig->getShownCoins(), 3);
    EXPECT_NEAR(pig->getBarPercentage(), 100.0f * 3 / saved()->getPigLevelUpNeedNum(2), 0.01);
}

TEST_F(PigTest, FromTheEighthLevelTheGaugeIsGone) {
    // With -1 the need of the current level is given: seven such payments take the pig from level
    // 1 to level 8.
    for (int level = 1; level < 8; ++level) saved()->addGold(saved()->getPigLevelUpNeedNum(-1));
    ASSERT_EQ(saved()->getPiglevel(), 8);
    Pig* pig = shown();
    step(2);
    EXPECT_FALSE(pig->getBar()->isVisible());
    EXPECT_FALSE(pig->getBarFrame()->isVisible());
    EXPECT_EQ(pig->getCurrentPig(), pig->getLayout()->getSubSprite("pig_08"));
}

TEST_F(PigTest, ATapShowsTheNumbersForThreeSecondsAndASecondTapHidesThem) {
    Pig* pig = shown();
    tap(1, pigMiddle(pig));
    seconds(0.7f);
    EXPECT_TRUE(pig->isNumbersShown());
    EXPECT_EQ(pig->getLayout()->getSubLayer("numLayer")->getDisplayedOpacity(), 255);
    EXPECT_TRUE(asked("Common:024"));
    // Together with the wait above this makes 3.2 s since the tap, just past the three seconds.
    seconds(2.5f);
    EXPECT_FALSE(pig->isNumbersShown());

    tap(2, pigMiddle(pig));
    seconds(1);
    EXPECT_TRUE(pig->isNumbersShown());
    tap(3, pigMiddle(pig));
    step();
    // The state changes at once while the fade is still running; the layer is fully transparent
    // only after the wait below.
    EXPECT_FALSE(pig->isNumbersShown());
    EXPECT_NE(pig->getLayout()->getActionByTag(Pig::kNumbersTag), nullptr);  // "numOut" runs
    seconds(0.5f);
    EXPECT_EQ(pig->getLayout()->getSubLayer("numLayer")->getDisplayedOpacity(), 0);

    // A touch that leaves the pig only springs back.
    Common::sound.clearAllExcept(nullptr);
    drag(4, pigMiddle(pig), Vec2(200, 200), 6);
    seconds(0.7f);
    EXPECT_FALSE(pig->isNumbersShown());
    // The taps above asked for this same sound, so the record had to be cleared before the drag
    // for this check to mean anything.
    EXPECT_FALSE(asked("Common:024"));
    EXPECT_NEAR(pig->getPigLayer()->getScale(), 1.0f, 0.01);
}

// Pictures to look at: every pig, each made at its level with some coins in its gauge, the last with its numbers.
TEST_F(PigTest, EveryLevelHasItsOwnPig) {
    Pig* last = nullptr;
    for (int level = 1; level <= 8; ++level) {
        ASSERT_EQ(saved()->getPiglevel(), level);
        saved()->addGold(level * 2);
        Pig* pig = Pig::create();
        // Four pigs a row: level 6 falls in column (6 - 1) % 4 = 1, so x is 290 + 320 = 610, and y
        // is 420 in the lower row.
        pig->setPosition(Vec2(290 + 320.0f * static_cast<float>((level - 1) % 4), level <= 4 ? 750 : 420));
        scene()->addChild(pig);
        pig->show();
        EXPECT_EQ(pig->getCurrentPig(), pig->getLayout()->getSubSprite(fmt::format("pig_0{}", level)));
        seconds(0.5f);  // counted up to its coins before the next level is paid in
        // The coins already paid at this level count towards its need, so only the rest is added:
        // at level 3 that is the need less 6.
        if (level < 8) saved()->addGold(saved()->getPigLevelUpNeedNum(-1) - level * 2);
        last = pig;
    }
    seconds(1);
    tap(1, pigMiddle(last));
    seconds(0.6f);
    EXPECT_EQ(last->getLayout()->getSubLayer("numLayer")->getDisplayedOpacity(), 255);
    shoot("pigs_every_level");
}

}  // namespace
}  // namespace marevo
