/*
 * Turns a UTF-8 text into lines of textured quads and sends them to the renderer. Setters that
 * affect the shape of the text end in relayout, which decodes nothing itself: it measures the
 * stored code points, breaks them into lines, places the glyphs and sets the content size. The
 * quads it leaves hold page numbers and local positions but no colours or textures, so draw looks
 * those up anew, and a colour change needs no new layout. Atlases and bitmap fonts are likewise
 * found by file name at each use instead of being kept as pointers.
 */
#include "engine/nodes/label.h"

#include "engine/base/log.h"
#include "engine/nodes/bitmap_font.h"
#include "engine/nodes/font_atlas.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace marevo {

namespace {

// The values are the drawing order: relayout sorts the quads by them, lowest first.
enum Layer { kShadowLayer, kOutlineLayer, kGlyphLayer };

constexpr char32_t kReplacement = 0xFFFD;

// Turns bytes into code points; a malformed byte gives one replacement character and decoding
// resumes at the next byte. The bytes E2 82 AC give 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 =
// 8364, which is U+20AC.
std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        // The count of leading one bits tells the length. 0 marks a byte that cannot start a
        // character, such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length > 1 && i + length > text.size()) {
            // A text typed out byte by byte may end inside a character: the rest of it comes with the next bytes.
            bool cut = true;
            // Only an end made of continuation bytes counts as cut short. E2 82 at the end is
            // dropped silently, while E2 41 gives a replacement character and then "A".
            for (size_t k = i + 1; k < text.size(); ++k) cut = cut && (static_cast<uint8_t>(text[k]) & 0xC0) == 0x80;
            if (cut) break;
        }
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask strips the length marker from the lead byte: 0x7F >> 3 is 0x0F, which leaves 2
        // of E2.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : kReplacement);
        // After a bad sequence just the lead byte is skipped, so a valid character right behind it
        // is not swallowed.
        i += valid ? length : 1;
    }
    return out;
}

// The reverse of decodeUtf8 for the range [begin, end), which getLines uses to give laid-out lines
// back as text.
std::string encodeUtf8(const std::vector<char32_t>& cps, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end; ++i) {
        const char32_t c = cps[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Scripts written without spaces between words: a line may break on either side of such a character.
bool isCJK(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scales each channel by a fraction of 255 and rounds down: 200 under a tint of 128 gives 200 *
// 128 / 255 = 100, and 255 leaves a channel unchanged.
Color4 multiply(Color4 c, Color3 tint, uint8_t opacity) {
    return {static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
            static_cast<uint8_t>(c.b * tint.b / 255), static_cast<uint8_t>(c.a * opacity / 255)};
}

}  // namespace

Label* Label::create() { return makeInit<Label>(); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    Label* label = create();
    label->_systemFontName = fontName;
    label->_systemFontSize = fontSize;
    label->_dimensions = dimensions;
    label->_hAlign = h, label->_vAlign = v;
    // Comes last because it lays the text out with the fields set above.
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    Label* label = create();
    label->_dimensions = dimensions;
    label->_hAlign = h, label->_vAlign = v;
    // The text is stored directly instead of through setString, which would lay it out in the
    // system font first. setTTFConfig then does the one layout.
    label->_text = text;
    label->_codePoints = decodeUtf8(text);
    return label->setTTFConfig(TTFConfig{fontFile, fontSize, 0}) ? label : nullptr;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment h, float maxLineWidth) {
    Label* label = create();
    label->_hAlign = h;
    label->_maxLineWidth = maxLineWidth;
    label->_text = text;
    label->_codePoints = decodeUtf8(text);
    return label->setTTFConfig(config) ? label : nullptr;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h,
                               float maxLineWidth, Vec2 imageOffset) {
    Label* label = create();
    label->_hAlign = h;
    label->_maxLineWidth = maxLineWidth;
    label->_text = text;
    label->_codePoints = decodeUtf8(text);
    return label->setBMFontFilePath(fntFile, imageOffset) ? label : nullptr;
}

bool Label::init() {
    setAnchorPoint(kAnchorMiddle);
    setCascadeOpacityEnabled(true);
    return true;
}

void Label::setString(const std::string& text) {
    // An unchanged text is skipped only if it has quads. A new label given an empty text still
    // goes on to relayout and gets its content size.
    if (text == _text && !_quads.empty()) return;
    _text = text;
    _codePoints = decodeUtf8(text);
    relayout();
}

bool Label::setTTFConfig(const TTFConfig& config) {
    // Atlases exist for whole pixel sizes, so 23.5 becomes 24. The same rounding is repeated
    // wherever the atlas is looked up; a different one would fetch another atlas than the one laid
    // out.
    const int size = static_cast<int>(std::lround(config.fontSize));
    // Checked before any field changes, so on failure the label keeps its former font and layout.
    if (!FontAtlas::find(config.fontFilePath, size)) return false;
    _kind = FontKind::TTF;
    _ttf = config;
    _outlineSize = std::max(config.outlineSize, 0);
    relayout();
    return true;
}

void Label::setSystemFontName(const std::string& name) {
    _systemFontName = name;
    // The name does not choose the file, so changing it alone moves no glyph. A new layout is
    // needed only when the label leaves another kind of font.
    if (_kind != FontKind::System) {
        _kind = FontKind::System;
        relayout();
    }
}

void Label::setSystemFontSize(float size) {
    _systemFontSize = size;
    if (_kind == FontKind::System) relayout();
}

bool Label::setBMFontFilePath(const std::string& fntFile, Vec2 imageOffset) {
    if (!BitmapFont::find(fntFile)) return false;
    _kind = FontKind::BMFont;
    _bmFontFile = fntFile;
    _imageOffset = imageOffset;
    // Bitmap fonts have no outlined glyphs to draw from, so an outline set earlier is switched
    // off.
    _outlineSize = 0;
    relayout();
    return true;
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(width, 0.f), std::max(height, 0.f));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = std::max(width, 0.f);
    relayout();
}

void Label::setLineBreakWithoutSpace(bool on) {
    _breakAnywhere = on;
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlign = h, _vAlign = v;
    relayout();
}

void Label::setLineHeight(float height) {
    _lineHeight = std::max(height, 0.f);
    relayout();
}

// An own height above 0 wins; otherwise the font decides. The result is 0 when the font cannot be
// found.
float Label::getLineHeight() const {
    if (_lineHeight > 0) return _lineHeight;
    if (_kind == FontKind::BMFont) {
        const BitmapFont* font = BitmapFont::find(_bmFontFile);
        return font ? font->lineHeight() : 0;
    }
    const bool ttf = _kind == FontKind::TTF;
    FontAtlas* atlas = FontAtlas::find(ttf ? _ttf.fontFilePath : systemFontFile(),
                                       static_cast<int>(std::lround(ttf ? _ttf.fontSize : _systemFontSize)));
    return atlas ? atlas->lineHeight() : 0;
}

void Label::setAdditionalKerning(float space) {
    _kerning = space;
    relayout();
}

std::vector<std::string> Label::getLines() const {
    std::vector<std::string> lines;
    for (auto [begin, end] : _lineRanges) lines.push_back(encodeUtf8(_codePoints, begin, end));
    return lines;
}

void Label::setTextColor(Color4 color) { _textColor = color; }

void Label::setTextColorRange(size_t first, size_t count, Color4 color) { _ranges.push_back({first, count, color}); }

void Label::clearTextColorRanges() { _ranges.clear(); }

Color4 Label::getColorOfCodePoint(size_t index) const {
    // Searched from the newest range back, so a later range wins where two overlap.
    for (auto range = _ranges.rbegin(); range != _ranges.rend(); ++range) {
        // Comparing the distance from `first` avoids the sum first + count, which could overflow
        // for a huge count. The check before it keeps the unsigned subtraction from wrapping. A
        // range of first 3 and count 2 covers the indices 3 and 4.
        if (index >= range->first && index - range->first < range->count) return range->color;
    }
    return _textColor;
}

void Label::enableOutline(Color4 color, int size) {
    if (_kind == FontKind::BMFont || size <= 0) return;
    _outlineColor = color;
    _outlineSize = size;
    // Kept in the config as well, so that getTTFConfig reports the outline in use.
    _ttf.outlineSize = size;
    relayout();
}

void Label::enableShadow(Color4 color, Size offset) {
    _shadow = true;
    _shadowColor = color;
    _shadowOffset = offset;
    // The shadow has quads of its own, so switching it on needs a new layout.
    relayout();
}

void Label::disableEffect() {
    _shadow = false;
    _outlineSize = 0;
    _ttf.outlineSize = 0;
    relayout();
}

// Rebuilds the letters, quads and line ranges from the current text and settings. It goes in
// passes that depend on each other: find the font, measure the advances, break lines, measure the
// lines, place the glyphs, sort the quads. Requesting a glyph here also renders it into its atlas
// page, which has to happen before draw asks for the page's texture.
void Label::relayout() {
    _letters.clear();
    _quads.clear();
    _lineRanges.clear();

    // The source of the glyphs: an atlas of a TrueType font, or a bitmap font.
    const BitmapFont* bitmap = nullptr;
    FontAtlas* atlas = nullptr;
    FontAtlas* outline = nullptr;
    if (_kind == FontKind::BMFont) {
        bitmap = BitmapFont::find(_bmFontFile);
    } else {
        const bool ttf = _kind == FontKind::TTF;
        const std::string file = ttf ? _ttf.fontFilePath : systemFontFile();
        const int size = static_cast<int>(std::lround(ttf ? _ttf.fontSize : _systemFontSize));
        atlas = FontAtlas::find(file, size);
        if (atlas && _outlineSize > 0) outline = FontAtlas::find(file, size, _outlineSize);
    }
    if (!bitmap && !atlas) {
        // Without a font there is nothing to measure, so the label keeps the size of its
        // dimensions and draws nothing.
        setContentSize(_dimensions);
        return;
    }

    const size_t n = _codePoints.size();
    // One advance per code point, shared by line breaking and placement so that both agree. Line
    // ends and characters without a glyph keep 0.
    std::vector<float> advance(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = _codePoints[i];
        if (c == '\n' || c == '\r') continue;
        if (bitmap) {
            const BitmapChar* ch = bitmap->character(c);
            if (!ch) {
                // Shared by all labels, since a layout runs after nearly any change and would
                // otherwise repeat the error each time. Atlases keep such a record themselves.
                static std::set<std::pair<std::string, char32_t>> reported;
                if (reported.insert({_bmFontFile, c}).second) {
                    logError("bitmap font {} has no glyph for U+{:04X}", _bmFontFile, static_cast<uint32_t>(c));
                }
                continue;
            }
            advance[i] = ch->advance + (i + 1 < n ? bitmap->kerning(c, _codePoints[i + 1]) : 0) + _kerning;
        } else if (const Glyph* g = atlas->glyph(c)) {
            advance[i] = g->advance + _kerning;
        }
    }

    // Lines: greedy, word by word, within the wrapping width.
    const float wrap = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    // Tells whether a line may end just before code point b. It reads b - 1, so b must be at least
    // 1; the search below guarantees this by staying above lineStart.
    auto breakableBefore = [&](size_t b) {
        return isSpace(_codePoints[b - 1]) || isCJK(_codePoints[b]) || isCJK(_codePoints[b - 1]);
    };
    size_t lineStart = 0;
    float x = 0;
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = _codePoints[i];
        if (c == '\n') {
            _lineRanges.push_back({lineStart, i});
            lineStart = i + 1;
            x = 0;
            continue;
        }
        // Spaces do not start a new line, they may hang over the edge. A line also takes at least
        // one character however narrow the width is, without which the loop would not move on.
        if (wrap > 0 && !isSpace(c) && i > lineStart && x + advance[i] > wrap) {
            size_t cut = i;
            if (!_breakAnywhere) {
                // Goes back to the nearest permitted break. If the line holds none, `cut` stays at
                // i and the word is split between its letters. With "ab cd", advances of 10 and a
                // width of 35, "c" would end at 40; the space before it allows a break, so cut is
                // 3 and the lines are "ab" and "cd".
                for (size_t b = i; b > lineStart; --b) {
                    if (breakableBefore(b)) {
                        cut = b;
                        break;
                    }
                }
            }
            // Spaces around the break belong to neither line.
            size_t last = cut;
            while (last > lineStart && isSpace(_codePoints[last - 1])) --last;
            _lineRanges.push_back({lineStart, last});
            lineStart = cut;
            while (lineStart < n && isSpace(_codePoints[lineStart])) ++lineStart;
            x = 0;
            // The loop's ++i brings it back to lineStart. The subtraction cannot wrap, because cut
            // lies beyond the old line start and is at least 1.
            i = lineStart - 1;  // lay the rest out again from the new line's start
            continue;
        }
        x += advance[i];
    }
    // The last line is added even when empty, so an empty text has one line and a text ending in
    // "\n" has an empty line at its end.
    _lineRanges.push_back({lineStart, n});

    // A line's width leaves its trailing spaces out.
    std::vector<float> widths;
    float widest = 0;
    for (auto [begin, end] : _lineRanges) {
        size_t last = end;
        while (last > begin && isSpace(_codePoints[last - 1])) --last;
        float w = 0;
        for (size_t i = begin; i < last; ++i) w += advance[i];
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    const float lineHeight = getLineHeight();
    const float textHeight = lineHeight * static_cast<float>(_lineRanges.size());
    const Size content(_dimensions.width > 0 ? _dimensions.width : widest,
                       _dimensions.height > 0 ? _dimensions.height : textHeight);
    // Negative when the text is taller than the set height. Nothing is cut off: the text then
    // sticks out at the bottom, at both ends or at the top, depending on the alignment.
    const float spare = content.height - textHeight;
    // The top of the first line, with y up from the label's lower edge. For a height of 100 and a
    // text of 60, spare is 40: top is 100, 80 or 60 for top, center and bottom.
    const float top = content.height - (_vAlign == TextVAlignment::Top      ? 0
                                        : _vAlign == TextVAlignment::Center ? spare / 2
                                                                            : spare);

    // Appends one glyph rectangle to a layer. Page coordinates run down while the label's run up,
    // so the lower corners take the larger v. The corners go lower left, lower right, upper left,
    // upper right. A rect at x 128, 64 wide on a page of 512, spans u from 0.25 to 0.375.
    auto addQuad = [&](int layer, int page, size_t cp, Rect onPage, Vec2 lowerLeft, Size pageSize) {
        Quad q{layer, page, cp, {}};
        const Vec2 lo = lowerLeft, hi = lowerLeft + Vec2(onPage.size.width, onPage.size.height);
        const float u0 = onPage.origin.x / pageSize.width, u1 = (onPage.origin.x + onPage.size.width) / pageSize.width;
        const float v0 = onPage.origin.y / pageSize.height;
        const float v1 = (onPage.origin.y + onPage.size.height) / pageSize.height;
        q.corners[0].position = {lo.x, lo.y}, q.corners[0].texCoord = {u0, v1};
        q.corners[1].position = {hi.x, lo.y}, q.corners[1].texCoord = {u1, v1};
        q.corners[2].position = {lo.x, hi.y}, q.corners[2].texCoord = {u0, v0};
        q.corners[3].position = {hi.x, hi.y}, q.corners[3].texCoord = {u1, v0};
        _quads.push_back(q);
    };
    const Vec2 shadow(_shadowOffset.width, _shadowOffset.height);

    for (size_t line = 0; line < _lineRanges.size(); ++line) {
        const auto [begin, end] = _lineRanges[line];
        const float spareX = content.width - widths[line];
        float pen = _hAlign == TextHAlignment::Left ? 0 : _hAlign == TextHAlignment::Center ? spareX / 2 : spareX;
        const float lineTop = top - lineHeight * static_cast<float>(line);
        for (size_t i = begin; i < end; ++i) {
            const char32_t c = _codePoints[i];
            if (c == '\r') continue;
            if (bitmap) {
                const BitmapChar* ch = bitmap->character(c);
                Texture* page = ch ? bitmap->texture(ch->page) : nullptr;
                if (ch && page && ch->rect.size.width > 0 && ch->rect.size.height > 0) {
                    // The offset is measured down from the line's top to the glyph's top. With
                    // lineTop 40, an offset of 5 and a height of 20, the lower edge lies at 15.
                    const Vec2 lowerLeft(pen + ch->offset.x, lineTop - ch->offset.y - ch->rect.size.height);
                    Rect onPage = ch->rect;
                    // Shifts just the place read from the page; the glyph's place in the label
                    // stays the same.
                    onPage.origin += _imageOffset;
                    _letters.push_back({i, static_cast<int>(line), Rect(lowerLeft, ch->rect.size)});
                    if (_shadow) addQuad(kShadowLayer, ch->page, i, onPage, lowerLeft + shadow, page->getContentSize());
                    addQuad(kGlyphLayer, ch->page, i, onPage, lowerLeft, page->getContentSize());
                }
            } else if (const Glyph* g = atlas->glyph(c); g && g->rect.size.width > 0) {
                // Bearings count up from the baseline. With lineTop 20 and an ascender of 15 the
                // baseline is at 5; a bearing of 10 and a height of 12 put the lower edge at 3, so
                // 2 pixels hang below the baseline.
                const Vec2 baseline(pen, lineTop - atlas->ascender());
                const Vec2 lowerLeft(baseline.x + g->bearing.x, baseline.y + g->bearing.y - g->rect.size.height);
                const Size pageSize(FontAtlas::kPageSide, FontAtlas::kPageSide);
                _letters.push_back({i, static_cast<int>(line), Rect(lowerLeft, g->rect.size)});
                if (_shadow) addQuad(kShadowLayer, g->page, i, g->rect, lowerLeft + shadow, pageSize);
                if (outline) {
                    if (const Glyph* o = outline->glyph(c); o && o->rect.size.width > 0) {
                        // The outlined glyph is larger and has its own bearing, so it is placed
                        // from the shared baseline, not from the plain glyph's corner.
                        const Vec2 at(baseline.x + o->bearing.x, baseline.y + o->bearing.y - o->rect.size.height);
                        addQuad(kOutlineLayer, o->page, i, o->rect, at, pageSize);
                    }
                }
                addQuad(kGlyphLayer, g->page, i, g->rect, lowerLeft, pageSize);
            }
            pen += advance[i];
        }
    }
    // Puts all shadows under all outlines and those under all letters, so no outline covers a
    // neighbouring letter. Being stable, it keeps the text order within a layer.
    std::stable_sort(_quads.begin(), _quads.end(), [](const Quad& a, const Quad& b) { return a.layer < b.layer; });
    setContentSize(content);
}

// Picks the atlas a quad's page number belongs to: the outline layer has its own, while shadow and
// letters share the plain one.
Texture* Label::pageTexture(int layer, int page) const {
    if (_kind == FontKind::BMFont) {
        const BitmapFont* font = BitmapFont::find(_bmFontFile);
        return font ? font->texture(page) : nullptr;
    }
    const bool ttf = _kind == FontKind::TTF;
    const std::string file = ttf ? _ttf.fontFilePath : systemFontFile();
    const int size = static_cast<int>(std::lround(ttf ? _ttf.fontSize : _systemFontSize));
    FontAtlas* atlas = FontAtlas::find(file, size, layer == kOutlineLayer ? _outlineSize : 0);
    return atlas ? atlas->texture(page) : nullptr;
}

Color4 Label::drawnColor(Color4 color) const { return multiply(color, getDisplayedColor(), getDisplayedOpacity()); }

// Gathers consecutive quads of the same layer and page into runs and hands each run over with one
// addQuads call. Colours are worked out here, so the node's tint and opacity take effect without a
// layout.
void Label::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    std::vector<Vertex> run;
    Texture* runTexture = nullptr;
    auto flush = [&] {
        if (!run.empty() && runTexture) {
            // The blend function has to match the colours written below, which are multiplied by
            // alpha for the same kind of texture.
            const BlendFunc blend = runTexture->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendStraight;
            renderer.addQuads(getGlobalZOrder(), runTexture, getProgramState(), blend, run.data(), run.size() / 4);
        }
        run.clear();
    };
    int lastLayer = -1, lastPage = -1;
    for (const Quad& q : _quads) {
        if (q.layer != lastLayer || q.page != lastPage) {
            flush();
            runTexture = pageTexture(q.layer, q.page);
            lastLayer = q.layer, lastPage = q.page;
        }
        // Quads whose page has no texture are left out, and the others are still drawn.
        if (!runTexture) continue;
        Color4 color = drawnColor(q.layer == kShadowLayer    ? _shadowColor
                                  : q.layer == kOutlineLayer ? _outlineColor
                                                             : getColorOfCodePoint(q.codePoint));
        if (runTexture->hasPremultipliedAlpha()) {
            // With premultiplied pixels the vertex colour must carry its alpha in all channels:
            // red 255 at alpha 128 becomes 128.
            color = {static_cast<uint8_t>(color.r * color.a / 255), static_cast<uint8_t>(color.g * color.a / 255),
                     static_cast<uint8_t>(color.b * color.a / 255), color.a};
        }
        // Copies each vertex, so the stored quads keep their local positions for the next draw.
        for (Vertex v : q.corners) {
            v.position = transform.apply(v.position);
            v.color = color;
            run.push_back(v);
        }
    }
    // The last run has no following change of layer or page to send it off.
    flush();
}

}  // namespace marevo
