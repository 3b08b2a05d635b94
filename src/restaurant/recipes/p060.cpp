#include "restaurant/recipes/p060.h"

#include "core/loading.h"
#include "minigames/m023_soup.h"
#include "restaurant/recipes/recipe_games.h"

#include <set>

namespace marevo {
namespace {

constexpr float kBackSeconds = 5.0f;
const std::set<int> kSteps{7, 9, 20, 23, 30, 37, 38};

const PLoader kLoader(kGameNumberSoup, &P060::createSceneNode, &P060::asyncLoadSceneResource);

}  // namespace

P060::P060() : RecipeScene(Building::OneAtATime, kSteps, kBackSeconds) {}

void P060::asyncLoadSceneResource() {
    // Only the layouts of the games that this build has: a dish makes each of its games when its step is due.
    for (int game : kSteps)
        if (RecipeGames::has(static_cast<eM_GameStep>(game))) preloadGames({game});
}

void P060::wireGame(MBase* game, int step) {
    game->setOnComplete([this] { endGame(); });
    if (step == kCorn || step == kSoup || step == kClams) game->setOnShowNextButton([this] { showNextButton(); });
}

void P060::onNextButtonClick() {
    PBase::onNextButtonClick();
    hideNextButton();
    nextSetp();
}

void P060::nextSetp() {
    if (MBase* game = getCurrentGame()) game->nextSetp();
}

void P060::slidAway(MBase* game) {
    // The corn game's kernels are physics bodies: they leave the scene with their game.
    if (game == getGame(kCorn)) game->removeFromParent();
}

std::string P060::getDishPicture() {
    auto* soup = dynamic_cast<M023*>(getGame(kSoup));
    return soup ? soup->getCaptureFullPath() : std::string();
}

}  // namespace marevo
