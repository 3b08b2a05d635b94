#include "restaurant/recipes/p020.h"

#include "core/game_save_data.h"
#include "core/page_stage.h"
#include "framework/nodes/gx_layer.h"
#include "minigames/base/json_transition_slide_in.h"
#include "minigames/base/scene_hooks.h"
#include "minigames/base/steak_food.h"
#include "restaurant/recipes/recipe_games.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace marevo {
namespace {

// A rice game that finishes when the test tells it, with what the rice scene asks of the steamer, the fryer, the
// plate and the showcase.
class RiceCook : public MBase,
                 public RiceSteaming,
                 public RicePlating,
                 public SteakFood,
                 public DishCapture,
                 public SlaverTray {
public:
    // Weak references, so the map keeps no game alive: an entry reads as null once its game has
    // been freed.
    static inline std::map<int, WeakRef<RiceCook>> made;

    RiceCook(eGameType dish, int step) : MBase(dish, static_cast<eM_GameStep>(step)) {
        fried = GXLayer::create();
        addChild(fried);
    }
    void initGame() override {
        ++inits;
        // The layout is built once, while inits counts every call.
        if (!_layerJson) {
            _layerJson = GXLayerJson::create("game/json/progressDefault.json");
            addChild(_layerJson);
        }
    }
    void beginGame() override {
        MBase::beginGame();
        ++begun;
    }
    void nextSetp() override { ++nexts; }
    void finish(int points) {
        addScore(points);
        raiseComplete();
    }

    int getState() const override { return steamed; }
    void setCloseNextButton(std::function<void()> callback) override { closeNext = std::move(callback); }
    void setRiceState(int state) override {
        riceState = state;
        stateBeforeLayout = inits == 0;
    }
    void setRiceDrumstick(Node* layer) override {
        drumstick = layer;
        drumstickAfterLayout = inits > 0;
    }
    GXBase* getFoodLayer() override { return fried; }
    std::string getCaptureFullPath() override { return "capture-" + std::to_string(getGameStep()); }
    void moveInSlaverLayer(float) override { ++trays; }

    int inits = 0, begun = 0, nexts = 0, trays = 0;
    // The tests set only 0 or 1, and the plate starts at -1, so a 0 or 1 found on the plate must
    // have come from the steamer during play.
    int steamed = 2;
    int riceState = -1;
    bool stateBeforeLayout = false, drumstickAfterLayout = false;
    Node* drumstick = nullptr;
    GXLayer* fried = nullptr;
    std::function<void()> closeNext;
};

void* datum(intptr_t value) { return reinterpret_cast<void*>(value); }

class P020Test : public test::PageStage {
protected:
    void SetUp() override {
        PageStage::SetUp();
        GameSaveData::getInstance()->init();
        RiceCook::made.clear();
        // Entered again before each test, so that these steps lead to RiceCook even when another
        // test of the program has put its own makers there.
        for (int step : {4, 6, 7, 9, 10, 11, 40, 45, 46})
            RecipeGames(static_cast<eM_GameStep>(step), [step](eGameType dish) -> MBase* {
                auto* game = make<RiceCook>(dish, step);
                RiceCook::made[step] = game;
                return game;
            });
    }
    void TearDown() override {
        RiceCook::made.clear();
        JsonTransitionSlideIn::destroy();
        GameSaveData::destroy();
        PageStage::TearDown();
    }
    P020* rice(eGameType dish) {
        auto* made = static_cast<P020*>(P020::createSceneNode(datum(dish)));
        scene()->addChild(made);
        step(2);
        return made;
    }
    // Sixty frames make a second. The rounding matters because a float product can fall just short
    // of a whole frame, which a plain cast would drop.
    void seconds(float time) { step(static_cast<int>(std::lround(time * 60))); }
    static bool backHome() {
        for (const test::Built& built : test::TestPage::built)
            if (built.number == kGameNumberIsland) return true;
        return false;
    }
    // Asking contains first keeps operator[] from adding an empty entry, which would spoil the
    // count of games made.
    static RiceCook* cook(int step) { return RiceCook::made.contains(step) ? RiceCook::made[step].get() : nullptr; }
    /// Finishes the current game and waits out the slide to the next one.
    void finish(int step, int points) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(cook(step), nullptr);
        cook(step)->finish(points);
        seconds(P020::kSlideSeconds + 0.2f);
    }
};

TEST_F(P020Test, TheDrumstickRiceHandsTheSteamedRiceAndTheFriedFoodToThePlateBeforeItIsBuilt) {
    P020* scene = rice(21);
    ASSERT_EQ(RiceCook::made.size(), 3u);
    // The first game begins as soon as the scene has entered; the plate waits for its layout.
    EXPECT_EQ(cook(10)->begun, 1);
    EXPECT_EQ(cook(10)->inits, 1);
    EXPECT_EQ(cook(6)->inits, 0);
    // Changed after all three games were made, so the 1 that the plate receives shows that the
    // scene reads the steamer during play, not at creation.
    cook(10)->steamed = 1;
    ASSERT_TRUE(cook(10)->closeNext);

    finish(10, 100);
    EXPECT_EQ(cook(4)->begun, 1);
    EXPECT_EQ(cook(6)->inits, 0);
    finish(4, 100);
    RiceCook* plate = cook(6);
    EXPECT_EQ(plate->inits, 1);
    EXPECT_EQ(plate->riceState, 1);
    EXPECT_TRUE(plate->stateBeforeLayout);
    EXPECT_EQ(plate->drumstick, cook(4)->fried);
    EXPECT_TRUE(plate->drumstickAfterLayout);
    EXPECT_EQ(plate->trays, 1);
    EXPECT_EQ(plate->begun, 1);

    // The scene's next button goes to the game in front.
    scene->onNextButtonClick();
    EXPECT_EQ(plate->nexts, 1);
    EXPECT_FALSE(scene->getNextButton()->isVisible());

    // Finished directly, since the helper would also wait out a slide and use up part of the time
    // before the return.
    plate->finish(90);
    EXPECT_EQ(scene->getScore(), 290);
    const sFoodSaveData* result = GameSaveData::getInstance()->getTmpData();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->id, 21);
    EXPECT_EQ(result->score, 290);
    // Back to the restaurant three seconds later, not five.
    seconds(P020::kBackSeconds - 0.1f);
    EXPECT_FALSE(backHome());
    EXPECT_GE(stepUntil([] { return backHome(); }, 60), 0);
}

TEST_F(P020Test, TheSteamedRiceReachesThePlateAcrossTwoGamesButNotFromADishWithoutSteaming) {
    rice(20);  // 10 9 11 6
    cook(10)->steamed = 0;
    finish(10, 100);
    finish(9, 0);
    finish(11, 180);
    // The 0 read from step 10 has outlasted steps 9 and 11. Step 4 is not part of this dish, so no
    // fried food is handed on.
    EXPECT_EQ(cook(6)->riceState, 0);
    EXPECT_EQ(cook(6)->drumstick, nullptr);

    scene()->removeAllChildren();
    RiceCook::made.clear();
    rice(22);  // 7 11 6
    finish(7, 100);
    finish(11, 250);
    EXPECT_EQ(cook(6)->inits, 1);
    // Still the starting value: the plate was laid out, but no rice state was sent to it.
    EXPECT_EQ(cook(6)->riceState, -1);
}

TEST_F(P020Test, ADishThatEndsOnTheShowcaseFinishesThereWithTheSumOfItsSteps) {
    P020* scene = rice(23);  // 7 45 11 40
    finish(7, 100);
    finish(45, 180);
    finish(11, 300);
    EXPECT_EQ(cook(40)->begun, 1);
    // Step 40 is the last, so nothing follows it. The score below is 100 + 180 + 300 + 0.
    EXPECT_EQ(scene->getNextGame(), nullptr);
    cook(40)->finish(0);
    EXPECT_EQ(scene->getScore(), 580);
}

}  // namespace
}  // namespace marevo
