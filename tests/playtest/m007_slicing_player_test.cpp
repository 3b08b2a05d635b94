/*
 * Plays the slicing game with simulated players over several dishes and two screen widths, then
 * checks points, completions and errors. Each Run travels through playSlicing, which builds the
 * stage and hands it to playAlone, and the AloneRun that comes back is judged by one of two
 * fixtures. The expected points are not listed per row: they scale with tossesOf, so that count
 * has to agree with what the stage really offers.
 */
#include "alone.h"
#include "engine/physics/physics_world.h"
#include "minigames/base/salad_choice.h"
#include "minigames/m007_slicing.h"

#include <gtest/gtest.h>

#include <vector>

namespace marevo::playtest {
namespace {

/// The salad scene as far as the slicing game sees it: it keeps the ingredients the child chose.
class SaladHost final : public Node, public SaladChoice {
public:
    explicit SaladHost(std::vector<int> chosen) : _chosen(std::move(chosen)) {}
    // Hands out a copy, so a caller that edits it changes nothing here until it calls the setter.
    std::vector<int> getM034FoodIdxVec() const override { return _chosen; }
    void setM034FoodIdxVec(std::vector<int> chosen) override { _chosen = std::move(chosen); }

private:
    std::vector<int> _chosen;
};

struct Run {
    eGameType dish;
    Style style;
    long seed;
    int width = kWideScreen;
};

// The vegetables fly in the physics world that every recipe scene runs with; a salad is sliced inside its scene.
AloneRun playSlicing(const Run& run) {
    AloneStage stage;
    stage.width = run.width;
    stage.host = [dish = run.dish](Scene* scene) -> Node* {
        // Set before the salad branch returns, so plain and salad dishes both get it.
        scene->setPhysics(PhysicsWorld::create());
        if (dish < 50 || dish > 54) return scene;
        // Three different ingredients for each salad: dish 52 gives 2, 4 and 8.
        Node* salad = make<SaladHost>(std::vector<int>{dish - 50, dish - 48, dish - 44});
        scene->addChild(salad);
        return salad;
    };
    // 7 is the step number under which the slicing player registers itself.
    return playAlone(
        7, [dish = run.dish] { return make<M007>(dish); },
        "slicing-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, 2, stage);
}

std::string nameOf(const ::testing::TestParamInfo<Run>& info) {
    // The braces fill the case by position, so the order must stay dish, style, seed, width.
    // GoogleTest needs each name to be unique within its suite.
    return caseName({info.param.dish, info.param.style, info.param.seed, info.param.width});
}

int tossesOf(eGameType dish) {
    // The 3 matches the three ingredients playSlicing gives a salad; change both together.
    return dish >= 50 && dish <= 54 ? 3 : static_cast<int>(M007::vegetablesOf(dish, nullptr).size());
}

class SlicingExpert : public ::testing::TestWithParam<Run> {};

// Thirty cuts or more on every vegetable: the best grade each time, and the points reach the score at the end.
TEST_P(SlicingExpert, BurstsEveryVegetableForTheFullScore) {
    const AloneRun run = playSlicing(GetParam());
    // Dish 50 tosses three vegetables, so it must score 300.
    EXPECT_EQ(run.score, 100 * tossesOf(GetParam().dish));
    EXPECT_EQ(run.completed, 1);
    EXPECT_EQ(run.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Dishes, SlicingExpert,
                         ::testing::Values(Run{22, Style::Expert, 1}, Run{23, Style::Expert, 2},
                                           Run{24, Style::Expert, 3}, Run{31, Style::Expert, 4},
                                           Run{44, Style::Expert, 5}, Run{50, Style::Expert, 6},
                                           Run{51, Style::Expert, 7}, Run{52, Style::Expert, 8},
                                           Run{53, Style::Expert, 9}, Run{54, Style::Expert, 10},
                                           Run{61, Style::Expert, 11}, Run{22, Style::Expert, 12, kFourThreeScreen},
                                           Run{44, Style::Expert, 13, kFourThreeScreen},
                                           Run{52, Style::Expert, 14, kFourThreeScreen}),
                         nameOf);

class SlicingChild : public ::testing::TestWithParam<Run> {};

TEST_P(SlicingChild, StillSlicesEveryVegetable) {
    const AloneRun run = playSlicing(GetParam());
    EXPECT_EQ(run.completed, 1);
    // A salad needs at least 180 of its 300 points.
    EXPECT_GE(run.score, 60 * tossesOf(GetParam().dish));
    // A clumsy player aims for 6 or 22 cuts, short of the 30 for the best grade; a toddler may
    // still reach the full score.
    if (GetParam().style == Style::Clumsy) {
        EXPECT_LT(run.score, 100 * tossesOf(GetParam().dish));
    }
    EXPECT_EQ(run.errors, 0);
}

// Each style gets three dishes, one of them a salad and one on the four-three screen.
INSTANTIATE_TEST_SUITE_P(ClumsyAndToddler, SlicingChild,
                         ::testing::Values(Run{22, Style::Clumsy, 2}, Run{31, Style::Clumsy, 5, kFourThreeScreen},
                                           Run{53, Style::Clumsy, 3}, Run{61, Style::Toddler, 2},
                                           Run{24, Style::Toddler, 5, kFourThreeScreen}, Run{50, Style::Toddler, 7}),
                         nameOf);

}  // namespace
}  // namespace marevo::playtest
