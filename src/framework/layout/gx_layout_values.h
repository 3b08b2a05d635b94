// How layout files spell their values: points, scale pairs, colours, file references and blend functions.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/io/json.h"
#include "engine/render/blend.h"

#include <string>

namespace marevo {

/// The value times 100, cut toward zero, over 100, in single precision: how positions, sizes and angles are read.
float Json_getFloatRound2(const JsonValue& json, const char* key, float fallback);
/// {"X", "Y"}, each rounded, 0 by default.
Vec2 readLayoutPoint(const JsonValue& json);
/// {"ScaleX", "ScaleY"}, each rounded, `fallback` by default.
Vec2 readLayoutScale(const JsonValue& json, float fallback);
/// {"R", "G", "B"}, 255 each by default, low 8 bits; a missing object is white.
Color3 readLayoutColor(const JsonValue& json);
/// The "Path" of a file reference; "" for none.
std::string readLayoutFile(const JsonValue& json);
/// {"Src", "Dst"}; premultiplied-alpha blending by default.
BlendFunc readLayoutBlend(const JsonValue& json);
/// The folder of a file, up to and including its last "/"; "" when it has none.
std::string folderOf(const std::string& file);
/// `text` with the first `from` replaced by `to`.
std::string replaceFirst(const std::string& text, const std::string& from, const std::string& to);

}  // namespace marevo
