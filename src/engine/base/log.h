// The log: one line on stderr for each message. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace marevo {

enum class LogLevel { Debug, Warning, Error };

void logLine(LogLevel level, const std::string& text);

/// Shown only after `setDebugLog(true)`.
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// Something that the game relies on is missing or broken. Name it. Tests and play-throughs fail on such a line.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

void setDebugLog(bool shown);
/// The number of error lines since the program started.
int loggedErrorCount();

/// Hears every line, debug lines too, in place of stderr. An empty function brings stderr back.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);

}  // namespace marevo
