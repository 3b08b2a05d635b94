// The two picture formats behind Image, each in a file of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/image.h"

namespace marevo::codecs {

bool isPng(std::string_view bytes);
bool isJpeg(std::string_view bytes);

/// Straight (not premultiplied) RGBA, or nothing with the reason in `error`.
std::optional<Image> decodePng(std::string_view bytes, std::string& error);
std::optional<Image> decodeJpeg(std::string_view bytes, std::string& error);

/// The two ways that decodePng takes. The first reads only sound, non-interlaced 8-bit RGB and RGBA files and gives
/// nothing for everything else, without a reason; the second reads every kind of PNG that libpng does.
std::optional<Image> decodePlainPng(std::string_view bytes);
std::optional<Image> decodePngThroughLibpng(std::string_view bytes, std::string& error);

/// The image's bytes as they are; nothing with the reason in `error`.
std::optional<std::string> encodePng(const Image& image, std::string& error);
std::optional<std::string> encodeJpeg(const Image& image, int quality, std::string& error);

}  // namespace marevo::codecs
