/*
 * Turns sideways strokes on a papaya into grated strands. Once the papaya has swung in, each move
 * shifts it between two side limits, adds up the travel, lowers it one point per full stroke and
 * now and then drops a strand on the plate. doVisit then redraws it into a texture the size of the
 * cut window, so only the part inside the window shows. When dropsLeft reaches zero, moduleFinish
 * adds the score and completes the game after a short effect. An idle timer runs between touches
 * and brings up the finger hint.
 */
#include "minigames/m022_papaya.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/clock.h"
#include "minigames/base/mg_widget.h"

#include <cmath>

namespace marevo {
namespace {

constexpr int kStep = 22;
constexpr const char* kLayoutFile = "game/json/m022.json";
constexpr const char* kStrandPicture = "game/k05_fruit/papaya_silk.png";
constexpr const char* kEndParticle = "particles/step01.plist";
constexpr const char* kGrateSound = "P050:007";

// A strand lies over the plate but behind the machine, so it seems to come out from inside; the
// papaya's drawn picture lies over all three.
constexpr int kPlateZ = 18;
constexpr int kStrandZ = 19;
constexpr int kMachineZ = 20;
constexpr int kClockZ = 100;
constexpr int kRenderZ = 500;
constexpr int kFingerZ = 600;
constexpr float kClockTurn = 30;
constexpr int kSecondTurnPoints = 85;

// The papaya waits above and swings down over the blades a second after the game begins.
constexpr float kPapayaAbove = 500;
constexpr float kArriveAfter = 1;
constexpr float kArriveTime = 0.5f;

// Half a drop's stroke shakes the machine.
constexpr float kShakeAt = M022::kStrokePerDrop / 2;
// Four of these steps make one shake, 0.1 s in all.
constexpr float kShakeStep = 0.025f;
constexpr int kTagShake = 1;

// A strand leaves the machine's chute at this height, lands on the plate and slides a little.
constexpr float kChuteY = 363;
constexpr float kStrandScale = 0.2f;
constexpr float kStrandFall = 0.6f;
constexpr int kStrandSpreadY = 30;
constexpr int kStrandTurn = 15;
constexpr float kStrandSlide = 1;
constexpr int kStrandSlideX = 40;

constexpr float kRenderFade = 0.5f;
constexpr float kAfterParticle = 0.5f;

// The finger hint: 1 s after the papaya arrives, then after 5 s of waiting, until it has sunk by a tenth.
constexpr float kFirstIdle = 1;
constexpr float kLaterIdle = 5;
constexpr float kHintOffShare = 10;
constexpr float kFingerSlide = 1;
constexpr float kFingerFade = 0.5f;
constexpr float kFingerShown = 1;
constexpr int kTagFingerMove = 1;
constexpr int kTagFingerFade = 2;

/// A whole number from -n to n.
int randomAround(int n) { return static_cast<int>(GXUtils::randomInt(2 * n + 1)) - n; }

}  // namespace

M022* M022::create(eGameType gameType) { return makeGame<M022>(gameType); }

M022::M022(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

bool M022::init() {
    if (!MBase::init()) return false;
    _touchable = true;
    initJson();
    if (!_layerJson || !_papaya || !_cut || !_touchLayer) return false;
    initTip();
    initClock();
    return true;
}

void M022::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    placeGameLayout(this, _layerJson);
    _plate = _layerJson->getSubSprite("a001_ware");
    if (_plate) _plate->setLocalZOrder(kPlateZ);
    if (GXSprite* pattern = _layerJson->getSubSprite("papaya_silk")) pattern->setVisible(false);
    _machine = _layerJson->getSubSprite("a003_silkMachine");
    if (_machine) _machine->setLocalZOrder(kMachineZ);
    _papaya = _layerJson->getSubSprite("papaya");
    _cut = _layerJson->getSubLayer("layerCut");
    _touchLayer = _layerJson->getSubLayer("layerTouch");
    GXLayer* range = _layerJson->getSubLayer("layerDis");
    if (!_papaya || !_cut || !_touchLayer || !range) return;
    // Saved at the resting place before it is lifted; the swing in, the side limits and the hint's
    // tenth all refer to the saved position.
    _papaya->saveCurrentPosition();
    _papaya->setPosition(_papaya->getSavedPosition() + Vec2(0, kPapayaAbove));
    _touchLayer->noClickMoveEffect();
    _touchLayer->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onPapayaTouchAble(node, e); });
    _touchLayer->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onPapayaWillMoveTo(node, e); });
    _touchLayer->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onPapayaTouchEnded(node, e); });
    // layerDis serves as a measure: its width is the sideways play and its height the amount that
    // dropsLeft takes off. A resting x of 500 and a width of 200 give the limits 400 and 600.
    const Size reach = range->getContentSize();
    const float papayaX = _papaya->getSavedPosition().x;
    _leftLimit = papayaX - reach.width / 2;
    _rightLimit = papayaX + reach.width / 2;
    _rise = reach.height;

    // The texture has the window's size and is centred on it, so whatever the papaya draws beyond
    // the window is cut off.
    const Size window = _cut->getContentSize();
    _render = RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (_render) {
        _render->setIgnoreAnchorPointForPosition(false);
        _render->setAnchorPoint(Vec2(0.5f, 0.5f));
        _render->setPosition(getNodePosInJson(_cut) + Vec2(window.width / 2, window.height / 2));
        _render->getTexture()->setAntiAliasTexParameters();
        _render->clear(0, 0, 0, 0);
        _layerJson->addChild(_render, kRenderZ);
    }
    setVisible(false);
}

void M022::initTip() {
    _tipArea = _layerJson->getSubLayer("tipArea");
    _finger = addTipFinger(_tipArea, kFingerZ);
}

void M022::initClock() {
    // In the corner, faded in without running: the first stroke starts it.
    _clock = Clock::addToCorner(_layerJson, kClockTurn, kClockZ);
}

void M022::beginGame() {
    MBase::beginGame();
    setVisible(true);
    _started = false;
    runAction(Sequence::create({DelayTime::create(kArriveAfter), CallFunc::create([this] {
                                    if (_clock) _clock->playClockAni("app", nullptr);
                                    papayaInAction();
                                })}));
}

void M022::onEnterTransitionDidFinish() { MBase::onEnterTransitionDidFinish(); }

// BackOut overshoots the resting place and settles back. Until the move ends _arrived is false and
// touches are refused, so no stroke shifts the papaya while the action moves it.
void M022::papayaInAction() {
    _papaya->runAction(
        Sequence::create({Ease::create(MoveTo::create(kArriveTime, _papaya->getSavedPosition()), Easing::BackOut),
                          CallFunc::create([this] {
                              _arrived = true;
                              _idleLimit = kFirstIdle;
                              startUpdate();
                          })}));
}

// Each touch starts with an empty stroke sum, so travel left over from the touch before is lost;
// the drops counted towards the next strand are kept.
bool M022::onPapayaTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_touchable || !_arrived) return false;
    _previous = event->touch->getLocation();
    _strokeSum = 0;
    return true;
}

// The papaya follows the finger's travel since the last event, not its position, so it does not
// jump to the finger. The first move of the game also starts the clock, once its begin animation
// has played.
bool M022::onPapayaWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_touchable || !_arrived) return false;
    if (!_started) {
        _started = true;
        if (Clock* clock = _clock) clock->playClockAni("begin", [clock] { clock->runClock(); });
    }
    endUpdate();
    hideFingerTip();
    if (!Common::sound.isPlaying(kGrateSound)) playSoundKey(kGrateSound);

    _current = event->touch->getLocation();
    float dx = _current.x - _previous.x;
    float newX = _papaya->getPositionX() + dx;
    // At a limit the papaya still goes up to the edge, but dx becomes zero, so pushing against the
    // stop earns nothing: from 590 with a limit of 600, a move of 15 shifts it by 10 and adds 0 to
    // the sum.
    if (newX >= _rightLimit) {
        newX = _rightLimit;
        dx = 0;
    } else if (newX <= _leftLimit) {
        newX = _leftLimit;
        dx = 0;
    }
    _strokeSum += std::fabs(dx);
    float y = _papaya->getPositionY();
    // The sum restarts at zero and any excess is dropped, so one event gives at most one drop,
    // however fast the finger moves.
    if (_strokeSum >= kStrokePerDrop) {
        _strokeSum = 0;
        y -= 1;
        if (++_strandCounter >= kDropsPerStrand) {
            _strandCounter = 0;
            addSilk();
        }
    } else if (_strokeSum >= kShakeAt) {
        shakeMachine();
    }
    const float moved = newX - _papaya->getPositionX();
    _papaya->setPosition(Vec2(newX, y));
    // Shifted by the distance left after the limits, so that the touch area stays over the papaya.
    _touchLayer->setPositionX(_touchLayer->getPositionX() + moved);

    const float height = _papaya->getContentSize().height;
    if (std::fabs(y - _papaya->getSavedPosition().y) >= height / kHintOffShare) _hintOff = true;
    // The last drop releases a strand whatever the counter says. The touch is ended before
    // moduleFinish, whose endUpdate then stops any hint wait still running.
    if (dropsLeft() <= 0) {
        addSilk();
        _touchLayer->endThisTouch(event->touch);
        moduleFinish();
        return false;
    }
    doVisit();
    _previous = _current;
    return false;
}

void M022::onPapayaTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) { startUpdate(); }

// A drop is one point, so the distance left is also the number of drops. With y 400, height 200, a
// rise of 60 and the window at 420, it is 400 + 100 - 60 - 420 = 20; a fraction counts as one more
// drop.
int M022::dropsLeft() const {
    if (!_papaya || !_cut) return 0;
    const float top = _papaya->getPositionY() + _papaya->getContentSize().height / 2 - _rise;
    return static_cast<int>(std::ceil(top - _cut->getPositionY()));
}

// After the first call the papaya sprite stays hidden and the texture's picture stands in for it;
// the sprite still carries the position and is shown only while it is drawn. Without a texture the
// sprite itself stays on the screen.
void M022::doVisit() {
    if (!_render) return;
    _render->clear(0, 0, 0, 0);
    _papaya->setVisible(false);
    // Drawn in the texture's own pixels: the cut window's lower left corner is the texture's origin. The papaya's
    // place is set and put back by hand, as its saved place is where it hangs at rest.
    const Vec2 place = _papaya->getPosition();
    const Vec2 inWindow = getNodePosInNode(_papaya, _cut);
    _render->begin();
    _papaya->setVisible(true);
    _papaya->setPosition(inWindow);
    _papaya->visitAlone(Director::instance().getRenderer());
    _render->end();
    // Rendered here, before the papaya is hidden again and put back to its place in the layout.
    Director::instance().getRenderer().render();
    _papaya->setVisible(false);
    _papaya->setPosition(place);
}

// Calls during a shake are ignored, as several moves in a row can pass half a stroke. The steps 1,
// -1, -1 and 1 add up to zero, so the machine ends where it began.
void M022::shakeMachine() {
    if (_shaking || !_machine) return;
    _shaking = true;
    _machine->stopActionByTag(kTagShake);
    Action* shake = Sequence::create({MoveBy::create(kShakeStep, Vec2(1, 0)), MoveBy::create(kShakeStep, Vec2(-1, 0)),
                                      MoveBy::create(kShakeStep, Vec2(-1, 0)), MoveBy::create(kShakeStep, Vec2(1, 0)),
                                      CallFunc::create([this] { _shaking = false; })});
    shake->setTag(kTagShake);
    _machine->runAction(shake);
}

void M022::addSilk() {
    GXSprite* strand = GXSprite::create(kStrandPicture);
    if (!strand) return;
    ++_strands;
    const float plateX = _plate ? _plate->getPositionX() : _papaya->getSavedPosition().x;
    const float plateY = _plate ? _plate->getPositionY() : 0;
    strand->setScale(kStrandScale);
    strand->setPosition(Vec2(plateX, kChuteY));
    _layerJson->addChild(strand, kStrandZ);
    const float turn = strand->getRotation() + static_cast<float>(randomAround(kStrandTurn));
    const Vec2 landing(plateX, plateY + static_cast<float>(randomAround(kStrandSpreadY)));
    // The fall and the turn run together; the sideways slide starts after the landing. Nothing in
    // the sequence removes the strand, so strands pile up on the plate.
    strand->runAction(
        Sequence::create({Spawn::create({MoveTo::create(kStrandFall, landing), RotateTo::create(kStrandFall, turn)}),
                          MoveBy::create(kStrandSlide, Vec2(static_cast<float>(randomAround(kStrandSlideX)), 0))}));
}

// The score is taken before the clock's end animation starts. _touchable becomes false before
// endUpdate, so a later startUpdate cannot bring the hint back.
void M022::moduleFinish() {
    endGame();
    addScore(_clock ? _clock->getTurnScore(kSecondTurnPoints) : Clock::kFirstTurnScore);
    if (_clock) _clock->playEndClockAni();
    _touchable = false;
    endUpdate();
    hideFingerTip();
    if (_render)
        if (Sprite* picture = _render->getSprite()) picture->runAction(FadeOut::create(kRenderFade));
    float duration = 0;
    if (ParticleSystem* sparkle = GameUtils::playParticle(_layerJson, kEndParticle, Vec2(), 0, true))
        duration = sparkle->getDuration();
    // Completion waits for the particles and half a second more: an effect of 1.5 s gives 2 s, a
    // missing one 0.5 s.
    runAction(Sequence::create(
        {DelayTime::create(duration + kAfterParticle), CallFunc::create([this] { raiseComplete(); })}));
}

void M022::startUpdate() {
    if (_hintRunning || _hintOff || !_touchable) return;
    _hintRunning = true;
    _idleTime = 0;
    scheduleUpdate();
}

void M022::update(float dt) {
    _idleTime += dt;
    // The timer keeps running while the finger shows, so an idle child sees it again every 5 s.
    // endUpdate clears the time but not the limit, so the short first wait is used up only by a
    // showing.
    if (_idleTime < _idleLimit) return;
    _idleTime = 0;
    _idleLimit = kLaterIdle;
    showFingerTip();
}

void M022::endUpdate() {
    unscheduleUpdate();
    _hintRunning = false;
    _idleTime = 0;
}

// The slide takes 1 + 1 s and the fade 0.5 + 1 + 0.5 s, so both end together after 2 s. They carry
// separate tags so that hideFingerTip can stop each of them.
void M022::showFingerTip() {
    hideFingerTip();
    if (!_finger || !_tipArea) return;
    const Vec2 home = _finger->getSavedPosition();
    const Vec2 across = home + Vec2(_tipArea->getContentSize().width, 0);
    Action* slide = Sequence::create({MoveTo::create(kFingerSlide, across), MoveTo::create(kFingerSlide, home)});
    slide->setTag(kTagFingerMove);
    _finger->runAction(slide);
    Action* fade =
        Sequence::create({FadeIn::create(kFingerFade), DelayTime::create(kFingerShown), FadeOut::create(kFingerFade)});
    fade->setTag(kTagFingerFade);
    _finger->runAction(fade);
}

// May cut a hint off halfway, so the finger's saved place and opacity are put back; the next
// showing then starts from there.
void M022::hideFingerTip() {
    if (!_finger) return;
    _finger->stopActionByTag(kTagFingerMove);
    _finger->stopActionByTag(kTagFingerFade);
    _finger->restoreSavedPosition(0);
    _finger->restoreSavedOpacity(0);
}

}  // namespace marevo
