/*
 * Pins the contents of the sound, dish, message, story, score and common tables, and the answers
 * of the helpers that read them. The fixture chooses Chinese before a test starts, and speak(0)
 * switches to English where a test compares the two. Single rows are fetched through row(), while
 * whole tables are walked through mapdata() and compared with exact counts. A deliberate change to
 * a table therefore needs its numbers here changed as well.
 */
#include "data/common_template.h"
#include "data/config_language_setting.h"
#include "data/food_template.h"
#include "data/message_template.h"
#include "data/score_template.h"
#include "data/sound_template.h"
#include "data/story_template.h"
#include "engine/base/log.h"
#include "engine/io/settings.h"
#include "support/paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace marevo {
namespace {

using ::testing::ElementsAre;

class TablesTest : public ::testing::Test {
protected:
    // The order matters: the settings are opened, the old singleton goes, and only then is Chinese
    // chosen, so the choice lands in this test's own folder.
    void SetUp() override {
        Settings::instance().open(folder.path() / "settings");
        ConfigLanguageSetting::release();
        speak(kLanguageChinese);
    }
    void TearDown() override { ConfigLanguageSetting::release(); }

    static void speak(int language) { ConfigLanguageSetting::instance()->setCurLanguage(language); }

    // Throws with the key in the message, so a mistyped key fails its test by name instead of
    // crashing on a null pointer. The reference is to the table's own record, not to a copy.
    template <class T>
    static const T& row(const std::string& key) {
        const T* found = ConfigDataTemplate<T>::Tem(key);
        if (!found) throw std::runtime_error("no row " + key);
        return *found;
    }

    test::TempFolder folder;
};

// Keeps empty parts: "a||b" gives "a", "" and "b", a separator at the end adds an empty last part,
// and an empty text gives one empty part. Callers rely on this or skip the empties themselves.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    // The rest after the last separator, or the whole text if there is none.
    parts.push_back(text.substr(start));
    return parts;
}

// The expression must match the whole key, so the group has to be complete: "Mc:048" and
// "Npc07:001" are voices, "Npc08:001" is not.
bool isVoice(const std::string& key) {
    return ::testing::Value(key, ::testing::MatchesRegex("(Boy|Girl|Mc|Npc0[1-7]):.*"));
}

TEST_F(TablesTest, EverySoundGroupHasItsRowsAndEveryFileLiesInTheSoundFolder) {
    // Read before the table is used below, because a load logs its errors at that first use.
    const int errorsBefore = loggedErrorCount();
    std::map<std::string, int> groups;
    std::set<std::string> tunes, voices, effects;
    for (const auto& [key, sound] : ConfigDataTemplate<SoundTemplate>::mapdata()) {
        ++groups[key.substr(0, key.find(':'))];
        EXPECT_EQ(sound->playMode, "NoRepetitionRandom") << key;
        // A silent row has to be skipped here, as split would turn its empty list into one empty
        // name that fails the pattern.
        if (sound->files.empty()) continue;
        for (const std::string& file : split(sound->files, ':')) {
            // A file is filed under the kind of key that names it, and the sets count it once
            // however many keys share it.
            EXPECT_THAT(file, ::testing::MatchesRegex("sound/[A-Za-z0-9_]+\\.mp3")) << key;
            (key.starts_with("BGM:") ? tunes : isVoice(key) ? voices : effects).insert(file);
        }
    }
    EXPECT_EQ(ConfigDataTemplate<SoundTemplate>::mapdata().size(), 406u);
    // The counts add up to the 406 rows above. Comparing the whole map also catches a group that
    // is missing or new.
    const std::map<std::string, int> expected{
        {"BGM", 6},    {"Common", 36}, {"Other", 12}, {"Effect", 17}, {"Opening", 2}, {"P000", 15}, {"P001", 5},
        {"P010", 14},  {"P020", 23},   {"P030", 11},  {"P040", 18},   {"P050", 9},    {"P060", 10}, {"P070", 31},
        {"P101", 12},  {"P103", 10},   {"P104", 7},   {"P107", 4},    {"Boy", 27},    {"Girl", 26}, {"Mc", 50},
        {"Npc01", 11}, {"Npc02", 7},   {"Npc03", 10}, {"Npc04", 13},  {"Npc05", 3},   {"Npc06", 7}, {"Npc07", 10}};
    EXPECT_EQ(groups, expected);
    // 6, 164 and 209 make 379, the number of distinct files that the baked pack test expects, so
    // no file belongs to two of these sets.
    EXPECT_EQ(tunes.size(), 6u);
    EXPECT_EQ(voices.size(), 164u);
    EXPECT_EQ(effects.size(), 209u);
    EXPECT_EQ(loggedErrorCount(), errorsBefore) << "a row without a file, or parameters without a row";
}

TEST_F(TablesTest, SoundFilesFollowTheirRowsAndTheVoiceRule) {
    // The plain voice rule turns the key's colon into an underscore, as in "Npc01:001". The later
    // rows are its exceptions: a voice that borrows another key's file, one with two files, and
    // two that are silent.
    const std::pair<const char*, const char*> cases[] = {
        {"Common:button", "sound/button.mp3"},
        {"Other:010", "sound/cutfood_1.mp3:sound/cutfood_2.mp3:sound/cutfood_3.mp3"},
        {"P010:008", "sound/cut1_1.mp3:sound/cut_2.mp3"},
        {"Npc01:001", "sound/Npc01_001.mp3"},
        {"Mc:123", "sound/Mc_123.mp3"},
        {"Mc:048", "sound/Mc_039.mp3"},
        {"Boy:010", "sound/Boy_008.mp3:sound/Boy_009.mp3"},
        {"Boy:116", "sound/Mc_0111.mp3"},
        {"Girl:108", "sound/Mc_107.mp3"},
        {"Boy:107", ""},
        {"Girl:107", ""},
    };
    for (const auto& [key, files] : cases) EXPECT_EQ(row<SoundTemplate>(key).files, files) << key;

    // Five keys share this one pool of six files, so whichever of them is played, the same choices
    // are open.
    const std::string praise =
        "sound/Mc_116.mp3:sound/Mc_117.mp3:sound/Mc_118.mp3:sound/Mc_119.mp3:sound/Mc_120.mp3:sound/Mc_poupu.mp3";
    for (const char* key : {"Mc:116", "Mc:117", "Mc:118", "Mc:119", "Mc:120"}) {
        EXPECT_EQ(row<SoundTemplate>(key).files, praise) << key;
    }
    // These keys have no row at all, unlike "Boy:107", which has a row with an empty file list.
    for (const char* absent :
         {"Candy:tone", "Common:sfx_02", "P007:001", "P101:004", "Mc:025", "Mc:028", "Mc:036", "Mc:040"}) {
        EXPECT_FALSE(hasSoundKey(absent)) << absent;
    }
}

TEST_F(TablesTest, SoundParametersDifferOnlyWhereTheRowSaysSo) {
    struct Case {
        const char* key;
        float volume, duration, delay;
        bool loop;
        const char* exclusiveKeys;
    };
    // Covers the plain values, volume 1 with no times, loop or exclusive keys, beside rows that
    // change one or more of them.
    const Case cases[] = {
        {"BGM:p030", 1, 0, 0, true, ""},
        {"BGM:p020", 1, 0, 0, false, ""},
        {"Common:button", 1, 0, 0, false, "Common:006"},
        {"Common:006", 1, 0, 0, false, ""},
        {"Effect:end01", 1.1f, 1.3f, 0, false, "Effect:step01,Effect:correct01,Effect:correct02,"},
        {"Effect:correct02", 1, 0.4f, 0, false, "Effect:step01,Effect:end01,Effect:correct01,"},
        {"P030:002", 0.4f, 0, 0, true, ""},
        {"P030:003", 0.6f, 0, 0, true, ""},
        {"P030:004", 0.8f, 0, 0, true, ""},
        {"P030:005", 1, 0, 0, true, ""},
        {"P010:006", 1, 5.3f, 0, false, "P010:006"},
        {"P070:026", 1.1f, 0, 0, false, ""},
        {"P103:009", 1, 0, 0.5f, false, ""},
    };
    for (const Case& c : cases) {
        const SoundTemplate& sound = row<SoundTemplate>(c.key);
        EXPECT_FLOAT_EQ(sound.volume, c.volume) << c.key;
        EXPECT_FLOAT_EQ(sound.duration, c.duration) << c.key;
        EXPECT_FLOAT_EQ(sound.delay, c.delay) << c.key;
        EXPECT_EQ(sound.loop, c.loop) << c.key;
        EXPECT_EQ(sound.exclusiveKeys, c.exclusiveKeys) << c.key;
    }
    // The looping rows "P030:002" and "P030:005" name the same files and differ in volume, 0.4
    // against 1.
    EXPECT_EQ(row<SoundTemplate>("P030:002").files, row<SoundTemplate>("P030:005").files);

    int loops = 0, timed = 0, delayed = 0, blocked = 0, blockedBySelf = 0;
    for (const auto& [key, sound] : ConfigDataTemplate<SoundTemplate>::mapdata()) {
        // A condition adds 0 or 1, so these sums count rows.
        loops += sound->loop;
        timed += sound->duration > 0;
        delayed += sound->delay > 0;
        blocked += !sound->exclusiveKeys.empty();
        // Counts a row only if its whole list is its own key, as for "P010:006". Such a row is
        // among the blocked ones too, so 10 of the 15 name just themselves.
        blockedBySelf += sound->exclusiveKeys == key;
        // Some lists end in a comma, which gives an empty last part; that is allowed, but a name
        // that is there must have a row.
        for (const std::string& other : split(sound->exclusiveKeys, ',')) {
            EXPECT_TRUE(other.empty() || hasSoundKey(other)) << key << " names " << other;
        }
    }
    EXPECT_EQ(loops, 17);
    EXPECT_EQ(timed, 14);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(blocked, 15);
    EXPECT_EQ(blockedBySelf, 10);
}

TEST_F(TablesTest, DishesComeInIdOrderWithTheFirstOfEachFamilyAvailable) {
    // The map is ordered by key, and this is also the order of the ids because they have two
    // digits. An id with one or three digits would break the order and the comparison of the first
    // two characters below.
    const auto& dishes = ConfigDataTemplate<FoodTemplate>::mapdata();
    ASSERT_EQ(dishes.size(), 35u);
    const auto picture = ::testing::MatchesRegex(
        "game/k09_others/(show_other|show_only)/p0[1-7]0_00[1-5]\\.png|game/k09_others/show_soup/0[1-5]\\.png");
    std::vector<int> ids, available;
    int index = 0;
    for (const auto& [key, dish] : dishes) {
        ids.push_back(dish->id);
        EXPECT_EQ(key.substr(0, 2), std::to_string(dish->id));
        // The score type runs 1, 2, 3, 4 by position and starts again: index 3 gives 4 and index 4
        // gives 1. A dish put in the middle shifts the expected type of those after it.
        EXPECT_EQ(dish->scoreType, index++ % 4 + 1) << key;
        EXPECT_THAT(dish->fileName, picture) << key;
        // Type 2 is collected as available, and the rest must be type 4, so a third value fails.
        if (dish->foodType == 2) {
            available.push_back(dish->id);
        } else {
            EXPECT_EQ(dish->foodType, 4) << key;
        }
    }
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.front(), 10);
    EXPECT_EQ(ids.back(), 74);
    EXPECT_THAT(available, ElementsAre(10, 20, 30, 40, 50, 60, 70));
    // The picture number is one above the last digit of the id: 24 has picture 005 and 62 has 03.
    EXPECT_EQ(row<FoodTemplate>("24:Rice").fileName, "game/k09_others/show_only/p020_005.png");
    EXPECT_EQ(row<FoodTemplate>("62:Soup").fileName, "game/k09_others/show_soup/03.png");
}

TEST_F(TablesTest, TranslatedRowsDifferOnlyInTheirTexts) {
    EXPECT_EQ(row<FoodTemplate>("20:Rice").name, "马来西亚椰浆饭");
    EXPECT_EQ(row<MessageTemplate>("popup:return").text, "确定退出游戏么？");
    EXPECT_EQ(row<MessageTemplate>("p001:girl").text, "佩拉");
    // Copies, not references, so that the comparison after the switch doesn't depend on the old
    // records.
    const FoodTemplate chineseDish = row<FoodTemplate>("61:Soup");
    const std::string chineseFeedback = row<CommonTemplate>("Google:EMAIL_FEEDBACK").value;
    const std::string appId = row<CommonTemplate>("Google:THIS_APP_ID").value;
    const auto storyKeys = ConfigDataTemplate<StoryTemplate>::mapdata().size();

    speak(0);
    EXPECT_EQ(row<FoodTemplate>("20:Rice").name, "Nasi Lemak");
    EXPECT_EQ(row<FoodTemplate>("61:Soup").name, "Velouté de potimarron");
    EXPECT_EQ(row<FoodTemplate>("61:Soup").fileName, chineseDish.fileName);
    EXPECT_EQ(row<FoodTemplate>("61:Soup").foodType, chineseDish.foodType);
    EXPECT_EQ(row<MessageTemplate>("popup:return").text, "Are you sure you\nwant to leave?");
    EXPECT_EQ(row<MessageTemplate>("store:nobonus").text,
              "This recipe is not yet available. \nLet's make more dishes.");
    EXPECT_EQ(row<MessageTemplate>("book:giveup").text, "Are you sure you wanna stop\n serving this customer?");
    EXPECT_EQ(row<MessageTemplate>("p001:girl").text, "Pella");
    EXPECT_EQ(row<MessageTemplate>("p001:boy").text, "Dorin");
    EXPECT_EQ(ConfigDataTemplate<MessageTemplate>::mapdata().size(), 8u);
    // The feedback value is translated while the app id is the same in both languages, so one
    // table holds both kinds.
    EXPECT_NE(row<CommonTemplate>("Google:EMAIL_FEEDBACK").value, chineseFeedback);
    EXPECT_EQ(row<CommonTemplate>("Google:THIS_APP_ID").value, appId);
    // Both languages need the same number of story lines.
    EXPECT_EQ(ConfigDataTemplate<StoryTemplate>::mapdata().size(), storyKeys);
}

TEST_F(TablesTest, GradesFollowEachDishsOwnThresholds) {
    struct Case {
        int dish, score, grade;
    };
    // The pairs sit on both sides of a limit: for dish 10, grade 4 starts at 290, 3 at 232 and 2
    // at 185. Lower scores, even negative ones, give 1. Grade 0 is kept for a dish without a row,
    // such as 99 or -1.
    const Case cases[] = {{10, 290, 4}, {10, 289, 3}, {10, 232, 3}, {10, 231, 2}, {10, 185, 2}, {10, 184, 1},
                          {10, -5, 1},  {44, 500, 4}, {44, 230, 3}, {44, 229, 2}, {44, 172, 2}, {44, 171, 1},
                          {32, 0, 4},   {32, 999, 4}, {74, 64, 2},  {74, 63, 1},  {99, 500, 0}, {-1, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(gradeOfScore(c.dish, c.score), c.grade) << c.dish << " " << c.score;

    // The share is the score over the full score, held between 0 and 1: 145 of 290 is a half, 400
    // stops at 1 and -10 at 0.
    EXPECT_FLOAT_EQ(shareOfScore(10, 145), 0.5f);
    EXPECT_FLOAT_EQ(shareOfScore(10, 400), 1);
    EXPECT_FLOAT_EQ(shareOfScore(10, -10), 0);
    // Dish 32 has the top grade from score 0 on, and its share there is 1, where dividing zero by
    // zero would give no number.
    EXPECT_FLOAT_EQ(shareOfScore(32, 0), 1);
    EXPECT_FLOAT_EQ(shareOfScore(99, 100), 0) << "a dish without a row has no share";

    const auto& scores = ConfigDataTemplate<ScoreTemplate>::mapdata();
    EXPECT_EQ(scores.size(), 35u);
    // The top grade starts at the full score, so grade 4 and a share of 1 are reached together.
    for (const auto& [key, score] : scores) EXPECT_EQ(score->minScore4, score->fullScore) << key;
}

TEST_F(TablesTest, PraiseTakesTheDishsOwnRowElseTheStepsRow) {
    struct Case {
        int step, dish, threshold;
    };
    // Step 7 shows the choice: dish 23 has its own 180, while 22 and 10 get the step's 120.
    const Case cases[] = {{7, 23, 180}, {7, 22, 120},  {7, 10, 120},  {11, 21, 100}, {11, 24, 130}, {23, 62, 130},
                          {23, 20, 90}, {32, 30, 999}, {40, 50, 999}, {2, 10, -1},   {24, 20, 0},   {6, 10, 45}};
    for (const Case& c : cases) EXPECT_EQ(praiseThreshold(c.step, c.dish), c.threshold) << c.step << "-" << c.dish;
    // Dish 99 has no row of its own, so these answers come from the step rows, which must cover
    // steps 1 to 50.
    for (int step = 1; step <= 50; ++step) EXPECT_TRUE(praiseThreshold(step, 99).has_value()) << step;
    // An unknown step gives an empty result instead of a number, because -1 and 0 are real
    // thresholds above.
    EXPECT_FALSE(praiseThreshold(51, 10).has_value());
    EXPECT_EQ(ConfigDataTemplate<ModelScoreTemplate>::mapdata().size(), 63u);
}

TEST_F(TablesTest, TalksAreReadByLineNumberUpToTheFirstGap) {
    auto keys = [](int story, int talk) {
        std::vector<std::string> result;
        for (const StoryTemplate* line : storyTalk(story, talk)) result.push_back(line->key);
        return result;
    };
    const auto arrival = keys(44, 1);
    ASSERT_EQ(arrival.size(), 10u);
    EXPECT_EQ(arrival[1], "44-1:2");
    EXPECT_EQ(arrival.back(), "44-1:10");
    // A story that doesn't exist and a fourth talk both give an empty list, not a failure.
    EXPECT_TRUE(keys(15, 1).empty());
    EXPECT_TRUE(keys(14, 4).empty());

    std::map<int, size_t> lines;
    int talks = 0;
    // Seven stories, 14 to 74 in steps of ten, with three talks each make the 21 talks.
    for (int story = 14; story <= 74; story += 10) {
        for (int talk = 1; talk <= 3; ++talk) {
            lines[story] += keys(story, talk).size();
            talks += !keys(story, talk).empty();
        }
    }
    EXPECT_EQ(talks, 21);
    // Reading stops at a gap, so a line behind one would be missing from the sums below, which add
    // up to 74.
    EXPECT_EQ(ConfigDataTemplate<StoryTemplate>::mapdata().size(), 74u) << "every line belongs to a talk without gaps";
    EXPECT_EQ(lines, (std::map<int, size_t>{{14, 7}, {24, 10}, {34, 8}, {44, 19}, {54, 11}, {64, 9}, {74, 10}}));
}

TEST_F(TablesTest, EveryVoicedLineHasItsSoundAndTheChefSpeaksInTheChosenVoice) {
    const StoryTemplate& welcome = row<StoryTemplate>("14-1:2");
    EXPECT_EQ(spokenVoiceKey(welcome, true), "Boy:100");
    EXPECT_EQ(spokenVoiceKey(welcome, false), "Girl:100");
    // Keys outside the chefs' range come back unchanged, so "Girl:005" stays a girl's voice even
    // though the boy is chosen.
    EXPECT_EQ(spokenVoiceKey(row<StoryTemplate>("14-1:1"), true), "Npc01:001");
    EXPECT_EQ(spokenVoiceKey(row<StoryTemplate>("64-1:4"), true), "Girl:005");
    // The key decides, not the speaker: only "Mc:100" to "Mc:116" have the chefs' two voices.
    const std::pair<const char*, const char*> voices[] = {
        {"Mc:100", "Boy:100"}, {"Mc:116", "Boy:116"}, {"Mc:099", "Mc:099"}, {"Mc:117", "Mc:117"}, {"Mc:1x0", "Mc:1x0"}};
    for (const auto& [key, spoken] : voices) {
        EXPECT_EQ(spokenVoiceKey(StoryTemplate{"x-1:1", 1, key, "?"}, true), spoken) << key;
    }

    // This line is silent because its voice key leads to a row without files; "54-1:4" is silent
    // because it has no voice key.
    const StoryTemplate& wordless = row<StoryTemplate>("44-1:9");
    EXPECT_EQ(wordless.text, "。。。。");
    EXPECT_EQ(row<SoundTemplate>(spokenVoiceKey(wordless, true)).files, "");
    EXPECT_EQ(row<StoryTemplate>("54-1:4").voiceKey, "");

    for (const auto& [key, line] : ConfigDataTemplate<StoryTemplate>::mapdata()) {
        EXPECT_FALSE(line->text.empty()) << key;
        if (line->voiceKey.empty()) continue;
        // Both voices are tried, since the boy's and the girl's sounds are separate rows and one
        // could be missing.
        for (bool boy : {true, false}) EXPECT_TRUE(hasSoundKey(spokenVoiceKey(*line, boy))) << key;
    }

    speak(0);
    EXPECT_EQ(row<StoryTemplate>("44-1:9").text, "...");
    EXPECT_EQ(row<StoryTemplate>("24-3:1").text, "... (Have nothing to say)");
    EXPECT_EQ(row<StoryTemplate>("54-2:3").text, "... (Seems agree)");
    // Seven lines share this text and voice key, which the count of different story texts in the
    // bubble test relies on.
    for (const char* promise : {"14-3:2", "24-3:3", "34-3:2", "44-3:3", "54-3:3", "64-3:2", "74-3:2"}) {
        EXPECT_EQ(row<StoryTemplate>(promise).text, "Yeah, we promise!") << promise;
        EXPECT_EQ(row<StoryTemplate>(promise).voiceKey, "Mc:102") << promise;
    }
}

TEST_F(TablesTest, StoreValuesAreNeutralAndTheShareTextCarriesTheLink) {
    for (int language : {kLanguageChinese, 0}) {
        speak(language);
        const std::string id = row<CommonTemplate>("Google:THIS_APP_ID").value;
        EXPECT_THAT(id, ::testing::MatchesRegex("[A-Z0-9]{13}"));
        const std::string link = row<CommonTemplate>("Google:THIS_APP_STORE_URL_LONG").value;
        EXPECT_TRUE(link.starts_with("https://store.example.com/")) << link;
        EXPECT_THAT(row<CommonTemplate>("Google:THIS_APP_STORE_URL").value, ::testing::HasSubstr("com.example."));

        const auto feedback = split(row<CommonTemplate>("Google:EMAIL_FEEDBACK").value, '|');
        ASSERT_EQ(feedback.size(), 2u);
        EXPECT_TRUE(feedback[0].ends_with("@example.com"));
        EXPECT_TRUE(feedback[1].ends_with(" V"));

        std::string share = row<CommonTemplate>("Google:EMAIL_SHARE").value;
        const auto parts = split(share, '|');
        // The text starts and ends with a bar, so two filled fields give four parts, the outer
        // ones empty.
        ASSERT_EQ(parts.size(), 4u) << share;
        EXPECT_EQ(parts[0], "");
        EXPECT_EQ(parts[1], "Marevo!");
        EXPECT_EQ(parts[3], "");
        const size_t at = share.find("%s");
        ASSERT_NE(at, std::string::npos);
        // There must be exactly one placeholder, because a single link is put in and a second "%s"
        // would stay visible.
        EXPECT_EQ(share.find("%s", at + 1), std::string::npos);
        share.replace(at, 2, link);
        // Once filled in, the link must stand directly before the closing bar.
        EXPECT_TRUE(share.ends_with(link + "|"));
    }
}

}  // namespace
}  // namespace marevo
