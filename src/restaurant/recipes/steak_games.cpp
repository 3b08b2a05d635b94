// The mini-games of the steak scene, entered under their step numbers. They live with the scenes because a mini-game
// does not know the recipe frame: a game that lends the scene its food does so through a twin made here.
#include "minigames/m001_hammering.h"
#include "minigames/m004_deep_frying.h"
#include "minigames/m005_sauce.h"
#include "restaurant/recipes/recipe_games.h"
#include "restaurant/recipes/steak_food.h"

namespace marevo {
namespace {

/// The deep fryer, lending its fried food to the sauce dish and the plate.
class SteakDeepFrying final : public M004, public SteakFood {
public:
    using M004::M004;
    GXBase* getFoodLayer() override { return M004::getFoodLayer(); }
};

/// The sauce pump: its food takes the pan's doneness, its chosen sauce goes onto the plate, and its tray comes in
/// once the slide has ended.
class SteakSaucePump final : public M005, public SteakFood, public SlaverTray {
public:
    using M005::M005;
    std::pair<Node*, Node*> getDoneness() override { return {getFood(), getBurntOverlay()}; }
    GXBase* getChosenSauce(bool upper) override { return M005::getChosenSauce(upper); }
    void moveInSlaverLayer(float seconds) override { M005::moveInSlaverLayer(seconds); }
};

// Makes the scene's twin of a game, or null where the game would refuse the dish.
template <class Twin, class Game>
MBase* twinOf(eGameType dish) {
    if (!Game::serves(dish)) return nullptr;
    Twin* twin = make<Twin>(dish);
    return twin->init() ? twin : nullptr;
}

const RecipeGames kHammering(static_cast<eM_GameStep>(1), [](eGameType dish) -> MBase* { return M001::create(dish); });
const RecipeGames kDeepFrying(static_cast<eM_GameStep>(4), twinOf<SteakDeepFrying, M004>);
const RecipeGames kSaucePump(static_cast<eM_GameStep>(5), twinOf<SteakSaucePump, M005>);

}  // namespace
}  // namespace marevo
