// Catches the error lines that a test provokes, so that it can check them and nothing else reaches the log.
#pragma once

#include "engine/base/log.h"

#include <string>
#include <vector>

namespace marevo::test {

/// While it lives, error lines are kept in `errors` instead of being written.
class ErrorLog {
public:
    ErrorLog() {
        setLogSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) errors.push_back(text);
        });
    }
    ~ErrorLog() { setLogSink({}); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> errors;
};

}  // namespace marevo::test
