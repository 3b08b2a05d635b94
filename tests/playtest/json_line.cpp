/*
 * Builds a JSON object as text, member by member: each add writes the quoted name through key()
 * and then its value, and returns the line so that calls can be chained.
 */
#include "json_line.h"

#include <fmt/core.h>

namespace marevo::playtest {

void JsonLine::key(const std::string& name) {
    // Empty text means this is the first member, which takes no comma before it.
    if (!_members.empty()) _members += ',';
    _members += jsonQuoted(name) + ':';
}

JsonLine& JsonLine::add(const std::string& name, long value) {
    key(name);
    _members += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::add(const std::string& name, double value, int decimals) {
    key(name);
    _members += fmt::format("{:.{}f}", value, decimals);
    return *this;
}

JsonLine& JsonLine::add(const std::string& name, const std::string& text) {
    key(name);
    _members += jsonQuoted(text);
    return *this;
}

JsonLine& JsonLine::add(const std::string& name, const std::vector<int>& values) {
    key(name);
    _members += '[';
    for (size_t i = 0; i < values.size(); ++i) _members += (i ? "," : "") + std::to_string(values[i]);
    _members += ']';
    return *this;
}

std::string jsonQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\', quoted += static_cast<char>(c);
        else if (c == '\n')
            quoted += "\\n";
        else if (c < 0x20)
            quoted += fmt::format("\\u{:04x}", c);
        else
            quoted += static_cast<char>(c);
    }
    return quoted + '"';
}

}  // namespace marevo::playtest
