/*
 * Checks how the command line becomes options, where the player's data goes and which asset pack
 * is picked. The option tests go through parse() and look at the three parts of its result: the
 * options, which are absent when the program should end at once, the exit status and the text to
 * print. The folder tests hand in their own environment lookup and temporary folders, so the real
 * user's settings play no part.
 */
#include "desktop/options.h"

#include "support/paths.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace marevo {
namespace {

// Taken by value so that the program's name can go in front, where main's argv has it. There is no
// null pointer at the end as in a real argv, so the parser has to go by the count.
ParsedOptions parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "marevo");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, EachOptionIsRead) {
    const ParsedOptions parsed =
        parse({"--size", "1024x768", "--fullscreen", "--data", "/tmp/progress", "--assets", "/tmp/pack"});
    ASSERT_TRUE(parsed.options) << parsed.text;
    EXPECT_EQ(parsed.options->size, Size(1024, 768));
    EXPECT_TRUE(parsed.options->fullscreen);
    EXPECT_EQ(parsed.options->data, "/tmp/progress");
    EXPECT_EQ(parsed.options->assets, "/tmp/pack");

    const ParsedOptions none = parse({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->size);
    EXPECT_FALSE(none.options->fullscreen);
    EXPECT_EQ(none.options->data, "");
}

TEST(Options, SizesFromFourByThreeToSixteenByNineAreTaken) {
    // Both ends belong to the range: 800x600 is exactly 4:3 and 1280x720 exactly 16:9. 1363x768 is
    // just inside, as 1363 * 9 = 12267 and 768 * 16 = 12288.
    for (const char* size : {"800x600", "1024x768", "1280x720", "1920x1080", "1363x768", "1440x900", "320x180"}) {
        const ParsedOptions parsed = parse({"--size", size});
        EXPECT_TRUE(parsed.options) << size << ": " << parsed.text;
    }
}

TEST(Options, AWrongOptionEndsWithOneLineThatNamesIt) {
    // The second part of a pair is what the message has to repeat. 160x90 and 32000x18000 are
    // 16:9, so they are refused for their size and not their shape.
    const std::vector<std::pair<std::vector<const char*>, const char*>> wrong = {
        {{"--size", "1280x1024"}, "1280x1024"},  // narrower than 4:3
        {{"--size", "2560x1080"}, "2560x1080"},  // wider than 16:9
        {{"--size", "160x90"}, "160x90"},
        {{"--size", "32000x18000"}, "32000x18000"},
        {{"--size", "1280"}, "1280"},
        {{"--size", "1280x720x3"}, "1280x720x3"},
        {{"--size", "-1280x720"}, "-1280x720"},
        {{"--size", "wide"}, "wide"},
        {{"--size"}, "--size"},
        {{"--colour", "blue"}, "--colour"},
        {{"level7"}, "level7"},
        {{"--data", ""}, "--data"},
        {{"--fullscreen=maybe"}, "fullscreen"},
    };
    for (const auto& [arguments, named] : wrong) {
        const ParsedOptions parsed = parse(arguments);
        EXPECT_FALSE(parsed.options) << named;
        EXPECT_EQ(parsed.status, 2) << named;
        EXPECT_EQ(parsed.text.find('\n'), std::string::npos) << parsed.text;
        // rfind() from position 0 can match nowhere but at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(parsed.text.rfind("marevo: ", 0), 0u) << parsed.text;
        EXPECT_NE(parsed.text.find(named), std::string::npos) << parsed.text;
    }
}

TEST(Options, HelpAndVersionEndAtOnceWithoutFailing) {
    const ParsedOptions help = parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--size", "--fullscreen", "--data", "--assets", "--help", "--version"}) {
        EXPECT_NE(help.text.find(option), std::string::npos) << option;
    }
    const ParsedOptions version = parse({"--version"});
    EXPECT_FALSE(version.options);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text, "marevo " MAREVO_VERSION "\n");
}

TEST(Options, DataFolderFollowsTheUsersDataHome) {
    using Variables = std::map<std::string, std::string>;
    const std::vector<std::pair<Variables, std::string>> cases = {
        {{{"XDG_DATA_HOME", "/data/home"}, {"HOME", "/home/ann"}}, "/data/home/marevo"},
        {{{"XDG_DATA_HOME", "relative/home"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/marevo"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/marevo"},
        {{}, ""},
    };
    for (const auto& [variables, wanted] : cases) {
        // An unset variable reads as an empty string.
        auto environment = [&variables](const char* name) {
            auto found = variables.find(name);
            return found == variables.end() ? std::string() : found->second;
        };
        EXPECT_EQ(defaultDataFolder(environment), wanted);
    }
}

TEST(Options, PackIsTheNamedFolderOrTheFirstCandidateThatHoldsOne) {
    test::TempFolder empty, first, second;
    first.write("base/none.png", "png");
    second.write("base/none.png", "png");
    const std::string a = first.path().string(), b = second.path().string(), none = empty.path().string();
    // Candidates are tried in order: an empty folder and one that does not exist are passed over,
    // and the first that holds a pack wins over the later one.
    EXPECT_EQ(findAssetPack("", {none, "/no/such/folder", a, b}), a);
    EXPECT_EQ(findAssetPack(b, {a}), b);
    // A named folder that holds no pack is not replaced by another.
    EXPECT_EQ(findAssetPack(none, {a}), "");
    EXPECT_EQ(findAssetPack("", {none}), "");
}

}  // namespace
}  // namespace marevo
