// GameUtils: the static helpers that scenes and mini-games share.
#pragma once

#include "engine/base/geometry.h"

#include <string>
#include <vector>

namespace marevo {

/// Static operations shared by the scenes and mini-games. Each duty lives in a source file of its own.
class GameUtils {
public:
    GameUtils() = delete;

    // ---- Lists of ints in text and in the settings store (game_utils_lists.cpp) ----
    /// Each value in decimal followed by "|".
    static std::string getStringFromVector(const std::vector<int>& values);
    /// The values of the bar form.
    static std::vector<int> getVectorFromString(const std::string& text);
    /// The ints of a comma-separated text, shuffled when asked.
    static std::vector<int> getListByString(const std::string& text, bool shuffle);
    /// The list stored under the key; empty when it is missing.
    static std::vector<int> getListByKey(const char* key);
    /// Stores the comma form and flushes.
    static void saveListByKey(const char* key, const std::vector<int>& values);
    /// The element at the index becomes the value, or grows by it; an index outside the list changes nothing.
    static void updateListByKey(const char* key, int index, int value, bool add);
    /// Inserts before the index; at the end when the index is negative or past the end.
    static void addDataToListByKey(const char* key, int value, int index);
    /// Removes the element at the index; the last for an index past the end, the first for a negative one.
    static void removeDataFromListByKey(const char* key, int index);
};

}  // namespace marevo
