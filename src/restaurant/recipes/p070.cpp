/*
 * Takes a drink through its games, from the fruit and the juicer by way of the cup belt or the
 * mixing game to the decorated cup. endGame closes the current game, adds its score and asks for
 * the next; handOver slides the current game in from an earlier one that the dish has. What the
 * belt or the mixing game settled about the cup is passed to the decorating game before its slide
 * is set up. The decorating game is ended from nextSetp, the others by reporting completion.
 */
#include "restaurant/recipes/p070.h"

#include "core/game_utils.h"
#include "core/loading.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/json_transition_slide_in.h"
#include "minigames/base/rv_clipping_node.h"
#include "minigames/base/scene_hooks.h"
#include "minigames/m032_drink_decorating.h"
#include "minigames/m041_cup_belt.h"
#include "minigames/m042_drink_mixing.h"
#include "restaurant/recipes/recipe_games.h"

#include <cstdio>

namespace marevo {
namespace {

const PLoader kLoader(kGameNumberDrink, &P070::createSceneNode, &P070::asyncLoadSceneResource);

constexpr int kChocolate = 28, kKiwi = 29, kJuicer = 30, kDecorating = 32, kCupBelt = 41, kMixing = 42;
constexpr int kPineapple = 44, kFruitCutting = 47;
constexpr float kHandSeconds = 1.0f;
// The mixed cup sits a little above the decorating cup's foot.
constexpr Vec2 kMixedCupLift{0, 1.5f};

}  // namespace

P070::P070()
    : RecipeScene(Building::UpFront,
                  {kChocolate, kKiwi, kJuicer, kDecorating, kCupBelt, kMixing, kPineapple, kFruitCutting}) {}

void P070::asyncLoadSceneResource() {
    // Only the layouts of games that the build has: a drink is cooked from its own steps alone.
    for (int step : {kChocolate, kKiwi, kJuicer, kDecorating, kCupBelt, kMixing, kPineapple, kFruitCutting})
        if (RecipeGames::has(static_cast<eM_GameStep>(step))) preloadGames({step});
}

void P070::wireGame(MBase* game, int step) {
    // The decorating game gets no completion callback because nextSetp ends it directly; with
    // both, a game that also reported completion would be scored twice.
    if (step != kDecorating) game->setOnComplete([this] { endGame(); });
    if (step == kDecorating || step == kCupBelt || step == kMixing)
        game->setOnShowNextButton([this] { showNextButton(); });
}

void P070::beginGame() {
    MBase* game = getCurrentGame();
    if (!game) return;
    game->setVisible(true);
    if (getCurrentStep() == kFruitCutting) {
        // The fruit cutting game shows its fruit first and begins once it is revealed; later it is only shown.
        if (getStepIndex() != 0) return;
        JsonTransitionSlideIn* slide = JsonTransitionSlideIn::getInstance();
        WeakRef<MBase> starting = game;
        slide->setOnTransitionFinish([starting] {
            if (MBase* begun = starting.get()) begun->beginGame();
        });
        slide->transition(game);
        return;
    }
    game->beginGame();
    if (getCurrentStep() == kKiwi)
        if (auto* hand = dynamic_cast<HandMoveIn*>(game)) hand->moveInHand(kHandSeconds);
}

void P070::endGame() {
    MBase* game = getCurrentGame();
    if (game) {
        const int step = getCurrentStep();
        if (step == kDecorating) {
            game->endGame();
        } else if (step == kFruitCutting) {
            game->endGame();
            GXLayerJson* layout = game->getLayerJson();
            Node* fruit = layout ? layout->getSubNode("fruit") : nullptr;
            if (layout) playStepParticle(layout, fruit ? fruit->getPosition() : Vec2());
        } else {
            closeStep(game, true);
        }
        addScore(game->getScore());
    }
    showNextGame();
}

void P070::onNextButtonClick() {
    PBase::onNextButtonClick();
    const int step = getCurrentStep();
    if (step != kDecorating && step != kCupBelt && step != kMixing) return;
    hideNextButton();
    nextSetp();
}

void P070::nextSetp() {
    MBase* game = getCurrentGame();
    if (!game) return;
    switch (getCurrentStep()) {
        case kDecorating:
            // The game's own step comes first, because endGame then adds its score and moves the
            // scene on.
            game->nextSetp();
            endGame();
            return;
        // The belt games finish through their completion.
        case kCupBelt:
        case kMixing: game->nextSetp(); return;
        default: return;
    }
}

// The new game begins just before its slide starts, not when it ends. What must wait until the
// game has arrived goes into finished, which may be null. That function is copied into the
// callbacks because they run after this call has returned.
void P070::slideIn(int from, std::function<void(MBase*)> finished) {
    WeakRef<MBase> source = getGame(from);
    WeakRef<MBase> target = getCurrentGame();
    after(kWait, [this, source, target, finished] {
        MBase* outgoing = source.get();
        MBase* incoming = target.get();
        if (!outgoing || !incoming) return;
        beginGame();
        JsonTransitionSlideIn* slide = JsonTransitionSlideIn::getInstance();
        slide->setOnTransitionFinish([target, finished] {
            if (MBase* arrived = target.get(); arrived && finished) finished(arrived);
        });
        slide->transition(outgoing, incoming, kStepSlideSeconds);
    });
}

void P070::carryMixedCup() {
    auto* mixing = dynamic_cast<M042*>(getGame(kMixing));
    auto* decorating = dynamic_cast<M032*>(getCurrentGame());
    RVClippingNode* cup = mixing ? mixing->getJuiceCupNode() : nullptr;
    GXLayerJson* layout = decorating ? decorating->getLayerJson() : nullptr;
    if (!cup || !layout) return;
    char name[32];
    // Cup indexes count from 0 and layer names from 1, with at least two digits: index 0 gives
    // cup01Layer, index 11 gives cup12Layer. If the layout lacks that layer, the cup stays where
    // it was.
    std::snprintf(name, sizeof name, "cup%02dLayer", mixing->getCupIndex() + 1);
    GXLayer* layer = layout->getSubLayer(name);
    if (!layer) return;
    GameUtils::layerChange(cup, layer, 0);
    cup->setScale(kDecoratedCupScale);
    cup->setVisible(true);
    // Place and order are both taken from the cup's new neighbours in this layer. A place at (200,
    // 80) puts the cup at (200, 81.5), and a front at 3 puts it at 2, just behind that front.
    if (Node* place = layer->getChildByName("cup")) cup->setPosition(place->getPosition() + kMixedCupLift);
    if (Node* front = layer->getChildByName("cup_f")) cup->setLocalZOrder(front->getLocalZOrder() - 1);
}

void P070::handOver(int step) {
    if (!getCurrentGame()) return;
    const auto from = [this](int source) { return getGame(source) != nullptr; };
    const auto trayIn = [](MBase* game) {
        if (auto* decorating = dynamic_cast<M032*>(game)) decorating->moveInSlaverLayer(kTraySeconds);
    };
    switch (step) {
        case kJuicer:
            // The first game found wins, so the order of this list matters: a dish with both 28
            // and 47 slides from 47.
            for (int fruit : {kFruitCutting, kPineapple, kKiwi, kChocolate})
                if (from(fruit)) return slideIn(fruit, nullptr);
            return;
        case kDecorating:
            // The belt is tried before the mixing game, so a dish with both takes its cup from the
            // belt. The cup's type and colour are set now, ahead of the wait after which slideIn
            // begins the game.
            if (auto* belt = dynamic_cast<M041*>(getGame(kCupBelt))) {
                if (auto* decorating = dynamic_cast<M032*>(getCurrentGame()))
                    decorating->setCupTypeAndColor(belt->getCupIndex(), belt->getColorName());
                return slideIn(kCupBelt, trayIn);
            }
            if (auto* mixing = dynamic_cast<M042*>(getGame(kMixing))) {
                // The cup is carried over before the wait, so it is in the decorating layout by
                // the time the slide starts.
                carryMixedCup();
                if (auto* decorating = dynamic_cast<M032*>(getCurrentGame()))
                    decorating->setCupTypeAndColor(mixing->getCupIndex(), "");
                return slideIn(kMixing, trayIn);
            }
            return;
        case kCupBelt:
            if (from(kJuicer))
                return slideIn(kJuicer, [](MBase* game) {
                    // The cup moves in only once the slide has ended, by which time the belt game
                    // has already begun.
                    if (auto* belt = dynamic_cast<M041*>(game)) belt->moveInCup();
                });
            return;
        case kMixing:
            if (from(kJuicer)) return slideIn(kJuicer, nullptr);
            return;
        default: return;
    }
}

std::string P070::getDishPicture() {
    // In a drink without a decorating game the cast of null gives null, and the path is empty.
    auto* decorating = dynamic_cast<DishCapture*>(getGame(kDecorating));
    return decorating ? decorating->getCaptureFullPath() : std::string();
}

}  // namespace marevo
