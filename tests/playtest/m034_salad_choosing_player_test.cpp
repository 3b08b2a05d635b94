#include "alone.h"
#include "minigames/base/salad_choice.h"
#include "minigames/m034_salad_choosing.h"

#include <gtest/gtest.h>

#include <set>

namespace marevo::playtest {
namespace {

// The board leaves with a sparkle before the step completes.
constexpr float kSettle = 3;

/// The salad scene as the choosing game sees it: it keeps what the child chose.
class SaladHost final : public Node, public SaladChoice {
public:
    std::vector<int> getM034FoodIdxVec() const override { return chosen; }
    void setM034FoodIdxVec(std::vector<int> list) override { chosen = std::move(list); }
    std::vector<int> chosen;
};

struct Run {
    eGameType dish;
    Style style;
    long seed;
    int width = kWideScreen;
};

std::string nameOf(const ::testing::TestParamInfo<Run>& info) {
    return caseName({info.param.dish, info.param.style, info.param.seed, info.param.width});
}

class SaladChoosingPlayer : public ::testing::TestWithParam<Run> {};

// Three ingredients of the dish's boards go into the bowl, and the scene is told which, when the child goes on.
TEST_P(SaladChoosingPlayer, ThreeIngredientsGoIntoTheBowl) {
    const auto& param = GetParam();
    // Kept here, as the run's scene lets go of it at the end.
    RefPtr<SaladHost> host;
    AloneStage stage{.width = param.width,
                     .next = [](MBase* game) { game->nextSetp(); },
                     .host = [&host](Scene* scene) -> Node* {
                         host = make<SaladHost>();
                         scene->addChild(host.get());
                         return host.get();
                     }};
    const AloneRun run = playAlone(
        34, [dish = param.dish] { return M034::create(dish); },
        "salad-choosing-" + std::to_string(param.dish) + "-" + std::to_string(param.width), param.style, param.seed,
        kSettle, stage);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    EXPECT_EQ(run.score, 0);
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->chosen.size(), 3u);
    EXPECT_EQ(std::set<int>(host->chosen.begin(), host->chosen.end()).size(), 3u)
        << host->chosen[0] << " " << host->chosen[1] << " " << host->chosen[2];
}

INSTANTIATE_TEST_SUITE_P(Salads, SaladChoosingPlayer,
                         ::testing::Values(Run{50, Style::Expert, 1}, Run{50, Style::Clumsy, 2, kFourThreeScreen},
                                           Run{50, Style::Toddler, 3}, Run{51, Style::Expert, 4, kFourThreeScreen},
                                           Run{52, Style::Expert, 5}, Run{52, Style::Clumsy, 6},
                                           Run{52, Style::Toddler, 7, kFourThreeScreen}, Run{53, Style::Expert, 8},
                                           Run{54, Style::Clumsy, 9, kFourThreeScreen}),
                         nameOf);

}  // namespace
}  // namespace marevo::playtest
