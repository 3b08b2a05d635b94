#include "restaurant/recipes/p060.h"

#include "framework/nodes/gx_sprite.h"
#include "restaurant/recipe_stage.h"

#include <map>

namespace marevo {
namespace {

// A soup game that finishes when the test tells it.
class Pot final : public MBase {
public:
    static inline std::map<int, WeakRef<Pot>> made;
    Pot(eGameType dish, int step) : MBase(dish, static_cast<eM_GameStep>(step)) {
        _layerJson = GXLayerJson::create("game/json/progressDefault.json");
        addChild(_layerJson);
    }
    void beginGame() override {
        MBase::beginGame();
        ++begun;
    }
    void nextSetp() override { ++nexts; }
    void finish() { raiseComplete(); }
    void offerNext() { raiseShowNextButton(); }
    int begun = 0, nexts = 0;
};

class P060Test : public test::RecipeStage {
protected:
    void SetUp() override {
        RecipeStage::SetUp();
        Pot::made.clear();
        standIn<Pot>({7, 9, 20, 37, 38}, Pot::made);
    }
    void TearDown() override {
        Pot::made.clear();
        RecipeStage::TearDown();
    }
    static Pot* game(int step) { return Pot::made.contains(step) ? Pot::made[step].get() : nullptr; }
};

// The corn game's kernels leave with it once it has slid away; the other finished games stay in the scene, and the
// clams' next-button request is answered by the clams.
TEST_F(P060Test, TheCornGameLeavesTheSceneOnceItHasSlidAwayAndTheOthersStay) {
    _folder.write("game/text/060.txt", "9 20 37 38\n");
    P060* soup = cook<P060>(60);
    ASSERT_GE(stepUntil([] { return game(9) && game(9)->begun > 0; }, 120), 0);
    game(9)->finish();
    Pot* corn = game(20);
    ASSERT_NE(corn, nullptr);
    ASSERT_GE(stepUntil([corn] { return corn->begun > 0; }, 120), 0);
    EXPECT_EQ(game(9)->getParent(), soup);

    corn->finish();
    seconds(0.5f);
    EXPECT_EQ(corn->getParent(), soup);  // still sliding away
    Pot* clams = game(37);
    ASSERT_GE(stepUntil([clams] { return clams->begun > 0; }, 120), 0);
    EXPECT_EQ(game(20), nullptr);  // freed with its scene place
    EXPECT_EQ(game(9)->getParent(), soup);

    clams->offerNext();
    seconds(1);
    ASSERT_TRUE(soup->getNextButton()->isVisible());
    soup->onNextButtonClick();
    EXPECT_EQ(clams->nexts, 1);
    seconds(1);
    EXPECT_FALSE(soup->getNextButton()->isVisible());
}

}  // namespace
}  // namespace marevo
