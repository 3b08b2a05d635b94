/*
 * Takes the child from lighting the stove to an egg that fries against a gauge while it can be
 * pushed around the pan. A chain of delayed actions leads from the switch to showEgg and
 * eggTouchClick, which starts the gauge and the Box2D world once the egg lies in the pan. From
 * then on update moves the egg, while fireOrExplode polls the gauge, blends the egg's looks and
 * records the doneness. The game ends by a tap on the burning switch or by the gauge running out;
 * both go through completeGame, which stops everything once, and then gotoEnd.
 */
#include "minigames/m045_frying_eggs.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/physics/physics_loader.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/box2d_bodies.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/stove_switch.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m045.json";
constexpr int kStep = 45;

// The world has no gravity.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
// Multiplied by mass, the pull feels the same whatever the egg shape weighs. The frequency and
// damping below make it a soft spring, so the egg trails the finger a little.
constexpr float kPullPerMass = 200;
constexpr float kPullHertz = 5;
constexpr float kPullDamping = 0.7f;
constexpr uint16_t kCategory = 1;
constexpr uint16_t kMask = 0xFFFF;
// In Box2D group 0 leaves collisions to category and mask, and this mask accepts every category,
// so egg and pan collide.
constexpr int16_t kGroup = 0;
constexpr const char* kPanShapes = "game/box2d/pot_oil2.plist";
constexpr const char* kEggShapes = "game/box2d/egg.plist";
constexpr const char* kPanShape = "pot_oil";
constexpr const char* kEggShape = "shir";

// The gauge: 10 s to show, 20 s from raw to burnt once the egg is in.
constexpr float kGaugeTime = 10;
constexpr float kFryTime = 20;
constexpr float kGaugeBelowTop = 50;
constexpr int kGaugeZ = 10000;

// Percent of the gauge where each zone begins, and how far each look fades in over it.
constexpr float kHalfDone = 50;
// Added to kHalfDone, this makes the half-done look fully opaque at 65 percent.
constexpr float kHalfDoneSpan = 15;
constexpr float kBurns = 85;
constexpr float kBurnSpan = 15;
constexpr float kOpaque = 255;

constexpr int kScoreGood = 100;
constexpr int kScoreEarlyOrLate = 80;
constexpr int kScoreBurnt = 60;

// These values also serve as skin names of the hint skeleton ("1" to "3"), so they must match its
// skins.
constexpr int kBurnt = 1;
constexpr int kHalfGood = 2;
constexpr int kGood = 3;

constexpr float kOilWait = 2;
constexpr float kEggWait = 1;
constexpr float kCrackSoundDelay = 0.2f;
constexpr float kPopDelay = 0.5f;
constexpr float kPopFade = 0.3f;
constexpr float kCheckEvery = 0.1f;
constexpr float kHintAfter = 1;
constexpr float kEndAfter = 2;
constexpr float kWrongStays = 2;
constexpr int kSmokeZ = 9999;
constexpr int kSparkleZ = 99999;

constexpr float kFirstArrowDelay = 2;

constexpr const char* kStoveSound = "P010:005";
constexpr const char* kCheckKey = "FireOrExplode";

}  // namespace

M045::M045(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

// The world is owned by a unique pointer and is destroyed here, where box2d.h makes its type
// complete.
M045::~M045() = default;

float M045::toMetres(float pixels) { return pixels / box2d::kPixelsPerMetre; }

// Bodies, touches and the node updates all use the game's own coordinates, so a node lying deeper
// in the layout is converted through world space first.
Vec2 M045::inGameSpace(Node* node) const {
    return convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

void M045::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);
    _layerJson->noClickMoveEffect();

    _eggLayer = _layerJson->getSubLayer("eggLayer");
    if (_eggLayer) {
        _eggLayer->setVisible(true);
        // The stages lie on top of each other. All start transparent except the raw one, and
        // fireOrExplode fades the later ones in.
        for (size_t i = 0; i < _eggStages.size(); ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "egg_%02zu", i + 1);
            _eggStages[i] = dynamic_cast<GXSprite*>(_eggLayer->getChildByName(name));
            if (_eggStages[i]) _eggStages[i]->setOpacity(0);
        }
        if (_eggStages[0]) _eggStages[0]->setOpacity(static_cast<uint8_t>(kOpaque));
        _eggLayer->setVisible(false);
        _eggLayer->noClickMoveEffect();
        _eggLayer->setMoveAble(true);
        // Touches stay off until the egg has popped into the pan and has a body to pull.
        _eggLayer->setEnabled(false, true);
        _eggLayer->setOnTouchAble(
            [this](Node* node, GXTouchEvent* e) { return onExplodeBox2dSpriteTouchAble(node, e); });
        _eggLayer->setOnWillMoveTo(
            [this](Node* node, GXTouchEvent* e) { return onExplodeBox2dSpriteWillMoveTo(node, e); });
        _eggLayer->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onExplodeBox2dSpriteTouchEnded(node, e); });
    }
    _egg = _layerJson->getSubSkeleton("egg");
    if (_egg) {
        // Can be tapped only after showEgg has brought it in.
        _egg->setEnabled(false, true);
        _egg->noClickMoveEffect();
        _egg->setClickAble(true);
        _egg->setOnClick([this](Node* node, GXTouchEvent* e) { eggTouchClick(node, e); });
    }
    _stove = StoveSwitch::find(_layerJson, [this](Node* node, GXTouchEvent* e) { buttonTouchClick(node, e); });
    _buttonOn = _stove.on;
    _buttonOff = _stove.off;
    _panOil = _layerJson->getSubSkeleton("a002_pan_oil");

    _gauge = ProgressSpecial::create(_layerJson, true, kGaugeTime);
    if (_gauge) {
        const Director& director = Director::instance();
        const Vec2 top = director.getVisibleOrigin() +
                         Vec2(director.getVisibleSize().width / 2, director.getVisibleSize().height - kGaugeBelowTop);
        _gauge->setPosition(_layerJson->convertToNodeSpace(top));
        // Added only if creating the gauge has not already given it a parent, since a node can
        // have just one.
        if (!_gauge->getParent()) _layerJson->addChild(_gauge, kGaugeZ);
        _gauge->setLocalZOrder(kGaugeZ);
    }
    _wrong = _layerJson->getSubSkeleton("hint_wrong");
    _hint = _layerJson->getSubSkeleton("hint");
    for (Node* hint : {static_cast<Node*>(_wrong), static_cast<Node*>(_hint)})
        if (hint) hint->setVisible(false);
}

void M045::beginGame() {
    MBase::beginGame();
    // The switch takes touches while the game still slides in; once the stove burns, the arrow waits for the egg.
    if (!_stoveLit) playButtonArrowTip(kFirstArrowDelay);
}

void M045::nextSetp() { raiseShowNextButton(); }

void M045::playButtonArrowTip(float delay) { _stove.playArrowTip(delay); }

void M045::stopButtonArrowTip() { _stove.stopArrowTip(); }

// Handles both faces of the switch, told apart by their user string: "off" lights the stove, "on"
// finishes the frying.
void M045::buttonTouchClick(Node* node, GXTouchEvent* /*event*/) {
    auto* button = dynamic_cast<GXButton*>(node);
    if (!button || !_buttonOn || !_buttonOff) return;
    if (button->getUserString() == "off") {
        _stoveLit = true;
        stopButtonArrowTip();
        playSoundKey("Other:009");
        _buttonOff->setVisible(false);
        _buttonOn->setVisible(true);
        // The burning switch stays dead until fireOrExplode enables it in the half-done zone, so
        // the child cannot stop while the egg is still raw.
        _buttonOn->setEnabled(false, true);
        _buttonOff->setEnabled(false, true);
        // The oil boils after 2 s and the egg comes 1 s later, 3 s after the tap.
        runAction(Sequence::create({DelayTime::create(kOilWait), CallFunc::create([this] {
                                        if (_panOil) _panOil->playAnimation("aniBoil", true, 0);
                                        playSoundKey(kStoveSound);
                                    }),
                                    DelayTime::create(kEggWait), CallFunc::create([this] { showEgg(); })}));
        return;
    }
    if (button->getUserString() != "on" || _completed || !_gauge) return;
    stopButtonArrowTip();
    // A tap in the half-done or the burning zone gives 80. The 60 points are given only when the
    // gauge runs out.
    addScore(_gauge->isInGoodArea(false) ? kScoreGood : kScoreEarlyOrLate);
    playSoundKey("Common:button");
    completeGame();
    showHint();
    gotoEnd();
}

// The wait equals the timeline's length, so the egg becomes tappable just as it comes to rest.
void M045::showEgg() {
    playTimeline(_layerJson, "eggIn", nullptr);
    const float length = _layerJson->getAnimationDuration("eggIn");
    runAction(Sequence::create({DelayTime::create(length), CallFunc::create([this] {
                                    if (_egg) _egg->setEnabled(true, true);
                                    // Scheduled under a key so that completeGame can stop this
                                    // check by name.
                                    _layerJson->schedule([this](float seconds) { fireOrExplode(seconds); }, kCheckEvery,
                                                         kCheckKey);
                                })}));
}

void M045::eggTouchClick(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_egg) return;
    // Switched off at once: a second tap would run the whole cracking chain again.
    _egg->setEnabled(false, true);
    playTimeline(_layerJson, "egg01", nullptr);
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem("P020:021"))
        Common::sound.play("P020:021", row->duration, kCrackSoundDelay, row->loop, row, 1);
    const float knock = _layerJson->getAnimationDuration("egg01");
    const float over = _layerJson->getAnimationDuration("egg02");
    // Built first but placed last in the sequence below, after the knock and the "egg02" timeline.
    auto opened = CallFunc::create([this] {
        playSoundKey("P020:023");
        _egg->playAnimation("aniAct_02", false, 0);
        if (!_eggLayer) return;
        Interaction::show(_eggLayer, kShowElasticPop, kPopDelay, 1, kPopFade, nullptr, CallFunc::create([this] {
                              playSoundKey("P010:006");
                              _egg->playAnimation("aniIdle_02", true, 0);
                              playTimeline(_layerJson, "eggAway", nullptr);
                              showProgress();
                              // Called only after the pop has finished, because the egg's body
                              // takes its start position from where the layer lies now.
                              initBox2d();
                              scheduleUpdate();
                              _eggLayer->setEnabled(true, true);
                          }));
    });
    runAction(Sequence::create({DelayTime::create(knock), CallFunc::create([this] {
                                    _egg->playAnimation("aniAct_01", false, 0);
                                    playTimeline(_layerJson, "egg02", nullptr);
                                }),
                                DelayTime::create(over), opened}));
}

// The gauge was created with 10 s. Its time is changed to 20 s for both values of the flag before
// the marks start running.
void M045::showProgress() {
    if (!_gauge) return;
    _gauge->showProgress();
    _gauge->setTime(kFryTime, false);
    _gauge->setTime(kFryTime, true);
    _gauge->runAllMark();
}

void M045::initBox2d() {
    _world = std::make_unique<b2World>(b2Vec2(0, 0));
    b2BodyDef ground;
    // An empty static body that serves as the fixed end of the joint dragging the egg.
    _groundBody = _world->CreateBody(&ground);
    PhysicsLoader* shapes = PhysicsLoader::getInstance();
    // The loader is a shared instance, so it is reset before this game's shapes are added.
    shapes->reset();
    shapes->addShapesWithFile(kPanShapes);
    shapes->addShapesWithFile(kEggShapes);

    if (GXSprite* pan = _layerJson->getSubSprite("a001_pan")) {
        const Vec2 at = inGameSpace(pan);
        b2BodyDef panDef;
        // Static, so the pan holds the egg in without being pushed away itself.
        panDef.type = b2_staticBody;
        panDef.position.Set(toMetres(at.x), toMetres(at.y));
        _panBody = _world->CreateBody(&panDef);
        pan->setUserData(_panBody);
        shapes->addFixturesToBody(_panBody, kPanShape, kCategory, kMask, kGroup);
    }
    if (!_eggLayer) return;
    const Vec2 at = inGameSpace(_eggLayer);
    b2BodyDef eggDef;
    eggDef.type = b2_dynamicBody;
    eggDef.position.Set(toMetres(at.x), toMetres(at.y));
    // The body carries its node so that the node can be moved after each step. The pan never moves
    // and gets no such link.
    eggDef.userData.pointer = reinterpret_cast<uintptr_t>(_eggLayer);
    _eggBody = _world->CreateBody(&eggDef);
    _eggLayer->setUserData(_eggBody);
    shapes->addFixturesToBody(_eggBody, kEggShape, kCategory, kMask, kGroup);
}

// With no gravity the egg moves only through the finger's pull and its contacts. The layer is
// placed after the step, so it shows the new position.
void M045::update(float seconds) {
    if (!_world) return;
    _world->Step(seconds, kVelocityIterations, kPositionIterations);
    box2d::moveNodesToBodies(*_world, this);
}

// One joint at a time: while one exists, a further touch is accepted but does not create another.
bool M045::onExplodeBox2dSpriteTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (_mouseJoint || !_world || !_eggBody) return true;
    const Vec2 at = convertTouchToNodeSpace(event->touch) / box2d::kPixelsPerMetre;
    _mouseJoint = box2d::pullBody(*_world, _groundBody, _eggBody, at, kPullPerMass, kPullHertz, kPullDamping);
    return true;
}

bool M045::onExplodeBox2dSpriteWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (_mouseJoint) {
        const Vec2 at = convertTouchToNodeSpace(event->touch);
        _mouseJoint->SetTarget(b2Vec2(toMetres(at.x), toMetres(at.y)));
    }
    // The layer follows its body, not the finger; moving it here as well would pull the two apart.
    return false;
}

void M045::onExplodeBox2dSpriteTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_mouseJoint || !_world) return;
    _world->DestroyJoint(_mouseJoint);
    // Must be cleared along with the joint, as the next touch creates a new one only if this is
    // null.
    _mouseJoint = nullptr;
}

// Runs ten times a second and may see the same zone many times, so one-time effects are guarded by
// their own flags.
void M045::fireOrExplode(float /*seconds*/) {
    if (!_gauge || _completed) return;
    const float p = _gauge->getPercent(false);
    auto fade = [this](size_t stage, float opacity) {
        // The fade formulas run past the range: 70 percent in the half-done formula gives 340.
        // Clamping keeps the cast to a byte valid.
        if (_eggStages[stage]) _eggStages[stage]->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.f, kOpaque)));
    };
    auto hide = [this](size_t stage) {
        if (_eggStages[stage]) _eggStages[stage]->setVisible(false);
    };
    if (_gauge->isInNotGoodArea(false)) {
        // Grows evenly over the first half: 20 percent gives an opacity of 102.
        fade(1, p * kOpaque / kHalfDone);
    } else if (_gauge->isInHalfGoodArea(false)) {
        _doneness = kHalfGood;
        if (_buttonOn) _buttonOn->setEnabled(true, true);
        // By now the next look covers the raw one, so it can be dropped without a visible jump.
        hide(0);
        fade(2, (p - kHalfDone) * kOpaque / kHalfDoneSpan);
    } else if (_gauge->isInGoodArea(false)) {
        _doneness = kGood;
        if (!_goodReached) {
            _goodReached = true;
            playButtonArrowTip(0);
        }
        hide(1);
    } else if (_gauge->isInBurntArea(false)) {
        _doneness = kBurnt;
        if (!_burningSeen && _eggLayer) {
            _burningSeen = true;
            GameUtils::playParticle(_eggLayer, "particles/smoke01.plist", Vec2(), kSmokeZ, true);
        }
        // At 91 percent this gives 102, and the burnt look is fully opaque at 100.
        fade(3, (p - kBurns) * kOpaque / kBurnSpan);
        if (_gauge->isEnd(false)) {
            // Added just once, because showWrong completes the game and later checks return at the
            // top.
            addScore(kScoreBurnt);
            showWrong();
        }
    }
}

// Reached from the switch and from the burnt egg; the flag lets only the first call through.
void M045::completeGame() {
    if (_completed) return;
    _completed = true;
    stopSoundKey(kStoveSound);
    _layerJson->setEnabled(false, true);
    if (_buttonOff) {
        _buttonOff->setVisible(true);
        _buttonOff->setEnabled(false, true);
    }
    if (_buttonOn) {
        _buttonOn->setVisible(false);
        _buttonOn->setEnabled(false, true);
    }
    if (_eggLayer) _eggLayer->setEnabled(false, true);
    // The finger may still be holding the egg. With the pointer cleared, its later moves and
    // release do nothing.
    if (_mouseJoint && _world) {
        _world->DestroyJoint(_mouseJoint);
        _mouseJoint = nullptr;
    }
    // Box2D forbids this during a step; the callers here are a tap and the scheduled check, both
    // outside it.
    if (_eggBody) _eggBody->SetEnabled(false);
    _layerJson->unschedule(kCheckKey);
    stopButtonArrowTip();
    if (_gauge) _gauge->pauseAllMark();
    if (_eggLayer) GameUtils::playParticle(_eggLayer, "particles/step01.plist", Vec2(), kSparkleZ, true);
}

void M045::showHint() {
    runAction(Sequence::create(
        {DelayTime::create(kHintAfter), CallFunc::create([this] {
             // Without a recorded doneness there is no matching skin or sound, so nothing is
             // shown.
             if (_doneness < kBurnt || _doneness > kGood) return;
             if (_hint && _eggLayer) {
                 _hint->setPosition(_eggLayer->getPosition());
                 _hint->setVisible(true);
                 _hint->skeleton().setSkin(std::to_string(_doneness));
                 // After a change of skin the slots must be reset, or they keep showing the old
                 // skin's attachments.
                 _hint->skeleton().setSlotsToSetupPose();
                 _hint->playAnimation("animation", false, 0);
             }
             playSoundKey(_doneness == kBurnt ? "Mc:119" : _doneness == kHalfGood ? "Mc:117" : "Mc:120");
         })}));
}

// Ends the game for an egg left to burn. The sign stays 2 s and gotoEnd adds 2 s more, so
// completion comes 4 s after the gauge ran out.
void M045::showWrong() {
    completeGame();
    if (!_wrong) {
        gotoEnd();
        return;
    }
    if (_eggLayer) _wrong->setPosition(_eggLayer->getPosition());
    _wrong->setVisible(true);
    playSoundKey("Common:004");
    _wrong->playAnimation("aniApp", false, 0);
    // Queued behind "aniApp", so the idle loop starts when the appearance has finished.
    _wrong->addAnimation("aniIdle", true, 0, 0);
    runAction(Sequence::create({DelayTime::create(kWrongStays), CallFunc::create([this] {
                                    _wrong->playAnimation("aniAway", false, 0);
                                    gotoEnd();
                                })}));
}

void M045::gotoEnd() {
    // Longer than kHintAfter, which leaves the doneness hint 1 s on screen before the game ends.
    runAction(Sequence::create({DelayTime::create(kEndAfter), CallFunc::create([this] { endGame(); })}));
}

void M045::endGame() {
    // Makes a second call harmless, so completion is raised only once.
    if (_ended) return;
    _ended = true;
    MBase::endGame();
    if (_layerJson) _layerJson->setEnabled(false, true);
    raiseComplete();
}

}  // namespace marevo
