/*
 * Takes three sides of a fish in turn through rubbing, sliding out and coming back in, and scores
 * the game by the clock. A touch goes from the fish's callbacks to doScaleSuccess, which thins one
 * scale, and on to scaleIsFinish, which sweeps out thin scales and tells whether the side is done.
 * fishOut then counts the side and leads either to updateFish, which restores the scales, or to
 * moduleFinish. The finger hint runs beside this as a loop that starts itself again until a rub or
 * a finished side stops it.
 */
#include "minigames/m049_fish_scaling.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"

#include <cstdio>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m049.json";
constexpr const char* kFingerPicture = "game/k01_ui/hint_finger.png";
constexpr int kSides = 3;

constexpr float kClockTurn = 30;
constexpr float kClockFromLeft = 200;
constexpr float kClockBelowTop = 100;
constexpr int kClockZ = 100;

constexpr int kOnTopZ = 999;
constexpr uint8_t kFull = 255;
// Each rub takes a quarter of a full scale; one thinner than a third is swept away.
constexpr float kRubTakes = 63.75f;
// If each fade is left to finish, a scale goes 255, 191, 127, 63 over three rubs, the fraction
// being cut off each time; 63 is the first value below this limit.
constexpr float kSweptBelow = 85;
constexpr float kFadeTime = 0.1f;

constexpr float kRubReach = 20;
constexpr const char* kRubGuard = "touchFish";
constexpr int64_t kRubGuardMs = 100;

constexpr float kBeginDelay = 1;
constexpr float kHintDelay = 3;
constexpr float kHintFade = 0.2f;
constexpr float kHintTravel = 1;
constexpr int kTagHint = 1;

// The shake of a rubbed fish: left, right through the middle, back, and a rest.
constexpr float kShakeStep = 5;
constexpr float kShakeQuarter = 0.125f;
constexpr float kShakeRest = 0.1f;

// As long as a whole shake with its rest, 0.125 + 0.25 + 0.125 + 0.1 s, so the shake of the last
// rub is over when the fish slides out.
constexpr float kBeforeOut = 0.6f;
constexpr float kOutDistance = 1500;
constexpr float kOutTime = 0.5f;
constexpr float kAfterOut = 0.2f;

constexpr const char* kToolIn = "Common:toolIn";
constexpr const char* kRubSound = "P040:012";
constexpr const char* kRubParticle = "particles/fishbubble.plist";
constexpr const char* kSideParticle = "particles/step01.plist";
constexpr const char* kFishIn = "aniIn";

CallFunc* call(std::function<void()> work) { return CallFunc::create(std::move(work)); }

}  // namespace

M049* M049::create(eGameType gameType) {
    M049* game = make<M049>(gameType);
    return game->init(gameType) ? game : nullptr;
}

M049::M049(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(49)) {}

bool M049::init(eGameType gameType) {
    if (!Node::init()) return false;
    _gameType = gameType;
    _shaking = false;
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return false;
    addChild(_layerJson, 0);
    _hintPath = _layerJson->getSubNode("tipDistance");
    if (_hintPath) _hintPath->setVisible(false);
    _finger = GXSprite::create(kFingerPicture);
    if (_finger && _hintPath) {
        _finger->setPosition(_hintPath->getPosition());
        // The saved position is where the hint's travel starts; endFingerTip puts the finger back
        // there.
        _finger->saveCurrentPosition();
        _finger->setOpacity(0);
        _layerJson->addChild(_finger, kOnTopZ);
    }
    initFish();
    initClock();
    setVisible(false);
    return true;
}

void M049::initFish() {
    _sidesDone = 0;
    _fish = _layerJson->getSubSprite("fish");
    if (!_fish) return;
    _fish->saveCurrentPosition();
    _fish->noClickMoveEffect();
    _fish->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onFishTouchAble(node, event); });
    _fish->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onFishWillMoveTo(node, event); });
    _fish->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onFishTouchEnded(node, event); });
    // The number of children is only an upper bound for the names to try.
    const int count = static_cast<int>(_fish->getChildren().size());
    for (int n = 1; n <= count; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "fish_scales%02d", n);
        GXSprite* scale = _layerJson->getSubSprite(name);
        if (!scale) continue;
        scale->setVisible(true);
        scale->setOpacity(kFull);
        // updateFish brings the scales of the next side back to this saved value.
        scale->setSavedOpacity(kFull);
        // doScaleSuccess uses the tag as the index into _scales: fish_scales01 has tag 0 and is
        // _scales[0]. The names must therefore run on without a gap.
        scale->setTag(n - 1);
        _scales.push_back(scale);
    }
}

void M049::initClock() {
    _clock = Clock::create(_layerJson, kClockTurn);
    if (!_clock) return;
    const float left = Director::instance().getVisibleOrigin().x;
    _clock->setPosition(Vec2(left + kClockFromLeft, _layerJson->getContentSize().height - kClockBelowTop));
    _layerJson->addChild(_clock, kClockZ);
    _clock->showClock(false);
}

void M049::beginGame() {
    MBase::beginGame();
    setVisible(true);
    runAction(Sequence::create({DelayTime::create(kBeginDelay), call([this] {
                                    playSoundKey(kToolIn);
                                    playTimeline(_layerJson, kFishIn, nullptr);
                                    if (!_clock) return;
                                    // The first hint waits for both clock animations, one after
                                    // the other, and then 3 s more.
                                    _clock->playClockAni("app", [this] {
                                        _clock->playClockAni("begin", [this] { showFingerTip(kHintDelay); });
                                    });
                                })}));
}

void M049::showFingerTip(float delay) {
    // The last action of a round calls this method again, so clearing the old hint both brings the
    // finger back to its start and keeps two rounds from moving it at once.
    endFingerTip();
    if (!_finger || !_hintPath) return;
    const float width = _hintPath->getContentSize().width;
    Action* hint = Sequence::create({DelayTime::create(delay), FadeIn::create(kHintFade),
                                     MoveBy::create(kHintTravel, Vec2(width, 0)), FadeOut::create(kHintFade),
                                     call([this] { showFingerTip(kHintDelay); })});
    hint->setTag(kTagHint);
    _finger->runAction(hint);
}

void M049::endFingerTip() {
    if (!_finger) return;
    _finger->stopActionByTag(kTagHint);
    // The action may have been stopped halfway, with the finger visible and away from its start,
    // so both are reset by hand.
    _finger->setOpacity(0);
    _finger->setPosition(_finger->getSavedPosition());
}

int M049::checkPosInWhichFishScale(const Touch* touch) const {
    for (GXSprite* scale : _scales)
        if (scale->isVisible() && GameUtils::isTouchInsideNode(touch, scale, Size(1, 1))) return scale->getTag();
    return -1;
}

bool M049::onFishTouchAble(Node* /*node*/, GXTouchEvent* event) {
    // No scale has the tag -1, so a touch that begins on a scale can rub it at once. A touch that
    // begins beside the scales leaves _currentScale at -1 as well, and onFishWillMoveTo then takes
    // the first scale reached as the start.
    _lastScaled = -1;
    _rubbed = false;
    _currentScale = checkPosInWhichFishScale(event->touch);
    _rubPoint = event->touch->getLocation();
    return true;
}

// Turns finger movement into rubs. For a rub begun at x = 100 on scale 2, a level move to 115 is
// too short and one to 120, still on that scale, counts. _lastScaled is then 2 as well, so staying
// there only shifts the starting point until the finger reaches another scale.
bool M049::onFishWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    const int under = checkPosInWhichFishScale(event->touch);
    if (under == -1) return false;
    const Vec2 at = event->touch->getLocation();
    if (_lastScaled == _currentScale) {
        // The rub on the scale it began on is spent: a rub on the next scale is measured from here.
        _currentScale = under;
        _rubPoint = at;
        return false;
    }
    // The distance is tested first, so a move that is too short does not ask the time guard at
    // all.
    if (at.distance(_rubPoint) < kRubReach || !GXUtils::canClick(kRubGuard, kRubGuardMs)) return false;
    endFingerTip();
    if (_clock) _clock->runClock();
    _rubbed = true;
    doScaleSuccess(under, at);
    // The fade of this rub has only just begun, so the opacity read here is the one from before
    // it. A scale now on its way from 127 to 63 is swept by the next rub.
    if (scaleIsFinish()) {
        _fish->endThisTouch(event->touch);
        fishOut();
    }
    return false;
}

void M049::onFishTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_rubbed) showFingerTip(kHintDelay);
}

void M049::doScaleSuccess(int index, Vec2 point) {
    GXSprite* scale = _scales[static_cast<size_t>(index)];
    if (!scale->isVisible()) return;
    if (!Common::sound.isPlaying(kRubSound)) playSoundKey(kRubSound);
    if (ParticleSystem* bubbles = ParticleSystem::create(kRubParticle)) {
        bubbles->setAutoRemoveOnFinish(true);
        bubbles->setPosition(_layerJson->convertToNodeSpace(point));
        _layerJson->addChild(bubbles, kOnTopZ);
    }
    _lastScaled = index;
    // A rub on a scale already at 63 gives -0.75: the scale is hidden at once and scaleIsFinish no
    // longer counts it in the same move.
    float target = scale->getOpacity() - kRubTakes;
    if (target <= 0) {
        scale->setVisible(false);
        target = 0;
    }
    scale->runAction(FadeTo::create(kFadeTime, static_cast<uint8_t>(target)));
    doFishShaking();
}

void M049::doFishShaking() {
    if (_shaking) return;
    _shaking = true;
    // The moves are relative and add up to -5 + 10 - 5 = 0, so the fish ends where it stood. Rubs
    // during these 0.6 s start no second shake.
    _fish->runAction(Sequence::create({MoveBy::create(kShakeQuarter, Vec2(-kShakeStep, 0)),
                                       MoveBy::create(2 * kShakeQuarter, Vec2(2 * kShakeStep, 0)),
                                       MoveBy::create(kShakeQuarter, Vec2(-kShakeStep, 0)),
                                       DelayTime::create(kShakeRest), call([this] { _shaking = false; })}));
}

bool M049::scaleIsFinish() {
    int full = 0;
    for (GXSprite* scale : _scales) {
        if (!scale->isVisible()) continue;
        if (scale->getOpacity() < kSweptBelow) {
            scale->runAction(Sequence::create({FadeOut::create(kFadeTime), Hide::create()}));
        } else {
            ++full;
        }
    }
    // With one full scale left, the finger has no other to go to first. Forgetting the last rub
    // lets it rub this one again without leaving it.
    if (full == 1) _lastScaled = -1;
    return full == 0;
}

void M049::fishOut() {
    ++_sidesDone;
    endFingerTip();
    GameUtils::playParticle(_fish, kSideParticle, Vec2(), kOnTopZ, true);
    _fish->runAction(Sequence::create({DelayTime::create(kBeforeOut), MoveBy::create(kOutTime, Vec2(-kOutDistance, 0)),
                                       DelayTime::create(kAfterOut), call([this] {
                                           if (_sidesDone >= kSides) {
                                               moduleFinish();
                                               return;
                                           }
                                           updateFish();
                                           showFingerTip(kHintDelay);
                                       })}));
}

void M049::updateFish() {
    _fish->stopAllActions();
    // A stopped shake never reaches the call that clears the flag; left set, it would keep the
    // fish from shaking on the next side.
    _shaking = false;
    _fish->setPosition(_fish->getSavedPosition());
    for (GXSprite* scale : _scales) {
        // A sweep still under way would fade and hide the scale again after it has been put back.
        scale->stopAllActions();
        scale->setVisible(true);
        scale->setOpacity(static_cast<uint8_t>(scale->getSavedOpacity()));
    }
    playSoundKey(kToolIn);
    playTimeline(_layerJson, kFishIn, nullptr);
}

void M049::moduleFinish() {
    MBase::endGame();
    if (_clock) _clock->hideClock(false);
    // Without a clock the game gives the score of the first turn.
    addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore);
    raiseComplete();
}

}  // namespace marevo
