/*
 * Runs a pulling game on touch callbacks, with _currentLeaf as the shared state that decides which
 * leaf answers. Once the scene transition ends, the head drops in and an idle timer starts. A
 * touch stops the timer and the hint, a long enough pull hands the leaf to leavelSucceed, and a
 * release short of that tilts it back and restarts the timer. When a leaf lands and none is left,
 * moduleFinish scores the game and raises completion after the closing particles.
 */
#include "minigames/m019_lettuce_leaves.h"

#include "core/game_utils.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"

#include <cstdio>
#include <string>

namespace marevo {
namespace {

constexpr int kStep = 19;
constexpr const char* kLayoutFile = "game/json/m019.json";
constexpr const char* kArrowPicture = "game/general/arrowSmall.png";
constexpr const char* kMessyLeaf = "game/k04_veg/lettuceLeftMessy.png";
constexpr const char* kEndParticle = "particles/step01.plist";

constexpr int kBowlBackZ = 100;
constexpr int kFallenLeafZ = 101;
constexpr int kBowlFrontZ = 102;
constexpr int kArrowZ = 99999;
constexpr int kParticleZ = 999;
const Vec2 kParticleOffset(0, 200);

// The head waits above the screen and drops in.
constexpr float kLettuceAbove = 500;
constexpr float kLettuceIn = 0.5f;

// A pull: far enough tears the leaf off; sooner than a tenth of a second tears it messily.
constexpr float kPullDistance = 100;
constexpr float kHastyPull = 0.1f;
constexpr float kMillisecondsPerSecond = 1000;
// Degrees of tilt per point of drag: 50 points to the right give 10 degrees, 50 to the left give
// -10.
constexpr float kTiltPerPoint = 1.0f / 5;
constexpr float kTiltBack = 0.1f;
constexpr float kFall = 0.2f;

// Points by the share of torn leaves.
constexpr float kManyTorn = 200.0f / 3;
constexpr float kSomeTorn = 100.0f / 3;
constexpr int kPointsManyTorn = 70;
constexpr int kPointsSomeTorn = 81;
constexpr int kPointsFew = 100;
constexpr float kAfterParticle = 0.5f;

// The pull hint: 1 s after the head arrives, 3 s after each later wait, for the first two leaves only.
constexpr float kFirstIdle = 1;
constexpr float kLaterIdle = 3;
constexpr int kLastHintedLeaf = 2;
constexpr float kArrowBeside = 100;
constexpr float kArrowInterval = 3;
constexpr float kArrowTime = 1;
constexpr float kHintAgainAfter = 4.5f;
constexpr int kTagHint = 1;

constexpr const char* kToolInSound = "Common:toolIn";
constexpr const char* kTearSound = "P050:001";

std::string leafName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "leavel%02d", number);
    return name;
}

}  // namespace

M019* M019::create(eGameType gameType) { return makeGame<M019>(gameType); }

M019::M019(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

bool M019::init() {
    if (!MBase::init()) return false;
    GXUtils::randomize();
    initJson();
    return _layerJson && _lettuce;
}

// The bounds are strict: with 12 leaves, 9 failures are 75 % and give 70, 5 are about 42 % and
// give 81, and 4, exactly a third, still give 100. No leaves count as a share of 0, which avoids
// dividing by zero.
int M019::scoreFor(int failures, int leaves) {
    const float share = leaves > 0 ? failures * 100.0f / leaves : 0;
    if (share > kManyTorn) return kPointsManyTorn;
    if (share > kSomeTorn) return kPointsSomeTorn;
    return kPointsFew;
}

void M019::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    placeGameLayout(this, _layerJson);
    _bowlBack = _layerJson->getSubSprite("bowlb");
    _bowlFront = _layerJson->getSubSprite("bowlf");
    if (_bowlBack) _bowlBack->setLocalZOrder(kBowlBackZ);
    if (_bowlFront) _bowlFront->setLocalZOrder(kBowlFrontZ);
    initLettuce();
    setVisible(false);
}

void M019::initLettuce() {
    _lettuce = _layerJson->getSubLayer("lettuce");
    if (!_lettuce) return;
    _leafCount = static_cast<int>(_lettuce->getChildrenCount());
    _currentLeaf = 1;
    for (int n = 1; n <= _leafCount; ++n) {
        auto* leaf = dynamic_cast<GXSprite*>(_lettuce->getChildByName(leafName(n)));
        if (!leaf) continue;
        leaf->noClickMoveEffect();
        // The tag is the leaf's number, counted from 1: the touch callbacks compare it with
        // _currentLeaf, and directionOf takes the side from it.
        leaf->setTag(n);
        leaf->saveCurrentRotation();
        leaf->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onLeavelTouchAble(node, e); });
        leaf->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onLeavelWillMoveTo(node, e); });
        leaf->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onLeavelTouchEnded(node, e); });
    }
    // The layout's place must be saved before the head is lifted, since lettuceInAction moves it
    // back there and the hint arrow is placed from it.
    _lettuce->saveCurrentPosition();
    _lettuce->setPosition(_lettuce->getSavedPosition() + Vec2(0, kLettuceAbove));
    _arrow = TipArrowSprite::create(kArrowPicture, _lettuce->getSavedPosition(), 0, 1);
    if (_arrow) {
        _arrow->saveCurrentPosition();
        _layerJson->addChild(_arrow, kArrowZ);
    }
}

void M019::beginGame() {
    MBase::beginGame();
    setVisible(true);
}

void M019::onEnterTransitionDidFinish() {
    MBase::onEnterTransitionDidFinish();
    lettuceInAction();
    _idleRunning = false;
    _idleTime = 0;
    // The timer starts together with the half-second drop, so the first hint is due 1 s from here,
    // about half a second after the head lands.
    _idleLimit = kFirstIdle;
    startUpdate();
}

void M019::lettuceInAction() {
    if (!_lettuce) return;
    playSoundKey(kToolInSound);
    _lettuce->runAction(Ease::create(MoveTo::create(kLettuceIn, _lettuce->getSavedPosition()), Easing::BackOut));
}

bool M019::onLeavelTouchAble(Node* node, GXTouchEvent* /*event*/) {
    if (!node || node->getTag() != _currentLeaf) return false;
    endTip();
    return true;
}

bool M019::onLeavelWillMoveTo(Node* node, GXTouchEvent* event) {
    auto* leaf = dynamic_cast<GXSprite*>(node);
    if (!leaf) return false;
    const int direction = directionOf(leaf->getTag());
    // Multiplying by the side makes a pull the right way positive: leaf 2 dragged to an offset of
    // -120 gives 120 and comes off, while +120 gives -120 and does nothing.
    const float pull = direction * event->worldOffset.x;
    if (pull > kPullDistance) {
        playSoundKey(kTearSound);
        // A hasty tear, say 80 ms or 0.08 s, only adds a failure and a messy picture;
        // leavelSucceed still follows, so the leaf falls like the others.
        if (event->elapsedMs / kMillisecondsPerSecond < kHastyPull && leaf->getTag() < _leafCount)
            leavelFailed(leaf, direction);
        leavelSucceed(leaf);
    } else if (pull > 0) {
        leaf->setRotation(event->worldOffset.x * kTiltPerPoint);
    }
    return false;
}

void M019::onLeavelTouchEnded(Node* node, GXTouchEvent* /*event*/) {
    // A leaf that came off has raised _currentLeaf past its own tag, so its release ends here and
    // does not turn it back during the fall.
    if (!node || node->getTag() != _currentLeaf) return;
    auto* leaf = dynamic_cast<GXSprite*>(node);
    if (!leaf) return;
    leaf->runAction(Sequence::create(
        {RotateTo::create(kTiltBack, leaf->getSavedRotation()), CallFunc::create([this] { startUpdate(); })}));
}

void M019::leavelFailed(GXSprite* leaf, int direction) {
    ++_failures;
    // The flip is read before the picture changes and put back on a leaf pulled to the right; one
    // pulled to the left is shown unflipped.
    const bool flipped = leaf->isFlippedX();
    leaf->loadSpriteTexture(kMessyLeaf, false, true);
    leaf->setFlippedX(direction < 0 ? false : flipped);
    startUpdate();
}

void M019::leavelSucceed(GXSprite* leaf) {
    // Counting first lets the next leaf be pulled while this one still falls, and makes the
    // startUpdate below judge by the new leaf.
    ++_currentLeaf;
    GameUtils::layerChange(leaf, _layerJson, 0);
    leaf->setLocalZOrder(kFallenLeafZ);
    const float bowlY = _bowlBack ? _bowlBack->getPositionY() : leaf->getPositionY();
    leaf->runAction(
        Sequence::create({MoveTo::create(kFall, Vec2(leaf->getPositionX(), bowlY)), CallFunc::create([this] {
                              // Falls can overlap: if the last leaf comes off within 0.2 s of the
                              // one before, the earlier landing already sees the count passed and
                              // finishes the game. _finished keeps the later landing from
                              // finishing it again.
                              if (_currentLeaf > _leafCount && !_finished) {
                                  _finished = true;
                                  moduleFinish();
                              }
                          })}));
    startUpdate();
}

void M019::moduleFinish() {
    endGame();
    addScore(scoreFor(_failures, _leafCount));
    float duration = 0;
    if (_bowlFront)
        if (ParticleSystem* sparkle =
                GameUtils::playParticle(_bowlFront, kEndParticle, kParticleOffset, kParticleZ, true))
            duration = sparkle->getDuration();
    runAction(Sequence::create(
        {DelayTime::create(duration + kAfterParticle), CallFunc::create([this] { raiseComplete(); })}));
}

void M019::startUpdate() {
    if (_idleRunning || _currentLeaf > kLastHintedLeaf) return;
    _idleRunning = true;
    scheduleUpdate();
}

void M019::update(float dt) {
    _idleTime += dt;
    if (_idleTime >= _idleLimit) showTip();
}

void M019::endUpdate() {
    unscheduleUpdate();
    _idleRunning = false;
    _idleTime = 0;
    _idleLimit = kLaterIdle;
}

void M019::endTip() {
    stopActionByTag(kTagHint);
    if (_arrow) _arrow->stopTipAni();
    endUpdate();
}

void M019::showTip() {
    // Stops the timer first: _idleTime stays over the limit, so update would otherwise show the
    // hint anew on each frame.
    endTip();
    if (!_arrow || !_lettuce) return;
    // The arrow's rest state moves with it, as the hint animation returns it there.
    const Vec2 home = _lettuce->getSavedPosition();
    if (_currentLeaf == 1) {
        _arrow->updateRotation(180);
        _arrow->updatePosition(home + Vec2(kArrowBeside, 0));
    } else {
        _arrow->updateRotation(0);
        _arrow->updatePosition(home - Vec2(kArrowBeside, 0));
    }
    _arrow->playTipAni(kArrowSlideOut, false, 0, kArrowInterval, kArrowTime);
    // The next wait starts 4.5 s after this hint and lasts 3 s, so an untouched game repeats the
    // arrow about every 7.5 s. The tag lets endTip cancel the restart when a leaf is touched.
    Action* again = Sequence::create({DelayTime::create(kHintAgainAfter), CallFunc::create([this] { startUpdate(); })});
    again->setTag(kTagHint);
    runAction(again);
}

}  // namespace marevo
