/*
 * Lets the child rub kernels off a cob, where each one taken is hidden and a physics copy falls in
 * its place. init reads the layout, builds the bowl as a fixed edge and lists the kernels; the cob
 * takes touches only after it has come down. Touches and moves go to checkTouchedCornItem, which
 * passes the kernels under the finger to addCornItem, and there the count in _taken decides when
 * moduleFinish runs. Between touches an idle timer leads to showTip, and hideTip resets both timer
 * and finger.
 */
#include "minigames/m020_corn_kernels.h"

#include "core/game_utils.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/nodes/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"

namespace marevo {
namespace {

constexpr int kStep = 20;
constexpr const char* kLayoutFile = "game/json/m020.json";
constexpr const char* kFingerPicture = "game/k01_ui/hint_finger.png";
constexpr const char* kEndParticle = "particles/step01.plist";
constexpr const char* kBreakSound = "P060:004";
constexpr const char* kLandSound = "P060:005";

// Kernels fall at 500, just behind the bowl's front at 501, so they show inside the bowl.
constexpr int kBowlFrontZ = 501;
constexpr int kKernelZ = 500;
constexpr int kOutlineZ = 10;
constexpr int kFingerZ = 600;
constexpr int kParticleZ = 999;

// The cob waits above its place and comes down once the game has slid in.
constexpr float kCornAbove = 350;
constexpr float kCornAfterEnter = 0.5f;
constexpr float kCornIn = 0.5f;

// The bowl's inside, and the little boxes that the kernels fall as.
constexpr int kOutlinePoints = 11;
constexpr float kOutlineBorder = 20;
constexpr Size kKernelBox{20, 20};
constexpr PhysicsMaterial kKernelMaterial{.density = 0.9f, .restitution = 0.1f, .friction = 0.9f};
constexpr float kKernelMass = 50;
constexpr float kKernelDamping = 1;
constexpr Vec2 kFallGravity{0, -500};
constexpr float kLandsAfter = 1;
// A kernel's user tag while it is on the cob, and once it is off.
constexpr float kOnCob = 0;
constexpr float kOff = 1;
constexpr int kCloneTag = 1;
constexpr const char* kFallenName = "fallenKernel";

// The rubbing hint: 1 s after the cob arrives, then 3 s after each hint or lifted finger.
constexpr float kFirstIdle = 1;
constexpr float kLaterIdle = 3;
constexpr float kFingerFade = 0.2f;
constexpr float kFingerRub = 1;
constexpr int kTagHint = 1;

// Longer than kLandsAfter, so the last kernel's landing sound at 1 s comes before the closing
// particles at 1.2 s.
constexpr float kParticleAfter = 1.2f;
constexpr float kCompleteAfterParticle = 0.5f;

}  // namespace

M020* M020::create(eGameType gameType) { return makeGame<M020>(gameType); }

M020::M020(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

bool M020::init() {
    if (!MBase::init()) return false;
    GXUtils::randomize();
    initJson();
    if (!_layerJson || !_corn) return false;
    initTip();
    return true;
}

void M020::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    placeGameLayout(this, _layerJson);
    if (Node* front = _layerJson->getSubNode("bowl_front")) front->setLocalZOrder(kBowlFrontZ);
    _corn = _layerJson->getSubSprite("corn");
    if (_corn) {
        _corn->noClickMoveEffect();
        _corn->setEnabled(false, true);
        _corn->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onCornTouchAble(node, event); });
        _corn->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onCornWillMoveTo(node, event); });
        _corn->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onCornTouchEnded(node, event); });
        _corn->saveCurrentPosition();
        _corn->setPosition(_corn->getSavedPosition() + Vec2(0, kCornAbove));
    }
    initBowlOutline();
    initCornItem();
    setVisible(false);
}

void M020::initBowlOutline() {
    std::vector<Vec2> points;
    // The numbers must follow the bowl's edge, as the chain joins the points in the order they are
    // pushed. A missing number is skipped and its neighbours are joined directly.
    for (int n = 1; n <= kOutlinePoints; ++n)
        if (Node* point = _layerJson->getSubNode(numberedName("verts%02d", n))) points.push_back(point->getPosition());
    GXSprite* holder = GXSprite::create();
    holder->setPosition(Vec2());
    _layerJson->addChild(holder, kOutlineZ);
    PhysicsBody* outline = PhysicsBody::createEdgeChain(points, kDefaultMaterial, kOutlineBorder);
    outline->setDynamic(false);
    setPhysicsBody(holder, outline);
}

void M020::initCornItem() {
    if (!_corn) return;
    // The child count bounds the numbers tried: a cob with 40 children is searched for corn_01 to
    // corn_40, and if one of these is missing the game needs 39.
    const int children = static_cast<int>(_corn->getChildrenCount());
    for (int n = 1; n <= children; ++n) {
        auto* kernel = dynamic_cast<GXSprite*>(_corn->getChildByName(numberedName("corn_%02d", n)));
        if (!kernel) {
            logError("M020: the cob has no kernel corn_{:02d}", n);
            continue;
        }
        kernel->setUserTag(kOnCob);
        _kernels.push_back(kernel);
    }
    // Only kernels that exist can be rubbed off: a missing one must not keep the game from ending.
    _kernelCount = static_cast<int>(_kernels.size());
}

void M020::initTip() {
    _tipArea = _layerJson->getSubLayer("tipArea");
    _finger = GXSprite::create(kFingerPicture);
    if (!_tipArea || !_finger) return;
    _finger->setAnchorPoint(Vec2(0.5f, 0.5f));
    _finger->setPosition(_tipArea->getPosition());
    _finger->saveCurrentPosition();
    // Saved as invisible, so that hideTip can return the finger to rest from whatever point a rub
    // was stopped at.
    _finger->setOpacity(0);
    _finger->saveCurrentOpacity();
    _finger->setName("hintFinger");
    // Added beside the tip area, not inside it, because the position copied from there holds only
    // in the same parent.
    _tipArea->getParent()->addChild(_finger, kFingerZ);
}

void M020::beginGame() {
    MBase::beginGame();
    setVisible(true);
}

void M020::onEnterTransitionDidFinish() {
    MBase::onEnterTransitionDidFinish();
    if (!_corn) return;
    // Half a second of waiting and half a second of drop pass before touches count; the first hint
    // is due 1 s later, about 2 s after the transition.
    _corn->runAction(Sequence::create(
        {DelayTime::create(kCornAfterEnter),
         Ease::create(MoveTo::create(kCornIn, _corn->getSavedPosition()), Easing::BackOut), CallFunc::create([this] {
             _corn->setEnabled(true, true);
             _idleTime = 0;
             _idleLimit = kFirstIdle;
             startUpdate();
         })}));
}

// _world is set by addCornItem, so a game left before its first kernel fell does not touch the
// scene's world.
void M020::onExit() {
    // Kernels still falling belong to this game; the scene's world must not keep them once it has gone.
    if (PhysicsWorld* world = _world.get()) {
        world->removeAllBodies();
        world->removeAllJoints();
    }
    MBase::onExit();
}

bool M020::onCornTouchAble(Node* /*node*/, GXTouchEvent* event) {
    hideTip();
    checkTouchedCornItem(event);
    return true;
}

bool M020::onCornWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    checkTouchedCornItem(event);
    return false;  // the cob stays where it is
}

void M020::onCornTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    // hideTip has reset the time and the limit at the touch, so the next hint comes 3 s after the
    // release; a bare cob gets none.
    if (_taken < _kernelCount) startUpdate();
}

void M020::checkTouchedCornItem(GXTouchEvent* event) {
    if (!event || !event->touch) return;
    // Taken kernels stay in the list, only tagged and hidden, so addCornItem can run inside this
    // loop without disturbing it. Kernels that overlap under the finger all go at once.
    for (GXSprite* kernel : _kernels)
        if (kernel->getUserTag() == kOnCob && GameUtils::isTouchInsideNode(event->touch, kernel)) addCornItem(kernel);
}

void M020::addCornItem(GXSprite* kernel) {
    // The kOff tag set below keeps a kernel from being found again, so each counts once and _taken
    // meets _kernelCount a single time.
    ++_taken;
    // This only schedules the ending, so the last kernel still falls during the wait. The count
    // also stands when no copy can be made, and the game can end without that fall.
    if (_taken == _kernelCount) moduleFinish();
    playSoundKey(kBreakSound);
    GXBase* copy = kernel->cloneToNode(_layerJson, kKernelZ, false, false);
    kernel->setVisible(false);
    kernel->setUserTag(kOff);
    if (!copy) return;
    Node* clone = copy->nodeInstance();
    clone->setTag(kCloneTag);
    clone->setName(kFallenName);

    PhysicsBody* body = PhysicsBody::createBox(kKernelBox);
    body->setMass(kKernelMass);
    if (PhysicsShape* shape = body->getFirstShape()) {
        shape->setDensity(kKernelMaterial.density);
        shape->setRestitution(kKernelMaterial.restitution);
        shape->setFriction(kKernelMaterial.friction);
    }
    body->setLinearDamping(kKernelDamping);
    body->setAngularDamping(kKernelDamping);
    setPhysicsBody(clone, body);
    // The first kernel looks up the scene's world, keeps it for onExit and sets its gravity; later
    // ones reuse it. If there is none, the lookup and the log line repeat for each kernel.
    if (!_world) {
        Scene* scene = getScene();
        auto* world = scene ? dynamic_cast<PhysicsWorld*>(scene->getPhysics()) : nullptr;
        if (!world) {
            logError("M020: the scene has no physics world for the kernels");
        } else {
            _world = world;
            world->setGravity(kFallGravity);
        }
    }
    copy->runActionDelay(kLandsAfter, [] { playSoundKey(kLandSound); });
}

void M020::moduleFinish() {
    endGame();
    addScore(0);
    // The second sequence is built inside the first one's callback because its delay needs the
    // particles' duration, known only once they play. With 2 s of particles, completion comes 1.2
    // + 2 + 0.5 = 3.7 s after the last kernel is taken.
    runAction(Sequence::create({DelayTime::create(kParticleAfter), CallFunc::create([this] {
                                    float duration = 0;
                                    if (Node* front = _layerJson->getSubNode("bowl_front"))
                                        if (ParticleSystem* sparkle =
                                                GameUtils::playParticle(front, kEndParticle, Vec2(), kParticleZ, true))
                                            duration = sparkle->getDuration();
                                    runAction(Sequence::create({DelayTime::create(duration + kCompleteAfterParticle),
                                                                CallFunc::create([this] { raiseComplete(); })}));
                                })}));
}

void M020::startUpdate() {
    if (_hintRunning) return;
    _hintRunning = true;
    scheduleUpdate();
}

void M020::update(float dt) {
    _idleTime += dt;
    if (_idleTime >= _idleLimit) showTip();
}

void M020::hideTip() {
    unscheduleUpdate();
    _hintRunning = false;
    _idleLimit = kLaterIdle;
    _idleTime = 0;
    if (!_finger) return;
    _finger->setOpacity(_finger->getSavedOpacity());
    _finger->setPosition(_finger->getSavedPosition());
    _finger->stopActionByTag(kTagHint);
}

void M020::showTip() {
    // Stops the timer, which would otherwise call this again on the next frame, and makes the rub
    // start from the finger's rest place.
    hideTip();
    if (!_finger || !_tipArea) return;
    const Vec2 home = _finger->getSavedPosition();
    // One rub takes 0.2 + 1 + 0.2 = 1.4 s and then starts a new 3 s wait, so an idle game repeats
    // it about every 4.4 s.
    Action* rub = Sequence::create({FadeIn::create(kFingerFade),
                                    MoveTo::create(kFingerRub, home + Vec2(_tipArea->getContentSize().width, 0)),
                                    FadeOut::create(kFingerFade), CallFunc::create([this] {
                                        _finger->setPosition(_finger->getSavedPosition());
                                        _finger->setOpacity(_finger->getSavedOpacity());
                                        startUpdate();
                                    })});
    // Stopping the rub by this tag also drops its closing startUpdate, so a touch in the middle of
    // a hint does not restart the timer while the finger is down.
    rub->setTag(kTagHint);
    _finger->runAction(rub);
}

}  // namespace marevo
