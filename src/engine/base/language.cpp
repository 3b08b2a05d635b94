#include "engine/base/language.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace marevo {
namespace {

constexpr int kNoChoice = -1;

// ISO 639-1 codes, in the game's numbering.
constexpr std::array<std::string_view, 13> kCodes = {"en", "zh", "fr", "it", "de", "es", "nl",
                                                     "ru", "ko", "ja", "hu", "pt", "ar"};

std::atomic<int> chosen = kNoChoice;

// The language of one locale name such as "fr_CA.UTF-8", "zh-Hans" or "pt".
std::optional<DeviceLanguage> languageOf(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code.size() != 2) return std::nullopt;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < kCodes.size(); ++i) {
        if (lower(code[0]) == kCodes[i][0] && lower(code[1]) == kCodes[i][1]) return static_cast<DeviceLanguage>(i);
    }
    return std::nullopt;
}

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DeviceLanguage deviceLanguage() {
    if (const int language = chosen; language != kNoChoice) return static_cast<DeviceLanguage>(language);
    // LANGUAGE is a list of preferences separated by colons: the first one known here wins.
    for (std::string_view list = variable("LANGUAGE"); !list.empty();) {
        const size_t colon = list.find(':');
        if (const auto language = languageOf(list.substr(0, colon))) return *language;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // Of the locale variables, the first one set decides, as it does for the C library.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = variable(name);
        if (!locale.empty()) return languageOf(locale).value_or(DeviceLanguage::English);
    }
    return DeviceLanguage::English;
}

void setDeviceLanguage(DeviceLanguage language) { chosen = static_cast<int>(language); }

}  // namespace marevo
