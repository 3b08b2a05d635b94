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

AloneRun playToppings(const AloneCase& run) {
    return playAlone(
        8, [](eGameType dish) -> MBase* { return M008::create(dish); }, "toppings", run, kSettle);
}

std::string nameOf(const ::testing::TestParamInfo<AloneCase>& info) { return caseName(info.param); }

class ToppingsPlayer : public ::testing::TestWithParam<AloneCase> {};

TEST_P(ToppingsPlayer, ToppingsAndCheeseLandOnThePasta) {
    const AloneRun run = playToppings(GetParam());
    // The toddler's mashing may move a topping out of its ring, or lay one more on the dish.
    expectScored(run, GetParam().style, kFullScore, kLeastScore);
}

INSTANTIATE_TEST_SUITE_P(Dish34, ToppingsPlayer, ::testing::ValuesIn(everyPlayer(34)), nameOf);

}  // namespace
}  // namespace marevo::playtest
