// SimpleHtmlParse: coloured words in a label's text, marked with a colour tag.
#pragma once

#include "engine/base/color.h"

#include <string>
#include <vector>

namespace marevo {

class Label;

/// One run of text in one colour.
struct FormatString {
    Color3 color{255, 255, 255};
    std::string text;
};

/// Reads texts such as ab<color=FF0000>cd</color>ef: the words between an opening tag with a colour RRGGBB and the
/// closing tag take that colour, the rest is white.
class SimpleHtmlParse {
public:
    SimpleHtmlParse() = delete;

    static std::vector<FormatString> parseString(const std::string& text);
    /// Sets the label's text to the words without tags and gives each run its colour.
    static void formatLabelWithColor(Label* label, const std::string& text);
    static Color3 int2ccc3(unsigned long rgb);
};

}  // namespace marevo
