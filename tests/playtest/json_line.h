// The one line of JSON that a run prints.
#pragma once

#include <string>
#include <vector>

namespace marevo::playtest {

/// Members in the order they are added, written on one line.
class JsonLine {
public:
    JsonLine& add(const std::string& key, long value);
    /// With `decimals` digits after the point.
    JsonLine& add(const std::string& key, double value, int decimals);
    JsonLine& add(const std::string& key, const std::string& text);
    JsonLine& add(const std::string& key, const std::vector<int>& values);
    std::string str() const { return "{" + _members + "}"; }

private:
    void key(const std::string& name);
    std::string _members;
};

/// A JSON string literal of `text`, quotes included.
std::string jsonQuoted(const std::string& text);

}  // namespace marevo::playtest
