/*
 * Drives GameSaveData through a real Settings store in a temporary folder and checks both what the
 * object answers and what lands under the store's keys. A test usually prepares the store or the
 * piggy bank table, calls fresh() to rebuild the singleton from them, changes something, and reads
 * it back. restart() goes further and takes the values through the file on disk. Settings, Files,
 * GXUtils and GameSaveData are shared by the whole process, so the fixture sets them up before
 * each test and undoes the paths, the host and the singleton afterwards.
 */
#include "core/game_save_data.h"

#include "core/boat_guest.h"
#include "engine/base/time_source.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "framework/bridge/recording_host.h"
#include "framework/utils/gx_utils.h"
#include "support/error_log.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <fstream>

namespace marevo {
namespace {

using testing::ElementsAre;

// Derives from Node so that the guest list can hold it, and from BoatGuest so that a dynamic_cast
// from the Node pointer finds the answers. Both answers are fixed at construction.
class FakeGuest final : public Node, public BoatGuest {
public:
    FakeGuest(int kind, bool ended) : _kind(kind), _ended(ended) {}
    bool getIsEnd() const override { return _ended; }
    int getModelNO() const override { return _kind; }

private:
    int _kind;
    bool _ended;
};

/// A fresh settings store in a folder of its own, the piggy bank's levels of the test, and a host that records the
/// analytics events.
class GameSaveDataTest : public testing::Test {
protected:
    // The old search paths are saved before they are replaced. No GameSaveData is made here, so a
    // test can still change the store or the level table before its first fresh().
    void SetUp() override {
        _savedPaths = Files::instance().searchPaths();
        Files::instance().setSearchPaths({_folder.path().string() + "/"});
        pigLevels("100\n50\n30\n");
        Settings::instance().open(storePath());
        GXUtils::setHost(&_host);
    }
    // The singleton goes first, while the host and paths it was used with are still in place. The
    // host pointer must be cleared because _host dies with the fixture.
    void TearDown() override {
        GameSaveData::destroy();
        GXUtils::setHost(nullptr);
        Files::instance().setSearchPaths(_savedPaths);
    }
    std::string storePath() const { return (_folder.path() / "settings.json").string(); }
    // Each line is the gold needed to leave one level, the first line belonging to level 1. Call
    // it before fresh(), which builds the object that works with the table.
    void pigLevels(const std::string& lines) { _folder.write("game/text/pigLevel.txt", lines); }
    // Rebuilds only the object and leaves Settings alone, so init() meets whatever the test has
    // stored. Pointers from an earlier call are dead afterwards, which is why tests assign the
    // result to data again. The first call of a test destroys before any instance exists.
    GameSaveData* fresh() {
        GameSaveData::destroy();
        GameSaveData* data = GameSaveData::getInstance();
        data->init();
        return data;
    }
    /// The program ends with the store on disk, and starts again.
    GameSaveData* restart() {
        // Flushing has to come before open(), which takes its values from the file; a change still
        // waiting to be written would otherwise be missing after the restart.
        Settings::instance().flushPending();
        Settings::instance().open(storePath());
        return fresh();
    }
    std::vector<std::string> events(const std::string& name) const {
        std::vector<std::string> values;
        // A recorded call reads "name,value". Matching the comma too keeps a name from matching a
        // longer one that starts the same way, and the extra 1 in substr skips that comma.
        for (const RecordingHost::Call& call : _host.calls()) {
            if (call.text.starts_with(name + ",")) values.push_back(call.text.substr(name.size() + 1));
        }
        return values;
    }
    // The fallback text tells a key that was never written from one that holds an empty string.
    static std::string stored(const std::string& key) { return Settings::instance().getString(key, "<none>"); }

    test::TempFolder _folder;
    std::vector<std::string> _savedPaths;
    RecordingHost _host;
};

TEST_F(GameSaveDataTest, TheFirstRunSeedsEveryDishFromTheTableAndKeepsItAfterARestart) {
    GameSaveData* data = fresh();
    EXPECT_THAT(data->getFoodSaveData(), testing::SizeIs(35));
    // A record is state|grade|id|flag|picture|name. In "2|1|10|1" state 2 is kFoodOpen and the id
    // is 10; eight characters cover the first four fields and leave picture and name out of the
    // comparison.
    EXPECT_EQ(stored("10").substr(0, 8), "2|1|10|1") << stored("10");
    EXPECT_EQ(stored("11").substr(0, 8), "4|2|11|0");
    EXPECT_TRUE(Settings::instance().getBool("firstSavedFoodData"));
    EXPECT_EQ(data->getUmengBookNum(), 7) << "the seven available dishes";
    EXPECT_EQ(data->getFoodType(10), kFoodOpen);
    EXPECT_EQ(data->getFoodType("99"), kFoodCooked) << "a dish without a record reads as cooked";

    // Four kinds of progress are changed so that one restart proves them all. Dish 11 leaves the
    // locked state, which raises the book count from 7 to 8.
    data->setFoodType(11, kFoodNew, true);
    data->setPageIsShown(11, true, true);
    data->saveCloth(2, 5, true);
    data->addGold(7);
    data = restart();
    EXPECT_EQ(data->getFoodType(11), kFoodNew);
    EXPECT_TRUE(data->getSaveDateGameType(11)->shown);
    EXPECT_EQ(data->getSaveCloth(2, true), 5);
    EXPECT_EQ(data->getGoldNum(), 7);
    EXPECT_EQ(data->getUmengBookNum(), 8);
}

TEST_F(GameSaveDataTest, AGarbledStoreStartsFromTheLastGoodCopyAndKeepsTheDamagedOneAside) {
    GameSaveData* data = fresh();
    data->addGold(5);
    // Two flushes make two generations of the file: the first holds 5 gold, the second 5 + 6 = 11.
    // Once the second is damaged, the copy left to fall back on is the one with 5.
    Settings::instance().flushPending();
    data->addGold(6);
    Settings::instance().flushPending();
    {
        // The JSON stops before its closing brace and cannot be parsed. The inner scope closes the
        // stream, so the bytes are on disk before the store is opened again.
        std::ofstream cut(storePath(), std::ios::trunc);
        cut << "{\"goldNum\": 1";
    }
    // Must exist before open(), because the damage is reported while the store is being read.
    test::ErrorLog log;
    Settings::instance().open(storePath());
    data = fresh();
    EXPECT_EQ(data->getGoldNum(), 5) << "the copy before the last write";
    EXPECT_EQ(data->getFoodType(10), kFoodOpen);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("damaged")));
}

TEST_F(GameSaveDataTest, ALostShortOrGappedRecordIsReadSoundly) {
    Settings& settings = Settings::instance();
    // Marks the first run as done, so init() has to read the records below instead of seeding the
    // whole table over them.
    settings.setBool("firstSavedFoodData", true);
    settings.setString("10", "1|3|10|1||My Steak");  // no picture
    settings.setString("20", "1|2");                 // cut short
    settings.setString("30", "1|4|30|0|p.png|Pasta|Big");
    GameSaveData* data = fresh();
    const sFoodSaveData* steak = data->getSaveDateGameType(10);
    // The empty field between two bars has to keep its place; if it were dropped, "My Steak" would
    // slide into the picture's field.
    EXPECT_EQ(steak->fileName, "");
    EXPECT_EQ(steak->name, "My Steak");
    EXPECT_EQ(steak->grade, kScoreA);
    // Two fields are too few for a record, so the dish is taken from the table again and its
    // stored grade 2 is lost with the rest.
    EXPECT_EQ(data->getSaveDateGameType(20)->state, kFoodOpen) << "reseeded from the table";
    EXPECT_EQ(data->getSaveDateGameType(20)->name, "Nasi Lemak") << stored("20");
    EXPECT_EQ(data->getSaveDateGameType(41)->state, kFoodLocked) << "a missing record is reseeded";
    EXPECT_EQ(stored("41").substr(0, 4), "4|1|");
    // The name is the last field and takes everything that remains, bars included.
    EXPECT_EQ(data->getSaveDateGameType(30)->name, "Pasta|Big");
}

TEST_F(GameSaveDataTest, GradesAndSharesFollowTheDishThresholds) {
    GameSaveData* data = fresh();
    // Each threshold is tested on both sides: 290 is the lowest S, 232 the lowest A and 185 the
    // lowest B, with one point less falling to the next grade.
    const std::vector<std::pair<int, eScoreType>> grades{{290, kScoreS}, {289, kScoreA}, {232, kScoreA},
                                                         {231, kScoreB}, {185, kScoreB}, {184, kScoreC}};
    for (const auto& [score, grade] : grades) EXPECT_EQ(data->getScoreTypeInGameType(10, score), grade) << score;
    // The share is the score over the dish's full 290 points, so 145 gives 0.5. Results are held
    // between 0 and 1, which 400 and -10 would leave.
    EXPECT_FLOAT_EQ(data->getScoreInGameType(10, 145), 0.5f);
    EXPECT_FLOAT_EQ(data->getScoreInGameType(10, 400), 1.f);
    EXPECT_FLOAT_EQ(data->getScoreInGameType(10, -10), 0.f);
}

TEST_F(GameSaveDataTest, ACookedDishIsStoredAndBecomesTheResultUntilItIsEmptied) {
    GameSaveData* data = fresh();
    EXPECT_TRUE(data->isTmpDataEmpty());
    EXPECT_FALSE(data->isSuccess());
    data->saveTmpDataByGameType(10, "photo.png", 240);
    // 240 lies between 232 and 289, so the record carries state 1 for cooked and grade 3 for A.
    EXPECT_EQ(stored("10"), "1|3|10|1|photo.png|" + data->getSaveDateGameType(10)->name);
    ASSERT_FALSE(data->isTmpDataEmpty());
    EXPECT_EQ(data->getTmpData()->score, 240);
    EXPECT_TRUE(data->isSuccess());

    // 100 is below 185 and grades as C. The record follows the latest cooking, not the best, and a
    // C does not count as a success.
    data->saveTmpDataByGameType(10, "photo.png", 100);
    EXPECT_EQ(data->getSaveDateGameType(10)->grade, kScoreC) << "a worse grade replaces a better one";
    EXPECT_FALSE(data->isSuccess());

    // The top score comes first on purpose: after the reset, only the emptied result can explain
    // why isSuccess() is false.
    data->saveTmpDataByGameType(10, "photo.png", 290);
    data->resetTmpData();
    EXPECT_TRUE(data->isTmpDataEmpty());
    EXPECT_FALSE(data->isSuccess()) << "an emptied result is no success";

    // The result is already empty here, so this checks that an unknown dish neither fills it nor
    // creates a key in the store.
    data->saveTmpDataByGameType(99, "x.png", 10);
    EXPECT_TRUE(data->isTmpDataEmpty()) << "a dish without a record records nothing";
    EXPECT_EQ(stored("99"), "<none>");
}

TEST_F(GameSaveDataTest, ThePiggyBankGainsOneLevelACallAndIsFullAtTheLast) {
    GameSaveData* data = fresh();
    EXPECT_EQ(data->getPigLevelCount(), 3);
    data->setGoldNum(90);
    // 90 + 30 = 120 reaches level 1's need of 100, so the bank moves to level 2 and keeps the
    // remaining 20. The return value tells whether a level was gained.
    EXPECT_TRUE(data->addGold(30));
    EXPECT_EQ(data->getPiglevel(), 2);
    EXPECT_EQ(data->getGoldNum(), 20);
    EXPECT_EQ(data->getPigLevelUpNeedNum(1), 100);
    EXPECT_EQ(data->getPigLevelUpNeedNum(-1), 50) << "the current level's need";
    // 20 + 500 = 520 passes level 2's need of 50 and reaches level 3, the last. Gold is capped at
    // 99 there and later calls return false.
    EXPECT_TRUE(data->addGold(500));
    EXPECT_EQ(data->getPiglevel(), 3);
    EXPECT_EQ(data->getGoldNum(), 99) << "the full pig";
    EXPECT_FALSE(data->addGold(5));
    EXPECT_EQ(data->getGoldNum(), 99);
    EXPECT_THAT(events("pigLevel"), ElementsAre("2", "3"));
    EXPECT_EQ(Settings::instance().getInt("pigLevel"), 3);

    data->setPiglevel(1);
    data->setGoldNum(0);
    // 450 - 100 leaves 350, far more than level 2's need of 50, yet the level rises once and the
    // rest is cut to 99.
    EXPECT_TRUE(data->addGold(450));
    EXPECT_EQ(data->getPiglevel(), 2) << "one level a call";
    EXPECT_EQ(data->getGoldNum(), 99);
}

TEST_F(GameSaveDataTest, AStoredLevelOutsideTheBankIsClampedAndABankWithoutLevelsNeverLevelsUp) {
    // The level is written to the store directly, past setPiglevel(), so the clamp has to happen
    // when fresh() loads it: 12 becomes 3 and 0 becomes 1.
    Settings::instance().setInt("pigLevel", 12);
    EXPECT_EQ(fresh()->getPiglevel(), 3);
    Settings::instance().setInt("pigLevel", 0);
    EXPECT_EQ(fresh()->getPiglevel(), 1);

    pigLevels("");
    GameSaveData* data = fresh();
    // With no levels the need reads as 0. Any amount would reach that, so an empty table has to be
    // handled as a bank that cannot level up.
    EXPECT_FALSE(data->addGold(500));
    EXPECT_EQ(data->getPiglevel(), 1);
    EXPECT_EQ(data->getGoldNum(), 99);
    EXPECT_EQ(data->getPigLevelUpNeedNum(-1), 0);
}

TEST_F(GameSaveDataTest, ThePackHoldsEightPiggyBankLevels) {
    // Replaces the temporary folder rather than adding to it, so the three-level table written in
    // SetUp cannot be found in place of the real one.
    Files::instance().setSearchPaths({test::assetsFolder() + "/"});
    EXPECT_EQ(fresh()->getPigLevelCount(), 8);
}

TEST_F(GameSaveDataTest, ALevelUpOffersOneDishOfEachRange) {
    GameSaveData* data = fresh();
    // Locked in the families 1, 2 and 6 (story dishes aside): 11 12 13 21 22 23 61; 62 and 63 are open.
    data->setFoodType(62, kFoodOpen, false);
    data->setFoodType(63, kFoodOpen, false);
    data->setPiglevel(2);
    // Seven locked dishes are split in order into three ranges of 2, 2 and 3, the last taking the
    // remainder. One dish is drawn from each.
    const std::vector<std::vector<int>> ranges{{11, 12}, {13, 21}, {22, 23, 61}};
    // The draw is random, so 29 fixed seeds are tried. A failure prints its seed and can be
    // repeated.
    for (long seed = 1; seed < 30; ++seed) {
        seedRandom(seed);
        const std::vector<eGameType> offer = data->getLevelUpWillOwnedList();
        ASSERT_EQ(offer.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_THAT(ranges[i], testing::Contains(offer[i])) << seed;
    }

    data->setPiglevel(3);
    const std::vector<eGameType> offer = data->getLevelUpWillOwnedList();
    ASSERT_EQ(offer.size(), 3u);
    // At level 3 the second pick comes from families 3 and 4 together and the third from families
    // 5 and 7.
    EXPECT_THAT((std::vector<int>{31, 32, 33, 41, 42, 43}), testing::Contains(offer[1]));
    EXPECT_THAT((std::vector<int>{51, 52, 53, 71, 72, 73}), testing::Contains(offer[2]));

    // Opens every dish still locked in families 1, 2 and 6. Families 3, 4, 5 and 7 still have
    // locked dishes, but the whole offer disappears.
    for (int id : {11, 12, 13, 21, 22, 23, 61}) data->setFoodType(id, kFoodOpen, false);
    EXPECT_THAT(data->getLevelUpWillOwnedList(), testing::IsEmpty()) << "no offer without the first families";
}

TEST_F(GameSaveDataTest, AFinishedStoryUnlocksItsDishAndStoresNoEmptiedResult) {
    GameSaveData* data = fresh();
    data->saveTmpDataByGameType(10, "a.png", 10);
    // Empties the result before the story ends. An emptied result must not be written as a record,
    // which the absent key "-1" confirms below.
    data->resetTmpData();
    data->setNumFinished(1);
    EXPECT_EQ(data->getFoodType(14), kFoodNew);
    EXPECT_EQ(stored("14").substr(0, 2), "3|");
    EXPECT_EQ(stored("-1"), "<none>");
    EXPECT_THAT(events("story"), ElementsAre("1"));
    EXPECT_THAT(events("bookNum"), ElementsAre("8", "9")) << "the unlock counts twice";
    // The same story number again is no progress, so no second story event goes out.
    data->setNumFinished(1);
    EXPECT_THAT(events("story"), testing::SizeIs(1));

    data->setFoodType(24, kFoodCooked, false);
    data->setNumFinished(2);
    EXPECT_EQ(data->getFoodType(24), kFoodNew) << "even a cooked story dish is new again";
    // Story 1 unlocks dish 14 and story 2 dish 24; a number as high as 9 ends at dish 74.
    data->setNumFinished(9);
    EXPECT_EQ(data->getFoodType(74), kFoodNew);
}

TEST_F(GameSaveDataTest, CountersListsAndPairsAreStoredAsWritten) {
    GameSaveData* data = fresh();
    EXPECT_THAT(data->getUnlockGuest(), ElementsAre(5, 6, 7));
    EXPECT_THAT(data->getUnlockFood(), ElementsAre(1, 2, 6, 3, 4, 5, 7));
    // Unlocking guest 4 brings guest 10 along. The second call adds neither again, so the list
    // stays free of duplicates.
    data->unlockGuest(4);
    data->unlockGuest(4);
    EXPECT_THAT(data->getUnlockGuest(), ElementsAre(5, 6, 7, 4, 10));
    EXPECT_EQ(stored("unlockGuest"), "5|6|7|4|10|");

    int a = 0, b = 0;
    data->setPerGuest(4, 10);
    // A pair is kept as one number, first * 10 + second: 4 * 10 + 10 = 50, which reads back as 5
    // and 0. Only a second number below ten comes back unchanged.
    EXPECT_EQ(Settings::instance().getInt("perGuest"), 50);
    data->getPerGuest(a, b);
    EXPECT_EQ(std::pair(a, b), std::pair(5, 0));
    data->setPerFood(6, 3);
    data->getPerFood(a, b);
    EXPECT_EQ(std::pair(a, b), std::pair(6, 3));

    data->setNextStoryNeed(0);
    // -1 counts down by one instead of being stored as a value, and the count stops at 0.
    data->setNextStoryNeed(-1);
    EXPECT_EQ(data->getNextStoryNeed(), 0);
    // Removing the key behind the object's back shows whether the next call writes. The fallback
    // -5 cannot be mistaken for a stored 0.
    Settings::instance().remove("nextStoryNum");
    data->setNextStoryNeed(-1);
    EXPECT_EQ(Settings::instance().getInt("nextStoryNum", -5), 0) << "counting down stores again";
    data->setNextStoryNeed(3);
    Settings::instance().remove("nextStoryNum");
    data->setNextStoryNeed(3);
    EXPECT_FALSE(Settings::instance().has("nextStoryNum")) << "an unchanged value is not stored";

    // True is already the current value, so nothing is written. The later read falls back to true,
    // so it passes only if false was really stored.
    data->setCurChefIsBoy(true);
    EXPECT_FALSE(Settings::instance().has("isBoy"));
    data->setCurChefIsBoy(false);
    EXPECT_FALSE(Settings::instance().getBool("isBoy", true));

    data->saveCloth(1, 3, false);
    // Kinds 3 and -1 are out of range. They must leave the stored cloth alone, read as 0 and
    // create no key for another piece.
    data->saveCloth(3, 9, false);
    data->saveCloth(-1, 9, true);
    EXPECT_EQ(Settings::instance().getInt("girlCloth"), 3);
    EXPECT_EQ(data->getSaveCloth(1, false), 3);
    EXPECT_EQ(data->getSaveCloth(3, false), 0);
    EXPECT_FALSE(Settings::instance().has("girlHat"));

    // A list that is too short or empty is replaced by the starting list when it is loaded.
    Settings::instance().setString("unlockGuest", "5|");
    Settings::instance().setString("unlockFood", "");
    data = fresh();
    EXPECT_THAT(data->getUnlockGuest(), ElementsAre(5, 6, 7)) << "too short to draw a pair from";
    EXPECT_THAT(data->getUnlockFood(), ElementsAre(1, 2, 6, 3, 4, 5, 7));
}

TEST_F(GameSaveDataTest, TheBoatsGuestsAreAskedWhetherTheyHaveEndedAndWhoTheyAre) {
    GameSaveData* data = fresh();
    EXPECT_TRUE(data->isAllGuestEnd());
    EXPECT_EQ(data->getCurrentGuest(), nullptr);
    data->setPerGuest(1, 2);
    // Watches the first guest without owning it. The inner scope drops the local reference,
    // leaving the list to keep the guest alive.
    WeakRef<Node> held;
    {
        RefPtr<Node> first = make<FakeGuest>(4, true);
        held = first;
        data->getGuest().push_back(first);
    }
    data->saveCurGuestToPer();
    int a = 0, b = 0;
    data->getPerGuest(a, b);
    EXPECT_EQ(std::pair(a, b), std::pair(1, 2)) << "one guest is no pair";
    data->getGuest().push_back(make<FakeGuest>(7, false));
    EXPECT_FALSE(data->isAllGuestEnd());
    data->saveCurGuestToPer();
    data->getPerGuest(a, b);
    // The pair is built from the model numbers of the first two guests, in list order.
    EXPECT_EQ(std::pair(a, b), std::pair(4, 7));

    data->setGuestIndex(1);
    EXPECT_EQ(dynamic_cast<BoatGuest*>(data->getCurrentGuest())->getModelNO(), 7);
    // -1 and 2 lie just outside a list of two, and both give null instead of reading past it.
    data->setGuestIndex(-1);
    EXPECT_EQ(data->getCurrentGuest(), nullptr);
    data->setGuestIndex(2);
    EXPECT_EQ(data->getCurrentGuest(), nullptr);

    // Draining first removes references that wait in the pool. A guest that is still alive is then
    // held by the list, and its end after destroy() shows that the list let go.
    drainAutoreleasePool();
    EXPECT_TRUE(held.get());
    GameSaveData::destroy();
    EXPECT_FALSE(held.get()) << "the guests are let go with the progress";
}

TEST_F(GameSaveDataTest, SessionFlagsStartAsAFreshLaunchHasThem) {
    GameSaveData* data = fresh();
    EXPECT_TRUE(data->isDay());
    EXPECT_TRUE(data->isShowHomePage());
    // The setter and getter have opposite senses: once the home page has been shown,
    // isShowHomePage() turns false.
    data->setIsShowedHomePage(true);
    EXPECT_FALSE(data->isShowHomePage());
    EXPECT_FALSE(data->getIsP000BackP080());
}

}  // namespace
}  // namespace marevo
