// The game's current language, which chooses the rows of the translated tables.
#pragma once

#include <string>

namespace marevo {

/// The language that the player's tables speak. A stored choice wins over the device's language.
class ConfigLanguageSetting {
public:
    /// The one setting of the process, made on first use from the stored choice or the device.
    static ConfigLanguageSetting* instance();
    /// Deletes the setting; the next `instance` makes it anew.
    static void release();

    /// Reads the stored "LanguageType" (-1 or absent: the device's language), takes it and returns it.
    int queryUsedLanguage();
    /// Stores the choice and writes the settings store at once.
    void setCurLanguage(int language);

    int getCurLanguage() const { return curLanguage; }
    std::string getCurLanguageName() const { return languageName; }

    /// "English", "Chinese", ... by the device numbering; "Default" for a number without a name of its own.
    static std::string calcLanguageName(int language);

private:
    ConfigLanguageSetting() = default;

    static ConfigLanguageSetting* s_pInstance;
    std::string languageName;
    int curLanguage = 0;
};

/// The language number of Chinese, which every launch sets, and the name that selects the Chinese rows.
inline constexpr int kLanguageChinese = 1;
inline constexpr const char* kChineseName = "Chinese";

}  // namespace marevo
