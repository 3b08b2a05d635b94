/*
 * Runs one deep-frying game as a chain of delayed actions and callbacks. The button click starts
 * the boil, which leads to showSteak(); once the food has landed, the gauge starts and
 * fireOrExplode() polls it to blend the food's pictures. Until the tongs grip it, the food follows
 * a Box2D body that the finger pulls through a joint, and update() copies bodies back to nodes. At
 * half done the layout slides aside and the tongs arrive; laying the food on the paper scores and
 * completes the game. The flags _active, _dragAllowed and _foodGripped decide which callbacks may
 * act, so their order of change matters.
 */
#include "minigames/m004_deep_frying.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/particle_system_quad_ex.h"
#include "core/tip_arrow_sprite.h"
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

#include <fmt/format.h>

#include <numbers>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m004.json";

// What differs between the foods: the layer in the layout, the name pattern of its pictures and
// the collision shape. The pattern is filled with 1 to 4, so pork uses pork_01 to pork_04.
struct Food {
    const char* layer;
    const char* pictures;  // format of the four pictures: raw, light, done, burnt
    const char* shape;
};
constexpr Food kPork{"porkLayer", "pork_{:02d}", "pork_flour"};
constexpr Food kFish{"fishLayer", "fish_{:02d}", "fish_flour"};
constexpr Food kDrumstick{"drumstickLayer", "drumstick_{:02d}", "drumstick_05"};
// Named because this dish also differs outside the table: it has its own seat in the tongs and a
// longer, starred ending.
constexpr eGameType kDrumstickDish = 21;

// The one place that ties a dish number to a food. Null means the dish cannot be played here, and
// serves() and create() rest on that answer.
const Food* foodOf(eGameType dish) {
    switch (dish) {
        case 13: return &kPork;
        case 14: return &kFish;
        case kDrumstickDish: return &kDrumstick;
        default: return nullptr;
    }
}

constexpr const char* kShapeFiles[] = {"game/box2d/flour_pork.plist", "game/box2d/pot_oil.plist",
                                       "game/box2d/drumstick.plist", "game/box2d/fish_flour.plist"};
constexpr const char* kPotShape = "pot_oil";
// Pot and food share these values: category 1 is in the mask of either, so they collide, and group
// 0 leaves that decision to category and mask.
constexpr uint16_t kCategory = 1;
constexpr uint16_t kMask = 0xffff;
constexpr int16_t kGroup = 0;

// The world: no gravity, 32 pixels a metre.
constexpr float kPixelsPerMetre = 32;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
// Box2D angles are in radians and turn the other way from node rotation, so callers divide by this
// and negate: a node at 90 degrees gives a body at about -1.57.
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
// A finger pulls the food on a soft spring.
constexpr float kPullPerMass = 200;
constexpr float kPullHertz = 5;
// A damping ratio below 1 lets the food overshoot the finger slightly before it settles.
constexpr float kPullDamping = 0.7f;

// The gauge: two cursors, of which the first decides; the food takes 20 s from raw to burnt through.
constexpr float kGaugeTime = 10;
// Replaces kGaugeTime on both cursors when the food lands.
constexpr float kFryTime = 20;
constexpr float kGaugeFromTop = 100;
constexpr int kGaugeZ = 500;
// Limits in percent for changing pictures. If the cursor runs evenly through the 20 s, they fall
// at 10, 13, 17 and 20 s.
constexpr float kHalfDone = 50, kGood = 65, kBurnt = 85, kFull = 100;
constexpr float kOpaque = 255;
// At an even pace, one tick is 0.5 % of the 20 s, or about 2.5 of 255 opacity levels in the first
// half, so the browning looks smooth.
constexpr float kFireInterval = 0.1f;
// Scheduling and unscheduling must use this same key on the layout, or the polling would outlive
// the game.
constexpr const char* kFireKey = "FireOrExplode";

constexpr int kScoreGood = 100;
constexpr int kScoreOff = 80;
constexpr int kScoreBurnt = 60;

// The stove: the oil boils 2 s after the switch, the food comes a second later.
constexpr float kBoilDelay = 2;
constexpr float kFoodDelay = 1;
constexpr float kArrowFirstDelay = 3;
constexpr float kArrowInterval = 2;
constexpr Vec2 kArrowOffset{50, 50};
constexpr float kArrowRotation = -45;
constexpr int kOnTopZ = 9999;
constexpr int kLiftedZ = 999999;
constexpr int kStarsZ = 99999;

// The drop: once the food lies in the oil it rests, then swells back to its size.
constexpr float kSettleDelay = 2;
constexpr float kSettleTime = 1;

// Half done: the layout makes room on the right for the paper, and the tongs come in.
constexpr float kTongsOffscreen = 600;
// Bodies do not move with the layout, so destroyBoxWorld() has to place them again after this
// shift.
constexpr Vec2 kShift{-300, 0};
constexpr float kShiftTime = 0.5f;
constexpr float kTongsInTime = 1;
constexpr float kClipperTipDelay = 3;
constexpr float kClipperTipInterval = 3;
constexpr float kPaperSwayInterval = 5;
constexpr float kIntoTongsTime = 0.2f;
constexpr float kTongsGripAngle = 30;
constexpr float kTongsGripTime = 0.5f;
constexpr float kTongsBackTime = 0.2f;
constexpr float kOnPaperScale = 0.9f;
constexpr float kOnPaperScaleTime = 0.2f;
constexpr float kDrumstickCompleteDelay = 3;

constexpr const char* kSwitchSound = "Other:009";
constexpr const char* kBoilSound = "Other:007";
constexpr const char* kSplashSound = "Other:008";
constexpr const char* kFrySound = "P010:006";
constexpr const char* kGripSound = "P010:012";
constexpr const char* kBackInOilSound = "P010:003";
constexpr const char* kSizzleSound = "P010:005";
constexpr const char* kPickSound = "Common:000";
constexpr const char* kLaidSound = "Common:002";
constexpr const char* kOilParticle = "particles/oil.plist";
constexpr const char* kSmokeParticle = "particles/smoke01.plist";
constexpr const char* kCorrectParticle = "particles/correct02.plist";
constexpr const char* kStepParticle = "particles/step01.plist";

CallFunc* call(std::function<void()> function) { return CallFunc::create(std::move(function)); }

}  // namespace

bool M004::serves(eGameType gameType) { return foodOf(gameType) != nullptr; }

// Null for a dish outside the table, before anything is built, and also when init() fails.
M004* M004::create(eGameType gameType) {
    if (!serves(gameType)) return nullptr;
    M004* game = make<M004>(gameType);
    return game->init() ? game : nullptr;
}

M004::M004(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(4)) {}

M004::~M004() {
    // No more steps may be asked for once the world is being taken down.
    unscheduleUpdate();
    // The world goes with its bodies and joints; the nodes no longer point at them.
    if (_foodLayer) _foodLayer->setUserData(nullptr);
    if (_potOil) _potOil->setUserData(nullptr);
    // The joint belongs to the world and is freed with it, so the pointer is just dropped here.
    _mouseJoint = nullptr;
    _world.reset();
}

// Without the layout it stops early: no world exists and update() is not scheduled. The food setup
// comes before the controls, and updates start last, when both are in place.
void M004::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson);
    const Size layout = _layerJson->getContentSize();
    _gauge = ProgressSpecial::create(this, true, kGaugeTime);
    if (_gauge) {
        _gauge->setPosition(Vec2(layout.width / 2, layout.height - kGaugeFromTop));
        _layerJson->addChild(_gauge, kGaugeZ);
    }
    initExplodeSteak();
    initExplodeData();
    scheduleUpdate();
}

// Creates the world but no food or pot body yet: the food is still moved by actions, and
// initExplodeBody() needs the place where it lands.
void M004::initExplodeSteak() {
    _world = std::make_unique<b2World>(b2Vec2(0, 0));
    b2BodyDef ground;
    // An empty static body that serves as the fixed end of the pull joint, which needs two bodies.
    _groundBody = _world->CreateBody(&ground);
    // Sets _foodLayer, which the lines below depend on.
    setSpriteTexture(_gameType);
    _potOil = _layerJson->getSubSkeleton("a005_pot_oil");
    if (!_foodLayer || !_potOil) return;
    // setSpriteTexture() has just shown the layer; it stays hidden until showSteak().
    _foodLayer->setVisible(false);
    // Two above the oil, so the food passes in front of the pot until it is half way down.
    _foodLayer->setLocalZOrder(_potOil->getLocalZOrder() + 2);
    _foodLayer->setPosition(_potOil->getPosition());
    _foodLayer->noClickMoveEffect();
    _foodLayer->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onExplodeBox2dSpriteTouchAble(node, e); });
    _foodLayer->setOnWillMoveTo(
        [this](Node* node, GXTouchEvent* e) { return onExplodeBox2dSpriteWillMoveTo(node, e); });
    _foodLayer->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onExplodeBox2dSpriteTouchEnded(node, e); });
    // A finger taken away by the system lets go of the food as a lifted one does.
    _foodLayer->setOnTouchCancelled([this](Node* node, GXTouchEvent* e) { onExplodeBox2dSpriteTouchEnded(node, e); });
}

// The layout holds the layers of the three foods, so they are hidden first and this dish's one is
// shown. The raw picture starts opaque and the other three at opacity 0, ready for fireOrExplode()
// to fade them in.
void M004::setSpriteTexture(eGameType gameType) {
    for (const Food* food : {&kPork, &kFish, &kDrumstick})
        if (GXLayer* layer = _layerJson->getSubLayer(food->layer)) layer->setVisible(false);
    const Food* food = foodOf(gameType);
    if (!food) return;
    _foodLayer = _layerJson->getSubLayer(food->layer);
    for (size_t i = 0; i < _foodPictures.size(); ++i) {
        // Index 0 takes the picture numbered 01, the raw one.
        _foodPictures[i] = _layerJson->getSubSprite(fmt::format(fmt::runtime(food->pictures), i + 1));
        if (_foodPictures[i]) _foodPictures[i]->setOpacity(0);
    }
    if (_foodLayer) _foodLayer->setVisible(true);
    if (_foodPictures[0]) _foodPictures[0]->setOpacity(kOpaque);
}

void M004::initExplodeData() {
    _dragAllowed = false;
    _buttonOn = _layerJson->getSubButton("Button_on");
    _buttonOff = _layerJson->getSubButton("Button_off");
    for (GXButton* button : {_buttonOn, _buttonOff})
        if (button) button->setOnClick([this](Node* node, GXTouchEvent* e) { onButtonClick(node, e); });
    // The visible button shows the stove's present state, so the off button is the one to press to
    // light it.
    if (_buttonOff) _buttonOff->setVisible(true);
    if (_buttonOn) _buttonOn->setVisible(false);

    _tongs = _layerJson->getSubLayer("jiazi");
    if (_tongs) {
        // Saved before the tongs leave the screen: destroyBoxWorld() and tongsHome() bring them
        // back to this place and rotation.
        _tongs->saveCurrentProperties();
        const Director& director = Director::instance();
        _tongs->setPositionX(director.getVisibleOrigin().x + director.getVisibleSize().width + kTongsOffscreen);
        _tongs->noClickMoveEffect();
        // The tongs take no touches until the layout has finished its shift at half done.
        _tongs->setEnabled(false, true);
        _tongs->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onClipTouchAble(node, e); });
        _tongs->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onClipWillMoveTo(node, e); });
        _tongs->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onClipTouchEnded(node, e); });
    }
    _plateLayer = _layerJson->getSubLayer("plateLayer");
    if (_plateLayer) {
        _plateLayer->saveCurrentProperties();
        _oilPaper = _plateLayer->getChildByName("oilpaper");
    }
    if (_buttonOn) {
        _buttonArrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture, _buttonOn->getPosition() + kArrowOffset,
                                              kArrowRotation, 1);
        if (_buttonArrow) {
            _layerJson->addChild(_buttonArrow, _buttonOn->getLocalZOrder() + 1);
            _buttonArrow->setVisible(false);
        }
    }
}

// Steps first and copies afterwards, so the nodes show this frame's result. Before the food has
// landed the world holds just the ground body.
void M004::update(float seconds) {
    if (!_world) return;
    _world->Step(seconds, kVelocityIterations, kPositionIterations);
    box2d::moveNodesToBodies(*_world, this);
}

void M004::beginGame() {
    MBase::beginGame();
    if (_gauge) _gauge->showProgress();
    playButtonArrowTip(kArrowFirstDelay);
}

void M004::endGame() {
    MBase::endGame();
    if (_gauge) _gauge->hideProgress();
}

GXBase* M004::getFoodLayer() const { return _foodLayer; }

// Both buttons come here and are told apart by their user string. "off" lights the stove; any
// other value asks for the end, which completeGame() ignores while the game is not active.
void M004::onButtonClick(Node* node, GXTouchEvent* /*event*/) {
    GXBase* button = GXBase::convertToGXBase(node);
    if (!button) return;
    if (button->getUserString() != "off") {
        completeGame();
        return;
    }
    stopButtonArrowTip();
    playSoundKey(kSwitchSound);
    _buttonOff->setVisible(false);
    _buttonOn->setVisible(true);
    // With both buttons disabled, a second press cannot start the boiling sequence again.
    _buttonOff->setEnabled(false, true);
    _buttonOn->setEnabled(false, true);
    if (!_potOil) return;
    GXSkeletonAnimation* pot = _potOil;
    _potOil->runAction(Sequence::create({DelayTime::create(kBoilDelay), call([pot] {
                                             playSoundLooping(kBoilSound);
                                             pot->playAnimation("aniBoil", true, 0);
                                         }),
                                         DelayTime::create(kFoodDelay), call([this] { showSteak(); })}));
}

// Pops the food in, then plays its drop and splits the timeline's length in two: for a drop of 1
// s, the food changes depth at 0.5 s and frying starts at 1 s. Body, dragging and gauge wait for
// the landing.
void M004::showSteak() {
    if (!_foodLayer) return;
    _foodLayer->setVisible(true);
    Interaction::showWithEndFunc(
        _foodLayer, kShowElasticPop, call([this] {
            const float drop = _layerJson->getAnimationDuration("meatIn");
            playTimeline(_layerJson, "meatIn", nullptr);
            _foodLayer->runAction(
                Sequence::create({DelayTime::create(drop / 2), call([this] {
                                      // Half way down it sinks behind the pot's rim.
                                      _foodLayer->setLocalZOrder(_potOil->getLocalZOrder() - 1);
                                  }),
                                  DelayTime::create(drop / 2), call([this] {
                                      playSoundKey(kSplashSound);
                                      GameUtils::playParticle(_foodLayer, kOilParticle, Vec2(), kOnTopZ, true);
                                      _foodLayer->runAction(Sequence::create(
                                          {DelayTime::create(kSettleDelay), ScaleTo::create(kSettleTime, 1)}));
                                      // Must follow the landing, since the body is created at the
                                      // food's present position.
                                      initExplodeBody();
                                      _dragAllowed = true;
                                      // From here on completeGame() has an effect.
                                      _active = true;
                                      if (_gauge) {
                                          // Both cursors get the same time; fireOrExplode() and
                                          // the scoring read the one selected by false.
                                          _gauge->setTime(kFryTime, false);
                                          _gauge->setTime(kFryTime, true);
                                          _gauge->runAllMark();
                                      }
                                      playSoundKey(kFrySound);
                                      _layerJson->schedule([this](float) { fireOrExplode(); }, kFireInterval, kFireKey);
                                  })}));
        }));
}

// A node's position is relative to its parent. Going through world space gives pot and food one
// common space, the one touches are converted to as well. The node must have a parent.
Vec2 M004::inGameSpace(Node* node) const {
    return convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

// Builds the bodies at the nodes' present places, in metres: a pot at (320, 480) pixels gets a
// body at (10, 15). The pot is static, so the food can bump against it without pushing it away.
void M004::initExplodeBody() {
    PhysicsLoader* shapes = PhysicsLoader::getInstance();
    shapes->reset();
    for (const char* file : kShapeFiles) shapes->addShapesWithFile(file);

    const Vec2 pot = inGameSpace(_potOil) / kPixelsPerMetre;
    b2BodyDef potDef;
    potDef.type = b2_staticBody;
    potDef.position.Set(pot.x, pot.y);
    _potBody = _world->CreateBody(&potDef);
    _potOil->setUserData(_potBody);
    shapes->addFixturesToBody(_potBody, kPotShape, kCategory, kMask, kGroup);

    const Vec2 food = inGameSpace(_foodLayer) / kPixelsPerMetre;
    b2BodyDef foodDef;
    foodDef.type = b2_dynamicBody;
    foodDef.position.Set(food.x, food.y);
    foodDef.angle = 0;
    // Body and node refer to each other: the body holds the node's address, and the node's user
    // data holds the body.
    foodDef.userData.pointer = reinterpret_cast<uintptr_t>(_foodLayer);
    _foodBody = _world->CreateBody(&foodDef);
    _foodLayer->setUserData(_foodBody);
    // The lookup is used without a null check; create() has already refused dishes that have no
    // food.
    shapes->addFixturesToBody(_foodBody, foodOf(_gameType)->shape, kCategory, kMask, kGroup);
}

// Refuses the touch until the food lies in the oil. There is at most one joint: a further touch
// while one exists is accepted but adds no second pull.
bool M004::onExplodeBox2dSpriteTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_dragAllowed || !_foodBody) return false;
    if (_mouseJoint) return true;
    const Vec2 at = convertTouchToNodeSpace(event->touch) / kPixelsPerMetre;
    _mouseJoint = box2d::pullBody(*_world, _groundBody, _foodBody, at, kPullPerMass, kPullHertz, kPullDamping);
    return true;
}

// Moves the joint's target, not the food. The answer is false because the food takes its place
// from its body in update().
bool M004::onExplodeBox2dSpriteWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (_mouseJoint) {
        const Vec2 at = convertTouchToNodeSpace(event->touch) / kPixelsPerMetre;
        _mouseJoint->SetTarget(b2Vec2(at.x, at.y));
    }
    return false;
}

// The joint may be gone already, destroyed when the tongs gripped the food, so a null pointer is
// normal here.
void M004::onExplodeBox2dSpriteTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_mouseJoint) return;
    _world->DestroyJoint(_mouseJoint);
    _mouseJoint = nullptr;
}

// Called every 0.1 s to turn the gauge's percentage into pictures, each fading in over its own
// range. At 25 % the light picture has opacity 127, at 60 % the done one 170, at 90 % the burnt
// one 85.
void M004::fireOrExplode() {
    if (!_gauge) return;
    const float p = _gauge->getPercent(false);
    auto opacity = [](GXSprite* picture, float value) {
        // Clamped before the cast, because converting a float outside 0 to 255 to uint8_t is
        // undefined.
        if (picture) picture->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.f, kOpaque)));
    };
    auto hide = [](GXSprite* picture) {
        if (picture) picture->setVisible(false);
    };
    if (p < kHalfDone) {
        opacity(_foodPictures[1], p * kOpaque / kHalfDone);
    } else if (p < kGood) {
        // The flag lets the shift and the arrival of the tongs happen once, though this branch
        // runs on many ticks.
        if (!_halfGoodReached) {
            _halfGoodReached = true;
            destroyBoxWorld();
        }
        // The raw picture goes once the light one nearly covers it: at 49.5 % its opacity was
        // already 252.
        hide(_foodPictures[0]);
        opacity(_foodPictures[2], (p - kHalfDone) * kOpaque / (kGood - kHalfDone));
    } else if (p < kBurnt) {
        _goodReached = true;
        hide(_foodPictures[1]);
    } else {
        if (!_burntSmokeShown) {
            _burntSmokeShown = true;
            // The smoke rises where the pork lies, whichever food is frying.
            GameUtils::playParticle(_layerJson->getSubLayer(kPork.layer), kSmokeParticle, Vec2(), kOnTopZ, true);
        }
        opacity(_foodPictures[3], (p - kBurnt) * kOpaque / (kFull - kBurnt));
        // The done picture stays beneath the burnt one until that is fully opaque, so nothing
        // shows through as a gap.
        if (p >= kFull) hide(_foodPictures[2]);
    }
}

// Destroys nothing, despite its name. It switches the bodies off, slides the layout left and
// brings the tongs in, then sets the bodies down at the nodes' new places and switches them on.
// Left alone, they would stay 300 pixels, or 9.375 m, to the right of the picture.
void M004::destroyBoxWorld() {
    if (_potBody) _potBody->SetEnabled(false);
    if (_foodBody) _foodBody->SetEnabled(false);
    // No new pull can begin while the bodies are off; touches return at the end of the shift.
    _foodLayer->setEnabled(false, true);
    if (_tongs)
        _tongs->runAction(Ease::create(MoveTo::create(kTongsInTime, _tongs->getSavedPosition()), Easing::QuadOut));
    _layerJson->runAction(Sequence::create(
        {Ease::create(MoveBy::create(kShiftTime, kShift), Easing::QuadOut), call([this] {
             for (b2Body* body : {_potBody, _foodBody}) {
                 if (!body) continue;
                 Node* node = body == _potBody ? static_cast<Node*>(_potOil) : static_cast<Node*>(_foodLayer);
                 const Vec2 at = inGameSpace(node) / kPixelsPerMetre;
                 body->SetTransform(b2Vec2(at.x, at.y), -node->getRotation() / kDegreesPerRadian);
                 body->ResetMassData();
                 body->SetEnabled(true);
             }
             _foodLayer->setEnabled(true, true);
             if (_tongs) _tongs->setEnabled(true, true);
             playClipperTip(kClipperTipDelay);
         })}));
}

bool M004::isNodeInOtherNode(Node* a, Node* b) const { return GameUtils::isNodeInsideOtherNode(a, b); }

// Brings the tongs to the finger and stops their hint. They stay disabled for the length of the
// touch; the way home after a release enables them again.
bool M004::onClipTouchAble(Node* /*node*/, GXTouchEvent* event) {
    playSoundKey(kPickSound);
    Interaction::move(_tongs, kMoveStraight, _tongs->getParent()->convertTouchToNodeSpace(event->touch), 0, 0, Vec2(),
                      1, nullptr, nullptr);
    _tongs->setEnabled(false, false);
    stopClipperTip();
    return true;
}

// Handles two stages on each move: gripping the food when the trigger area meets it, then laying
// it down when it meets the paper. True lets the tongs follow the finger; false comes after the
// touch has been ended here.
bool M004::onClipWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    Node* trigger = _tongs->getChildByName("trigger_layer");
    if (!_foodGripped && trigger && GameUtils::isNodeIntersectOtherNode(trigger, _foodLayer)) {
        playSoundKey(kGripSound);
        // Doneness stands still from the grip on, so the time spent carrying does not change the
        // score.
        if (_gauge) _gauge->pauseAllMark();
        if (_oilPaper) Interaction::tip(_oilPaper, kTipSway, 0, 0, true, kPaperSwayInterval, 1, nullptr, nullptr);
        _foodGripped = true;
        // A finger may still be pulling the food; the joint has to go before the tongs take over.
        if (_mouseJoint) {
            _world->DestroyJoint(_mouseJoint);
            _mouseJoint = nullptr;
        }
        // As a child of the tongs, the food follows them with no moves of its own. It is drawn
        // just behind the arm, so it looks held.
        GameUtils::layerChange(_foodLayer, _tongs, 0);
        if (Node* arm = _tongs->getChildByName("tong_01")) _foodLayer->setLocalZOrder(arm->getLocalZOrder() - 1);
        if (Node* seat = _tongs->getChildByName(_gameType == kDrumstickDish ? "meatPos2" : "meatPos"))
            _foodLayer->runAction(MoveTo::create(kIntoTongsTime, seat->getPosition()));
        _tongs->runAction(RotateTo::create(kTongsGripTime, kTongsGripAngle));
        // The food now belongs to the tongs, so its body takes no part in the simulation until
        // foodBackInOil().
        if (_foodBody) _foodBody->SetEnabled(false);
    }
    Node* paper = _oilPaper ? _oilPaper->getChildByName("touchLayer") : nullptr;
    if (!_foodGripped || !paper || !GameUtils::isNodeIntersectOtherNode(_foodLayer, paper)) return true;

    _tongs->endThisTouch(event->touch);
    stopSoundKey(kSizzleSound);
    playSoundKey(kLaidSound);
    Interaction::stopTip(_oilPaper);
    // Changing the parent also tells onClipTouchEnded() that the food is no longer in the tongs.
    GameUtils::layerChange(_foodLayer, _plateLayer, 0);
    _foodLayer->setLocalZOrder(_oilPaper->getLocalZOrder() + 1);
    Interaction::move(_foodLayer, kMoveEased, _oilPaper->getPosition(), 0, 0, Vec2(), 1, nullptr, call([this] {
                          GameUtils::playParticle(_foodLayer, kCorrectParticle, Vec2(), kOnTopZ, true);
                          _foodLayer->runAction(ScaleTo::create(kOnPaperScaleTime, kOnPaperScale));
                      }));
    tongsHome(false);
    _layerJson->setEnabled(false, true);
    // The middle score covers food taken out too early as well as food past the good area but not
    // burnt through; it also applies when there is no gauge.
    addScore(_gauge && _gauge->isInGoodArea(false) ? kScoreGood
             : _gauge && _gauge->isEnd(false)      ? kScoreBurnt
                                                   : kScoreOff);
    completeGame();
    return false;
}

// Empty tongs simply go home. After the food has been laid on the paper nothing is left to do.
// Otherwise the food was let go on the way, so it flies back to the pot and frying resumes.
void M004::onClipTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_foodGripped || !_active) {
        if (!_foodGripped) tongsHome(true);
        return;
    }
    if (_foodLayer->getParent() != _tongs) return;  // already on its way back
    playSoundKey(kBackInOilSound);
    if (_oilPaper) Interaction::stopTip(_oilPaper);
    GameUtils::layerChange(_foodLayer, _layerJson, 0);
    // Lifted above the gauge and the rest of the layout for the flight; foodBackInOil() lowers it
    // again.
    _foodLayer->setLocalZOrder(kLiftedZ);
    Node* pot = _layerJson->getSubNode("a001_pot");
    Interaction::move(_foodLayer, kMoveEased, pot ? pot->getPosition() : _potOil->getPosition(), 0, 0, Vec2(), 1,
                      nullptr, call([this] { foodBackInOil(); }));
    tongsHome(true);
    // After the way home, which stops whatever the tongs were doing.
    playClipperTip(kClipperTipDelay);
}

// Undoes the grip: the gauge runs on from where it paused, and the food can be dragged and gripped
// again. _foodGripped stays set during the flight, so the tongs cannot grip the food in mid-air.
void M004::foodBackInOil() {
    playSoundKey(kFrySound);
    _foodLayer->setLocalZOrder(_potOil->getLocalZOrder() - 1);
    GameUtils::playParticle(_foodLayer, kOilParticle, Vec2(), kOnTopZ, true);
    if (_gauge) _gauge->runAllMark();
    _foodGripped = false;
    _dragAllowed = true;
    if (!_foodBody) return;
    // The body takes up the food where it landed, not where it was lifted.
    const Vec2 at = inGameSpace(_foodLayer) / kPixelsPerMetre;
    _foodBody->SetTransform(b2Vec2(at.x, at.y), -_foodLayer->getRotation() / kDegreesPerRadian);
    // The body kept its speed from before the grip; without this reset the food would shoot off on
    // landing.
    _foodBody->SetLinearVelocity(b2Vec2(0, 0));
    _foodBody->SetAngularVelocity(0);
    _foodBody->SetEnabled(true);
}

// Stops running actions first, because the 0.5 s grip turn could still be under way and would
// fight the turn back. With enableAfter the tongs take touches again once they arrive; after the
// food is served they stay disabled.
void M004::tongsHome(bool enableAfter) {
    _tongs->stopAllActions();
    _tongs->runAction(RotateTo::create(kTongsBackTime, _tongs->getSavedRotation()));
    GXLayer* tongs = _tongs;
    Interaction::move(_tongs, kMoveEased, _tongs->getSavedPosition(), 0, 0, Vec2(), 1, nullptr,
                      enableAfter ? call([tongs] { tongs->setEnabled(true, false); }) : nullptr);
}

// Ends the frying once: the _active check drops repeated calls and calls made before the food has
// landed. Sounds, gauge and polling stop at once, while raiseComplete() follows from an action.
void M004::completeGame() {
    if (!_active) return;
    stopSoundKey(kBoilSound);
    stopSoundKey(kFrySound);
    if (_gauge) _gauge->pauseAllMark();
    _active = false;
    if (_buttonOff) {
        // Shows the stove as switched off, with both buttons out of use.
        _buttonOff->setVisible(true);
        _buttonOff->setEnabled(false, true);
    }
    if (_buttonOn) {
        _buttonOn->setVisible(false);
        _buttonOn->setEnabled(false, true);
    }
    _layerJson->unschedule(kFireKey);
    stopButtonArrowTip();
    if (_gameType == kDrumstickDish) {
        if (ParticleSystemQuadEx* stars = ParticleSystemQuadEx::create(kStepParticle, true)) {
            const Director& director = Director::instance();
            const Size visible = director.getVisibleSize();
            // Converted from the screen's centre, because the layout has been shifted and its own
            // centre no longer matches.
            stars->setPosition(_layerJson->convertToNodeSpace(director.getVisibleOrigin() +
                                                              Vec2(visible.width / 2, visible.height / 2)));
            stars->setAutoRemoveOnFinish(true);
            _layerJson->addChild(stars, kStarsZ);
        }
        runAction(Sequence::create({DelayTime::create(kDrumstickCompleteDelay), call([this] { raiseComplete(); })}));
        return;
    }
    // Even with no wait, completion is raised from an action and not straight from here, since the
    // touch callback that laid the food down may still be running.
    runAction(Sequence::create({DelayTime::create(0), call([this] { raiseComplete(); })}));
}

void M004::playButtonArrowTip(float delay) {
    if (_buttonArrow) _buttonArrow->playTipAni(kArrowNudge, true, delay, kArrowInterval, 1);
}

void M004::stopButtonArrowTip() {
    if (_buttonArrow) _buttonArrow->stopTipAni();
}

// Wiggles the tongs after the delay and then every 3 s until stopClipperTip(), or until
// tongsHome() stops their actions.
void M004::playClipperTip(float delay) {
    if (_tongs) Interaction::tip(_tongs, kTipWiggle, delay, 0, true, kClipperTipInterval, 1, nullptr, nullptr);
}

void M004::stopClipperTip() {
    if (_tongs) Interaction::stopTip(_tongs);
}

}  // namespace marevo
