// The recipe scenes' side of the page base: the dish's steps, the next-step button and the celebration particles.
#include "core/common.h"
#include "core/game_application.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/loading.h"
#include "core/p_base.h"
#include "core/particle_system_quad_ex.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"

#include <fmt/core.h>

#include <cctype>
#include <sstream>

namespace marevo {
namespace {

// A dish number carries its family in the tens and its variant in the units, so 23 is family 2,
// variant 3.
constexpr int kDishesPerFamily = 10;
constexpr float kNextInset = 10;
// One below kInterfaceZ, so the glow is drawn behind the button and not over it.
constexpr int kNextParticleZ = 999;
constexpr float kPressedScale = 1.1f;
constexpr float kTipInterval = 5.0f;
constexpr float kFirstTipDelay = 3;
constexpr float kDefaultTipDelay = 3.0f;
constexpr int kFinishParticles = 6;
constexpr int kFinishParticlesLeft = 3;
constexpr float kTestButtonInset = 60;
constexpr float kTestButtonDelay = 0.5f;

// Its leading decimal digits; 0 without any.
int leadingNumber(const std::string& piece) {
    int value = 0;
    for (char c : piece) {
        // The cast matters: std::isdigit is undefined for a negative char, which a non-ASCII byte
        // in the step list can be.
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A particle of the file under the node at the offset; it sounds when asked and goes when it has finished.
void playParticleFile(Node* node, const std::string& file, Vec2 offset, int z, bool sound) {
    if (!node) return;
    // With sound on, create plays the effect itself, so it is heard before the particle is placed
    // and added.
    ParticleSystemQuadEx* particle = ParticleSystemQuadEx::create(file.c_str(), sound);
    if (!particle) return;
    particle->setPosition(offset);
    particle->setAutoRemoveOnFinish(true);
    node->addChild(particle, z);
}

}  // namespace

// ---- steps and score ----

void PBase::getGameTypeListByText(eGameType dish) {
    // The tens choose the file and the units choose the line, counted from 0: dish 23 reads the
    // fourth line of game/text/020.txt.
    const std::string file = fmt::format("game/text/0{}0.txt", dish / kDishesPerFamily);
    const int variant = dish % kDishesPerFamily;
    const std::optional<std::string> text = Files::instance().read(file);
    if (!text) {
        logError("no step list {}", file);
        return;
    }
    std::istringstream lines(*text);
    std::string line;
    // Reads variant + 1 lines and keeps the last one read, because the file can only be walked
    // from its top.
    for (int n = 0; n <= variant; ++n) {
        if (!std::getline(lines, line)) return;  // a variant beyond the last line has no steps
    }
    std::istringstream pieces(line);
    // Pieces are split at white space and appended. Nothing here empties the list, so a second
    // call puts its steps after those of the first. A piece such as "12,x" gives 12, and one
    // without leading digits still adds a step 0.
    for (std::string piece; pieces >> piece;) _gameTypeList.push_back(leadingNumber(piece));
}

// ---- the next-step button ----

void PBase::initNextButton() {
    // A second call keeps the button that exists. The first interface layer must be there before
    // the call, since the button and its particle become its children.
    if (_nextButton) return;
    _nextButton = GXSprite::create("button/next.png");
    if (!_nextButton) return;
    _nextButton->setName("Button_next");
    const Size size = _nextButton->getContentSize();
    _nextButton->setScale(TO_SCALE_HEIGHT);
    _nextButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The anchor is the middle, so half the size and the inset are taken off the upper right
    // corner. With a visible area of 960 x 640 at (0, 0) and a picture of 100 x 80, the centre is
    // at (900, 590).
    _nextButton->setPosition(Vec2(_visibleOrigin.x + _visibleSize.width - size.width / 2 - kNextInset,
                                  _visibleOrigin.y + _visibleSize.height - size.height / 2 - kNextInset));
    _nextButton->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onNextButtonTouchAble(node, event); });
    _nextButton->setOnWillMoveTo(
        [this](Node* node, GXTouchEvent* event) { return onNextButtonWillMoveTo(node, event); });
    _nextButton->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onNextButtonTouchEnded(node, event); });
    // The button starts hidden, and is disabled below; showNextButton turns touches on only when
    // the entrance has ended.
    _nextButton->setVisible(false);
    _nextButton->noClickMoveEffect();
    _interfaceLayer->addChild(_nextButton, kInterfaceZ);
    // Stored after the position is set; updateNextButtonPosition stores it again after each move,
    // so the saved place follows the button.
    _nextButton->saveCurrentPosition();
    _nextButton->setEnabled(false, true);

    _nextParticle = ParticleSystemQuadEx::create("particles/next.plist", true);
    if (_nextParticle) {
        _nextParticle->setPosition(_nextButton->getPosition());
        // The particle waits without emitting until showNextButton or addNextButtonTip resets it.
        _nextParticle->stopSystem();
        _interfaceLayer->addChild(_nextParticle, kNextParticleZ);
    }
}

bool PBase::onNextButtonTouchAble(Node*, GXTouchEvent*) {
    Common::sound.play("Common:button");
    // The tip is stopped before the pressed scale is set, so that a running pulse does not compete
    // with it.
    Interaction::stopTip(_nextButton);
    _nextButton->setScale(kPressedScale);
    return true;
}

bool PBase::onNextButtonWillMoveTo(Node*, GXTouchEvent* event) {
    // A finger that slides off the button ends the touch there; the result is false whether or not
    // it left.
    if (event && event->touch && !GameUtils::isTouchInsideNode(event->touch, _nextButton, Size(1, 1))) {
        _nextButton->endThisTouch(event->touch);
    }
    return false;
}

void PBase::onNextButtonTouchEnded(Node*, GXTouchEvent* event) {
    _nextButton->setScale(1.0f);
    // Only a finger that lifts inside the button counts as a click; lifted elsewhere, it just
    // restores the scale.
    if (event && GameUtils::isTouchInsideNode(event->touch, _nextButton, Size(1, 1))) onNextButtonClick();
}

void PBase::showNextButton() {
    if (!_nextButton || _nextButton->isVisible()) return;
    // The particle is a sibling of the button, not its child, so it does not move along and needs
    // the position copied.
    if (_nextParticle) _nextParticle->setPosition(_nextButton->getPosition());
    // Touches, particle and tip all wait for the end of the entrance, so a tap while the button is
    // still appearing does not count as a click.
    Interaction::showWithEndFunc(_nextButton, kShowPop, CallFunc::create([this] {
                                     _nextButton->setEnabled(true, true);
                                     if (_nextParticle) {
                                         _nextParticle->setVisible(true);
                                         _nextParticle->resetSystem();
                                     }
                                     playNextTip(kFirstTipDelay);
                                 }));
}

void PBase::playNextTip(float delay) {
    if (_nextButton)
        Interaction::tip(_nextButton, kTipScalePulse, delay, 0, true, kTipInterval, 1.0f, nullptr, nullptr);
}

void PBase::stopNextTip() {
    if (_nextButton) Interaction::stopTip(_nextButton);
}

void PBase::hideNextButton() {
    // A button that is already hiding or hidden is left alone, so repeated calls do not start a
    // second fade.
    if (!_nextButton || Interaction::isHide(_nextButton) || !_nextButton->isVisible()) return;
    stopNextTip();
    _nextButton->setEnabled(false, true);
    if (_nextParticle) _nextParticle->stopSystem();
    // Actions still running on the button are dropped before the fade is asked for; the other way
    // round, this call could stop the fade as well.
    _nextButton->stopAllActions();
    Interaction::hide(_nextButton, kHideFadeOut, 0, 1, Interaction::kOwnPlace, false, nullptr, nullptr);
}

// The touch handler does nothing else on a click, so a page that overrides this must call the base
// or hide the button itself.
void PBase::onNextButtonClick() {
    Common::sound.play("Effect:change01");
    if (_nextButton) GameUtils::playParticle(_nextButton, "particles/click.plist", Vec2(), 0, true);
    hideNextButton();
}

void PBase::updateNextButtonPosition(Vec2 offset) {
    if (!_nextButton) return;
    // The offset is relative and adds up: two calls with (0, -20) lower the button by 40.
    _nextButton->setPosition(_nextButton->getPosition() + offset);
    if (_nextParticle) _nextParticle->setPosition(_nextButton->getPosition());
    _nextButton->saveCurrentPosition();
}

// Enables the button and its tip without the entrance; a hidden button stays hidden, and its
// particle is moved but not restarted.
void PBase::addNextButtonTip() {
    if (!_nextButton) return;
    _nextButton->setEnabled(true, true);
    if (_nextParticle) {
        if (_nextButton->isVisible()) _nextParticle->resetSystem();
        _nextParticle->setPosition(_nextButton->getPosition());
    }
    // Calling this again while a tip is running leaves that tip as it is and does not add another.
    if (!Interaction::isTip(_nextButton)) {
        const UnionData delay = UnionData::create(kDefaultTipDelay);
        const UnionData interval = UnionData::create(kDefaultTipDelay);
        Interaction::tipDefault(_nextButton, kTipScalePulse, &delay, nullptr, nullptr, &interval);
    }
}

void PBase::showPhotoButton() {
    if (!_photoButton || _photoButton->isVisible()) return;
    if (_nextButton) {
        const Vec2 next = _nextButton->getPosition();
        // Stands to the left of the next button at the same height: with that one at x = 900 and
        // 100 wide, the photo button goes to 790. Without a next button it keeps its own place.
        _photoButton->setPosition(Vec2(next.x - _nextButton->getContentSize().width - kNextInset, next.y));
    }
    Interaction::showWithEndFunc(_photoButton, kShowPop,
                                 CallFunc::create([this] { _photoButton->setEnabled(true, true); }));
}

// ---- particles ----

void PBase::playParticle(Node* node, const char* name, Vec2 offset) {
    // The layout may be null too; playParticleFile then returns without loading or sounding
    // anything.
    playParticleFile(node ? node : _sceneJson, fmt::format("particles/{}.plist", name), offset, 0, true);
}

void PBase::playParticle(float delay, Node* node, const char* name, Vec2 offset) {
    Node* under = node ? node : _sceneJson;
    if (!under) return;
    // The name is copied because the caller's string may be gone when the delay ends:
    // playFinishParticle passes the text of a temporary.
    const std::string copy = name;
    under->runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this, under, copy, offset] {
                                           playParticle(under, copy.c_str(), offset);
                                       })}));
}

void PBase::playStepParticle(Node* node, Vec2 offset) {
    Common::sound.play("Candy:tone");
    playParticle(node, "step01", offset);
}

void PBase::playEndParticle(Node* node, Vec2 offset) { playParticle(node, "end01", offset); }

void PBase::playFinishParticle(float delay, Node* node, Vec2) {
    const Vec2 left(_visibleRect.minX(), _visibleRect.minY());
    const Vec2 right(_visibleRect.maxX(), _visibleRect.minY());
    // The offset argument is unused. Files finish_01 to finish_03 start at the lower left corner
    // of the visible area and finish_04 to finish_06 at the lower right, all after the same delay.
    for (int n = 1; n <= kFinishParticles; ++n) {
        playParticle(delay, node, fmt::format("finish_{:02d}", n).c_str(), n <= kFinishParticlesLeft ? left : right);
    }
}

// ---- what nothing calls yet ----

int64_t PBase::getCostMillisecond() const { return GXUtils::millisecond() - _startTime; }

float PBase::getCostSecond() const { return static_cast<float>(getCostMillisecond()) / 1000.0f; }

float PBase::getCostMinute() const { return getCostSecond() / 60.0f; }

std::string PBase::getGameName() { return Common::getGameName(getGameNumber()); }

void PBase::showDishes() { getGameNumber(); }

void PBase::initTestGameButton() {
    if (_testGameButton) return;
    _testGameButton = GXButton::create("button/menu_opened.png");
    if (!_testGameButton) return;
    _testGameButton->setPosition(
        Vec2(_visibleOrigin.x + _visibleSize.width * 0.5f, _visibleOrigin.y + _visibleSize.height - kTestButtonInset));
    _testGameButton->setOnClick([this](Node* node, GXTouchEvent* event) { onClickTestGameButton(node, event); });
    _interfaceLayer->addChild(_testGameButton, kInterfaceZ);
}

void PBase::onClickTestGameButton(Node*, GXTouchEvent*) {
    // Disabled at once, so that a second tap during the half second before the scene change does
    // not save and leave again.
    _testGameButton->setEnabled(false, true);
    GameSaveData::getInstance()->saveTmpDataByGameType(_gameType, "", _score);
    runAction(Sequence::create({DelayTime::create(kTestButtonDelay),
                                CallFunc::create([] { Loading::gotoScene(kGameNumberIsland, nullptr); })}));
}

}  // namespace marevo
