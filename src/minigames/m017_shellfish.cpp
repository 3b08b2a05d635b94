/*
 * Runs a three-round knife game on touch callbacks, timed action sequences and three tick timers.
 * A drag that brings the touch point onto the front shell ends itself; the release handler then
 * pushes the knife in and turns later touches into taps. Taps raise a shared percentage, while the
 * timers refresh the gauge, drain it and bring back the finger prompt. A full gauge locks the
 * knife and opens the shell, after which the next one drops in or the score is reported.
 */
#include "minigames/m017_shellfish.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/actions/ease.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m017.json";
constexpr const char* kKnifeLayer = "a003_knifeLayer";
// What a scripted player reads to see how far the shell is prised.
constexpr const char* kProgressName = "m017_progress";
constexpr int kShells = 3;

constexpr float kClockTurn = 30;

// Z orders: the knife sits between the two valves while it prises, above both at rest and far above while dragged.
constexpr int kBackShellZ = 30;
// Lies strictly between the two valve orders, 30 < 31 < 32, so the front valve covers the blade.
constexpr int kKnifeInShellZ = 31;
constexpr int kFrontShellZ = 32;
constexpr int kKnifeRestZ = 33;
constexpr int kDragRaise = 300;
constexpr int kWidgetZ = 100;
constexpr int kArrowZ = 999;
constexpr int kFinParticlesZ = 99999;
constexpr int kCorrectParticleZ = 999;

// The shells wait above the screen and drop in.
constexpr float kShellAbove = 402;
constexpr float kShellInTime = 0.5f;
constexpr float kShellOutDistance = 1000;

constexpr float kArrowBack = 50;
constexpr float kArrowRotation = 135;
constexpr float kArrowInterval = 3;
constexpr float kArrowSwingTime = 1;

constexpr float kTipDelay = 3;
constexpr float kTipInterval = 3;
constexpr float kTipDuration = 1;

constexpr float kKnifeFollowTime = 0.1f;
constexpr float kKnifeHomeTime = 0.3f;
constexpr float kToStartTime = 0.2f;
constexpr float kBeforeThrust = 0.21f;
constexpr float kThrustTime = 0.3f;
constexpr float kFingerAfterThrust = 0.5f;

// The gauge: a tap lifts it; after a pause without taps it drains at each whole second.
constexpr int kTapPercent = 5;
constexpr int kDrainPercent = 3;
constexpr int kFull = 100;
constexpr float kTick = 0.1f;
constexpr float kPauseBeforeDrain = 0.3f;
// The drain count restarts after each pause, so the first 3 points go about 0.3 + 1 = 1.3 s after
// the last tap. Taps closer together than that lose nothing, and twenty of them fill the gauge.
constexpr float kDrainEvery = 1;
constexpr float kIdleBeforeFinger = 3;
constexpr int kFingerLoops = 3;

constexpr float kOpenTime = 1;
constexpr float kShowOpened = 2.3f;
constexpr float kBeforeOut = 0.5f;
constexpr float kOutTime = 0.3f;
constexpr float kAfterJitter = 0.5f;

constexpr int kTagThrust = 3;
constexpr const char* kProgressKey = "m017_progress";
constexpr const char* kDecayKey = "m017_decay";
constexpr const char* kIdleKey = "m017_idle";

constexpr const char* kToolIn = "Common:toolIn";
constexpr const char* kTouchSound = "Common:000";
constexpr const char* kKnifeInSound = "P040:009";
constexpr const char* kOpenSound = "P040:011";
constexpr const char* kJitter = "aniJitter";
constexpr const char* kOpen = "aniOpen";
constexpr const char* kClick = "aniClick";
constexpr const char* kCorrectParticle = "particles/correct01.plist";

CallFunc* call(std::function<void()> work) { return CallFunc::create(std::move(work)); }

}  // namespace

M017* M017::create(eGameType gameType) {
    M017* game = make<M017>(gameType);
    return game->init(gameType) ? game : nullptr;
}

M017::M017(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(17)) {}

bool M017::init(eGameType gameType) {
    if (!Node::init()) return false;
    _gameType = gameType;
    GXUtils::randomize();
    _openedCount = 0;
    _knifeTouchable = false;
    _knifeInShell = false;
    return initJson();
}

// The layout is loaded first because the other steps look up their nodes in it. It is the one hard
// requirement: a missing knife, shell, arrow or finger does not make this fail.
bool M017::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return false;
    placeGameLayout(this, _layerJson);

    if (Node* from = _layerJson->getSubNode("knifePos_start")) _knifeStart = from->getPosition();
    if (Node* to = _layerJson->getSubNode("knifePos_end")) _knifeEnd = to->getPosition();
    _hitParticle = _layerJson->getSubParticle("hit_pos");
    // The layout's spray would burst once as the shell comes in; it is only for the taps.
    if (_hitParticle) _hitParticle->stopSystem();
    const Vec2 hit = _hitParticle ? _hitParticle->getPosition() : Vec2();
    _arrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture, hit - Vec2(kArrowBack, kArrowBack), 0, 1);
    if (_arrow) {
        _layerJson->addChild(_arrow, kArrowZ);
        _arrow->setVisible(false);
        _arrow->updateRotation(kArrowRotation);
    }
    _finger = _layerJson->getSubSkeleton("aniFinger");
    if (_finger) _finger->setVisible(false);

    initKnife();
    initShell();
    initProgress();
    initClock();
    setVisible(false);
    return true;
}

void M017::initProgress() {
    _progress = ProgressDefault::create(_layerJson);
    Node* place = _layerJson->getSubNode("progressBar_pos");
    if (!_progress || !place) return;
    _progress->setPosition(place->getPosition());
    _layerJson->addChild(_progress, kWidgetZ);
    _progress->getBar()->setName(kProgressName);
}

void M017::initClock() { _clock = Clock::addAtPlace(_layerJson, "clock_pos", kClockTurn, kWidgetZ); }

void M017::initKnife() {
    _knifeLayer = _layerJson->getSubLayer(kKnifeLayer);
    _knife = _layerJson->getSubSkeleton("ani_knife");
    _touchPos = _layerJson->getSubNode("touchPos");
    if (!_knifeLayer) return;
    // The resting order is set before the save. The position saved here is the home to which the
    // knife returns after a missed drag or an opened shell.
    _knifeLayer->setLocalZOrder(kKnifeRestZ);
    _knifeLayer->saveCurrentProperties();
    _knifeLayer->noClickMoveEffect();
    _knifeLayer->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onKnifeTouchAble(node, event); });
    _knifeLayer->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onKnifeWillMoveTo(node, event); });
    _knifeLayer->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onKnifeTouchEnded(node, event); });
    if (_knife) _knife->saveCurrentPosition();
}

void M017::initShell() {
    _backShell = _layerJson->getSubSkeleton("ani_shell_back");
    _frontShell = _layerJson->getSubSkeleton("ani_shell_front");
    if (_backShell) {
        _backShell->setLocalZOrder(kBackShellZ);
        _backShell->saveCurrentPosition();
    }
    if (_frontShell) {
        _frontShell->setLocalZOrder(kFrontShellZ);
        _frontShell->saveCurrentPosition();
    }
    setShellToBeginPosition();
}

// Works from the saved landing position, not the current one, so offsets do not build up over the
// rounds: a saved y of 200 gives 602 each time, even after the shell has left sideways.
void M017::setShellToBeginPosition() {
    for (GXSkeletonAnimation* shell : {_backShell, _frontShell}) {
        if (!shell) continue;
        shell->setVisible(true);
        shell->setPosition(shell->getSavedPosition() + Vec2(0, kShellAbove));
    }
}

// Two chains overlap. At 0.5 s the clock animations start, with the gauge shown from the callback
// of the second one; at 1.5 s the first shell drops, whether or not the clock chain has finished.
void M017::beginGame() {
    MBase::beginGame();
    setVisible(true);
    runAction(Sequence::create({DelayTime::create(0.5f), call([this] {
                                    if (_clock)
                                        _clock->playClockAni("app", [this] {
                                            _clock->playClockAni("begin", [this] {
                                                if (_progress) _progress->showProgress();
                                            });
                                        });
                                }),
                                DelayTime::create(1), call([this] {
                                    _knifeTouchable = true;
                                    shellInAction();
                                })}));
}

// Starts each round, the first from beginGame() and later ones from shellOutAction(). A full gauge
// leaves the knife locked, so the unlock here is what makes the next round playable.
void M017::shellInAction() {
    playSoundKey(kToolIn);
    for (GXSkeletonAnimation* shell : {_backShell, _frontShell}) {
        if (!shell) continue;
        shell->runAction(Ease::create(MoveTo::create(kShellInTime, shell->getSavedPosition()), Easing::BackOut));
    }
    runAction(Sequence::create({DelayTime::create(kShellInTime), call([this] {
                                    _knifeTouchable = true;
                                    _tapping = false;
                                    showTip01();
                                })}));
}

void M017::showTip01() {
    if (_knifeLayer)
        Interaction::tip(_knifeLayer, kTipScalePulse, kTipDelay, 0, true, kTipInterval, kTipDuration, nullptr, nullptr);
}

void M017::endTip01() {
    if (_knifeLayer) Interaction::stopTip(_knifeLayer);
}

void M017::playArrowTip() {
    if (_arrow) _arrow->playTipAni(kArrowNudge, true, 0, kArrowInterval, kArrowSwingTime);
}

void M017::stopArrowTip() {
    if (_arrow) _arrow->stopTipAni();
}

// The return value decides whether a drag starts. While tapping, the touch is spent on tap() and
// false keeps the knife in the shell. A locked knife refuses the touch before the clock or the
// sound starts.
bool M017::onKnifeTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_knifeTouchable || !_knifeLayer) return false;
    if (!_clockStarted) {
        _clockStarted = true;
        if (_clock) _clock->runClock();
    }
    playSoundKey(kTouchSound);
    if (_tapping) {
        tap();
        return false;
    }
    endTip01();
    playArrowTip();
    _knifeInShell = false;
    _knifeLayer->saveCurrentScale();
    // Saved before the raise: saving afterwards would make 333 the resting order, and the next
    // drag would climb to 633.
    _knifeLayer->saveCurrentZOrder();
    _knifeLayer->setLocalZOrder(_knifeLayer->getLocalZOrder() + kDragRaise);
    _knifeLayer->runAction(
        MoveTo::create(kKnifeFollowTime, _knifeLayer->getParent()->convertTouchToNodeSpace(event->touch)));
    return true;
}

// Tests the marker node, not the whole knife layer, so other parts of the layer touching the shell
// do not count. The flag goes up before the touch is ended, because onKnifeTouchEnded() reads it
// to choose between the thrust and the way home.
bool M017::onKnifeWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_knifeInShell && _touchPos && _frontShell && GameUtils::isNodeIntersectOtherNode(_touchPos, _frontShell)) {
        _knifeInShell = true;
        _knifeLayer->endThisTouch(event->touch);
    }
    return true;
}

// Locks the knife first, so a new touch cannot disturb either ending. A hit slides to the start
// point, thrusts and unlocks for tapping after 0.2 + 0.21 + 0.3 = 0.71 s; a miss goes home and
// unlocks after 0.3 s.
void M017::onKnifeTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    _knifeTouchable = false;
    stopArrowTip();
    if (_knifeInShell) {
        // The short follow move from the start of the drag may still be running and would pull
        // against the slide.
        _knifeLayer->stopAllActions();
        _knifeLayer->runAction(MoveTo::create(kToStartTime, _knifeStart));
        // Tapping opens 0.5 s before the finger prompt at the end of this sequence. The tag lets
        // an early tap cancel that pending prompt.
        Action* thrust = Sequence::create(
            {DelayTime::create(kToStartTime + kBeforeThrust), call([this] {
                 playSoundKey(kKnifeInSound);
                 _knifeLayer->setLocalZOrder(kKnifeInShellZ);
                 _knifeLayer->runAction(Ease::create(MoveTo::create(kThrustTime, _knifeEnd), Easing::QuartIn));
             }),
             DelayTime::create(kThrustTime), call([this] {
                 _knifeTouchable = true;
                 _tapping = true;
             }),
             DelayTime::create(kFingerAfterThrust), call([this] { playFingerTip(); })});
        thrust->setTag(kTagThrust);
        runAction(thrust);
        return;
    }
    _knifeLayer->runAction(MoveTo::create(kKnifeHomeTime, _knifeLayer->getSavedPosition()));
    _knifeLayer->runActionDelay(kKnifeHomeTime, [this] {
        showTip01();
        // The raised order is kept until the knife is home. The unlock comes last, so a new drag
        // cannot save the raised order as the resting one.
        _knifeLayer->restoreSavedZOrder();
        _knifeTouchable = true;
    });
}

// Leaves the check for a full gauge to the next tick, so the percentage can pass the limit for a
// moment: a tap at 98 gives 103, later clamped to 100. A running drain is stopped, and the gauge
// and idle timers are started if they are not running.
void M017::tap() {
    _timeSinceTap = 0;
    _percent += kTapPercent;
    _idleTime = 0;
    stopFingerTip();
    if (_hitParticle) _hitParticle->resetSystem();
    // A jitter that is already playing is left to run, so fast taps do not keep throwing it back
    // to its start.
    for (GXSkeletonAnimation* part : {_knife, _frontShell, _backShell})
        if (part && part->getPlayingAnimationName(0) != kJitter) part->playAnimation(kJitter, false, 0);
    if (_decayRunning) {
        _layerJson->unschedule(kDecayKey);
        _decayRunning = false;
    }
    startProgress();
    startIdle();
}

void M017::playFingerTip() {
    if (!_finger) return;
    _finger->setVisible(true);
    std::shared_ptr<TrackEntry> click = _finger->playAnimation(kClick, true, 1);
    if (!click) return;
    _finger->setTrackListener(click, AnimationEventType::Complete, [this](const AnimationEvent& event) {
        if (event.loopCount < kFingerLoops) return;
        _finger->stopAnimation(1);
        _finger->setVisible(false);
        startIdle();
    });
}

// Also cancels the thrust sequence, since a tap during its last wait would otherwise be followed
// by a finger prompt in the middle of tapping. Taps are accepted after the unlocking step, so that
// step is not lost.
void M017::stopFingerTip() {
    stopActionByTag(kTagThrust);
    if (!_finger) return;
    _finger->stopAnimation(1);
    _finger->setVisible(false);
}

// The flag keeps the same key from being scheduled twice. While the timer runs, a tap extends the
// pause just by resetting _timeSinceTap.
void M017::startProgress() {
    if (_progressRunning) return;
    _progressRunning = true;
    _layerJson->schedule([this](float seconds) { progressUpdate(seconds); }, kTick, kProgressKey);
}

void M017::startDecay() {
    if (_decayRunning) return;
    _decayRunning = true;
    _layerJson->schedule([this](float seconds) { decPercentUpdate(seconds); }, kTick, kDecayKey);
}

void M017::startIdle() {
    if (_idleRunning) return;
    _idleRunning = true;
    _layerJson->schedule([this](float seconds) { undoUpdate(seconds); }, kTick, kIdleKey);
}

// Hands over from the pause to the drain, around the third 0.1 s tick after a tap. From then on
// the drain timer refreshes the gauge.
void M017::progressUpdate(float seconds) {
    _timeSinceTap += seconds;
    if (_timeSinceTap >= kPauseBeforeDrain) {
        _decayAccumulator = 0;
        startDecay();
        _layerJson->unschedule(kProgressKey);
        _progressRunning = false;
    }
    updateProgressByPercent();
}

void M017::decPercentUpdate(float seconds) {
    _decayAccumulator += seconds;
    // A loop, so that a late tick still takes off each whole second: 2.1 s removes 6 points and
    // carries 0.1 s over.
    while (_decayAccumulator >= kDrainEvery) {
        _percent -= kDrainPercent;
        _decayAccumulator -= kDrainEvery;
    }
    if (_percent < 1) {
        _percent = 0;
        _decayAccumulator = 0;
        _layerJson->unschedule(kDecayKey);
        _decayRunning = false;
    }
    updateProgressByPercent();
}

void M017::undoUpdate(float seconds) {
    _idleTime += seconds;
    if (_idleTime < kIdleBeforeFinger) return;
    _idleTime = 0;
    _layerJson->unschedule(kIdleKey);
    _idleRunning = false;
    playFingerTip();
}

// The one place that acts on a full gauge. Each call at 100 counts a shell and starts an opening,
// which is why the gauge timer is stopped and the knife locked before shellOpenAction() runs.
void M017::updateProgressByPercent() {
    if (_percent < 1) {
        _percent = 0;
        if (_decayRunning) _layerJson->unschedule(kDecayKey);
        _decayRunning = false;
    }
    if (_percent > kFull - 1) {
        _percent = kFull;
        for (const char* key : {kProgressKey, kIdleKey}) _layerJson->unschedule(key);
        // Cleared together with the timers: left true, these flags would make startProgress() and
        // startIdle() return early, and the gauge would not move for the next shell.
        _progressRunning = _idleRunning = false;
        _knifeTouchable = false;
        shellOpenAction();
    }
    if (_progress) _progress->setPercentage(false, static_cast<float>(_percent));
}

// The opening plays for 1 s, then the knife goes home under the particles. The shell leaves 2.3 s
// later, and the percentage stays at 100 until that moment.
void M017::shellOpenAction() {
    ++_openedCount;
    _tapping = false;
    Node* finish = _layerJson->getSubNode("finParticlesPos");
    if (finish) finish->setLocalZOrder(kFinParticlesZ);
    runAction(Sequence::create({call([this] {
                                    playSoundKey(kOpenSound);
                                    for (GXSkeletonAnimation* part : {_knife, _frontShell})
                                        if (part) part->playAnimation(kOpen, false, 0);
                                }),
                                DelayTime::create(kOpenTime), call([this, finish] {
                                    knifeRestoreAction();
                                    if (finish)
                                        GameUtils::playParticle(finish, kCorrectParticle, Vec2(), kCorrectParticleZ,
                                                                true);
                                }),
                                DelayTime::create(kShowOpened), call([this] {
                                    shellOutAction();
                                    _percent = 0;
                                    updateProgressByPercent();
                                })}));
}

// The layer is used unchecked because a shell opens through taps, which onKnifeTouchAble() refuses
// without it. The knife keeps its order between the valves until it is home, then gets back the
// one saved when the drag began.
void M017::knifeRestoreAction() {
    _knifeLayer->runAction(MoveTo::create(kKnifeHomeTime, _knifeLayer->getSavedPosition()));
    _knifeLayer->runActionDelay(kKnifeHomeTime, [this] { _knifeLayer->restoreSavedZOrder(); });
}

void M017::shellOutAction() {
    runAction(Sequence::create({DelayTime::create(kBeforeOut), call([this] {
                                    for (GXSkeletonAnimation* shell : {_backShell, _frontShell})
                                        if (shell)
                                            Interaction::move(shell, kMoveEasedMedium,
                                                              shell->getSavedPosition() - Vec2(kShellOutDistance, 0), 0,
                                                              0, Vec2(), 1, nullptr, nullptr);
                                }),
                                DelayTime::create(kOutTime), call([this] {
                                    if (_frontShell) _frontShell->playAnimation(kJitter, false, 0);
                                }),
                                DelayTime::create(kAfterJitter), call([this] {
                                    // The count was raised when the opening began, so it already
                                    // includes this shell: after the third it is 3 and no further
                                    // shell drops.
                                    if (_openedCount >= kShells) {
                                        moduleFinish();
                                        return;
                                    }
                                    setShellToBeginPosition();
                                    shellInAction();
                                })}));
}

// Without a clock the first turn's score is given, so the game can still be finished. Completion
// is raised last, once the score has been added.
void M017::moduleFinish() {
    endGame();
    if (_clock) _clock->hideClock(false);
    addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore);
    raiseComplete();
}

}  // namespace marevo
