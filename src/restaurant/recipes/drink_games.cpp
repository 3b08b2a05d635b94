// The mini-games of the drink scene, entered under their step numbers. The juicer serves the soups too.
#include "minigames/m028_chocolate.h"
#include "minigames/m029_kiwi.h"
#include "minigames/m030_juicer.h"
#include "minigames/m032_drink_decorating.h"
#include "minigames/m041_cup_belt.h"
#include "minigames/m042_drink_mixing.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

/// The kiwi's hand comes in when the drink scene says, just after the game begins.
class KiwiPeeling final : public M029, public HandMoveIn {
public:
    using M029::M029;
    void moveInHand(float delay) override { M029::moveInHand(delay); }
};

const RecipeGames kChocolate(static_cast<eM_GameStep>(28), [](eGameType dish) -> MBase* { return M028::create(dish); });
const RecipeGames kKiwi(static_cast<eM_GameStep>(29), &MBase::makeGame<KiwiPeeling>);
const RecipeGames kJuicer(static_cast<eM_GameStep>(30), [](eGameType dish) -> MBase* { return M030::create(dish); });
const RecipeGames kDecorating(static_cast<eM_GameStep>(32),
                              [](eGameType dish) -> MBase* { return M032::create(dish); });
const RecipeGames kCupBelt(static_cast<eM_GameStep>(41), [](eGameType dish) -> MBase* { return M041::create(dish); });
const RecipeGames kMixing(static_cast<eM_GameStep>(42), [](eGameType dish) -> MBase* { return M042::create(dish); });

}  // namespace
}  // namespace marevo
