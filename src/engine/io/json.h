// A thin read-only view of a JSON document: the one JSON reader of the engine, the layouts and the skeletons.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace marevo {

class JsonDocument;

/// One value of a document; it lives as long as its document. Reading a member that is not there, or a value as a
/// kind it is not, gives an empty value or the fallback: it never throws.
class JsonValue {
public:
    JsonValue() = default;

    bool isNull() const;  // also true for a value that is not there
    bool exists() const { return _node != nullptr; }
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    bool isBool() const;

    /// The member of that name, matched without regard to letter case; the first match wins.
    JsonValue operator[](std::string_view name) const;
    bool has(std::string_view name) const { return (*this)[name].exists(); }
    /// Elements of an array, or members of an object in the order of the file.
    size_t size() const;
    JsonValue at(size_t index) const;
    /// The name of member `index` of an object, as written.
    std::string_view nameAt(size_t index) const;

    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;
    std::string asString(const std::string& fallback = {}) const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* node) : _node(node) {}
    const void* _node = nullptr;
};

/// A parsed document. Parsing fails on malformed text; the error says where.
class JsonDocument {
public:
    static std::unique_ptr<JsonDocument> parse(std::string_view text, std::string* error = nullptr);
    /// A file of the pack through the search paths. A missing or malformed file logs one error line naming it.
    static std::unique_ptr<JsonDocument> load(const std::string& name);
    ~JsonDocument();
    JsonValue root() const;

private:
    JsonDocument();
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace marevo
