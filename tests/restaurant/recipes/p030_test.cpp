/*
 * Checks how the pasta scene times the change from one game to the next and which picture it
 * stores with the finished dish. Scripted games take the place of the steps after the knife work
 * and count how often they are begun and ended. Each test ends the knife step through the scene
 * itself, then finishes game after game, looking just before and just after the moment when the
 * next should begin. The last step needs a picture file on disk and its path in the shared capture
 * string before it is closed.
 */
#include "restaurant/recipes/p030.h"

#include "core/game_save_data.h"
#include "core/page_stage.h"
#include "minigames/base/json_transition_slide_in.h"
#include "minigames/base/scene_hooks.h"
#include "restaurant/recipes/recipe_games.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace marevo {
namespace {

// A pasta game that finishes when the test tells it and photographs its plate when asked.
class Pasta final : public MBase, public DishCapture {
public:
    static inline std::map<int, WeakRef<Pasta>> made;
    // Shared by all games of this type, so a test sets it just before the step whose picture is to
    // be stored.
    static inline std::string capture;

    Pasta(eGameType dish, int step) : MBase(dish, static_cast<eM_GameStep>(step)) {
        _layerJson = GXLayerJson::create("game/json/progressDefault.json");
        addChild(_layerJson);
    }
    void beginGame() override {
        MBase::beginGame();
        ++begun;
    }
    void endGame() override {
        MBase::endGame();
        ++ended;
    }
    void finish(int points) {
        addScore(points);
        raiseComplete();
    }
    std::string getCaptureFullPath() override { return capture; }

    int begun = 0, ended = 0;
};

// The knife, boiling, plating, oven, showcase and frying games of the pasta dishes. The chopping game is the
// steak tests' stand-in, which every scene of this program shares.
const bool kMakers = [] {
    // Runs during static initialisation, so the makers are in place before the first test starts.
    // The constant exists only for that effect.
    for (int step : {8, 11, 12, 13, 40, 50})
        RecipeGames(static_cast<eM_GameStep>(step), [step](eGameType dish) -> MBase* {
            auto* game = new Pasta(dish, step);
            // The scene has to hold on to the game: the pool gives up this reference later, and
            // the map has only a weak one.
            game->autorelease();
            Pasta::made[step] = game;
            return game;
        });
    return true;
}();

class P030Test : public test::PageStage {
protected:
    void SetUp() override {
        PageStage::SetUp();
        GameSaveData::getInstance()->init();
        Pasta::made.clear();
        Pasta::capture.clear();
    }
    void TearDown() override {
        Pasta::made.clear();
        JsonTransitionSlideIn::destroy();
        GameSaveData::destroy();
        PageStage::TearDown();
    }
    P030* pasta(eGameType dish) {
        // The dish number travels inside the pointer argument; widening it to intptr_t first gives
        // the cast an integer of pointer size.
        auto* made = static_cast<P030*>(P030::createSceneNode(reinterpret_cast<void*>(static_cast<intptr_t>(dish))));
        scene()->addChild(made);
        step(2);
        return made;
    }
    void seconds(float time) { step(static_cast<int>(std::lround(time * 60))); }
    static Pasta* game(int step) { return Pasta::made.contains(step) ? Pasta::made[step].get() : nullptr; }
    /// The knife work, the first step of these dishes, is done: what its completion calls.
    static void chop(P030* scene) { scene->endGame(); }
    std::string picture(eGameType dish) {
        // The file holds three letters and no image, as only its presence under the reported path
        // counts here. The temporary stream closes at the end of its statement, so the file is
        // complete on return.
        const std::filesystem::path file = _folder.path() / ("endscreenshot_" + std::to_string(dish) + ".png");
        std::ofstream(file) << "png";
        return file.string();
    }
};

TEST_F(P030Test, TheGratinWaitsLongerAfterTheBoilingThanAfterTheKnifeAndKeepsTheOvensPicture) {
    P030* scene = pasta(34);
    ASSERT_EQ(scene->getGameTypeList(), (std::vector<int>{9, 12, 8, 13}));
    chop(scene);  // the knife work first
    Pasta* boiling = game(12);
    seconds(1.4f);
    EXPECT_EQ(boiling->begun, 0);
    seconds(0.3f);  // a second's wait and the half-second slide
    EXPECT_EQ(boiling->begun, 1);

    boiling->finish(100);
    EXPECT_EQ(boiling->ended, 1);
    Pasta* plating = game(8);
    // Here the wait is three seconds plus the same half-second slide: 3.4 seconds fall short of
    // 3.5, and the 0.3 added below pass it.
    seconds(3.4f);
    EXPECT_EQ(plating->begun, 0);
    seconds(0.3f);
    EXPECT_EQ(plating->begun, 1);
    plating->finish(150);

    Pasta* oven = game(13);
    seconds(3.7f);
    EXPECT_EQ(oven->begun, 1);
    // Path and file must be there before the oven completes, because that call stores the result
    // at once.
    Pasta::capture = picture(34);
    oven->finish(0);
    EXPECT_EQ(oven->ended, 1);
    // 100 + 150 + 0; the knife work was ended without adding points.
    EXPECT_EQ(scene->getScore(), 250);
    const sFoodSaveData* result = GameSaveData::getInstance()->getTmpData();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->id, 34);
    EXPECT_EQ(result->fileName, Pasta::capture);
}

TEST_F(P030Test, TheFriedNoodlesGoToTheShowcaseWhoseNextButtonEndsTheDish) {
    P030* scene = pasta(32);
    ASSERT_EQ(scene->getGameTypeList(), (std::vector<int>{9, 50, 40}));
    chop(scene);
    Pasta* frying = game(50);
    seconds(1.7f);
    EXPECT_EQ(frying->begun, 1);
    frying->finish(0);
    EXPECT_EQ(frying->ended, 1);

    Pasta* showcase = game(40);
    seconds(3.4f);
    EXPECT_EQ(showcase->begun, 0);
    seconds(0.3f);
    EXPECT_EQ(showcase->begun, 1);
    Pasta::capture = picture(32);
    // The showcase never raises its completion: the button alone closes the last step, and the
    // score stays at the 0 the frying gave.
    scene->onNextButtonClick();
    EXPECT_EQ(showcase->ended, 0);  // the showcase is not judged
    const sFoodSaveData* result = GameSaveData::getInstance()->getTmpData();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->id, 32);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->fileName, Pasta::capture);
}

}  // namespace
}  // namespace marevo
