/*
 * Works out the current language number and keeps it with its name. The first instance call loads
 * both through queryUsedLanguage; setCurLanguage stores a new choice and updates both together.
 * ConfigDataTemplate compares the name at each lookup and chooses its rows again when it has
 * changed, so the tables need no notice of a switch.
 */
#include "data/config_language_setting.h"

#include "engine/base/language.h"
#include "engine/io/settings.h"

#include <array>

namespace marevo {
namespace {

constexpr const char* kStoredKey = "LanguageType";
constexpr int kUseDevice = -1;

// By the device numbering. Dutch (6) has no name of its own and falls to the default rows.
constexpr std::array<const char*, 13> kNames{"English",   "Chinese",    "French",  "Italian", "German",
                                             "Spanish",   "Default",    "Russian", "Korean",  "Japanese",
                                             "Hungarian", "Portuguese", "Arabic"};
constexpr const char* kDefaultName = "Default";

}  // namespace

ConfigLanguageSetting* ConfigLanguageSetting::s_pInstance = nullptr;

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_pInstance) {
        s_pInstance = new ConfigLanguageSetting;
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance;
}

// Pointers from earlier instance calls dangle after this, so fetch the setting anew.
void ConfigLanguageSetting::release() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

int ConfigLanguageSetting::queryUsedLanguage() {
    int language = Settings::instance().getInt(kStoredKey, kUseDevice);
    if (language == kUseDevice) language = static_cast<int>(deviceLanguage());
    curLanguage = language;
    languageName = calcLanguageName(language);
    return language;
}

void ConfigLanguageSetting::setCurLanguage(int language) {
    Settings& settings = Settings::instance();
    settings.setInt(kStoredKey, language);
    settings.flush();
    settings.flushPending();
    curLanguage = language;
    languageName = calcLanguageName(language);
}

std::string ConfigLanguageSetting::calcLanguageName(int language) {
    // Tested before indexing, since the stored number may lie outside the array: 1 gives
    // "Chinese", 13 gives "Default".
    if (language < 0 || language >= static_cast<int>(kNames.size())) return kDefaultName;
    return kNames[language];
}

}  // namespace marevo
