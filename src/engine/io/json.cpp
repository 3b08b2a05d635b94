/*
 * Parses text with rapidjson into a tree owned by the document, and hands out values that are bare
 * pointers into that tree. Copying a value is therefore cheap, but none may be used after its
 * document is gone. Accessors check the kind before they touch a node, so a wrong path through the
 * data ends in an empty value or the fallback.
 */
#include "engine/io/json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/text_place.h"

namespace marevo {
namespace {

using Node = rapidjson::Value;

// Iterative, so that a garbled file of a million opening brackets cannot exhaust the stack; full precision, so that
// a layout's rounded numbers come out the same as the editor wrote them.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The header holds nodes as void pointers, which keeps rapidjson out of it; this is the way back.
const Node* node(const void* pointer) { return static_cast<const Node*>(pointer); }

bool sameIgnoringCase(const Node& name, std::string_view wanted) {
    if (name.GetStringLength() != wanted.size()) return false;
    const char* text = name.GetString();
    for (size_t i = 0; i < wanted.size(); ++i) {
        // Only A to Z are folded, so "Width" matches "WIDTH", while the bytes of other letters
        // must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(wanted[i])) return false;
    }
    return true;
}

template <class Number>
Number clampedCast(double value) {
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Number>::lowest());
    constexpr double kHighest = static_cast<double>(std::numeric_limits<Number>::max());
    // NaN would pass through the clamp, and casting it, or a value out of range, to an integer is
    // undefined.
    if (std::isnan(value)) return 0;
    return static_cast<Number>(std::clamp(value, kLowest, kHighest));
}

}  // namespace

struct JsonDocument::State {
    rapidjson::Document document;
};

JsonDocument::JsonDocument() : _state(std::make_unique<State>()) {}
JsonDocument::~JsonDocument() = default;

std::unique_ptr<JsonDocument> JsonDocument::parse(std::string_view text, std::string* error) {
    // Removed from the view itself, so that the parser's error offset and placeOf count from the
    // same start.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::unique_ptr<JsonDocument> parsed(new JsonDocument);
    auto& document = parsed->_state->document;
    document.Parse<kParseFlags>(text.data(), text.size());
    if (document.HasParseError()) {
        if (error) {
            *error = fmt::format("{}: {}", placeOf(text, document.GetErrorOffset()),
                                 rapidjson::GetParseError_En(document.GetParseError()));
        }
        return nullptr;
    }
    return parsed;
}

std::unique_ptr<JsonDocument> JsonDocument::load(const std::string& name) {
    // A missing file has been logged by readRequired, so only a parse error needs a line here.
    const std::optional<std::string> text = Files::instance().readRequired(name);
    if (!text) return nullptr;
    std::string error;
    auto document = parse(*text, &error);
    if (!document) logError("{} is not JSON: {}", name, error);
    return document;
}

// Converted to Node before it becomes a void pointer, because `node` casts straight back to Node
// and the address must be that of this base.
JsonValue JsonDocument::root() const { return JsonValue(static_cast<const Node*>(&_state->document)); }

bool JsonValue::isNull() const { return !_node || node(_node)->IsNull(); }
bool JsonValue::isObject() const { return _node && node(_node)->IsObject(); }
bool JsonValue::isArray() const { return _node && node(_node)->IsArray(); }
bool JsonValue::isString() const { return _node && node(_node)->IsString(); }
bool JsonValue::isNumber() const { return _node && node(_node)->IsNumber(); }
bool JsonValue::isBool() const { return _node && node(_node)->IsBool(); }

JsonValue JsonValue::operator[](std::string_view name) const {
    if (!isObject()) return {};
    // A linear walk, so the cost grows with the number of members; code that reads a large object
    // in full does better with `at` and `nameAt`.
    for (const auto& member : node(_node)->GetObject()) {
        if (sameIgnoringCase(member.name, name)) return JsonValue(&member.value);
    }
    // An empty value can be indexed again, so a chain such as root["a"]["b"] needs no check in
    // between.
    return {};
}

size_t JsonValue::size() const {
    if (isArray()) return node(_node)->Size();
    if (isObject()) return node(_node)->MemberCount();
    return 0;
}

JsonValue JsonValue::at(size_t index) const {
    // size() is 0 for anything but an array or object, so past this line a value that is not an
    // array is an object.
    if (index >= size()) return {};
    if (isArray()) return JsonValue(&(*node(_node))[static_cast<rapidjson::SizeType>(index)]);
    return JsonValue(&(node(_node)->MemberBegin() + index)->value);
}

std::string_view JsonValue::nameAt(size_t index) const {
    if (!isObject() || index >= size()) return {};
    const Node& name = (node(_node)->MemberBegin() + index)->name;
    // The view points into the document's memory and must not outlive it.
    return {name.GetString(), name.GetStringLength()};
}

double JsonValue::asDouble(double fallback) const { return isNumber() ? node(_node)->GetDouble() : fallback; }

float JsonValue::asFloat(float fallback) const {
    return isNumber() ? clampedCast<float>(node(_node)->GetDouble()) : fallback;
}

int JsonValue::asInt(int fallback) const {
    if (!isNumber()) return fallback;
    const Node& number = *node(_node);
    // Whole numbers in range are taken exactly. Others go through double: 2.9 gives 2, and
    // 3000000000 gives 2147483647.
    return number.IsInt() ? number.GetInt() : clampedCast<int>(number.GetDouble());
}

bool JsonValue::asBool(bool fallback) const { return isBool() ? node(_node)->GetBool() : fallback; }

std::string JsonValue::asString(const std::string& fallback) const {
    if (!isString()) return fallback;
    // The length is passed along, so a string with a zero character inside is not cut short.
    return {node(_node)->GetString(), node(_node)->GetStringLength()};
}

}  // namespace marevo
