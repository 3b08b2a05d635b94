// Lists of ints kept as text: the bar form of the saved progress and the comma form of the settings store.
#include "core/game_utils.h"

#include "engine/io/settings.h"
#include "framework/utils/gx_utils.h"

#include <algorithm>
#include <cstdlib>

namespace marevo {
namespace {

// Converts lists of ints to and from text, and edits lists kept in the settings store. Each edit
// reads the whole list by its key, changes the copy and writes it back through saveListByKey, so
// nothing is cached between calls. The bar form has its own writer and reader and never touches
// the store here.
constexpr char kBar = '|';
constexpr char kComma = ',';

// Separators stand only between values: 3, 5, 8 becomes "3,5,8", without a trailing comma as in
// the bar form.
std::string commaForm(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += kComma;
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace

std::string GameUtils::getStringFromVector(const std::vector<int>& values) {
    std::string text;
    for (int value : values) text += std::to_string(value) + kBar;
    return text;
}

std::vector<int> GameUtils::getVectorFromString(const std::string& text) {
    std::vector<int> values;
    size_t begin = 0;
    // For "3|5|" the loop takes 3 and 5 and leaves begin at 4, the end of the text, so no extra
    // value follows. An empty piece between two bars reads as 0, as atoi does.
    for (size_t at = text.find(kBar); at != std::string::npos; at = text.find(kBar, begin)) {
        values.push_back(std::atoi(text.substr(begin, at - begin).c_str()));
        begin = at + 1;
    }
    // What follows the last bar is a value only when the bar was left out.
    if (begin < text.size()) values.push_back(std::atoi(text.c_str() + begin));
    return values;
}

std::vector<int> GameUtils::getListByString(const std::string& text, bool shuffle) {
    std::vector<int> values;
    GXUtils::parseIntString(text, values);
    if (shuffle) {
        // Shuffles in place from the front: element i trades places with one picked among the
        // elements up to and including itself.
        for (size_t i = 1; i < values.size(); ++i) std::swap(values[i], values[GXUtils::randomInt(i + 1)]);
    }
    return values;
}

std::vector<int> GameUtils::getListByKey(const char* key) {
    return getListByString(Settings::instance().getString(key), false);
}

void GameUtils::saveListByKey(const char* key, const std::vector<int>& values) {
    Settings::instance().setString(key, commaForm(values));
    Settings::instance().flush();
}

void GameUtils::updateListByKey(const char* key, int index, int value, bool add) {
    std::vector<int> values = getListByKey(key);
    // Returns before the save, so a missing key is not created.
    if (index < 0 || index >= static_cast<int>(values.size())) return;
    values[index] = add ? values[index] + value : value;
    saveListByKey(key, values);
}

void GameUtils::addDataToListByKey(const char* key, int value, int index) {
    std::vector<int> values = getListByKey(key);
    // In {4, 6}, the value 5 at index 1 gives {4, 5, 6}; at index -1 or 2 it gives {4, 6, 5}.
    const bool atEnd = index < 0 || index >= static_cast<int>(values.size());
    values.insert(atEnd ? values.end() : values.begin() + index, value);
    saveListByKey(key, values);
}

void GameUtils::removeDataFromListByKey(const char* key, int index) {
    std::vector<int> values = getListByKey(key);
    if (values.empty()) return;
    const int last = static_cast<int>(values.size()) - 1;
    // The clamp needs last to be at least 0, hence the check for an empty list above. In {4, 5,
    // 6}, index 9 removes the 6 and index -1 the 4.
    values.erase(values.begin() + std::clamp(index, 0, last));
    saveListByKey(key, values);
}

}  // namespace marevo
