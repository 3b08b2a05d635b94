/*
 * Plays the two games in three styles each and expects every run to complete exactly once, with no
 * errors and a score of zero. One parameterised test serves both games; the game's number travels
 * in the case beside the run's settings.
 */
#include "unused_games.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The games that no recipe uses: the blender (seven ingredients in) and the cream cake (three slices out).
struct UnusedCase {
    int game;
    AloneCase run;
};

class UnusedGame : public ::testing::TestWithParam<UnusedCase> {};

TEST_P(UnusedGame, PlaysToItsEndWithoutPoints) {
    const UnusedCase& game = GetParam();
    const AloneRun run = playUnusedGame(game.game, game.run.dish, game.run.style, game.run.seed, game.run.width);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(run.score, 0);
}

// Within each style both dishes and both screen widths come up once, and every case has its own
// seed.
std::vector<UnusedCase> casesOf(int game) {
    return {{game, {73, Style::Expert, 1, kWideScreen}},      {game, {74, Style::Expert, 2, kFourThreeScreen}},
            {game, {73, Style::Clumsy, 3, kFourThreeScreen}}, {game, {74, Style::Clumsy, 4, kWideScreen}},
            {game, {73, Style::Toddler, 5, kWideScreen}},     {game, {74, Style::Toddler, 6, kFourThreeScreen}}};
}

INSTANTIATE_TEST_SUITE_P(BlenderSpeed, UnusedGame, ::testing::ValuesIn(casesOf(25)));
INSTANTIATE_TEST_SUITE_P(CreamCake, UnusedGame, ::testing::ValuesIn(casesOf(36)));

}  // namespace
}  // namespace marevo::playtest
