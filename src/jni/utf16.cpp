/*
 * Converts text between UTF-8 and UTF-16 without ever rejecting it: a malformed part becomes
 * U+FFFD and the conversion goes on. Both directions pass through whole code points, with decode
 * reading one from UTF-8 and appendUtf8 writing one, while the two public functions walk the text
 * and split or join surrogate pairs.
 */
#include "jni/utf16.h"

namespace marevo {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;

bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }
bool isSurrogate(char32_t c) { return c >= 0xd800 && c <= 0xdfff; }

// The code point that starts at `at`, and the number of bytes it takes; a malformed start takes one byte.
char32_t decode(std::string_view text, size_t at, size_t& length) {
    const unsigned char lead = text[at];
    struct Form {
        unsigned char mask, bits;
        size_t length;
        char32_t least;  // shorter forms of a code point are malformed
    };
    // Each row holds mask, marker bits, length and least value. Lead byte 0xe2 masked with 0xf0
    // gives 0xe0, so it picks the three-byte row and leaves 0x02 as payload.
    static constexpr Form kForms[] = {
        {0x80, 0x00, 1, 0}, {0xe0, 0xc0, 2, 0x80}, {0xf0, 0xe0, 3, 0x800}, {0xf8, 0xf0, 4, 0x10000}};
    // Set before any return, so that a malformed start still moves the caller on by one byte and
    // its loop ends.
    length = 1;
    for (const Form& form : kForms) {
        if ((lead & form.mask) != form.bits) continue;
        if (at + form.length > text.size()) return kReplacement;
        char32_t c = lead & static_cast<unsigned char>(~form.mask);
        for (size_t i = 1; i < form.length; ++i) {
            if (!isContinuation(text[at + i])) return kReplacement;
            c = (c << 6) | (text[at + i] & 0x3f);
        }
        // Bytes 0xc0 0x80 decode to 0, which is below 0x80 and so refused; each of the two bytes
        // then becomes its own U+FFFD.
        if (c < form.least || c > kLastCodePoint || isSurrogate(c)) return kReplacement;
        length = form.length;
        return c;
    }
    return kReplacement;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, since a sequence never yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t c = decode(text, at, length);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xf600; its upper ten bits give 0xd83d and its lower ten
            // 0xde00.
            out += static_cast<char16_t>(0xd800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xdc00 + ((c - 0x10000) & 0x3ff));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        char32_t c = text[at];
        if (c >= 0xd800 && c < 0xdc00 && at + 1 < text.size() && text[at + 1] >= 0xdc00 && text[at + 1] <= 0xdfff) {
            // The increment consumes the low half as well, so the loop does not meet it again as
            // an unpaired surrogate.
            c = 0x10000 + ((c - 0xd800) << 10) + (text[++at] - 0xdc00);
        } else if (isSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace marevo
