/*
 * Sends each line to the sink if one is set, otherwise to stderr, one at a time under a mutex.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace marevo {
namespace {

std::atomic<bool> debugShown = false;
std::atomic<int> errors = 0;
std::mutex writing;

LogSink& currentSink() {
    static auto* sink = new LogSink;  // static destructors may still log
    return *sink;
}

}  // namespace

void logLine(LogLevel level, const std::string& text) {
    static constexpr const char* kNames[] = {"debug", "warning", "error"};
    if (level == LogLevel::Error) ++errors;
    // Held while the sink runs, so a sink must not log or replace itself: the mutex is not
    // recursive.
    const std::lock_guard lock(writing);
    if (currentSink()) {
        // The sink gets debug lines even when setDebugLog has them hidden.
        currentSink()(level, text);
    } else if (level != LogLevel::Debug || debugShown) {
        std::fprintf(stderr, "%s: %s\n", kNames[static_cast<int>(level)], text.c_str());
    }
}

void setDebugLog(bool shown) { debugShown = shown; }

int loggedErrorCount() { return errors; }

void setLogSink(LogSink sink) {
    const std::lock_guard lock(writing);
    currentSink() = std::move(sink);
}

}  // namespace marevo
