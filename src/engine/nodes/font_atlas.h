// Glyph atlases: each glyph of a font at one size rendered once into pages that labels draw from.
#pragma once

#include "engine/base/geometry.h"
#include "engine/io/image.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace marevo {

class Texture;

/// Where one glyph lies on its page and how it stands on the pen. Points equal pixels.
struct Glyph {
    int page = 0;
    Rect rect;          // on the page, pixels, y down; empty for a glyph without ink, such as a space
    Vec2 bearing;       // from the pen on the baseline to the bitmap's upper left corner, y up
    float advance = 0;  // how far the pen moves
};

/// The glyphs of one TrueType font file at one pixel size, or their outlines of a given width. The first use of a
/// code point renders it into the pages; a code point the font lacks logs one error line naming it and gives null
/// ever after. Pages are kept in memory too, so their textures are made again whenever the texture cache lets them
/// go. Main thread only.
class FontAtlas {
public:
    static constexpr int kPageSide = 512;

    /// The shared atlas of that font file, pixel size and outline width (0: the glyphs themselves); null with one
    /// error line when the file cannot be read as a font.
    static FontAtlas* find(const std::string& fontFile, int pixelSize, int outline = 0);
    /// Drops every atlas (their textures stay in the texture cache until it lets them go).
    static void purgeAll();

    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph* glyph(char32_t codePoint);
    /// From one baseline to the next, and from the baseline up to the top of the line.
    float lineHeight() const { return _lineHeight; }
    float ascender() const { return _ascender; }
    int outline() const { return _outline; }
    /// The page's texture, made or brought up to date with the glyphs rendered since.
    Texture* texture(int page);

private:
    struct Face;
    FontAtlas(std::unique_ptr<Face> face, std::string key, int outline);
    bool place(int width, int height, int& page, Vec2& at);

    std::unique_ptr<Face> _face;
    std::string _key;
    int _outline;
    float _lineHeight = 0, _ascender = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_set<char32_t> _missing;
    struct Page {
        Image image;
        bool dirty = true;
        int penX = 0, penY = 0, rowHeight = 0;  // where the next glyph goes: rows filled from the top
    };
    std::vector<Page> _pages;
};

/// The file that stands for every system font name: the pack's font, or the one installed with the font package.
std::string systemFontFile();

}  // namespace marevo
