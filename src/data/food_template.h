// The dish table: the game's 35 dishes, seven families of five, as a fresh installation knows them.
#pragma once

#include "data/config_data_template.h"

#include <string>

namespace marevo {

/// One dish. Its key is the dish id in two digits, a colon and the family ("10:Steak"); the first two characters are
/// the key of the dish's saved record.
struct FoodTemplate {
    std::string key;
    int id = 0;  // family x 10 + variant; variant 4 is the family's story dish
    std::string name;
    int foodType = 0;      // state on a fresh installation: 2 available, 4 locked
    int scoreType = 0;     // grade on a fresh installation
    std::string fileName;  // the picture of the finished dish

    static void InitData();
};

}  // namespace marevo
