/*
 * Drives the finish screen by timed waits and taps and checks what it lights, asks to be played,
 * shows and saves, for a plain dish and for won and lost stories. A test that shows the screen
 * first calls served(), which puts the guest, dish and score into the save data, and then shown(),
 * which hooks the callbacks and starts the score panel. The callbacks leave words in _calls, so
 * their order can be checked. The save data is shared by the whole program; the stage clears its
 * guest list after each test.
 */
#include "restaurant/result/finish.h"

#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/people/guest.h"
#include "restaurant/piggy/pig.h"
#include "restaurant/restaurant_stage.h"
#include "restaurant/story/npc_talk.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

// Served() gives the guest 14 - 14 % 10 = 10 as its game type, and shown() passes 14 / 10 = 1 to
// the screen. The plain dish gives the same 10 and 1, so the story tests differ from it in the
// dish itself, the story flag and the model.
constexpr eGameType kStoryDish = 14;
constexpr eGameType kPlainDish = 10;
constexpr int kFullScore = 100000;

class FinishTest : public test::RestaurantStage {
protected:
    /// The guest being served, with its dish cooked for `score` points.
    Guest* served(eGameType dish, int score, bool story, const char* photo = "nowhere/photo.png") {
        // The won story expects this very model, kModelFoodHunter, among the unlocked guests.
        Guest* guest = Guest::create(story ? kModelFoodHunter : kModelGrandfather, false);
        guest->setGameType(dish - dish % 10);
        guest->setHaveStory(story);
        GameSaveData* saved = GameSaveData::getInstance();
        saved->getGuest().push_back(guest);
        // Index 0 is the guest just pushed only while the list starts empty, so call this once in
        // a test: after a second call the first guest would still be the current one.
        saved->setGuestIndex(0);
        saved->saveTmpDataByGameType(dish, photo, score);
        return guest;
    }
    // Every callback is set before moveScoreIn(), so that nothing reported during the run is
    // missed. The pointer returned is a plain one: a test that looks at the screen after it has
    // left its layer must hold a RefPtr.
    Finish* shown(eGameType dish, int score) {
        Finish* finish = Finish::create(dish, score, dish / 10);
        EXPECT_NE(finish, nullptr);
        finish->setBeginProgressCAllBack([this] { _calls.push_back("begin"); });
        finish->setEndProgressCAllBack([this] { _calls.push_back("end"); });
        finish->setMoveOutEndCallBack([this] { _calls.push_back("out"); });
        finish->setFinishBeingCAllBack([this] { _calls.push_back("finish"); });
        _restaurant->addChild(finish, 1000);
        finish->moveScoreIn();
        return finish;
    }
    // Null means that no talk is on the layer, which is also what ends the loop in
    // talkedThrough().
    NpcTalk* talk() const {
        for (Node* child : _restaurant->getChildren())
            if (auto* found = dynamic_cast<NpcTalk*>(child)) return found;
        return nullptr;
    }
    /// Taps through a talk to its end.
    void talkedThrough() {
        // The limit of 40 rounds, 24 s of waiting, lets a talk that never ends fail the checks
        // that follow instead of hanging the program. A line can take two taps, one to complete it
        // and one to go on.
        for (int n = 0; n < 40 && talk(); ++n) {
            seconds(0.6f);
            tap(1, Vec2(680, 380));
        }
        // Leaves time for what follows the talk, such as the gift box, to come up.
        seconds(1);
    }
    std::vector<std::string> _calls;
};

TEST_F(FinishTest, TheLastThreeLightsLitComeSlowerWhateverTheirCount) {
    // The index `b` counts from 0, while getLight() counts from 1. The expected delays are 0.2 s
    // for each index, with 0.1, 0.3 and 0.5 s more for the last three lights: 9 of 10 gives 1.8 +
    // 0.5 = 2.3, 4 of 7 gives 0.8 + 0.1 = 0.9, and a lone light 0 + 0.5 = 0.5.
    struct Case {
        int b, count;
        float delay;
    };
    for (const Case& c : {Case{0, 10, 0}, Case{6, 10, 1.2f}, Case{7, 10, 1.5f}, Case{8, 10, 1.9f}, Case{9, 10, 2.3f},
                          Case{3, 7, 0.6f}, Case{4, 7, 0.9f}, Case{5, 7, 1.3f}, Case{6, 7, 1.7f}, Case{0, 1, 0.5f}})
        EXPECT_NEAR(Finish::lightDelay(c.b, c.count), c.delay, 1e-5) << c.b << " of " << c.count;
}

TEST_F(FinishTest, AScoreOfNothingLightsNothingAndGoesStraightToTheEnd) {
    served(kPlainDish, 0, false);
    Finish* finish = shown(kPlainDish, 0);
    EXPECT_EQ(finish->getLightsCount(), 0);
    seconds(finish->getScorePanel()->getAnimation("aniIn")->duration() + 0.05f);
    // The match is exact: with no light to wait for, "end" follows "begin" at once, and "out" has
    // not come yet.
    EXPECT_THAT(_calls, testing::ElementsAre("finish", "begin", "end"));
    for (int n = 1; n <= Finish::kLights; ++n) EXPECT_FALSE(finish->getLight(n)->isVisible());
}

TEST_F(FinishTest, AFullScoreLightsTenLightsTheTenthWithItsOwnNoteThenThePhotoAndTheScreenGoes) {
    served(kPlainDish, kFullScore, false);
    // Held because the screen takes itself off its layer before the end, and getParent() is still
    // asked of it then.
    RefPtr<Finish> finish(shown(kPlainDish, kFullScore));
    EXPECT_EQ(finish->getLightsCount(), Finish::kLights);
    const float in = finish->getScorePanel()->getAnimation("aniIn")->duration();
    // The tenth light has index 9 and is due 2.3 s after the panel is in. The checks stand 0.05 s
    // before that moment and, after the next wait, 0.05 s behind it, so a light or note that comes
    // at the wrong time fails.
    seconds(in + Finish::lightDelay(9, 10) - 0.05f);
    EXPECT_TRUE(finish->getLight(9)->isVisible());
    EXPECT_FALSE(finish->getLight(10)->isVisible());
    EXPECT_FALSE(asked("Common:016"));
    seconds(0.1f);
    EXPECT_TRUE(finish->getLight(10)->isVisible());
    EXPECT_TRUE(asked("Common:016"));
    EXPECT_TRUE(asked("Common:007"));
    // No story: no icon box, no talk, no gift.
    EXPECT_EQ(finish->getShownIconBox(), nullptr);
    seconds(3);
    EXPECT_EQ(talk(), nullptr);
    EXPECT_FALSE(finish->getBox()->isVisible());
    EXPECT_TRUE(asked("P103:006"));
    // The photograph could not be read: the dish table's picture is in the polaroid.
    GXSprite* polaroid = finish->getLayout()->getSubSprite("polaroid");
    // Stops the test here if the polaroid is empty, since front() needs a child.
    ASSERT_EQ(polaroid->getChildren().size(), 1u);
    const auto* photo = dynamic_cast<GXSprite*>(polaroid->getChildren().front());
    EXPECT_GT(photo->getContentSize().width, 0);
    EXPECT_EQ(photo->getSpriteFileName(), "game/k09_others/show_other/p010_001.png");
    seconds(3);
    EXPECT_EQ(finish->getParent(), nullptr);
    EXPECT_EQ(_calls.back(), "out");
}

TEST_F(FinishTest, AWonStoryLightsTheGiftTellsTheTalkOpensTheBoxAndSendsTheScrollToTheBook) {
    GameSaveData* saved = GameSaveData::getInstance();
    served(kStoryDish, kFullScore, true);
    // Makes sure that the saved score counts as a win before the screen is judged by it.
    ASSERT_TRUE(saved->isSuccess());
    Finish* finish = shown(kStoryDish, kFullScore);
    EXPECT_TRUE(finish->isStorySuccess());
    EXPECT_EQ(finish->getShownIconBox(), finish->getIconBox(Finish::kStoryLight));
    seconds(5);
    EXPECT_TRUE(finish->getBoxLight(Finish::kStoryLight)->isVisible());
    EXPECT_FALSE(finish->getLight(Finish::kStoryLight)->isVisible());
    ASSERT_NE(talk(), nullptr);
    EXPECT_EQ(talk()->getTalkType(), kTalkSuccess);
    // The story's number is the dish itself, 14, not the guest's game type, 10.
    EXPECT_EQ(talk()->getStoryId(), 14);
    // The save data has already changed while the talk is still on. A won story leaves a need of
    // 1, a lost one 2.
    EXPECT_EQ(saved->getFinishedNum(), 1);
    EXPECT_EQ(saved->getNextStoryNeed(), 1);
    EXPECT_THAT(saved->getUnlockGuest(), testing::Contains(kModelFoodHunter));
    talkedThrough();
    ASSERT_TRUE(finish->getBox()->isVisible());
    shoot("finish_gift");
    tap(2, finish->getBox()->getContentRectInWorld().center());
    seconds(1.5f);
    ASSERT_TRUE(finish->getBonus()->isVisible());
    EXPECT_TRUE(asked("P103:005"));
    shoot("finish_bonus");
    // The whole scroll takes the tap, its lower left as well as its upper right.
    auto* scroll = dynamic_cast<GXSkeletonAnimation*>(finish->getBonus()->getChildByName("scroll"));
    ASSERT_NE(scroll, nullptr);
    const Rect shown = scroll->getContentRectInWorld();
    Node* pig = MapManager::getInstance()->getPig();
    ASSERT_NE(pig, nullptr);
    // Checked before the tap, so that the pig's return can only be put down to what follows.
    EXPECT_FALSE(pig->isVisible());
    tap(3, Vec2(shown.origin.x + shown.size.width * 0.3f, shown.origin.y + shown.size.height * 0.3f));
    EXPECT_TRUE(pig->isVisible()) << "the piggy bank comes back beside the book as the scroll flies";
    seconds(2.6f);
    EXPECT_TRUE(asked("P103:006"));
}

TEST_F(FinishTest, ALostStoryTellsTheFailureAndOffersNoGift) {
    GameSaveData* saved = GameSaveData::getInstance();
    served(kStoryDish, 1, true);
    ASSERT_FALSE(saved->isSuccess());
    Finish* finish = shown(kStoryDish, 1);
    EXPECT_FALSE(finish->isStorySuccess());
    seconds(3);
    ASSERT_NE(talk(), nullptr);
    EXPECT_EQ(talk()->getTalkType(), kTalkFailure);
    // A loss raises the need to 2 and leaves the finished count at 0, so the story is not counted
    // as done.
    EXPECT_EQ(saved->getNextStoryNeed(), 2);
    EXPECT_EQ(saved->getFinishedNum(), 0);
    talkedThrough();
    EXPECT_FALSE(finish->getBox()->isVisible());
    EXPECT_TRUE(asked("P103:006"));
}

// Pictures to look at: the lights of a good score, and the polaroid with its badge.
TEST_F(FinishTest, TheLightsAndThePolaroid) {
    served(kPlainDish, kFullScore, false, "game/k09_others/show_other/p010_001.png");
    Finish* finish = shown(kPlainDish, kFullScore);
    seconds(2.6f);
    shoot("finish_lights");
    // Waits in steps of 0.1 s, for 4 s at most, so the picture follows the sound request rather
    // than a fixed time.
    for (int n = 0; n < 40 && !asked("P103:007"); ++n) seconds(0.1f);
    seconds(0.4f);
    shoot("finish_photo");
    EXPECT_NE(finish, nullptr);
}

}  // namespace
}  // namespace marevo
