/*
 * Turns taps on a piece of meat into hammer blows until the progress reaches 100. initGame picks
 * the meat for the dish and builds the mark layer, the splash layer and the hit grid around its
 * box. onScenceTouchAble shuts `_canHammer` and hands the tap to addBubble, which scores it
 * against the grid and starts showHammer, or to errorHammer when it misses. Each path short of the
 * finish must open `_canHammer` again, or no further blow is accepted. The visible effects run in
 * callbacks when a cloned hammer lands.
 */
#include "minigames/m001_hammering.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_clipping_node.h"
#include "minigames/base/rv_common.h"

#include <array>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m001.json";
constexpr const char* kMeatLayer = "a003_steak";
// What a scripted player reads to see how far the meat is.
constexpr const char* kProgressName = "m001_progress";

// The skeleton is what the child sees and what plays the beat; the box is a hidden sprite whose
// picture gives the marks their outline and the hit grid its columns and rows.
struct Meat {
    const char* skeleton;
    const char* box;
    int columns, rows;
};
constexpr Meat kSteak{"steak", "steak_box", 8, 6};
constexpr Meat kPork{"pork", "pork_box", 7, 5};

/// The dishes that start with this step, and the meat each one hammers.
const Meat* meatOf(eGameType dish) {
    switch (dish) {
        case 10:
        case 11: return &kSteak;
        case 12:
        case 13: return &kPork;
        default: return nullptr;
    }
}

// Percent of progress. Repeats count too, so a child who hits one spot still finishes.
constexpr float kFreshHit = 8;
// Thirteen blows on fresh cells reach 13 * 8 = 104 and finish the game; on a single cell it takes
// 47, as 8 + 46 * 2 = 100.
constexpr float kRepeatHit = 2;
constexpr float kDone = 100;

constexpr float kClockTurn = 20;

constexpr int kWidgetZ = 100;
constexpr int kFirstCloneZ = 500;

// A blow: the hammer flies in, strikes, and the next blow is taken after a short rest.
constexpr float kHammerFlight = 0.1f;
constexpr float kRestAfterHit = 0.5f;
constexpr float kHammerFade = 0.5f;
constexpr float kMarkStay = 1;
constexpr float kMarkFade = 0.1f;
constexpr std::array kSplashScales{0.6f, 0.8f, 1.0f};
constexpr int kFullTurnDegrees = 360;

// A refused tap: the miss sound comes as the hammer lands, which wobbles and fades.
constexpr float kMissSoundDelay = 0.3f;
constexpr float kMissVolume = 1;
constexpr float kWobbleStep = 0.03f;
constexpr float kWobbleDistance = 15;
constexpr int kWobbleRounds = 3;
constexpr float kErrorFade = 0.2f;

// The hint comes back if the child waits.
constexpr float kFirstHintDelay = 2;
constexpr float kIdleHintDelay = 7;
constexpr int kTagRest = 20160604;

constexpr const char* kHitSound = "P010:001";
constexpr const char* kMissSound = "P010:001_1";
constexpr const char* kBeat = "aniBeat";
constexpr const char* kHitParticle = "particles/hit.plist";

}  // namespace

M001* M001::create(eGameType gameType) { return makeGame<M001>(gameType); }

M001::M001(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(1)) {}

void M001::initGame() {
    if (!loadSceneLayout(this, kLayoutFile)) return;

    // Comes first, since the stencil, the splash layer and the grid below use the box, the food
    // and the cell counts set here.
    setSpriteTexture(_gameType);
    if (!_box || !_food) return;
    initStencil();

    _progress = ProgressDefault::create(_layerJson);
    if (Node* place = _layerJson->getSubNode("progressBar_pos"); _progress && place) {
        _progress->setPosition(place->getPosition());
        _layerJson->addChild(_progress, kWidgetZ);
        _progress->getBar()->setName(kProgressName);
        _progress->setOnProgressComplete([progress = _progress] { progress->hideProgress(); });
    }
    _clock = Clock::addAtPlace(_layerJson, "clock_pos", kClockTurn, kWidgetZ);

    _splashLayer = GXLayer::create();
    _splashLayer->setPosition(_box->getPosition());
    // Splashes lie one z step under the food, the marks from initStencil one step above it.
    _box->getParent()->addChild(_splashLayer, _food->getLocalZOrder() - 1);

    _hammer = _layerJson->getSubSkeleton("hammer");
    _splash = _layerJson->getSubSprite("meat_splash");
    _mark = _layerJson->getSubSprite("meat");
    _finger = _layerJson->getSubSkeleton("finger_sk");
    if (_finger) _finger->setVisible(false);

    // The `false` hides the box again once its pixels are read; it stays in use for hit tests and
    // positions.
    RVCommon::initBubble(_box, _bubbleCountX, _bubbleCountY, _bubbles, false);
}

void M001::setSpriteTexture(eGameType gameType) {
    GXLayer* meats = _layerJson->getSubLayer(kMeatLayer);
    if (!meats) return;
    for (const Meat* meat : {&kSteak, &kPork}) {
        if (Node* box = meats->getChildByName(meat->box)) box->setVisible(false);
        if (Node* food = meats->getChildByName(meat->skeleton)) food->setVisible(false);
    }
    const Meat* meat = meatOf(gameType);
    if (!meat) return;
    _bubbleCountX = meat->columns;
    _bubbleCountY = meat->rows;
    _box = _layerJson->getSubSprite(meat->box);
    _food = _layerJson->getSubSkeleton(meat->skeleton);
    if (_food) _food->setVisible(true);
}

void M001::initStencil() {
    RVClippingNode* clip = RVClippingNode::create(_box->getSpriteFileName(), false);
    // Without the clip `_markLayer` is not set; showHammer checks for that and leaves out the
    // marks.
    if (!clip) return;
    clip->setPosition(_box->getPosition());
    _box->getParent()->addChild(clip, _food->getLocalZOrder() + 1);
    _markLayer = clip->getContentLayer();
}

void M001::beginGame() {
    MBase::beginGame();
    if (_progress) _progress->showProgress();
    if (_clock) _clock->playBeignClockAni(nullptr);
    _canHammer = true;
    playHintFingerTipAni(kFirstHintDelay);
}

bool M001::onScenceTouchAble(Node* /*node*/, GXTouchEvent* event) {
    // The result tells whether a blow was open when the tap came, even if the tap then misses, so
    // it is read before the flag is shut.
    const bool taken = _canHammer;
    if (!_canHammer || _completeRate >= kDone || !_box) return taken;
    // Shut at once so that a second tap during this blow is refused. After a hit a timer opens it
    // again, after a miss the end of the wobble does.
    _canHammer = false;
    const Vec2 point = _layerJson->convertTouchToNodeSpace(event->touch);
    if (!GameUtils::isTouchInsideNode(event->touch, _box, Size(1, 1))) {
        errorHammer(point);
        return taken;
    }
    addBubble(point);
    if (_completeRate < kDone) return taken;

    addGameScore();
    // The rest timer that addBubble has just started can still open this flag; the test of
    // `_completeRate` at the top is what keeps later taps out.
    _canHammer = false;
    if (_finger) {
        _finger->removeFromParent();
        // Cleared with the removal, so that no later hint call reaches a node that has left the
        // scene.
        _finger = nullptr;
    }
    _layerJson->setEnabled(false, true);
    if (_clock) _clock->playEndClockAni();
    // Raised at the tap, without waiting for the last hammer to land; the bar gets its final value
    // in that hammer's landing callback.
    raiseComplete();
    return taken;
}

bool M001::onScenceWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return false; }

void M001::onScenceTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {}

void M001::addBubble(Vec2 point) {
    const Vec2 local = _box->convertToNodeSpace(_layerJson->convertToWorldSpace(point));
    // The content size matches the local point, both being free of the box's scale. For the
    // steak's 8 by 6 cells on a 400 by 300 box, (130, 70) is column 2, row 1, cell 2 + 1 * 8 = 10.
    const Size size = _box->getContentSize();
    const int column = static_cast<int>(local.x / (size.width / _bubbleCountX));
    const int row = static_cast<int>(local.y / (size.height / _bubbleCountY));
    // A tap on the box's right or top edge lands one past the last column or row: it counts for nothing, and the
    // next tap is taken as if this one had not been.
    if (column < 0 || row < 0 || column >= _bubbleCountX || row >= _bubbleCountY) {
        _canHammer = true;
        return;
    }
    int& cell = _bubbles[static_cast<size_t>(column + row * _bubbleCountX)];
    // Such a cell lies within the box's rectangle but off the meat, so the tap passed the earlier
    // box test. It adds no progress and does not start the clock.
    if (cell == kCellOutside) {
        errorHammer(point);
        return;
    }

    // The 0.5 s count from the tap, so they include the hammer's 0.1 s flight.
    allowHammerAfter(kRestAfterHit);
    playHintFingerTipAni(kIdleHintDelay);
    if (_clockPending) {
        _clockPending = false;
        if (_clock) _clock->runClock();
    }
    if (cell == kCellFresh) {
        cell = kCellWorked;
        _completeRate += kFreshHit;
    } else {
        _completeRate += kRepeatHit;
    }
    showHammer(point);
}

void M001::allowHammerAfter(float seconds) {
    // An older timer is dropped first, or it could open the flag in the middle of a newer blow.
    _layerJson->stopActionByTag(kTagRest);
    Action* rest = Sequence::create({DelayTime::create(seconds), CallFunc::create([this] { _canHammer = true; })});
    rest->setTag(kTagRest);
    _layerJson->runAction(rest);
}

Vec2 M001::pointIn(Node* node, Vec2 point) const {
    return node->convertToNodeSpace(_layerJson->convertToWorldSpace(point));
}

void M001::showHammer(Vec2 point) {
    if (!_hammer) return;
    // Each blow gets its own clone, so one hammer can still be fading while the next one strikes;
    // `_hammer` stays untouched as the template.
    auto* hammer =
        dynamic_cast<GXSkeletonAnimation*>(_hammer->cloneToNode(_layerJson, _nextZOrder, false, true)->nodeInstance());
    hammer->setVisible(true);
    CallFunc* landed = CallFunc::create([this, hammer, point] {
        if (_progress) _progress->setPercentage(_completeRate);
        std::shared_ptr<TrackEntry> beat = hammer->playAnimation(kBeat, false, 0);
        // The mark waits for the end of the strike animation. `point` is in the layout's
        // coordinates, so it is converted for the clipped layer that takes the mark.
        hammer->setTrackListener(beat, AnimationEventType::Complete, [this, hammer, point](const AnimationEvent&) {
            hammer->runAction(FadeOut::create(kHammerFade));
            if (!_mark || !_markLayer) return;
            auto* mark =
                dynamic_cast<GXSprite*>(_mark->cloneToNode(_markLayer, _nextZOrder++, false, true)->nodeInstance());
            mark->setPosition(pointIn(_markLayer, point));
            mark->setVisible(true);
            mark->runAction(Sequence::create({DelayTime::create(kMarkStay), FadeOut::create(kMarkFade)}));
        });
        if (ConfigDataTemplate<SoundTemplate>::Tem(kHitSound)) playSoundKey(kHitSound);
        _food->playAnimation(kBeat, false, 0);
        if (GXUtils::randomInt(2) == 1 && _splash && _splashLayer) {
            Node* splash = _splash->cloneToNode(_splashLayer, _nextZOrder, false, true)->nodeInstance();
            splash->setPosition(pointIn(_splashLayer, point));
            splash->setScale(kSplashScales[static_cast<size_t>(GXUtils::randomInt(kSplashScales.size()))]);
            splash->setRotation(static_cast<float>(GXUtils::randomInt(kFullTurnDegrees)));
            splash->setVisible(true);
        }
        GameUtils::playParticle(hammer, kHitParticle, Vec2(), hammer->getLocalZOrder() - 1, false);
    });
    Interaction::move(hammer, kMoveEased, point, 0, kHammerFlight, Vec2(), 1, nullptr, landed);
}

void M001::errorHammer(Vec2 point) {
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(kMissSound))
        Common::sound.play(kMissSound, row->duration, kMissSoundDelay, row->loop, row, kMissVolume);
    if (!_hammer) {
        // Without a hammer there is no wobble whose end would open the flag, so it opens here.
        _canHammer = true;
        return;
    }
    auto* hammer =
        dynamic_cast<GXSkeletonAnimation*>(_hammer->cloneToNode(_layerJson, _nextZOrder, false, true)->nodeInstance());
    hammer->setVisible(true);
    CallFunc* landed = CallFunc::create([this, hammer] {
        hammer->playAnimation(kBeat, false, 0);
        auto step = [](float dx) { return MoveBy::create(kWobbleStep, Vec2(dx, 0)); };
        // The steps add up to zero, so the hammer fades where it landed. Three rounds of four 0.03
        // s steps take 0.36 s; with the 0.1 s flight and the 0.2 s fade, the next blow is taken
        // about 0.66 s after the tap.
        FiniteTimeAction* round = Sequence::create({step(-kWobbleDistance), step(0), step(kWobbleDistance), step(0)});
        hammer->runAction(Sequence::create({Repeat::create(round, kWobbleRounds), FadeOut::create(kErrorFade),
                                            CallFunc::create([this] { _canHammer = true; })}));
    });
    Interaction::move(hammer, kMoveEased, point, 0, kHammerFlight, Vec2(), 1, nullptr, landed);
}

// A layout without a clock still scores, with the points of the clock's first turn.
void M001::addGameScore() { addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore); }

void M001::playHintFingerTipAni(float delay) { playHintFinger(_finger, delay); }

void M001::stopHintFingerTipAni() { stopHintFinger(_finger); }

}  // namespace marevo
