// The desktop program's command line, and the folders it falls back on.
#pragma once

#include "engine/base/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marevo {

/// What the player asked for when starting the game.
struct DesktopOptions {
    std::optional<Size> size;  // pixels of the window; its shape is kept when the window changes
    bool fullscreen = false;
    std::string data;    // the writable folder; empty for the user's data folder
    std::string assets;  // the baked pack; empty for the one that the build wrote
};

/// Either options to run with, or a text and the status to end with at once: help and version (status 0, for
/// standard output), or one line that names what is wrong (status 2, for standard error).
struct ParsedOptions {
    std::optional<DesktopOptions> options;
    int status = 0;
    std::string text;
};

/// The most and the least a window may be in either direction, and the shapes it may have (width over height).
inline constexpr int kLeastWindowWidth = 320, kLeastWindowHeight = 180, kMostWindowSide = 16384;
inline constexpr Size kNarrowestShape{4, 3}, kWidestShape{16, 9};

ParsedOptions parseOptions(int argc, const char* const* argv);

/// `$XDG_DATA_HOME/marevo` (when it is an absolute path) or `$HOME/.local/share/marevo`; empty when neither is set.
using Environment = std::function<std::string(const char* name)>;
std::string defaultDataFolder(const Environment& environment);

/// The pack named on the command line, else the first of the candidates that holds a baked pack; empty when there
/// is none. A pack is a folder with the pack's basic pictures in it.
std::string findAssetPack(const std::string& option, const std::vector<std::string>& candidates);
bool isAssetPack(const std::string& folder);

}  // namespace marevo
