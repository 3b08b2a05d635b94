/*
 * Shows one finished dish out of those in the layout, photographs it and completes without input.
 * init builds the layout, picks the dish and leaves the step hidden; beginGame waits half a
 * second, and moduleFinish takes the picture and reports completion. When the layout or the dish
 * is missing, _shown stays null and the step completes without a photograph.
 */
#include "minigames/m040_showcase.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/utils/gx_utils.h"

#include <fmt/core.h>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m040.json";
constexpr float kShowSeconds = 0.5f;
constexpr int kFamilySize = 10;

}  // namespace

M040* M040::create(eGameType gameType, Node* node) {
    M040* game = make<M040>(gameType);
    return game->init(node) ? game : nullptr;
}

M040::M040(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(40)) {}

bool M040::init(Node* node) {
    GXUtils::randomize();
    _node = node;
    initJson();
    return true;
}

void M040::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    const Size window = Director::instance().getWinSize();
    _layerJson->setIgnoreAnchorPointForPosition(false);
    _layerJson->setAnchorPoint(Vec2(0.5f, 0.5f));
    _layerJson->setPosition(Vec2(window.width / 2, window.height / 2));
    addChild(_layerJson, 0);
    showNode();
    setVisible(false);
}

void M040::showNode() {
    if (Node* plate = _layerJson->getSubNode("platePoint")) plate->setVisible(false);
    Node* dishes = _layerJson->getSubNode("showNode");
    if (!dishes) {
        logError("M040: {} has no showNode", kLayoutFile);
        return;
    }
    dishes->setVisible(true);
    for (Node* dish : dishes->getChildren()) dish->setVisible(false);
    // Dishes are named by family and by their place in it, counted from 1: game type 23 gives
    // family 20 and place 4, so the name is p020_004.
    const int family = _gameType / kFamilySize * kFamilySize;
    const std::string name = fmt::format("p0{:02d}_{:03d}", family, _gameType % kFamilySize + 1);
    _shown = dishes->getChildByName(name);
    if (!_shown) {
        logError("M040: {} shows no dish {}", kLayoutFile, name);
        return;
    }
    _shown->setVisible(true);
}

void M040::beginGame() {
    MBase::beginGame();
    runAction(Sequence::create({DelayTime::create(kShowSeconds), CallFunc::create([this] { moduleFinish(); })}));
}

void M040::moduleFinish() {
    MBase::endGame();
    addScore(0);
    // A dish that the layout does not show still completes, with no picture.
    if (_shown) {
        const Size size = _shown->getContentSize();
        GXUtils::captureScreen(_shown, Rect(0, 0, size.width, size.height), false);
        const std::string folder = GXUtils::getTemporaryFolderPath();
        // Here the family is not multiplied back by ten: game type 23 gives P002_04.png, while its
        // dish is p020_004. The path is set before raiseComplete, so whoever handles completion
        // can read it at once.
        _captureFullPath =
            folder + fmt::format("P0{:02d}_{:02d}.png", _gameType / kFamilySize, _gameType % kFamilySize + 1);
        // Without a temporary folder from the host there is nowhere to keep it: never the working directory.
        if (!folder.empty()) GXUtils::saveLastScreenShot(_captureFullPath, false, true);
    }
    raiseComplete();
}

}  // namespace marevo
