/*
 * Checks how a language is chosen and how the tables follow it: the stored setting, or else the
 * device, gives a number, the number gives a name, and a table rebuilds at its first use after
 * that name changes. The fixture opens settings in a temporary folder and drops the language
 * singleton, so a test starts without a stored choice. Tests then speak a language and read rows,
 * group lists or pointers kept from before the switch.
 */
#include "engine/base/language.h"
#include "data/config_data_template.h"
#include "data/config_language_setting.h"
#include "data/food_template.h"
#include "data/sound_template.h"
#include "engine/io/settings.h"
#include "support/paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace marevo {
namespace {

using ::testing::ElementsAre;

class LanguageTest : public ::testing::Test {
protected:
    // The singleton is dropped once the new settings are open, so the next instance() call starts
    // from them and not from a choice that an earlier test left in memory.
    void SetUp() override {
        Settings::instance().open(folder.path() / "settings");
        ConfigLanguageSetting::release();
    }
    void TearDown() override { ConfigLanguageSetting::release(); }

    static void speak(int language) { ConfigLanguageSetting::instance()->setCurLanguage(language); }
    // The key must have a row, because the pointer is used unchecked. The lookup is also the use
    // that makes the table follow a changed language.
    static std::string dishName(const std::string& key) { return ConfigDataTemplate<FoodTemplate>::Tem(key)->name; }

    test::TempFolder folder;
};

TEST_F(LanguageTest, NamesFollowTheDeviceNumberingAndFallToDefault) {
    const std::pair<int, const char*> cases[] = {{0, "English"}, {1, "Chinese"},  {2, "French"},   {5, "Spanish"},
                                                 {6, "Default"}, {7, "Russian"},  {9, "Japanese"}, {11, "Portuguese"},
                                                 {12, "Arabic"}, {13, "Default"}, {-1, "Default"}, {-7, "Default"}};
    for (const auto& [number, name] : cases) {
        EXPECT_EQ(ConfigLanguageSetting::calcLanguageName(number), name) << number;
    }
}

TEST_F(LanguageTest, WithoutAStoredChoiceTheDeviceLanguageIsUsed) {
    setDeviceLanguage(DeviceLanguage::French);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 2);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "French");

    // A stored -1 counts as no choice, so the device decides again. Dutch becomes 6, whose name is
    // "Default".
    Settings::instance().setInt("LanguageType", -1);
    setDeviceLanguage(DeviceLanguage::Dutch);
    EXPECT_EQ(ConfigLanguageSetting::instance()->queryUsedLanguage(), 6);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Default");
}

TEST_F(LanguageTest, AStoredChoiceWinsOverTheDeviceAndSurvivesTheProcess) {
    setDeviceLanguage(DeviceLanguage::French);
    speak(kLanguageChinese);
    EXPECT_EQ(Settings::instance().getInt("LanguageType", -1), 1);

    // Dropping the singleton stands for a restart: 1 can now come only from the settings, as the
    // device still says French, which would give 2.
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 1);
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Chinese");
}

TEST_F(LanguageTest, TablesRebuildOnTheFirstUseAfterTheNameChanges) {
    speak(kLanguageChinese);
    EXPECT_EQ(dishName("10:Steak"), "香煎牛排");
    EXPECT_EQ(ConfigDataTemplate<FoodTemplate>::lastLoadLanguage(), "Chinese");

    // The same name again: the shared group list shows that nothing was rebuilt.
    const auto& list = ConfigDataTemplate<SoundTemplate>::Lis("BGM");
    speak(kLanguageChinese);
    // This lookup gives the table its chance to rebuild. Without it the list would keep its 6 rows
    // whatever the language, and the size check would prove nothing.
    EXPECT_TRUE(hasSoundKey("BGM:p010"));
    EXPECT_EQ(list.size(), 6u);

    speak(0);
    EXPECT_EQ(dishName("10:Steak"), "Pan-Seared Steak");
    EXPECT_TRUE(hasSoundKey("BGM:p010"));
    EXPECT_TRUE(list.empty()) << "a rebuild empties the group list";

    // Another name with the same rows still rebuilds.
    ConfigDataTemplate<SoundTemplate>::Lis("BGM");
    speak(2);
    // French shows the English dish name, so the text can't tell that a rebuild took place; the
    // emptied list and the load language do.
    EXPECT_EQ(dishName("10:Steak"), "Pan-Seared Steak");
    EXPECT_TRUE(hasSoundKey("BGM:p010"));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(ConfigDataTemplate<FoodTemplate>::lastLoadLanguage(), "French");

    speak(6);
    EXPECT_EQ(dishName("74:Drink"), "Fruit Smoothie");
}

TEST_F(LanguageTest, RecordsHeldAcrossALanguageChangeStayWhole) {
    speak(kLanguageChinese);
    const FoodTemplate* chineseDish = ConfigDataTemplate<FoodTemplate>::Tem("14:Steak");
    const SoundTemplate* sound = ConfigDataTemplate<SoundTemplate>::Tem("Mc:116");
    ASSERT_NE(chineseDish, nullptr);

    speak(0);
    EXPECT_EQ(dishName("14:Steak"), "Fried Fish Chop");
    EXPECT_TRUE(hasSoundKey("Mc:116"));
    // The reader that held the old rows reads them whole; the sanitizer build catches a read of freed memory.
    EXPECT_EQ(chineseDish->name, "炸鱼排");
    EXPECT_EQ(chineseDish->fileName, "game/k09_others/show_other/p010_005.png");
    // 17 is the length of the first file name with its colon; more files follow in the row.
    EXPECT_EQ(sound->files.substr(0, 17), "sound/Mc_116.mp3:");

    speak(kLanguageChinese);
    EXPECT_EQ(dishName("14:Steak"), "炸鱼排");
    // By now the table has been rebuilt three times since the record was fetched, and it must
    // still read as it did.
    speak(3);
    EXPECT_EQ(dishName("14:Steak"), "Fried Fish Chop");
    EXPECT_EQ(chineseDish->name, "炸鱼排");
}

TEST_F(LanguageTest, GroupListsSelectWholeGroupsOrOneKey) {
    speak(kLanguageChinese);
    using Sounds = ConfigDataTemplate<SoundTemplate>;
    // Copies the keys at once, because the list passed in is shared and changes with the next Lis
    // call.
    auto keys = [](const Sounds::List& list) {
        std::vector<std::string> result;
        for (const SoundTemplate* row : list) result.push_back(row->key);
        return result;
    };

    const auto group = keys(Sounds::Lis("Common"));
    EXPECT_EQ(group.size(), 36u);
    EXPECT_EQ(group.front(), "Common:000");
    EXPECT_EQ(group.back(), "Common:toolIn");
    EXPECT_TRUE(std::is_sorted(group.begin(), group.end()));
    // The colon after a group name is optional, a full key selects its one row, and part of a
    // group name selects nothing.
    EXPECT_EQ(keys(Sounds::Lis("Common:")), group);
    EXPECT_THAT(keys(Sounds::Lis("Common:button")), ElementsAre("Common:button"));
    EXPECT_TRUE(Sounds::Lis("Commo").empty());

    // One shared list: the next call overwrites what the last one returned.
    const auto& first = Sounds::Lis("P107");
    Sounds::Lis("Opening");
    EXPECT_THAT(keys(first), ElementsAre("Opening:001", "Opening:01"));

    const auto mc = keys(Sounds::Lis("Mc"));
    EXPECT_EQ(mc.size(), 50u);
    EXPECT_EQ(mc.front(), "Mc:001");
    EXPECT_EQ(mc.back(), "Mc:123");
}

TEST_F(LanguageTest, AnAbsentKeyIsAnsweredWithoutBeingAdded) {
    speak(kLanguageChinese);
    using Foods = ConfigDataTemplate<FoodTemplate>;
    // Counted before the lookups, since a lookup that inserted missing keys, as a map's operator[]
    // does, would raise it.
    const size_t rows = Foods::mapdata().size();
    EXPECT_FALSE(Foods::has("15:Steak"));
    EXPECT_EQ(Foods::Tem("15:Steak"), nullptr);
    EXPECT_FALSE(hasSoundKey("Common:nothing"));
    EXPECT_EQ(Foods::mapdata().size(), rows);
}

// A table of its own, to show the store's rules on rows that the game's tables never have.
struct TestRow {
    std::string key;
    std::string text;
    static void InitData();
};

// "b" comes twice and ahead of "a", so three rows must become two, with "a" in front and the
// earlier "b" kept.
std::vector<TestRow> testRows(bool chinese) {
    if (chinese) return {{"b", "乙"}, {"a", "甲"}, {"b", "丙"}};
    return {{"b", "second"}, {"a", "first"}, {"b", "third"}};
}

// Passes testRows itself, not its result, so that a load can ask for the rows of the language in
// use.
void TestRow::InitData() { ConfigDataTemplate<TestRow>::load(true, testRows); }

TEST_F(LanguageTest, ARepeatedKeyKeepsItsFirstRowAndKeysAreInByteOrder) {
    speak(kLanguageChinese);
    using Rows = ConfigDataTemplate<TestRow>;
    EXPECT_EQ(Rows::Tem("b")->text, "乙");
    EXPECT_EQ(Rows::mapdata().size(), 2u);
    EXPECT_EQ(Rows::mapdata().begin()->first, "a");

    speak(4);
    EXPECT_EQ(Rows::Tem("b")->text, "second");
    EXPECT_TRUE(Rows::isInstance());
}

}  // namespace
}  // namespace marevo
