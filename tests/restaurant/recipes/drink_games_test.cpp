#include "core/page_stage.h"
#include "minigames/base/scene_hooks.h"
#include "restaurant/recipes/recipe_games.h"

#include <gtest/gtest.h>

namespace marevo {
namespace {

class DrinkGamesTest : public test::PageStage {};

// The drink scene brings the kiwi's hand in itself; a game it could not reach would wait for ever.
TEST_F(DrinkGamesTest, TheKiwiGameOfTheDrinkSceneLetsTheSceneBringItsHandIn) {
    RefPtr<MBase> kiwi(RecipeGames::make(static_cast<eM_GameStep>(29), 72));
    ASSERT_NE(kiwi.get(), nullptr);
    EXPECT_NE(dynamic_cast<HandMoveIn*>(kiwi.get()), nullptr);
    for (int step : {28, 30}) {
        RefPtr<MBase> other(RecipeGames::make(static_cast<eM_GameStep>(step), 73));
        ASSERT_NE(other.get(), nullptr) << step;
        EXPECT_EQ(dynamic_cast<HandMoveIn*>(other.get()), nullptr) << step;
    }
}

}  // namespace
}  // namespace marevo
