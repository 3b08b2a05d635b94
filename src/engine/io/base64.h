// Base64, as property lists and tile maps embed binary data in XML.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marevo {

/// The bytes of base64 text; white space is skipped. Nothing when another character appears or the text ends
/// half-way through a byte.
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace marevo
