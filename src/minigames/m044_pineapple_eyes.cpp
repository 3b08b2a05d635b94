/*
 * Runs a drag, tap and pop loop over seven eyes. The clamp's touch handlers follow the finger
 * until eyeUnderClamp finds an eye, grabEye then swaps the clamp for that eye's skeleton, and taps
 * on the skeleton shake it until playEyeAni removes the eye and finish either calls moveInClamp
 * again or ends the game. _inputAllowed is the shared gate: it goes off whenever an animation must
 * finish first and comes back on in that animation's callback. Progress lives on the nodes: the
 * clamp's tag is the current eye, a spot's tag counts its shakes, and a spot's user data marks it
 * as pulled.
 */
#include "minigames/m044_pineapple_eyes.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"

#include <string>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m044.json";
constexpr int kStep = 44;
constexpr float kClockTurn = 35;
constexpr int kClockZ = 100;
// Offset from the visible left edge and the layout's top: with a layout 768 high the clock sits at
// y = 668.
constexpr Vec2 kClockFromCorner(200, -100);
constexpr int kOnTopZ = 99999;

// The clamp rests this far in from the right edge, half-way up, turned a little; between eyes it waits off screen.
constexpr float kClampRestFromEdge = 100;
// Measured outwards from the right edge, unlike the resting distance above, which is measured
// inwards.
constexpr float kClampOffScreen = 300;
constexpr float kClampInTime = 0.5f;
constexpr float kClampRestTurn = 10;
constexpr float kClampHintEvery = 3;
constexpr float kFirstClampHint = 1;
constexpr float kClampHintAfterRelease = 3.5f;
// A fresh grab sweeps across the pineapple before it can take an eye.
constexpr float kGrabAfter = 0.5f;
// Shorter than kGrabAfter, so the clamp has reached the finger and stands upright before it may
// take an eye.
constexpr float kPickTime = 0.2f;
constexpr float kHomeTime = 0.2f;
constexpr float kEyeFadeTime = 0.3f;
// The eye fades only to about half and is then hidden outright.
constexpr uint8_t kEyeFadeTo = 127;

constexpr int kAnimationTrack = 0;
// Lets a new grab find and stop the previous wait among the actions running on the game node.
constexpr int kGrabWaitTag = 4401;

// Gives the world position of the node's own (0, 0) point, to be converted into whichever parent
// needs it.
Vec2 worldOf(Node* node) { return node->convertToWorldSpace(Vec2()); }

}  // namespace

M044::M044(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

void M044::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);

    const Director& director = Director::instance();
    _clock = Clock::create(_layerJson, kClockTurn);
    if (_clock) {
        _clock->setPosition(Vec2(director.getVisibleOrigin().x + kClockFromCorner.x,
                                 _layerJson->getContentSize().height + kClockFromCorner.y));
        _layerJson->addChild(_clock, kClockZ);
        _clock->showClock(false);
    }

    _clamp = _layerJson->getSubLayer("clampLayer");
    if (_clamp) {
        _clamp->noClickMoveEffect();
        _clamp->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onClampTouchAble(node, e); });
        _clamp->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onClampWillMoveTo(node, e); });
        _clamp->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onClampTouchEnded(node, e); });
        _clamp->setVisible(false);
    }

    // "eye_%02d" names both the eye spot under "pineapple_eye" and the clamp-on-eye skeleton beside it.
    Node* hand = _layerJson->getSubNode("handLayer");
    Node* pineapple = hand ? hand->getChildByName("pineappleLayer") : nullptr;
    Node* spots = pineapple ? pineapple->getChildByName("pineapple_eye") : nullptr;
    for (int n = 1; n <= kEyes; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        const std::string name = numberedName("eye_%02d", n);
        if (spots) _eyeSpots[i] = dynamic_cast<GXSprite*>(spots->getChildByName(name));
        // Shakes are counted as tag + 1, so the count has to start from 0.
        if (_eyeSpots[i]) _eyeSpots[i]->setTag(0);
        if (!pineapple) continue;
        _skClamps[i] = dynamic_cast<GXSkeletonAnimation*>(pineapple->getChildByName(name));
        if (GXSkeletonAnimation* sk = _skClamps[i]) {
            sk->setVisible(false);
            sk->noClickMoveEffect();
            sk->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onSkClampTouchAble(node, e); });
            // Refusing every move keeps the skeleton in place under the finger; only the touch
            // itself counts.
            sk->setOnWillMoveTo([](Node*, GXTouchEvent*) { return false; });
            sk->setOnTouchEnded([](Node*, GXTouchEvent*) {});
        }
        _firstCovers[i] = dynamic_cast<GXSprite*>(pineapple->getChildByName(numberedName("dangban%d", n)));
        // The index comes before a fixed 2, so eye 1 has "dangban1" and "dangban12". The two
        // patterns cannot clash while the eye numbers stay below 10.
        _secondCovers[i] = dynamic_cast<GXSprite*>(pineapple->getChildByName(numberedName("dangban%d2", n)));
    }

    _tapHint = _layerJson->getSubParticle("taphint");
    if (_tapHint) _tapHint->setVisible(false);
}

void M044::beginGame() {
    MBase::beginGame();
    if (_clock) _clock->playClockAni("app", nullptr);
    playSoundKey("P070:001");
    // Without a timeline its callback would not run, so the clamp is sent in directly; input is
    // only opened at the end of that move.
    if (!playTimeline(_layerJson, "handIn", [this] { moveInClamp(); })) moveInClamp();
}

// Serves both the first entrance and the return after each eye. The rest point is computed in
// world space and converted to the clamp's parent: a visible width of 1024 starting at 0 gives x =
// 924.
void M044::moveInClamp() {
    if (!_clamp) return;
    const Director& director = Director::instance();
    const Vec2 rest = _clamp->getParent()->convertToNodeSpace(
        Vec2(director.getVisibleOrigin().x + director.getVisibleSize().width - kClampRestFromEdge,
             director.getVisibleSize().height * 0.5f));
    _clamp->setVisible(true);
    _clamp->runAction(
        Sequence::create({Spawn::create({Ease::create(MoveTo::create(kClampInTime, rest), Easing::QuadOut),
                                         RotateTo::create(kClampInTime, kClampRestTurn)}),
                          CallFunc::create([this] {
                              // Saved only after the move has ended, because onClampTouchEnded
                              // sends a dropped clamp back to this position.
                              _clamp->saveCurrentPosition();
                              _clamp->setEnabled(true, true);
                              _inputAllowed = true;
                              _hintOnRelease = true;
                              playClampTip(kFirstClampHint);
                          })}));
}

void M044::playClampTip(float delay) {
    if (_clamp) Interaction::tip(_clamp, kTipWiggle, delay, 0, true, kClampHintEvery, 1, nullptr, nullptr);
}

void M044::stopClampTip() {
    if (_clamp) Interaction::stopTip(_clamp);
}

// Accepts a grab and brings the clamp to the finger. The first accepted grab also starts the
// clock, so time spent watching the entrance is not counted.
bool M044::onClampTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_inputAllowed) return false;
    if (_clockNotStarted) {
        _clockNotStarted = false;
        if (_clock) _clock->playClockAni("begin", [clock = _clock] { clock->runClock(); });
    }
    // Stays off until the flight home ends in onClampTouchEnded or moveInClamp brings the clamp
    // back.
    _clamp->setEnabled(false, true);
    stopClampTip();
    _mayGrab = false;
    // Has to come before the new move and turn are started, or it would cancel them as well.
    _clamp->stopAllActions();
    // Kept on the game, where the clamp's own moves cannot stop it; a new grab starts the wait again.
    stopActionByTag(kGrabWaitTag);
    Action* wait = Sequence::create({DelayTime::create(kGrabAfter), CallFunc::create([this] { _mayGrab = true; })});
    wait->setTag(kGrabWaitTag);
    runAction(wait);
    Interaction::move(_clamp, kMoveStraight, _clamp->getParent()->convertTouchToNodeSpace(event->touch), 0, kPickTime,
                      Vec2(), 1, nullptr, nullptr);
    _clamp->runAction(RotateTo::create(kPickTime, 0));
    return true;
}

int M044::eyeUnderClamp() const {
    Node* tip = _clamp->getChildByName("phy");
    if (!tip) return -1;
    // Pulled eyes carry user data and are skipped, so the clamp can pass over their holes. Where
    // two spots overlap, the lower number wins.
    for (int i = 0; i < kEyes; ++i) {
        GXSprite* spot = _eyeSpots[static_cast<size_t>(i)];
        if (spot && !spot->getUserData() && GameUtils::isNodeInsideOtherNode(tip, spot, Size(1, 1))) return i;
    }
    return -1;
}

// Places the clamp itself and therefore returns false on each path. The clamp follows the finger
// even while _mayGrab is off; only taking an eye has to wait.
bool M044::onClampWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_inputAllowed) return false;
    _clamp->setPosition(_clamp->getParent()->convertTouchToNodeSpace(event->touch));
    if (!_mayGrab) return false;
    const int index = eyeUnderClamp();
    if (index < 0) return false;
    _mayGrab = false;
    // Switched off before the touch is ended, so a release arriving now returns early in
    // onClampTouchEnded and does not pull the clamp home while it flies to the eye.
    _inputAllowed = false;
    _hintOnRelease = false;
    _clamp->setTag(index);
    // The finger lets go of the clamp itself: the layout holds no touch of its own.
    _clamp->endThisTouch(event->touch);
    grabEye(index);
    return false;
}

void M044::grabEye(int index) {
    const auto i = static_cast<size_t>(index);
    GXSkeletonAnimation* sk = _skClamps[i];
    if (!sk) return;
    // The skeleton rises above the rest of the fruit, and its covers go one step higher so that
    // they still hide its edges.
    sk->setLocalZOrder(kOnTopZ);
    for (GXSprite* cover : {_firstCovers[i], _secondCovers[i]})
        if (cover) cover->setLocalZOrder(kOnTopZ + 1);
    Node* tip = _clamp->getChildByName("clamp");
    const Vec2 onEye = _clamp->getParent()->convertToNodeSpace(worldOf(sk));
    // Moves the clamp so that its "clamp" child, not its own origin, lands on the skeleton. With
    // the skeleton at (500, 300) and the child at (-60, 20), the target is (560, 280).
    const Vec2 target = onEye - (tip ? tip->getPosition() : Vec2());
    Interaction::moveWithEndFunc(
        _clamp, kMoveEasedSlow, target, CallFunc::create([this, i, sk] {
            _clamp->setVisible(false);
            if (_eyeSpots[i]) _eyeSpots[i]->setVisible(false);
            sk->setVisible(true);
            // Only the first cover goes now; the second stays until the eye has popped out in
            // playEyeAni.
            if (_firstCovers[i]) _firstCovers[i]->setVisible(false);
            playSoundKey("P070:019");
            // Opens input for the taps. It runs when "aniIn" completes, or at once if that
            // animation cannot be played, so the game does not stall.
            auto held = [this, sk] {
                GameUtils::playParticle(_layerJson, "particles/pineapple_01.plist",
                                        _layerJson->convertToNodeSpace(worldOf(sk)), kOnTopZ, true);
                showTapHint();
                _inputAllowed = true;
            };
            std::shared_ptr<TrackEntry> in = sk->playAnimation("aniIn", false, kAnimationTrack);
            if (!in) {
                held();
                return;
            }
            sk->setTrackListener(in, AnimationEventType::Complete, [held](const AnimationEvent&) { held(); });
        }));
}

void M044::showTapHint() {
    if (!_tapHint || !_clamp) return;
    GXSkeletonAnimation* sk = _skClamps[static_cast<size_t>(getClampIndex())];
    Node* place = sk ? sk->getChildByName("particle_pos") : nullptr;
    if (place) _tapHint->setPosition(_tapHint->getParent()->convertToNodeSpace(worldOf(place)));
    _tapHint->setVisible(true);
    // The system was stopped by the last tap, so making it visible is not enough; it must start
    // emitting again.
    _tapHint->resetSystem();
}

void M044::onClampTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_inputAllowed) return;
    playClampTip(kClampHintAfterRelease);
    _clamp->runAction(RotateTo::create(kHomeTime, kClampRestTurn));
    Interaction::move(_clamp, kMoveEasedSlow, _clamp->getSavedPosition(), 0, kHomeTime, Vec2(), 1, nullptr,
                      CallFunc::create([this] { _clamp->setEnabled(true, true); }));
}

// Each accepted touch plays one shake. Input stays off until the shake completes, so quick extra
// taps during it are ignored.
bool M044::onSkClampTouchAble(Node* node, GXTouchEvent* /*event*/) {
    if (!_inputAllowed) return false;
    auto* sk = dynamic_cast<GXSkeletonAnimation*>(node);
    if (!sk) return false;
    if (_tapHint) {
        _tapHint->setVisible(false);
        _tapHint->stopSystem();
    }
    _inputAllowed = false;
    playSoundKey("P070:020");
    const auto i = static_cast<size_t>(getClampIndex());
    auto shaken = [this, i] {
        GXSprite* spot = _eyeSpots[i];
        // The tag goes 0, 1, 2, 3 over three taps, and the third one releases the eye.
        const int shakes = spot ? spot->getTag() + 1 : kShakesPerEye;
        if (spot) spot->setTag(shakes);
        if (shakes >= kShakesPerEye) {
            // Any non-null value would do as the mark. It must be set before playEyeAni, since
            // finish reads it to look for remaining eyes.
            if (spot) spot->setUserData(spot);
            playEyeAni();
            return;
        }
        showTapHint();
        _inputAllowed = true;
    };
    std::shared_ptr<TrackEntry> shake = sk->playAnimation("aniShake", false, kAnimationTrack);
    if (!shake) {
        shaken();
        return true;
    }
    sk->setTrackListener(shake, AnimationEventType::Complete, [shaken](const AnimationEvent&) { shaken(); });
    return true;
}

void M044::playEyeAni() {
    const auto i = static_cast<size_t>(getClampIndex());
    GXSkeletonAnimation* sk = _skClamps[i];
    if (!sk) return;
    playSoundKey("P070:021");
    GameUtils::playParticle(_layerJson, "particles/pineapple_02.plist", _layerJson->convertToNodeSpace(worldOf(sk)),
                            kOnTopZ, true);
    // The second cover disappears once the eye is out, and finish waits for the fade so that the
    // clamp does not return too early.
    auto out = [this, i, sk] {
        if (_secondCovers[i]) _secondCovers[i]->setVisible(false);
        sk->runAction(Sequence::create(
            {FadeTo::create(kEyeFadeTime, kEyeFadeTo), Hide::create(), CallFunc::create([this] { finish(); })}));
    };
    std::shared_ptr<TrackEntry> popped = sk->playAnimation("aniOut", false, kAnimationTrack);
    if (!popped) {
        out();
        return;
    }
    sk->setTrackListener(popped, AnimationEventType::Complete, [out](const AnimationEvent&) { out(); });
}

void M044::finish() {
    for (int i = 0; i < kEyes; ++i)
        if (!isEyeOut(i)) {
            const Director& director = Director::instance();
            const Vec2 away = _clamp->getParent()->convertToNodeSpace(
                Vec2(director.getVisibleOrigin().x + director.getVisibleSize().width + kClampOffScreen, 0));
            // Only x is changed: the clamp, still hidden, keeps the height of the last eye and
            // flies in from there.
            _clamp->setPositionX(away.x);
            moveInClamp();
            return;
        }
    if (_clock) _clock->playEndClockAni();
    if (_tapHint) _tapHint->setVisible(false);
    // Without a clock the child gets the best score.
    addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore);
    playSoundKey("P070:002");
    raiseComplete();
}

// Falls back to 0 when the tag is outside 0 to 6, as it may be before the first grab, so the
// result can always index the eye arrays.
int M044::getClampIndex() const {
    const int index = _clamp ? _clamp->getTag() : 0;
    return index >= 0 && index < kEyes ? index : 0;
}

// A spot that the layout lacks counts as out, otherwise finish would keep waiting for an eye
// nobody can pull. The index itself is not checked and must be 0 to 6.
bool M044::isEyeOut(int index) const {
    GXSprite* spot = _eyeSpots[static_cast<size_t>(index)];
    return !spot || spot->getUserData() != nullptr;
}

}  // namespace marevo
