#include "alone_checks.h"
#include "minigames/m008_vegetable_plate.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The pasta scene's completion comes three seconds after the cheese lands.
constexpr float kSettle = 4;
// Four toppings in the four rings and the cheese on its ring.
constexpr int kFullScore = 150;
constexpr int kLeastScore = 75;

struct Run {
    Style style;
    long seed;
    int width = kWideScreen;
};

AloneRun playToppings(const Run& run) {
    return playAlone(
        8, [] { return M008::create(34); }, "toppings-34-" + std::to_string(run.width), run.style, run.seed, kSettle,
        run.width, 768);
}

std::string nameOf(const ::testing::TestParamInfo<Run>& info) {
    return caseName({34, info.param.style, info.param.seed, info.param.width});
}

class ToppingsPlayer : public ::testing::TestWithParam<Run> {};

TEST_P(ToppingsPlayer, ToppingsAndCheeseLandOnThePasta) {
    const AloneRun run = playToppings(GetParam());
    // The toddler's mashing may move a topping out of its ring, or lay one more on the dish.
    expectScored(run, GetParam().style, kFullScore, kLeastScore);
}

INSTANTIATE_TEST_SUITE_P(Dish34, ToppingsPlayer,
                         ::testing::Values(Run{Style::Expert, 1}, Run{Style::Expert, 2, kFourThreeScreen},
                                           Run{Style::Clumsy, 3}, Run{Style::Clumsy, 4, kFourThreeScreen},
                                           Run{Style::Toddler, 5}, Run{Style::Toddler, 6, kFourThreeScreen}),
                         nameOf);

}  // namespace
}  // namespace marevo::playtest
