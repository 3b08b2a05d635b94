#include "restaurant/island/island.h"

#include "core/game_save_data.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/book/book.h"
#include "restaurant/book/page.h"
#include "restaurant/island/food_menu.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/island_stage.h"
#include "restaurant/people/guest.h"
#include "restaurant/people/think_bubble.h"
#include "restaurant/piggy/pig.h"
#include "restaurant/restaurant_stage.h"

#include <fmt/core.h>

#include <array>

namespace marevo {
namespace {

// A 4:3 screen shows the middle 1024 points of the layout's 1363; the piggy bank sits in its top-right corner.
constexpr float kFourByThreeEdge = (1363.f - 1024.f) / 2;
constexpr float kArrival = 12;  // the boat sails in and the guests greet
constexpr float kSeating = 16;  // both walk to their seats, sit and wish
constexpr float kMostOf = 0.9f;

/// A boat's guests on the island, as they arrive, sit down and wish; pictures of each pair for a look.
class IslandGuestsTest : public test::RestaurantStage {
protected:
    Island* island() {
        Island* made = test::placeIsland(_restaurant);
        step();
        return made;
    }
};

// Each story visit brings a fixed pair; a free visit after the pair (6, 7) brings the last of the first three kinds,
// 5, beside one of them. Together they seat all eight guests, by day and by night.
TEST_F(IslandGuestsTest, EveryGuestSitsAtItsOwnSeatWithItsWishWhereATapOnA4To3ScreenReachesIt) {
    struct Visit {
        int finished, countdown;
        bool day;
        int first, second;  // 0: any
    };
    constexpr Visit kVisits[] = {{0, 1, true, 5, 0},  {1, 0, false, 2, 1}, {3, 0, true, 3, 7},
                                 {4, 0, false, 2, 6}, {5, 0, true, 4, 10}, {5, 0, false, 4, 10}};
    GameSaveData* saved = GameSaveData::getInstance();
    MapManager* manager = MapManager::getInstance();
    manager->showPig();
    seconds(1);
    // What takes a tap there is the pig itself, not its coin bar below it.
    const Rect pig = manager->getPig()->getPigLayer()->getContentRectInWorld();
    const Rect pigOnFourByThree(pig.origin - Vec2(kFourByThreeEdge, 0), pig.size);
    for (const Visit& visit : kVisits) {
        saved->setNumFinished(visit.finished);
        saved->setNextStoryNeed(visit.countdown);
        saved->setPerGuest(6, 7);
        saved->setIsDay(visit.day);
        Island* land = island();
        land->moveInBoat();
        seconds(kArrival);
        land->moveToDesk();
        seconds(kSeating);
        auto& guests = saved->getGuest();
        ASSERT_EQ(guests.size(), 2u);
        auto kindOf = [&guests](size_t i) {
            auto* guest = dynamic_cast<Guest*>(guests[i].get());
            return guest ? guest->getModelNO() : 0;
        };
        const std::string pair =
            fmt::format("island_guests_{}_{}_{}", kindOf(0), kindOf(1), visit.day ? "day" : "night");
        shoot(pair);

        std::vector<Rect> seats;
        for (size_t i = 0; i < guests.size(); ++i) {
            auto* guest = dynamic_cast<Guest*>(guests[i].get());
            ASSERT_NE(guest, nullptr);
            const int kind = i == 0 ? visit.first : visit.second;
            if (kind != 0) {
                EXPECT_EQ(guest->getModelNO(), kind) << pair;
            }
            const Rect body = guest->getContentRectInWorld();
            EXPECT_GT(body.minX(), kFourByThreeEdge) << pair << ": guest " << i << " is seen on a 4:3 screen";
            EXPECT_LT(body.maxX(), 1363 - kFourByThreeEdge) << pair << ": guest " << i;
            for (const Rect& other : seats)
                EXPECT_GT(std::abs(other.center().x - body.center().x), body.size.width / 3) << pair << ": apart";
            seats.push_back(body);
            ThinkBubble* bubble = guest->getBubble();
            ASSERT_TRUE(bubble && bubble->getSkeleton()) << pair << ": guest " << i << " wishes";
            EXPECT_TRUE(bubble->isVisible());
            const Rect wish = bubble->getSkeleton()->getContentRectInWorld();
            EXPECT_GT(wish.minX(), kFourByThreeEdge) << pair << ": wish " << i;
            EXPECT_LT(wish.maxX(), 1363 - kFourByThreeEdge) << pair << ": wish " << i;
            EXPECT_FALSE(wish.intersects(pigOnFourByThree))
                << pair << ": wish " << i << " at " << wish.minX() << "," << wish.maxY() << " is under the pig at "
                << pigOnFourByThree.minX() << "," << pigOnFourByThree.minY();
        }
        for (auto& guest : guests) guest->removeFromParent();
        guests.clear();
        land->removeFromParent();
        step();
    }
}

// The second guest steps off the boat 2 s after the first, walks its longer way more slowly and so sits after the
// first has sat; it is drawn over the first on the way in, and the first over it on the way back.
TEST_F(IslandGuestsTest, TheGuestsLeaveTheBoatOneAfterTheOtherAndKeepTheirDrawingOrderBothWays) {
    GameSaveData* saved = GameSaveData::getInstance();
    saved->setNumFinished(3);
    saved->setNextStoryNeed(0);
    Island* land = island();
    land->moveInBoat();
    seconds(kArrival);
    auto& list = saved->getGuest();
    ASSERT_EQ(list.size(), 2u);
    GXLayerJson* layout = land->getLayerJson();
    const int guestZ = layout->getSubNode("island_02")->getLocalZOrder();
    struct Way {
        Guest* guest;
        float sits;  // seconds after the tap: the wait, the two fades, the greeting, the two legs
    };
    std::array<Way, 2> ways{};
    for (size_t i = 0; i < 2; ++i) {
        auto* guest = dynamic_cast<Guest*>(list[i].get());
        ASSERT_NE(guest, nullptr);
        ways[i] = {guest, 2.f * static_cast<float>(i) + 0.5f + guest->getAnimationDuration("aniHello") +
                              (i == 0 ? 2.4f + 2.3f : 3.5f + 2.5f)};
    }
    auto seatOf = [layout](Guest* guest) {
        Node* seat = layout->getSubNode("guestPos")->getChildByName(fmt::format("npc_0{}", guest->getModelNO()));
        return layout->convertToNodeSpace(seat->getParent()->convertToWorldSpace(seat->getPosition()));
    };
    land->moveToDesk();
    float now = 0;
    auto until = [this, &now](float when) {
        seconds(when - now);
        now = when;
    };
    until(0.3f);
    EXPECT_EQ(ways[0].guest->getParent(), layout) << "the first guest has stepped off";
    EXPECT_EQ(ways[0].guest->getLocalZOrder(), guestZ + 10);
    EXPECT_NE(ways[1].guest->getParent(), layout) << "the second one waits on the boat";
    until(2.3f);
    EXPECT_EQ(ways[1].guest->getParent(), layout);
    EXPECT_EQ(ways[1].guest->getLocalZOrder(), guestZ + 11);
    ASSERT_LT(ways[0].sits + 1, ways[1].sits);
    for (const Way& way : ways) {
        until(way.sits - 0.1f);
        EXPECT_GT(way.guest->getPosition().distance(seatOf(way.guest)), 1) << "still walking";
        until(way.sits + 0.05f);
        EXPECT_LT(way.guest->getPosition().distance(seatOf(way.guest)), 0.5f) << "seated";
        EXPECT_FLOAT_EQ(way.guest->getScaleX(), -0.8f);
        EXPECT_FLOAT_EQ(way.guest->getScaleY(), 0.8f);
    }

    land->moveToBoat();
    seconds(0.6f);
    EXPECT_EQ(ways[0].guest->getLocalZOrder(), guestZ + 13) << "the first guest walks back over the second";
    EXPECT_EQ(ways[1].guest->getLocalZOrder(), guestZ + 11);
    for (const Way& way : ways) EXPECT_GT(way.guest->getScaleX(), 0) << "facing the pier";
    for (auto& guest : list) guest->removeFromParent();
    list.clear();
}

// The menu, the book and a dish's page over the island, for a look; on a 4:3 screen a child reaches all they offer.
TEST_F(IslandGuestsTest, TheMenuTheBookAndADishsPageOfferAllTheirTouchesOnA4To3Screen) {
    Island* land = island();
    land->setPosition(land->tablesPosition());
    MapManager* manager = MapManager::getInstance();
    manager->showPig();
    // Most of it shows on a 4:3 screen, its middle too, where a child taps.
    auto reachable = [](const Rect& box) {
        const Rect seen(Vec2(kFourByThreeEdge, 0), Size(1363 - 2 * kFourByThreeEdge, 768));
        const Rect shown = box.intersection(seen);
        return box.size.width > 0 && seen.contains(box.center()) && shown.size.width >= box.size.width * kMostOf &&
               shown.size.height >= box.size.height * kMostOf;
    };
    manager->showMenu(1);
    seconds(2.5f);
    shoot("island_menu");
    FoodMenu* menu = manager->getFoodMenu();
    for (int variant = 0; variant < Book::kDishesPerFamily; ++variant) {
        GXSkeletonAnimation* polaroid = menu->getPolaroid(variant);
        ASSERT_NE(polaroid, nullptr);
        EXPECT_TRUE(reachable(polaroid->getContentRectInWorld())) << "the menu's dish " << variant;
    }

    manager->showPage(1, 0, true, true);
    seconds(2.5f);
    shoot("island_page");
    GXSprite* start = manager->getPage()->getLayout()->getSubSprite("gogame");
    ASSERT_TRUE(start && start->isVisible());
    EXPECT_TRUE(reachable(start->getContentRectInWorld())) << "the page's start button";
    manager->getPage()->setVisible(false);
    manager->hideMenu();
    seconds(2);

    manager->showBook();
    seconds(2);
    shoot("island_book");
    Book* book = manager->getBook();
    for (int variant = 0; variant < Book::kDishesPerFamily; ++variant) {
        GXLayer* picture = book->getPicture(0, variant);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(reachable(picture->getContentRectInWorld())) << "the book's dish " << variant;
    }
}

}  // namespace
}  // namespace marevo
