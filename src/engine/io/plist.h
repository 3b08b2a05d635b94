// XML property lists as a small read-only tree: what particles, shape lists and path files are written in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marevo {

/// One value of a property list: a dictionary, an array, a string, an integer, a real, a boolean, data or a date.
/// Reading a key that is not there, or a value as a kind it is not, gives an empty value or the fallback.
class PlistValue {
public:
    enum class Kind { None, Dict, Array, String, Integer, Real, Bool, Data, Date };

    PlistValue() = default;

    /// A whole document: the value inside its <plist> element. The error says where the text went wrong.
    static std::optional<PlistValue> parse(std::string_view xml, std::string* error = nullptr);
    /// A file of the pack through the search paths. A missing or malformed file logs one error line naming it.
    static std::optional<PlistValue> load(const std::string& name);

    Kind kind() const { return _kind; }
    bool exists() const { return _kind != Kind::None; }
    bool isDict() const { return _kind == Kind::Dict; }
    bool isArray() const { return _kind == Kind::Array; }

    /// The value of a dictionary's key, matched exactly; the first of two equal keys wins.
    const PlistValue& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return (*this)[key].exists(); }
    /// Elements of an array, or entries of a dictionary in the order of the file.
    size_t size() const { return _children.size(); }
    const PlistValue& at(size_t index) const;
    /// The key of entry `index` of a dictionary.
    std::string_view keyAt(size_t index) const;

    /// Numbers read from integers, reals, booleans (0 or 1) and strings that begin with a number, as editors write
    /// numbers either way. Integers and reals beyond an int are clamped.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    /// Booleans, numbers (not 0), and the strings "true", "YES" and "1" or "false", "NO" and "0".
    bool asBool(bool fallback = false) const;
    /// Strings as written; integers, reals, booleans and dates as text.
    std::string asString(const std::string& fallback = {}) const;
    /// The decoded bytes of data, or nothing for another kind.
    std::optional<std::string> asData() const;
    /// Seconds since 1970, UTC, of a date.
    std::optional<int64_t> asDate() const;

private:
    friend class PlistReader;

    Kind _kind = Kind::None;
    std::string _text;     // a string, the bytes of data, an integer or a date as written
    int64_t _integer = 0;  // an integer, or a date's seconds
    double _number = 0;    // an integer, a real or a boolean
    std::vector<PlistValue> _children;
    std::vector<std::string> _keys;  // one for each child of a dictionary
};

}  // namespace marevo
