// Writing files so that a crash or a power cut leaves either the old bytes or the new ones, never a mixture.
#pragma once

#include <string>

namespace marevo::durable {

/// Writes the bytes to a new file beside `path` and syncs it; returns that file's name, or "" on failure (logged,
/// and nothing is left behind).
std::string writeSyncedBeside(const std::string& path, const std::string& bytes);
/// Renames `from` over `to` and syncs the folder, so that the rename itself survives a power cut. A failure is
/// logged and leaves both files as they were.
bool replace(const std::string& from, const std::string& to);

}  // namespace marevo::durable
