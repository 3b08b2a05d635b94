// The numbers the game core speaks in: page scenes, dishes, a dish's state and its grade.
#pragma once

namespace marevo {

/// The number of a page scene: 10 to 70 the recipe scenes of the seven families, 71 the restaurant, 72 the opening.
enum GameNumber : int {
    kGameNumberSteak = 10,
    kGameNumberRice = 20,
    kGameNumberPasta = 30,
    kGameNumberBbq = 40,
    kGameNumberSalad = 50,
    kGameNumberSoup = 60,
    kGameNumberDrink = 70,
    kGameNumberIsland = 71,
    kGameNumberOpening = 72,
};

/// A dish id: family x 10 + variant (0 to 4); the variant-4 dish of each family is its story dish.
using eGameType = int;

/// The state of a dish.
enum eFoodType : int {
    kFoodNone = 0,    // an empty record
    kFoodCooked = 1,  // cooked at least once
    kFoodOpen = 2,    // available, not cooked yet
    kFoodNew = 3,     // newly unlocked, shown as new in the recipe book until it has been seen
    kFoodLocked = 4,
};

/// The grade of a dish, from the lowest to the best; 3 and 4 count as success.
enum eScoreType : int {
    kScoreNone = 0,  // an empty record
    kScoreC = 1,
    kScoreB = 2,
    kScoreA = 3,
    kScoreS = 4,
};

}  // namespace marevo
