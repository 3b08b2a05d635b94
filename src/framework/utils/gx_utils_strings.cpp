// Comparing, replacing, splitting and reading numbers, positions and colours out of texts.
#include "framework/utils/gx_utils.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>

namespace marevo {

// A null `b` equals nothing. The test comes first because comparing a `std::string` with a null
// pointer is undefined.
bool GXUtils::equals(const std::string& a, const char* b) { return b && a == b; }

// Two null pointers do not count as equal either.
bool GXUtils::equals(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

bool GXUtils::startWith(const std::string& text, const std::string& prefix) { return text.find(prefix) == 0; }

bool GXUtils::endWith(const std::string& text, const std::string& suffix) {
    // The last occurrence decides: in "a.png.png" the suffix ".png" is found at 5, and 5 + 4 is
    // the length 9. An empty suffix always matches.
    const size_t at = text.rfind(suffix);
    return at != std::string::npos && at + suffix.size() == text.size();
}

// Replaces the first occurrence only and tells whether there was one, which `replaceAll` uses as
// its loop condition.
bool GXUtils::replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

std::string GXUtils::replace(const char* text, const std::string& from, const std::string& to) {
    std::string result = text ? text : "";
    replace(result, from, to);
    return result;
}

void GXUtils::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` is found in every text, so the loops below would not end.
    if (from.empty()) return;
    if (to.find(from) != std::string::npos) {
        // Searching again from the start would find the replacement itself without end: one pass instead.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        return;
    }
    // Starts over after each replacement, so matches that only arise by replacing go too: removing
    // "ab" from "aabb" gives "ab" and then an empty text.
    while (replace(text, from, to)) {
    }
}

std::string GXUtils::replaceAll(const char* text, const std::string& from, const std::string& to) {
    std::string result = text ? text : "";
    replaceAll(result, from, to);
    return result;
}

// Pads with zeros up to `width` and never cuts: 7 at width 3 gives "007", 1234 stays "1234".
void GXUtils::stringAddInt(std::string& text, int n, int width) { text += fmt::format("{:0{}d}", n, width); }

std::string GXUtils::stringAddInt(const char* text, int n, int width) {
    std::string result = text ? text : "";
    stringAddInt(result, n, width);
    return result;
}

// Each character of `delimiters` separates, and a run of them counts as one: "a,,b" gives "a" and
// "b". A leading delimiter yields an empty first part, a trailing one yields nothing. Parts are
// appended to `out`.
void GXUtils::split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out) {
    size_t at = 0;
    while (true) {
        const size_t end = text.find_first_of(delimiters, at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at));
            return;
        }
        out.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(delimiters, end);
        if (at == std::string::npos) return;
    }
}

// Appends to `out`. For "12,5" the first round takes 0 to 2 and adds 12, the second takes 3 to 4
// and adds 5, then `start` is past the text and the loop ends. A trailing comma adds nothing.
void GXUtils::parseIntString(const std::string& text, std::vector<int>& out) {
    if (text.empty()) return;
    size_t start = 0;
    size_t end = text.find(',', 1);
    if (end == std::string::npos) end = text.size();
    while (end != std::string::npos && end > start) {
        out.push_back(std::atoi(text.substr(start, end - start).c_str()));
        start = end + 1;
        const size_t next = text.find(',', end + 2);
        if (next != std::string::npos) {
            end = next;
        } else {
            end = start < text.size() ? text.size() : std::string::npos;
        }
    }
}

void GXUtils::parsePositionCString(const char* text, float& x, float& y) {
    if (!text) return;
    const std::string_view position(text);
    const size_t comma = position.find(',');
    // Without a comma `x` and `y` keep what the caller put in them.
    if (comma == std::string_view::npos) return;
    // The first and the last character are the braces, whatever they are.
    const std::string first(position.substr(1, comma - 1));
    // In "{12,34}" the comma is at 3 and the last character at 6, so the parts are "12" and "34".
    const size_t last = position.size() - 1;
    const std::string second(last > comma + 1 ? position.substr(comma + 1, last - comma - 1) : std::string_view());
    x = static_cast<float>(std::strtod(first.c_str(), nullptr));
    y = static_cast<float>(std::strtod(second.c_str(), nullptr));
}

void GXUtils::parsePositionString(const std::string& text, float& x, float& y) {
    parsePositionCString(text.c_str(), x, y);
}

Color3 GXUtils::parseColorString(const std::string& text) {
    const size_t bar1 = text.find('|');
    // The check avoids `npos + 1`, which wraps to 0 and would search from the start.
    const size_t bar2 = bar1 == std::string::npos ? bar1 : text.find('|', bar1 + 1);
    if (bar2 == std::string::npos) return kBlack;
    // Only the low eight bits of a number are kept, so 300 becomes 44.
    auto channel = [&](size_t from, size_t to) {
        return static_cast<uint8_t>(std::atoi(text.substr(from, to - from).c_str()) & 0xff);
    };
    return {channel(0, bar1), channel(bar1 + 1, bar2), channel(bar2 + 1, text.size())};
}

}  // namespace marevo
