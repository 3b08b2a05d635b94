/*
 * Plays the island through a guest visit in simulated frames: scrolling, serving, paying,
 * nightfall, the dish menu, and the pictures that stand in for lost photographs. The tests write
 * progress into `_saved` before they build the island or open a screen that reads it. They then
 * send touches or call the tap handlers directly, and advance time with `step` or `stepUntil`. A
 * check right after a handler sees its immediate effect, while one made after enough frames sees
 * how an animation ended. The menu and its page are reached through the shared `MapManager`,
 * whereas the island is placed anew under `_layer`.
 */
#include "restaurant/island/island.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "engine/io/settings.h"
#include "engine/scene/director.h"
#include "engine/scene/view.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/book/book.h"
#include "restaurant/book/page.h"
#include "restaurant/island/food_menu.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/people/guest.h"
#include "restaurant/people/think_bubble.h"

#include "restaurant/island_stage.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <vector>

namespace marevo {
namespace {

// At 60 frames a second 2 s is 120 frames, so this leaves ten to spare. A tap on the menu before
// it is ready is ignored, so a test that taps a dish has to wait this long first.
constexpr int kMenuReadyFrames = 130;  // the five polaroids unfold over 2 s
// At the same rate the spring needs 30 frames; the other 15 let the island come to rest before its
// position is read.
constexpr int kSnapFrames = 45;        // the rubber edge's 0.5 s

/// The island and the restaurant's overlays over a scene of their own, on a fresh installation's saved progress.
class IslandTest : public test::IslandStage {
protected:
    // Runs one frame after placing, so callers see the island after its first update. Progress
    // that decides how the island is built, such as day or night, must be saved before this call.
    Island* island() {
        Island* made = test::placeIsland(_layer);
        step();
        return made;
    }
    /// Drags the island sideways by `dx` from the screen's middle, in small steps as a finger moves.
    void dragBy(float dx) { drag(1, Vec2(681, 300), Vec2(681 + dx, 300), 20); }
    /// Seats a boat's two guests, each with its arms over the table, wishing for these families and dishes.
    std::vector<Guest*> seatTwo(std::array<int, 2> foods, std::array<int, 2> dishes) {
        // Guest 0 is of kind 1 and guest 1 of kind 5, and the returned pointers name the very
        // guests put in the saved list. The list is appended to, not cleared, so tags match places
        // only if it was empty. A failed creation returns an empty vector, which callers catch by
        // asserting a size of 2 before they index it.
        std::vector<Guest*> seated;
        auto& list = _saved->getGuest();
        for (int i = 0; i < 2; ++i) {
            Guest* guest = Guest::create(i == 0 ? 1 : 5, false);
            if (!guest) return {};
            if (Guest* front = Guest::create(i == 0 ? 1 : 5, true)) guest->setSKFront(front);
            guest->setTag(i);
            guest->setFoodType(foods[static_cast<size_t>(i)]);
            guest->setGameType(dishes[static_cast<size_t>(i)]);
            list.emplace_back(guest);
            seated.push_back(guest);
        }
        return seated;
    }
};

TEST_F(IslandTest, TheSceneryIsAboutTwoThousandEightHundredWideAndSetsTheScrollLimits) {
    Island* land = island();
    // With 1400 points on its left, the island at x = 1400 has its left edge at screen x 0. The
    // lower limit mirrors this about the screen's middle: 681.5 - 718.5 = -37.
    EXPECT_NEAR(land->getLeftWidth(), 1400, 1);
    EXPECT_NEAR(land->getMaxX(), 681.5f + 718.5f, 1);
    EXPECT_NEAR(land->getMinX(), 681.5f - 718.5f, 1);
}

// The slide hint stands at the screen's left edge right of the menu button in the top corner, wherever the island
// is scrolled to: on the widest screen and on a 4:3 one, whose island scrolls 339 points further.
TEST_F(IslandTest, TheSlideHintStaysClearOfTheMenuButtonAtBothEndsOnBothScreens) {
    GXSprite* menu = GXSprite::create("button/menu.png");
    ASSERT_NE(menu, nullptr);
    const float menuWidth = menu->getContentSize().width;
    for (const Size screen : {Size(1363, 768), Size(1024, 768)}) {
        View::Options options;
        options.offscreen = true;
        options.width = static_cast<int>(screen.width);
        options.height = static_cast<int>(screen.height);
        std::unique_ptr<View> view = View::create(options);
        ASSERT_NE(view, nullptr);
        // The view has to be in place before the island is made, because the scroll limits read
        // below depend on the screen's width.
        Director::instance().setView(std::move(view));
        // The popup menu's main button, centred 60 points in from the visible corner.
        const float menuRight = Director::instance().getVisibleOrigin().x + 60 + menuWidth / 2;
        Island* land = island();
        for (const float x : {land->getMinX(), land->getMaxX()}) {
            land->setPosition(Vec2(x, land->getPositionY()));
            GXSprite* hint = land->getLayerJson()->getSubSprite("hint_slide");
            ASSERT_NE(hint, nullptr);
            // Starts far to the right so that the first frame's value replaces it; the loop then
            // keeps the leftmost point the moving hint reaches.
            float left = 1e9f;
            for (int frame = 0; frame < 90; ++frame) {  // one whole slide out and back
                step();
                const Rect box = hint->getBoundingBox();
                // The bounding box is in the parent's coordinates, which scroll with the island,
                // so its corner is converted before it is compared with the button's place on the
                // screen.
                left = std::min(left, hint->getParent()->convertToWorldSpace(box.origin).x);
            }
            EXPECT_GT(left, menuRight) << screen.width << " wide, the island at " << x;
        }
        // Takes this island away so that the next screen's island is alone on the layer.
        land->removeFromParent();
    }
}

TEST_F(IslandTest, ADragThatEndsAtTheLeftEndGoesToTheKitchenAndOneJustShortSpringsBack) {
    Island* land = island();
    int trips = 0;
    land->setChangeFunction([&trips] { ++trips; });
    const float maxX = land->getMaxX();

    // The drag's length is measured from where the island stands now, so the island ends 4 px
    // inside the reach. With a reach of 10 and a limit of 1400 that is x = 1394.
    dragBy(maxX - Island::kEdgeReach + 4 - land->getPositionX());
    EXPECT_EQ(trips, 1) << "within 10 px of the limit the kitchen comes";

    land->setPosition(Vec2(681.5f, 384));
    land->scheduleUpdate();
    step();
    // One pixel outside the reach: for a limit of 1400 the island is let go at 1389, no trip is
    // counted, and it springs back to 1370, the edge of a 30 px band.
    dragBy(maxX - 11 - land->getPositionX());
    EXPECT_EQ(trips, 1);
    step(kSnapFrames);
    EXPECT_NEAR(land->getPositionX(), maxX - Island::kInnerBand, 1) << "11 px short springs back inside the band";
}

TEST_F(IslandTest, AFlingStopsExactlyAtItsLimitAndSettlesInsideTheBand) {
    Island* land = island();
    // A quick flick towards the pier: 120 px a frame, then the finger lifts and the island glides on.
    touchBegin(1, Vec2(1100, 300));
    // The finger covers 600 px in five frames. An island starting at 681.5 would be at 81.5 when
    // it lifts, still 118.5 short of the limit at -37, so the glide has to cover the rest.
    for (int s = 1; s <= 5; ++s) {
        touchMove(1, Vec2(1100 - 120.0f * s, 300));
        step();
    }
    touchEnd(1, Vec2(500, 300));
    // The lowest x is recorded on each frame, because the island springs back afterwards and its
    // final position would not show an overshoot.
    float furthest = land->getPositionX();
    for (int frame = 0; frame < 180; ++frame) {
        step();
        furthest = std::min(furthest, land->getPositionX());
    }
    EXPECT_FLOAT_EQ(furthest, land->getMinX()) << "the glide reaches the limit and goes no further";
    EXPECT_GE(land->getPositionX(), land->getMinX() + Island::kInnerBand) << "then springs back into the band";
    // With a 30 px band and a limit of -37, the resting place lies from -7 up to, but not
    // including, 23.
    EXPECT_LT(land->getPositionX(), land->getMinX() + 2 * Island::kInnerBand);
}

TEST_F(IslandTest, CoinsFollowTheGradesAndThePileTellsTheTotal) {
    struct Row {
        int gradeA, gradeB, coins, pile;
    };
    // The equal pairs give the coins for one grade: S 9, B 5 and C 3. The mixed pairs then make A
    // 7, as 7 + 3 = 10 and 7 + 5 = 12. A pile depends on the total alone, so A with C and B with B
    // both show pile 2.
    const Row rows[] = {{kScoreA, kScoreC, 10, 2},
                        {kScoreS, kScoreS, 18, 4},
                        {kScoreC, kScoreC, 6, 1},
                        {kScoreB, kScoreB, 10, 2},
                        {kScoreA, kScoreB, 12, 3}};
    for (const Row& row : rows) {
        const int total = Island::coinsForGrade(row.gradeA) + Island::coinsForGrade(row.gradeB);
        EXPECT_EQ(total, row.coins) << row.gradeA << row.gradeB;
        EXPECT_EQ(Island::pileForTotal(total), row.pile) << total;
    }
}

TEST_F(IslandTest, AnIslandBuiltAtNightShowsTheMoonAndHidesTheSun) {
    // Saved before the island is built, since this test is about the state it starts in and no
    // sunset is played.
    _saved->setIsDay(false);
    Island* land = island();
    step(60);
    Node* sun = land->getLayerJson()->getSubNode("sun");
    Node* moon = land->getLayerJson()->getSubNode("moon");
    EXPECT_EQ(sun->getOpacity(), 0);
    EXPECT_EQ(moon->getOpacity(), 255);
    EXPECT_GT(moon->getPositionY(), sun->getPositionY()) << "the moon is up, the sun has set";
}

TEST_F(IslandTest, ABoatsDepartureCountsTheStoryDownUnlessItBroughtTheStoryOrAllAreTold) {
    struct Row {
        bool story;
        int finished, countdownBefore, countdownAfter;
    };
    // Finished stories only ever rise, so the rows go up.
    const Row rows[] = {{false, 0, 2, 1}, {true, 0, 0, 0}, {false, 6, 1, 0}, {false, 7, 1, 1}};
    Island* land = island();
    for (const Row& row : rows) {
        _saved->setNumFinished(row.finished);
        _saved->setNextStoryNeed(row.countdownBefore);
        // Set again for each row, because `payEnd` replaces these families with those of the
        // departing guests.
        _saved->setPerFood(3, 5);
        auto& list = _saved->getGuest();
        list.clear();
        for (int i = 0; i < 2; ++i) {
            Guest* guest = Guest::create(i == 0 ? 1 : 5, false);
            ASSERT_NE(guest, nullptr);
            guest->setTag(i);
            guest->setFoodType(i == 0 ? 2 : 6);
            // Guest 0 alone may carry the story; one such guest is enough to keep the countdown
            // from moving.
            guest->setHaveStory(i == 0 && row.story);
            list.emplace_back(guest);
        }
        // Moves the last families, 3 and 5, to the visit before, records 2 and 6 from the two
        // guests, and counts the story down where the row allows it. With seven stories finished
        // the countdown stays at 1.
        land->payEnd();
        EXPECT_EQ(_saved->getNextStoryNeed(), row.countdownAfter) << row.story << " " << row.finished;
        int a = 0, b = 0;
        _saved->getPerSecondFood(a, b);
        EXPECT_EQ(std::make_pair(a, b), std::make_pair(3, 5)) << "the last visit's families move back one";
        _saved->getPerFood(a, b);
        EXPECT_EQ(std::make_pair(a, b), std::make_pair(2, 6));
    }
    _saved->getGuest().clear();
    _saved->setNextStoryNeed(2);
    land->payEnd();
    EXPECT_EQ(_saved->getNextStoryNeed(), 2) << "an emptied boat counts nothing";
}

TEST_F(IslandTest, ACookedDishIsServedEatenAndPaidForIntoThePiggyBank) {
    // A boat whose first guest has been served already (grade a), and whose second comes back with a steak.
    const std::vector<Guest*> seated = seatTwo({1, 1}, {10, 10});
    ASSERT_EQ(seated.size(), 2u);
    Guest* first = seated[0];
    // The other guest must already have ended with a grade, so that serving this one completes the
    // pair and the result and coins can follow.
    first->setIsEnd(true);
    first->setScore(kScoreA);
    // Tells whom the cooked dish is for. Index 1 goes with `cap_02`, as index 0 goes with `cap_01`
    // in the next test.
    _saved->setGuestIndex(1);
    _saved->saveTmpDataByGameType(10, "", 290);
    const int coinsBefore = _saved->getGoldNum();

    Island* land = island();
    land->initComeBack();
    EXPECT_TRUE(land->isDishWaiting());
    GXSkeletonAnimation* cap = land->getLayerJson()->getSubSkeleton("cap_02");
    // `stepUntil` gives a negative number when the frames run out. The cap must be enabled as well
    // as visible, since it can be seen before it takes a tap.
    ASSERT_GE(stepUntil([cap] { return cap->isVisible() && cap->isEnabled(); }, 600), 0) << "the chef brings the dish";
    land->onCapTouchClick(cap);
    Guest* second = seated[1];
    ASSERT_GE(stepUntil([second] { return second->getIsEnd(); }, 900), 0) << "the guest eats and has ended";
    EXPECT_EQ(second->getScore(), _saved->getTmpData()->grade);
    ASSERT_NE(second->getTipBubble(), nullptr);

    land->onTipBubbleClick(second, nullptr);
    // The result screen comes and goes by itself once its lights are done; then the coins wait on the table.
    GXSprite* pile = nullptr;
    // The second grade is read from the guest, not fixed here, so the expected pile follows from
    // it. If it were C, 7 + 3 = 10 coins would give pile 2 and the sprite `coins02`.
    const int total = Island::coinsForGrade(kScoreA) + Island::coinsForGrade(second->getScore());
    const std::string pileName = "coins0" + std::to_string(Island::pileForTotal(total));
    ASSERT_GE(stepUntil(
                  [&] {
                      pile = land->getLayerJson()->getSubSprite(pileName);
                      return pile && pile->isVisible() && pile->isEnabled();
                  },
                  1800),
              0)
        << "the result screen closes and the coins come";
    land->onCoinClick(pile, nullptr);
    step(240);
    // The piggy bank holds at most 99, so coins beyond that are not added: 95 and a total of 10
    // would give 99.
    EXPECT_EQ(_saved->getGoldNum(), std::min(99, coinsBefore + total)) << "every coin reached the piggy bank";
}

TEST_F(IslandTest, AfterTheFirstGuestIsServedTheOtherWishesAgainAndTheOldTipBubbleStaysGone) {
    // Guest 0 comes back with a steak while guest 1 still waits; its bubble took no taps since guest 0's menu opened.
    const std::vector<Guest*> seated = seatTwo({1, 2}, {10, 20});
    ASSERT_EQ(seated.size(), 2u);
    Guest* served = seated[0];
    Guest* waiting = seated[1];
    waiting->creatThinkBubble(Vec2(900, 500), 2);
    ASSERT_NE(waiting->getBubble(), nullptr);
    // Puts the bubble in the state that opening the other guest's menu leaves it in; the test then
    // shows that serving that guest undoes it.
    waiting->getBubble()->setCanClick(false);
    _saved->setGuestIndex(0);
    _saved->saveTmpDataByGameType(10, "", 290);

    Island* land = island();
    land->initComeBack();
    GXSkeletonAnimation* cap = land->getLayerJson()->getSubSkeleton("cap_01");
    ASSERT_GE(stepUntil([cap] { return cap->isVisible() && cap->isEnabled(); }, 600), 0);
    land->onCapTouchClick(cap);
    ASSERT_GE(stepUntil([served] { return served->getIsEnd(); }, 900), 0);
    ASSERT_NE(served->getTipBubble(), nullptr);
    land->onTipBubbleClick(served, nullptr);
    step(70);
    EXPECT_EQ(served->getTipBubble(), nullptr) << "a second after its tap the tip bubble is gone";
    // A photograph hides and restores what stands around the guests, so the pair of calls would
    // reveal a bubble that was put away but not dropped.
    land->beginPhoto();
    land->endPhoto();
    for (Node* child : served->getChildren()) {
        EXPECT_EQ(dynamic_cast<ThinkBubble*>(child), nullptr) << "a photograph brings no old bubble back";
    }

    ASSERT_GE(stepUntil([land] { return land->canTouch(); }, 1800), 0) << "the result screen comes and goes";
    // Asked for again after the result screen, as the guest may by now hold another bubble than
    // the one made above.
    ThinkBubble* bubble = waiting->getBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(bubble->getCanClick()) << "the waiting guest's bubble takes taps again";
    EXPECT_FALSE(MapManager::getInstance()->isMenuOpen());
    land->bubbleClick(bubble, nullptr);
    EXPECT_TRUE(MapManager::getInstance()->isMenuOpen());
    step(kMenuReadyFrames);
}

TEST_F(IslandTest, TheSunTurnsDayToNightAndTheAmbienceWithIt) {
    _saved->setIsDay(true);
    Island* land = island();
    land->showDay(false);
    EXPECT_TRUE(land->isDay());
    EXPECT_FALSE(land->getLayerJson()->getSubNode("sky_night")->isVisible());

    Node* boat = land->getLayerJson()->getSubNode("boatLayer");
    const Vec2 moored = boat->getPosition();
    // The saved flag turns at once, but the island itself reports night after the sunset has
    // played, which is why frames are run between the two checks.
    land->changeTime();
    EXPECT_FALSE(_saved->isDay());
    step(150);
    EXPECT_EQ(boat->getPosition(), moored) << "the sunset leaves the boat where it lies";
    EXPECT_FALSE(land->isDay()) << "the island is at night once the sunset has played";
    EXPECT_TRUE(land->getLayerJson()->getSubNode("sky_night")->isVisible());
    EXPECT_EQ(land->getLayerJson()->getSubNode("sky_day")->getOpacity(), 0);
}

TEST_F(IslandTest, TheMenuIgnoresTapsWhileItUnfoldsAndOpensACapBeforeItsPage) {
    // A dish number is its family times ten plus its place: 11 and 12 are places 1 and 2 of family
    // 1, the polaroids fetched below.
    _saved->setFoodType(eGameType{11}, kFoodNew, false);
    _saved->setFoodType(eGameType{12}, kFoodCooked, false);
    _saved->setScoreType("12", kScoreS, false);
    MapManager* manager = MapManager::getInstance();
    FoodMenu* menu = manager->getFoodMenu();
    ASSERT_NE(menu, nullptr);
    manager->showMenu(1);
    step(10);
    menu->onIconTouchClick(menu, nullptr);
    // Together with the 10 frames before the tap this makes 130, so the menu would have had time
    // to close had the tap counted.
    step(120);
    EXPECT_TRUE(menu->isVisible()) << "a tap in the first 2 s does not close the menu";
    ASSERT_TRUE(menu->isReady());

    GXSkeletonAnimation* capped = menu->getPolaroid(1);
    menu->onIconTouchClick(capped, nullptr);
    EXPECT_EQ(_saved->getFoodType(eGameType{11}), kFoodOpen) << "the first tap only lifts the cap";
    // The page may not exist yet, so a null pointer counts as not open.
    EXPECT_FALSE(manager->getPage() && manager->getPage()->isVisible());
    menu->onIconTouchClick(capped, nullptr);
    EXPECT_TRUE(manager->getPage() && manager->getPage()->isVisible()) << "the second tap opens the page";

    GXSprite* badge = dynamic_cast<GXSprite*>(menu->getPolaroid(2)->getChildByName("layer")->getChildByName("score"));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    // The badge is told by its picture: dish 12 was saved with grade S, so it must show the same
    // file as the layout's own S sprite.
    EXPECT_EQ(badge->getSpriteFileName(), menu->getLayout()->getSubSprite("score_s")->getSpriteFileName());

    manager->showMenu(2);
    EXPECT_EQ(menu->getFamily(), 1) << "a second wish while the menu is open does not reopen it";
    step(kMenuReadyFrames);
}

// A parent deleted one photograph and a full disk cut another short: the island's menu, the book and the dish's page
// show the dish table's own pictures instead, and nothing is logged as an error.
TEST_F(IslandTest, ALostOrDamagedPhotographShowsTheDishsOwnPictureOnTheMenuTheBookAndThePage) {
    const std::string lost = (_folder.path() / "pictures/endscreenshot_10.png").string();
    const std::string damaged = (_folder.path() / "pictures/endscreenshot_12.png").string();
    // The file begins with the eight-byte PNG signature and then breaks off, so it exists and
    // looks like a picture but cannot be decoded. The other photograph's file is not written at
    // all.
    _folder.write("pictures/endscreenshot_12.png", "\x89PNG\r\n\x1a\n cut short");
    for (const auto& [dish, photo] : {std::pair{eGameType{10}, lost}, std::pair{eGameType{12}, damaged}}) {
        const std::string key = GameSaveData::getKeyByGameType(dish);
        _saved->setFoodType(dish, kFoodCooked, false);
        _saved->setScoreType(key.c_str(), kScoreA, false);
        _saved->setFileName(key.c_str(), photo.c_str(), false);
    }
    // Keyed by the dish's place in family 1; the picture's number is one higher, so place 2 shows
    // `p010_003`.
    const std::map<int, std::string> stock{{0, "game/k09_others/show_other/p010_001.png"},
                                           {2, "game/k09_others/show_other/p010_003.png"}};
    const auto photoOf = [](Node* holder) {
        // A missing holder or sprite gives a readable text instead of a null access, so the
        // comparison fails with a message.
        auto* photo = dynamic_cast<GXSprite*>(holder ? holder->getChildByName("test") : nullptr);
        return photo ? photo->getSpriteFileName() : std::string("(no photograph)");
    };
    // Stands before the first screen is opened, so that errors from the menu, the book and the
    // page are collected.
    test::ErrorLog log;

    MapManager* manager = MapManager::getInstance();
    manager->showMenu(1);
    step(kMenuReadyFrames);
    for (const auto& [variant, picture] : stock) {
        EXPECT_EQ(photoOf(manager->getFoodMenu()->getPolaroid(variant)->getChildByName("layer")), picture)
            << "the menu's dish " << variant;
    }

    Book* book = Book::create();
    _layer->addChild(book);
    book->moveIn();
    step(kMenuReadyFrames);
    for (const auto& [variant, picture] : stock) {
        // The book counts families from 0, while `showMenu` and `pageIn` take 1 for the same
        // family.
        EXPECT_EQ(photoOf(book->getPicture(0, variant)), picture) << "the book's dish " << variant;
    }

    for (const auto& [variant, picture] : stock) {
        Page* page = Page::create();
        _layer->addChild(page);
        page->pageIn(1, variant, false, false, nullptr);
        step(kMenuReadyFrames);
        EXPECT_EQ(page->getLayout()->getSubSprite("test")->getSpriteFileName(), picture) << "the page of " << variant;
        page->removeFromParent();
    }
    // The streamed part runs only when the check fails, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace marevo
