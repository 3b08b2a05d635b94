#include "minigames/base/m_base.h"

#include "data/score_template.h"
#include "engine/scene/director.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/json_transition_slide_in.h"
#include "minigames/base/mg_widget.h"

#include <fmt/core.h>

namespace marevo {
namespace {

// The praise voices are "Mc:116" to "Mc:120".
constexpr int kFirstPraiseVoice = 116;
constexpr int kPraiseVoices = 5;

}  // namespace

MBase::MBase(eGameType gameType, eM_GameStep gameStep) : _gameType(gameType), _gameStep(gameStep) {
    setAnchorPoint(Vec2());
    setPosition(Vec2());
    // A player who looks at a recipe scene tells its games apart by this name.
    setName(fmt::format("m{:03d}", static_cast<int>(gameStep)));
}

bool MBase::loadCentredLayout(const char* file) {
    _layerJson = GXLayerJson::create(file);
    if (!_layerJson) return false;
    const Size window = Director::instance().getWinSize();
    _layerJson->setIgnoreAnchorPointForPosition(false);
    _layerJson->setAnchorPoint(Vec2(0.5f, 0.5f));
    _layerJson->setPosition(Vec2(window.width / 2, window.height / 2));
    addChild(_layerJson, 0);
    return true;
}

void MBase::beginGame() {
    playSoundKey(fmt::format("Mc:{:03d}", static_cast<int>(_gameStep)));
    setVisible(true);
}

void MBase::endGame() {
    // Every step has a "-00" row, so a threshold is found for any step that a game runs.
    const std::optional<int> threshold = praiseThreshold(_gameStep, _gameType);
    if (!threshold || _score < *threshold) return;
    playSoundKey(fmt::format("Mc:{}", kFirstPraiseVoice + GXUtils::randomInt(kPraiseVoices)));
}

void MBase::onExit() {
    JsonTransitionSlideIn::gameLeft(this);
    Node::onExit();
}

}  // namespace marevo
