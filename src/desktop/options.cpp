/*
 * Turns the command line into options to run with, or into a text and an exit status to end with
 * at once. CLI11 splits the arguments and fills local variables; the size stays text until
 * readSize has checked its form, range and shape. The folder helpers serve the caller separately:
 * one derives the data folder from the environment, the others look on the disk for an asset pack.
 */
#include "desktop/options.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace marevo {
namespace {

namespace fs = std::filesystem;

// Also the last part of the default data folder, so another name here would leave saved progress
// behind in the old folder.
constexpr const char* kProgram = "marevo";
// Every baked pack has it: the empty picture that nodes showing nothing use.
constexpr const char* kPackMark = "base/none.png";

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

ParsedOptions failure(const std::string& what) {
    return {std::nullopt, 2, fmt::format("{}: {} (see {} --help)", kProgram, oneLine(what), kProgram)};
}

// A whole number of at most six digits, and nothing else.
std::optional<int> readSide(std::string_view text) {
    constexpr size_t kMostDigits = 6;
    int value = 0;
    // from_chars takes a leading minus, so the first character must be a digit; six digits reach
    // 999999 at most, which fits an int.
    if (text.empty() || text.size() > kMostDigits || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "WxH" in whole pixels, within the sizes and shapes that a window may have.
std::optional<std::string> readSize(const std::string& text, Size& size) {
    const size_t cross = text.find_first_of("xX");
    const auto readWidth = readSide(std::string_view(text).substr(0, cross));
    const auto readHeight =
        cross == std::string::npos ? std::nullopt : readSide(std::string_view(text).substr(cross + 1));
    if (!readWidth || !readHeight) return fmt::format("--size wants WIDTHxHEIGHT, as 1280x720, not '{}'", text);
    const int width = *readWidth, height = *readHeight;
    if (width < kLeastWindowWidth || height < kLeastWindowHeight || width > kMostWindowSide ||
        height > kMostWindowSide) {
        return fmt::format("--size {}x{} is out of range: from {}x{} to {}x{}", width, height, kLeastWindowWidth,
                           kLeastWindowHeight, kMostWindowSide, kMostWindowSide);
    }
    // Compared in whole numbers, so that 4:3 and 16:9 themselves are allowed.
    const auto w = static_cast<long>(width), h = static_cast<long>(height);
    // 1280x720 gives 11520 on both sides of the second test and passes; 1281x720 gives 11529
    // against 11520 and is too wide.
    if (w * static_cast<long>(kNarrowestShape.height) < h * static_cast<long>(kNarrowestShape.width) ||
        w * static_cast<long>(kWidestShape.height) > h * static_cast<long>(kWidestShape.width)) {
        return fmt::format("--size {}x{} has a shape the game cannot show: keep it between 4:3 and 16:9", width,
                           height);
    }
    size = Size(width, height);
    return std::nullopt;
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
    CLI::App app("Marevo: cook with the chefs of the island.", kProgram);
    std::string size;
    DesktopOptions options;
    bool version = false;
    app.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT, between 4:3 and 16:9")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the whole screen");
    app.add_option("--data", options.data, "Folder for progress and dish pictures")->type_name("DIR");
    app.add_option("--assets", options.assets, "Folder of the baked asset pack")->type_name("DIR");
    app.add_flag("--version", version, "Print the version and end");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first, or --help would end
        // with status 2.
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::ParseError& error) {
        return failure(error.what());
    }
    // Comes after parsing but before the checks below: an unknown option beats --version, while
    // the form of a size beside it is not looked at.
    if (version) return {std::nullopt, 0, fmt::format("{} {}\n", kProgram, MAREVO_VERSION)};
    if (!size.empty()) {
        Size parsed;
        if (auto wrong = readSize(size, parsed)) return failure(*wrong);
        options.size = parsed;
    }
    // count tells an option given with an empty value from one left out, which falls back to the
    // default folder.
    if (app.count("--data") && options.data.empty()) return failure("--data wants a folder");
    if (app.count("--assets") && options.assets.empty()) return failure("--assets wants a folder");
    return {options, 0, {}};
}

std::string defaultDataFolder(const Environment& environment) {
    // A relative XDG_DATA_HOME is to be ignored.
    const std::string xdg = environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return (fs::path(xdg) / kProgram).string();
    const std::string home = environment("HOME");
    if (!home.empty()) return (fs::path(home) / ".local/share" / kProgram).string();
    return {};
}

bool isAssetPack(const std::string& folder) {
    std::error_code error;
    // With an error_code, a folder that is missing or cannot be read counts as no pack instead of
    // throwing.
    return !folder.empty() && fs::is_regular_file(fs::path(folder) / kPackMark, error);
}

std::string findAssetPack(const std::string& option, const std::vector<std::string>& candidates) {
    // A named folder without a pack ends the search: falling through to the candidates would run
    // another pack than the one asked for.
    if (!option.empty()) return isAssetPack(option) ? option : std::string();
    for (const std::string& folder : candidates) {
        if (isAssetPack(folder)) return folder;
    }
    return {};
}

}  // namespace marevo
