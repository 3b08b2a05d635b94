#include "alone.h"
#include "minigames/base/salad_choice.h"
#include "minigames/m035_salad_tossing.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The sparkle plays at the bowl before the bowl is photographed.
constexpr float kSettle = 3;
constexpr int kFullScore = 100;

/// The salad scene as the tossing game sees it: it keeps the picture of the tossed salad.
class SaladHost final : public Node, public SaladPicture {
public:
    std::string getM035SalaFileName() const override { return picture; }
    void setM035SalaFileName(std::string path) override { picture = std::move(path); }
    std::string picture;
};

struct Run {
    eGameType dish;
    std::vector<int> chosen;
    Style style;
    long seed;
    int width = kWideScreen;
};

std::string nameOf(const ::testing::TestParamInfo<Run>& info) {
    return caseName({info.param.dish, info.param.style, info.param.seed, info.param.width});
}

class SaladTossingPlayer : public ::testing::TestWithParam<Run> {};

TEST_P(SaladTossingPlayer, TheSaladIsTossedAndPhotographed) {
    const auto& param = GetParam();
    RefPtr<SaladHost> host;
    AloneStage stage{.width = param.width, .host = [&host](Scene* scene) -> Node* {
                         host = make<SaladHost>();
                         scene->addChild(host.get());
                         return host.get();
                     }};
    const AloneRun run = playAlone(
        35, [&param] { return M035::create(param.dish, param.chosen); },
        "salad-tossing-" + std::to_string(param.dish) + "-" + std::to_string(param.width), param.style, param.seed,
        kSettle, stage);
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
    if (param.style == Style::Expert) {
        EXPECT_EQ(run.score, kFullScore);
    }
    ASSERT_NE(host, nullptr);
    // The run's temporary folder goes with it: the scene was told where the picture lay.
    EXPECT_TRUE(host->picture.ends_with("screenshot_" + std::to_string(param.dish) + ".png")) << host->picture;
}

INSTANTIATE_TEST_SUITE_P(
    Salads, SaladTossingPlayer,
    ::testing::Values(Run{50, {0, 2, 3}, Style::Expert, 1}, Run{50, {1, 4, 5}, Style::Clumsy, 2, kFourThreeScreen},
                      Run{50, {0, 1, 2}, Style::Toddler, 3}, Run{51, {0, 6, 7}, Style::Expert, 4, kFourThreeScreen},
                      Run{52, {6, 8, 9}, Style::Expert, 5}, Run{52, {0, 2, 7}, Style::Toddler, 6, kFourThreeScreen},
                      Run{53, {1, 4, 9}, Style::Expert, 7}, Run{54, {3, 4, 5}, Style::Clumsy, 8}),
    nameOf);

}  // namespace
}  // namespace marevo::playtest
