/*
 * Cuts a text into coloured runs and paints a label with them. parseString walks the text with one
 * position and returns the runs in reading order; formatLabelWithColor joins their words, sets
 * them on the label and then colours each run by its range. The ranges count code points, not
 * bytes, so text beyond ASCII keeps its colours in place.
 */
#include "core/simple_html_parse.h"

#include "engine/nodes/label.h"

#include <cstdlib>

namespace marevo {
namespace {

constexpr const char* kTagName = "color";
constexpr size_t kTagNameLength = 5;
constexpr const char* kClosingTag = "</color>";
constexpr size_t kClosingTagLength = 8;
constexpr Color3 kPlainColor{255, 255, 255};

size_t codePoints(const std::string& text) {
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

Color3 SimpleHtmlParse::int2ccc3(unsigned long rgb) {
    return {static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
            static_cast<uint8_t>(rgb & 0xFF)};
}

std::vector<FormatString> SimpleHtmlParse::parseString(const std::string& text) {
    std::vector<FormatString> segments;
    const auto white = [&](size_t from, size_t count) { segments.push_back({kPlainColor, text.substr(from, count)}); };
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('<', pos);
        if (open == std::string::npos) {
            white(pos, std::string::npos);
            break;
        }
        if (open > pos) {
            white(pos, open - pos);
            // The position now stands on the "<", which the next pass examines as a tag.
            pos = open;
            continue;
        }
        size_t name = pos + 1;
        const bool closing = name < text.size() && text[name] == '/';
        if (closing) ++name;
        if (closing || text.compare(name, kTagNameLength, kTagName) != 0) {
            // Not an opening colour tag: its "<" (or "</") is dropped and the rest reads as plain text.
            pos = name;
            continue;
        }
        const size_t equals = text.find('=', name);
        const size_t close = equals == std::string::npos ? std::string::npos : text.find('>', equals);
        const size_t end = close == std::string::npos ? std::string::npos : text.find(kClosingTag, close + 1);
        if (end == std::string::npos) {
            // A tag that is never closed colours nothing: the rest of the text stays as it was written.
            white(pos, std::string::npos);
            break;
        }
        // Reading stops at the first character that is not a hex digit; a value without any gives
        // 0, which is black.
        const Color3 color = int2ccc3(std::strtoul(text.substr(equals + 1, close - equals - 1).c_str(), nullptr, 16));
        // The words inside are not parsed again, so a tag nested in them stays visible as text.
        segments.push_back({color, text.substr(close + 1, end - close - 1)});
        pos = end + kClosingTagLength;
    }
    return segments;
}

void SimpleHtmlParse::formatLabelWithColor(Label* label, const std::string& text) {
    if (!label) return;
    label->removeAllChildren();
    const std::vector<FormatString> segments = parseString(text);
    std::string whole;
    for (const FormatString& segment : segments) whole += segment.text;
    label->setString(whole);
    // Ranges of an earlier text would otherwise stay on the new one.
    label->clearTextColorRanges();
    size_t first = 0;
    for (const FormatString& segment : segments) {
        // For ab<color=FF0000>cd</color>ef the ranges start at 0, 2 and 4, each 2 long.
        const size_t count = codePoints(segment.text);
        const Color3 c = segment.color;
        label->setTextColorRange(first, count, Color4::of(c));
        first += count;
    }
}

}  // namespace marevo
