/*
 * Turns finger drags over three layout areas into bone rotations of one shrimp skeleton, so that
 * the head, the back and the belly come off in that order. Each drag feeds a boneRotationInfo
 * record, poseGroup copies the record onto the bones, and reaching a limit of the record moves the
 * step on. The _enabled flags gate the areas: touchDone closes the one just worked and opens the
 * next, and after the belly it ends the step. Alongside runs an idle clock that shows a finger
 * hint; touching an open area stops the clock and hides the hint, and setTipInfo aims it at the
 * next area. Bones, hint and clock are shared state, so the stop calls must come before the calls
 * that start them again.
 */
#include "minigames/m038_shrimp.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/nodes/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"

#include <cmath>
#include <string>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m038.json";
constexpr const char* kShrimpFile = "game/skeleton/k03_meat/shrimp";
constexpr int kStep = 38;

constexpr float kShrimpAbove = 465;  // it waits above the board and drops in
constexpr float kDropTime = 0.33f;
constexpr float kAfterEnter = 0.5f;
constexpr int kShrimpZ = 500;
constexpr int kFingerZ = 600;
constexpr int kParticleZ = 999;
constexpr int kPlaceZ = 99999;

constexpr float kHeadRatio = 1.0f;
// A shell child turns 2.5 degrees for each degree of its group, so the full 20 degrees from rest
// to a limit swing it by 50.
constexpr float kShellRatio = 2.5f;
constexpr int kHeadChildren = 3;
constexpr int kShellChildren = 6;
constexpr float kShakeDivisor = 6;  // finger points per degree of the head
// From rest to a limit is 20 degrees, which takes 20 * 18 = 360 points of drag to the right; the
// head needs 20 * 6 = 120.
constexpr float kPeelDivisor = 18;  // finger points per degree of a shell
constexpr float kHalfShake = 0.5f;
constexpr float kPullDistance = 50;
constexpr float kReturnPerFrame = 0.5f;

constexpr float kFirstHintAfter = 1;
constexpr float kLaterHintAfter = 3;
constexpr int kTagHintMove = 1;
constexpr int kTagHintFade = 2;
constexpr float kNodTime = 1;
constexpr float kNodFadeIn = 0.5f;
constexpr float kNodFadeOut = 0.5f;
constexpr float kNodShown = 1;
constexpr float kSweepFade = 0.2f;
constexpr float kSweepTime = 1;
constexpr float kEndAfter = 0.5f;

constexpr const char* kHeadReturnKey = "m038HeadReturn";
constexpr const char* kIdleKey = "m038Idle";

// Indexed by touchArea, so the order must stay left, up, down.
constexpr const char* kAreaNames[3] = {"touchLayerLeft", "touchLayerUp", "touchLayerDown"};

}  // namespace

// Overshoot is cut off at the limit and not remembered, so a drag back starts to turn the group at
// once. With a rest of 10 the limits are 30 and -10: from 25, a delta of 8 gives 30 and flag 1,
// and a following delta of -3 gives 27 and flag 0.
void boneRotationInfo::setRotation(float delta) {
    current += delta;
    if (current >= upperLimit) {
        current = upperLimit;
        limitFlag = 1;
    } else if (current <= lowerLimit) {
        current = lowerLimit;
        limitFlag = -1;
    } else {
        limitFlag = 0;
    }
}

// The two vectors are parallel and childCount reads just the ratios, so both must grow together.
void boneRotationInfo::addRatio(float ratio, float baseRotation) {
    ratios.push_back(ratio);
    baseRotations.push_back(baseRotation);
}

float boneRotationInfo::getRatio(int index) const {
    return index >= 0 && index < childCount() ? ratios[static_cast<size_t>(index)] : 0;
}

float boneRotationInfo::getBRotation(int index) const {
    return index >= 0 && index < childCount() ? baseRotations[static_cast<size_t>(index)] : 0;
}

M038::M038(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

M038* M038::create(eGameType gameType) { return MBase::makeGame<M038>(gameType); }

bool M038::init() {
    if (!MBase::init()) return false;
    initJson();
    // initJson returns nothing, so a failed layout or skeleton load shows here as a null pointer.
    // initTip reads _layerJson and therefore has to come after this check.
    if (!_layerJson || !_shrimp) return false;
    initTip();
    return true;
}

void M038::initJson() {
    if (!loadCentredLayout(kLayoutFile)) return;
    initShirmp();
    initTouchLayer();
    setVisible(false);
}

void M038::initShirmp() {
    _shrimp = GXSkeletonAnimation::createWithFile(kShrimpFile, 1);
    if (!_shrimp) return;
    _shrimp->setName("shrimp");
    // The marker may sit deeper in the layout, so its position goes through world space into the
    // space of _layerJson, which becomes the shrimp's parent.
    if (Node* place = _layerJson->getSubNode("pos_shrimp"))
        _shrimpRest = _layerJson->convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition()));
    _shrimp->setPosition(_shrimpRest);
    // The resting place is saved before the shrimp is lifted, because shirmpInAction drops it to
    // the saved position.
    _shrimp->saveCurrentPosition();
    _shrimp->setPosition(_shrimpRest + Vec2(0, kShrimpAbove));
    _layerJson->addChild(_shrimp, kShrimpZ);
    initGroup(_head, "tou", kHeadChildren, kHeadRatio);
    initGroup(_back, "bei", kShellChildren, kShellRatio);
    initGroup(_belly, "duzi", kShellChildren, kShellRatio);
}

// Must run while the skeleton is still in its rest pose, since the rotations read here become the
// rest values and the centre of the limits. Children are named from 1, as in "tou1" to "tou3".
void M038::initGroup(boneRotationInfo& group, const char* bone, int children, float ratio) {
    Skeleton& skeleton = _shrimp->skeleton();
    Bone* groupBone = skeleton.findBone(bone);
    group = boneRotationInfo(groupBone ? groupBone->rotation : 0);
    for (int i = 1; i <= children; ++i) {
        Bone* child = skeleton.findBone(bone + std::to_string(i));
        // A missing child bone still gets an entry, which keeps index i tied to the bone numbered
        // i + 1 in poseGroup.
        group.addRatio(ratio, child ? child->rotation : 0);
    }
}

void M038::poseGroup(const boneRotationInfo& group, const char* bone) {
    Skeleton& skeleton = _shrimp->skeleton();
    if (Bone* groupBone = skeleton.findBone(bone)) groupBone->rotation = group.current;
    for (int i = 0; i < group.childCount(); ++i)
        if (Bone* child = skeleton.findBone(bone + std::to_string(i + 1))) child->rotation = group.childRotation(i);
}

void M038::initTouchLayer() {
    // All three move handlers return false on every path: the finger's travel goes into bone
    // rotations and nothing else.
    for (int area = kLeft; area <= kDown; ++area) {
        _areas[area] = _layerJson->getSubBase(kAreaNames[area]);
        if (_areas[area]) _areas[area]->noClickMoveEffect();
    }
    if (GXBase* left = _areas[kLeft]) {
        left->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onLayerLeftTouchAble(node, event); });
        left->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onLayerLeftWillMoveTo(node, event); });
        left->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onLayerLeftTouchEnded(node, event); });
    }
    if (GXBase* up = _areas[kUp]) {
        up->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onLayerUpTouchAble(node, event); });
        up->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onLayerUpWillMoveTo(node, event); });
        up->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onLayerUpTouchEnded(node, event); });
    }
    if (GXBase* down = _areas[kDown]) {
        down->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onLayerDownTouchAble(node, event); });
        down->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onLayerDownWillMoveTo(node, event); });
        down->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onLayerDownTouchEnded(node, event); });
    }
}

void M038::initTip() {
    _tipArea = _layerJson->getSubNode("tipArea");
    _finger = addTipFinger(_tipArea, kFingerZ);
    if (_finger) _finger->setName("hintFinger");
}

void M038::beginGame() {
    MBase::beginGame();
    setVisible(true);
}

void M038::onEnterTransitionDidFinish() {
    MBase::onEnterTransitionDidFinish();
    runAction(Sequence::create({DelayTime::create(kAfterEnter), CallFunc::create([this] { shirmpInAction(); })}));
}

void M038::shirmpInAction() {
    Common::sound.play("Common:toolIn");
    _shrimp->runAction(
        Sequence::create({Ease::create(MoveTo::create(kDropTime, _shrimp->getSavedPosition()), Easing::BackOut),
                          CallFunc::create([this] {
                              // The head area opens when the shrimp has landed. Until then all
                              // three flags are false and every touch is refused.
                              _tipStep = 0;
                              _enabled[kLeft] = true;
                              _idleThreshold = kFirstHintAfter;
                              startIdle();
                          })}));
}

bool M038::isAreaEnabled(int area) const { return area >= kLeft && area <= kDown && _enabled[area]; }

// ---- The head: wiggled loose, then pulled off ----

bool M038::onLayerLeftTouchAble(Node*, GXTouchEvent* event) {
    // The return and the drag both write _head.current, so the return stops while a finger wiggles
    // the head. Once the head is loose a drag no longer bends it, and the return may run on.
    if (!_headLoose) stopHeadReturn();
    if (_enabled[kLeft]) hideFingerTip();
    _previous = event->touch->getLocation();
    return _enabled[kLeft];
}

bool M038::onLayerLeftWillMoveTo(Node* node, GXTouchEvent* event) {
    const Vec2 at = event->touch->getLocation();
    if (_headLoose) {
        // _previous is not moved on in this branch, so the pull is measured from where the finger
        // went down, not from the last event. A touch begun at x = 300 pulls the head off at x =
        // 250 or less.
        if (_previous.x - at.x < kPullDistance) return false;
        Common::sound.play("P060:007");
        setTipInfo(2);
        playShrimp("ani3", nullptr);
        touchDone(kLeft);
        playParticleAt("leftPos", "particles/hit.plist", kParticleZ);
        GXBase::convertToGXBase(node)->endThisTouch(event->touch);
        return false;
    }
    if (!Common::sound.isPlaying("P060:006")) Common::sound.play("P060:006");
    // Moving the finger down raises the rotation: from y = 400 to y = 340 adds 60 / 6 = 10
    // degrees.
    _head.setRotation((_previous.y - at.y) / kShakeDivisor);
    poseGroup(_head, "tou");
    // A limit counts when the opposite one has been reached since, so holding the head at one end
    // adds nothing. The first limit counts on either side. At half a shake each, the sixth
    // alternating limit brings the count to 3 and loosens the head. Count and flags outlast the
    // touch, so the wiggling may be spread over several.
    if (_head.limitFlag == 1 && !_upperReached) {
        _upperReached = true;
        _lowerReached = false;
        _shakeCount += kHalfShake;
        playParticleAt("leftPosDown", "particles/bubblethrimp.plist", kParticleZ);
    } else if (_head.limitFlag == -1 && !_lowerReached) {
        _lowerReached = true;
        _upperReached = false;
        _shakeCount += kHalfShake;
        playParticleAt("leftPosUp", "particles/bubblethrimp.plist", kParticleZ);
    }
    if (_shakeCount >= kLooseAfter) {
        setTipInfo(1);
        _headLoose = true;
        GXBase::convertToGXBase(node)->endThisTouch(event->touch);
        // Started here because onLayerLeftTouchEnded starts the return just for a head that is not
        // loose yet.
        startHeadReturn();
    }
    _previous = at;
    return false;
}

void M038::onLayerLeftTouchEnded(Node*, GXTouchEvent*) {
    if (!_headLoose) startHeadReturn();
    startIdle();
}

void M038::startHeadReturn() {
    _headReturning = true;
    schedule([this](float) { headReturnUpdate(); }, kHeadReturnKey);
}

void M038::stopHeadReturn() {
    _headReturning = false;
    unschedule(kHeadReturnKey);
}

// Moves a fixed half degree per call, whatever time has passed; from a limit, 20 degrees away, it
// takes 40 calls. The last step snaps to the target, so the head cannot swing back and forth
// around it.
void M038::headReturnUpdate() {
    // The record keeps twice the rest rotation as its return target; the head itself comes back to its rest.
    const float target = _head.rest();
    const float gap = target - _head.current;
    const bool arrived = std::abs(gap) <= kReturnPerFrame;
    _head.current = arrived ? target : _head.current + std::copysign(kReturnPerFrame, gap);
    poseGroup(_head, "tou");
    if (arrived) stopHeadReturn();
}

// ---- The back and the belly: dragged to the right ----

bool M038::onLayerUpTouchAble(Node*, GXTouchEvent* event) { return shellTouchAble(kUp, event); }

bool M038::onLayerUpWillMoveTo(Node* node, GXTouchEvent* event) {
    return shellWillMoveTo({kUp, "P060:008", "bei", 1, -1, "ani42", "upPos"}, _back, node, event);
}

// The back keeps its bend when the finger lifts, unlike the head, so one peel can be made up of
// several drags.
void M038::onLayerUpTouchEnded(Node*, GXTouchEvent*) {}

bool M038::onLayerDownTouchAble(Node*, GXTouchEvent* event) { return shellTouchAble(kDown, event); }

bool M038::onLayerDownWillMoveTo(Node* node, GXTouchEvent* event) {
    return shellWillMoveTo({kDown, "P060:009", "duzi", -1, 1, "ani52", "downPos"}, _belly, node, event);
}

void M038::onLayerDownTouchEnded(Node*, GXTouchEvent*) { stopIdle(); }

bool M038::shellTouchAble(int area, GXTouchEvent* event) {
    if (_enabled[area]) hideFingerTip();
    _previous = event->touch->getLocation();
    return _enabled[area];
}

// _previous advances on moves to the right and stays put on moves to the left, so it holds the
// rightmost point of the touch. Dragging from 100 to 200, back to 150 and again to 200 peels for
// 100 points, not 150.
bool M038::shellWillMoveTo(const ShellRule& rule, boneRotationInfo& group, Node* node, GXTouchEvent* event) {
    if (!Common::sound.isPlaying(rule.sound)) Common::sound.play(rule.sound);
    const Vec2 at = event->touch->getLocation();
    const float d = _previous.x - at.x;
    // Only a move to the right peels.
    if (d >= 0) return false;
    group.setRotation(rule.turn * d / kPeelDivisor);
    poseGroup(group, rule.bone);
    if (group.limitFlag == rule.finishedAt) {
        // The area closes before the animation starts, so a new touch cannot peel the same shell
        // twice. The next area opens from the completion callback.
        _enabled[rule.area] = false;
        playShrimp(rule.animation, [this, area = rule.area] {
            if (area == kUp) setTipInfo(3);
            touchDone(area);
        });
        playParticleAt(rule.place, "particles/hit.plist", kParticleZ);
        GXBase::convertToGXBase(node)->endThisTouch(event->touch);
    }
    _previous = at;
    return false;
}

// Leaves at most one area open: the back after the head, the belly after the back, none after the
// belly.
void M038::touchDone(int area) {
    _enabled[kLeft] = false;
    _enabled[kUp] = area == kLeft;
    _enabled[kDown] = area == kUp;
    if (area == kDown) moduleFinish();
}

// When the animation yields no track entry, `done` is dropped. The names given for the back and
// the belly must therefore exist in the skeleton, as their completion is what moves the step on.
void M038::playShrimp(const char* animation, std::function<void()> done) {
    std::shared_ptr<TrackEntry> entry = _shrimp->playAnimation(animation, false, 0);
    if (!entry || !done) return;
    _shrimp->setTrackListener(entry, AnimationEventType::Complete,
                              [done = std::move(done)](const AnimationEvent&) { done(); });
}

void M038::playParticleAt(const char* place, const char* particle, int z) {
    Node* node = _layerJson->getSubNode(place);
    if (!node) return;
    node->setLocalZOrder(kPlaceZ);
    GameUtils::playParticle(node, particle, Vec2(), z);
}

// ---- The finger hint ----

void M038::startIdle() {
    _idleRunning = true;
    schedule([this](float seconds) { idleUpdate(seconds); }, kIdleKey);
}

void M038::stopIdle() {
    _idleRunning = false;
    unschedule(kIdleKey);
}

// showFingerTip stops this clock, and the hint's last action starts it again, so the next wait
// counts from the end of a hint, not from its beginning.
void M038::idleUpdate(float seconds) {
    _idleTime += seconds;
    if (_idleTime < _idleThreshold) return;
    _idleTime = 0;
    showFingerTip();
}

// Stopping the actions also discards the restart at their end, so the caller has to start the idle
// clock again if hints are still wanted.
void M038::hideFingerTip() {
    stopIdle();
    _idleThreshold = kLaterHintAfter;
    if (!_finger) return;
    _finger->stopActionByTag(kTagHintMove);
    _finger->stopActionByTag(kTagHintFade);
    _finger->setPosition(_finger->getSavedPosition());
    _finger->setOpacity(_finger->getSavedOpacity());
}

void M038::setTipInfo(int step) {
    hideFingerTip();
    // Set after hideFingerTip, which has just put in the longer wait; a new gesture gets its first
    // hint after one second.
    _idleThreshold = kFirstHintAfter;
    _idleTime = 0;
    _tipStep = step;
    static constexpr const char* kHintAreas[4] = {"tipArea", "tipAreaLeft", "tipAreaUp", "tipAreaDown"};
    if (step >= 1 && step <= 3)
        if (Node* area = _layerJson->getSubNode(kHintAreas[step])) _tipArea = area;
    if (_finger && _tipArea) {
        _finger->setPosition(_tipArea->getPosition());
        // hideFingerTip puts the finger back at its saved position, so the new place must be saved
        // or the hint would jump to the old area.
        _finger->saveCurrentPosition();
    }
    startIdle();
}

void M038::showFingerTip() {
    hideFingerTip();
    if (!_finger || !_tipArea) return;
    const Vec2 from = _finger->getSavedPosition();
    const uint8_t opacity = _finger->getSavedOpacity();
    const Size size = _tipArea->getContentSize();
    auto restart = CallFunc::create([this] { startIdle(); });
    // The nod up and down and the fade run side by side and both last two seconds: 1 + 1 against
    // 0.5 + 1 + 0.5. They carry separate tags so that hideFingerTip can stop each.
    if (_tipStep == 0) {
        Action* nod = Sequence::create(
            {MoveTo::create(kNodTime, from + Vec2(0, size.height)), MoveTo::create(kNodTime, from), restart});
        nod->setTag(kTagHintMove);
        _finger->runAction(nod);
        Action* fade =
            Sequence::create({FadeIn::create(kNodFadeIn), DelayTime::create(kNodShown), FadeOut::create(kNodFadeOut)});
        fade->setTag(kTagHintFade);
        _finger->runAction(fade);
        return;
    }
    // The pull on the head sweeps left, the two peels sweep right, each across the width of the
    // hint area.
    const Vec2 to = from + Vec2(_tipStep == 1 ? -size.width : size.width, 0);
    Action* sweep = Sequence::create({FadeIn::create(kSweepFade), MoveTo::create(kSweepTime, to),
                                      FadeOut::create(kSweepFade), CallFunc::create([this, from, opacity] {
                                          _finger->setPosition(from);
                                          _finger->setOpacity(opacity);
                                      }),
                                      restart});
    sweep->setTag(kTagHintMove);
    _finger->runAction(sweep);
}

void M038::moduleFinish() {
    // Keeps the ending from running twice, which would raise the completion twice.
    if (_finished) return;
    _finished = true;
    MBase::endGame();
    addScore(0);
    float wait = 0;
    if (ParticleSystem* sparkle = GameUtils::playParticle(_layerJson, "particles/step01.plist", Vec2(), kParticleZ))
        wait = sparkle->getDuration();
    runAction(Sequence::create({DelayTime::create(wait + kEndAfter), CallFunc::create([this] { raiseComplete(); })}));
}

}  // namespace marevo
