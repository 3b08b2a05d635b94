/*
 * Parses an XML property list with pugixml and answers typed questions about the result.
 * PlistValue::parse builds the document, steps inside the plist element and hands the value there
 * to PlistReader, which fills a tree of PlistValue recursively and gives up at the first problem,
 * with a message saying where it is. PlistValue::load does the same for a named file and logs why
 * the text was rejected. The accessors then work on the finished tree alone, and answer a missing
 * key or an unsuitable kind with a shared empty value or the caller's fallback.
 */
#include "engine/io/plist.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/base/log.h"
#include "engine/io/base64.h"
#include "engine/io/files.h"
#include "engine/io/text_place.h"

namespace marevo {
namespace {

// Deeper than any file the game writes; a garbled one stops here instead of exhausting the stack.
constexpr int kMaxDepth = 256;

// One static value serves every failed lookup, so lookups can return references. It has no keys or
// children, so a chain such as value["a"]["b"] stays valid when "a" is missing.
const PlistValue& none() {
    static const PlistValue empty;
    return empty;
}

// The search starts at the node itself, so callers pass the first candidate; a null node comes
// back when no element is left.
pugi::xml_node firstElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

// A CDATA section splits text into several nodes, so the pieces are joined: "a<![CDATA[<]]>b"
// gives "a<b". Child elements are ignored.
std::string textOf(pugi::xml_node node) {
    std::string text;
    for (pugi::xml_node part = node.first_child(); part; part = part.next_sibling()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
    }
    return text;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, since substr throws when its start is npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "2016-06-01T12:30:05Z", the only form that property lists write.
std::optional<int64_t> fromDate(std::string_view text) {
    std::tm parts{};
    char zone = 0;
    const std::string copy(text);
    // The trailing %c must find the Z, which makes seven conversions. The length check turns away
    // what sscanf lets through: "2016-6-1T12:30:05Z" also converts seven fields but has 18
    // characters, not 20.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &zone) != 7 ||
        zone != 'Z' || copy.size() != 20) {
        return std::nullopt;
    }
    if (parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 ||
        parts.tm_min > 59 || parts.tm_sec > 60) {
        return std::nullopt;
    }
    // A tm counts years from 1900 and months from 0, so 2016-06 becomes 116 and 5.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // timegm reads the fields as UTC, where mktime would apply the local time zone. A leap second
    // of 60 carries into the next minute.
    return static_cast<int64_t>(timegm(&parts));
}

// The number at the start of a string, as editors that write numbers as strings mean it; nothing when it has none.
std::optional<double> leadingNumber(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const double number = std::strtod(start, &end);
    return end == start ? std::nullopt : std::optional<double>(number);
}

// The limits are applied while the value is still a double, because casting an out-of-range double
// or a NaN to an integer is undefined. For int, 3e9 gives 2147483647. The lower limit is lowest(),
// as min() of a float is its smallest positive normal value.
template <class Number>
Number clamped(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<Number>(
        std::clamp<double>(value, std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max()));
}

}  // namespace

/// Turns the XML tree into values, or says where it stops making sense.
class PlistReader {
public:
    explicit PlistReader(std::string_view text) : _text(text) {}

    // Expects a fresh value, since children are appended to it. On failure the value stays partly
    // filled, so parse discards the whole tree.
    bool read(pugi::xml_node element, PlistValue& value, int depth) {
        if (depth > kMaxDepth) return fail(element, "the values are nested too deeply");
        const std::string_view name = element.name();
        if (name == "dict") return readDict(element, value, depth);
        if (name == "array") {
            value._kind = PlistValue::Kind::Array;
            for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element) continue;
                // The new child's reference holds during the recursion, because this vector grows
                // again only after the call returns.
                if (!read(child, value._children.emplace_back(), depth + 1)) return false;
            }
            return true;
        }
        if (name == "string") {
            value._kind = PlistValue::Kind::String;
            // Strings are not trimmed, unlike numbers and dates; spaces in them belong to the
            // value.
            value._text = textOf(element);
            return true;
        }
        if (name == "true" || name == "false") {
            value._kind = PlistValue::Kind::Bool;
            value._number = name == "true";
            return true;
        }
        const std::string text = textOf(element);
        const std::string_view content = trimmed(text);
        if (name == "integer") return readInteger(element, content, value);
        if (name == "real") {
            char* end = nullptr;
            const std::string copy(content);
            value._number = std::strtod(copy.c_str(), &end);
            value._kind = PlistValue::Kind::Real;
            // The whole content must be used up, so "1.5x" fails. Empty content needs its own
            // test, as end would then equal the end of the text.
            return !copy.empty() && end == copy.c_str() + copy.size() ? true : fail(element, "a real is not a number");
        }
        if (name == "data") {
            auto bytes = fromBase64(text);
            if (!bytes) return fail(element, "data is not base64");
            value._kind = PlistValue::Kind::Data;
            value._text = std::move(*bytes);
            return true;
        }
        if (name == "date") {
            const auto seconds = fromDate(content);
            if (!seconds) return fail(element, "a date is not of the form 2016-06-01T12:30:05Z");
            value._kind = PlistValue::Kind::Date;
            value._text = content;
            value._integer = *seconds;
            return true;
        }
        return fail(element, fmt::format("<{}> is not a value", name));
    }

    // Returns false so that a caller can report and leave in one statement. offset_debug gives -1
    // when it knows no offset, which is raised to 0 before the unsigned cast.
    bool fail(pugi::xml_node element, std::string_view reason) {
        error = fmt::format(
            "{}: {}", placeOf(_text, static_cast<size_t>(std::max<ptrdiff_t>(0, element.offset_debug()))), reason);
        return false;
    }

    std::string error;

private:
    bool readDict(pugi::xml_node element, PlistValue& value, int depth) {
        value._kind = PlistValue::Kind::Dict;
        for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling()) {
            if (key.type() != pugi::node_element) continue;
            if (std::string_view(key.name()) != "key") return fail(key, "a dictionary entry has no <key>");
            // Two keys in a row get past this check, but read then rejects the second, as <key> is
            // not a value.
            const pugi::xml_node entry = firstElement(key.next_sibling());
            if (!entry) return fail(key, "a <key> has no value");
            // Key i belongs to child i, which operator[] relies on, so both lists must grow
            // together.
            value._keys.push_back(textOf(key));
            if (!read(entry, value._children.emplace_back(), depth + 1)) return false;
            // Moves on to the value just read, so that the loop's own step lands after it and
            // looks for the next key.
            key = entry;
        }
        return true;
    }

    bool readInteger(pugi::xml_node element, std::string_view content, PlistValue& value) {
        value._kind = PlistValue::Kind::Integer;
        // from_chars accepts no plus sign. The stored text loses it too, so "+5" reads back as
        // "5".
        if (content.starts_with('+')) content.remove_prefix(1);
        value._text = content;
        const char* first = content.data();
        const char* last = first + content.size();
        if (const auto [end, problem] = std::from_chars(first, last, value._integer);
            !content.empty() && problem == std::errc() && end == last) {
            value._number = static_cast<double>(value._integer);
            return true;
        }
        // Beyond the signed range, as an all-ones mask may be written: clamped, but kept as text.
        uint64_t large = 0;
        // 18446744073709551615 ends up here: _integer becomes 9223372036854775807, _number is the
        // nearest double and _text keeps every digit. Numbers below the signed range fail, since
        // an unsigned from_chars takes no minus.
        if (const auto [end, problem] = std::from_chars(first, last, large);
            !content.empty() && problem == std::errc() && end == last) {
            value._integer = std::numeric_limits<int64_t>::max();
            value._number = static_cast<double>(large);
            return true;
        }
        return fail(element, "an integer is not a whole number");
    }

    // Only a view, used to place errors; the text must outlive the reader.
    std::string_view _text;
};

std::optional<PlistValue> PlistValue::parse(std::string_view xml, std::string* error) {
    pugi::xml_document document;
    // Without parse_ws_pcdata a string made only of spaces would come back empty. The price is
    // whitespace nodes between elements, which the loops over children skip.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!parsed) {
        if (error)
            *error = fmt::format("{}: {}", placeOf(xml, static_cast<size_t>(parsed.offset)), parsed.description());
        return std::nullopt;
    }
    pugi::xml_node root = document.document_element();
    // The wrapper is optional: a document whose root is itself a value is read too.
    if (std::string_view(root.name()) == "plist") root = firstElement(root.first_child());
    PlistReader reader(xml);
    PlistValue value;
    if (!root) {
        reader.error = "the property list holds no value";
    } else if (reader.read(root, value, 0)) {
        return value;
    }
    if (error) *error = reader.error;
    return std::nullopt;
}

std::optional<PlistValue> PlistValue::load(const std::string& name) {
    const std::optional<std::string> bytes = Files::instance().readRequired(name);
    if (!bytes) return std::nullopt;
    std::string error;
    auto value = parse(*bytes, &error);
    if (!value) logError("{} is not a property list: {}", name, error);
    return value;
}

// A linear search over the keys. An array has children but no keys, so it gives the empty value.
const PlistValue& PlistValue::operator[](std::string_view key) const {
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == key) return _children[i];
    }
    return none();
}

const PlistValue& PlistValue::at(size_t index) const { return index < _children.size() ? _children[index] : none(); }

// The view points into this value and lasts no longer than it does.
std::string_view PlistValue::keyAt(size_t index) const {
    return index < _keys.size() ? std::string_view(_keys[index]) : std::string_view();
}

double PlistValue::asDouble(double fallback) const {
    switch (_kind) {
        case Kind::Integer:
        case Kind::Real:
        case Kind::Bool: return _number;
        case Kind::String: return leadingNumber(_text).value_or(fallback);
        default: return fallback;
    }
}

float PlistValue::asFloat(float fallback) const {
    // NaN stands for "no number" here, so a real that is itself NaN also gives the fallback.
    const double number = asDouble(std::numeric_limits<double>::quiet_NaN());
    return std::isnan(number) ? fallback : clamped<float>(number);
}

int PlistValue::asInt(int fallback) const {
    if (_kind == Kind::Integer) return clamped<int>(static_cast<double>(_integer));
    const double number = asDouble(std::numeric_limits<double>::quiet_NaN());
    // The cast drops the fraction, so "2.9" gives 2.
    return std::isnan(number) ? fallback : clamped<int>(number);
}

bool PlistValue::asBool(bool fallback) const {
    switch (_kind) {
        case Kind::Integer:
        case Kind::Real:
        case Kind::Bool: return _number != 0;
        case Kind::String:
            if (_text == "true" || _text == "YES" || _text == "1") return true;
            if (_text == "false" || _text == "NO" || _text == "0") return false;
            // The match is exact: "Yes" and "2" both give the fallback, though asInt reads 2 from
            // the latter.
            return fallback;
        default: return fallback;
    }
}

std::string PlistValue::asString(const std::string& fallback) const {
    switch (_kind) {
        case Kind::String:
        case Kind::Integer:
        case Kind::Date: return _text;
        // Formatted from the number, as the original text of a real is not kept: "1.50" gives
        // "1.5".
        case Kind::Real: return fmt::format("{}", _number);
        case Kind::Bool: return _number != 0 ? "true" : "false";
        default: return fallback;
    }
}

std::optional<std::string> PlistValue::asData() const {
    if (_kind != Kind::Data) return std::nullopt;
    return _text;
}

std::optional<int64_t> PlistValue::asDate() const {
    // Integers use the same field, so without this check a plain number would pass for seconds.
    if (_kind != Kind::Date) return std::nullopt;
    return _integer;
}

}  // namespace marevo
