/*
 * Drops a dish's pieces into a jar by physics, then shows them behind a jar-shaped clip with juice
 * rising around them. The kDishes table settles which pieces, outlines, juice picture and drop
 * interval are used. initGame collects the nodes and pieces; beginGame leads through startGame to
 * initBox2d, which builds the walls and bodies, and to the lid's entry. initStencil later takes
 * the bodies away and makes the layers that hold pieces, drops and juice. updateFruit then scrolls
 * the juice and lifts it to the gauge's rate, so it does nothing until those layers exist.
 */
#include "minigames/m030_juicer.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/nodes/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/scene.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m030.json";

/// One kind of piece of a dish: its names "<name>_01" on, how many, and the outline they bounce with.
struct PieceKind {
    const char* name;
    int count;
    const char* outline;
};
/// What a dish puts into the juicer.
struct Dish {
    eGameType dish;
    const char* container;
    // Three slots at most. A dish with fewer kinds leaves the others zeroed, and their count of 0
    // keeps their null names from being used.
    std::array<PieceKind, 3> kinds;
    const char* juice;
    // Zero-based index of the drop and splash pictures, independent of the row's place in the
    // table: kind 5 uses "hit006_01" on and "screen_006".
    int kind;
    // Seconds between the starts of two pieces. The 25 corn pieces at 0.05 are under way after 24
    // * 0.05 = 1.2 s, the 11 pieces of dish 61 at 0.1 after 1 s.
    float dropInterval;
};
constexpr Dish kDishes[] = {
    {61,
     "game_006",
     {{{"pumpkin", 4, "game/physicsBody/pumpkin_p060_m030.plist"},
       {"carrot", 4, "game/physicsBody/carrot_p060_m030.plist"},
       {"pnion", 3, "game/physicsBody/onion_p060_m030.plist"}}},
     "juicer_06",
     5,
     0.1f},
    {63, "game_007", {{{"corn", 25, "game/physicsBody/corn_p060_m030.plist"}}}, "juicer_07", 6, 0.05f},
    {70, "game_001", {{{"grapefruit", 6, "game/box2d/grapefruit_02.plist"}}}, "juicer_01", 0, 0.1f},
    {71, "game_002", {{{"pineapple", 1, "game/box2d/pineapple_70.plist"}}}, "juicer_02", 1, 0.1f},
    {72, "game_003", {{{"wiki", 2, "game/box2d/wiki_02.plist"}}}, "juicer_03", 2, 0.1f},
    {73, "game_004", {{{"ice", 9, "game/box2d/ice.plist"}}}, "juicer_04", 3, 0.1f},
    {74, "game_005", {{{"ice", 9, "game/box2d/ice.plist"}}}, "juicer_05", 4, 0.1f},
};

// The result points into the constant table, so it stays valid for the whole run and nobody has to
// free it. Null means that the dish has no row.
const Dish* dishOf(eGameType dish) {
    const auto* found =
        std::find_if(std::begin(kDishes), std::end(kDishes), [dish](const Dish& row) { return row.dish == dish; });
    return found == std::end(kDishes) ? nullptr : found;
}

bool isIce(eGameType dish) { return dish == 73 || dish == 74; }
constexpr eGameType kChocolateDish = 73;

constexpr float kClockTurn = 35;

// The pieces fall hard; the game steps the world itself.
constexpr Vec2 kDropGravity{0, -2000};
constexpr float kOutlineBorder = 10;
constexpr int kOutlinePoints = 8;
constexpr uint32_t kContactMask = 1;
constexpr float kPieceMass = 50;
constexpr float kPieceDamping = 1;
constexpr PhysicsMaterial kPieceMaterial{1, 0, 1};
constexpr const char* kLanded = "RV";

// The machine's timing, in seconds.
constexpr float kFirstDrop = 2;
constexpr float kIceSoundDelay = 0.2f;
constexpr float kLidAfterDrop = 3;

// Drops and splashes.
constexpr int kFewestDrops = 5, kMoreDrops = 5;
constexpr float kDropsAboveJuice = 50;
constexpr int kFewestSplashes = 2, kMoreSplashes = 3;
constexpr uint8_t kJuiceOpacity = 204;
constexpr float kDropFade = 3;
constexpr float kSplashWait = 0.5f, kSplashStay = 1, kSplashFade = 3;
constexpr float kSplashFall = 50;
constexpr int kFullTurn = 360;
constexpr int kSplashZ = 99999;
// The surface's step every 0.01 s: it scrolls left and climbs to the gauge's level.
constexpr float kScroll = 2;
constexpr float kClimb = 1;

// The cocoa tin slides in, pours, and slides out.
constexpr float kPourerWait = 2;
constexpr float kPourerTravel = 700;
constexpr float kPourerSlide = 0.5f;
constexpr float kPowderGrow = 0.3f;
constexpr float kPowderStart = 0.3f;
constexpr float kPourerPour = 1;
constexpr float kPourerGone = 0.2f;
constexpr float kPourerPowderDelay = 0.5f;

// The clipping box is bound to the cup's bone so that it rests where it was put.
constexpr float kBoneRight = 1;
constexpr float kBoneAboveBottom = 23;
constexpr int kPieceZ = 10, kBackDropsZ = 9, kFrontDropsZ = 11, kJuiceZ = 12;
constexpr int kPowderBelowPieces = 10;
constexpr int kSameZOrder = -99999;

FiniteTimeAction* eased(IntervalAction* action, Easing easing) { return Ease::create(action, easing); }

}  // namespace

M030* M030::create(eGameType gameType) { return makeGame<M030>(gameType); }

M030::M030(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(30)) {}

void M030::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    _layerJson->noClickMoveEffect();
    addChild(_layerJson, 0);
    _screenLayer = _layerJson->getSubLayer("screenLayer");
    // The gauge and the clock both get the z order just below screenLayer's, or -1 when there is
    // no such layer.
    const int widgetZ = (_screenLayer ? _screenLayer->getLocalZOrder() : 0) - 1;

    _gauge = ProgressVertical::create(_layerJson);
    if (Node* place = _layerJson->getSubNode("progressBar_pos"); _gauge && place) {
        _gauge->setPosition(place->getPosition());
        _layerJson->addChild(_gauge, widgetZ);
        _gauge->setVisible(false);
    }
    _clock = Clock::addToCorner(_layerJson, kClockTurn, widgetZ);

    _juicerLayer = _layerJson->getSubLayer("a001_juicerLayer");
    _fruitLayer = _layerJson->getSubLayer("fruitLayer");
    _jar = _layerJson->getSubSprite("juicer_temp");
    // Everything below relies on these three nodes. Without them _pieces stays empty, and
    // beginGame completes the step at once.
    if (!_juicerLayer || !_fruitLayer || !_jar) return;
    // This hidden copy of the jar gives the physics walls their parent and coordinate space in
    // initBox2d.
    _jarFrame = _jar->cloneToNode(_jar->getParent(), 0, false, true)->nodeInstance();
    _jarFrame->setVisible(false);

    if (Node* hits = _layerJson->getSubNode("hitLayer")) hits->setVisible(false);
    // Names in the layout count from 1, the arrays from 0: kind 0 and picture 0 give "hit001_01",
    // and the kind's splash is "screen_001". Null entries are allowed, since the drop and splash
    // methods test for them.
    for (int kind = 0; kind < kJuiceKinds; ++kind) {
        for (int i = 0; i < kDropPictures; ++i)
            _dropPictures[kind][i] = _layerJson->getSubSprite(fmt::format("hit{:03d}_{:02d}", kind + 1, i + 1));
        _splashPictures[kind] = _layerJson->getSubSprite(fmt::format("screen_{:03d}", kind + 1));
    }

    _lid = _layerJson->getSubSkeleton("juicer_cap");
    if (_lid) {
        // The lid stays out of sight and out of reach at first; startGame shows it after the
        // pieces have been dropped.
        _lid->setEnabled(false, true);
        _lid->setVisible(false);
        _lid->noClickMoveEffect();
        _lid->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onCapTouchAble(node, event); });
        _lid->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onCapWillMoveTo(node, event); });
        _lid->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onCapTouchEnded(node, event); });
        _lid->setOnTouchCancelled([this](Node* node, GXTouchEvent* event) { onCapTouchEnded(node, event); });
        // Passes on which track has finished a loop and how many loops it has done. An event
        // without an entry has no track to report and is dropped.
        _lid->setListener(AnimationEventType::Complete, [this](const AnimationEvent& event) {
            if (event.entry) setCapCompleteListener(event.entry->trackIndex(), event.loopCount);
        });
    }
    // The cup's skeleton shares its name with the second juice picture of the juicer layer: each is found by its
    // parent.
    if (Node* cup = _layerJson->getSubNode("a002_juicer_cup"))
        _cup = dynamic_cast<GXSkeletonAnimation*>(cup->getChildByName("juicer_02"));
    _juicer = _layerJson->getSubSkeleton("juicer");
    _shake = _layerJson->getSubNode("shake");
    if (_shake) _shake->setVisible(false);
    _button = _layerJson->getSubSprite("Button");
    if (_button) {
        _button->setEnabled(false, true);
        _button->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onButtonTouchAble(node, event); });
        _button->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onButtonWillMoveTo(node, event); });
        _button->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onButtonTouchEnded(node, event); });
        // A hold that the system takes away is a release: else the machine would shake on until the lid flies off.
        _button->setOnTouchCancelled([this](Node* node, GXTouchEvent* event) { onButtonTouchEnded(node, event); });
    }

    if (Node* special = _layerJson->getSubNode("game_004_special")) special->setVisible(true);
    _pourer = _layerJson->getSubSkeleton("p_chocolate");
    if (_pourer) _pourer->setVisible(true);
    _powder = _layerJson->getSubNode("chocolate_powder");
    if (_powder) {
        _powder->setVisible(false);
        _powder->setScale(kPowderStart);
        // Moved next to the jar and one z step below it, so the jar is drawn over the powder. It
        // stays small and hidden until the tin pours.
        GameUtils::layerChange(_powder, _juicerLayer, 0);
        _powder->setLocalZOrder(_jar->getLocalZOrder() - 1);
    }
    _sparkle = _layerJson->getSubParticle("ka_position");
    if (_sparkle) _sparkle->setVisible(true);

    // Has to follow the null checks above and the lookup of the jar, whose z order it uses for the
    // pieces.
    initBox2dSprite();

    if (_button) {
        const Vec2 place = _button->getPosition();
        // The arrow stands 50 to the right of the button's position and 50 above it, turned by -45
        // degrees and hidden for now.
        _arrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture, Vec2(place.x + 50, place.y + 50), 0, 1);
        if (_arrow) {
            _button->getParent()->addChild(_arrow, _button->getLocalZOrder() + 1);
            _arrow->setVisible(false);
            _arrow->updateRotation(-45);
        }
    }
    _finger = _layerJson->getSubSprite("finger");
    if (Node* start = _layerJson->getSubNode("finger_start")) _fingerStart = start->getPosition();
    if (Node* end = _layerJson->getSubNode("finger_end")) _fingerEnd = end->getPosition();
    _hintWrong = _layerJson->getSubSkeleton("hint_wrong");
    _hintRelease = _layerJson->getSubSkeleton("hint_release");
    if (_hintWrong) _hintWrong->setVisible(false);
    if (_hintRelease) _hintRelease->setVisible(false);
}

void M030::initBox2dSprite() {
    // Hides the juice pictures of every kind first, so that whichever tile the layout shows, none
    // is seen before initStencil lays the chosen one.
    for (int k = 1; k <= kJuiceKinds; ++k)
        if (Node* tile = _juicerLayer->getChildByName(fmt::format("juicer_{:02d}", k))) tile->setVisible(false);
    const Dish* dish = dishOf(_gameType);
    if (!dish) return;
    // The two ice drinks name their cubes alike: each dish's pieces are looked up in its own container.
    Node* container = _fruitLayer->getChildByName(dish->container);
    if (!container) logError("M030: fruitLayer has no {}", dish->container);
    for (const PieceKind& kind : dish->kinds) {
        // A missing container skips the pieces of the dish, and an unused kind has count 0, so its
        // null name doesn't reach the formatting.
        for (int i = 0; container && i < kind.count; ++i) {
            const std::string name = fmt::format("{}_{:02d}", kind.name, i + 1);
            auto* piece = dynamic_cast<GXSprite*>(container->getChildByName(name));
            if (!piece) {
                logError("M030: {} has no piece {}", dish->container, name);
                continue;
            }
            GameUtils::layerChange(piece, _juicerLayer, 0);
            // One below the jar, so the pieces are seen through its picture and not in front of
            // it.
            piece->setLocalZOrder(_jar->getLocalZOrder() - 1);
            piece->setVisible(false);
            // The tag starts again at 0 for each kind: "pumpkin_01" and "carrot_01" both get 0, so
            // it doesn't identify a piece within the dish.
            piece->setTag(i);
            // Pieces are stored kind after kind, in table order. initBox2d walks the list in the
            // same order to pair the pieces with their outlines.
            _pieces.push_back(piece);
        }
    }
    _pieceCount = static_cast<int>(_pieces.size());
    _juiceKind = dish->kind;
    _juiceTile1 = dynamic_cast<GXSprite*>(_juicerLayer->getChildByName(dish->juice));
    if (!_juiceTile1) return;
    _juiceTile1->setVisible(false);
    // A second tile of the same picture lets the surface scroll without end: while one leaves on
    // the left, the other follows it.
    _juiceTile2 = dynamic_cast<GXSprite*>(
        _juiceTile1->cloneToNode(_juiceTile1->getParent(), kSameZOrder, false, true)->nodeInstance());
    _juiceTile2->setPosition(_juiceTile1->getPosition());
    _juiceTile2->setVisible(false);
}

void M030::beginGame() {
    MBase::beginGame();
    // Covers a dish without a row, a layout without its nodes and a missing juice picture alike.
    if (_pieces.empty() || !_juiceTile1) {
        // Nothing to juice for this dish: the step is over at once, without points.
        logError("M030: dish {} has no pieces for the juicer", static_cast<int>(_gameType));
        _finished = true;
        raiseComplete();
        return;
    }
    // For the chocolate dish the cocoa tin goes first, and the drop follows it without a further
    // wait. Other dishes drop after two seconds.
    if (_gameType != kChocolateDish || !_pourer) {
        startGame(kFirstDrop);
        return;
    }
    GXSkeletonAnimation* pourer = _pourer;
    Node* powder = _powder;
    CallFunc* pour = CallFunc::create([pourer, powder] {
        playSoundKey("P070:026");
        pourer->playAnimation("aniAct", false, 0);
        if (!powder) return;
        // The powder appears 0.5 s into the pouring and grows from 0.3 to full size in 0.3 s. That
        // is done after 0.8 s, within the one second for which the tin stays.
        powder->runAction(Sequence::create({DelayTime::create(kPourerPowderDelay), Show::create(),
                                            eased(ScaleTo::create(kPowderGrow, 1), Easing::QuadOut)}));
    });
    // The waits and slides add up to 2 + 0.5 + 1 + 0.5 + 0.2 = 4.2 s before the pieces drop. The
    // two moves are equal and opposite, so the tin ends where it began.
    pourer->runAction(Sequence::create({DelayTime::create(kPourerWait),
                                        eased(MoveBy::create(kPourerSlide, Vec2(-kPourerTravel, 0)), Easing::QuadOut),
                                        pour, DelayTime::create(kPourerPour),
                                        eased(MoveBy::create(kPourerSlide, Vec2(kPourerTravel, 0)), Easing::BackIn),
                                        DelayTime::create(kPourerGone), CallFunc::create([this] { startGame(0); })}));
}

// The delay comes from the caller: 2 s as a rule, 0 after the cocoa tin, whose own sequence has
// already taken the time.
void M030::startGame(float delay) {
    runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this] {
                                    initBox2d();
                                    if (isIce(_gameType)) playSoundKey("P070:022", kIceSoundDelay);
                                    // The lid's wait is counted from the drop. With the table's
                                    // counts and intervals the last piece starts after 1.2 s at
                                    // the latest, so the jar is still open for it.
                                    runAction(
                                        Sequence::create({DelayTime::create(kLidAfterDrop), CallFunc::create([this] {
                                                              if (_lid) _lid->setVisible(true);
                                                              capIn(nullptr);
                                                          })}));
                                })}));
}

// Builds the jar's walls, sets up the world, gives each collected piece a body that waits for its
// turn to fall, and listens for landings. The node must already be in a scene, because the physics
// world comes from there.
void M030::initBox2d() {
    std::vector<Vec2> walls;
    for (int i = 1; i <= kOutlinePoints; ++i) {
        Node* point = _layerJson->getSubNode(fmt::format("Point_{:02d}", i));
        if (!point) continue;
        // The points may hang under other parents, so they go through world space into the space
        // of the jar's copy. Their order in the names is the order of the chain; an absent point
        // is passed over, and its neighbours are joined directly.
        walls.push_back(_jarFrame->convertToNodeSpace(point->getParent()->convertToWorldSpace(point->getPosition())));
    }
    // Sits at the origin of the jar's copy, so the wall points computed above fit the body as they
    // are.
    Node* wall = Node::create();
    wall->setPosition(Vec2());
    _jarFrame->addChild(wall);
    PhysicsBody* outline = PhysicsBody::createEdgeChain(walls, kDefaultMaterial, kOutlineBorder);
    // The walls hold still however hard the pieces hit them. onContactBegin also tells them from
    // the pieces by this.
    outline->setDynamic(false);
    // The pieces get the same contact mask, so that hits between them and the wall are reported to
    // the listener below.
    outline->setContactTestBitmask(kContactMask);
    setPhysicsBody(wall, outline);

    // The world is configured once; with _world already set, its gravity and stepping stay as they
    // are.
    if (!_world) {
        Scene* scene = getScene();
        _world = scene ? dynamic_cast<PhysicsWorld*>(scene->getPhysics()) : nullptr;
        if (!_world) {
            logError("M030: the scene has no physics world for the pieces");
            return;
        }
        _world->setGravity(kDropGravity);
        _world->setAutoStep(false);
        scheduleUpdate();
    }

    // Not null here: startGame is reached with a filled _pieces, and that list is filled from a
    // dish's row.
    const Dish* dish = dishOf(_gameType);
    // Runs on across the kinds while i starts again for each. In dish 61 the first carrot has i =
    // 0 and j = 4, after four pumpkins.
    size_t j = 0;
    for (const PieceKind& kind : dish->kinds) {
        if (kind.count == 0) continue;
        // Read once per kind and shared by its pieces, so 25 corn pieces need a single read of the
        // outline file.
        std::vector<std::vector<Vec2>> polygons;
        GameUtils::getPhysicalVec2WithFile(kind.outline, polygons);
        for (int i = 0; i < kind.count && j < _pieces.size(); ++i, ++j) {
            GXSprite* piece = _pieces[j];
            PhysicsBody* body = PhysicsBody::create();
            for (const std::vector<Vec2>& polygon : polygons) body->addPolygon(polygon, kDefaultMaterial);
            body->setDynamic(true);
            // Without gravity the piece hangs where the layout put it until its own delay is over.
            body->setGravityEnable(false);
            piece->setVisible(true);
            setPhysicsBody(piece, body);
            if (PhysicsShape* first = body->getFirstShape()) {
                first->setDensity(kPieceMaterial.density);
                first->setRestitution(kPieceMaterial.restitution);
                first->setFriction(kPieceMaterial.friction);
            }
            // Set after the density, so that the piece's mass ends at this value whatever the size
            // of its outline.
            body->setMass(kPieceMass);
            body->setContactTestBitmask(kContactMask);
            body->setLinearDamping(kPieceDamping);
            body->setAngularDamping(kPieceDamping);
            // Piece j starts falling after j intervals: at 0.1 s the first goes at once and the
            // eleventh after 1 s. They come down as a stream and not as one lump.
            piece->runAction(Sequence::create(
                {DelayTime::create(static_cast<float>(j) * dish->dropInterval), CallFunc::create([piece] {
                     // The body is looked up when the delay ends instead of being captured,
                     // because initStencil may have removed it by then.
                     if (PhysicsBody* falling = getPhysicsBody(piece)) falling->setGravityEnable(true);
                 })}));
        }
    }

    PhysicsContactListener listener;
    listener.onContactBegin = [this](const PhysicsContact& contact) {
        PhysicsBody* first = contact.shapeA ? contact.shapeA->getBody() : nullptr;
        PhysicsBody* other = contact.shapeB ? contact.shapeB->getBody() : nullptr;
        // Lets through just the contacts whose first body is the fixed wall, so pieces knocking
        // against each other make no sound here. Ice is left out, as startGame plays a sound of
        // its own for it. Returning true lets the collision take effect in each case.
        if (!first || !other || first->isDynamic() || isIce(_gameType) || !_landingSounds) return true;
        GXBase* piece = GXBase::convertToGXBase(other->getNode());
        if (piece && piece->getUserString().empty()) {
            // Marks the piece as landed: it may bounce off the wall many times but is heard once.
            piece->setUserString(kLanded);
            playSoundKey("P070:004");
        }
        return true;
    };
    _world->addContactListener(this, std::move(listener));
}

// Moves the scene from physics to pictures: builds the jar-shaped clip, hangs it on the cup, and
// fills it with the pieces and the two juice tiles. It needs _juiceTile1 and _juiceTile2, which
// exist once initBox2dSprite has found the dish's juice.
void M030::initStencil() {
    const Size jar = _jar->getContentSize();
    const Vec2 at = _jar->getPosition();
    ClippingNode* clip = ClippingNode::create();
    Sprite* stencil = Sprite::create(_jar->getSpriteFileName());
    stencil->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The stencil's offset and the clip's position cancel out. For a jar of 200 by 300 at (500,
    // 400) the clip goes to (300, 100) and the stencil to (200, 300) inside it, which is (500,
    // 400) again.
    stencil->setPosition(Vec2(jar.width, jar.height));
    clip->setPosition(Vec2(at.x - jar.width, at.y - jar.height));
    clip->setStencil(stencil);
    _jar->getParent()->addChild(clip);
    clip->setInverted(false);
    // Even a faint pixel of the jar's picture lets the content through; just its fully transparent
    // parts cut it off.
    clip->setAlphaThreshold(0);
    if (_cup) {
        const Vec2 cup = _cup->getPosition();
        // The offset is measured from the cup: with the jar at x 500 and 200 wide and the cup at x
        // 480, it is 500 - 480 - 200 - 1 = -181.
        _cup->bindNodeToBone(clip, "guadian", Vec2(at.x - cup.x - jar.width - kBoneRight, -cup.y - kBoneAboveBottom),
                             false, 0, false, 1);
    }
    _clip = clip;

    // Anchor and position are zero, so the layers start out sharing the clip's coordinates. The
    // clip owns them as its children.
    auto layer = [clip](int z) {
        GXLayer* made = GXLayer::create();
        made->setAnchorPoint(Vec2());
        made->setPosition(Vec2());
        clip->addChild(made, z);
        return made;
    };
    // From back to front the z orders give back drops, pieces, front drops and juice, so pieces
    // lie between two sheets of drops and the juice covers them all.
    _pieceLayer = layer(kPieceZ);
    _backDrops = layer(kBackDropsZ);
    _frontDrops = layer(kFrontDropsZ);
    _juiceLayer1 = layer(kJuiceZ);
    _juiceLayer2 = layer(kJuiceZ);

    for (GXSprite* piece : _pieces) {
        // The body goes before the piece changes its parent, so that physics no longer moves it
        // and the piece can follow the cup.
        setPhysicsBody(piece, nullptr);
        GameUtils::layerChange(piece, _pieceLayer, 0);
    }
    if (_gameType == kChocolateDish && _powder && !_pieces.empty()) {
        GameUtils::layerChange(_powder, _pieceLayer, 0);
        // The powder shares the pieces' layer from here on and lies ten below the first of them.
        _powder->setLocalZOrder(_pieces.front()->getLocalZOrder() - kPowderBelowPieces);
    }

    // Each tile stands on its layer's origin, so that a layer's height plus the tile's is the juice's surface.
    const Size tile = _juiceTile1->getContentSize();
    auto lay = [tile](GXSprite* juice, GXLayer* into, Vec2 place) {
        juice->setVisible(true);
        juice->removeFromParent(false);
        into->addChild(juice);
        const Vec2 anchor = juice->getAnchorPoint();
        // Puts the tile's lower left corner on the layer's origin whatever its anchor: with an
        // anchor of 0.5 and a width of 800, x is 400.
        juice->setPosition(Vec2(tile.width * anchor.x, tile.height * anchor.y));
        into->setPosition(place);
    };
    // These references keep the tiles alive while lay() has taken them from their old parent and
    // not yet added them to the new one.
    RefPtr<GXSprite> first(_juiceTile1), second(_juiceTile2);
    // Both layers start one tile height down, so the surface begins at 0, the bottom of the clip.
    // The second stands one width to the right and continues the first.
    lay(_juiceTile1, _juiceLayer1, Vec2(0, -tile.height));
    lay(_juiceTile2, _juiceLayer2, Vec2(tile.width, -tile.height));
}

// Moves the surface by one step, whatever time has passed. The early return covers the time before
// initStencil has made the layers.
void M030::updateFruit(float /*seconds*/) {
    if (!_juiceLayer1 || !_gauge) return;
    const Size tile = _juiceTile1->getContentSize();
    // The gauge's rate becomes a height on the tile: a rate of 0.5 on a tile 400 high asks for a
    // surface at 200.
    const float target = _gauge->getCurRate() * tile.height;
    for (GXLayer* layer : {_juiceLayer1, _juiceLayer2}) {
        Vec2 place = layer->getPosition() - Vec2(kScroll, 0);
        // The surface is the tile's height plus the layer's y. From y = -400 it climbs one unit a
        // step and stops at 201 for a target of 200, since equality still climbs. It doesn't sink
        // when the target falls.
        if (tile.height + place.y <= target) place.y += kClimb;
        layer->setPosition(place);
    }
    // A layer that has left by a full width is put behind the other one, one unit short of the
    // width so that no gap opens. With tiles 800 wide and the other layer at 0 it lands at 799,
    // and it takes over the other's height as well.
    for (auto [layer, other] : {std::pair{_juiceLayer1, _juiceLayer2}, std::pair{_juiceLayer2, _juiceLayer1}}) {
        if (layer->getPositionX() <= -tile.width)
            layer->setPosition(Vec2(other->getPositionX() + tile.width - 1, other->getPositionY()));
    }
}

Vec2 M030::pointInJar(Vec2 point) const { return _jar->convertToWorldSpace(point); }

// Strews drops of the dish's colour over the filled part of the jar, on whichever layer the caller
// hands in. The number varies from call to call, and a picture that the layout lacks costs one
// drop.
void M030::addRandJuicerToLayer2(Node* layer) {
    const auto& pictures = _dropPictures[static_cast<size_t>(_juiceKind)];
    const Size jar = _jar->getContentSize();
    const float rate = _gauge ? _gauge->getCurRate() : 0;
    const int count = kFewestDrops + GXUtils::randomInt(kMoreDrops);
    for (int i = 0; i < count; ++i) {
        GXSprite* picture = pictures[static_cast<size_t>(GXUtils::randomInt(kDropPictures))];
        if (!picture) continue;
        auto* drop = GXSprite::create(picture->getSpriteFileName().c_str());
        // The height range grows with the gauge: a jar 350 high at a rate of 0.5 gives (350 + 50)
        // * 0.5 = 200, so drops stay near or below the juice.
        const Vec2 inJar(
            static_cast<float>(GXUtils::randomInt(static_cast<int>(jar.width))),
            static_cast<float>(GXUtils::randomInt(static_cast<int>((jar.height + kDropsAboveJuice) * rate))));
        // The spot is chosen in the jar's space and brought over through world space, because the
        // layer hangs under the moving clip.
        drop->setPosition(layer->convertToNodeSpace(pointInJar(inJar)));
        drop->setRotation(static_cast<float>(GXUtils::randomInt(kFullTurn)));
        // Sizes go up from 0.8 in steps of 0.1: a draw of 3 gives 1.1.
        drop->setScale(static_cast<float>(GXUtils::randomInt(10)) * 0.1f + 0.8f);
        drop->setOpacity(kJuiceOpacity);
        layer->addChild(drop);
        // The action fades the drop but doesn't remove it, so it remains a child of its layer and
        // an entry in this list.
        _drops.push_back(drop);
        drop->runAction(FadeOut::create(kDropFade));
    }
}

// Puts splashes of the dish's juice at random places within the given layer. Nothing happens
// without a layer or without a picture for this kind.
void M030::addRandJuicerToLayer(Node* layer) {
    GXSprite* picture = _splashPictures[static_cast<size_t>(_juiceKind)];
    if (!picture || !layer) return;
    const Size size = layer->getContentSize();
    const int count = kFewestSplashes + GXUtils::randomInt(kMoreSplashes);
    for (int i = 0; i < count; ++i) {
        Node* splash = picture->cloneToNode(layer, kSplashZ, false, true)->nodeInstance();
        splash->setPosition(Vec2(static_cast<float>(GXUtils::randomInt(static_cast<int>(size.width))),
                                 static_cast<float>(GXUtils::randomInt(static_cast<int>(size.height)))));
        splash->setRotation(static_cast<float>(GXUtils::randomInt(kFullTurn)));
        splash->setScale(static_cast<float>(GXUtils::randomInt(5)) * 0.1f + 0.8f);
        splash->setOpacity(kJuiceOpacity);
        // Hidden until its wait is over, so that it appears together with its sound.
        splash->setVisible(false);
        // A splash takes 0.5 + 1 + 3 = 4.5 s in all. The fade and the slide of 50 downwards run
        // together, so it seems to trickle away.
        splash->runAction(Sequence::create(
            {DelayTime::create(kSplashWait), CallFunc::create([] { playSoundKey("P070:028"); }), Show::create(),
             DelayTime::create(kSplashStay),
             Spawn::create({eased(FadeTo::create(kSplashFade, 0), Easing::QuadIn),
                            eased(MoveBy::create(kSplashFade, Vec2(0, -kSplashFall)), Easing::QuadIn)})}));
    }
}

void M030::endGame() {
    MBase::endGame();
    if (_clock) _clock->playEndClockAni();
}

void M030::addGameScore() { addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore); }

}  // namespace marevo
