// Texts between the game's UTF-8 and the UTF-16 of Java strings.
#pragma once

#include <string>
#include <string_view>

namespace marevo {

/// A byte that does not begin a well-formed sequence becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
/// An unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace marevo
