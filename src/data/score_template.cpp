/*
 * Turns the points of a cook into a grade, into a share of the full score, and into the threshold
 * for praise. Two constant tables are handed to the keyed config tables by the InitData methods,
 * and three lookup functions read them there under a key built from the numbers they are given. A
 * key without a row is not treated as an error: it gives no grade, a share of 0, or no threshold,
 * and nothing is logged.
 */
#include "data/score_template.h"

#include <algorithm>

namespace marevo {
namespace {

// The grades from none to the best: the result screen shows them as nothing, c, b, a and s.
constexpr int kNoGrade = 0;
constexpr int kGradeC = 1;
constexpr int kGradeB = 2;
constexpr int kGradeA = 3;
constexpr int kGradeS = 4;
constexpr const char* kEveryOtherDish = "00";

// The fields stand in the order of ScoreTemplate, because scoreRows fills that struct by position.
// The four numbers are all ints, so a swapped pair would still compile and would give wrong
// grades.
struct ScoreRow {
    const char* key;
    int fullScore, minScore4, minScore3, minScore2;
};

// The thresholds are the table's own, not shares of the full score: dish 44 asks far less for its grades 3 and 2,
// and dish 32 is not scored.
constexpr ScoreRow kScores[] = {
    {"10", 290, 290, 232, 185}, {"11", 290, 290, 232, 185}, {"12", 320, 320, 256, 192}, {"13", 390, 390, 312, 249},
    {"14", 290, 290, 232, 185}, {"20", 380, 380, 304, 243}, {"21", 290, 290, 232, 185}, {"22", 450, 450, 360, 270},
    {"23", 580, 580, 464, 371}, {"24", 520, 520, 416, 332}, {"30", 130, 130, 104, 78},  {"31", 500, 500, 400, 300},
    {"32", 0, 0, 0, 0},         {"33", 200, 200, 160, 120}, {"34", 250, 250, 200, 150}, {"40", 100, 100, 80, 60},
    {"41", 100, 100, 80, 60},   {"42", 200, 200, 160, 120}, {"43", 200, 200, 160, 120}, {"44", 500, 500, 230, 172},
    {"50", 500, 500, 400, 300}, {"51", 400, 400, 320, 240}, {"52", 400, 400, 320, 240}, {"53", 400, 400, 320, 240},
    {"54", 500, 500, 400, 300}, {"60", 260, 260, 208, 156}, {"61", 540, 540, 432, 324}, {"62", 180, 180, 144, 108},
    {"63", 240, 240, 192, 144}, {"64", 180, 180, 144, 108}, {"70", 200, 200, 160, 128}, {"71", 200, 200, 160, 128},
    {"72", 200, 200, 160, 128}, {"73", 200, 200, 160, 128}, {"74", 100, 100, 80, 64},
};

struct PraiseRow {
    const char* key;
    int score;
};

// Every step from 1 to 50 has its "-00" row, also the steps that no mini-game runs. 999 is out of reach.
constexpr PraiseRow kPraise[] = {
    {"1-00", 60},   {"2-00", -1},   {"3-00", 60},   {"4-00", 60},   {"5-00", -1},   {"6-00", 45},   {"7-00", 120},
    {"7-22", 120},  {"7-23", 180},  {"8-00", 100},  {"9-00", -1},   {"10-00", 60},  {"11-00", 100}, {"11-20", 100},
    {"11-22", 120}, {"11-23", 110}, {"11-24", 130}, {"11-31", 130}, {"11-33", 130}, {"12-00", 80},  {"13-00", -1},
    {"14-00", 80},  {"15-00", 80},  {"16-00", -1},  {"17-00", 80},  {"18-00", -1},  {"19-00", 70},  {"20-00", -1},
    {"21-00", -1},  {"22-00", 85},  {"23-00", 90},  {"23-60", 120}, {"23-61", 100}, {"23-62", 130}, {"23-63", 100},
    {"23-64", 130}, {"24-00", 0},   {"25-00", 0},   {"26-00", 0},   {"27-00", 0},   {"28-00", 60},  {"29-00", 60},
    {"30-00", 60},  {"31-00", 60},  {"32-00", 999}, {"33-00", -1},  {"34-00", -1},  {"35-00", 60},  {"36-00", 0},
    {"37-00", 60},  {"38-00", -1},  {"39-00", 60},  {"40-00", 999}, {"41-00", -1},  {"42-00", -1},  {"43-00", 60},
    {"44-00", 60},  {"45-00", 60},  {"46-00", 60},  {"47-00", 60},  {"48-00", 60},  {"49-00", 60},  {"50-00", -1},
};

std::vector<ScoreTemplate> scoreRows(bool /*chinese: one set for every language*/) {
    std::vector<ScoreTemplate> rows;
    for (const ScoreRow& row : kScores) {
        rows.push_back({row.key, row.fullScore, row.minScore4, row.minScore3, row.minScore2});
    }
    return rows;
}

std::vector<ModelScoreTemplate> praiseRows(bool /*chinese: one set for every language*/) {
    std::vector<ModelScoreTemplate> rows;
    for (const PraiseRow& row : kPraise) rows.push_back({row.key, row.score});
    return rows;
}

}  // namespace

void ScoreTemplate::InitData() { ConfigDataTemplate<ScoreTemplate>::load(false, scoreRows); }

void ModelScoreTemplate::InitData() { ConfigDataTemplate<ModelScoreTemplate>::load(false, praiseRows); }

int gradeOfScore(int dish, int score) {
    const ScoreTemplate* row = ConfigDataTemplate<ScoreTemplate>::Tem(std::to_string(dish));
    if (!row) return kNoGrade;
    // Tested from the best grade down, as a score that reaches one threshold reaches the lower
    // ones too. Dish 44 gives grade 4 from 500, 3 from 230, 2 from 172, and 1 at 171. Dish 32,
    // whose thresholds are all 0, gives 4 even for a score of 0.
    if (score >= row->minScore4) return kGradeS;
    if (score >= row->minScore3) return kGradeA;
    if (score < row->minScore2) return kGradeC;
    return kGradeB;
}

float shareOfScore(int dish, int score) {
    const ScoreTemplate* row = ConfigDataTemplate<ScoreTemplate>::Tem(std::to_string(dish));
    if (!row) return 0;
    // Dish 32 leaves here, which also keeps the line below from dividing by zero.
    if (row->fullScore == 0) return 1;
    // The cast makes this a float division: 145 of 290 gives 0.5, where two ints would give 0. The
    // clamp catches scores above the full score and below zero.
    return std::clamp(static_cast<float>(score) / row->fullScore, 0.f, 1.f);
}

std::optional<int> praiseThreshold(int step, int dish) {
    const std::string stepText = std::to_string(step) + "-";
    const ModelScoreTemplate* row = ConfigDataTemplate<ModelScoreTemplate>::Tem(stepText + std::to_string(dish));
    // Dish 23 in step 7 finds "7-23" and gets 180; dish 10 finds no "7-10" and falls back to
    // "7-00" with 120.
    if (!row) row = ConfigDataTemplate<ModelScoreTemplate>::Tem(stepText + kEveryOtherDish);
    if (!row) return std::nullopt;
    return row->score;
}

}  // namespace marevo
