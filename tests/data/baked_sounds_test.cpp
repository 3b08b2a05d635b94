#include "data/config_language_setting.h"
#include "data/sound_template.h"
#include "engine/audio/sound_clip.h"
#include "engine/io/settings.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace marevo {
namespace {

std::set<std::string> filesOf(const std::string& joined) {
    std::set<std::string> files;
    std::istringstream in(joined);
    for (std::string file; std::getline(in, file, ':');) {
        if (!file.empty()) files.insert(file);
    }
    return files;
}

// Every file that a key of the sound table names is in the baked pack and decodes to a sound of some length.
TEST(BakedSounds, EveryFileThatTheSoundTableNamesIsInThePackAndDecodes) {
    test::TempFolder folder;
    Settings::instance().open(folder.path() / "settings");
    ConfigLanguageSetting::instance()->setCurLanguage(kLanguageChinese);

    std::set<std::string> named;
    for (const auto& [key, sound] : ConfigDataTemplate<SoundTemplate>::mapdata()) named.merge(filesOf(sound->files));
    ASSERT_EQ(named.size(), 379u);
    for (const std::string& file : named) {
        const auto path = std::filesystem::path(test::assetsFolder()) / file;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << file << " is not in the pack";
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const auto clip = decodeMp3(bytes, false);
        ASSERT_TRUE(clip) << file << " does not decode";
        EXPECT_GT(clip->seconds(), 0.05) << file;
    }
}

// The keys that have a row but play nothing on purpose name no file at all.
TEST(BakedSounds, TheSilentKeysNameNoFile) {
    test::TempFolder folder;
    Settings::instance().open(folder.path() / "settings");
    ConfigLanguageSetting::instance()->setCurLanguage(kLanguageChinese);
    for (const char* key : {"Boy:107", "Girl:107", "P000:015"}) {
        const SoundTemplate* sound = ConfigDataTemplate<SoundTemplate>::Tem(key);
        ASSERT_NE(sound, nullptr) << key;
        EXPECT_TRUE(filesOf(sound->files).empty()) << key;
    }
}

}  // namespace
}  // namespace marevo
