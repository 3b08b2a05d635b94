// How a cook is judged: the grade thresholds of each dish, and the score at which the narrator praises a mini-game.
#pragma once

#include "data/config_data_template.h"

#include <optional>
#include <string>

namespace marevo {

/// The thresholds of one dish, keyed by the dish id in decimal ("10" to "74").
struct ScoreTemplate {
    std::string key;
    int fullScore = 0;  // 0: the dish is not scored
    int minScore4 = 0;  // least score of each grade; below minScore2 the grade is 1
    int minScore3 = 0;
    int minScore2 = 0;

    static void InitData();
};

/// The praise threshold of one mini-game, keyed by the step, "-" and a dish id ("7-22"), or "00" for every other dish.
struct ModelScoreTemplate {
    std::string key;
    int score = 0;  // least running score for the praise voice; -1 and 0 praise every time

    static void InitData();
};

/// The grade of a dish's score: 4 at its full score, 3, 2, or 1 below the grade-2 threshold; 0 (no grade) for an id
/// that has no row.
int gradeOfScore(int dish, int score);

/// The share of the full score, 0 to 1; 1 for a dish that is not scored, 0 for an id that has no row.
float shareOfScore(int dish, int score);

/// The praise threshold of a step for a dish: the dish's own row, else the step's "-00" row; nothing for a step
/// without one.
std::optional<int> praiseThreshold(int step, int dish);

}  // namespace marevo
