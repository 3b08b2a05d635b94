/*
 * Decodes base64 in one pass. Each character is classed as a digit, padding, space or foreign;
 * digits gather in `bits`, and each fourth one releases three bytes. The digits left over at the
 * end decide whether one or two more bytes follow or the text is refused.
 */
#include "engine/io/base64.h"

namespace marevo {
namespace {

// Negative, so that they cannot be mistaken for the digit values 0 to 63.
constexpr int kPadding = -1, kSpace = -2, kForeign = -3;
constexpr int kBitsPerDigit = 6, kDigitsPerGroup = 4;

int digitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    switch (c) {
        case '+': return 62;
        case '/': return 63;
        case '=': return kPadding;
        case ' ':
        case '\t':
        case '\r':
        case '\n': return kSpace;
        default: return kForeign;
    }
}

}  // namespace

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / kDigitsPerGroup * 3);
    unsigned bits = 0;
    int digits = 0;
    bool padded = false;
    for (const char c : text) {
        const int value = digitValue(c);
        if (value == kSpace) continue;
        if (value == kForeign || (padded && value != kPadding)) return std::nullopt;  // nothing follows the padding
        if (value == kPadding) {
            padded = true;
            continue;
        }
        bits = (bits << kBitsPerDigit) | static_cast<unsigned>(value);
        if (++digits % kDigitsPerGroup == 0) {
            bytes += static_cast<char>(bits >> 16);
            bytes += static_cast<char>(bits >> 8);
            bytes += static_cast<char>(bits);
            bits = 0;
        }
    }
    // Two digits hold 12 bits, one byte and 4 spare; three hold 18, two bytes and 2 spare; one
    // alone holds no whole byte. "QQ" is 16 and 16, so bits is 1040, and 1040 >> 4 is 65, "A".
    switch (digits % kDigitsPerGroup) {
        case 0: return bytes;
        case 2: return bytes + static_cast<char>(bits >> 4);
        case 3: return bytes + static_cast<char>(bits >> 10) + static_cast<char>(bits >> 2);
        default: return std::nullopt;
    }
}

}  // namespace marevo
