/*
 * Runs one oven step as a chain of touch callbacks and timed actions. Setup finds the nodes in a
 * JSON layout and hides what comes later; the start slides the plate in, shuts the door and puts
 * an arrow at the dial. Dragging changes the dial's angle, and the angle decides whether the
 * switch is enabled and blinking. An accepted press sets _baking and starts a repeating timer that
 * drives lights, pictures and countdown from the elapsed time. When the time is up, the same
 * callback stops the timer, sets the final look, takes the picture and queues door, score and
 * completion.
 */
#include "minigames/m013_oven.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"

#include <fmt/format.h>

#include <cmath>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m013.json";
constexpr const char* kCaptureName = "endscreenshot";

constexpr int kBakeSeconds = 5;
constexpr float kBakeTick = 0.02f;
constexpr const char* kBakeKey = "onBaking";
// Shares of the bake: the lights are full at half time; the half-baked picture comes in the first 30 %, the baked
// one from 30 % to 70 %.
constexpr float kLightsFull = 0.5f;
constexpr float kHalfBakedUntil = 0.3f;
constexpr float kBakedUntil = 0.7f;
constexpr float kOpaque = 255;

// The dial turns 3 degrees a step; the switch wakes inside the window.
constexpr float kTurnStep = 3;
// Tested before a step is taken, so the angle can pass it once: 288 is under 290 and goes on to
// 291. With steps of 3 from 0, the angles inside the window below run from 192 to 288.
constexpr float kTurnStop = 290;
constexpr float kWindowFrom = 190, kWindowTo = 290;

constexpr int kPlateZ = 11;
constexpr float kCloseDelay = 0.5f;
constexpr float kTurnTipDelay = 1.1f;
constexpr int kTagTurnArrow = 400;
// Tags the waiting action rather than the arrow, so that a touch on the dial can cancel a hint
// that has not appeared yet.
constexpr int kTagTurnTipDelay = 402;
constexpr int kTagSwitchBlink = 20160602;
constexpr int kArrowZ = 100;
constexpr float kArrowScale = 0.6f;
constexpr float kArrowPause = 3;
constexpr float kArrowTime = 1;
constexpr float kTipInterval = 5;

constexpr float kBlinkStep = 0.5f;
constexpr int kBlinks = 3;
constexpr float kBlinkPause = 3;

constexpr float kOpenDelay = 0.5f;
constexpr float kScoreDelay = 0.1f;
constexpr float kCompleteDelay = 2;
constexpr float kHumDelay = 0.5f;

constexpr const char* kOpenSound = "Other:001";
constexpr const char* kCloseSound = "Other:002";
constexpr const char* kDialSound = "Other:003";
constexpr const char* kSwitchSound = "Other:004";
constexpr const char* kHumSound = "Other:005";
constexpr const char* kDoneSound = "Other:006";
constexpr const char* kArrowPicture = "game/general/arrowBend.png";

CallFunc* call(std::function<void()> function) { return CallFunc::create(std::move(function)); }

// Clamps before the cast, because converting a float that does not fit uint8_t is undefined
// behaviour. The cast drops the fraction: 127.5 gives 127.
uint8_t opacity(float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, kOpaque)); }

}  // namespace

M013* M013::create(eGameType gameType) { return makeGame<M013>(gameType); }

M013::M013(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(13)) {}

void M013::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);
    _bakeTime = kBakeSeconds;

    _light1 = _layerJson->getSubSprite("light01");
    _light2 = _layerJson->getSubSprite("light02");
    for (GXSprite* light : {_light1, _light2})
        if (light) light->setOpacity(0);

    _dial = _layerJson->getSubSprite("turn");
    if (_dial) {
        _dial->setMoveAble(true);
        _dial->setRotation(0);
        _dial->setClickEffect(false);
        _dial->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onTurnTouchAble(node, event); });
        _dial->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onTurnWillMoveTo(node, event); });
        _dial->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onTurnTouchEnded(node, event); });
    }

    _plateLayer = _layerJson->getSubNode("plateLayer");
    if (_plateLayer) {
        // The layout position is saved before the layer is moved down, because beginGame() slides
        // back to it. Saved afterwards, it would be the hidden place itself.
        if (GXBase* layer = GXBase::convertToGXBase(_plateLayer)) layer->saveCurrentPosition();
        _plateLayer->setPositionY(-_plateLayer->getContentSize().height);
        _plateLayer->setLocalZOrder(kPlateZ);
        _plate = _plateLayer->getChildByName("plate");
    }
    if (_plate) {
        _raw = dynamic_cast<GXSprite*>(_plate->getChildByName("pasta05_raw"));
        _half = dynamic_cast<GXSprite*>(_plate->getChildByName("pasta05_half"));
        _baked = dynamic_cast<GXSprite*>(_plate->getChildByName("pasta05_cook"));
    }
    for (GXSprite* picture : {_raw, _half, _baked})
        if (picture) picture->setVisible(true);
    for (GXSprite* picture : {_half, _baked})
        if (picture) picture->setOpacity(0);

    _switch = _layerJson->getSubSprite("switch");
    _switchBlink = _layerJson->getSubSprite("ovenSwitch_blink");
    // Both pictures take the click, since the blink hides one while it shows the other and a press
    // may land in either phase. _switchBlink stays enabled outside the window, so onSwitchClick()
    // checks the state of _switch.
    for (GXSprite* button : {_switch, _switchBlink}) {
        if (!button) continue;
        button->setOnClick([this](Node* node, GXTouchEvent* event) { onSwitchClick(node, event); });
    }
    if (_switch) _switch->setEnabled(false, true);
    if (_switchBlink) _switchBlink->setVisible(false);

    _cover = _layerJson->getSubSkeleton("cover");
    _tip = _layerJson->getSubSprite("tip");
    if (_tip) _tip->setVisible(false);
    _time = _layerJson->getSubLabel("time");
}

void M013::beginGame() {
    MBase::beginGame();
    if (!_plateLayer) return;
    GXBase* layer = GXBase::convertToGXBase(_plateLayer);
    const Vec2 home = layer ? layer->getSavedPosition() : _plateLayer->getPosition();
    const float arrive = Interaction::move(_plateLayer, kMoveEasedSlow, home, 0, 0, Vec2(), 1, nullptr, call([this] {
                                               if (_light1) _plateLayer->setLocalZOrder(_light1->getLocalZOrder());
                                           }));
    runAction(Sequence::create({DelayTime::create(arrive + kCloseDelay), call([this] { closeCover(); })}));
    Action* tip = Sequence::create({DelayTime::create(arrive + kTurnTipDelay), call([this] { showTurnTip(); })});
    tip->setTag(kTagTurnTipDelay);
    runAction(tip);
}

void M013::closeCover() {
    if (_cover) _cover->playAnimation("aniClose", false, 0);
    playSoundKey(kCloseSound);
}

void M013::openCover() {
    if (_cover) _cover->playAnimation("aniOpen", false, 0);
    playSoundKey(kOpenSound);
    stopSoundKey(kHumSound);
}

void M013::showTurnTip() {
    if (!_dial || !_dial->getParent()) return;
    TipArrowSprite* arrow = TipArrowSprite::create(kArrowPicture, _dial->getPosition(), 0, 1);
    if (!arrow) return;
    arrow->updateScale(kArrowScale);
    arrow->updatePosition(_dial->getPosition());
    arrow->setTag(kTagTurnArrow);
    _dial->getParent()->addChild(arrow, kArrowZ);
    arrow->playTipAni(kArrowSwing, true, 0, kArrowPause, kArrowTime);
}

void M013::hideTurnTip() {
    stopActionByTag(kTagTurnTipDelay);
    if (!_dial || !_dial->getParent()) return;
    // getChildByTag() yields one child at a time, so the loop repeats until no arrow carries the
    // tag. Removing the arrow is what ends it.
    while (auto* arrow = dynamic_cast<TipArrowSprite*>(_dial->getParent()->getChildByTag(kTagTurnArrow))) {
        arrow->stopTipAni();
        arrow->removeFromParent();
    }
}

bool M013::onTurnTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_tip) {
        _tip->setVisible(true);
        Interaction::tip(_tip, kTipBlinkDark, 0, 0, true, kTipInterval, 1, nullptr, nullptr);
    }
    hideTurnTip();
    return true;
}

// Turns a drag into one step of 3 degrees per event: the length of the movement does not matter,
// just its direction round the dial's middle. Each path returns false, and the angle is all that
// is changed on the dial here.
bool M013::onTurnWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_dial || !GameUtils::isTouchInsideNode(event->touch, _dial, Size(1, 1))) return false;
    if (!Common::sound.isPlaying(kDialSound)) playSoundKey(kDialSound);
    const Vec2 centre = _dial->getPosition();
    const Vec2 touch = _dial->getParent()->convertTouchToNodeSpace(event->touch);
    const Vec2 delta = event->worldDelta;
    // Round the dial's middle: down on the right, up on the left, left below and right above are clockwise.
    const bool clockwise = (delta.y < 0 && touch.x >= centre.x) || (delta.y > 0 && touch.x <= centre.x) ||
                           (delta.x < 0 && touch.y <= centre.y) || (delta.x > 0 && touch.y >= centre.y);
    const float rotation = _dial->getRotation();
    // At either end the step is refused and the switch goes off together with its blink. Clockwise
    // this happens at 291, already past the window; one step back gives 288 and wakes the switch
    // again.
    if (clockwise ? rotation >= kTurnStop : rotation <= 0) {
        stopAnimationTip();
        setSwitchEnabled(false);
        return false;
    }
    _dial->setRotation(rotation + (clockwise ? kTurnStep : -kTurnStep));
    const bool inWindow = _dial->getRotation() > kWindowFrom && _dial->getRotation() < kWindowTo;
    // Acts on a change of state, not on each event, so the blink is not restarted while the dial
    // moves about inside the window. The step from 189 to 192 wakes the switch.
    if (inWindow && !isSwitchEnabled()) {
        showSwitchTip();
        setSwitchEnabled(true);
    } else if (!inWindow && isSwitchEnabled()) {
        stopAnimationTip();
        setSwitchEnabled(false);
    }
    return false;
}

void M013::onTurnTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_tip) {
        _tip->setVisible(false);
        Interaction::stopTip(_tip);
    }
    // The dial still stands inside the window during the bake, so without this test a release
    // would enable the switch again.
    if (!_dial || _baking) return;
    setSwitchEnabled(_dial->getRotation() > kWindowFrom && _dial->getRotation() < kWindowTo);
}

void M013::setSwitchEnabled(bool enabled) {
    if (_switch) _switch->setEnabled(enabled, true);
}

bool M013::isSwitchEnabled() const { return _switch && _switch->isEnabled(); }

void M013::showSwitchTip() {
    if (!_switch || _switch->getActionByTag(Interaction::kTagShow) || _switch->getActionByTag(kTagSwitchBlink)) return;
    playAnimationTip(_switch, true);
}

// Swaps two pictures instead of fading one: _switchBlink shows while the button hides, then the
// reverse. A blink takes 0.5 + 0.5 s and a round of three 3 s; with the pause of 3 s a repeating
// cycle lasts 6 s.
void M013::playAnimationTip(GXSprite* button, bool forever) {
    auto blink = [this, button](bool lit) {
        return call([this, button, lit] {
            if (_switchBlink) _switchBlink->setVisible(lit);
            button->setVisible(!lit);
        });
    };
    FiniteTimeAction* once =
        Sequence::create({DelayTime::create(kBlinkStep), blink(true), DelayTime::create(kBlinkStep), blink(false)});
    FiniteTimeAction* round = Repeat::create(once, kBlinks);
    Action* blinking =
        forever ? static_cast<Action*>(RepeatForever::create(Sequence::create({round, DelayTime::create(kBlinkPause)})))
                : static_cast<Action*>(round);
    blinking->setTag(kTagSwitchBlink);
    button->runAction(blinking);
}

// The blink may be cut short while the button is hidden, so both pictures are put back by hand.
void M013::stopAnimationTip() {
    if (!_switch) return;
    _switch->stopActionByTag(kTagSwitchBlink);
    if (_switchBlink) _switchBlink->setVisible(false);
    _switch->setVisible(true);
}

// _baking is raised here and not lowered again in this class, so the step bakes once. The dial is
// locked too, which keeps the angle at which the switch was pressed.
void M013::onSwitchClick(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_baking || !isSwitchEnabled()) return;
    _baking = true;
    playSoundKey(kSwitchSound);
    stopAnimationTip();
    if (_dial) _dial->setMoveAble(false);
    if (_switch) _switch->setMoveAble(false);
    setSwitchEnabled(false);
    if (_switchBlink) _switchBlink->setEnabled(false, true);
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(kHumSound))
        Common::sound.play(kHumSound, 0, kHumDelay, false, row, 1);
    for (GXSprite* light : {_light1, _light2})
        if (light) light->setVisible(true);
    // onBaking() adds up the seconds it is given, so the length of the bake follows time and not
    // the number of ticks.
    schedule([this](float seconds) { onBaking(seconds); }, kBakeTick, kBakeKey);
}

void M013::onBaking(float seconds) {
    const float bake = static_cast<float>(_bakeTime);
    _elapsed += seconds;
    const float e = _elapsed;
    if (e <= bake) {
        if (e <= bake * kLightsFull)
            for (GXSprite* light : {_light1, _light2})
                if (light) light->setOpacity(opacity(e * kOpaque / (bake * kLightsFull)));
        if (e <= bake * kHalfBakedUntil && _half) {
            // Full at 1.5 s. At 0.75 s the half-baked picture stands at 127 and the cheese at 128,
            // as it takes the remainder of 255.
            const uint8_t half = opacity(e * kOpaque / (bake * kHalfBakedUntil));
            _half->setOpacity(half);
            if (_cheese) _cheese->setOpacity(static_cast<uint8_t>(kOpaque - half));
        }
        if (e > bake * kHalfBakedUntil && e < bake * kBakedUntil && _baked) {
            const uint8_t baked = opacity((e - bake * kHalfBakedUntil) * kOpaque / (bake * kBakedUntil));
            _baked->setOpacity(baked);
            if (_half) _half->setOpacity(static_cast<uint8_t>(kOpaque - baked));
        }
        // The cast drops the fraction and the increment gives the second still running: after 1.5
        // s, 3.5 becomes 3 and shows 00:04. A full 5 is left alone, so the label does not begin at
        // 00:06.
        int left = static_cast<int>(bake - e);
        if (left < kBakeSeconds) ++left;
        if (_time) _time->setString(fmt::format("00:{:02d}", left));
        return;
    }

    if (_time) _time->setString(fmt::format("00:{:02d}", 0));
    // Without this the next tick would come here again and queue door, score and completion a
    // second time.
    unschedule(kBakeKey);
    runAction(Sequence::create({DelayTime::create(kOpenDelay), call([this] { openCover(); }),
                                DelayTime::create(kScoreDelay), call([this] { addScore(0); })}));
    for (GXSprite* light : {_light1, _light2})
        if (light) light->setOpacity(0);
    setSwitchEnabled(false);
    // The end state is set outright, whatever opacities the last tick left. It has to come before
    // captureGameScreen(), which runs in this same call, ahead of the door's opening.
    if (_raw) _raw->setOpacity(static_cast<uint8_t>(kOpaque));
    if (_half) _half->setOpacity(0);
    if (_baked) _baked->setOpacity(static_cast<uint8_t>(kOpaque));
    playSoundKey(kDoneSound);
    stopSoundKey(kHumSound);
    captureGameScreen();
    runAction(Sequence::create({DelayTime::create(kCompleteDelay), call([this] { raiseComplete(); })}));
}

void M013::captureGameScreen() {
    if (!_plateLayer || !_plate) return;
    const Size size = _plate->getBoundingBox().size;
    if (!GXUtils::captureScreen(_plateLayer, Rect(-size.width / 2, -size.height / 2, size.width, size.height), false))
        return;
    // The name differs by dish: a game type of value 5 gives endscreenshot_5.png. The path is kept
    // when saving succeeds; after a failure getCaptureFullPath() still returns an empty string.
    const std::string path =
        GXUtils::getTemporaryFolderPath() + kCaptureName + fmt::format("_{}.png", static_cast<int>(_gameType));
    if (GXUtils::saveLastScreenShot(path, false, true)) _capturePath = path;
}

}  // namespace marevo
