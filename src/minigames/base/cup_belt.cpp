/*
 * Lets the player choose a cup from a belt: a tap places it, a drag up or down lifts it off, and a
 * sideways drag rolls the belt. initSlot and initBelt wire the nodes; raiseBelt then brings the
 * belt in, lays three copies side by side so that it can roll endlessly, and only then sets
 * _beltActive, which lets touches begin. Cup touches are handed to the scroll handlers until
 * _draggingCup is set. Cup, shadow and slot outline belong together by number, with the number
 * less one as tag, and cloneToCupPosition uses that tag to put the chosen cup into the slot.
 */
#include "minigames/base/cup_belt.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/nodes/particle_system.h"
#include "framework/nodes/gx_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace marevo {
namespace {

constexpr const char* kBeltSound = "P070:016";
constexpr const char* kLiftSound = "Common:000";
constexpr const char* kPlaceSound = "P070:017";
constexpr const char* kBackSound = "Common:006";
constexpr const char* kPlaceParticle = "particles/change01.plist";
constexpr const char* kPlacedParticle = "particles/change02.plist";

// A drag further than this from where it began rolls the belt with its sound.
constexpr float kBeltSoundDistance = 20;
// A cup comes off the belt when the finger leaves it upwards or downwards.
constexpr float kLiftRatio = 30, kLiftCrossLimit = 50, kLiftDistance = 10;
constexpr int kInHandZ = 9999;
constexpr int kPlacedZ = 9999;
constexpr Vec2 kParticleOffset{0, 90};
// A flung belt glides on a little.
constexpr float kGlideDistance = 100;
constexpr float kGlideSeconds = 0.5f;
constexpr float kGlideRate = 0.5f;
constexpr float kFlyBackSeconds = 0.2f;
constexpr float kReturnFade = 0.3f;
constexpr float kTipInterval = 3;
constexpr float kSinkSeconds = 1;

GXBase* gx(Node* node) { return GXBase::convertToGXBase(node); }

// Null when the node is no GXBase or has no shadow tied to it, so callers test the result.
Node* shadowOf(Node* node) {
    GXBase* base = gx(node);
    return base ? dynamic_cast<Node*>(base->getUserRef()) : nullptr;
}

}  // namespace

void CupBelt::initSlot(GXLayer* slot) {
    _slotLayer = slot;
    if (!_slotLayer) return;
    _slotLayer->setVisible(true);
    for (int n = 1; n <= kCups; ++n) {
        auto* outline = dynamic_cast<GXSkeletonAnimation*>(_slotLayer->getChildByName(numberedName("cup_%d", n)));
        Node* shadow = _slotLayer->getChildByName(numberedName("shadow_%02d", n));
        if (shadow) shadow->setVisible(false);
        if (!outline) continue;
        outline->setVisible(false);
        outline->setUserRef(shadow);
        // Names count from 1 and the array from 0: cup_3 is kept at index 2, which is also the tag
        // of the belt cup it belongs to.
        _slotOutlines[static_cast<size_t>(n - 1)] = outline;
    }
}

void CupBelt::initBelt() {
    _beltLayer = _layerJson->getSubLayer("cupchooseLayer");
    _cupLayer = _beltLayer ? dynamic_cast<GXLayer*>(_beltLayer->getChildByName("cupLayer")) : nullptr;
    if (_cupLayer) wireCups(_cupLayer, true);
    _touchLayer = _layerJson->getSubLayer("touchLayer");
    if (!_touchLayer || !_beltLayer) return;
    _touchLayer->noClickMoveEffect();
    _touchLayer->saveCurrentProperties();
    // One step below the belt, so that this layer does not cover the cups; it serves the drags
    // that start beside them.
    _touchLayer->setLocalZOrder(_beltLayer->getLocalZOrder() - 1);
    _touchLayer->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onScrollTouchAble(node, event); });
    _touchLayer->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onScrollWillMoveTo(node, event); });
    _touchLayer->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onScrollTouchEnded(node, event); });
}

// Runs for the first belt and again for each copy, because a copied cup must point to the shadow
// in its own layer. Without `withTouch` only the tags, the shadow links and the saved properties
// are set.
void CupBelt::wireCups(GXLayer* cupLayer, bool withTouch) {
    for (int n = 1; n <= kCups; ++n) {
        GXBase* cup = gx(cupLayer->getChildByName(numberedName("cup_%02d", n)));
        Node* shadow = cupLayer->getChildByName(numberedName("shadow_%02d", n));
        if (shadow) shadow->setTag(n - 1);
        if (!cup) continue;
        cup->nodeInstance()->setTag(n - 1);
        cup->setUserRef(shadow);
        if (!withTouch) {
            cup->saveCurrentProperties();
            continue;
        }
        cup->noClickMoveEffect();
        // The position saved here is the one a dropped cup returns to.
        cup->saveCurrentProperties();
        cup->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onCupTouchAble(node, event); });
        cup->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onCupWillMoveTo(node, event); });
        cup->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onCupTouchEnded(node, event); });
    }
}

void CupBelt::cloneScrollView() {
    if (!_beltLayer) return;
    const float width = _beltLayer->getContentSize().width;
    const Vec2 at = _beltLayer->getPosition();
    auto copyAt = [this, width, at](float side) -> GXLayer* {
        GXBase* copy = _beltLayer->cloneToNode(_layerJson, _beltLayer->getLocalZOrder(), true, true);
        auto* layer = copy ? dynamic_cast<GXLayer*>(copy->nodeInstance()) : nullptr;
        if (!layer) return nullptr;
        layer->setPosition(Vec2(at.x + side * width, at.y));
        if (auto* cups = dynamic_cast<GXLayer*>(layer->getChildByName("cupLayer"))) wireCups(cups, false);
        return layer;
    };
    // Left, middle, right at first: a belt of width 800 at x 0 has copies at -800, 0 and 800.
    // Rolling changes that order, so later code looks for the outer copies by position and not by
    // index.
    _copies = {copyAt(-1), _beltLayer, copyAt(1)};
}

bool CupBelt::onScrollTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_beltActive) return false;
    // A finger put on a gliding belt catches it where it is.
    for (GXLayer* copy : _copies)
        if (copy) copy->stopAllActions();
    _lastTouch = event->touch->getLocation();
    // _touchStart stays for the whole drag and measures its length for the sound, while _lastTouch
    // follows the finger and gives each step.
    _touchStart = _lastTouch;
    return true;
}

// Moves all copies by the finger's step itself and returns false in every case. A copy that has
// left on one side is first taken round to the other.
bool CupBelt::onScrollWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_beltActive) return false;
    const Vec2 touch = event->touch->getLocation();
    const float dx = touch.x - _lastTouch.x;
    if (std::fabs(touch.x - _touchStart.x) > kBeltSoundDistance && !Common::sound.isPlaying(kBeltSound))
        playSoundKey(kBeltSound);
    // A move without any sideways part counts as one to the right.
    if (touch.x - event->touch->getPreviousLocation().x < 0) {
        _inertiaDirection = -1;
        changeLeftScrollViewPos();
    } else {
        _inertiaDirection = 1;
        changeRightScrollViewPos();
    }
    for (GXLayer* copy : _copies)
        if (copy) copy->setPositionX(copy->getPositionX() + dx);
    _lastTouch = touch;
    return false;
}

// With a width of 800 and copies at -810, -10 and 790, the first goes behind the last, to 1590. At
// most one copy moves per call.
void CupBelt::changeLeftScrollViewPos() {
    for (GXLayer* copy : _copies) {
        if (!copy) continue;
        const float width = copy->getContentSize().width;
        if (copy->getPositionX() > -width) continue;
        copy->setPositionX(_copies[static_cast<size_t>(getLastScrollViewIndex())]->getPositionX() + width);
        return;
    }
}

// The mirror case: with a width of 800 and copies at -790, 10 and 810, the last goes before the
// first, to -1590.
void CupBelt::changeRightScrollViewPos() {
    for (GXLayer* copy : _copies) {
        if (!copy) continue;
        const float width = copy->getContentSize().width;
        if (copy->getPositionX() < width) continue;
        copy->setPositionX(_copies[static_cast<size_t>(getFirstScrollViewIndex())]->getPositionX() - width);
        return;
    }
}

// A null entry gives way to any copy that exists, so the index leads to a real copy as long as
// there is one. The callers ask only after finding such a copy.
int CupBelt::getLastScrollViewIndex() const {
    int last = 0;
    for (int i = 1; i < kCopies; ++i)
        if (_copies[static_cast<size_t>(i)] &&
            (!_copies[static_cast<size_t>(last)] ||
             _copies[static_cast<size_t>(i)]->getPositionX() > _copies[static_cast<size_t>(last)]->getPositionX()))
            last = i;
    return last;
}

int CupBelt::getFirstScrollViewIndex() const {
    int first = 0;
    for (int i = 1; i < kCopies; ++i)
        if (_copies[static_cast<size_t>(i)] &&
            (!_copies[static_cast<size_t>(first)] ||
             _copies[static_cast<size_t>(i)]->getPositionX() < _copies[static_cast<size_t>(first)]->getPositionX()))
            first = i;
    return first;
}

void CupBelt::onScrollTouchEnded(Node* /*node*/, GXTouchEvent* event) {
    // A click has no swing, so the belt stays where it is.
    if (!event->isClick()) moveCupByInertia();
}

// Every copy glides by the same 100 in the direction of the last move, which keeps their spacing.
// No copy is taken round during the glide; that waits for the next drag.
void CupBelt::moveCupByInertia() {
    for (GXLayer* copy : _copies) {
        if (!copy) continue;
        copy->stopAllActions();
        const Vec2 target(copy->getPositionX() + kGlideDistance * static_cast<float>(_inertiaDirection),
                          copy->getPositionY());
        copy->runAction(Ease::create(MoveTo::create(kGlideSeconds, target), Easing::RateIn, kGlideRate));
    }
}

bool CupBelt::onCupTouchAble(Node* node, GXTouchEvent* event) {
    if (!_beltActive) return false;
    _draggingCup = false;
    // At the first touch it is still open whether the cup will be lifted or the belt rolled, so
    // the scroll state is prepared as well.
    onScrollTouchAble(node, event);
    // No cup has the tag -1, so the first time the cup reaches the trigger counts as new and shows
    // the tip.
    _tippedCup = -1;
    return true;
}

// Without a slot or trigger the answer is false, and a lifted cup then flies back to the belt.
bool CupBelt::isOverTrigger(Node* cup) const {
    Node* trigger = _slotLayer ? _slotLayer->getChildByName("trigger") : nullptr;
    return trigger && GameUtils::isNodeIntersectOtherNode(cup, trigger, Size(1, 1), Size(1, 1));
}

// Before the lift, each move either starts it or rolls the belt; after it the cup follows the
// finger in any direction until the touch ends.
bool CupBelt::onCupWillMoveTo(Node* node, GXTouchEvent* event) {
    GXBase* cup = gx(node);
    if (!_beltActive || !cup) return false;
    if (!_draggingCup && (event->isDragOutUp(kLiftRatio, kLiftCrossLimit, kLiftDistance) ||
                          event->isDragOutDown(kLiftRatio, kLiftCrossLimit, kLiftDistance))) {
        playSoundKey(kLiftSound);
        Interaction::move(node, kMoveStraight, node->getParent()->convertTouchToNodeSpace(event->touch), 0, 0, Vec2(),
                          1, nullptr, nullptr);
        _draggingCup = true;
        // The player sees this copy, placed high on the layout, while the real cup is hidden and
        // goes on taking the touch. The copy follows it and is kept as its user object, for
        // onCupTouchEnded to remove.
        GXBase* copy = cup->cloneToNode(_layerJson, kInHandZ, false, true);
        if (copy) {
            copy->followNode(node, Vec2(), true, true);
            node->setUserObject(copy->nodeInstance());
        }
        node->setVisible(false);
        return false;
    }
    if (!_draggingCup) return onScrollWillMoveTo(node, event);

    stopSoundKey(kBeltSound);
    if (Node* shadow = shadowOf(node)) shadow->setVisible(false);
    if (!isOverTrigger(node)) {
        _tippedCup = -1;
    } else if (_tippedCup != node->getTag()) {
        // Remembered so that the tip starts once on entering the trigger, not again with every
        // move inside it.
        _tippedCup = node->getTag();
        showCupTip(_tippedCup);
    }
    node->setPosition(node->getParent()->convertTouchToNodeSpace(event->touch));
    return false;
}

void CupBelt::showCupTip(int index) {
    // cloneToCupPosition clears this flag, as the outline only hints at where a cup belongs before
    // one is placed.
    if (!_tipsEnabled) return;
    for (int i = 0; i < kCups; ++i) {
        GXSkeletonAnimation* outline = _slotOutlines[static_cast<size_t>(i)];
        if (!outline) continue;
        if (i == index) {
            outline->setVisible(true);
            Interaction::tip(outline, kTipFlash, 0, 0, true, kTipInterval, 1, nullptr, nullptr);
        } else {
            Interaction::stopTip(outline);
            outline->setVisible(false);
        }
    }
}

// Hides the slot's shadows along with the outlines, so it must run before cloneToCupPosition,
// which shows the shadow of the chosen cup again.
void CupBelt::hideCupTip() {
    for (GXSkeletonAnimation* outline : _slotOutlines) {
        if (!outline) continue;
        Interaction::stopTip(outline);
        outline->setVisible(false);
        if (Node* shadow = shadowOf(outline)) shadow->setVisible(false);
    }
}

void CupBelt::onCupTouchEnded(Node* node, GXTouchEvent* event) {
    GXBase* cup = gx(node);
    if (!_beltActive || !cup) return;
    // Ends the move towards the finger that began at the lift, so that it cannot pull against the
    // new position.
    node->stopAllActions();
    if (!_draggingCup) {
        if (event->isClick()) {
            hideCupTip();
            playSoundKey(kPlaceSound);
            cloneToCupPosition(node);
        } else {
            onScrollTouchEnded(node, event);
        }
        return;
    }
    _draggingCup = false;
    auto* held = dynamic_cast<Node*>(node->getUserObject());
    if (isOverTrigger(node)) {
        if (held) held->removeFromParent();
        node->setUserObject(nullptr);
        // The real cup goes home at once, although setCupPosNull then hides it, so that it is in
        // its place when another choice fades it back in.
        cup->restoreSavedPosition(0);
        node->setVisible(true);
        hideCupTip();
        playSoundKey(kPlaceSound);
        cloneToCupPosition(node);
        return;
    }
    // The belt is locked during the flight back, so that no new touch takes hold of a cup halfway;
    // the callback unlocks it.
    _beltActive = false;
    if (_placedCup)
        if (Node* shadow = shadowOf(_slotOutlines[static_cast<size_t>(_placedCup->getTag())])) shadow->setVisible(true);
    playSoundKey(kBackSound);
    // The callback holds the cup weakly and tests it before use; the belt is unlocked in either
    // case.
    const WeakRef<Node> home = node;
    node->runAction(
        Sequence::create({MoveTo::create(kFlyBackSeconds, cup->getSavedPosition()), CallFunc::create([this, home] {
                              Node* back = home.get();
                              if (back) {
                                  if (Node* shadow = shadowOf(back)) shadow->setVisible(true);
                                  // The copy in the hand goes and the real cup appears in the same
                                  // step, at the same place, so the change is not seen.
                                  if (auto* copy = dynamic_cast<Node*>(back->getUserObject())) copy->removeFromParent();
                                  back->setUserObject(nullptr);
                                  back->setVisible(true);
                              }
                              _beltActive = true;
                          })}));
}

void CupBelt::cloneToCupPosition(Node* cup) {
    _tipsEnabled = false;
    const int tag = cup->getTag();
    // A tag out of range or a missing outline ends the call here, with the earlier cup still in
    // the slot.
    if (tag < 0 || tag >= kCups) return;
    GXSkeletonAnimation* outline = _slotOutlines[static_cast<size_t>(tag)];
    if (!outline) return;
    GXBase* copy = outline->cloneToNode(_slotLayer, kPlacedZ, false, true);
    auto* placed = copy ? dynamic_cast<GXSkeletonAnimation*>(copy->nodeInstance()) : nullptr;
    if (!placed) return;
    placed->setPosition(outline->getPosition());
    if (Node* shadow = shadowOf(outline)) shadow->setVisible(true);
    // The outline it was cloned from is normally hidden, so visibility and opacity are set
    // outright.
    placed->setVisible(true);
    placed->setOpacity(255);
    placed->setTag(tag);
    if (_placedCup) {
        // The earlier cup's shadow goes with it, unless the same cup was placed again.
        const int earlier = _placedCup->getTag();
        if (earlier != tag && earlier >= 0 && earlier < kCups)
            if (Node* shadow = shadowOf(_slotOutlines[static_cast<size_t>(earlier)])) shadow->setVisible(false);
        _placedCup->removeFromParent();
    }
    _placedCup = placed;
    ParticleSystem* sparkle =
        GameUtils::playParticle(_placedCup, kPlaceParticle, kParticleOffset, _placedCup->getLocalZOrder() + 1, true);
    const float duration = sparkle ? sparkle->getDuration() : 0;
    // The second burst waits until the first has run its duration, or no time if there was none.
    // By then another cup may have been placed, so the member is read anew.
    runAction(Sequence::create({DelayTime::create(duration), CallFunc::create([this] {
                                    if (_placedCup)
                                        GameUtils::playParticle(_placedCup, kPlacedParticle, kParticleOffset,
                                                                _placedCup->getLocalZOrder() + 1, true);
                                })}));
    setCupPosNull(cup);
    showNextBtn();
}

// A cup and its shadow share a tag, so both vanish from every copy of the belt. Other hidden
// children fade in again: choosing tag 3 after tag 1 brings tag 1 back.
void CupBelt::setCupPosNull(Node* cup) {
    const int tag = cup->getTag();
    for (GXLayer* copy : _copies) {
        Node* cups = copy ? copy->getChildByName("cupLayer") : nullptr;
        if (!cups) continue;
        for (Node* child : cups->getChildren()) {
            if (child->getTag() == tag) {
                child->setVisible(false);
            } else if (!child->isVisible()) {
                Interaction::show(child, kShowFadeIn, 0, 1, kReturnFade, nullptr, nullptr);
            }
        }
    }
}

void CupBelt::showNextBtn() {
    // Changing the choice places a cup again, but the button is raised only for the first one.
    if (_nextShown) return;
    _nextShown = true;
    raiseShowNextButton();
}

void CupBelt::raiseBelt(float rise) {
    if (!_layerJson) return;
    playTimeline(_layerJson, "cupIn", nullptr);
    // The rise lasts exactly as long as the "cupIn" timeline, so both end together.
    const float seconds = _layerJson->getAnimationDuration("cupIn");
    _layerJson->runAction(Sequence::create(
        {Ease::create(MoveBy::create(seconds, Vec2(0, rise)), Easing::QuadOut), CallFunc::create([this] {
             // Copied only now, because the copies take the position and state that the belt has
             // at this moment; touches are let in after they exist.
             cloneScrollView();
             _beltActive = true;
         })}));
}

// Sinks each copy by itself, unlike raiseBelt, which moves the whole layout, so the rest of the
// layout stays. Before cloneScrollView has filled _copies there is nothing to sink.
void CupBelt::sendBeltAway(float drop) {
    _beltActive = false;
    if (_touchLayer) _touchLayer->setEnabled(false, true);
    for (GXLayer* copy : _copies) {
        if (!copy) continue;
        copy->setEnabled(false, true);
        copy->runAction(Sequence::create(
            {Ease::create(MoveBy::create(kSinkSeconds, Vec2(0, -drop)), Easing::QuadOut), Hide::create()}));
    }
}

}  // namespace marevo
