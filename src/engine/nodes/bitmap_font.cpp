/*
 * Reads bitmap font descriptions in text form and answers questions about their characters,
 * kerning and page textures. A font is looked up by file name in a process-wide map; on a miss the
 * file is read, parsed line by line, checked and stored. Failed loads are not stored, so they are
 * tried again on the next request. Page pictures are fetched through the texture cache when asked
 * for, not while parsing.
 */
#include "engine/nodes/bitmap_font.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/texture_cache.h"

#include <fmt/format.h>

#include <charconv>
#include <memory>

namespace marevo {

namespace {

// The pairs name=value of one line; values may be quoted.
std::map<std::string, std::string, std::less<>> fieldsOf(std::string_view line) {
    std::map<std::string, std::string, std::less<>> fields;
    // Skips the tag before the first space; a line without a space has no fields.
    size_t at = line.find(' ');
    while (at != std::string_view::npos && at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        const size_t equals = line.find('=', at);
        if (equals == std::string_view::npos) break;
        std::string name(line.substr(at, equals - at));
        size_t end;
        std::string value;
        if (equals + 1 < line.size() && line[equals + 1] == '"') {
            // Quotes let a value contain spaces, as in file="my font.png". If the closing quote is
            // absent, the value runs to the end of the line.
            end = line.find('"', equals + 2);
            if (end == std::string_view::npos) end = line.size();
            value = line.substr(equals + 2, end - equals - 2);
            // Steps over the closing quote. Without one this lands past the end of the line, which
            // the loop condition catches.
            ++end;
        } else {
            // Stopping at \r keeps Windows line ends out of the last value.
            end = line.find_first_of(" \t\r", equals + 1);
            if (end == std::string_view::npos) end = line.size();
            value = line.substr(equals + 1, end - equals - 1);
        }
        fields[std::move(name)] = std::move(value);
        at = end;
    }
    return fields;
}

// A whole number of the line, or nothing when it is absent or not a number.
std::optional<long> number(const std::map<std::string, std::string, std::less<>>& fields, std::string_view name) {
    auto found = fields.find(name);
    if (found == fields.end()) return std::nullopt;
    long value = 0;
    const std::string& text = found->second;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that does not fit, so the end is compared
    // too: "12px" is refused, "-3" is accepted.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::unordered_map<std::string, std::unique_ptr<BitmapFont>>& fonts() {
    static std::unordered_map<std::string, std::unique_ptr<BitmapFont>> all;
    return all;
}

}  // namespace

// Returns a font only if the whole text holds up; one bad line rejects it. `folder` is put
// directly before page file names, so it must be empty or end in a slash. Lines with unknown tags
// are skipped.
std::optional<BitmapFont> BitmapFont::parse(std::string_view text, const std::string& folder, std::string* error) {
    BitmapFont font;
    bool common = false;
    int lineNumber = 0;
    auto fail = [&](std::string why) {
        if (error) *error = fmt::format("line {}: {}", lineNumber, why);
        return std::nullopt;
    };
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline still counts; `start` then passes the end and the loop
        // stops.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::string_view tag = line.substr(0, line.find(' '));
        const auto fields = fieldsOf(line);
        if (tag == "info") {
            font._size = static_cast<float>(number(fields, "size").value_or(0));
        } else if (tag == "common") {
            const auto height = number(fields, "lineHeight");
            if (!height || *height <= 0) return fail("no line height");
            font._lineHeight = static_cast<float>(*height);
            font._base = static_cast<float>(number(fields, "base").value_or(*height));
            common = true;
        } else if (tag == "page") {
            const auto id = number(fields, "id");
            auto file = fields.find("file");
            if (!id || *id < 0 || *id > 255 || file == fields.end() || file->second.empty()) return fail("a bad page");
            // Pages may come in any order. If id 2 comes first, the list grows to three, with
            // empty names at 0 and 1 until their lines arrive. The limit of 255 bounds this
            // growth.
            if (font._pages.size() <= static_cast<size_t>(*id)) font._pages.resize(*id + 1);
            font._pages[*id] = folder + file->second;
        } else if (tag == "char") {
            const auto id = number(fields, "id"), x = number(fields, "x"), y = number(fields, "y");
            const auto w = number(fields, "width"), h = number(fields, "height");
            const auto advance = number(fields, "xadvance");
            // Position, size and advance are required; the offsets and the page fall back to 0
            // below.
            if (!id || !x || !y || !w || !h || !advance || *id < 0 || *w < 0 || *h < 0) return fail("a bad char");
            BitmapChar c;
            c.rect = Rect(Vec2(*x, *y), Size(*w, *h));
            c.offset = Vec2(number(fields, "xoffset").value_or(0), number(fields, "yoffset").value_or(0));
            c.advance = static_cast<float>(*advance);
            c.page = static_cast<int>(number(fields, "page").value_or(0));
            font._chars[static_cast<char32_t>(*id)] = c;
        } else if (tag == "kerning") {
            const auto first = number(fields, "first"), second = number(fields, "second");
            const auto amount = number(fields, "amount");
            if (!first || !second || !amount) return fail("a bad kerning pair");
            // The order of the pair counts: 65 before 86 is a different entry from 86 before 65.
            font._kerning[{static_cast<char32_t>(*first), static_cast<char32_t>(*second)}] =
                static_cast<float>(*amount);
        }
    }
    if (!common) return fail("no common line");
    if (font._pages.empty()) return fail("no page");
    // This check waits until the text is read because a page line may follow the characters that
    // use it. A gap in the page list matters only if a character lies on it.
    for (const auto& [id, c] : font._chars) {
        if (c.page < 0 || c.page >= static_cast<int>(font._pages.size()) || font._pages[c.page].empty()) {
            return fail(fmt::format("char {} lies on a page that is not listed", static_cast<uint32_t>(id)));
        }
    }
    return font;
}

// The font belongs to the map, and the pointer holds until purgeAll(). Null means the file is
// missing or damaged, which is logged.
const BitmapFont* BitmapFont::find(const std::string& fntFile) {
    auto& all = fonts();
    if (auto found = all.find(fntFile); found != all.end()) return found->second.get();
    std::optional<std::string> text = Files::instance().read(fntFile);
    if (!text) {
        logError("bitmap font {} is missing", fntFile);
        return nullptr;
    }
    const size_t slash = fntFile.rfind('/');
    // "fonts/a.fnt" gives "fonts/", so pages are looked for beside the description; a bare "a.fnt"
    // gives an empty folder.
    const std::string folder = slash == std::string::npos ? std::string() : fntFile.substr(0, slash + 1);
    std::string error;
    std::optional<BitmapFont> font = parse(*text, folder, &error);
    if (!font) {
        logError("bitmap font {} is damaged: {}", fntFile, error);
        return nullptr;
    }
    return all.emplace(fntFile, std::make_unique<BitmapFont>(std::move(*font))).first->second.get();
}

// Destroys the stored fonts, so pointers from find() and character() must not be used afterwards.
void BitmapFont::purgeAll() { fonts().clear(); }

const BitmapChar* BitmapFont::character(char32_t codePoint) const {
    auto found = _chars.find(codePoint);
    return found == _chars.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto found = _kerning.find({first, second});
    // A pair without an entry needs no adjustment, so 0 can be added as it is.
    return found == _kerning.end() ? 0 : found->second;
}

Texture* BitmapFont::texture(int page) const {
    if (page < 0 || page >= static_cast<int>(_pages.size())) return nullptr;
    return TextureCache::instance().addImage(_pages[page]);
}

}  // namespace marevo
