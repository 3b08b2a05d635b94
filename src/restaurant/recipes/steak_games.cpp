// The mini-games of the steak scene, entered under their step numbers. They live with the scenes because a mini-game
// does not know the recipe frame; a game that lends the scene its food does so here, through `SteakFood`.
#include "minigames/m001_hammering.h"
#include "minigames/m002_seasoning.h"
#include "minigames/m003_frying.h"
#include "minigames/m004_deep_frying.h"
#include "minigames/m005_sauce.h"
#include "minigames/m006_plating.h"
#include "minigames/m021_sauce_stamps.h"
#include "minigames/m031_coating.h"
#include "minigames/m039_steak_cutting.h"
#include "minigames/m048_sawing.h"
#include "restaurant/recipes/recipe_games.h"
#include "minigames/base/scene_hooks.h"
#include "minigames/base/steak_food.h"

namespace marevo {
namespace {

/// The game of a step as the steak scene sees it, made and initialised; null when it cannot be built.
template <class Game>
MBase* makeSteakGame(eGameType dish) {
    return MBase::makeGame<Game>(dish);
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

/// The coating game lends its food, and takes the seasoning marks laid over it.
class Coating final : public M031, public SteakFood {
public:
    using M031::M031;
    GXSprite* getFoodSprite() override { return getMeat(); }
    void setCarriedMarks(RVClippingNode* marks) override { setCarriedMarkNode(marks); }
};

/// The cutting game lends its cut marks.
class SteakCutting final : public M039, public SteakFood {
public:
    using M039::M039;
    GXBase* getCutMarkLayer() override { return getCutMarkLayerNode(); }
};

/// The sawing game takes the pan's doneness on its two meat sprites, draws its slices from them when asked, and
/// lends the slices to the plate.
class Sawing final : public M048, public SteakFood {
public:
    using M048::M048;
    std::pair<Node*, Node*> getDoneness() override { return {getMeat(), getMeatOverlay()}; }
    std::vector<Node*> getSlices() override { return getShownSlices(); }
    void initRender() override { M048::initRender(); }
};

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

/// The plate, which the rice scene hands the steamed rice and the fried drumsticks before it builds it.
class Plating final : public M006, public RicePlating {
public:
    using M006::M006;
    void setRiceState(int state) override { setP020RiceState(static_cast<P020RiceState>(state)); }
    void setRiceDrumstick(Node* layer) override { setP020RiceDrumstick(layer); }
};

/// The scene's twin of a game that serves only some dishes: null for the others.
template <class Twin, class Game>
MBase* servedTwin(eGameType dish) {
    return Game::serves(dish) ? makeSteakGame<Twin>(dish) : nullptr;
}

const RecipeGames kHammering(static_cast<eM_GameStep>(1), &makeSteakGame<HammerFood>);
const RecipeGames kSeasoning(static_cast<eM_GameStep>(2), &makeSteakGame<SeasoningFood>);
const RecipeGames kPanFrying(static_cast<eM_GameStep>(3), &makeSteakGame<PanFood>);
const RecipeGames kDeepFrying(static_cast<eM_GameStep>(4), &servedTwin<SteakDeepFrying, M004>);
const RecipeGames kSaucePump(static_cast<eM_GameStep>(5), &servedTwin<SteakSaucePump, M005>);
const RecipeGames kPlating(static_cast<eM_GameStep>(6), &makeSteakGame<Plating>);
const RecipeGames kSauceStamps(static_cast<eM_GameStep>(21),
                               [](eGameType dish) -> MBase* { return M021::create(dish); });
const RecipeGames kCoating(static_cast<eM_GameStep>(31), &makeSteakGame<Coating>);
const RecipeGames kSteakCutting(static_cast<eM_GameStep>(39), &makeSteakGame<SteakCutting>);
const RecipeGames kSawing(static_cast<eM_GameStep>(48), &makeSteakGame<Sawing>);

}  // namespace
}  // namespace marevo
