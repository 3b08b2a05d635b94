// UnionData: one optional value of any of a few kinds, handed to the presets' default forms.
#pragma once

#include "engine/base/geometry.h"

#include <string>

namespace marevo {

class CallFunc;

/// A tagged value. It is a plain object: a preset reads it during the call and keeps nothing of it.
class UnionData {
public:
    enum Kind {
        kEmpty = 0,
        kInt = 1,
        kFloat = 2,
        kBool = 3,
        kString = 4,
        kVec2 = 5,
        kSize = 6,
        kRect = 7,
        kCallFunc = 8
    };

    static UnionData create() { return UnionData(); }
    static UnionData create(int value) {
        return with(kInt, [&](UnionData& d) { d._int = value; });
    }
    // A double fits int, float and bool equally well, so create(0.5) is ambiguous and does not
    // compile; write 0.5f.
    static UnionData create(float value) {
        return with(kFloat, [&](UnionData& d) { d._float = value; });
    }
    static UnionData create(bool value) {
        return with(kBool, [&](UnionData& d) { d._bool = value; });
    }
    static UnionData create(const std::string& value) {
        return with(kString, [&](UnionData& d) { d._string = value; });
    }
    // Without this overload a literal would become a bool, because a pointer converts to bool in
    // preference to std::string. Null becomes an empty string, still of kind kString.
    static UnionData create(const char* value) { return create(std::string(value ? value : "")); }
    static UnionData create(Vec2 value) {
        return with(kVec2, [&](UnionData& d) { d._vec2 = value; });
    }
    static UnionData create(Size value) {
        return with(kSize, [&](UnionData& d) { d._size = value; });
    }
    static UnionData create(Rect value) {
        return with(kRect, [&](UnionData& d) { d._rect = value; });
    }
    // Holds the bare pointer and takes no reference, so the caller keeps the action alive while
    // the value is in use.
    static UnionData create(CallFunc* value) {
        return with(kCallFunc, [&](UnionData& d) { d._callFunc = value; });
    }

    Kind kind() const { return _kind; }
    bool isEmpty() const { return _kind == kEmpty; }
    bool isInt() const { return _kind == kInt; }
    bool isFloat() const { return _kind == kFloat; }
    bool isBool() const { return _kind == kBool; }
    bool isString() const { return _kind == kString; }
    bool isVec2() const { return _kind == kVec2; }
    bool isSize() const { return _kind == kSize; }
    bool isRect() const { return _kind == kRect; }
    bool isCallFunc() const { return _kind == kCallFunc; }

    // The getters do not look at the kind: create(3).getFloat() gives the default 0. Ask the
    // matching test first, or use the helpers below, which handle a mismatch.
    int getInt() const { return _int; }
    float getFloat() const { return _float; }
    bool getBool() const { return _bool; }
    const std::string& getString() const { return _string; }
    Vec2 getVec2() const { return _vec2; }
    Size getSize() const { return _size; }
    Rect getRect() const { return _rect; }
    CallFunc* getCallFunc() const { return _callFunc; }

    /// The number of an int or float value, else the fallback; for the optional arguments of the presets.
    static float number(const UnionData* data, float fallback) {
        if (!data) return fallback;
        if (data->isFloat()) return data->_float;
        if (data->isInt()) return static_cast<float>(data->_int);
        return fallback;
    }
    // Cuts a float towards zero, 2.9 to 2 and -2.9 to -2; the float must fit an int.
    static int whole(const UnionData* data, int fallback) {
        if (data && data->isInt()) return data->_int;
        if (data && data->isFloat()) return static_cast<int>(data->_float);
        return fallback;
    }
    // Numbers do not count as flags: an int 0 with a fallback of true gives true.
    static bool flag(const UnionData* data, bool fallback) { return data && data->isBool() ? data->_bool : fallback; }
    static Vec2 point(const UnionData* data, Vec2 fallback) { return data && data->isVec2() ? data->_vec2 : fallback; }
    // Null stands alike for no argument, another kind and a stored null pointer.
    static CallFunc* call(const UnionData* data) { return data && data->isCallFunc() ? data->_callFunc : nullptr; }

private:
    // Sets the tag and lets the caller's lambda fill the matching field, so each typed create
    // keeps the two together.
    template <class Set>
    static UnionData with(Kind kind, Set set) {
        UnionData data;
        data._kind = kind;
        set(data);
        return data;
    }

    // Separate members rather than shared storage: std::string needs real construction and
    // destruction, and the default copy works this way. Fields of the other kinds keep their
    // defaults.
    Kind _kind = kEmpty;
    int _int = 0;
    float _float = 0;
    bool _bool = false;
    std::string _string;
    Vec2 _vec2;
    Size _size;
    Rect _rect;
    CallFunc* _callFunc = nullptr;
};

}  // namespace marevo
