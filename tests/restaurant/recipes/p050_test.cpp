#include "restaurant/recipes/p050.h"

#include "framework/nodes/gx_sprite.h"
#include "minigames/m021_sauce_stamps.h"
#include "restaurant/recipe_stage.h"
#include "restaurant/recipes/recipe_games.h"

#include <map>

namespace marevo {
namespace {

// A salad game that finishes when the test tells it; it reads and writes what the salad scene keeps, as the
// choosing and tossing games do, through the scene it stands in.
class Bowl final : public MBase {
public:
    static inline std::map<int, WeakRef<Bowl>> made;
    static inline std::vector<int> tossedWith;

    Bowl(eGameType dish, int step) : MBase(dish, static_cast<eM_GameStep>(step)) {
        _layerJson = GXLayerJson::create("game/json/progressDefault.json");
        addChild(_layerJson);
    }
    void beginGame() override {
        MBase::beginGame();
        ++begun;
        delayAtBegin = getBeginAcftionDelay();
    }
    void finish(int points) {
        addScore(points);
        raiseComplete();
    }
    void offerNext(bool shown) { shown ? raiseShowNextButton() : raiseHideNextButton(); }
    int begun = 0;
    float delayAtBegin = -1;
};

constexpr const char* kTossedPicture = "game/k01_ui/hint_finger.png";

class P050Test : public test::RecipeStage {
protected:
    void SetUp() override {
        RecipeStage::SetUp();
        Bowl::made.clear();
        Bowl::tossedWith.clear();
        standIn<Bowl>({7, 9, 19, 22, 33, 34}, Bowl::made);
        // The dressing game is the real one (other tests of this program enter stand-ins under its step).
        RecipeGames(static_cast<eM_GameStep>(21), [](eGameType dish) -> MBase* { return M021::create(dish); });
        // The tossing game is made with the ingredients the scene holds, and leaves the tossed salad's picture.
        RecipeGames(static_cast<eM_GameStep>(35), [](eGameType dish, PBase* scene) -> MBase* {
            Bowl::tossedWith = dynamic_cast<SaladChoice*>(scene)->getM034FoodIdxVec();
            dynamic_cast<SaladPicture*>(scene)->setM035SalaFileName(kTossedPicture);
            auto* game = make<Bowl>(dish, 35);
            Bowl::made[35] = game;
            return game;
        });
    }
    void TearDown() override {
        Bowl::made.clear();
        RecipeStage::TearDown();
    }
    static Bowl* game(int step) { return Bowl::made.contains(step) ? Bowl::made[step].get() : nullptr; }
    P050* salad(eGameType dish) { return cook<P050>(dish); }
    /// Finishes the step's game and waits out the slide to the next one.
    void finish(int step, int points) {
        ASSERT_NE(game(step), nullptr) << step;
        game(step)->finish(points);
        seconds(kSlide);
    }
    static constexpr float kSlide = RecipeScene::kGameSlideSeconds + 0.2f;
};

// The child's choice travels from the choosing game to the tossing game, the tossed salad's picture to the dressing
// game, and the first game alone opens a second late; the next button follows the choosing game's wishes.
TEST_F(P050Test, TheChosenIngredientsAndTheTossedSaladTravelThroughTheScene) {
    P050* scene = salad(52);  // 34 7 35 21
    EXPECT_EQ(scene->getM034FoodIdxVec(), (std::vector<int>{0, 1, 2}));
    Bowl* choosing = game(34);
    ASSERT_NE(choosing, nullptr);
    ASSERT_GE(stepUntil([choosing] { return choosing->begun > 0; }, 120), 0);
    EXPECT_FLOAT_EQ(choosing->delayAtBegin, 1.0f);

    choosing->offerNext(true);
    seconds(1);
    EXPECT_TRUE(scene->getNextButton()->isVisible());
    choosing->offerNext(false);
    seconds(1);
    EXPECT_FALSE(scene->getNextButton()->isVisible());

    scene->setM034FoodIdxVec({4, 2, 7});
    finish(34, 30);
    ASSERT_NE(game(7), nullptr);
    EXPECT_FLOAT_EQ(game(7)->delayAtBegin, 0.0f);  // only the first game waits
    finish(7, 20);
    EXPECT_EQ(Bowl::tossedWith, (std::vector<int>{4, 2, 7}));
    finish(35, 10);

    auto* dressing = dynamic_cast<M021*>(scene->getCurrentGame());
    ASSERT_NE(dressing, nullptr);
    ASSERT_NE(dressing->getSaladSprite(), nullptr);
    EXPECT_EQ(dressing->getSaladSprite()->getSpriteFileName(), kTossedPicture);
    EXPECT_EQ(scene->getScore(), 60);
}

// Without a choosing game before it, the salad is tossed with the first three ingredients.
TEST_F(P050Test, WithoutAChoiceTheSaladIsTossedWithTheFirstThreeIngredients) {
    _folder.write("game/text/050.txt", "19 35\n");
    salad(50);
    ASSERT_GE(stepUntil([] { return game(19) && game(19)->begun > 0; }, 120), 0);
    finish(19, 0);
    EXPECT_EQ(Bowl::tossedWith, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace marevo
