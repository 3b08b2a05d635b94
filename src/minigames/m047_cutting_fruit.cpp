/*
 * Lets a knife be pulled down over a fruit until enough cuts are made, then scores by the clock.
 * beginGame() plays the entries in turn and swaps the knife sprite that comes in for a second one
 * that takes the touches. A pull sets _cutReached when it goes deep enough, and the end of the
 * touch reads that flag to choose cutSucceed() or cutFailed(). Short pulls and all cuts but the
 * last go through knifeBack(), which makes the knife usable again; the last cut plays the closing
 * timeline, whose callback adds the score and raises completion.
 */
#include "minigames/m047_cutting_fruit.h"

#include "core/common.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"

#include <string>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m047.json";
constexpr int kStep = 47;
constexpr float kClockTurn = 20;
constexpr int kClockZ = 100;
constexpr int kFruitPieces = 9;

constexpr float kFruitInAfter = 1;
constexpr float kKnifeInAfterFruit = 0.5f;
constexpr float kArrowAfterKnife = 1;
constexpr float kArrowEvery = 3;
constexpr float kArrowTurn = -90;
constexpr float kArrowTurnOffset = 270;

// A pull cuts once the knife has gone this far below its rest.
constexpr float kCutDepth = 80;
constexpr float kKnifeBackTime = 0.1f;
constexpr float kFruitTurn = 45;
constexpr float kFruitTurnTime = 0.1f;
constexpr float kApartSpeed = 0.5f;
constexpr int kAnimationTrack = 0;

constexpr const char* kKnifeInSound = "P070:014";
constexpr const char* kKnifeSound = "P070:015";

}  // namespace

M047::M047(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

void M047::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);

    _clock = Clock::addAtPlace(_layerJson, "clock_pos", kClockTurn, kClockZ);

    _knifeIn = _layerJson->getSubSprite("knife_01");
    if (_knifeIn) _knifeIn->setVisible(true);
    _knife = _layerJson->getSubSprite("knife_02");
    if (_knife) {
        _knife->setVisible(false);
        _knife->noClickMoveEffect();
        _knife->setHorizontalMove(false);
        _knife->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onKnifeTouchAble(node, e); });
        _knife->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onKnifeWillMoveTo(node, e); });
        _knife->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onKnifeTouchEnded(node, e); });
    }

    // The arrow takes the placed sprite's place; making it removes that sprite, so its place is read first.
    if (GXSprite* placed = _layerJson->getSubSprite("hint_arrow")) {
        const Vec2 position = placed->getPosition();
        const int z = placed->getLocalZOrder();
        _arrow = TipArrowSprite::create(placed);
        if (_arrow) {
            _arrow->setPosition(position);
            _layerJson->addChild(_arrow, z);
            _arrow->updateRotation(kArrowTurn);
            _arrow->correctArrowRotation(kArrowTurnOffset);
        }
    }

    _fruitLayer = _layerJson->getSubNode("fruitLayer");
    if (_fruitLayer)
        for (int n = 1; n <= kFruitPieces; ++n)
            if (Node* piece = _fruitLayer->getChildByName(numberedName("fruit_down_%02d", n))) piece->setVisible(false);
}

void M047::beginGame() {
    MBase::beginGame();
    // Both lengths are read first because the delays add up in one sequence. If fruitIn took 1 s
    // and knifeIn 2 s, the fruit would start at 1 s, the knife at 2.5 s and the arrow at 5.5 s.
    const float fruitIn = _layerJson->getAnimationDuration("fruitIn");
    const float knifeIn = _layerJson->getAnimationDuration("knifeIn");
    runAction(Sequence::create(
        {DelayTime::create(kFruitInAfter), CallFunc::create([this] { playTimeline(_layerJson, "fruitIn", nullptr); }),
         DelayTime::create(fruitIn + kKnifeInAfterFruit), CallFunc::create([this] {
             playSoundKey(kKnifeInSound);
             playTimeline(_layerJson, "knifeIn", [this] {
                 if (_knifeIn) _knifeIn->setVisible(false);
                 if (_knife) {
                     _knife->setVisible(true);
                     // This is the rest place that knifeBack() returns to and that the depth of a
                     // pull is measured from, so it is saved once the entry is over.
                     _knife->saveCurrentPosition();
                 }
             });
             if (_clock) _clock->playBeignClockAni(nullptr);
         }),
         DelayTime::create(knifeIn + kArrowAfterKnife), CallFunc::create([this] { playArrowTip(); })}));
}

void M047::playArrowTip() {
    if (_arrow) _arrow->playTipAni(kArrowSlideOut, true, 0, kArrowEvery, 1);
}

bool M047::onKnifeTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    _cutReached = false;
    if (_arrow) _arrow->stopTipAni();
    // The first touch starts the clock even if that pull falls short; the flag keeps later touches
    // from starting it again.
    if (_clockNotStarted) {
        _clockNotStarted = false;
        if (_clock) _clock->runClock();
    }
    return true;
}

bool M047::onKnifeWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    const Vec2 rest = _knife->getSavedPosition();
    // The knife never rises above where it rests.
    if (event->location.y >= rest.y) event->location.y = rest.y;
    if (!Common::sound.isPlaying(kKnifeSound)) playSoundKey(kKnifeSound);
    Node* parent = _knife->getParent();
    // Both points go to world space, so the depth takes in the parent's scale: at half scale the
    // knife must go down 160 of its parent's units to give 80. It is the knife's present position
    // that counts, not the one in the event.
    const float below = parent->convertToWorldSpace(rest).y - parent->convertToWorldSpace(_knife->getPosition()).y;
    if (below >= kCutDepth) {
        _cutReached = true;
        // Ends the pull at the depth reached instead of waiting for the finger to lift.
        _knife->endThisTouch(event->touch);
    }
    return true;
}

void M047::onKnifeTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_cutReached)
        cutSucceed();
    else
        cutFailed();
}

void M047::knifeBack() {
    // The knife takes no touch during the 0.1 s way back, so a pull cannot begin while the move is
    // still changing its position.
    _knife->setEnabled(false, true);
    if (_arrow) _arrow->stopTipAni();
    Interaction::move(_knife, kMoveEased, _knife->getSavedPosition(), 0, kKnifeBackTime, Vec2(), 1, nullptr,
                      CallFunc::create([this] {
                          _knife->setEnabled(true, true);
                          playArrowTip();
                      }));
}

void M047::cutFailed() { knifeBack(); }

void M047::cutSucceed() {
    ++_cuts;
    if (GXSkeletonAnimation* cut = _layerJson->getSubSkeleton("cing")) {
        cut->setLocalZOrder(_knife->getLocalZOrder() + 1);
        cut->playAnimation("aniIdle", false, kAnimationTrack);
    }
    // Cuts 1 to 3 turn the fruit 45 degrees each, 135 in all; the fourth skips the turn and goes
    // on to the falling apart.
    if (_cuts < kCuts) {
        if (_fruitLayer) _fruitLayer->runAction(RotateBy::create(kFruitTurnTime, kFruitTurn));
        knifeBack();
        return;
    }
    if (_fruitLayer) {
        // Index 0 stands for fruit_up and 1 to 9 for the fruit_down pieces, so ten names are
        // tried; one that is absent or not a skeleton is passed over.
        for (int n = 0; n <= kFruitPieces; ++n) {
            auto* piece = dynamic_cast<GXSkeletonAnimation*>(
                _fruitLayer->getChildByName(n == 0 ? std::string("fruit_up") : numberedName("fruit_down_%02d", n)));
            if (!piece) continue;
            piece->setVisible(true);
            piece->setTimeScale(kApartSpeed);
            piece->playAnimation("aniApart", false, kAnimationTrack);
        }
    }
    // No knifeBack() follows to enable the knife again, so a fifth pull cannot come.
    _knife->setEnabled(false, true);
    if (_arrow) _arrow->stopTipAni();
    playTimeline(_layerJson, "knifeOut", [this] {
        if (_knifeIn) _knifeIn->setVisible(false);
        _knife->setVisible(false);
        addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore);
        _layerJson->setEnabled(false, true);
        if (_clock) _clock->playEndClockAni();
        raiseComplete();
    });
}

}  // namespace marevo
