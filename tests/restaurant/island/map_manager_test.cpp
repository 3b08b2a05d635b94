/*
 * Checks how `MapManager` draws the next boat: which two guests come, which food families they
 * want, and whether one brings a story dish. Each draw depends on the saved progress (finished
 * stories, the story countdown, the last guests and families) and on the random seed. The tests
 * set these, draw, and compare. Rules that must hold for any luck are tried over hundreds of
 * seeds. A draw also records its pair of guests, so loops that need a fixed history write it again
 * before drawing.
 */
#include "restaurant/island/map_manager.h"

#include "core/game_save_data.h"
#include "engine/base/time_source.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

namespace marevo {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Ne;

struct Visit {
    int guestA = 0, guestB = 0, familyA = 0, familyB = 0;
    // Stays -1 on a free visit; on a story visit the dish divided by ten gives the first guest's
    // family, so 14 belongs to family 1.
    eGameType storyDish = -1;
};

/// A fresh installation's saved progress in a folder of its own, and a manager that draws the next boat.
class MapManagerOrdersTest : public testing::Test {
protected:
    void SetUp() override {
        _savedPaths = Files::instance().searchPaths();
        // The folder is made the sole search path and the settings opened there before `init`
        // runs, so that it starts from this folder and not from real progress.
        Files::instance().setSearchPaths({_folder.path().string() + "/"});
        _folder.write("game/text/pigLevel.txt", "10\n20\n");
        Settings::instance().open((_folder.path() / "settings.json").string());
        _saved = GameSaveData::getInstance();
        _saved->init();
    }
    void TearDown() override {
        // Both singletons outlive a test unless destroyed, and would carry its history into the
        // next one.
        MapManager::destroyInstance();
        GameSaveData::destroy();
        Files::instance().setSearchPaths(_savedPaths);
    }
    Visit draw() {
        Visit visit;
        MapManager* manager = MapManager::getInstance();
        // Fills the four numbers by reference and settles the story, so the story dish must be
        // asked for afterwards.
        manager->getGuestIndex(visit.guestA, visit.guestB, visit.familyA, visit.familyB);
        visit.storyDish = manager->getStoryGameType();
        return visit;
    }
    /// Every guest kind open, as after the last story.
    void unlockAll() {
        for (int kind : {1, 2, 3, 4}) _saved->unlockGuest(kind);
    }

    test::TempFolder _folder;
    std::vector<std::string> _savedPaths;
    GameSaveData* _saved = nullptr;
};

TEST_F(MapManagerOrdersTest, AFreshInstallationBringsAFreeBoatAndThenTheFirstStory) {
    seedRandom(3);
    const Visit first = draw();
    EXPECT_EQ(first.storyDish, -1);
    EXPECT_THAT(first.guestA, AnyOf(5, 6, 7));
    EXPECT_THAT(first.guestB, AllOf(AnyOf(5, 6, 7), Ne(first.guestA)));
    EXPECT_NE(first.familyA, first.familyB) << "with no earlier visit the families are two different open ones";
    int a = 0, b = 0;
    _saved->getPerGuest(a, b);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(first.guestA, first.guestB));

    // A countdown at or below zero makes a story due; with no story finished, the first one comes.
    _saved->setNextStoryNeed(-1);
    const Visit story = draw();
    EXPECT_EQ(story.guestA, 1);
    EXPECT_EQ(story.storyDish, 14);
    EXPECT_EQ(story.familyA, 1);
    EXPECT_NE(story.familyB, 1);
}

TEST_F(MapManagerOrdersTest, EachStoryVisitBringsItsOwnGuestsAndDish) {
    struct Row {
        int finished, guestA, guestB;
        eGameType dish;
    };
    const Row rows[] = {{1, 2, 1, 24}, {2, 6, 1, 64}, {3, 3, 7, 44}, {4, 2, 6, 34}, {5, 4, 10, 54}, {6, 10, 4, 74}};
    unlockAll();
    // Set once for all rows, so a draw must leave a due story due; the row's finished count alone
    // picks the next.
    _saved->setNextStoryNeed(0);
    for (const Row& row : rows) {
        _saved->setNumFinished(row.finished);
        const Visit visit = draw();
        EXPECT_EQ(visit.guestA, row.guestA) << row.finished;
        EXPECT_EQ(visit.guestB, row.guestB) << row.finished;
        EXPECT_EQ(visit.storyDish, row.dish) << row.finished;
        EXPECT_EQ(visit.familyA, row.dish / 10) << row.finished;
        EXPECT_NE(visit.familyB, visit.familyA) << row.finished;
    }
}

TEST_F(MapManagerOrdersTest, FreeVisitsSkipTheFamiliesOfTheLastTwoVisits) {
    // Family 3 appears in both visits, so three of the seven families, 3, 5 and 7, are barred and
    // 1, 2, 4 and 6 remain.
    _saved->setPerFood(3, 5);
    _saved->setPerSecondFood(3, 7);
    for (long seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        const Visit visit = draw();
        EXPECT_THAT(visit.familyA, AnyOf(1, 2, 4, 6)) << seed;
        EXPECT_NE(visit.familyB, visit.familyA) << seed;
        EXPECT_THAT(visit.familyB, AnyOf(1, 2, 4, 6)) << seed;
    }
}

TEST_F(MapManagerOrdersTest, FreeVisitsKeepTheMermaidWithTheReefFishAndSomeGuestsApart) {
    unlockAll();
    // By finished stories: the (guest A, guest B) pairs that never come, and one that must be able to.
    struct Row {
        int finished;
        std::set<std::pair<int, int>> never;
        std::pair<int, int> possible;
    };
    // Order matters: with no story finished (2, 6) is barred while (6, 2) may come. After five
    // stories no pair listed here is barred.
    const Row rows[] = {
        {0, {{6, 1}, {1, 6}, {2, 6}}, {6, 2}},
        {3, {{6, 2}, {2, 6}}, {6, 1}},
        {5, {}, {2, 6}},
    };
    for (const Row& row : rows) {
        _saved->setNumFinished(row.finished);
        bool sawPossible = false;
        for (long seed = 1; seed <= 400; ++seed) {
            seedRandom(seed);
            // No guest has kind 0, so this wipes the pair the previous draw recorded, which would
            // otherwise bar guests from coming first.
            _saved->setPerGuest(0, 0);
            const Visit visit = draw();
            const std::pair<int, int> pair(visit.guestA, visit.guestB);
            EXPECT_EQ(row.never.count(pair), 0u) << row.finished << ": " << pair.first << "," << pair.second;
            EXPECT_NE(visit.guestA, visit.guestB);
            if (visit.guestA == 4 || visit.guestB == 4 || visit.guestA == 10 || visit.guestB == 10) {
                // With one guest 4 or 10, a sum of 14 forces the other to be its partner.
                EXPECT_EQ(visit.guestA + visit.guestB, 14) << "4 and 10 come only together";
            }
            sawPossible = sawPossible || pair == row.possible;
        }
        // Guards against a rule that bars too much: the allowed pair must turn up at least once in
        // 400 seeds.
        EXPECT_TRUE(sawPossible) << row.finished;
    }
}

TEST_F(MapManagerOrdersTest, AFreeVisitNeverBringsEitherGuestOfTheLastPairFirst) {
    _saved->setPerGuest(5, 6);
    for (long seed = 1; seed <= 100; ++seed) {
        seedRandom(seed);
        // Written before each draw, because the draw replaces it. Of the open kinds 5, 6 and 7,
        // only 7 is left to come first.
        _saved->setPerGuest(5, 6);
        EXPECT_EQ(draw().guestA, 7) << seed;
    }
}

TEST(MapManagerBook, TheScrollsFlightTellsTheCallerHowLongToWait) {
    // Going from 1 to 3 adds 0.6 s to the wait.
    EXPECT_FLOAT_EQ(MapManager::moveBookSeconds(3), 1.8f);
    EXPECT_FLOAT_EQ(MapManager::moveBookSeconds(1), 1.2f);
}

}  // namespace
}  // namespace marevo
