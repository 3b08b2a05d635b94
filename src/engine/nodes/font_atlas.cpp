/*
 * Renders glyphs through FreeType and packs them into square pages in memory, which become
 * textures when something is drawn. FontAtlas::find hands out a shared atlas keyed by file, pixel
 * size and outline width. Its glyph method renders a code point at the first request, gets room
 * from place, writes the pixels into the page's image and marks the page dirty. The texture method
 * later creates or refreshes the picture in the texture cache, so it has to be called after the
 * glyphs of a drawing were requested.
 */
#include "engine/nodes/font_atlas.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include FT_GLYPH_H

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace marevo {

namespace {

constexpr int kGlyphGap = 2;     // empty pixels around each glyph, so that filtering never reaches a neighbour
// Lengths count sixty-fourths of a pixel: an advance of 800 is 12.5 pixels.
constexpr float kFixedOne = 64;  // FreeType's 26.6 fixed point

constexpr const char* kPackFont = "fonts/wqy-microhei.ttc";
constexpr const char* kInstalledFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Starts FreeType at the first call. If that fails, the handle stays null for the rest of the run
// and FontAtlas::find returns null.
FT_Library library() {
    static FT_Library shared = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) logError("FreeType cannot start");
        return made;
    }();
    return shared;
}

std::map<std::string, std::unique_ptr<FontAtlas>>& atlases() {
    static std::map<std::string, std::unique_ptr<FontAtlas>> all;
    return all;
}

// Encodes the code point as UTF-8 so that the log shows the character beside its number. U+00E9
// becomes the bytes C3 A9: 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29.
std::string describe(char32_t codePoint) {
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return fmt::format("U+{:04X} \"{}\"", static_cast<uint32_t>(codePoint), text);
}

}  // namespace

struct FontAtlas::Face {
    std::string file;
    std::string bytes;  // FreeType reads the face from here for as long as it lives
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // Members are destroyed after this body has run, so `bytes` still exists while FreeType closes
    // the face.
    ~Face() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }
};

std::string systemFontFile() {
    if (Files::instance().exists(kPackFont)) return kPackFont;
    return kInstalledFont;
}

FontAtlas* FontAtlas::find(const std::string& fontFile, int pixelSize, int outline) {
    const std::string key = fmt::format("{}|{}|{}", fontFile, pixelSize, outline);
    auto& all = atlases();
    if (auto found = all.find(key); found != all.end()) return found->second.get();
    if (pixelSize <= 0 || !library()) return nullptr;

    auto face = std::make_unique<Face>();
    face->file = fontFile;
    std::optional<std::string> bytes = Files::instance().read(fontFile);
    if (!bytes) {
        logError("font file {} is missing", fontFile);
        return nullptr;
    }
    face->bytes = std::move(*bytes);
    // Face 0 is the first one in a collection such as a .ttc. The Unicode charmap is needed
    // because glyph looks characters up by code point, and a width of 0 means the same as the
    // height. A failure stores nothing, so a later call reads the file again.
    if (FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           static_cast<FT_Long>(face->bytes.size()), 0, &face->face) != 0 ||
        FT_Select_Charmap(face->face, FT_ENCODING_UNICODE) != 0 ||
        FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        logError("font file {} is not a font that can be read", fontFile);
        return nullptr;
    }
    if (outline > 0) {
        FT_Stroker_New(library(), &face->stroker);
        // The radius is in 26.6 units too: an outline of 2 pixels gives 128.
        FT_Stroker_Set(face->stroker, static_cast<FT_Fixed>(outline * kFixedOne), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
    auto* atlas = new FontAtlas(std::move(face), "font atlas " + key, outline);
    all.emplace(key, std::unique_ptr<FontAtlas>(atlas));
    return atlas;
}

// Ends the life of the pointers that find and glyph gave out, so callers look an atlas up again
// rather than keep it.
void FontAtlas::purgeAll() { atlases().clear(); }

FontAtlas::FontAtlas(std::unique_ptr<Face> face, std::string key, int outline)
    : _face(std::move(face)), _key(std::move(key)), _outline(outline) {
    const FT_Size_Metrics& metrics = _face->face->size->metrics;
    _lineHeight = static_cast<float>(metrics.height) / kFixedOne;
    _ascender = static_cast<float>(metrics.ascender) / kFixedOne;
}

// Defined here because destroying the unique_ptr needs the full type of Face, which the header
// merely declares.
FontAtlas::~FontAtlas() = default;

const Glyph* FontAtlas::glyph(char32_t codePoint) {
    if (auto found = _glyphs.find(codePoint); found != _glyphs.end()) return &found->second;
    if (_missing.count(codePoint)) return nullptr;
    const FT_UInt index = FT_Get_Char_Index(_face->face, codePoint);
    // Index 0 means that the font has no such character. Embedded bitmaps are turned down because
    // the stroker below works on outlines.
    if (index == 0 || FT_Load_Glyph(_face->face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
        _missing.insert(codePoint);
        logError("font {} has no glyph for {}", _face->file, describe(codePoint));
        return nullptr;
    }
    Glyph made;
    // Taken before stroking, so an outlined glyph advances like the plain one.
    made.advance = static_cast<float>(_face->face->glyph->advance.x) / kFixedOne;

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(_face->face->glyph, &shape) != 0) {
        _missing.insert(codePoint);
        logError("font {} cannot render {}", _face->file, describe(codePoint));
        return nullptr;
    }
    // Replaces the shape by its outer border, which fills to the glyph grown by the outline width.
    if (_face->stroker && shape->format == FT_GLYPH_FORMAT_OUTLINE) FT_Glyph_StrokeBorder(&shape, _face->stroker, 0, 1);
    // On success `shape` becomes the bitmap, on failure it stays as it was; the single
    // FT_Done_Glyph below fits both cases.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        made.bearing = Vec2(bitmapGlyph->left, bitmapGlyph->top);
        int page = 0;
        Vec2 at;
        // A glyph without ink, or one too large for a page, keeps an empty rect but is still
        // stored with its advance.
        if (w > 0 && h > 0 && place(w, h, page, at)) {
            made.page = page;
            made.rect = Rect(at, Size(w, h));
            Image& image = _pages[page].image;
            for (int y = 0; y < h; ++y) {
                // Rows are stepped by pitch, not by width, since FreeType may pad them.
                const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
                uint8_t* out =
                    &image.pixels[((static_cast<size_t>(at.y) + y) * image.width + static_cast<size_t>(at.x)) * 4];
                // White ink, its colours multiplied by its coverage: labels tint it with their vertex colours.
                for (int x = 0; x < w; ++x, out += 4) out[0] = out[1] = out[2] = out[3] = row[x];
            }
            _pages[page].dirty = true;
        }
    }
    FT_Done_Glyph(shape);
    return &_glyphs.emplace(codePoint, made).first->second;
}

// Fills the last page in rows from left to right; earlier pages are not searched for room. With
// the pen at 490, a glyph 25 wide would need 490 + 25 + 2 = 517 of 512 pixels, so it starts a new
// row below the tallest glyph of the current one.
bool FontAtlas::place(int width, int height, int& page, Vec2& at) {
    if (width + kGlyphGap > FontAtlas::kPageSide || height + kGlyphGap > FontAtlas::kPageSide) {
        logError("font {}: a glyph of {} x {} pixels is larger than a page", _face->file, width, height);
        return false;
    }
    auto fresh = [] {
        Page made;
        made.image = Image{FontAtlas::kPageSide, FontAtlas::kPageSide, true,
                           std::vector<uint8_t>(static_cast<size_t>(FontAtlas::kPageSide) * FontAtlas::kPageSide * 4)};
        made.penX = made.penY = kGlyphGap;
        return made;
    };
    if (_pages.empty()) _pages.push_back(fresh());
    Page* current = &_pages.back();
    if (current->penX + width + kGlyphGap > FontAtlas::kPageSide) {
        current->penX = kGlyphGap;
        current->penY += current->rowHeight + kGlyphGap;
        current->rowHeight = 0;
    }
    if (current->penY + height + kGlyphGap > FontAtlas::kPageSide) {
        _pages.push_back(fresh());
        // Taken again because push_back may move the pages in memory.
        current = &_pages.back();
    }
    page = static_cast<int>(_pages.size()) - 1;
    at = Vec2(current->penX, current->penY);
    current->penX += width + kGlyphGap;
    current->rowHeight = std::max(current->rowHeight, height);
    return true;
}

Texture* FontAtlas::texture(int page) {
    if (page < 0 || page >= static_cast<int>(_pages.size())) return nullptr;
    Page& p = _pages[page];
    const std::string key = fmt::format("{}|{}", _key, page);
    TextureCache& cache = TextureCache::instance();
    Texture* texture = cache.getTextureForKey(key);
    if (!texture) {
        texture = cache.addImage(p.image, key);
        // Pages start out dirty, so a texture left in the cache under this key by a purged atlas
        // is overwritten before use.
        p.dirty = false;
    } else if (p.dirty) {
        texture->updatePixels(p.image);
        p.dirty = false;
    }
    return texture;
}

}  // namespace marevo
