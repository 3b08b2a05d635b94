// Small layout files for the tests, written the way the editor and the art kit write them.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace marevo::test {

/// One node object of the newer format: kind, name, action tag, then any further members and children.
inline std::string node2x(const std::string& ctype, const std::string& name, int actionTag,
                          const std::string& members = "", const std::vector<std::string>& children = {}) {
    std::string text = fmt::format(R"({{"ctype": "{}", "Name": "{}", "ActionTag": {})", ctype, name, actionTag);
    if (!members.empty()) text += ", " + members;
    if (!children.empty()) {
        text += R"(, "Children": [)";
        for (size_t i = 0; i < children.size(); ++i) text += (i ? ", " : "") + children[i];
        text += "]";
    }
    return text + "}";
}

/// A whole file of the newer format around its root's children, with a timeline of `duration` frames.
inline std::string layout2x(const std::vector<std::string>& children, int duration = 0,
                            const std::string& timelines = "", const std::string& ranges = "") {
    return fmt::format(R"({{"Content": {{"Content": {{
        "Animation": {{"Duration": {}, "Speed": 1.0, "Timelines": [{}]}},
        "AnimationList": [{}],
        "ObjectData": {}}}}}}})",
                       duration, timelines, ranges,
                       node2x("LayerObjectData", "root", 1, R"("Size": {"X": 1363, "Y": 768})", children));
}

/// One timeline: the node's action tag, the property and its frame objects.
inline std::string timeline2x(int actionTag, const std::string& property, const std::vector<std::string>& frames) {
    std::string list;
    for (size_t i = 0; i < frames.size(); ++i) list += (i ? ", " : "") + frames[i];
    return fmt::format(R"({{"ActionTag": {}, "Property": "{}", "Frames": [{}]}})", actionTag, property, list);
}

inline std::string range2x(const std::string& name, int start, int end) {
    return fmt::format(R"({{"Name": "{}", "StartIndex": {}, "EndIndex": {}}})", name, start, end);
}

inline std::string file2x(const std::string& path) {
    return fmt::format(R"({{"Type": "Normal", "Path": "{}", "Plist": ""}})", path);
}

}  // namespace marevo::test
