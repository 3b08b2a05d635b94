/*
 * Sets the four locale variables row by row and checks which language is read from them, then
 * checks that a language set by hand wins over the environment.
 */
#include "engine/base/language.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace marevo {
namespace {

// Codes in LANGUAGE are tried in turn: "sv:ko:fr" skips sv and gives Korean, ahead of LC_ALL. An
// unsupported LC_ALL still hides LANG, so sv_SE with de_DE gives English.
TEST(DeviceLanguage, ComesFromTheEnvironmentInTheGamesNumbering) {
    const struct {
        const char *language, *all, *messages, *lang;
        DeviceLanguage expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "zh_CN.UTF-8", DeviceLanguage::Chinese},
        {nullptr, nullptr, nullptr, "nl_BE", DeviceLanguage::Dutch},
        {nullptr, nullptr, nullptr, "AR", DeviceLanguage::Arabic},
        {nullptr, nullptr, "pt_BR", "de_DE", DeviceLanguage::Portuguese},
        {nullptr, "ja_JP", "pt_BR", "de_DE", DeviceLanguage::Japanese},
        {"sv:ko:fr", "ja_JP", nullptr, nullptr, DeviceLanguage::Korean},
        {"sv", nullptr, nullptr, "hu_HU", DeviceLanguage::Hungarian},
        {nullptr, "sv_SE", nullptr, "de_DE", DeviceLanguage::English},
        {nullptr, nullptr, nullptr, "C", DeviceLanguage::English},
        {nullptr, nullptr, nullptr, nullptr, DeviceLanguage::English},
        {"", "", "", "ru_RU.KOI8-R", DeviceLanguage::Russian},
    };
    for (const auto& c : cases) {
        const std::pair<const char*, const char*> variables[] = {
            {"LANGUAGE", c.language}, {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
        // A null entry removes the variable, so neither the machine's own locale nor the previous
        // row leaks in.
        for (const auto& [name, value] : variables) value ? setenv(name, value, 1) : unsetenv(name);
        EXPECT_EQ(deviceLanguage(), c.expected) << (c.lang ? c.lang : "") << " " << (c.language ? c.language : "");
    }
    setDeviceLanguage(DeviceLanguage::Italian);
    EXPECT_EQ(deviceLanguage(), DeviceLanguage::Italian) << "the host knows better than the environment";
}

}  // namespace
}  // namespace marevo
