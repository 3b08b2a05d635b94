/*
 * Takes a pasta dish from game to game. A game's completion, or the next button on some steps,
 * leads to endGame, which closes the game in the way its step needs, adds its score and asks for
 * the next. handOver brings the current game in according to its step and to which earlier games
 * the dish has: it copies over the food that must travel, waits, and slides from the old game to
 * the new. The waits hold both games by weak references and check them again before sliding.
 */
#include "restaurant/recipes/p030.h"

#include "core/loading.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "minigames/base/json_transition_slide_in.h"
#include "minigames/base/scene_hooks.h"
#include "minigames/base/steak_food.h"
#include "minigames/m013_oven.h"
#include "restaurant/recipes/recipe_games.h"

namespace marevo {
namespace {

constexpr float kTraySeconds = 0.5f;
constexpr uint8_t kOpaque = 255;

const PLoader kLoader(kGameNumberPasta, &P030::createSceneNode, &P030::asyncLoadSceneResource);

Vec2 windowCentre() {
    const Size size = Director::instance().getWinSize();
    return Vec2(size.width / 2, size.height / 2);
}

}  // namespace

P030::P030() : RecipeScene(Building::UpFront, {5, 6, 7, 8, 9, 11, 12, 13, 40, 50}) {}

void P030::asyncLoadSceneResource() { preloadGames({5, 6, 7, 8, 9, 11, 12, 13, 40, 50}); }

void P030::wireGame(MBase* game, int step) {
    game->setOnComplete([this] { endGame(); });
    if (step == 6 || step == 11) game->setOnShowNextButton([this] { showNextButton(); });
}

void P030::beginGame() {
    MBase* game = getCurrentGame();
    if (!game) return;
    game->setVisible(true);
    if (getCurrentStep() == 9) {
        // The knife work only ever comes first: its pop nodes come in as it begins.
        if (getStepIndex() == 0) {
            JsonTransitionSlideIn::getInstance()->transition(game);
            game->beginGame();
        }
        return;
    }
    game->beginGame();
}

// Steps without a case of their own, such as 9, get no closing effect and only add their score.
// The score is read after the switch, so it includes whatever a game changes in its own endGame.
void P030::endGame() {
    MBase* game = getCurrentGame();
    if (game) {
        switch (getCurrentStep()) {
            case 5:
            case 8:
            case 12:
            case 13: closeStep(game, true); break;
            case 6: game->endGame(); break;
            case 7:
            case 11:
            case 40:
                if (Node* layout = game->getLayerJson()) playStepParticle(layout, windowCentre());
                break;
            case 50: {
                game->endGame();
                GXLayerJson* layout = game->getLayerJson();
                Node* cooker = layout ? layout->getSubNode("cooker") : nullptr;
                // A node's position is relative to its parent, so the parent does the conversion:
                // with an unscaled parent whose origin is at (100, 50) in the world, a cooker at
                // (20, 10) puts the particles at (120, 60).
                if (cooker) playStepParticle(layout, cooker->getParent()->convertToWorldSpace(cooker->getPosition()));
                break;
            }
            default: break;
        }
        addScore(game->getScore());
    }
    showNextGame();
}

void P030::onNextButtonClick() {
    PBase::onNextButtonClick();
    switch (getCurrentStep()) {
        case 6:
        case 11:
        case 40:
            hideNextButton();
            nextSetp();
            return;
        default: return;
    }
}

// The scene ends these steps itself through endGame; the game's own nextSetp is not called.
void P030::nextSetp() {
    switch (getCurrentStep()) {
        case 6:
        case 11:
        case 40: endGame(); return;
        default: return;
    }
}

void P030::slideIn(int from, float wait) {
    WeakRef<MBase> source = getGame(from);
    WeakRef<MBase> target = getCurrentGame();
    // Both games are looked up now but used only after the wait. If either has gone by then there
    // is no slide, and since beginGame hangs on the slide's finish, the new game is not begun here
    // either.
    after(wait, [this, source, target] {
        MBase* outgoing = source.get();
        MBase* incoming = target.get();
        if (!outgoing || !incoming) return;
        JsonTransitionSlideIn* slide = JsonTransitionSlideIn::getInstance();
        slide->setOnTransitionFinish([this] { beginGame(); });
        slide->transition(outgoing, incoming, kStepSlideSeconds);
    });
}

void P030::handOver(int step) {
    if (!getCurrentGame()) return;
    // The first rule whose earlier game exists applies.
    const auto from = [this](int source) { return getGame(source) != nullptr; };
    switch (step) {
        case 5:
            if (from(12)) {
                // The sauce game's voice is not played: the tray simply comes in once the slide has ended.
                WeakRef<MBase> source = getGame(12);
                WeakRef<MBase> target = getCurrentGame();
                after(kWait, [source, target] {
                    if (!source.get() || !target.get()) return;
                    JsonTransitionSlideIn* slide = JsonTransitionSlideIn::getInstance();
                    slide->setOnTransitionFinish([target] {
                        target->setVisible(true);
                        if (auto* tray = dynamic_cast<SlaverTray*>(target.get())) tray->moveInSlaverLayer(kTraySeconds);
                    });
                    slide->transition(source.get(), target.get(), kStepSlideSeconds);
                });
            }
            return;
        case 6:
            if (from(5)) {
                // The sauce is copied at once, so it is already on the plate when the slide starts
                // 2 seconds later.
                carrySauce();
                WeakRef<MBase> source = getGame(5);
                WeakRef<MBase> target = getCurrentGame();
                after(kSauceWait, [this, source, target] {
                    if (!source.get() || !target.get()) return;
                    // Unlike slideIn, this begins the game before its slide starts, not when the
                    // slide ends.
                    beginGame();
                    JsonTransitionSlideIn::getInstance()->transition_1(source.get(), target.get(), kStepSlideSeconds);
                });
            }
            return;
        case 8:
            if (from(12)) slideIn(12, kWait);
            return;
        case 11:
            // The order decides here. A dish 9, 7, 11 has both earlier games and slides from 7
            // after 3 seconds; a dish 9, 11 has no 7 and slides from 9 after 1 second.
            if (from(7)) return slideIn(7, kWait);
            if (from(9)) return slideIn(9, kKnifeWait);
            return;
        case 12:
            if (from(9)) slideIn(9, kKnifeWait);
            return;
        case 13:
            if (from(8)) {
                carryIntoOven();
                slideIn(8, kWait);
            }
            return;
        case 40:
            if (from(11)) return slideIn(11, kWait);
            if (from(50)) return slideIn(50, kWait);
            return;
        case 50:
            if (from(9)) slideIn(9, kKnifeWait);
            return;
        default: return;
    }
}

void P030::carrySauce() {
    auto* pump = dynamic_cast<SteakFood*>(getGame(5));
    auto* plate = dynamic_cast<SteakFood*>(getGame(6));
    GXBase* sauce = pump ? pump->getChosenSauce(true) : nullptr;
    Node* done = plate ? plate->getDoneness().first : nullptr;
    if (!sauce || !done || !done->getParent()) return;
    Node* picture = sauce->nodeInstance();
    // The sauce becomes a sibling of the food, one higher in the drawing order: food at 4 puts the
    // sauce at 5, so it is drawn on top.
    Node* clone = cloneInto(sauce, done->getParent(), done->getLocalZOrder() + 1);
    if (!clone || !picture->getParent()) return;
    // The two pictures have different parents, so the position goes through world space. With
    // unscaled parents at (200, 100) and (150, 100), a sauce at (30, 40) is at (230, 140) in the
    // world and lands at (80, 40) beside the food.
    clone->setPosition(
        done->getParent()->convertToNodeSpace(picture->getParent()->convertToWorldSpace(picture->getPosition())));
    clone->setOpacity(kOpaque);
}

void P030::carryIntoOven() {
    MBase* plating = getGame(8);
    auto* oven = dynamic_cast<M013*>(getGame(13));
    GXLayerJson* source = plating ? plating->getLayerJson() : nullptr;
    Node* plateLayer = oven ? oven->getPlateLayer() : nullptr;
    GXLayerJson* ovenLayout = oven ? oven->getLayerJson() : nullptr;
    Node* plate = ovenLayout ? ovenLayout->getSubNode("plate") : nullptr;
    if (!source || !plateLayer || !plate) return;
    const int rawZ = oven->getRaw() ? oven->getRaw()->getLocalZOrder() : 0;
    const auto lay = [&](GXBase* layer, int z) -> Node* {
        Node* clone = cloneInto(layer, plateLayer, z);
        if (!clone) return nullptr;
        clone->setPosition(plate->getPosition());
        // The two scales differ, so the picture is flattened: 200 by 100 becomes 96 by 26.
        clone->setScale(kOvenWidth, kOvenHeight);
        return clone;
    };
    Node* vegetables = lay(source->getSubBase("vegLayer"), rawZ + 1);
    if (vegetables) {
        vegetables->setVisible(true);
        oven->setVegetableLayer(vegetables);
    }
    // The cheese gets the same height with or without vegetables: raw food at 5 gives vegetables 6
    // and cheese 7, and with no vegetables rawZ + 2 is 7 as well.
    const int cheeseZ = vegetables ? vegetables->getLocalZOrder() + 1 : rawZ + 2;
    if (Node* cheese = lay(source->getSubSkeleton("ani_chesse"), cheeseZ)) oven->setCheese(cheese);
}

std::string P030::getDishPicture() {
    const std::vector<int>& steps = getGameTypeList();
    // Calling back() on an empty vector is undefined, so an empty dish must leave first.
    if (steps.empty()) return {};
    const int last = steps.back();
    // A dish that ends on another step, such as 11, gives an empty path.
    if (last != 6 && last != 13 && last != 40) return {};
    auto* capture = dynamic_cast<DishCapture*>(getGame(last));
    return capture ? capture->getCaptureFullPath() : std::string();
}

}  // namespace marevo
