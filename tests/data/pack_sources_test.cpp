#include "data/config_language_setting.h"
#include "data/sound_template.h"
#include "engine/io/settings.h"
#include "support/paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace marevo {
namespace {

using ::testing::ElementsAre;

// The sound makers keep the same list of keys and files, one key a line with its files after it, which they check
// against what they bake. The game and the pack must agree on every file.
TEST(PackSources, TheSoundMakersMakeExactlyTheFilesThatTheTableNames) {
    test::TempFolder folder;
    Settings::instance().open(folder.path() / "settings");
    ConfigLanguageSetting::instance()->setCurLanguage(kLanguageChinese);

    const std::string list = test::sourceFolder() + "/art/tests/sound_table.txt";
    std::ifstream in(list);
    ASSERT_TRUE(in) << list;
    std::map<std::string, std::string> made;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        std::string key, files;
        fields >> key;
        for (std::string file; fields >> file;) files += (files.empty() ? "" : ":") + file;
        made[key] = files;
    }
    std::map<std::string, std::string> named;
    for (const auto& [key, sound] : ConfigDataTemplate<SoundTemplate>::mapdata()) named[key] = sound->files;
    EXPECT_EQ(made, named);
}

TEST(PackSources, PiggyBankLevelsAreSevenRewardsOfThreeDishesAndTheFullPig) {
    const std::string file = test::sourceFolder() + "/art/text/pigLevel.txt";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::stringstream whole;
    whole << in.rdbuf();
    // Without a closing line break, so that no reader finds a ninth, empty level.
    EXPECT_EQ(whole.str(), "18\n24\n30\n36\n42\n48\n54\n99");
}

}  // namespace
}  // namespace marevo
