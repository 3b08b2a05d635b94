/*
 * Drives a whole kitchen through touches and counted frames and checks what the player would see
 * and what the save data keeps. The base fixture puts a kitchen with the boy as current chef into
 * the scene; a test then calls `arrive()`, because taps during the run-in are ignored, and goes on
 * to swipe, tap or drag. The dressing tests build on that by opening the wardrobe first. Chef,
 * wardrobe lists and `GameSaveData` have to agree after each action, so several tests compare them
 * with one another. The last part renders the garments slot by slot and watches the error log.
 */
#include "restaurant/kitchen/kitchen.h"

#include "core/game_save_data.h"
#include "core/page_stage.h"
#include "engine/render/render_texture.h"
#include "engine/skeleton/attachments.h"
#include "engine/skeleton/skeleton.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/scroll/gx_scroll_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/book/book.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/kitchen/dress_up.h"
#include "restaurant/people/chef.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace marevo {
namespace {

// Sixty steps make one second here, so a step count in these tests reads as time: `step(30)` is
// half a second. The waits are chosen to end clearly before or after the motion they are about.
class KitchenTest : public test::PageStage {
protected:
    void SetUp() override {
        PageStage::SetUp();
        // Only the pictures asked for are drawn; the screen is not.
        Director::instance().setRasterizing(false);
        // The save data is a singleton that outlives a test, so it is reset and given the boy
        // before the kitchen is created. The tests that name the current chef `boy` rely on this
        // order.
        GameSaveData::getInstance()->init();
        GameSaveData::getInstance()->setCurChefIsBoy(true);
        _kitchen = Kitchen::create();
        ASSERT_NE(_kitchen, nullptr);
        scene()->addChild(_kitchen);
        // Stands in for the restaurant's own handler: leaving for the island is only counted, and
        // the kitchen stays in the scene.
        _kitchen->setChangeFunction([this] { ++_backToIsland; });
        _kitchen->resetPos();
        // Has to follow `resetPos()`: the position saved here is the one that the swipe test
        // expects the kitchen to slide back to once the wardrobe closes.
        _kitchen->saveCurrentPosition();
        step();
    }
    // Lets the chef run in and settle.
    void arrive() {
        // `reInit()` starts the run-in, and 200 steps, a little over three seconds, cover it. A
        // chef disabled by an earlier swap answers taps again afterwards.
        _kitchen->reInit();
        step(200);
    }
    // Gives world coordinates, which is what the touch helpers take. The node must convert to a
    // `GXBase`, as the result is used unchecked. Ask again after anything has moved, since the
    // point is valid only for the current frame.
    Vec2 centreOf(Node* node) {
        GXBase* base = GXBase::convertToGXBase(node);
        return base->getContentRectInWorld().center();
    }
    std::string playing(Chef* chef) { return chef->getSkeleton()->getPlayingAnimationName(0); }
    // A positive `dx` swipes right, towards the wardrobe, and a negative one left, towards the
    // island: 300 runs from x 680 to 980, -300 from 680 to 380. It has to be over within half a
    // second to count as a swipe.
    void quickSwipe(float dx) { drag(1, Vec2(680, 400), Vec2(680 + dx, 400), 4); }
    // With MAREVO_SHOTS set, the screen as it stands, for looking at.
    void picture(const std::string& name) {
        const char* folder = std::getenv("MAREVO_SHOTS");
        if (!folder) return;
        // The target has the size of the whole stage, whose middle is (681.5, 384). It is drawn
        // directly from the scene, so it works although the director does not rasterize.
        RefPtr<RenderTexture> target = RenderTexture::create(1363, 768);
        target->beginWithClear(0, 0, 0, 1);
        scene()->visitAlone(Director::instance().getRenderer());
        target->end();
        // `newImage` may yield nothing, in which case no file is written and the test carries on.
        if (std::optional<Image> image = target->newImage(true))
            std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary) << *image->encodePng();
    }
    void TearDown() override {
        // The director is shared by the tests of the program, so drawing is switched on again for
        // whoever runs next.
        Director::instance().setRasterizing(true);
        PageStage::TearDown();
    }
    GXSprite* item(const std::string& name) { return _kitchen->getLayerJson()->getSubSprite(name); }

    // Belongs to the scene once `SetUp` has added it; the tests only look at it and do not release
    // it.
    Kitchen* _kitchen = nullptr;
    int _backToIsland = 0;
};

// Covers three states of the same tap: ignored while running in, ignored at rest with the wardrobe
// closed, and answered with a happy or greeting animation once the wardrobe is open.
TEST_F(KitchenTest, TheChefRunsInFromTheRightAndOnlyThenAnswersTaps) {
    Chef* chef = _kitchen->getCurrentChef();
    EXPECT_TRUE(chef->getModelNO() == kModelBoyChef) << "the saved default is the boy";
    _kitchen->reInit();
    step(30);
    picture("kitchen_arriving");
    EXPECT_EQ(playing(chef), "aniRun");
    // Both chefs are tapped with different touch ids within the same run. The first centre is
    // taken at the moment of the tap because the chef is still moving.
    tap(1, centreOf(chef));
    tap(2, centreOf(_kitchen->getOtherChef()));
    step();
    EXPECT_EQ(playing(chef), "aniRun") << "taps while running in do nothing";
    EXPECT_EQ(_kitchen->getCurrentChef(), chef) << "and swap nothing";
    step(200);
    picture("kitchen_ready");
    EXPECT_EQ(playing(chef), "aniIdle");
    EXPECT_NEAR(chef->getPositionX(), chef->getSavedPosition().x, 0.5f);
    tap(1, centreOf(chef));
    step();
    EXPECT_EQ(playing(chef), "aniIdle") << "the chef in front answers only while the wardrobe is open";
    _kitchen->showGarderobe();
    step(60);
    tap(1, centreOf(chef));
    step();
    // Three animations are valid answers, so the test accepts whichever of them was played.
    EXPECT_THAT(playing(chef), testing::AnyOf("aniHappy_01", "aniHappy_02", "aniHello"));
}

TEST_F(KitchenTest, TheBookButtonOpensTheRecipeBookAndComesBackWhenItCloses) {
    // The recipe book is reached through the map manager, which needs a layer to work on. The
    // fixture does not set one up, so this test does so before the button can be tapped.
    GXLayer* restaurant = GXLayer::create();
    scene()->addChild(restaurant);
    MapManager::getInstance()->init(restaurant);
    arrive();
    GXSkeletonAnimation* button = _kitchen->getLayerJson()->getSubSkeleton("KPBook");
    ASSERT_NE(button, nullptr);
    tap(1, centreOf(button));
    step(60);
    Book* book = MapManager::getInstance()->getBook();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->isVisible());
    EXPECT_FALSE(button->isEnabled()) << "the button waits for the book";
    book->moveOut();
    step(120);
    EXPECT_FALSE(book->isVisible());
    EXPECT_TRUE(button->isEnabled());
    // The manager is a singleton initialised with a layer of this scene. It is ended here, by the
    // test that started it, as the fixture's `TearDown` does not touch it.
    MapManager::destroyInstance();
}

// Walks the swipe through its states in order: too slow, opening, right again, left to close, left
// to leave. Each swipe depends on the state the one before it left, so the steps cannot be
// reordered.
TEST_F(KitchenTest, QuickSwipesOpenAndCloseTheWardrobeAndLeaveForTheIsland) {
    arrive();
    touchBegin(1, Vec2(680, 400));
    step(40);  // longer than half a second: no swipe
    touchMove(1, Vec2(900, 400));
    touchEnd(1, Vec2(900, 400));
    step(60);
    EXPECT_FALSE(_kitchen->isGarderobeOpen()) << "a slow drag does nothing";

    quickSwipe(300);
    step(60);
    EXPECT_TRUE(_kitchen->isGarderobeOpen());
    picture("kitchen_wardrobe");
    quickSwipe(300);
    step(60);
    EXPECT_TRUE(_kitchen->isGarderobeOpen()) << "a swipe right on an open wardrobe does nothing";
    quickSwipe(-300);
    step(60);
    EXPECT_FALSE(_kitchen->isGarderobeOpen());
    EXPECT_EQ(_backToIsland, 0) << "the first swipe left closes the wardrobe";
    EXPECT_NEAR(_kitchen->getPositionX(), _kitchen->getSavedPosition().x, 0.5f);
    quickSwipe(-300);
    step();
    EXPECT_EQ(_backToIsland, 1) << "the second goes back to the island";
}

// The two chefs are remembered by pointer before the swap, since `getCurrentChef()` and
// `getOtherChef()` trade their answers afterwards. A swap must reach the kitchen, the save data
// and the wardrobe's shown lists together.
TEST_F(KitchenTest, TappingTheOtherChefSwapsTheRolesAndTheStoredChoice) {
    arrive();
    Chef* boy = _kitchen->getCurrentChef();
    Chef* girl = _kitchen->getOtherChef();
    tap(1, centreOf(girl));
    step(120);
    EXPECT_EQ(_kitchen->getCurrentChef(), girl);
    EXPECT_FALSE(GameSaveData::getInstance()->getCurChefIsBoy());
    EXPECT_EQ(_kitchen->getDressUp()->getShownGender(), DressUp::kGirl) << "the wardrobe shows her lists";
    // The boy was disabled as the current chef and stays so until the next arrival.
    tap(1, centreOf(boy));
    step(120);
    EXPECT_EQ(_kitchen->getCurrentChef(), girl);
    arrive();
    tap(1, centreOf(boy));
    step(120);
    EXPECT_EQ(_kitchen->getCurrentChef(), boy) << "after arriving again he answers";
    EXPECT_TRUE(GameSaveData::getInstance()->getCurChefIsBoy());
}

TEST_F(KitchenTest, ASwapWithTheWardrobeOpenLeavesTheChefsInTheirPlaces) {
    arrive();
    _kitchen->showGarderobe();
    step(60);
    Chef* boy = _kitchen->getCurrentChef();
    Chef* girl = _kitchen->getOtherChef();
    // The swap is called directly instead of by a tap. It happens while the kitchen is slid aside,
    // so a chef placed relative to the shifted view would end up away from its saved position
    // after closing.
    _kitchen->changeCurrentChef(nullptr);
    step(120);
    _kitchen->hideGarderobe();
    step(60);
    EXPECT_NEAR(boy->getPositionX(), boy->getSavedPosition().x, 0.5f);
    EXPECT_NEAR(girl->getPositionX(), girl->getSavedPosition().x, 0.5f);
}

TEST_F(KitchenTest, LeavingWhileTheChefIsStillNearTheRightEdgeHidesHim) {
    _kitchen->reInit();
    // Ten steps are a sixth of a second, early enough that the chef has barely entered.
    // `outBegin()` then hides him, whereas after a full arrival the same call leaves him visible.
    step(10);
    _kitchen->outBegin();
    EXPECT_FALSE(_kitchen->getCurrentChef()->isVisible());
    _kitchen->outEnd();
    arrive();
    _kitchen->outBegin();
    EXPECT_TRUE(_kitchen->getCurrentChef()->isVisible()) << "a chef who has arrived stays until the kitchen is gone";
}

// Adds an opened wardrobe to the kitchen. Its tests use the boy's garments, so they depend on the
// fixture having stored the boy as current chef.
class DressUpTest : public KitchenTest {
protected:
    void openWardrobe() {
        arrive();
        _kitchen->showGarderobe();
        step(260);  // the kitchen slides and every list shows its whole length once
    }
    Chef* chef() { return _kitchen->getCurrentChef(); }
    const std::string& cancelFile() { return _kitchen->getDressUp()->getCancelIcon()->getSpriteFileName(); }
};

// Follows one garment number through the code: the picture `boy_hat05` gives index 5 on the chef
// and 5 in the store, where `true` selects the boy. Index 0 means that nothing was put on, which
// is what the cancel mark returns to.
TEST_F(DressUpTest, ATapDressesTheChefAndATapOnTheCancelMarkUndresses) {
    openWardrobe();
    // The lists rest on their last page: garments 4 to 7 show.
    GXSprite* hat = item("boy_hat05");
    ASSERT_NE(hat, nullptr);
    // Copied by value, because the sprite changes its file name to the cancel mark while the hat
    // is worn.
    const std::string own = hat->getSpriteFileName();
    tap(1, centreOf(hat));
    step(30);
    picture("dressing_hat");
    EXPECT_EQ(chef()->getHatIndex(), 5);
    EXPECT_EQ(GameSaveData::getInstance()->getSaveCloth(kClothHat, true), 5) << "stored";
    EXPECT_EQ(hat->getSpriteFileName(), cancelFile()) << "the worn garment shows the cancel mark";
    tap(1, centreOf(item("boy_hat06")));
    step(30);
    EXPECT_EQ(chef()->getHatIndex(), 6);
    EXPECT_EQ(hat->getSpriteFileName(), own) << "the one taken off shows itself again";
    tap(1, centreOf(item("boy_hat06")));
    step(30);
    EXPECT_EQ(chef()->getHatIndex(), 0) << "a tap on the cancel mark takes the hat off";
    EXPECT_NE(item("boy_hat06")->getSpriteFileName(), cancelFile());
}

TEST_F(DressUpTest, AGarmentDraggedRightOntoTheChefIsWornAndDroppedElsewhereFliesBack) {
    openWardrobe();
    GXSprite* shirt = item("boy_cloth06");
    ASSERT_NE(shirt, nullptr);
    // `start` is in world coordinates for the touches, `rest` in those of the shirt's parent for
    // comparing positions later. The two must not be mixed.
    const Vec2 start = centreOf(shirt);
    const Vec2 rest = shirt->getPosition();
    // Up and down scroll the list and lift nothing.
    drag(1, start, start + Vec2(0, -120), 6);
    step(60);
    EXPECT_EQ(chef()->getClothIndex(), 0);
    EXPECT_TRUE(shirt->isVisible());

    // Taken by a corner of its card and pulled out to the right, the garment is lifted to just above the finger.
    Vec2 finger = centreOf(shirt) + Vec2(-30, -30);
    touchBegin(1, finger);
    step();
    // Moves 25 points at a time, at most 250 in all, and stops as soon as the garment hides. The
    // exact distance at which it is lifted is therefore left open.
    for (int move = 0; move < 10 && shirt->isVisible(); ++move) {
        finger += Vec2(25, 0);
        touchMove(1, finger);
        step();
    }
    ASSERT_FALSE(shirt->isVisible()) << "lifted: its copy flies in its place";
    step(12);
    // The expected place is the finger in the parent's coordinates plus 30 points upwards. It is
    // compared with `getPosition()`, which is relative to the same parent.
    const Vec2 lifted = shirt->getParent()->convertToNodeSpace(finger) + Vec2(0, 30);
    EXPECT_NEAR(shirt->getPosition().x, lifted.x, 0.5f);
    EXPECT_NEAR(shirt->getPosition().y, lifted.y, 0.5f);
    touchMove(1, Vec2(1300, 120));
    step();
    touchEnd(1, Vec2(1300, 120));  // dropped on the empty wall
    step(60);
    EXPECT_EQ(chef()->getClothIndex(), 0) << "dropped beside the chef: nothing changes";
    EXPECT_TRUE(shirt->isVisible());
    EXPECT_NEAR(shirt->getPosition().x, rest.x, 0.5f) << "flown back to its place in the list";
    EXPECT_NEAR(shirt->getPosition().y, rest.y, 0.5f);

    drag(1, centreOf(shirt), centreOf(chef()), 8);
    step(60);
    picture("dressing_dragged");
    EXPECT_EQ(chef()->getClothIndex(), 6) << "dropped on the chef: worn";
    EXPECT_EQ(shirt->getSpriteFileName(), cancelFile());
    drag(1, centreOf(shirt), centreOf(chef()), 8);
    step(60);
    EXPECT_EQ(chef()->getClothIndex(), 6) << "the worn garment cannot be dragged";
}

// Reads the name from its end: before `.png` there must be two digits, so `a12.png` gives 12,
// while `cloth5.png` fails on the `h` before the 5. Failure is -1 because 0 is a garment index of
// its own.
TEST(DressUpNames, TheGarmentIndexIsTheTwoDigitsBeforeThePictureEnding) {
    const std::pair<const char*, int> cases[] = {{"game/p001_kitchen/wardrobe/boy_hat05.png", 5},
                                                 {"girl_cloth07.png", 7},
                                                 {"a12.png", 12},
                                                 {"cloth5.png", -1},
                                                 {"5.png", -1},
                                                 {"boy_hat05.jpg", -1},
                                                 {"", -1}};
    for (const auto& [file, index] : cases) EXPECT_EQ(DressUp::garmentIndexOf(file), index) << file;
}

}  // namespace
}  // namespace marevo

namespace marevo {
namespace {

// Adds nothing to the kitchen fixture; the separate type gives the test below a suite of its own,
// which can be selected by name.
class WardrobeTest : public KitchenTest {};

// Every garment of the wardrobe is drawn for every slot it dresses, on both chefs; with MAREVO_SHOTS set the sheet
// of both chefs in every outfit is written there.
TEST_F(WardrobeTest, EveryGarmentDressesEachOfItsSlotsOnBothChefs) {
    // Must exist before the first chef is made, so that an error logged while loading, dressing or
    // drawing is still in the list checked at the end.
    test::ErrorLog log;
    RefPtr<RenderTexture> sheet = RenderTexture::create(1360, 900);
    sheet->beginWithClear(0.87f, 0.95f, 1, 1);
    for (int model : {kModelBoyChef, kModelGirlChef}) {
        for (int index = 0; index < Chef::kGarmentCount; ++index) {
            Chef* chef = Chef::create(model);
            ASSERT_NE(chef, nullptr);
            // A new chef comes up in the stored clothes. Setting all three kinds makes the outfit
            // depend on `index` alone.
            chef->changeHat(index);
            chef->changeCloth(index);
            chef->changeShoes(index);
            const std::string gender = chef->getGenderString(index);
            const std::pair<ClothPart, std::vector<const char*>> parts[] = {
                {kClothHat, {Chef::kHatSlots.begin(), Chef::kHatSlots.end()}},
                {kClothClothes, {Chef::kClothSlots.begin(), Chef::kClothSlots.end()}},
                {kClothShoes, {Chef::kShoeSlots.begin(), Chef::kShoeSlots.end()}}};
            for (const auto& [part, slots] : parts) {
                for (const char* slot : slots) {
                    const Slot* found = chef->getSkeleton()->skeleton().findSlot(slot);
                    ASSERT_NE(found, nullptr) << slot;
                    ASSERT_NE(found->attachment(), nullptr) << slot << " of garment " << index;
                    // A slot that shows something may still show the wrong picture, so the
                    // attachment's name is compared with the one built from part, slot, gender and
                    // index.
                    EXPECT_EQ(found->attachment()->name(), Chef::garmentAttachment(part, slot, gender, index));
                }
            }
            chef->getSkeleton()->playAnimation("aniIdle", true, 0);
            chef->setScale(0.32f);
            const int row = model == kModelBoyChef ? 0 : 1;
            // One column for each garment and one row for each chef: the girl in garment 3 stands
            // at x 90 + 3 * 168 = 594 and y 480 - 440 = 40.
            chef->setPosition(Vec2(90 + index * 168, 480 - row * 440));
            // Draws into the sheet at once, so the chef need not join the scene. This has to
            // happen between `beginWithClear` and `end`.
            chef->visitAlone(Director::instance().getRenderer());
        }
    }
    sheet->end();
    EXPECT_THAT(log.errors, testing::IsEmpty());
    if (const char* folder = std::getenv("MAREVO_SHOTS")) {
        if (std::optional<Image> image = sheet->newImage(true))
            std::ofstream(std::string(folder) + "/outfits.png", std::ios::binary) << *image->encodePng();
    }
}

}  // namespace
}  // namespace marevo
