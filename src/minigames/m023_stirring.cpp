// The child's side of the soup: the tray of three foods that are carried to the pot, and the stirring.
#include "core/common.h"
#include "core/game_utils.h"
#include "core/particle_system_quad_ex.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/nodes/particle_system.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/m023_soup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace marevo {
namespace {

constexpr int kSlots = 3;
constexpr int kCarriedZ = 200;
constexpr int kLayerZ = 999;
// This gap is in milliseconds, while the action times below are in seconds.
constexpr int kPickGapMs = 500;
constexpr float kPickMove = 0.1f;
constexpr float kBoardMove = 0.5f;
constexpr float kBoardOut = 400;
constexpr float kBack = 0.3f;
constexpr float kToPot = 0.2f;
constexpr float kFadeIn = 0.3f;
constexpr float kShakerTilt = -110;
constexpr float kShakerTiltMore = -140;
constexpr float kShakerTurn = 0.15f;
constexpr float kShaking = 1.2f;
constexpr float kShakerBack = 0.3f;
constexpr float kPourFor = 2;
constexpr float kPourAfter = 0.5f;
constexpr float kParticleLife = 2;
constexpr Vec2 kParticleOffset{35, 35};
constexpr float kShakeTime = 0.15f;
constexpr float kStirArrowAfter = 2;
constexpr float kFullTurn = 360;
// The pot turns half as far as the finger sweeps.
constexpr float kPotPerFinger = -0.5f;

const char* const kPlate = "1";
const char* const kShaker = "2";
const char* const kBowl = "3";

// The layout stores settings as node names: the first child of the node called `list` carries the
// value in its own name. A null ware, a missing list or an empty list gives an empty string, which
// callers read as "not set".
std::string firstChildName(Node* ware, const char* list) {
    Node* node = ware ? ware->getChildByName(list) : nullptr;
    return node && !node->getChildren().empty() ? node->getChildren().front()->getName() : std::string();
}

GXBase* baseOf(Node* node) { return GXBase::convertToGXBase(node); }

// Finds the tray slot a ware was cloned for, through the user reference set in resetBoardByIdx. It
// is null once that reference has been cleared, so callers check it before use.
Node* slotOf(Node* ware) { return dynamic_cast<Node*>(baseOf(ware) ? baseOf(ware)->getUserRef() : nullptr); }

void showNode(Node* ware, const char* child, bool visible) {
    if (Node* node = ware->getChildByName(child)) node->setVisible(visible);
}

}  // namespace

bool M023::isInsidePot(const Touch* touch) const {
    // The layer's own box: the pieces floating in it reach no further than the pot.
    if (!_touchLayer || !touch) return false;
    // getBoundingBox is in the coordinates of the layer's parent, so the touch is converted to the
    // parent's space and not to the layer's own. The test thus keeps working while the layer is
    // rotated by stirring.
    return _touchLayer->getBoundingBox().contains(_touchLayer->getParent()->convertTouchToNodeSpace(touch));
}

// A ware's tag is its food number, set in resetBoardByIdx. The result is null when that food is
// not on the tray.
Node* M023::wareOfFood(int food) const {
    for (Node* ware : _trayWares)
        if (ware->getTag() == food) return ware;
    return nullptr;
}

// Offers the due food together with two others in random order. Stirring is no food to carry, so
// it is left out of the candidates. `_stepFoods` must leave at least two candidates, because the
// first two are read by index.
void M023::randomWareFood() {
    const int due = dueFood();
    std::vector<int> candidates;
    for (int food : _stepFoods)
        if (food != due && food != kStirFood) candidates.push_back(food);
    shuffleFoods(candidates);
    std::vector<int> offered{due, candidates[0], candidates[1]};
    shuffleFoods(offered);
    resetBoardByIdx(offered);
}

// Fills slot i with a clone of the model for foods[i - 1]. Slot names count from 1 and food
// numbers from 0, so food 4 in the first slot puts a clone of "mode05" at "ware_01". `foods` needs
// three entries; a slot or model that the layout lacks is skipped.
void M023::resetBoardByIdx(const std::vector<int>& foods) {
    if (_trayWares.size() >= kSlots) {
        for (Node* ware : _trayWares) {
            baseOf(ware)->setUserRef(nullptr);
            ware->removeFromParent(true);
        }
        _trayWares.clear();
    }
    char name[32];
    for (int i = 1; i <= kSlots; ++i) {
        std::snprintf(name, sizeof name, "ware_%02d", i);
        GXSprite* slot = _layerJson->getSubSprite(name);
        std::snprintf(name, sizeof name, "mode%02d", foods[i - 1] + 1);
        GXBase* model = _layerJson->getSubBase(name);
        if (!slot || !model) continue;
        GXBase* clone = model->cloneToNode(slot->getParent(), slot->getLocalZOrder(), true, true);
        Node* ware = clone->nodeInstance();
        if (!ware) continue;
        ware->setPosition(slot->getPosition());
        ware->setVisible(true);
        slot->saveCurrentPosition();
        // The slot's own picture stays hidden under the ware; onWareLayerTouchAble shows it when a
        // plate is lifted off.
        slot->setVisible(false);
        // Position and z-order are saved before any touch can move the clone. pourWare and
        // resumeToSavePos send it back to this position, and resumeToSavePos also restores the
        // z-order.
        clone->saveCurrentPosition();
        clone->saveCurrentZOrder();
        ware->setTag(foods[i - 1]);
        clone->setUserRef(slot);
        clone->noClickMoveEffect();
        clone->setEnabled(true, true);
        clone->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onWareLayerTouchAble(node, event); });
        clone->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onWareLayerWillMoveTo(node, event); });
        clone->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onWareLayerTouchEnded(node, event); });
        _trayWares.push_back(ware);
    }
}

// Slides the tray back to its saved position. Running actions are stopped first, so that a slide
// out still under way does not pull against this one.
void M023::boardRunInAction() {
    if (!_salver) return;
    Common::sound.play("Common:001");
    _salver->stopAllActions();
    _salver->runAction(Ease::create(MoveTo::create(kBoardMove, _salver->getSavedPosition()), Easing::BackOut));
}

// Slides the tray 400 units to the right of its saved position. The target is counted from the
// saved position and not from the current one, so repeated calls do not push it further out.
void M023::boardRunOutAction() {
    if (!_salver) return;
    Common::sound.play("Common:001");
    _salver->stopAllActions();
    _salver->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kBoardMove, _salver->getSavedPosition() + Vec2(kBoardOut, 0)), Easing::BackIn),
         CallFunc::create([this] {
             // A ware may still be under the finger when its tray has gone; its touch is ended
             // here so that the drag does not outlive the tray.
             if (_draggedWare && _wareTouch) baseOf(_draggedWare)->endThisTouch(_wareTouch.get());
         })}));
}

// Starts carrying a ware. The finger moves the carry point and the ware follows that point, so
// later tilts and shakes of the point move the ware with it. The pick is refused while wares are
// locked, within 500 ms of the last one, or while another ware is held.
bool M023::onWareLayerTouchAble(Node* node, GXTouchEvent* event) {
    if (_waresLocked || !GXUtils::canClick("M023_Touch", kPickGapMs) || _holding || !_carryPoint) return false;
    _holding = true;
    Common::sound.play("Common:000");
    // Stays -1 until the pot accepts the ware; onWareLayerTouchEnded then stores the food number
    // here.
    _operation = -1;
    node->setLocalZOrder(kCarriedZ);
    _carryPoint->stopAllActions();
    _carryPoint->setRotation(0);
    // The carry point first jumps to the ware and then glides to the finger in 0.1 s. If the ware
    // were attached before this, it would jump to wherever the point was last left.
    _carryPoint->setPosition(_carryPoint->getParent()->convertToNodeSpace(baseOf(node)->getPositionWorld()));
    baseOf(node)->followNode(_carryPoint, Vec2(), true, true);
    _carryPoint->runAction(
        MoveTo::create(kPickMove, _carryPoint->getParent()->convertToNodeSpace(event->touch->getLocation())));
    showNode(node, "addtionItem", false);
    if (Node* slot = slotOf(node)) slot->setVisible(firstChildName(node, "classType") == kPlate);
    _draggedWare = node;
    _wareTouch = event->touch;
    return true;
}

// Moves the carry point and leaves the ware itself alone, since it follows. The short glide from
// the pick is stopped first, as it would otherwise keep pulling the point to the place of the
// first touch.
bool M023::onWareLayerWillMoveTo(Node* node, GXTouchEvent* event) {
    if (_carryPoint && node == _draggedWare) {
        _carryPoint->stopAllActions();
        _carryPoint->setPosition(_carryPoint->getParent()->convertToNodeSpace(event->touch->getLocation()));
        _wareTouch = event->touch;
    }
    return false;
}

// Decides what a release means. Outside the pot the ware goes straight back; inside, the due food
// of an open step is poured, while a wrong food or a closed step gets a shake before the return. A
// ware other than the dragged one is ignored.
void M023::onWareLayerTouchEnded(Node* node, GXTouchEvent* event) {
    const std::string kind = firstChildName(node, "classType");
    const bool inPot = isInsidePot(event->touch);
    if (node == _draggedWare) {
        if (!inPot) {
            resumeToSavePos(node, kind);
        } else if (!_stepClosed && node->getTag() == dueFood()) {
            _operation = node->getTag();
            // Locks the tray before the pour starts, so that no second ware can be picked up while
            // this one is over the pot.
            _waresLocked = true;
            pourWare(node, kind, _stepIndex);
        } else {
            shakeBack(node, kind);
        }
    }
    _draggedWare = nullptr;
    _wareTouch = nullptr;
}

// Plays the pour for the ware's kind: a plate fades out, a shaker tilts and sprinkles, and
// anything else runs the skeleton animations named in the layout. Each branch ends the step first
// and then sends the ware home. The callbacks hold a RefPtr because the ware may leave the tray
// before they run.
void M023::pourWare(Node* node, const std::string& kind, int step) {
    RefPtr<Node> ware(node);
    GXBase* base = baseOf(node);
    // The pour ends its own step only: when the bar has closed that step meanwhile, the next one stays open.
    auto ends = [this, step] {
        if (_stepIndex == step) itemMoveOut();
    };
    // Detaches the ware from the carry point before moving it, since following and moving would
    // both set its position. With a duration of 0 it is put in place at once and returns early,
    // leaving the extra item and the slot as they are.
    auto home = [this, ware, kind](float duration, bool showExtra) {
        GXBase* moved = baseOf(ware.get());
        moved->followNode(nullptr, Vec2(), false, false);
        ware->stopAllActions();
        ware->setRotation(0);
        if (duration <= 0) {
            ware->setPosition(moved->getSavedPosition());
            return;
        }
        ware->runAction(MoveTo::create(duration, moved->getSavedPosition()));
        // Runs beside the move with the same duration, so the extra item appears and the slot
        // picture goes when the ware arrives.
        ware->runAction(Sequence::create({DelayTime::create(duration), CallFunc::create([ware, showExtra] {
                                              showNode(ware.get(), "addtionItem", showExtra);
                                              if (Node* slot = slotOf(ware.get())) slot->setVisible(false);
                                          })}));
    };
    // Without a drop point the pour happens where the ware was released.
    const Vec2 drop = _dropPoint ? _dropPoint->getPosition() : _carryPoint->getPosition();
    if (kind == kPlate) {
        base->runActionFadeOut(kFadeIn, 0, false, 0, false);
        runAction(Sequence::create({DelayTime::create(kFadeIn), CallFunc::create([ends, home] {
                                        ends();
                                        home(0, false);
                                    })}));
        return;
    }
    if (kind == kShaker) {
        const std::string particle = firstChildName(node, "particleName");
        RefPtr<Node> carry(_carryPoint);
        // The actions run on the carry point and the ware copies them. The step ends after 0.2 +
        // 0.15 + 0.15 + 1.2 + 0.3 = 2 s, when the shaker is upright again.
        _carryPoint->runAction(Sequence::create(
            {MoveTo::create(kToPot, drop), RotateTo::create(kShakerTurn, kShakerTilt),
             RotateTo::create(kShakerTurn, kShakerTiltMore),
             CallFunc::create([this, carry, particle] { playParticle(carry.get(), particle); }),
             DelayTime::create(kShaking), RotateTo::create(kShakerBack, 0), CallFunc::create([ends, home] {
                 ends();
                 home(kBack, true);
             })}));
        return;
    }
    const std::string begin = firstChildName(node, "beginAni");
    const std::string idle = firstChildName(node, "idleAni");
    const std::string end = firstChildName(node, "endAni");
    const std::string change = firstChildName(node, "waterChange");
    const std::string waterIdle = firstChildName(node, "waterIdle");
    auto* pourer = dynamic_cast<GXSkeletonAnimation*>(node->getChildByName("mainItem"));
    RefPtr<GXSkeletonAnimation> main(pourer);
    GXSkeletonAnimation* water = _water;
    // Of the wares that reach this branch, just the bowl gets its extra item shown again after the
    // pour.
    const bool again = kind == kBowl;
    _carryPoint->runAction(
        Sequence::create({MoveTo::create(kToPot, drop), CallFunc::create([main, begin, idle, change, waterIdle, water] {
                              // The soup's own change counts only when both water animations are
                              // named; the same test picks the sound here and starts the water
                              // below.
                              Common::sound.play(!change.empty() && !waterIdle.empty() ? "P020:010" : "Other:011");
                              if (main && !begin.empty()) {
                                  main->playAnimation(begin, false, 0);
                                  if (!idle.empty()) main->addAnimation(idle, true, 0, 0);
                              }
                              if (water && !change.empty() && !waterIdle.empty()) {
                                  water->playAnimation(change, false, 0);
                                  water->addAnimation(waterIdle, true, 0, 0);
                              }
                          }),
                          DelayTime::create(kPourFor), CallFunc::create([main, begin, end] {
                              if (!main) return;
                              if (!end.empty())
                                  main->playAnimation(end, false, 0);
                              else if (!begin.empty())
                                  main->playAnimationReverse(begin, false);
                          }),
                          DelayTime::create(kPourAfter), CallFunc::create([ends, home, again] {
                              ends();
                              home(kBack, again);
                          })}));
}

// Refuses a ware by shaking the carry point it follows. The offsets -10, +10, +5 and -5 add up to
// 0, so after 0.6 s the point is where it started and the return begins from there.
void M023::shakeBack(Node* ware, const std::string& kind) {
    RefPtr<Node> held(ware);
    _carryPoint->runAction(
        Sequence::create({MoveBy::create(kShakeTime, Vec2(-10, 0)), MoveBy::create(kShakeTime, Vec2(10, 0)),
                          MoveBy::create(kShakeTime, Vec2(5, 0)), MoveBy::create(kShakeTime, Vec2(-5, 0)),
                          CallFunc::create([this, held, kind] { resumeToSavePos(held.get(), kind); })}));
}

// Takes a ware back to the tray without ending the step. It is detached from the carry point
// first, so that the move home is the one thing setting its position.
void M023::resumeToSavePos(Node* ware, const std::string& kind) {
    Common::sound.play("Common:006");
    GXBase* base = baseOf(ware);
    base->followNode(nullptr, Vec2(), false, false);
    RefPtr<Node> held(ware);
    ware->runAction(
        Sequence::create({MoveTo::create(kBack, base->getSavedPosition()), CallFunc::create([this, held, kind] {
                              // Released on arrival and not at the start, so no other ware can be
                              // picked up during the flight. The z-order also waits until now,
                              // which keeps the ware above its neighbours on the way.
                              _holding = false;
                              baseOf(held.get())->restoreSavedZOrder();
                              showNode(held.get(), "addtionItem", kind == kPlate || kind == kShaker || kind == kBowl);
                              if (Node* slot = slotOf(held.get())) slot->setVisible(false);
                          })}));
}

void M023::playParticle(Node* node, const std::string& name) {
    Common::sound.play("P040:017");
    // The shaker's dust belongs to the pot's picture: above the tray, below the timing bar.
    ParticleSystemQuadEx* particle = ParticleSystemQuadEx::create(("particles/" + name + ".plist").c_str(), true);
    if (!particle) return;
    // The node's position is in its parent's space, so it goes through world space to the layout,
    // where the particles are added.
    const Vec2 at = _layerJson->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
    particle->setPosition(at - kParticleOffset);
    _layerJson->addChild(particle, kLayerZ);
    particle->runAction(Sequence::create({DelayTime::create(kParticleLife), RemoveSelf::create()}));
}

// Accepts a stir only while stirring is the due step and is not locked. The starting point is
// stored because each move is measured from the one before it.
bool M023::onTouchLayerTouchAble(Node*, GXTouchEvent* event) {
    if (dueFood() != kStirFood || _stirLocked) return false;
    _stirPrevious = event->touch->getLocation();
    _stirTouch = event->touch;
    if (_mixArrow) _mixArrow->stopTipAni();
    return true;
}

bool M023::onTouchLayerWillMoveTo(Node*, GXTouchEvent* event) {
    if (_stirLocked || dueFood() != kStirFood) return false;
    if (!Common::sound.isPlaying("P060:003")) Common::sound.play("P060:003");
    _stirTouch = event->touch;
    const Vec2 location = event->touch->getLocation();
    const Vec2 from = _stirCentre - _stirPrevious;
    const Vec2 to = _stirCentre - location;
    // The cross and dot products of the two arms give the signed angle between them, with no jump
    // where a plain angle would wrap at 180 degrees. With the centre at (0, 0), a finger going
    // from (100, 0) to (0, 100) gives cross 10000 and dot 0: 90 degrees, so the pot turns by -45.
    const float angle = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    const float turn = angle * 180 / static_cast<float>(M_PI) * kPotPerFinger;
    _touchLayer->setRotation(_touchLayer->getRotation() + turn);
    _stirPrevious = location;
    // The sum is signed, so stirring back and forth cancels out. A full turn of 360 degrees needs
    // 720 degrees of finger sweep in one direction, and the three turns that end the step need
    // 2160.
    _stirSum += turn;
    if (std::fabs(_stirSum) >= kFullTurn) {
        _stirSum = 0;
        ++_turns;
        changeSoup();
        if (_turns >= 3) {
            if (_changeFlags[_stepIndex] == 1) ++_soupIndex;
            // The turn count is cleared and the operation stored before itemMoveOut ends the step.
            // The touch is ended last, so that the same drag does not go on into what follows.
            _turns = 0;
            _operation = kStirFood;
            Touch* touch = event->touch;
            itemMoveOut();
            _touchLayer->endThisTouch(touch);
        }
    }
    return false;
}

// Brings the hint arrow back after 2 s if the child lets go before the stirring is done; the next
// touch stops it again.
void M023::onTouchLayerTouchEnded(Node*, GXTouchEvent*) {
    if (!_stepHandled && dueFood() == kStirFood) playMixArrow(kStirArrowAfter);
    _stirTouch = nullptr;
}

}  // namespace marevo
