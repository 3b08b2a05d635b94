// The desktop program from its command line to its exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace marevo {

/// Reads the options, finds the asset pack and the data folder, opens the window, starts the game (or the engine's
/// own scene when no game has registered itself) and runs the frame loop until the window is closed or the program
/// is told to end. Help and the version go to `out`; whatever stops it from starting is one line on `err`, with a
/// status that is not 0.
int runDesktop(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

/// Where the program looks for the pack when no --assets is given, in order: one beside the program, one folder
/// above it, the installed one (share/marevo/assets above the program's folder), then the pack that the build wrote.
std::vector<std::string> assetPackCandidates(const std::string& programPath);

}  // namespace marevo
