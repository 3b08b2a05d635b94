// Bitmap fonts: the text form of ".fnt" files, whose glyphs lie ready on page pictures.
#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace marevo {

class Texture;

/// One character of a bitmap font.
struct BitmapChar {
    Rect rect;          // on its page, pixels, y down
    Vec2 offset;        // from the pen at the line's top to the rect's upper left corner, y down
    float advance = 0;  // how far the pen moves
    int page = 0;
};

/// A parsed ".fnt" file: its line height, its characters and their kerning, and the files of its pages, found
/// beside the font file.
class BitmapFont {
public:
    /// The shared font of that file; null with one error line when it is missing or damaged.
    static const BitmapFont* find(const std::string& fntFile);
    static void purgeAll();
    /// The text of a font file; `folder` is put before the page file names. The error says which line is wrong.
    static std::optional<BitmapFont> parse(std::string_view text, const std::string& folder,
                                           std::string* error = nullptr);

    float lineHeight() const { return _lineHeight; }
    /// From the line's top to the baseline.
    float base() const { return _base; }
    float size() const { return _size; }
    const BitmapChar* character(char32_t codePoint) const;
    /// The kerning between two neighbours, added to the first one's advance.
    float kerning(char32_t first, char32_t second) const;
    const std::vector<std::string>& pageFiles() const { return _pages; }
    /// The page's picture through the texture cache; null with an error line when it cannot be loaded.
    Texture* texture(int page) const;

private:
    float _lineHeight = 0, _base = 0, _size = 0;
    std::vector<std::string> _pages;
    std::unordered_map<char32_t, BitmapChar> _chars;
    std::map<std::pair<char32_t, char32_t>, float> _kerning;
};

}  // namespace marevo
