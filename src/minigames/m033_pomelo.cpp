/*
 * Plays the pomelo step, in which segments are pulled down until they tear off and drop into a
 * bowl. init builds the bowl's wall from layout points and hooks the three touch handlers to the
 * segments. What falls is a clone with a physics body, while the segment itself is hidden, put
 * back and used again for the next pomelo. addPomeloItem counts the torn segments; after the last
 * one updatePomeloItem refreshes the fruit and either plays its entrance again or calls
 * moduleFinish.
 */
#include "minigames/m033_pomelo.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/nodes/particle_system.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"

#include <vector>

namespace marevo {
namespace {

constexpr int kStep = 33;
constexpr const char* kLayoutFile = "game/json/m033.json";
constexpr const char* kEndParticle = "particles/step01.plist";
constexpr const char* kInTimeline = "aniIn";
constexpr const char* kTearSound = "P050:004";
constexpr const char* kLandSound = "P050:005";

constexpr int kBowlFrontZ = 501;
constexpr int kBowlZ = 10;
constexpr int kBowlTag = 1;
constexpr int kOutlinePoints = 11;
constexpr float kOutlineBorder = 1;
// Two touching shapes bounce with the livelier of their two restitutions: a bowl of the default material would throw
// the pieces high out again, so its wall is as dead as the pieces are.
constexpr PhysicsMaterial kBowlMaterial{kDefaultMaterial.density, 0.1f, kDefaultMaterial.friction};
// One below the bowl's front, so that the pieces drop behind it, yet well above the bowl node.
constexpr int kPieceZ = 500;
constexpr int kParticleZ = 999;

constexpr float kSpringBack = 0.3f;
constexpr float kToFall = 0.3f;
// The anchor moves to the middle of a piece shrunk to this share of its picture.
constexpr float kPieceShare = 0.6f;
const Size kPieceBox(50, 50);
constexpr float kPieceMass = 1;
constexpr float kPieceDensity = 0;
constexpr float kPieceRestitution = kBowlMaterial.restitution;
constexpr float kPieceFriction = 0.5f;
const Vec2 kGravity(0, -100);
const Vec2 kThrowDown(0, -500);
constexpr float kLandAfter = 0.65f;

constexpr float kRefreshWait = 1;
constexpr float kRefreshPause = 0.1f;
const Vec2 kFadeTarget(-9999, -9999);
constexpr float kParticleAfter = 0.65f;
constexpr float kCompleteAfter = 0.5f;

}  // namespace

M033* M033::create(eGameType gameType) { return makeGame<M033>(gameType); }

M033::M033(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

// Fails when the layout or the pomelo is missing, so later code uses _layerJson and _pomeloBody
// without checks.
bool M033::init() {
    if (!MBase::init()) return false;
    GXUtils::randomize();
    initJson();
    return _layerJson && _pomeloBody;
}

void M033::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    placeGameLayout(this, _layerJson);
    if (GXSprite* front = _layerJson->getSubSprite("bowl_front")) front->setLocalZOrder(kBowlFrontZ);
    _pomeloBody = _layerJson->getSubSprite("pomelo_back");
    if (!_pomeloBody) return;
    // Position and opacity are saved here because updatePomeloItem restores both after the
    // fade-out.
    _pomeloBody->saveCurrentPosition();
    _pomeloBody->saveCurrentOpacity();

    std::vector<Vec2> outline;
    for (int i = 1; i <= kOutlinePoints; ++i) {
        Node* point = _layerJson->getSubNode(numberedName("verts%02d", i));
        // A missing point is left out, and the chain then joins its two neighbours directly.
        if (!point) continue;
        // The points become layout coordinates. The bowl node sits at the layout's origin, so the
        // same numbers hold for its physics shape.
        outline.push_back(
            _layerJson->convertToNodeSpace(point->getParent()->convertToWorldSpace(point->getPosition())));
    }
    GXSprite* bowl = GXSprite::create();
    bowl->setPosition(Vec2());
    bowl->setTag(kBowlTag);
    _layerJson->addChild(bowl, kBowlZ);
    PhysicsBody* edge = PhysicsBody::createEdgeChain(outline, kBowlMaterial, kOutlineBorder);
    // The wall must stay in place when pieces hit it.
    edge->setDynamic(false);
    setPhysicsBody(bowl, edge);
    _bowl = bowl;

    initPomeloItem();
    // Stays hidden until beginGame shows it together with the entrance animation.
    setVisible(false);
}

// Segment n is stored at index n - 1; a missing one leaves a null entry, which updatePomeloItem
// skips.
void M033::initPomeloItem() {
    for (int n = 1; n <= kSegments; ++n) {
        auto* segment = dynamic_cast<GXSprite*>(_pomeloBody->getChildByName(numberedName("pomelo_%02d", n)));
        _segments[static_cast<size_t>(n - 1)] = segment;
        if (!segment) {
            logError("M033: the pomelo has no segment {}", n);
            continue;
        }
        segment->setVisible(true);
        // Spring-back, fall and reset all return to this saved scale.
        segment->saveCurrentScale();
        segment->saveCurrentPosition();
        segment->noClickMoveEffect();
        segment->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onPomeloItemTouchAble(node, e); });
        segment->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onPomeloItemWillMoveTo(node, e); });
        segment->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onPomeloItemTouchEnded(node, e); });
    }
}

void M033::beginGame() {
    MBase::beginGame();
    setVisible(true);
    playTimeline(_layerJson, kInTimeline, nullptr);
}

// _touchStart and _torn are shared by all segments and describe the latest touch, so both are set
// anew here.
bool M033::onPomeloItemTouchAble(Node* /*node*/, GXTouchEvent* event) {
    _touchStart = event->touch->getLocation();
    _torn = false;
    return true;
}

bool M033::onPomeloItemWillMoveTo(Node* node, GXTouchEvent* event) {
    auto* segment = dynamic_cast<GXSprite*>(node);
    if (!segment) return false;
    // Screen y grows upwards in getLocation, so a downward drag gives a positive pull; a finger
    // above its starting point changes nothing.
    float pull = _touchStart.y - event->touch->getLocation().y;
    if (pull < 0) return false;
    if (pull >= kTearPull) {
        _torn = true;
        pull = kTearPull;
    }
    // The stretch grows in step with the pull: half of kTearPull adds half of kMostStretch to a
    // height scale of 1, and the cap above keeps it from growing further.
    segment->setScaleY(1 + pull / kTearPull * kMostStretch);
    // Ends the touch at the tearing point without waiting for the finger to lift. _torn is already
    // set, so the end handler takes the tearing path.
    if (_torn) segment->endThisTouch(event->touch);
    return false;
}

void M033::onPomeloItemTouchEnded(Node* node, GXTouchEvent* event) {
    auto* segment = dynamic_cast<GXSprite*>(node);
    if (!segment) return;
    if (!_torn) {
        segment->runAction(ScaleTo::create(kSpringBack, segment->getSavedScaleX(), segment->getSavedScaleY()));
        return;
    }
    _torn = false;
    playSoundKey(kTearSound);
    GXBase* clone = segment->cloneToNode(_layerJson, kPieceZ, false, true);
    auto* piece = clone ? dynamic_cast<GXSprite*>(clone->nodeInstance()) : nullptr;
    if (piece) {
        // Hands the piece over to addPomeloItem, which picks it up from the segment after the
        // short move.
        segment->setUserObject(piece);
        // The piece copies the movement of the segment, which is hidden below but still runs the
        // actions.
        piece->followNode(segment, Vec2(), true, true);
    }
    segment->setVisible(false);
    const Vec2 anchor = segment->getAnchorPoint();
    const Size size = segment->getContentSize();
    // e and g are the distances from the picture's centre to its anchor at the present scale, and
    // half of each is added to the target. With a height of 200, a scale of 1.5 and an anchor y of
    // 1, g is 200 * 1.5 * 0.5 = 150, so the anchor goes 75 above the touch.
    const float e = size.width * segment->getScaleX() * (anchor.x - 0.5f);
    const float g = size.height * segment->getScaleY() * (anchor.y - 0.5f);
    // The touch is converted into the parent's coordinates, in which the segment's position is
    // given.
    const float touchY = segment->getParent()->convertToNodeSpace(event->touch->getLocation()).y;
    const Vec2 drop(segment->getPositionX() + e / 2, touchY + g / 2);
    segment->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(kToFall, drop),
                        ScaleTo::create(kToFall, segment->getSavedScaleX(), segment->getSavedScaleY())}),
         CallFunc::create([this, segment, drop] {
             segment->setPosition(drop);
             addPomeloItem(segment);
         })}));
}

// Turns the followed clone into a free physics piece and resets the segment. Counting comes first,
// so a segment whose clone could not be made still counts and is still reset.
void M033::addPomeloItem(GXSprite* segment) {
    // True at the tear that brings the count to kSegments; the counter then starts again for the
    // next pomelo.
    if (++_segmentsTorn > kSegments - 1) {
        _segmentsTorn = 0;
        ++_pomelosDone;
        updatePomeloItem();
    }
    auto* piece = dynamic_cast<GXSprite*>(segment->getUserObject());
    // Must come before the segment is reset, or the piece would jump back to the fruit with it.
    // Clearing the user object afterwards leaves the piece alive as a child of the layout.
    if (piece) piece->followNode(nullptr, Vec2(), false, false);
    segment->setUserObject(nullptr);
    segment->restoreSavedPosition(0);
    segment->restoreSavedScale(0);
    if (!piece) return;

    const Vec2 anchor = piece->getAnchorPoint();
    const Size size = piece->getContentSize();
    piece->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Moves the position along with the anchor, at the shrunken size. For a height of 100 and an
    // old anchor y of 1 the shift is 100 * 0.6 * (0.5 - 1) = -30.
    piece->setPosition(piece->getPosition() + Vec2(size.width * kPieceShare * (0.5f - anchor.x),
                                                   size.height * kPieceShare * (0.5f - anchor.y)));
    // The collision box has a fixed size, whatever the size of the picture.
    PhysicsBody* body = PhysicsBody::createBox(kPieceBox, kDefaultMaterial);
    body->setDynamic(true);
    body->setMass(kPieceMass);
    if (PhysicsShape* first = body->getFirstShape()) {
        first->setDensity(kPieceDensity);
        first->setRestitution(kPieceRestitution);
        first->setFriction(kPieceFriction);
    }
    setPhysicsBody(piece, body);
    // The world is looked up at the first torn segment and kept, and gravity is set at that
    // moment. If the scene has none, the search is repeated for the next piece.
    if (!_world) {
        Scene* scene = getScene();
        _world = scene ? dynamic_cast<PhysicsWorld*>(scene->getPhysics()) : nullptr;
        if (_world)
            _world->setGravity(kGravity);
        else
            logError("M033: the scene has no physics world for the torn segments");
    }
    // The starting speed does most of the work, as the gravity set above is weak beside it.
    body->setVelocity(kThrowDown);
    // The landing sound goes by kLandAfter, not by a collision.
    playSoundKey(kLandSound, kLandAfter);
}

// Fades the empty fruit out, waits a second, then restores body and segments together while
// nothing is on show. After a short pause it decides between the next pomelo and the end.
void M033::updatePomeloItem() {
    runAction(Sequence::create({CallFunc::create([this] {
                                    Interaction::hide(_pomeloBody, kHideFadeOut, 0, 1, kFadeTarget, false, nullptr,
                                                      nullptr);
                                }),
                                DelayTime::create(kRefreshWait), CallFunc::create([this] {
                                    _pomeloBody->restoreSavedPosition(0);
                                    _pomeloBody->restoreSavedOpacity(0);
                                    _pomeloBody->setVisible(true);
                                    for (GXSprite* segment : _segments)
                                        if (segment) segment->setVisible(true);
                                }),
                                DelayTime::create(kRefreshPause), CallFunc::create([this] {
                                    // True once the number of finished pomelos has reached
                                    // kPomelos.
                                    if (_pomelosDone > kPomelos - 1)
                                        moduleFinish();
                                    else
                                        playTimeline(_layerJson, kInTimeline, nullptr);
                                })}));
}

// Runs once, guarded by _finished. Play ends and a score of 0 is added at once, while completion
// waits for the closing effect.
void M033::moduleFinish() {
    if (_finished) return;
    _finished = true;
    endGame();
    addScore(0);
    runAction(Sequence::create({DelayTime::create(kParticleAfter), CallFunc::create([this] {
                                    float life = 0;
                                    if (ParticleSystem* sparkle =
                                            GameUtils::playParticle(_layerJson, kEndParticle, Vec2(), kParticleZ, true))
                                        life = sparkle->getLife();
                                    // Waits for the particle's life plus half a second. If the
                                    // effect could not be created, life stays 0 and completion
                                    // still comes, 0.65 + 0.5 = 1.15 s after the call.
                                    runAction(Sequence::create({DelayTime::create(life + kCompleteAfter),
                                                                CallFunc::create([this] { raiseComplete(); })}));
                                })}));
}

}  // namespace marevo
