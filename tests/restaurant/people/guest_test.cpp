/*
 * Tests a restaurant guest together with its front copy, a second skeleton whose arms are drawn
 * over the table. The guest leads: it is told what to play, and the copy has to follow in
 * animation, position, visibility and opacity. The tests first make sure that the animations exist
 * with matching lengths, then go through sitting, eating, drinking and fading. Sounds are checked
 * by advancing the clock to just before and just after their moment. Voices and bubbles have rules
 * of their own for the kind of guest and for the copy.
 */
#include "restaurant/people/guest.h"

#include "engine/actions/color_actions.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "people_stage.h"
#include "restaurant/people/think_bubble.h"

#include <gmock/gmock.h>

#include <array>

namespace marevo {
namespace {

constexpr std::array<int, 8> kGuests{1, 2, 3, 4, 5, 6, 7, 10};
// The animations in which guest and copy are seen together. Their lengths have to match in both,
// or the arms would drift away from the body.
constexpr std::array<const char*, 10> kSeated{"aniSit",           "aniIdle_sit",  "aniReady_sit", "aniHappy_sit",
                                              "aniScore",         "aniScore_end", "aniEating",    "aniEating_end_01",
                                              "aniEating_end_02", "aniDrink"};

class GuestTest : public test::PeopleStage {
protected:
    // Both are added to the same parent, the copy at order 2 and so above the guest. `setSKFront`
    // then links them; without it the guest would have no copy to lead.
    Guest* seated(int kind) {
        Guest* guest = Guest::create(kind, false);
        Guest* front = Guest::create(kind, true);
        scene()->addChild(guest);
        scene()->addChild(front, 2);
        guest->setSKFront(front);
        return guest;
    }
};

TEST_F(GuestTest, EveryGuestHasEveryAnimationTheIslandWaitsOnAndItsFrontCopyKeepsPace) {
    // The first kind's greeting is the measure for the others, which have to greet for the same
    // time.
    const float hello = Guest::create(1, false)->getAnimationDuration("aniHello");
    EXPECT_GT(hello, 0);
    for (int kind : kGuests) {
        Guest* guest = Guest::create(kind, false);
        Guest* front = Guest::create(kind, true);
        ASSERT_NE(guest, nullptr) << kind;
        ASSERT_NE(front, nullptr) << kind;
        for (const char* name : {"aniIdle", "aniWalk", "aniHappy"})
            EXPECT_GT(guest->getAnimationDuration(name), 0) << kind << " " << name;
        EXPECT_FLOAT_EQ(guest->getAnimationDuration("aniHello"), hello) << kind;
        for (const char* name : kSeated) {
            EXPECT_GT(guest->getAnimationDuration(name), 0) << kind << " " << name;
            EXPECT_FLOAT_EQ(front->getAnimationDuration(name), guest->getAnimationDuration(name)) << kind << name;
        }
        // The event named `k` marks the bite. A time of 0 or more means that it was found, and the
        // eating test takes its timing from it.
        EXPECT_GE(guest->getSkeleton()->getAnimationEventTime("aniEating", "k", "", -1), 0) << kind;
        // The drink's slot shows a picture in the setup pose, whose place the served drink takes.
        EXPECT_TRUE(front->getSkeleton()->getSlotInfo(Guest::kDrinkSlot, nullptr, nullptr, nullptr, nullptr)) << kind;
        // Compares two truths, so it fails both when the hungry boy lacks the animation and when
        // another guest has it.
        EXPECT_EQ(guest->getAnimationDuration("aniWalk_back") > 0, kind == kModelHungryBoy) << kind;
    }
}

TEST_F(GuestTest, AFrontCopyStartsHiddenAndNeverGetsABubble) {
    Guest* front = Guest::create(6, true);
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(front->isFrontCopy());
    // The calls are allowed on a copy but do nothing. Otherwise a seated guest would show its wish
    // twice.
    front->creatThinkBubble(Vec2(300, 300), 1);
    front->createTipBubble();
    EXPECT_EQ(front->getBubble(), nullptr);
    EXPECT_EQ(front->getTipBubble(), nullptr);
    EXPECT_EQ(front->getModelName(), std::string("game/skeleton/npc/dajiejie/dajiejie01"));
}

TEST_F(GuestTest, VoicesAreKeyedByKindAndTheReefFishSpeaksAsTheMermaid) {
    EXPECT_EQ(Guest::soundKey(6, Guest::kSoundHello), "Npc06:012");
    // Kind 10 borrows the voice of kind 4, so its keys begin with `Npc04`.
    EXPECT_EQ(Guest::soundKey(10, Guest::kSoundBite), "Npc04:011");
    EXPECT_EQ(Guest::soundKey(4, Guest::kSoundEatEnd), "Npc04:013");

    Guest* quiet = seated(3);
    quiet->setSoundOn(false);
    quiet->playAnimationHello(true);
    EXPECT_FALSE(asked("Npc03:012"));
    Guest* fish = seated(10);
    fish->playAnimationHello(true);
    EXPECT_TRUE(asked("Npc04:012"));
}

TEST_F(GuestTest, OnlyTheHungryBoyTurnsHisBackToWalkAway) {
    Guest* gull = seated(2);
    gull->playAnimationWalk();
    // A guest without the animation returns 0 and keeps walking as before.
    EXPECT_EQ(gull->playAnimationWalkBack(), 0);
    EXPECT_EQ(gull->getSkeleton()->getAnimationName(0), "aniWalk");
    Guest* boy = seated(3);
    EXPECT_GT(boy->playAnimationWalkBack(), 0);
    EXPECT_EQ(boy->getSkeleton()->getAnimationName(0), "aniWalk_back");
    EXPECT_FALSE(boy->getSKFront()->isVisible());
}

TEST_F(GuestTest, TheFrontCopyShowsOverTheTableOnlyWhileTheGuestSits) {
    Guest* guest = seated(5);
    Guest* front = guest->getSKFront();
    guest->playAnimationIdle();
    // Standing hides the copy's skeleton, while walking is checked on the copy itself. The arms
    // show only when both are visible, so sitting down has to turn both on.
    EXPECT_FALSE(front->getSkeleton()->isVisible());
    // A stand that hid the copy's skeleton does not leave a seated guest without hands.
    EXPECT_FLOAT_EQ(guest->playAnimationSit(), guest->getAnimationDuration("aniSit"));
    EXPECT_TRUE(front->isVisible());
    EXPECT_TRUE(front->getSkeleton()->isVisible());
    EXPECT_EQ(front->getSkeleton()->getAnimationName(0), "aniSit");
    EXPECT_TRUE(asked("P000:014"));
    guest->playAnimationWalk();
    EXPECT_FALSE(front->isVisible());
    // The copy follows the guest wherever it goes.
    guest->setPosition(Vec2(420, 130));
    step(2);
    EXPECT_EQ(front->getPosition(), guest->getPosition());
}

// A seated guest fading away takes its arms over the table with it: half-way both are drawn alike, and once it has
// gone nothing of it is left on the screen.
TEST_F(GuestTest, ASeatedGuestFadesTogetherWithItsArms) {
    // Taken before the guest exists, so that later pictures can be compared with the empty stage.
    const Image ground = shoot("guest_fade_ground");
    Guest* guest = seated(6);
    guest->setPosition(Vec2(window().width / 2, 100));
    // Mirrored, as a guest facing the other way is, so the fade is also checked with a negative
    // scale.
    guest->setScale(-0.8f, 0.8f);
    guest->playAnimationSit();
    seconds(1);
    Guest* front = guest->getSKFront();
    ASSERT_TRUE(front->isVisible() && front->getSkeleton()->isVisible());
    const auto differing = [&ground](const Image& shot) {
        int count = 0;
        for (size_t i = 0; i < shot.pixels.size() && i < ground.pixels.size(); ++i)
            if (shot.pixels[i] != ground.pixels[i]) ++count;
        return count;
    };
    // Proves first that the seated guest makes a clear difference to the picture. Without this,
    // the zero after the fade would also pass if nothing had ever been drawn.
    ASSERT_GT(differing(shoot("guest_fade_seated")), 1000);

    guest->runAction(FadeOut::create(0.5f));
    // Half of the half-second fade. The opacity must lie strictly between the ends and be equal on
    // both skeletons, since a copy that lags would leave arms brighter than the body.
    seconds(0.25f);
    const uint8_t halfway = guest->getSkeleton()->getDisplayedOpacity();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 255);
    EXPECT_EQ(front->getSkeleton()->getDisplayedOpacity(), halfway);
    // Brings the total to 0.6 seconds, safely past the end of the fade.
    seconds(0.35f);
    EXPECT_EQ(differing(shoot("guest_fade_gone")), 0);

    guest->runAction(FadeIn::create(0.5f));
    seconds(0.6f);
    EXPECT_EQ(front->getSkeleton()->getDisplayedOpacity(), 255);
    // A copy given to a guest that is out of sight starts out of sight as well.
    Guest* hidden = Guest::create(6, false);
    Guest* copy = Guest::create(6, true);
    // The guest is made invisible before the copy is attached, so the copy has to take over the
    // opacity on joining and not just follow later changes.
    hidden->setOpacity(0);
    hidden->setSKFront(copy);
    EXPECT_EQ(copy->getOpacity(), 0);
}

TEST_F(GuestTest, EatingBitesOnceAtTheKeyedMomentAndSoundsTheEndAsItStarts) {
    Guest* guest = seated(1);
    guest->playAnimationSit();
    seconds(1);
    const float bite = guest->getAnimationDuration("aniEating");
    // With `true` the guest bites twice, so the returned time is two lengths of `aniEating`; the
    // closing animation is not part of it.
    EXPECT_FLOAT_EQ(guest->playAnimationEat(true), 2 * bite);
    EXPECT_EQ(guest->getSKFront()->getSkeleton()->getAnimationName(0), "aniEating");
    const float k = guest->getSkeleton()->getAnimationEventTime("aniEating", "k", "", -1);
    // The clock is placed 0.05 seconds before the event and then 0.05 after it, so the bite must
    // sound within that tenth of a second.
    seconds(k - 0.05f);
    EXPECT_FALSE(asked("Npc01:011"));
    seconds(0.1f);
    EXPECT_TRUE(asked("Npc01:011"));
    // Stopped so that `sounding` can tell whether the second bite starts the sound again.
    Common::sound.stop("Npc01:011");
    seconds(bite);  // the second bite is silent
    EXPECT_FALSE(sounding("Npc01:011"));
    EXPECT_FALSE(asked("Npc01:013"));
    // The clock is now at two bites plus `k` plus 0.05 seconds, past the end of eating, so the
    // closing sound and animation must have begun.
    seconds(bite);
    EXPECT_TRUE(asked("Npc01:013"));
    EXPECT_EQ(guest->getSkeleton()->getPlayingAnimationName(0), "aniEating_end_02");
}

TEST_F(GuestTest, DrinkingPutsTheServedDrinkIntoTheFrontCopysHand) {
    Guest* guest = seated(4);
    // Makes a small drink picture for the test, so the sprite does not depend on the game's own
    // files.
    picture("drink.png", 40, 60, {255, 120, 40, 255});
    GXSprite* drink = GXSprite::create("drink.png");
    guest->playAnimationSit();
    EXPECT_FLOAT_EQ(guest->playAnimationDrink(false, drink), guest->getAnimationDuration("aniDrink"));
    Vec2 anchor, place;
    Size size;
    float turn = 0;
    // While the guest drinks, the slot must give its anchor, place, size and turn. The served
    // drink takes its place from them.
    ASSERT_TRUE(guest->getSKFront()->getSkeleton()->getSlotInfo(Guest::kDrinkSlot, &anchor, &place, &size, &turn));
    seconds(0.75f);
    EXPECT_FALSE(asked("P103:010"));
    seconds(0.2f);
    EXPECT_TRUE(asked("P103:010"));
    // After clearing, the slot shows nothing, not even its setup picture, so asking for its place
    // fails.
    guest->clearDrink();
    EXPECT_FALSE(
        guest->getSKFront()->getSkeleton()->getSlotInfo(Guest::kDrinkSlot, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(GuestTest, BubblesKeepTheirSizeOnAMirroredGuestAndTheTipTakesTheWishsPlace) {
    Guest* guest = seated(7);
    guest->setScale(-0.5f, 0.5f);
    guest->creatThinkBubble(Vec2(500, 600), 3);
    ThinkBubble* wish = guest->getBubble();
    ASSERT_NE(wish, nullptr);
    EXPECT_EQ(wish->getType(), 3);
    // The place is given in world coordinates, so the guest's mirrored half scale must not move
    // it.
    EXPECT_NEAR(wish->getPositionWorld().x, 500, 0.5);
    EXPECT_NEAR(wish->getPositionWorld().y, 600, 0.5);
    // The bubble hangs on the guest and has to undo its scale: 2 times 0.5 makes 1, so it appears
    // at full size.
    EXPECT_FLOAT_EQ(wish->getScaleX(), 2);  // -1 over -0.5
    EXPECT_FLOAT_EQ(wish->getScaleY(), 2);
    guest->removeBubble();
    EXPECT_EQ(guest->getBubble(), nullptr);
    guest->createTipBubble();
    ASSERT_NE(guest->getTipBubble(), nullptr);
    EXPECT_EQ(guest->getTipBubble()->getType(), kBubbleTip);
    EXPECT_TRUE(guest->getTipBubble()->isVisible());
    // `createTipBubble()` takes no place, so the tip has to use the one given for the wish, even
    // though that bubble has been removed.
    EXPECT_NEAR(guest->getTipBubble()->getPositionWorld().x, 500, 0.5);
}

}  // namespace
}  // namespace marevo
