/*
 * Converts texts between UTF-8 and UTF-16 in both directions, first well formed and then broken.
 */
#include "jni/utf16.h"

#include <gtest/gtest.h>

namespace marevo {
namespace {

TEST(Utf16, TextsGoThereAndBackUnchanged) {
    for (const std::string text : {"", "pigLevel,3", "汤好了", "🍲 and 🍜", "é|ß"}) {
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text) << text;
    }
    // Above U+FFFF a character takes two units: 0x1F372 - 0x10000 = 0xF372, whose upper bits give
    // d83c and lower ten df72.
    EXPECT_EQ(utf8ToUtf16("🍲"), u"\xd83c\xdf72");
}

TEST(Utf16, MalformedTextBecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u16string wide;
    };
    // Each bad byte gives its own replacement character, so three bytes become three.
    const Case cases[] = {
        {"a\xff"
         "b",
         u"a\xfffd"
         "b"},
        {"\xe6\xb1", u"\xfffd\xfffd"},                      // cut short
        {"\xc0\xaf", u"\xfffd\xfffd"},                      // an overlong slash
        {"\xed\xa0\x80", u"\xfffd\xfffd\xfffd"},            // a surrogate written out
        {"\xf4\x90\x80\x80", u"\xfffd\xfffd\xfffd\xfffd"},  // beyond the last code point
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.bytes), c.wide);
    EXPECT_EQ(utf16ToUtf8(u"\xd83c"
                          "x"),
              "\xef\xbf\xbdx");  // an unpaired surrogate
}

}  // namespace
}  // namespace marevo
