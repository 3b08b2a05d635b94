// What the plating game puts on the plate and the tray for each dish.
#pragma once

#include "core/game_types.h"

#include <vector>

namespace marevo::plating {

/// Ordinary pieces come three to a board, the rice toppings two.
inline constexpr int kPiecesPerKind = 3;
inline constexpr int kToppingsPerKind = 2;
/// A circle with a piece in it at the end, and one left empty.
inline constexpr int kPointsInCircle = 30;
inline constexpr int kPointsBeside = 15;

/// A dish whose one special piece has a ware of its own.
enum class Single { None, Drumstick, BeefOnion };

struct Dish {
    eGameType id;
    const char* layer;      // "p010", "p020" or "p030"
    const char* container;  // the dish's variant inside it
    bool steak;             // done and burnt pictures, whose opacities the pan sets
    // Steak family: done, burnt. Rice: by the rice state. Others: the one picture.
    std::vector<const char*> foods;
    int firstHint, lastHint, firstTag;  // circles "hint_%02d" and the tag of the first
    std::vector<const char*> specials;  // on the two special wares
    std::vector<const char*> toppings;  // like ordinary pieces, on the special wares
    std::vector<const char*> pieces;    // ordinary pieces, three to a ware row
    Single single;
    int specialsNeeded;
    std::vector<int> smallCircles, bigCircles;  // indexes into the circles
};

inline const std::vector<const char*> kSidePieces{"food_01", "food_03", "food_02", "food_04", "food_05",
                                                  "food_06", "food_07", "food_08", "food_09"};
inline const std::vector<const char*> kYellowRicePieces{"food_11", "food_03", "food_lemon", "food_04", "food_05",
                                                        "food_06", "food_07", "food_08",    "food_09"};

inline const std::vector<Dish>& dishes() {
    static const std::vector<Dish> table{
        {10,
         "p010",
         "001_002",
         true,
         {"steak_done", "steak_bad"},
         1,
         3,
         1,
         {},
         {},
         kSidePieces,
         Single::None,
         0,
         {},
         {}},
        {11,
         "p010",
         "001_002",
         true,
         {"steak_done", "steak_bad"},
         1,
         3,
         1,
         {},
         {},
         kSidePieces,
         Single::None,
         0,
         {},
         {}},
        {12,
         "p010",
         "003",
         true,
         {"pork_done", "pork_bad"},
         0,
         3,
         0,
         {"food_mint", "food_lemon"},
         {},
         kSidePieces,
         Single::None,
         1,
         {0},
         {1, 2, 3}},
        {13,
         "p010",
         "004",
         true,
         {"pork_flour_done", "pork_flour_bad"},
         1,
         3,
         1,
         {},
         {},
         kSidePieces,
         Single::None,
         0,
         {},
         {}},
        {14,
         "p010",
         "005",
         true,
         {"fish_flour_done", "fish_flour_bad"},
         1,
         3,
         1,
         {},
         {},
         kSidePieces,
         Single::None,
         0,
         {},
         {}},
        {20,
         "p020",
         "001",
         false,
         {"rice_done", "rice_bad", "rice_much"},
         0,
         3,
         0,
         {"food_07", "food_10"},
         {},
         {"food_11", "food_12", "food_13"},
         Single::None,
         2,
         {0, 1},
         {2, 3}},
        {21,
         "p020",
         "002",
         false,
         {"kuning_done", "kuning_bad", "kuning_much"},
         1,
         3,
         0,
         {},
         {},
         kYellowRicePieces,
         Single::Drumstick,
         1,
         {0},
         {1, 2}},
        {22,
         "p020",
         "003",
         false,
         {"ricePosition", nullptr, nullptr},
         1,
         1,
         0,
         {},
         {"food_03", "food_20", "food_21", "food_22", "food_23", "food_24"},
         {},
         Single::None,
         0,
         {0},
         {0}},
        {30, "p030", "001", false, {"pos_pasta", nullptr, nullptr}, 1, 1, 0, {}, {}, {}, Single::BeefOnion, 0, {0}, {}},
    };
    return table;
}

/// Null for a dish that is not plated here.
inline const Dish* dishOf(eGameType id) {
    for (const Dish& dish : dishes())
        if (dish.id == id) return &dish;
    return nullptr;
}

}  // namespace marevo::plating
