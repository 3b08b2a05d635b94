/*
 * Turns the JSON of layout nodes into engine values and takes file names apart. Points and scales
 * both go through Json_getFloatRound2, so they keep two decimals at most.
 */
#include "framework/layout/gx_layout_values.h"

#include <cmath>

namespace marevo {

namespace {
constexpr float kHundredths = 100;
constexpr int kDefaultBlendSource = GL_ONE;
constexpr int kDefaultBlendDestination = GL_ONE_MINUS_SRC_ALPHA;
constexpr int kByte = 0xff;
}  // namespace

// 1.239 becomes 123.9, then 123, then 1.23, and -1.239 becomes -1.23. The fallback is cut in the
// same way. The value times 100 must fit an int, which allows about 21 million either way.
float Json_getFloatRound2(const JsonValue& json, const char* key, float fallback) {
    const float value = json[key].asFloat(fallback);
    return static_cast<float>(static_cast<int>(value * kHundredths)) / kHundredths;
}

Vec2 readLayoutPoint(const JsonValue& json) {
    return Vec2(Json_getFloatRound2(json, "X", 0), Json_getFloatRound2(json, "Y", 0));
}

Vec2 readLayoutScale(const JsonValue& json, float fallback) {
    return Vec2(Json_getFloatRound2(json, "ScaleX", fallback), Json_getFloatRound2(json, "ScaleY", fallback));
}

Color3 readLayoutColor(const JsonValue& json) {
    // The mask wraps a channel instead of clamping it: 256 becomes 0 and 300 becomes 44.
    auto channel = [&](const char* key) { return static_cast<uint8_t>(json[key].asInt(kByte) & kByte); };
    return {channel("R"), channel("G"), channel("B")};
}

std::string readLayoutFile(const JsonValue& json) { return json["Path"].asString(); }

// Each factor has its own default, so a file may give just one of the two.
BlendFunc readLayoutBlend(const JsonValue& json) {
    return {static_cast<GLenum>(json["Src"].asInt(kDefaultBlendSource)),
            static_cast<GLenum>(json["Dst"].asInt(kDefaultBlendDestination))};
}

std::string folderOf(const std::string& file) {
    // The slash is kept so that a name can be appended directly: "ui/a/b.json" gives "ui/a/".
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

std::string replaceFirst(const std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return text;
    std::string out = text;
    out.replace(at, from.size(), to);
    return out;
}

}  // namespace marevo
