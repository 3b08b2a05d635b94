// The wok of the stir-frying game: its physics, the pieces that fall in and cook, the fish of the first rice dish,
// and the turner that stirs them.
#include "core/common.h"
#include "core/game_utils.h"
#include "core/particle_system_quad_ex.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/m011_stir_frying.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marevo {

// The food tables here share one index, the food id, so a new food needs an entry at the same
// place in each of them. A count of 0 makes addFoodInPhysicsWorld drop nothing: food 0 gives 15
// pieces, the turner's id 17 gives none.
const int g_foodphysicsNum[kFoodCount] = {15, 0, 5, 0, 0, 10, 8, 15, 10, 17, 0, 9, 10, 10, 8, 8, 10, 0, 10, 10, 10};
// An empty name makes outlineBody fall back to a plain circle.
const char* const g_foodphysicsName[kFoodCount] = {
    "game/physicsBody/p020_m011_peanut.plist",
    "",
    "game/physicsBody/p020_m011_citronella.plist",
    "",
    "",
    "game/physicsBody/p020_m011_carrot.plist",
    "game/physicsBody/p020_m011_onion.plist",
    "game/physicsBody/p020_m011_pea.plist",
    "game/physicsBody/p020_m011_curry.plist",
    "game/physicsBody/p020_m011_rice.plist",
    "",
    "game/physicsBody/p020_m011_tomato.plist",
    "game/physicsBody/p020_m011_cuke.plist",
    "game/physicsBody/p020_m011_cashew.plist",
    "game/physicsBody/p020_m011_gpepper.plist",
    "game/physicsBody/p020_m011_rpepper.plist",
    "game/physicsBody/p020_m011_pineapple.plist",
    "",
    "game/physicsBody/p020_m011_pasta02.plist",
    "game/physicsBody/p020_m011_pasta03.plist",
    "game/physicsBody/p020_m011_thrimp.plist",
};
// The empty names stand exactly where the piece count is 0, so the spawning loop does not ask for
// a picture without a name.
const char* const g_foodFileName1[kFoodCount] = {
    "game/k04_veg/peanut.png",
    "",
    "game/k04_veg/citronella_s.png",
    "",
    "",
    "game/k04_veg/carrot_p.png",
    "game/k04_veg/onion_p.png",
    "game/k04_veg/pea.png",
    "game/k08_seasoning/curry.png",
    "game/k06_unit/s_rice.png",
    "",
    "game/k04_veg/tomato_p.png",
    "game/k04_veg/cuke_p.png",
    "game/k04_veg/cashew.png",
    "game/k04_veg/Gpepper_p.png",
    "game/k04_veg/Rpepper_p.png",
    "game/k05_fruit/pineapple_p.png",
    "",
    "game/k09_others/pasta02_raw.png",
    "game/k09_others/pasta03_raw.png",
    "game/k03_meat/food02_raw_back.png",
};
// Foods 8 and 16 have pieces but no name here. For these changeFoodState still moves the tag to
// cooked and keeps the picture.
const char* const g_foodFileName2[kFoodCount] = {
    "game/k04_veg/peanut_02.png",
    "",
    "game/k04_veg/citronella_s_02.png",
    "",
    "",
    "game/k04_veg/carrot_p_02.png",
    "game/k04_veg/onion_p_02.png",
    "game/k04_veg/pea_02.png",
    "",
    "game/k06_unit/s_rice_02.png",
    "",
    "game/k04_veg/tomato_p_02.png",
    "game/k04_veg/cuke_p_02.png",
    "game/k04_veg/cashew_02.png",
    "game/k04_veg/Gpepper_p_02.png",
    "game/k04_veg/Rpepper_p_02.png",
    "",
    "",
    "game/k09_others/pasta02_cook.png",
    "game/k09_others/pasta03_cook.png",
    "game/k03_meat/food02_cook_back.png",
};
// Only foods 5, 6 and 9 have this look; pieces of the others stay at the cooked stage.
const char* const g_foodFileName3[kFoodCount] = {
    "",
    "",
    "",
    "",
    "",
    "game/k04_veg/carrot_p_03.png",
    "game/k04_veg/onion_p_03.png",
    "",
    "",
    "game/k06_unit/s_rice_03.png",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};
// Foods 5 and 6 reuse their stage 3 picture, while food 9 has one of its own. A piece already at
// stage 3 does not come here, because stage 4 also starts from cooked.
const char* const g_foodFileName4[kFoodCount] = {
    "",
    "",
    "",
    "",
    "",
    "game/k04_veg/carrot_p_03.png",
    "game/k04_veg/onion_p_03.png",
    "",
    "",
    "game/k06_unit/s_rice_04.png",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};
const int g_fishNum = 7;

namespace {

// Seconds a frame is cut into for the world, whatever the frame's length.
constexpr int kWorldSteps = 3;
// Three of these steps move the world 1/60 s for each call of update, so the physics matches real
// time at 60 updates a second.
constexpr float kWorldStep = 1.f / 180;

// The cooking stage is kept in the node's tag. kPieceTag has the same value but goes on the
// physics body, where it marks what the turner can touch.
constexpr int kStageRaw = 1;
constexpr int kStageCooked = 2;
constexpr int kPieceTag = 1;
// 1 and 16 share no bit, so the masks keep the turner's circle and the wok's edge from colliding.
constexpr int kWokCategory = 1;
constexpr int kTurnerCategory = 16;

// A piece cooks after 3 s with a chance of 30 in 100, then each second with a better chance, surely after 6 s.
struct Chance {
    float wait;
    int percent;
};
// The waits add up and each roll is made only if the earlier ones failed. With even rolls from 0
// to 99, 30% of the pieces are cooked at 3 s, 51% at 4 s, 75.5% at 5 s and the rest at 6 s.
constexpr std::array kCooking{Chance{3, 30}, Chance{1, 30}, Chance{1, 50}, Chance{1, 100}};

constexpr PhysicsMaterial kPieceMaterial{0.9f, 0.1f, 0.9f};
constexpr float kPieceDamping = 0.9f;
constexpr float kPieceMass = 5;
constexpr float kCurryMass = 10;
constexpr float kCurryMelt = 5;
constexpr float kCurryLeft = 0.2f;
constexpr float kCurryGone = 0.5f;
constexpr const char* kFishCooked = "game/k03_meat/anchovy_02.png";
constexpr const char* kFishSambal = "game/k03_meat/anchovy_03.png";

// The turner's blade, in its own picture; the circle that pushes the food, and the pin that drags it.
constexpr Vec2 kBlade{100, 460};
constexpr float kHeldTurn = -50;
constexpr float kTurnTime = 0.2f;
constexpr float kDragRadius = 40;
constexpr float kDragMass = 20;
// Force per unit of the circle's mass: 50000 times 20 lets the pin pull with at most 1,000,000.
constexpr float kPinForce = 50000;
constexpr int kDragZ = 999;
constexpr float kTouchRadius = 20;
// World distance the finger must travel for one stir to count.
constexpr float kStirTravel = 1200;
constexpr float kSizzleVolume = 0.5f;
constexpr float kSizzleBackAfter = 2;
constexpr float kSizzleFade = 0.2f;
// Tags the delayed return of the sizzle to its normal volume, so that a new stir can cancel it.
constexpr int kTagSizzleBack = 6101059;
constexpr float kSmokeEvery = 2;

constexpr const char* kStoveSound = "P010:005";

// Clamping the centre into the rectangle gives its nearest point. With the centre at (0, 0),
// radius 20 and a rectangle from (10, 10) to (30, 30), that point is (10, 10), about 14.1 away, so
// they meet. A centre inside gives distance 0, and just touching counts.
bool circleMeetsRect(Vec2 centre, float radius, const Rect& rect) {
    const float x = std::clamp(centre.x, rect.minX(), rect.maxX());
    const float y = std::clamp(centre.y, rect.minY(), rect.maxY());
    return centre.distance(Vec2(x, y)) <= radius;
}

// Only two opposite corners are converted, which gives the exact box as long as no ancestor is
// rotated. The min and abs keep the size positive when an ancestor mirrors the node.
Rect worldBox(Node* node) {
    const Rect box = node->getBoundingBox();
    Node* parent = node->getParent();
    if (!parent) return box;
    const Vec2 a = parent->convertToWorldSpace(box.origin);
    const Vec2 b = parent->convertToWorldSpace(Vec2(box.maxX(), box.maxY()));
    return Rect(Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Size(std::abs(b.x - a.x), std::abs(b.y - a.y)));
}

// One body can carry several polygons, so a concave outline can be built from convex parts. The
// radius matters only when no polygon was loaded.
PhysicsBody* outlineBody(const char* file, float radius, const PhysicsMaterial& material) {
    std::vector<std::vector<Vec2>> polygons;
    if (file && *file) GameUtils::getPhysicalVec2WithFile(file, polygons);
    if (polygons.empty()) return PhysicsBody::createCircle(radius, material);
    PhysicsBody* body = PhysicsBody::create();
    for (const std::vector<Vec2>& polygon : polygons) body->addPolygon(polygon, material);
    return body;
}

}  // namespace

// Sets _world, which update and the turner's touch handlers test before using it. Without a scene
// it stays unset and no physics runs.
void M011::addEdgeBox() {
    Scene* scene = getScene();
    if (!scene) return;
    _world = dynamic_cast<PhysicsWorld*>(scene->getPhysics());
    if (!_world) {
        // Played on a scene of its own, the game brings the world that a recipe scene has.
        _world = PhysicsWorld::create();
        scene->setPhysics(_world);
    }
    // Without gravity the pieces move only by their starting velocity, by collisions and by the
    // turner, and damping brings them to rest.
    _world->setGravity(Vec2(0, 0));
    // update advances the world itself, so automatic stepping would move it a second time. onExit
    // turns it on again.
    _world->setAutoStep(false);
    Node* wok = _layerJson->getSubNode("a001_wok");
    if (!wok) return;
    std::vector<std::vector<Vec2>> polygons;
    GameUtils::getPhysicalVec2WithFile("game/physicsBody/wok_phy.plist", polygons);
    PhysicsBody* body = PhysicsBody::create();
    for (const std::vector<Vec2>& polygon : polygons) body->addPolygon(polygon);
    // The wok must stay in place however hard the pieces hit it.
    body->setDynamic(false);
    body->setTag(0);
    body->setCategoryBitmask(kWokCategory);
    body->setCollisionBitmask(kWokCategory);
    // An empty sprite at the wok's position carries the body, so the wok's own node gets none.
    GXSprite* holder = GXSprite::create();
    holder->setPosition(wok->getPosition());
    _layerJson->addChild(holder);
    setPhysicsBody(holder, body);
}

// The world moves by a fixed amount per call; only the smoke timer uses the real frame time.
void M011::update(float seconds) {
    if (_world)
        for (int i = 0; i < kWorldSteps; ++i) _world->advance(kWorldStep);
    updateParticle(seconds);
}

// Updates stop first, so the world is not stepped while it is being emptied. Joints go before
// bodies because each joint refers to two of them.
void M011::onExit() {
    unscheduleUpdate();
    if (_world) {
        _world->setAutoStep(true);
        _world->removeAllJoints();
        _world->removeAllBodies();
    }
    MBase::onExit();
}

// The position is taken over without conversion, so _wokRect must be placed in the same
// coordinates as the children of _layerJson. `below` is the z order to insert at.
Node* M011::addPieceNode(Node* sprite, int below) {
    sprite->setPosition(_wokRect ? _wokRect->getPosition() : Vec2());
    _layerJson->addChild(sprite, below);
    return sprite;
}

// `step` is an index into _stepFoods, not a food id; outside the list nothing happens. The pieces
// all start at one point and spread by their random velocities. A food with no pieces still makes
// the sounds and the smoke.
void M011::addFoodInPhysicsWorld(int step) {
    if (step < 0 || static_cast<size_t>(step) >= _stepFoods.size()) return;
    const int food = _stepFoods[static_cast<size_t>(step)];
    Node* layer = _layerJson->getSubNode("trunerLayer");
    const int z = layer ? layer->getLocalZOrder() : 0;
    for (int i = 0; i < g_foodphysicsNum[food]; ++i) {
        GXSprite* piece = GXSprite::create(g_foodFileName1[food]);
        if (!piece) break;
        piece->setTag(kStageRaw);
        // Remembers the script step, from which changeFoodState later finds the food and its
        // pictures.
        piece->setUserTag(static_cast<float>(step));
        _pieces.push_back(addPieceNode(piece, z - 1));
        startCooking(piece, false);
        PhysicsBody* body = outlineBody(g_foodphysicsName[food], piece->getContentSize().width / 2, kPieceMaterial);
        body->setTag(kPieceTag);
        body->setLinearDamping(kPieceDamping);
        body->setAngularDamping(kPieceDamping);
        // Gives every piece the same mass, whatever the size of its outline.
        body->setMass(kPieceMass);
        body->setVelocity(GameUtils::randomPostion(30, 200));
        setPhysicsBody(piece, body);
    }
    playSoundKey("P030:007");
    playSoundKey("Other:008");
    if (_wokRect) GameUtils::playParticle(_wokRect, "particles/smoke04.plist", Vec2(), z + 1);
}

// Drops a single lump instead of the count in the table. It is not added to _pieces and is given
// no cooking action, so the later changes of look pass it by.
void M011::addFood8InPhysicsWorld() {
    Node* layer = _layerJson->getSubNode("trunerLayer");
    const int z = layer ? layer->getLocalZOrder() : 0;
    GXSprite* curry = GXSprite::create(g_foodFileName1[8]);
    if (!curry) return;
    addPieceNode(curry, z - 1);
    // The lump shrinks to a fifth in 5 s, vanishes in another 0.5 s and then removes its own node.
    curry->runAction(Sequence::create(
        {ScaleTo::create(kCurryMelt, kCurryLeft), ScaleTo::create(kCurryGone, 0), RemoveSelf::create()}));
    PhysicsBody* body = PhysicsBody::createCircle(curry->getContentSize().width / 2, kPieceMaterial);
    // With this tag the melting lump also counts as food when the turner touches it.
    body->setTag(kPieceTag);
    body->setLinearDamping(kPieceDamping);
    body->setAngularDamping(kPieceDamping);
    body->setMass(kCurryMass);
    body->setVelocity(GameUtils::randomPostion(30, 30));
    setPhysicsBody(curry, body);
    playSoundKey("P020:008");
    if (_wokRect) GameUtils::playParticle(_wokRect, "particles/smoke04.plist", Vec2(), z + 1);
}

// Chains a wait and a roll for each entry of kCooking in one action on the piece. The piece must
// carry the raw tag, or no roll has an effect.
void M011::startCooking(Node* piece, bool fish) {
    std::vector<FiniteTimeAction*> steps;
    for (const Chance& chance : kCooking) {
        steps.push_back(DelayTime::create(chance.wait));
        steps.push_back(CallFunc::create([this, piece, fish, percent = chance.percent] {
            // Once a roll has succeeded the tag is no longer raw, so the remaining rolls in the
            // sequence do nothing.
            if (piece->getTag() != kStageRaw || GXUtils::randomInt(100) >= percent) return;
            if (!fish) {
                changeFoodState(piece, kStageCooked);
                return;
            }
            // Fish get one fixed picture here, without the lookup by script step that
            // changeFoodState makes.
            piece->setTag(kStageCooked);
            if (auto* sprite = dynamic_cast<GXSprite*>(piece)) sprite->loadSpriteTexture(kFishCooked, false, true);
        }));
    }
    piece->runAction(Sequence::create(steps));
}

// Allows only the moves 1 to 2, 2 to 3 and 2 to 4. Cooked rice (food 9) asked for stage 4 shows
// s_rice_04 and gets tag 4; a later request for stage 3 is ignored because the tag is no longer 2.
// A piece still raw ignores both sauces.
void M011::changeFoodState(Node* piece, int stage) {
    const int step = static_cast<int>(GXBase::convertToGXBase(piece)->getUserTag());
    if (step < 0 || static_cast<size_t>(step) >= _stepFoods.size()) return;
    const int food = _stepFoods[static_cast<size_t>(step)];
    const int from = stage == kStageCooked ? kStageRaw : kStageCooked;
    if (piece->getTag() != from) return;
    const char* file = stage == 2 ? g_foodFileName2[food] : stage == 3 ? g_foodFileName3[food] : g_foodFileName4[food];
    // A later look that the food does not have leaves the cooked piece as it is.
    if (stage > kStageCooked && !*file) return;
    // The tag changes even when the food has no cooked picture, so the piece still counts as
    // cooked.
    piece->setTag(stage);
    if (*file)
        if (auto* sprite = dynamic_cast<GXSprite*>(piece)) sprite->loadSpriteTexture(file, false, true);
}

// Pieces pass through the stage test of changeFoodState, while the fish change picture whatever
// their tag.
void M011::changeCookedPieces(int stage, bool withFish) {
    for (Node* piece : _pieces) changeFoodState(piece, stage);
    if (!withFish) return;
    for (Node* fish : _fish)
        if (auto* sprite = dynamic_cast<GXSprite*>(fish)) sprite->loadSpriteTexture(kFishSambal, false, true);
}

void M011::changeFishState() {
    if (_gameType != 20) return;
    for (Node* fish : _fish) startCooking(fish, true);
}

// The point is fixed in the turner's own picture, so the result follows both its position and its
// tilt.
Vec2 M011::turnerPointInWorld() const { return _truner ? _truner->convertToWorldSpace(kBlade) : Vec2(); }

// Builds what pushes the food: an anchor that follows the blade, and a circle pinned to it. Moving
// the anchor makes the pin pull the circle, which shoves the pieces through the physics instead of
// jumping into them.
bool M011::onTrunerTouchBegin(Node* /*node*/, GXTouchEvent* event) {
    if (!_world) return false;
    _truner->setUserRef(event->touch->copy());
    // Ends a glide home from the last release, which would otherwise pull the turner away from the
    // finger.
    _truner->stopAllActions();
    _truner->setPosition(_truner->getParent()->convertTouchToNodeSpace(event->touch));
    _truner->runAction(RotateTo::create(kTurnTime, kHeldTurn));

    const Vec2 blade = _layerJson->convertToNodeSpace(turnerPointInWorld());
    GXSprite* drag = GXSprite::create();
    drag->setPosition(blade);
    _layerJson->addChild(drag, kDragZ);
    PhysicsBody* circle = PhysicsBody::createCircle(kDragRadius);
    circle->setMass(kDragMass);
    circle->setCategoryBitmask(kTurnerCategory);
    circle->setCollisionBitmask(kTurnerCategory);
    setPhysicsBody(drag, circle);

    GXSprite* anchor = GXSprite::create();
    anchor->setPosition(blade);
    _layerJson->addChild(anchor, kDragZ);
    PhysicsBody* fixed = PhysicsBody::create();
    // With infinite mass and moment the anchor does not yield to the pin; it goes only where
    // onTrunerTouchMove puts it.
    fixed->setMass(kPhysicsInfinity);
    fixed->setMoment(kPhysicsInfinity);
    setPhysicsBody(anchor, fixed);

    PhysicsJointPin* pin = PhysicsJointPin::create(fixed, circle, turnerPointInWorld());
    // The limit lets the circle lag behind the blade when food blocks it, instead of being dragged
    // through with unlimited force.
    pin->setMaxForce(kPinForce * circle->getMass());
    _world->addJoint(pin);
    // Both nodes are filed under the touch id, by which the move and the end of the same touch
    // find them again.
    const int id = event->touch->getId();
    _turnerAnchors[id] = anchor;
    _turnerDrags[id] = drag;
    return true;
}

bool M011::onTrunerTouchMove(Node* /*node*/, GXTouchEvent* event) {
    _truner->setPosition(_truner->getParent()->convertTouchToNodeSpace(event->touch));
    const Vec2 blade = turnerPointInWorld();
    const auto found = _turnerAnchors.find(event->touch->getId());
    if (found != _turnerAnchors.end()) {
        found->second->setPosition(_layerJson->convertToNodeSpace(blade));
        bool touched = false;
        // The test uses a radius of 20, smaller than the pushing circle's 40, around the blade
        // itself and not the lagging circle. The wok's body has tag 0 and is skipped.
        for (PhysicsBody* body : _world ? _world->getAllBodies() : std::vector<PhysicsBody*>{})
            if (body->getTag() == kPieceTag && body->getNode() &&
                circleMeetsRect(blade, kTouchRadius, worldBox(body->getNode())))
                touched = true;
        if (touched) {
            GameUtils::playSound("P020:012");
            // Stirring food lifts the sizzle to volume 1 at once. Cancelling the pending return
            // keeps it there until a release schedules a new one.
            Common::sound.setVolumeFadeTo(kStoveSound, 0, 1, 0, false);
            _layerJson->stopActionByTag(kTagSizzleBack);
        }
    }
    // Stirs are measured by the finger's travel, not by contact with food, and only while a
    // stirring step is due. A travel of 2500 gives two stirs and carries 100 over; the loop
    // handles a move long enough for several.
    if (_dueFood == kStirFood) {
        _stirDistance += event->worldDelta.length();
        while (_stirDistance >= kStirTravel) {
            _stirDistance -= kStirTravel;
            ++_stirsMade;
            // May fall below 0 when the child goes on stirring. The bar's number therefore stops
            // at 0, and the praise comes only on the stir that reaches it.
            --_stirsRemaining;
            if (_stirsRemaining >= 0 && _progress) _progress->changeNum(_stirsRemaining);
            if (_stirsRemaining == 0) {
                if (_progress) _progress->niceOperate();
                showHint(3);
            }
        }
    }
    auto* area = dynamic_cast<GXBase*>(_wokRect);
    // updateParticle reads this flag to decide whether smoke rises.
    _trunerInWok = area && area->getContentRectInWorld().contains(blade);
    return false;
}

void M011::onTrunerTouchEnded(Node* /*node*/, GXTouchEvent* event) {
    _trunerInWok = false;
    // Drops a return still waiting, so that only one is pending at a time.
    _layerJson->stopActionByTag(kTagSizzleBack);
    Action* back = Sequence::create(
        {DelayTime::create(kSizzleBackAfter),
         CallFunc::create([] { Common::sound.setVolumeFadeTo(kStoveSound, kSizzleFade, kSizzleVolume, 0, false); })});
    back->setTag(kTagSizzleBack);
    // Runs on the layer because all actions of the turner are stopped on the next line.
    _layerJson->runAction(back);
    _truner->stopAllActions();
    _truner->runAction(
        Spawn::create({MoveTo::create(kTurnTime, _truner->getSavedPosition()), RotateTo::create(kTurnTime, 0)}));
    const int id = event->touch->getId();
    // Takes the anchor and then the circle of this touch out of the world; a touch without entries
    // changes nothing here.
    for (auto* nodes : {&_turnerAnchors, &_turnerDrags}) {
        const auto found = nodes->find(id);
        if (found == nodes->end()) continue;
        if (PhysicsBody* body = getPhysicsBody(found->second)) {
            // The joints are walked in a copy, since removeJoint changes the world's own list. The
            // pin goes with the anchor, before either node is removed, so the pass for the circle
            // finds it already gone.
            if (_world)
                for (const RefPtr<PhysicsJoint>& joint : std::vector<RefPtr<PhysicsJoint>>(_world->getAllJoints()))
                    if (joint->getBodyA() == body || joint->getBodyB() == body) _world->removeJoint(joint.get());
        }
        found->second->removeFromParent();
        nodes->erase(found);
    }
}

// The timer also runs while the turner is away, so the first puff comes up to about 2 s after the
// blade enters the wok.
void M011::updateParticle(float seconds) {
    _smokeTimer += seconds;
    if (_smokeTimer < kSmokeEvery) return;
    _smokeTimer = 0;
    if (!_trunerInWok || !_truner) return;
    if (ParticleSystemQuadEx* smoke = ParticleSystemQuadEx::create("particles/smoke06.plist", false)) {
        smoke->setAutoRemoveOnFinish(true);
        smoke->setPosition(kBlade);
        // As a child of the turner, placed at the blade, the smoke source moves along with it.
        _truner->addChild(smoke);
    }
    playSoundKey("Common:026");
}

}  // namespace marevo
