/*
 * Simulates tossing a salad with Box2D: foods dropped on a bowl become many small bodies that a
 * spoon pushes about. The phases follow one another: three foods go in, beginOil pours the oil and
 * brings the turner, stirring raises _percentage to 100, and letting go of the turner then leads
 * to moduleFinish. Meanwhile update steps the world and copies the bodies' places to their
 * sprites, while the touch handlers create bodies, steer a mouse joint and count distance. _ready
 * marks the end of the first phase; tags and user tags on the sprites hold smaller pieces of
 * state.
 */
#include "minigames/m035_salad_tossing.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_data.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/physics/physics_loader.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/clock.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/progress_bars.h"
#include "minigames/base/salad_choice.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace marevo {
namespace {

constexpr int kStep = 35;
constexpr const char* kLayoutFile = "game/json/m035.json";
constexpr int kIngredients = 10;
constexpr int kFoods = 3;

// The ingredients by the index chosen before: the piece in the layout, its outline and the file of its outline.
constexpr std::array<const char*, kIngredients> spriteJsonName{"cuke_p",    "carrot_p", "tomato_p",    "Rpepper_p",
                                                               "Gpepper_p", "onion_p",  "pineapple_p", "mango_p",
                                                               "banana_p",  "orange_p"};
// Kept in the same order as the lists of sprites and files, since one ingredient index reads all
// three. The spelling is not uniform, p50 beside p050, so a shape's name cannot be built from the
// sprite's.
constexpr std::array<const char*, kIngredients> shapeName{
    "cuke_p050_m035", "carrot_p050_m035",    "tomato_p050_m035", "Rpepper_p50_m035", "Gpepper_p050_m035",
    "onion_p50_m035", "pineapple_p050_m035", "mango_p050_m035",  "banana_p050_m035", "orange_p050_m035"};
constexpr std::array<const char*, kIngredients> plistFileName{
    "game/box2d/cuke_p050_m035.plist",      "game/box2d/carrot_p050_m035.plist",  "game/box2d/tomato_p050_m035.plist",
    "game/box2d/Rpepper_p50_m035.plist",    "game/box2d/Gpepper_p050_m035.plist", "game/box2d/onion_p50_m035.plist",
    "game/box2d/pineapple_p050_m035.plist", "game/box2d/mango_p050_m035.plist",   "game/box2d/banana_p050_m035.plist",
    "game/box2d/orange_p050_m035.plist"};

/// The pieces that lie in the bowl from the start.
struct Extra {
    // The layout sprite to clone; count copies are spread evenly on a circle, each with shape as
    // its outline.
    const char* sprite;
    int count;
    const char* shape;
};
constexpr Extra kPomelo{"pomelo_02", 4, "pomelo_p050_m035"};
constexpr Extra kSquid{"squid_s", 3, "squid_p050_m035"};
constexpr Extra kPapaya{"papaya_silk", 15, "papaya_p050_m035"};
constexpr const char* kShrimpSprite = "food02_raw_back";
constexpr const char* kShrimpShape = "thrimp_p050_m035";

// Null means that the bowl starts empty. Dish 53 also gets shrimps, which addInitFood adds itself,
// one with each squid.
const Extra* extraOf(eGameType dish) {
    switch (dish) {
        case 51: return &kPomelo;
        case 53: return &kSquid;
        case 54: return &kPapaya;
        default: return nullptr;
    }
}

// Must name a file for each outline that addInitFood uses for the dish, so 53 lists two, for squid
// and shrimp.
std::vector<const char*> extraFilesOf(eGameType dish) {
    switch (dish) {
        case 51: return {"game/box2d/pomelo_p050_m035.plist"};
        case 53: return {"game/box2d/squid_p050_m035.plist", "game/box2d/thrimp_p050_m035.plist"};
        case 54: return {"game/box2d/papaya_p050_m035.plist"};
        default: return {};
    }
}

constexpr const char* kBowlShapes = "game/box2d/wareSalad.plist";
constexpr const char* kSpoonShapes = "game/box2d/woodSpoon.plist";
constexpr const char* kBowlShape = "wareSalad";
constexpr const char* kSpoonShape = "woodSpoon";

// What hits what: the spoon pushes the pieces but passes through the bowl; the pieces hit everything.
constexpr int kPieceKind = 0;
constexpr int kSpoonKind = 2;
// Box2D lets two fixtures collide when each one's mask holds the other's category bit. For bowl
// and spoon 0x000A & 0x0004 is 0, so they pass through each other. For spoon and piece both 0x000C
// & 0x0008 and 0xFFFF & 0x0004 are non-zero, so they hit.
constexpr uint16_t kBowlCategory = 0x0002, kBowlMask = 0x000A;
constexpr uint16_t kPieceCategory = 0x0008, kPieceMask = 0xFFFF;
constexpr uint16_t kSpoonCategory = 0x0004, kSpoonMask = 0x000C;
// A group overrides the masks only between fixtures that share it. Bowl and pieces have group 0,
// so the masks above decide for them.
constexpr int16_t kSpoonGroup = 1;
// With nothing in the way, a speed dies out after speed / 5 metres: a piece thrown at 50 metres a
// second runs 10 m.
constexpr float kDamping = 5;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr float kDegreesPerRadian = 57.29578f;
// The half turn, in radians, as the pieces' circle has always been laid out.
constexpr float kHalfTurnRadians = 3.1415925f;
constexpr int kFullTurn = 360;
// Pieces start a metre from the bowl's middle and fly out at 25 to 50 metres a second.
constexpr int kLeastSpeed = 25, kMostSpeed = 50;
constexpr int kPieceZ = 999;
constexpr int kShrimpZ = 10000;

// The spoon follows the finger through a spring.
constexpr float kPullPerMass = 500;
constexpr float kPullHertz = 5;
constexpr float kPullDamping = 0.7f;

constexpr int kFingerZ = 999;
constexpr int kMixTipZ = 600;
constexpr int kWidgetZ = 100;
constexpr int kHeldZ = 100;
constexpr float kProgressFromTop = 100;
constexpr float kClockTurn = 30;
constexpr float kOilStart = 0.6f;
constexpr float kTurnerAway = 500;

constexpr float kIntroWait = 0.5f;
constexpr float kAfterIntro = 0.8333333f;
constexpr float kToFinger = 0.1f;
constexpr float kHeldGrowth = 1.1f;
constexpr float kBackHome = 0.3f;
constexpr float kShowAgainAfter = 0.31f;
const Vec2 kPlatesAway(0, 257);
constexpr float kPlatesOut = 0.5f;
constexpr float kOilAfterPlates = 0.1f;

// The finger hint: from a plate still full to the bowl, again and again.
constexpr int kTagFinger = 1;
constexpr float kFingerWait = 3;
constexpr float kFingerFade = 0.2f;
constexpr float kFingerTravel = 1;

// The oil: the bottle comes, pours, and the oil spreads; then the bar, the clock and the turner.
constexpr float kBottleMove = 0.5f;
constexpr float kBottleWait = 0.5f;
constexpr float kOilSpread = 1;
constexpr float kTurnerIn = 0.5f;
constexpr float kTurnerHintAfter = 0.5f;
constexpr int kPulses = 3;
constexpr float kPulseEvery = 3;
constexpr float kHintTime = 1;
constexpr float kTurnerHome = 0.3f;

// Stirring: a move of 2 points or more counts; every 150 points fill one percent. The oil soaks in by half way.
constexpr float kLeastMove = 2;
constexpr float kDistancePerPercent = 150;
constexpr float kFull = 100;
constexpr float kOilGoneAt = 50;
constexpr float kAfterParticle = 0.5f;

constexpr int kFirstTurnPoints = 100;
constexpr int kSecondTurnPoints = 85;
constexpr int kLatePoints = 60;

// What a scripted player reads to see how far the tossing is.
constexpr const char* kProgressName = "m035_progress";
constexpr const char* kFingerPicture = "game/k01_ui/hint_finger.png";
constexpr const char* kPickSound = "Common:000";
constexpr const char* kMissSound = "Common:006";
constexpr const char* kDropSound = "P050:002";
constexpr const char* kStirSound = "P050:003";
constexpr const char* kOilSound = "Other:011";
constexpr const char* kEndParticle = "particles/step01.plist";
constexpr const char* kPourAnimation = "aniAct";
constexpr const char* kIdleAnimation = "aniIdle";

}  // namespace

M035* M035::create(eGameType gameType, const std::vector<int>& chosen) {
    M035* game = make<M035>(gameType, chosen);
    return game->init() ? game : nullptr;
}

M035::M035(eGameType gameType, std::vector<int> chosen)
    : MBase(gameType, static_cast<eM_GameStep>(kStep)), _chosen(std::move(chosen)) {}

// Defined here, where b2World is a complete type, as the unique_ptr needs that to delete the
// world. The world frees its remaining bodies and joints itself.
M035::~M035() = default;

bool M035::init() {
    if (!MBase::init()) return false;
    GXUtils::randomize();
    initJson();
    return _layerJson && _bowl && _world;
}

GXSprite* M035::getFood(int number) const { return _layerJson->getSubSprite(numberedName("food%02d", number)); }

// The layout says in a label's text how many pieces one food makes. Text that is not a number
// reads as 0 and a negative number is raised to 0; addFoodInBox2d then adds nothing.
int M035::piecesPerIngredient() const {
    Label* count = _layerJson->getSubLabel("totalCount");
    return count ? std::max(0, std::atoi(count->getString().c_str())) : 0;
}

// The order counts: the bowl is found first, because the oil's z order and the physics body are
// taken from it. Without a bowl the setup stops here and init fails. The game stays hidden until
// beginGame.
void M035::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    placeGameLayout(this, _layerJson);
    _bowl = _layerJson->getSubSprite("wareSala");
    if (!_bowl) return;

    _finger = GXSprite::create(kFingerPicture);
    if (_finger) {
        _finger->setAnchorPoint(Vec2(0, 1));
        _finger->setPosition(Vec2());
        _finger->saveCurrentPosition();
        _finger->setOpacity(0);
        _finger->saveCurrentOpacity();
        // Tag 0 means that no plate is chosen; showFingerTip puts the plate's number here.
        _finger->setTag(0);
        _layerJson->addChild(_finger, kFingerZ);
    }
    if (GXSprite* place = _layerJson->getSubSprite("mixTip")) {
        place->setVisible(false);
        _mixTip = TipArrowSprite::create(place->getSpriteFileName().c_str(), place->getPosition(), 0, 1);
        if (_mixTip) {
            _mixTip->setVisible(false);
            _layerJson->addChild(_mixTip, kMixTipZ);
        }
    }
    _oil = _layerJson->getSubSprite("wok_oil");
    if (_oil) {
        _oil->setVisible(false);
        _oil->setScale(kOilStart);
        _oil->setLocalZOrder(_bowl->getLocalZOrder() - 1);
        // The layout's own opacity is the full value from which updateProgressDefault fades the
        // oil.
        _oilOpacity = _oil->getOpacity();
        _oil->saveCurrentOpacity();
    }
    _bottle = _layerJson->getSubSkeleton("oil_bottle");
    if (_bottle) _bottle->saveCurrentPosition();
    initProgress();
    initClock();
    initFood();
    initWoodTruner();
    initBox2d();
    setVisible(false);
}

void M035::initProgress() {
    _progress = ProgressDefault::create(_layerJson);
    if (!_progress) return;
    const Size size = _layerJson->getContentSize();
    _progress->setPosition(Vec2(size.width / 2, size.height - kProgressFromTop));
    _progress->getBar()->setName(kProgressName);
    _layerJson->addChild(_progress, kWidgetZ);
}

void M035::initClock() {
    _clock = Clock::create(_layerJson, kClockTurn);
    if (!_clock) return;
    if (Node* place = _layerJson->getSubNode("clock_pos")) _clock->setPosition(place->getPosition());
    _layerJson->addChild(_clock, kWidgetZ);
    _clock->showClock(false);
}

void M035::initFood() {
    for (int n = 1; n <= kFoods; ++n) {
        GXSprite* food = getFood(n);
        if (!food) continue;
        // A list shorter than three takes the first ingredient for the missing foods.
        const size_t at = static_cast<size_t>(n - 1);
        // Clamped to 0 to 9 so that lookups in the ten-entry lists stay inside them; a 12 becomes
        // 9. initBox2d repeats this rule, and the two must agree, or pieces would ask for an
        // outline that was not loaded.
        const int ingredient = at < _chosen.size() ? std::clamp(_chosen[at], 0, kIngredients - 1) : 0;
        // User tag 0 means still on its plate and 1 in the bowl; the finger hint offers only foods
        // with 0.
        food->setUserTag(0);
        if (GXSprite* mode = _layerJson->getSubSprite(numberedName("mode%02d", ingredient + 1))) {
            food->loadSpriteTexture(mode->getSpriteFileName().c_str(), false, true);
            food->setPosition(mode->getPosition());
            food->setScaleX(mode->getScaleX());
            food->setRotation(mode->getRotation());
        }
        food->saveCurrentProperties();
        // onFoodTouchEnded reads the ingredient back from this tag when it fills the bowl.
        food->setTag(ingredient);
        food->noClickMoveEffect();
        food->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onFoodTouchAble(node, e); });
        food->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onFoodWillMoveTo(node, e); });
        food->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onFoodTouchEnded(node, e); });
    }
}

// Two layout sprites make one tool: the first is touched and moved, the second only lends its
// picture and angle while the tool is held. The first one's own picture is kept in its user
// string, to be put back afterwards.
void M035::initWoodTruner() {
    _turner = _layerJson->getSubSprite("woodtruner01");
    _turnerHeld = _layerJson->getSubSprite("woodtruner02");
    _spoonMarker = _layerJson->getSubNode("turnerPos");
    if (!_turner) return;
    _turner->setUserString(_turner->getSpriteFileName());
    _turner->saveCurrentRotation();
    _turner->saveCurrentPosition();
    if (_turnerHeld) {
        _turnerHeld->saveCurrentRotation();
        _turnerHeld->saveCurrentPosition();
    }
    // Tag 0 is at rest; 1 is in the hand or on the way home.
    _turner->setTag(0);
    _turner->noClickMoveEffect();
    _turner->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onWoodTrunerTouchAble(node, e); });
    _turner->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onWoodTrunerWillMoveTo(node, e); });
    _turner->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onWoodTrunerTouchEnded(node, e); });
    // Home was saved before this shift, so beginOil can slide the turner in to it.
    _turner->setPosition(_turner->getSavedPosition() + Vec2(kTurnerAway, 0));
}

void M035::initBox2d() {
    PhysicsLoader* shapes = PhysicsLoader::getInstance();
    // The loader is one shared instance, so it is reset before this dish's outlines go in. They
    // have to be loaded before a body asks for them by name.
    shapes->reset();
    shapes->addShapesWithFile(kBowlShapes);
    shapes->addShapesWithFile(kSpoonShapes);
    for (int n = 0; n < kFoods; ++n) {
        const size_t at = static_cast<size_t>(n);
        const int ingredient = at < _chosen.size() ? std::clamp(_chosen[at], 0, kIngredients - 1) : 0;
        shapes->addShapesWithFile(plistFileName[static_cast<size_t>(ingredient)]);
    }
    for (const char* file : extraFilesOf(_gameType)) shapes->addShapesWithFile(file);

    // There is no gravity: pieces move from their first throw and from being pushed, and damping
    // brings them to rest.
    _world = std::make_unique<b2World>(b2Vec2(0, 0));
    _world->SetAllowSleeping(true);
    // Bodies live in this game's own coordinates divided by kPixelsPerMetre, so the bowl's point
    // is first brought over from its parent's space. update goes the opposite way for the pieces.
    const Vec2 at = convertToNodeSpace(_bowl->getParent()->convertToWorldSpace(_bowl->getPosition()));
    b2BodyDef bowl;
    bowl.type = b2_staticBody;
    bowl.position.Set(at.x / kPixelsPerMetre, at.y / kPixelsPerMetre);
    bowl.userData.pointer = reinterpret_cast<uintptr_t>(_bowl);
    _bowlBody = _world->CreateBody(&bowl);
    shapes->addFixturesToBody(_bowlBody, kBowlShape, kBowlCategory, kBowlMask, 0);
    _bowl->setUserData(_bowlBody);
}

// The position is in metres, not pixels. sprite may be null, as it is for the spoon: update and
// countPieceBodies pass over a body without one.
b2Body* M035::createBody(Vec2 metres, int boxType, const std::string& shape, void* sprite) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(metres.x, metres.y);
    def.linearDamping = kDamping;
    def.angularDamping = kDamping;
    def.gravityScale = 1;
    def.allowSleep = true;
    def.awake = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    b2Body* body = _world->CreateBody(&def);
    if (boxType == kSpoonKind)
        PhysicsLoader::getInstance()->addFixturesToBody(body, shape, kSpoonCategory, kSpoonMask, kSpoonGroup);
    else
        PhysicsLoader::getInstance()->addFixturesToBody(body, shape, kPieceCategory, kPieceMask, 0);
    return body;
}

void M035::beginGame() {
    MBase::beginGame();
    setVisible(true);
    runAction(Sequence::create({DelayTime::create(kIntroWait),
                                CallFunc::create([this] { playTimeline(_layerJson, "aniIn", nullptr); }),
                                DelayTime::create(kAfterIntro), CallFunc::create([this] {
                                    showFingerTip();
                                    addInitFood();
                                })}));
    scheduleUpdate();
}

// Clones a template into the bowl and gives the clone a body one metre from the middle, moving
// straight outward. Angle 0 points along +y and a quarter turn along +x. Clone and body point at
// each other: update goes from body to sprite, moduleFinish from sprite to body. Code that takes a
// piece out earlier must destroy its body too, or update could follow a dead pointer.
void M035::addPiece(GXSprite* templ, const std::string& shape, float theta, int z) {
    GXBase* clone = templ->cloneToNode(_bowl, z, false, true);
    auto* piece = clone ? dynamic_cast<GXSprite*>(clone->nodeInstance()) : nullptr;
    if (!piece) return;
    piece->setVisible(true);
    const b2Vec2 centre = _bowlBody->GetPosition();
    b2Body* body = createBody(Vec2(centre.x + std::sin(theta), centre.y + std::cos(theta)), kPieceKind, shape, piece);
    const float speed = GameUtils::randomPostion(kLeastSpeed, kMostSpeed).x;
    body->SetLinearVelocity(b2Vec2(std::sin(theta) * speed, std::cos(theta) * speed));
    piece->setUserData(body);
    piece->setEnabled(false, true);
    // update moves only sprites with this flag, so it is needed even though touches on the piece
    // are off.
    piece->setMoveAble(true);
}

void M035::addInitFood() {
    const Extra* extra = extraOf(_gameType);
    if (!extra || extra->count <= 0) return;
    GXSprite* templ = _layerJson->getSubSprite(extra->sprite);
    GXSprite* shrimp = _gameType == 53 ? _layerJson->getSubSprite(kShrimpSprite) : nullptr;
    if (!templ) return;
    const float step = static_cast<float>(kFullTurn) / extra->count;
    for (int i = 0; i < extra->count; ++i) {
        // With 4 pieces the step is 90 degrees, and piece 1 gets 90 * 3.1415925 / 180, about 1.571
        // radians.
        const float theta = step * i * kHalfTurnRadians / (kFullTurn / 2);
        addPiece(templ, extra->shape, theta, kPieceZ);
        // The shrimp starts at the squid's angle but draws its own speed, and its higher z order
        // puts it above the squid.
        if (shrimp) addPiece(shrimp, kShrimpShape, theta, kShrimpZ);
    }
}

void M035::addFoodInBox2d(int ingredient) {
    const int count = piecesPerIngredient();
    // A layout that names no pieces pours none, rather than dividing the circle by nothing.
    if (count <= 0 || ingredient < 0 || ingredient >= kIngredients) return;
    GXSprite* templ = _layerJson->getSubSprite(spriteJsonName[static_cast<size_t>(ingredient)]);
    if (!templ) return;
    const float step = static_cast<float>(kFullTurn) / count;
    for (int i = 0; i < count; ++i)
        addPiece(templ, shapeName[static_cast<size_t>(ingredient)], step * i * kHalfTurnRadians / (kFullTurn / 2),
                 kPieceZ);
}

// The bowl's static body is skipped, and so is the spoon's, which has no sprite. The finger leads
// the turner, and the spoon's body is pulled after it, not the other way round.
void M035::update(float dt) {
    if (!_world) return;
    _world->Step(dt, kVelocityIterations, kPositionIterations);
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
        auto* sprite = reinterpret_cast<GXSprite*>(body->GetUserData().pointer);
        if (!sprite || sprite == _bowl || !sprite->isMoveAble() || !sprite->getParent()) continue;
        const b2Vec2 at = body->GetPosition();
        const Vec2 world = convertToWorldSpace(Vec2(at.x * kPixelsPerMetre, at.y * kPixelsPerMetre));
        sprite->setPosition(sprite->getParent()->convertToNodeSpace(world));
        // Box2D counts radians counter-clockwise while the sprite takes degrees clockwise, hence
        // the minus: 0.5 radians become about -28.6 degrees.
        sprite->setRotation(-(body->GetAngle() * kDegreesPerRadian));
    }
}

int M035::countPieceBodies() const {
    int count = 0;
    if (!_world) return 0;
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
        if (body->GetUserData().pointer && body != _bowlBody) ++count;
    return count;
}

// The food itself is hidden and dragged as a carrier, and a clone that follows it is what the
// child sees. The clone is kept as the food's user object so that onFoodTouchEnded can remove it.
bool M035::onFoodTouchAble(Node* node, GXTouchEvent* event) {
    auto* food = dynamic_cast<GXSprite*>(node);
    if (!food || !event->touch) return false;
    hideFingerTip();
    playSoundKey(kPickSound);
    GXBase* clone = food->cloneToNode(_layerJson, kHeldZ, false, true);
    auto* copy = clone ? dynamic_cast<GXSprite*>(clone->nodeInstance()) : nullptr;
    food->setUserObject(copy);
    if (copy) {
        copy->saveCurrentScale();
        copy->followNode(food, Vec2(), true, true);
        copy->runAction(ScaleTo::create(kToFinger, kHeldGrowth));
    }
    food->stopAllActions();
    food->runAction(MoveTo::create(kToFinger, food->getParent()->convertTouchToNodeSpace(event->touch)));
    food->setVisible(false);
    return true;
}

bool M035::onFoodWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return true; }

// Over the bowl the food turns into bodies and is done with: it goes home hidden, marked with user
// tag 1. Elsewhere it slides home in 0.3 s and shows again at 0.31 s, when the copy that rode
// along is removed. Either way the finger hint is started anew.
void M035::onFoodTouchEnded(Node* node, GXTouchEvent* /*event*/) {
    auto* food = dynamic_cast<GXSprite*>(node);
    if (!food) return;
    auto* copy = dynamic_cast<GXSprite*>(food->getUserObject());
    if (GameUtils::isNodeIntersectOtherNode(food, _bowl, Size(1, 1), Size(1, 1))) {
        // Tag 0 makes showFingerTip choose another plate. After a miss the tag stays, and the hint
        // returns to the same one.
        if (_finger) _finger->setTag(0);
        playSoundKey(kDropSound);
        addFoodInBox2d(food->getTag());
        if (copy) copy->removeFromParent();
        food->setUserObject(nullptr);
        food->stopAllActions();
        food->setPosition(food->getSavedPosition());
        food->setVisible(false);
        food->setUserTag(1);
        // The third food ends the phase. Setting _ready lets the turner stir, and testing it keeps
        // the plates and the oil from starting twice.
        if (++_foodsIn > 2 && !_ready) {
            _ready = true;
            GXSprite* last = nullptr;
            for (int n = 1; n <= kFoods; ++n)
                if (GXSprite* plate = _layerJson->getSubSprite(numberedName("ware%02d", n))) {
                    plate->runAction(Ease::create(MoveBy::create(kPlatesOut, kPlatesAway), Easing::BackIn));
                    last = plate;
                }
            // The oil waits 0.5 + 0.1 = 0.6 s when there are plates to move away, and 0.1 s when
            // there are none.
            runAction(Sequence::create({DelayTime::create(last ? kPlatesOut + kOilAfterPlates : kOilAfterPlates),
                                        CallFunc::create([this] { beginOil(); })}));
        }
    } else {
        playSoundKey(kMissSound);
        food->stopAllActions();
        food->runAction(MoveTo::create(kBackHome, food->getSavedPosition()));
        if (copy) copy->runAction(ScaleTo::create(kBackHome, copy->getSavedScale()));
        food->runAction(Sequence::create({DelayTime::create(kShowAgainAfter), CallFunc::create([food] {
                                              food->setVisible(true);
                                              if (auto* held = dynamic_cast<Node*>(food->getUserObject()))
                                                  held->removeFromParent();
                                              food->setUserObject(nullptr);
                                          })}));
    }
    showFingerTip();
}

// Plays one pass of the hint and calls itself at the end, so it goes on until hideFingerTip stops
// the tagged action. A pass takes 3 + 0.2 + 1 + 0.2 = 4.4 s. The tag keeps the plate from pass to
// pass; once no food is left to offer it stays 0 and the finger is hidden.
void M035::showFingerTip() {
    if (!_finger) return;
    if (_finger->getTag() == 0) {
        std::array<int, kFoods> order{1, 2, 3};
        // Swaps each entry with a random one at or before it. The first food in this order that is
        // still on its plate is taken, so the choice among the remaining foods is random.
        for (size_t i = 1; i < order.size(); ++i) std::swap(order[i], order[static_cast<size_t>(lrand48()) % (i + 1)]);
        for (int number : order)
            if (GXSprite* food = getFood(number); food && food->getUserTag() == 0) {
                _finger->setTag(number);
                break;
            }
    }
    if (_finger->getTag() == 0) {
        hideFingerTip();
        return;
    }
    GXSprite* plate = _layerJson->getSubSprite(numberedName("ware%02d", _finger->getTag()));
    if (!plate) return;
    // An earlier pass is stopped first, so that two loops do not move the finger at once.
    _finger->stopActionByTag(kTagFinger);
    _finger->setPosition(plate->getPosition());
    _finger->saveCurrentPosition();
    Action* loop = Sequence::create({DelayTime::create(kFingerWait), FadeIn::create(kFingerFade),
                                     MoveTo::create(kFingerTravel, _bowl->getPosition()), FadeOut::create(kFingerFade),
                                     CallFunc::create([this] { showFingerTip(); })});
    loop->setTag(kTagFinger);
    _finger->runAction(loop);
}

void M035::hideFingerTip() {
    if (!_finger) return;
    _finger->stopActionByTag(kTagFinger);
    _finger->setPosition(Vec2());
    _finger->setOpacity(0);
}

void M035::beginOil() {
    if (!_bottle) return;
    const Animation* pour = _bottle->data() ? _bottle->data()->findAnimation(kPourAnimation) : nullptr;
    // Without the animation the length is 0 and the waits built on it vanish, but the bottle still
    // comes and goes.
    const float a = pour ? pour->duration() : 0;
    Node* pourAt = _layerJson->getSubNode("oil_pos");
    const Vec2 target = pourAt ? pourAt->getPosition() : _bottle->getPosition();
    std::vector<FiniteTimeAction*> steps{
        Ease::create(MoveTo::create(kBottleMove, target), Easing::BackOut),
        DelayTime::create(kBottleWait),
        CallFunc::create([this] {
            _bottle->playAnimation(kPourAnimation, false, 0);
            _bottle->addAnimation(kIdleAnimation, true, 0, 0);
        }),
        DelayTime::create(a * 0.5f),
        CallFunc::create([this] {
            if (_oil) {
                _oil->setVisible(true);
                _oil->runAction(Ease::create(ScaleTo::create(kOilSpread, 1), Easing::SineOut));
            }
            playSoundKey(kOilSound);
        }),
        DelayTime::create(a),
        Ease::create(MoveTo::create(kBottleMove, _bottle->getSavedPosition()), Easing::BackOut)};
    // Makes up for a short pour, so that at least 1.5 s pass between the oil's appearance and the
    // progress bar, and the 1 s spread is over by then. With a = 0.4 that is 0.4 + 0.5 for the way
    // back + 0.6.
    if (a < 1) steps.push_back(DelayTime::create(1 - a));
    steps.push_back(CallFunc::create([this] {
        if (_progress) _progress->showProgress();
        if (!_clock) return;
        // The turner slides in only from this callback, so the child cannot stir before the clock
        // has come.
        _clock->playClockAni("app", [this] {
            if (_turner)
                _turner->runAction(
                    Ease::create(MoveTo::create(kTurnerIn, _turner->getSavedPosition()), Easing::BackOut));
            _clock->playClockAni("begin", nullptr);
            runAction(Sequence::create({DelayTime::create(kTurnerHintAfter), CallFunc::create([this] {
                                            if (_turner)
                                                Interaction::tip(_turner, kTipScalePulse, 0, kPulses, true, kPulseEvery,
                                                                 kHintTime, nullptr, nullptr);
                                        })}));
        });
    }));
    _bottle->runAction(Sequence::create(steps));
}

// The marker's point in this game's coordinates, in pixels; callers divide by kPixelsPerMetre for
// Box2D. Without a marker it is the origin.
Vec2 M035::spoonHead() const {
    if (!_spoonMarker) return Vec2();
    return convertToNodeSpace(_spoonMarker->getParent()->convertToWorldSpace(_spoonMarker->getPosition()));
}

// Takes the turner in hand only from rest. Its tag returns to 0 only after the slide home, so at
// most one spoon body and one joint exist at a time.
bool M035::onWoodTrunerTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_turner || _turner->getTag() != 0 || !event->touch) return false;
    playSoundKey(kPickSound);
    if (_mixTip) _mixTip->playTipAni(kArrowSwing, true, 0, kPulseEvery, kHintTime);
    Interaction::stopTip(_turner);
    _turner->setTag(1);
    if (_turnerHeld) {
        _turner->loadSpriteTexture(_turnerHeld->getSpriteFileName().c_str(), false, true);
        _turner->setRotation(_turnerHeld->getSavedRotation());
    }
    // Until the three foods are in, the turner can be held but gets no body and stirs nothing.
    if (!_ready) return true;
    // Read after the held picture and angle are set but before the turner jumps to the finger.
    // Body and joint start from this point, and the first move pulls them over.
    const Vec2 head = spoonHead();
    _turner->setPosition(_turner->getParent()->convertTouchToNodeSpace(event->touch));
    _lastSpoon = head;
    _spoonBody = createBody(head / kPixelsPerMetre, kSpoonKind, kSpoonShape, nullptr);
    b2MouseJointDef pull;
    // A mouse joint drags body B only; the static bowl serves as its fixed body A. A static body
    // has zero mass, so the stiffness below is worked out from the spoon's mass alone.
    pull.bodyA = _bowlBody;
    pull.bodyB = _spoonBody;
    pull.collideConnected = true;
    pull.target.Set(head.x / kPixelsPerMetre, head.y / kPixelsPerMetre);
    // The limit grows with the spoon's mass, so the strongest pull is 500 metres per second
    // squared whatever the outline weighs.
    pull.maxForce = kPullPerMass * _spoonBody->GetMass();
    b2LinearStiffness(pull.stiffness, pull.damping, kPullHertz, kPullDamping, pull.bodyA, pull.bodyB);
    _mouseJoint = static_cast<b2MouseJoint*>(_world->CreateJoint(&pull));
    _spoonBody->SetAwake(true);
    return true;
}

// Each move aims the joint anew, inside the bowl or out of it. Clock, sound and progress are
// reached only while the head is over the bowl.
bool M035::onWoodTrunerWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_ready || !_mouseJoint) return true;
    const Vec2 head = spoonHead();
    _mouseJoint->SetTarget(b2Vec2(head.x / kPixelsPerMetre, head.y / kPixelsPerMetre));
    const Vec2 inParent = _bowl->getParent()->convertToNodeSpace(convertToWorldSpace(head));
    if (!GameUtils::isPointInsideNode(inParent, _bowl, Size(1, 1))) return true;
    if (_mixTip) _mixTip->stopTipAni();
    if (_clock) _clock->runClock();
    if (!Common::sound.isPlaying(kStirSound)) playSoundKey(kStirSound);
    const Vec2 moved = head - _lastSpoon;
    // Only the longer axis counts, so a move of (3, 40) adds 40. A shift below 2 on both axes adds
    // nothing, yet _lastSpoon still advances, so tiny moves do not add up.
    if (std::abs(moved.x) >= kLeastMove || std::abs(moved.y) >= kLeastMove) {
        _distance += std::max(std::abs(moved.x), std::abs(moved.y));
        if (_distance >= kDistancePerPercent) {
            // Whatever goes beyond 150 is dropped: 140 + 40 fills one percent and counting starts
            // again at 0. One move therefore fills one percent at most.
            _distance = 0;
            updateProgressDefault();
        }
    }
    _lastSpoon = head;
    return true;
}

void M035::updateProgressDefault() {
    _percentage += 1;
    if (_oil) {
        // Falls in a straight line to zero at 50 percent: an opacity of 200 is 200 - 4 * 10 = 160
        // at 10 percent. The min holds it at zero from there on.
        const float soaked = _oilOpacity - _oilOpacity / kOilGoneAt * std::min(_percentage, kOilGoneAt);
        _oil->setOpacity(static_cast<uint8_t>(std::max(0.f, soaked)));
    }
    // A full bar does not end the game by itself; onWoodTrunerTouchEnded does that once the turner
    // is let go. Further stirring comes through here again and is held at 100.
    if (_percentage >= kFull) {
        _percentage = kFull;
        if (_progress) _progress->hideProgress();
        if (_clock) _clock->hideClock(false);
        if (_turner) Interaction::stopTip(_turner);
    }
    if (_progress) _progress->setPercentage(_percentage);
}

void M035::onWoodTrunerTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_turner) return;
    if (Common::sound.isPlaying(kStirSound)) stopSoundKey(kStirSound);
    playSoundKey(kMissSound);
    if (_mixTip) _mixTip->stopTipAni();
    if (_ready) {
        if (_mouseJoint) {
            // The joint goes first, because destroying the body would also free the joints
            // attached to it and leave this pointer stale. It is then cleared, as the move handler
            // tests it before steering.
            _world->DestroyJoint(_mouseJoint);
            _mouseJoint = nullptr;
            _world->DestroyBody(_spoonBody);
            _spoonBody = nullptr;
        }
        Interaction::tip(_turner, kTipScalePulse, kPulseEvery, kPulses, true, kPulseEvery, kHintTime, nullptr, nullptr);
    }
    // _finished keeps the ending from being scheduled twice. The tip started just above is stopped
    // again, since the turner is no longer needed.
    if (_percentage >= kFull && !_finished) {
        _finished = true;
        _turner->setEnabled(false, true);
        Interaction::stopTip(_turner);
        // Stays 0 without a particle; the remaining 0.5 s still outlast the turner's 0.3 s way
        // home.
        float duration = 0;
        if (ParticleSystem* sparkle = GameUtils::playParticle(_bowl, kEndParticle, Vec2(), kPieceZ, true))
            duration = sparkle->getDuration();
        runAction(Sequence::create(
            {DelayTime::create(duration + kAfterParticle), CallFunc::create([this] { moduleFinish(); })}));
    }
    // Tag, angle and picture change back only on arrival, so the turner cannot be grabbed on its
    // way.
    _turner->runAction(
        Sequence::create({MoveTo::create(kTurnerHome, _turner->getSavedPosition()), CallFunc::create([this] {
                              _turner->setTag(0);
                              _turner->setRotation(_turner->getSavedRotation());
                              _turner->loadSpriteTexture(_turner->getUserString().c_str(), false, true);
                          })}));
}

// The picture is taken while the pieces lie in the bowl as its children; their bodies are
// destroyed afterwards, but the sprites stay. A failed capture or save only leaves the parent
// without a file name. raiseComplete comes last, when score and picture are already handed over.
void M035::moduleFinish() {
    endGame();
    // Without a clock the toss counts as finished in the first turn, for 100 points.
    const int turn = _clock ? _clock->getClockIndex() : 1;
    addScore(turn == 1 ? kFirstTurnPoints : turn == 2 ? kSecondTurnPoints : kLatePoints);
    const Size size = _bowl->getContentSize();
    if (GXUtils::captureScreen(_bowl, Rect(0, 0, size.width, size.height), false)) {
        // Dish 51 is saved as screenshot_51.png, so a new picture replaces only the one of the
        // same dish.
        const std::string path = GXUtils::getTemporaryFolderPath() + "screenshot" + numberedName("_%d.png", _gameType);
        if (GXUtils::saveLastScreenShot(path, false, true))
            if (auto* salad = dynamic_cast<SaladPicture*>(getParent())) salad->setM035SalaFileName(path);
    }
    // Only the pieces have bodies: the bowl's other children are left alone.
    for (Node* child : _bowl->getChildren()) {
        // Non-null user data on a child of the bowl is taken for a body, so nothing else may be
        // stored there. It is cleared below so that no sprite keeps a pointer to a destroyed body.
        auto* body = static_cast<b2Body*>(child->getUserData());
        if (!body) continue;
        _world->DestroyBody(body);
        child->setUserData(nullptr);
    }
    raiseComplete();
}

}  // namespace marevo
