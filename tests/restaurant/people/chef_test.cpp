/*
 * Checks the chef model: its skins, the naming of garment attachments, what the slots wear and how
 * animations and voices are started. Boy and girl use one skeleton, so the attachment names carry
 * the difference between them, and a garment must not be disturbed by an animation. Clothes pass
 * through `GameSaveData`, from which a new chef is dressed and into which each change is written.
 * Animations are checked by name, by returned length and by the sounds asked for on the way.
 */
#include "restaurant/people/chef.h"

#include "engine/skeleton/animation.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "people_stage.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

class ChefTest : public test::PeopleStage {
protected:
    // A slot that does not exist and one that shows nothing give the same result, so a comparison
    // with an attachment name fails in either case instead of crashing.
    static std::string shown(Chef* chef, const char* slot) {
        const Slot* found = chef->getSkeleton()->skeleton().findSlot(slot);
        return found && found->attachment() ? found->attachment()->name() : "";
    }
    static int allSlots() {
        return static_cast<int>(Chef::kHatSlots.size() + Chef::kClothSlots.size() + Chef::kShoeSlots.size());
    }
};

TEST_F(ChefTest, TheBoyAndTheGirlShareOneSkeletonInTheirOwnSkins) {
    Chef* boy = Chef::create(kModelBoyChef);
    Chef* girl = Chef::create(kModelGirlChef);
    ASSERT_NE(boy, nullptr);
    ASSERT_NE(girl, nullptr);
    EXPECT_STREQ(boy->getModelName(), "game/skeleton/MC/MC");
    EXPECT_STREQ(girl->getModelName(), "game/skeleton/MC/MC");
    // Compares the addresses of the skeleton data, not their contents: the two chefs have to share
    // one loaded copy and differ in their skin.
    EXPECT_EQ(boy->getSkeleton()->data(), girl->getSkeleton()->data());
    EXPECT_EQ(boy->getSkeleton()->skeleton().skin()->name(), "boy");
    EXPECT_EQ(girl->getSkeleton()->skeleton().skin()->name(), "girl");
    EXPECT_EQ(boy->getShadow()->getParent(), boy->getSkeleton());
    // A negative order draws the shadow before the skeleton it hangs on, and so beneath it.
    EXPECT_EQ(boy->getShadow()->getLocalZOrder(), -1);
    EXPECT_EQ(allSlots(), 19);
}

TEST_F(ChefTest, GarmentNamesFollowTheWardrobesPatternWithAGenderOnlyForTheChefsOwnPieces) {
    Chef* boy = Chef::create(kModelBoyChef);
    Chef* girl = Chef::create(kModelGirlChef);
    // The slot's full name is a folder, while the file part drops the trailing C or D: slot
    // `armL1C` with the boy's garment 2 gives `armL1C/clothboy02_armL1`. The index is written with
    // two digits.
    EXPECT_EQ(Chef::garmentAttachment(kClothClothes, "armL1C", boy->getGenderString(2), 2),
              "cloth/cloth/armL1C/clothboy02_armL1");
    EXPECT_EQ(Chef::garmentAttachment(kClothHat, "hat", boy->getGenderString(0), 0), "cloth/hat/hat/cloth00_hat");
    EXPECT_EQ(Chef::garmentAttachment(kClothShoes, "shoeRD", girl->getGenderString(5), 5),
              "cloth/shoe/shoeRD/clothgirl05_shoeR");
    EXPECT_EQ(Chef::baseAttachment(kClothClothes, "bodyX"), "cloth/cloth/bodyX/cloth0");
    for (int index = 0; index < Chef::kGarmentCount; ++index) {
        // These four garments look the same on both chefs, so their names carry no gender. For the
        // others the two gender strings must differ, or one chef would be given the other's
        // picture.
        const bool shared = index == 0 || index == 1 || index == 4 || index == 7;
        EXPECT_EQ(boy->getGenderString(index) == girl->getGenderString(index), shared) << index;
    }
    std::string text = "legRD";
    // Works on the string in place, so the caller's text itself is shortened.
    Chef::cutStringCD(text);
    EXPECT_EQ(text, "legR");
}

TEST_F(ChefTest, EveryDressedSlotWearsGarmentZeroAndItsBaseAndNoMotionKeysThem) {
    Chef* girl = Chef::create(kModelGirlChef);
    // Takes the slots as `auto` so that one body serves the three lists whatever their types.
    auto dressed = [&](ClothPart part, auto slots) {
        for (const char* slot : slots) {
            EXPECT_EQ(shown(girl, slot), Chef::garmentAttachment(part, slot, "", 0)) << slot;
            // The timelines refer to a slot by its index, so the name is turned into one before
            // they are searched.
            const int index = girl->getSkeleton()->skeleton().findSlot(slot)->data().index;
            EXPECT_NE(girl->getSkeleton()->skeleton().getAttachment(index, Chef::baseAttachment(part, slot)), nullptr)
                << slot;
            // Goes through the animations of the shared data. A timeline that keys a garment's
            // attachment would replace the chosen clothes during that motion, and one that keys
            // its colour would tint them.
            for (const auto& animation : girl->getSkeleton()->data()->animations)
                for (const auto& timeline : animation->timelines()) {
                    const auto* keyed = dynamic_cast<const AttachmentTimeline*>(timeline.get());
                    const auto* tinted = dynamic_cast<const ColorTimeline*>(timeline.get());
                    EXPECT_FALSE(keyed && keyed->slot == index) << animation->name() << " shows " << slot;
                    EXPECT_FALSE(tinted && tinted->slot == index) << animation->name() << " tints " << slot;
                }
        }
    };
    dressed(kClothHat, Chef::kHatSlots);
    dressed(kClothClothes, Chef::kClothSlots);
    dressed(kClothShoes, Chef::kShoeSlots);
}

TEST_F(ChefTest, AChangeOfClothesIsStoredAndARunningChefDoesNotStopToShowItOff) {
    GameSaveData* saved = GameSaveData::getInstance();
    // The last argument selects the chef, true for the boy. Hat and shoes are stored for different
    // chefs, so creating the boy must read his own 3 and leave the girl's 6 alone.
    saved->saveCloth(kClothHat, 3, true);
    saved->saveCloth(kClothShoes, 6, false);
    Chef* boy = Chef::create(kModelBoyChef);
    // Creating a chef writes its stored indices back unchanged.
    EXPECT_EQ(saved->getSaveCloth(kClothHat, true), 3);
    EXPECT_EQ(boy->getHatIndex(), 3);
    EXPECT_EQ(saved->getSaveCloth(kClothShoes, false), 6);
    EXPECT_EQ(shown(boy, "hat"), "cloth/hat/hat/clothboy03_hat");

    scene()->addChild(boy);
    boy->playAnimationRun();
    seconds(0.1f);
    // Dressed in the middle of a run: the slot and the store change at once, while the running
    // animation stays.
    boy->changeCloth(0);
    EXPECT_EQ(boy->getSkeleton()->getAnimationName(0), "aniRun");
    EXPECT_EQ(shown(boy, "bodyX"), "cloth/cloth/bodyX/cloth00_bodyX");
    EXPECT_EQ(saved->getSaveCloth(kClothClothes, true), 0);
    boy->playAnimationIdle();
    // Stopping from a run passes through a transition of its own. The second that follows lets it
    // finish before the clothes are shown off.
    EXPECT_EQ(boy->getSkeleton()->getAnimationName(0), "aniRun_idle");
    seconds(1);
    EXPECT_GT(boy->playAnimationCloth(), 0);
    // More than one animation shows off clothes, so only the common beginning of the name is
    // compared.
    EXPECT_THAT(boy->getSkeleton()->getAnimationName(0), testing::StartsWith("aniCoth_0"));
}

TEST_F(ChefTest, GreetingsAndJoyAreVoicedByTheChefThatPlaysThem) {
    Chef* girl = Chef::create(kModelGirlChef);
    scene()->addChild(girl);
    EXPECT_FLOAT_EQ(girl->playAnimationHello(), girl->getAnimationDuration("aniHello"));
    EXPECT_TRUE(asked("Girl:010"));
    EXPECT_GT(girl->playAnimationHappy(), 0);
    // Joy has two voice lines, and either may be picked.
    EXPECT_TRUE(asked("Girl:011") || asked("Girl:012"));
    EXPECT_FLOAT_EQ(girl->playAnimationTrayPut(), girl->getAnimationDuration("aniPut_tray"));
    // The sound belongs to a moment within the motion: not yet asked for after 0.45 seconds, but
    // asked for by 0.65.
    seconds(0.45f);
    EXPECT_FALSE(asked("P103:009"));
    seconds(0.2f);
    EXPECT_TRUE(asked("P103:009"));
    girl->playAnimationRun(2.0f);
    EXPECT_FLOAT_EQ(girl->getSkeleton()->getTimeScale(), 2);
    // A faster run sets the time scale of the whole skeleton, so it has to be reset or later
    // animations would run at double speed too.
    girl->resetTimeScale();
    EXPECT_FLOAT_EQ(girl->getSkeleton()->getTimeScale(), 1);
    for (const char* name : {"aniIdle_tray", "aniRun_tray", "aniHappy_01", "aniHappy_02", "aniCoth_01", "aniCoth_02"})
        EXPECT_GT(girl->getAnimationDuration(name), 0) << name;
}

}  // namespace
}  // namespace marevo
