// The mini-games of the steak scene, entered under their step numbers. They live with the scenes because a mini-game
// does not know the recipe frame; a game that lends the steak scene its food does so through a small class here.
#include "minigames/m001_hammering.h"
#include "minigames/m002_seasoning.h"
#include "minigames/m003_frying.h"
#include "restaurant/recipes/recipe_games.h"
#include "restaurant/recipes/steak_food.h"

namespace marevo {
namespace {

/// The game, initialised as its own `create` would, or null.
template <class Game>
MBase* made(eGameType dish) {
    Game* game = make<Game>(dish);
    return game->init() ? game : nullptr;
}

class HammerFood final : public M001, public SteakFood {
public:
    using M001::M001;
    GXBase* getSplashLayer() override { return M001::getSplashLayer(); }
};

class SeasoningFood final : public M002, public SteakFood {
public:
    using M002::M002;
    GXSprite* getMeatBox() override { return getBox(); }
    RVClippingNode* getMarks() override { return getClippingNode(); }
};

class PanFood final : public M003, public SteakFood {
public:
    using M003::M003;
    GXSprite* getMeatBox() override { return getBox(); }
    std::pair<Node*, Node*> getDoneness() override { return {getDoneOverlay(), getBurntOverlay()}; }
    void setCarriedMarks(RVClippingNode* marks) override { M003::setCarriedMarks(marks); }
    void setCarriedOverlay(GXBase* overlay) override { setCarriedFood(overlay ? overlay->nodeInstance() : nullptr); }
};

const RecipeGames kHammering(static_cast<eM_GameStep>(1), made<HammerFood>);
const RecipeGames kSeasoning(static_cast<eM_GameStep>(2), made<SeasoningFood>);
const RecipeGames kPanFrying(static_cast<eM_GameStep>(3), made<PanFood>);

}  // namespace
}  // namespace marevo
