// Where in a text a reader stopped, as people count it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace marevo {

/// "line L, column C" of a byte offset, both counted from 1.
inline std::string placeOf(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const size_t line = 1 + std::count(before.begin(), before.end(), '\n');
    const size_t lineStart = before.rfind('\n');
    const size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", line, column);
}

}  // namespace marevo
