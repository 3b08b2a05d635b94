// The label: a text drawn from a TrueType font, the system font or a bitmap font.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

#include <array>
#include <string>
#include <vector>

namespace marevo {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// A TrueType font file at a size; an outline above 0 draws every glyph's outline of that width under it.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    int outlineSize = 0;
};

/// Shows a UTF-8 text in lines. Lines break at "\n" and, within a maximum width, between words: at spaces, and
/// between any two Chinese, Japanese or Korean characters, which need none. A word wider than the line breaks
/// between its letters; with breaking without spaces on, every line is filled up to the width. Glyphs come from an
/// atlas shared by every label of the same font and size. A TrueType label can carry an outline and a shadow;
/// ranges of characters can have their own colours. The content size is the laid-out text's (or the dimensions,
/// when set) as soon as anything changes. The node's colour and opacity tint everything it draws.
class Label : public Node {
public:
    /// An empty label in the system font.
    static Label* create();
    /// Every system font name stands for the game's one font.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(), TextHAlignment h = TextHAlignment::Left,
                                       TextVAlignment v = TextVAlignment::Top);
    /// Null with an error line when the font file cannot be read.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment h = TextHAlignment::Left,
                                TextVAlignment v = TextVAlignment::Top);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment h = TextHAlignment::Left, float maxLineWidth = 0);
    /// A ".fnt" file; `imageOffset` moves every glyph's rectangle on its page. Null with an error line when the
    /// font cannot be loaded.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment h = TextHAlignment::Left, float maxLineWidth = 0,
                                   Vec2 imageOffset = Vec2());

    bool init() override;

    // ---- Text and font ----
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    /// In code points.
    size_t getStringLength() const { return _codePoints.size(); }
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttf; }
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return _systemFontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _systemFontSize; }
    bool setBMFontFilePath(const std::string& fntFile, Vec2 imageOffset = Vec2());
    const std::string& getBMFontFilePath() const { return _bmFontFile; }
    enum class FontKind { System, TTF, BMFont };
    FontKind getFontKind() const { return _kind; }

    // ---- Layout ----
    /// A width of 0 does not wrap; a height of 0 fits the lines.
    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    /// Wraps at this width while no dimensions are set; the label is then as wide as its widest line.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setLineBreakWithoutSpace(bool on);
    bool isLineBreakWithoutSpace() const { return _breakAnywhere; }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, _vAlign); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(_hAlign, v); }
    TextHAlignment getHorizontalAlignment() const { return _hAlign; }
    TextVAlignment getVerticalAlignment() const { return _vAlign; }
    /// From one baseline to the next; the font's own unless set. A value of 0 or less goes back to the font's.
    void setLineHeight(float height);
    float getLineHeight() const;
    /// Extra room after every character.
    void setAdditionalKerning(float space);
    /// The lines as laid out, as text.
    std::vector<std::string> getLines() const;

    // ---- Colours and effects ----
    /// The colour of the letters (opaque white by default); the node's colour tints it further.
    void setTextColor(Color4 color);
    Color4 getTextColor() const { return _textColor; }
    /// The code points from `first` on, `count` of them, take this colour in place of the text colour. Later ranges
    /// win where they overlap; `setString` keeps them.
    void setTextColorRange(size_t first, size_t count, Color4 color);
    void clearTextColorRanges();
    /// The colour that the code point at `index` is drawn in.
    Color4 getColorOfCodePoint(size_t index) const;
    /// TrueType labels only: an outline of `size` pixels around every glyph.
    void enableOutline(Color4 color, int size);
    /// A copy of the glyphs in this colour, moved by `offset`, drawn under them.
    void enableShadow(Color4 color, Size offset = Size(2, -2));
    /// Outline and shadow off.
    void disableEffect();
    bool isOutlineEnabled() const { return _outlineSize > 0; }
    bool isShadowEnabled() const { return _shadow; }

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

    /// One glyph as laid out, for tests and for effects that move letters.
    struct Letter {
        size_t codePoint;  // index into the text's code points
        int line;
        Rect rect;  // in the label's space, y up
    };
    const std::vector<Letter>& getLetters() const { return _letters; }

private:
    struct Quad {
        int layer;  // 0 shadow, 1 outline, 2 glyph
        int page;
        size_t codePoint;
        std::array<Vertex, 4> corners;  // local positions and texture coordinates; colours set when drawn
    };
    void relayout();
    Texture* pageTexture(int layer, int page) const;
    Color4 drawnColor(Color4 color) const;

    std::string _text;
    std::vector<char32_t> _codePoints;
    FontKind _kind = FontKind::System;
    TTFConfig _ttf;
    std::string _systemFontName = "Arial";
    float _systemFontSize = 12;
    std::string _bmFontFile;
    Vec2 _imageOffset;

    Size _dimensions;
    float _maxLineWidth = 0;
    bool _breakAnywhere = false;
    TextHAlignment _hAlign = TextHAlignment::Left;
    TextVAlignment _vAlign = TextVAlignment::Top;
    float _lineHeight = 0;
    float _kerning = 0;

    Color4 _textColor{255, 255, 255, 255};
    struct ColorRange {
        size_t first, count;
        Color4 color;
    };
    std::vector<ColorRange> _ranges;
    int _outlineSize = 0;
    Color4 _outlineColor{0, 0, 0, 255};
    bool _shadow = false;
    Color4 _shadowColor{0, 0, 0, 255};
    Size _shadowOffset;

    std::vector<Letter> _letters;
    std::vector<Quad> _quads;
    std::vector<std::pair<size_t, size_t>> _lineRanges;  // code points [begin, end) of each line
};

}  // namespace marevo
