/*
 * Tosses vegetables one after another with the physics engine, counts the swipes that cross them
 * and turns the counts into points. beginGame gathers the dish's vegetables and runs the
 * countdown; vegetableUp then launches one, and update follows its rise, its fall and the timed
 * cutting window. The touch handlers call cut, whose first hit opens that window, and closeWindow
 * grades the result. Once the vegetable has dropped out of sight, update either moves on to the
 * next or tosses the same one again. The flags for the toss are shared by all of these steps, so
 * resetState has to run between two tosses.
 */
#include "minigames/m007_slicing.h"

#include "core/game_utils.h"
#include "core/motion_streak_ex.h"
#include "core/particle_system_quad_ex.h"
#include "engine/actions/actions.h"
#include "engine/base/time_source.h"
#include "engine/input/touch.h"
#include "engine/nodes/label.h"
#include "engine/physics/physics_world.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/salad_choice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m007.json";

// The tuning lies in the layout: the heights of three hidden layers.
constexpr const char* kTossSpeed = "upV";
// The layout's heights are positive; initGame negates both gravities so that they pull downward.
constexpr const char* kRisingGravity = "upG";
constexpr const char* kFallingGravity = "downG";
// The bowl beside the board: its slots, and the picture of a vegetable lying in it, by the vegetable's name.
constexpr size_t kBasketSlots = 3;
constexpr const char* kBasketPicture = "game/m007/basket_{}.png";

// A toss: the cuts are counted five seconds after the first; a vegetable that falls this far below its layer is out.
constexpr float kWindowSeconds = 5;
constexpr float kFallOutY = -300;
constexpr float kFallAfterWindow = 0.5f;
// Slow enough to look still: at 5 units a second, without gravity, a vegetable drifts about 25
// units in the five-second window.
constexpr float kHoverSpeed = 5;
constexpr float kNextTossDelay = 2;
constexpr float kMissTipSeconds = 2;
// Added to the tip's own time, so a missed vegetable comes again after 2 + 2 = 4 seconds.
constexpr float kRetossAfterTip = 2;
constexpr Size kZoom{1.2f, 1.2f};

// The vegetable's body while it flies whole, and the bodies of its pieces.
constexpr PhysicsMaterial kWholeMaterial{.density = 1, .restitution = 0, .friction = 1};
constexpr PhysicsMaterial kPieceMaterial{.density = 0, .restitution = 0.1f, .friction = 0.5f};
constexpr float kWholeSpin = 0.3f;
constexpr float kPieceSpin = 1.05f;
constexpr float kPieceSpeed = 250;
constexpr Size kPieceBox{1, 1};

// Cuts and what they earn.
constexpr int kFineCuts = 30;
// Lower bounds, each inclusive. Fewer than kRoughCuts earns nothing and brings the same vegetable
// back.
constexpr int kGoodCuts = 18;
constexpr int kRoughCuts = 8;
constexpr int kFinePoints = 100;
constexpr int kGoodPoints = 80;
constexpr int kRoughPoints = 60;
struct Burst {
    int pieces;
    float scale;
};
// Indexed by the grade, as is kVoices, so both tables must keep the order of the cuttedState
// values and hold an entry for each.
constexpr Burst kBursts[] = {{20, 1.0f}, {10, 1.2f}, {5, 1.4f}};  // by grade
constexpr const char* kVoices[] = {"Mc:120", "Mc:117", "Mc:119"};

// A swipe is fast when it crosses this far in one move; a swish is heard from this length on.
constexpr float kFastMove = 10;
constexpr float kSwishMove = 4;
// Lies outside the -1, 0 and 1 that layerTouchMove works out, so the first move of a touch always
// counts as a change of direction.
constexpr int kNoDirection = 2;

// The juice: dots splashed over the screen, a burst of juice and a flash at the cut.
constexpr int kFewestDots = 3;
constexpr int kDotSpread = 3;
constexpr float kDotChance = 0.3f;
constexpr float kDotStay = 1.5f;
constexpr float kDotSlide = 3;
constexpr float kDotDrop = 50;
constexpr float kDotOpacity = 0.5f;
constexpr float kDotOpacitySpread = 0.3f;
constexpr float kDotTurn = 180;
constexpr int kJuiceZ = 998;
constexpr int kTopZ = 999;
constexpr uint8_t kFlashOpacity = 102;
constexpr float kFlashFade = 0.3f;
constexpr float kFullTurn = 360;

// The cut counter: a pop at each cut, a flourish when the window closes.
constexpr int kCounterAbove = 100;
constexpr int kBadgeAbove = 99;
constexpr int kTagCounter = 1;
constexpr float kPopScale = 1.5f;
constexpr float kPopUp = 0.07f;
constexpr float kPopDown = 0.13f;
constexpr float kFlourishStay = 2;
constexpr float kFlourishFade = 1;

// The hints.
constexpr int kTagHint = 1;
constexpr float kFingerBelow = 100;
constexpr const char* kFingerHint = "cutHint";
constexpr float kFingerRest = 0.5f;  // after each stroke of the hint
constexpr float kBadgeStay = 2;

// The finger's trail.
constexpr float kStreakFade = 0.5f;
constexpr float kStreakSegment = 10;
constexpr float kStreakWidth = 16;
constexpr const char* kStreakTexture = "game/k01_ui/quad_dot.png";

constexpr float kEndDelay = 0.5f;
// What a watching player sees as the sign that the game is over.
constexpr const char* kEndName = "m007_end";

constexpr const char* kTossSound = "P020:013";
constexpr const char* kFirstCutSound = "P020:014";
constexpr const char* kSwishSound = "P020:015";
constexpr const char* kCutSound = "P020:016";
constexpr const char* kBurstSound = "P020:017";
constexpr const char* kCorrectSound = "Effect:correct01";
constexpr const char* kCutLoop = "aniAct_01";
constexpr const char* kBurstAnimation = "aniAct_02";
constexpr int kCutTrack = 1;
constexpr int kBurstTrack = 2;
constexpr const char* kExplode = "particles/explode.plist";
constexpr const char* kEndParticle = "particles/step01.plist";

float randomFraction() { return static_cast<float>(randomUnit()); }

// Reads a tuning value out of the layout. The layer may be hidden, since its size is still there;
// a missing one gives 0.
float heightOf(GXLayerJson* layout, const char* name) {
    Node* node = layout->getSubNode(name);
    return node ? node->getContentSize().height : 0;
}

// Ties the layout to the assets: a vegetable's node name must match the name of its juice file.
std::string juiceOf(const Node* vegetable) { return "particles/" + vegetable->getName() + ".plist"; }

}  // namespace

// Returns positions among the children of the layout's vegetable layer, in tossing order. The same
// positions serve for the dots and the pieces. The chosen list counts only for the dishes that
// share its case; with none given the result is empty, and the game then ends at the first toss.
std::vector<int> M007::vegetablesOf(eGameType dish, const std::vector<int>* chosen) {
    switch (dish) {
        case 22: return {5, 1};
        case 23: return {5, 0, 2};
        case 24: return {4, 3};
        case 31: return {5, 2, 4};
        case 44: return {10, 12, 8};
        case 50:
        case 51:
        case 52:
        case 53:
        case 54: return chosen ? *chosen : std::vector<int>{};
        default: return {5, 1, 11};
    }
}

// For example, 17 cuts earn 60 points, 18 earn 80, and 7 earn nothing.
int M007::pointsFor(int cuts) {
    if (cuts >= kFineCuts) return kFinePoints;
    if (cuts >= kGoodCuts) return kGoodPoints;
    return cuts >= kRoughCuts ? kRoughPoints : 0;
}

// Uses the same bounds as pointsFor, and the two must stay in step. Below the lowest bound it
// gives -1, which must be sorted out before the grade is used as an index.
int M007::gradeFor(int cuts) {
    if (cuts >= kFineCuts) return kCutFine;
    if (cuts >= kGoodCuts) return kCutGood;
    return cuts >= kRoughCuts ? kCutRough : -1;
}

M007::M007(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(7)) {}

// Loads the layout and remembers its parts, hiding those that appear later. Without a layout it
// stops at once and the members set below keep their former values.
void M007::initGame() {
    GXUtils::randomize();
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);
    _layerJson->noClickMoveEffect();
    _layerJson->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return layerTouchBegin(node, event); });
    _layerJson->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return layerTouchMove(node, event); });
    _layerJson->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { layerTouchEnd(node, event); });
    // A centred anchor placed at half the size leaves the layer covering the same area as before,
    // but makes scaling work from its middle. The properties are saved after this, so they include
    // the centred placement.
    _layerJson->setAnchorPoint(Vec2(0.5f, 0.5f));
    _layerJson->setIgnoreAnchorPointForPosition(false);
    _layerJson->setPosition(Vec2(_layerJson->getContentSize().width / 2, _layerJson->getContentSize().height / 2));
    _layerJson->saveCurrentProperties();

    // The vegetables hide one by one: their layer stays shown, or no toss would be seen.
    if (Node* foods = _layerJson->getSubNode("foods"))
        for (Node* vegetable : foods->getChildren()) vegetable->setVisible(false);
    // These two layers hold models only: createDot clones the dots, and createCut takes just the
    // texture from the pieces. The clones are made visible one at a time.
    for (const char* name : {"dots", "cutted"})
        if (Node* layer = _layerJson->getSubNode(name)) layer->setVisible(false);
    _foodArea = _layerJson->getSubNode("foodAppArea");
    _missTip = _layerJson->getSubSkeleton("hint_wrong");
    _bit = _layerJson->getSubSprite("bit");
    _numLayer = _layerJson->getSubLayer("numLayer");
    _badge = _layerJson->getSubSkeleton("score");
    _fingerLayer = _layerJson->getSubLayer("fingerLayer");
    for (Node* node : std::initializer_list<Node*>{
             _foodArea, _missTip, _bit, _numLayer, _badge, _fingerLayer, _layerJson->getSubNode(kTossSpeed),
             _layerJson->getSubNode(kRisingGravity), _layerJson->getSubNode(kFallingGravity)})
        if (node) node->setVisible(false);
    if (_fingerLayer) {
        _fingerLayer->setLocalZOrder(kTopZ);
        // The hint's layer is moved to the vegetable each time it shows; hideFingerTip needs both
        // of these places to put things back.
        _fingerLayerHome = _fingerLayer->getPosition();
        _finger = _fingerLayer->getChildByName("hint_finger");
        if (_finger) _fingerHome = _finger->getPosition();
    }
    _points = 0;
    _tossSpeed = heightOf(_layerJson, kTossSpeed);
    // A layer 900 high, for example, gives a gravity of -900.
    _risingGravity = -heightOf(_layerJson, kRisingGravity);
    _fallingGravity = -heightOf(_layerJson, kFallingGravity);
    _current = 0;
}

// Fills three lists that are read with the same index, _current. For dish 22 the indexes are 5 and
// 1, so entry 0 of each list comes from child 5 of its layer. The player's own choice is read from
// the parent node, so this must run after the game has been added to it.
void M007::initFoodByGameType() {
    auto* salad = dynamic_cast<SaladChoice*>(getParent());
    const std::vector<int> chosen = salad ? salad->getM034FoodIdxVec() : std::vector<int>{};
    Node* foods = _layerJson ? _layerJson->getSubNode("foods") : nullptr;
    Node* dots = _layerJson ? _layerJson->getSubNode("dots") : nullptr;
    Node* pieces = _layerJson ? _layerJson->getSubNode("cutted") : nullptr;
    _vegetables.clear();
    _dots.clear();
    _pieces.clear();
    if (!foods || !dots || !pieces) return;
    for (int index : vegetablesOf(_gameType, salad ? &chosen : nullptr)) {
        const auto at = static_cast<size_t>(index);
        // An index beyond one of the three layers is skipped, since a vegetable needs its dot and
        // its piece as well.
        if (index < 0 || at >= foods->getChildrenCount() || at >= dots->getChildrenCount() ||
            at >= pieces->getChildrenCount())
            continue;
        auto* vegetable = dynamic_cast<GXSkeletonAnimation*>(foods->getChildren()[at]);
        auto* dot = dynamic_cast<GXSprite*>(dots->getChildren()[at]);
        auto* piece = dynamic_cast<GXSprite*>(pieces->getChildren()[at]);
        // The three are added together or not at all; adding just some would shift every later
        // entry against the others.
        if (!vegetable || !dot || !piece) continue;
        _vegetables.emplace_back(vegetable);
        _dots.push_back(dot);
        _pieces.push_back(piece);
    }
    fillBasket();
}

// Slot names count from 01 while the list counts from 0. With two vegetables, slots 01 and 02 get
// pictures and slot 03 is hidden.
void M007::fillBasket() {
    if (!_layerJson) return;
    for (size_t slot = 0; slot < kBasketSlots; ++slot) {
        GXSprite* food = _layerJson->getSubSprite(fmt::format("basket_food{:02d}", slot + 1));
        if (!food) continue;
        food->setVisible(slot < _vegetables.size());
        if (slot < _vegetables.size())
            food->loadSpriteTexture(fmt::format(kBasketPicture, _vegetables[slot]->getName()).c_str(), false, true);
    }
}

void M007::beginGame() {
    _fingerTipAllowed = true;
    initFoodByGameType();
    setVisible(true);
    if (!_layerJson) return;
    // The base class's beginGame waits for the countdown's end, in beginVegetableUp, and so does
    // the first toss.
    GameUtils::playBeginNum(_layerJson, [this] { beginVegetableUp(); });
}

void M007::beginVegetableUp() {
    MBase::beginGame();
    vegetableUp();
}

// Null means that the list has been played through, or was empty from the start; vegetableUp takes
// that as the end of the game.
GXSkeletonAnimation* M007::currentVegetable() const {
    return _current < _vegetables.size() ? _vegetables[_current].get() : nullptr;
}

// Does nothing until the first toss has found the physics world. The gravity belongs to that
// world, so it acts on the burst pieces as well as on the vegetable.
void M007::setGravity(float y) {
    if (_world) _world->setGravity(Vec2(0, y));
}

// Launches the current vegetable, or ends the game when none is left. It serves for a repeated
// toss too, so it restores what the last one changed: position, visibility, opacity, body and the
// hidden child sprites. Cut count and phase flags are not touched here; update has cleared them
// through resetState.
void M007::vegetableUp() {
    GXSkeletonAnimation* vegetable = currentVegetable();
    if (!vegetable) {
        endGame();
        return;
    }
    playSoundKey(kTossSound);
    _fallingGravitySet = false;
    _dotLimit = kFewestDots + static_cast<int>(GXUtils::randomInt(kDotSpread));

    Node* parent = vegetable->getParent();
    Vec2 start = vegetable->getPosition();
    if (_foodArea && _foodArea->getParent()) {
        // The area lies under another parent, so its corner goes through world space into the
        // vegetable's own. A random part of the area's width is then added.
        start = parent->convertToNodeSpace(_foodArea->getParent()->convertToWorldSpace(_foodArea->getPosition()));
        start.x += randomFraction() * _foodArea->getContentSize().width;
    }
    vegetable->setPosition(start);
    vegetable->setVisible(true);
    vegetable->setOpacity(255);
    const Rect box = vegetable->getBoundingBox();
    // The circle spans the longer side: a box of 120 by 80 gives a radius of 60.
    PhysicsBody* body = PhysicsBody::createCircle(std::max(box.size.width, box.size.height) / 2, kWholeMaterial);
    body->setMass(1);
    body->setAngularVelocity(kWholeSpin);
    setPhysicsBody(vegetable, body);
    for (Node* piece : vegetable->getChildren()) piece->setVisible(false);

    // The body knows its world only once it is attached to a node in the scene, hence after
    // setPhysicsBody. The pointer is kept for later tosses and for onExit.
    if (!_world) _world = body->getWorld();
    setGravity(_risingGravity);
    body->setVelocity(Vec2(0, _tossSpeed));
    scheduleUpdate();
}

// Clears what belongs to one toss. The dots in flight are left out on purpose of the count: those
// still sliding will take themselves off it.
void M007::resetState() {
    _cuts = 0;
    _rising = true;
    _windowOpen = false;
    _windowTime = 0;
    _tossOver = false;
    _fellOut = false;
}

// Drives one toss through its phases: rising until the speed turns, then falling or hovering, then
// out of sight. Closing the window and falling out are separate events, and the next toss is
// arranged only on a frame that finds both flags set.
void M007::update(float seconds) {
    GXSkeletonAnimation* vegetable = currentVegetable();
    if (!vegetable) {
        unscheduleUpdate();
        return;
    }
    if (_tossOver && _fellOut) {
        unscheduleUpdate();
        // Copied first, because resetState sets the count to zero and the choice below depends on
        // it.
        const int cuts = _cuts;
        resetState();
        if (cuts >= kRoughCuts) {
            // Advances right away, although the toss comes two seconds later; code running in
            // between already sees the next vegetable as the current one.
            ++_current;
            runAction(
                Sequence::create({DelayTime::create(kNextTossDelay), CallFunc::create([this] { vegetableUp(); })}));
        } else {
            hideFingerTip();
            // After a miss the finger hint may show again at the next turning point.
            _fingerTipAllowed = true;
            const float tip = showMissTip();
            runAction(Sequence::create(
                {DelayTime::create(tip + kRetossAfterTip), CallFunc::create([this] { vegetableUp(); })}));
        }
        return;
    }

    PhysicsBody* body = getPhysicsBody(vegetable);
    if (_rising) {
        // The upward speed has run out, so this is the top of the flight. It is remembered as the
        // ceiling for the rest of the toss.
        if (body && body->getVelocity().y <= 0) {
            _apex = vegetable->getPosition();
            _rising = false;
            if (_fingerTipAllowed) showFingerTip(vegetable);
        }
    } else {
        // Once cut, the vegetable hovers: only the window's close lets it fall.
        if (!_fallingGravitySet && !_windowOpen) {
            _fallingGravitySet = true;
            setGravity(_fallingGravity);
        }
        // Holds the vegetable at the remembered top, sideways as well as upward, should anything
        // push it beyond.
        if (vegetable->getPositionY() >= _apex.y) vegetable->setPosition(_apex);
        if (vegetable->getPositionY() < kFallOutY && !_fellOut) {
            endCurrentTouch();
            // With enough cuts the node has to stay visible, since the flying pieces are its
            // children.
            if (_cuts < kRoughCuts) vegetable->setVisible(false);
            if (PhysicsBody* carried = getPhysicsBody(vegetable); carried && _world) _world->removeBody(carried);
            // An uncut vegetable never had a window to close, so falling out must end its toss as
            // well. The next frame then takes the branch at the top.
            _tossOver = true;
            _fellOut = true;
            if (_layerJson) GameUtils::nodeZoomOut(_layerJson, nullptr, true);
        }
    }
    if (_windowOpen) _windowTime += seconds;
    // _tossOver keeps this to one call: the time goes on growing after the window has closed.
    if (!_tossOver && _windowTime >= kWindowSeconds) closeWindow(vegetable);
}

// Ends the cutting and judges it. The touch is ended first, so that a finger still down adds no
// cuts to a count being graded. A passing grade starts the burst animation, and the pieces fly
// when it completes; a failing one just lets the vegetable fall.
void M007::closeWindow(GXSkeletonAnimation* vegetable) {
    endCurrentTouch();
    _tossOver = true;
    if (_layerJson) GameUtils::nodeZoomOut(_layerJson, nullptr, true);
    resetNumLabel(vegetable, true);
    const int grade = gradeFor(_cuts);
    if (grade >= 0) {
        // Gathered here and handed to the score in one sum by endGame.
        _points += pointsFor(_cuts);
        playSoundKey(grade == kCutGood ? kCutSound : kBurstSound);
        _fingerTipAllowed = false;
        vegetable->stopAllAnimation();
        std::shared_ptr<TrackEntry> burst = vegetable->playAnimation(kBurstAnimation, false, kBurstTrack);
        // Copied for the callback, which may run after _current has moved on.
        const size_t index = _current;
        auto done = [this, vegetable, index, grade](const AnimationEvent&) {
            if (index >= _pieces.size()) return;
            playSoundKey(kBurstSound);
            playSoundKey(kCorrectSound);
            playSoundKey(kVoices[grade]);
            GameUtils::playParticle(vegetable, kExplode, Vec2(), kTopZ);
            createCut(vegetable, _pieces[index], static_cast<cuttedState>(grade));
            playCutDoneAnimate(vegetable, static_cast<cuttedState>(grade));
        };
        // Without a track there would be no Complete event, so the burst is carried out directly.
        if (burst)
            vegetable->setTrackListener(burst, AnimationEventType::Complete, done);
        else
            done(AnimationEvent{});
    }
    // Applies to every grade: gravity was zero since the first cut, and without this the vegetable
    // would never leave the screen.
    runAction(Sequence::create(
        {DelayTime::create(kFallAfterWindow), CallFunc::create([this] { setGravity(_fallingGravity); })}));
}

void M007::endCurrentTouch() {
    if (_touch && _layerJson) _layerJson->endThisTouch(_touch);
    _touch = nullptr;
}

// Gives the finger a trail and decides whether the touch may cut. Once the toss is over the trail
// still appears, but the touch is refused. Trails and their points pile up until endGame removes
// them.
bool M007::layerTouchBegin(Node* /*node*/, GXTouchEvent* event) {
    if (_current >= _vegetables.size()) return false;
    MotionStreakEx* streak =
        MotionStreakEx::createStreak(kStreakFade, kStreakSegment, kStreakWidth, Color3(255, 255, 255), kStreakTexture);
    Node* point = Node::create();
    addChild(point);
    point->setPosition(convertToNodeSpace(event->touch->getLocation()));
    addChild(streak);
    // The streak follows a bare node, which layerTouchMove shifts along with the finger. The node
    // is placed first, so that the trail starts under the finger.
    streak->followNode(point);
    streak->start();
    _streaks.emplace_back(streak);
    _streakPoints.emplace_back(point);
    _streak = streak;
    if (_tossOver) return false;
    _touch = event->touch;
    _inside = false;
    _lastDirection = kNoDirection;
    return true;
}

// Counts one cut per stroke, where a stroke lasts until the direction changes. Moves of +12, +8
// and -6 inside the vegetable make two cuts: the first move cuts, the second goes the same way and
// adds nothing, and the third turns back and cuts again.
bool M007::layerTouchMove(Node* /*node*/, GXTouchEvent* event) {
    GXSkeletonAnimation* vegetable = currentVegetable();
    if (!vegetable || !getPhysicsBody(vegetable)) return false;
    const Vec2 location = event->touch->getLocation();
    const Vec2 previous = event->touch->getPreviousLocation();
    const Vec2 d = location - previous;
    if (!_streakPoints.empty()) _streakPoints.back()->setPosition(convertToNodeSpace(location));
    int direction = 0;
    // Sideways movement decides; up or down counts only when the finger has not moved sideways at
    // all.
    if (d.x != 0)
        direction = d.x > 0 ? 1 : -1;
    else if (d.y != 0)
        direction = d.y > 0 ? 1 : -1;

    const Rect area = vegetable->getContentRectInWorld();
    const bool nowIn = area.contains(location);
    const bool wasIn = area.contains(previous);
    const float length = std::hypot(d.x, d.y);
    // A turn made wholly outside the vegetable starts a new stroke through the air: it may swish,
    // and it ends the cutting loop.
    if (!nowIn && !wasIn && direction != _lastDirection) {
        _lastDirection = direction;
        _inside = false;
        if (length >= kSwishMove) playSoundKey(kSwishSound);
        if (_cutting) stopCutting();
    }
    if (direction != _lastDirection) {
        _lastDirection = direction;
        _inside = false;
    }
    const bool fast = std::abs(d.x) >= kFastMove || std::abs(d.y) >= kFastMove || length >= kFastMove;
    // A fast stroke also counts while leaving: from inside to outside, a move of 12 cuts, but one
    // of 6 does not.
    if (!_inside && (nowIn || (fast && wasIn))) cut(vegetable);
    return false;
}

// Registers one hit. The first hit of a toss also opens the timed window, zooms in and nearly
// stops the vegetable in the air, so that it can be struck again and again.
void M007::cut(GXSkeletonAnimation* vegetable) {
    _inside = true;
    // The loop is started once and runs on over several hits until stopCutting ends it.
    if (!_cutting) {
        _cutting = true;
        vegetable->playAnimation(kCutLoop, true, kCutTrack);
    }
    createDot(_current);
    playParticlesAndEffect(vegetable->getParent()->convertToWorldSpace(vegetable->getPosition()), juiceOf(vegetable),
                           kCutSound);
    ++_cuts;
    resetNumLabel(vegetable, false);
    PhysicsBody* body = getPhysicsBody(vegetable);
    if (_windowOpen) {
        playSoundKey(kCutSound);
    } else {
        playSoundKey(kFirstCutSound);
        GameUtils::nodeZoomIn(_layerJson, vegetable, nullptr, kZoom, true);
        _windowOpen = true;
        hideFingerTip();
        setGravity(0);
        if (body) {
            // Keeps the sense of the flight but not its speed: 400 upward becomes 5 upward, 200
            // downward becomes 5 downward. Gravity is zero by now, so this speed lasts.
            body->setVelocity(Vec2(0, body->getVelocity().y <= 0 ? -kHoverSpeed : kHoverSpeed));
            body->setAngularVelocity(0);
        }
    }
    // Past the top, each further hit sets the slow descent anew, whatever speed the body has
    // picked up meanwhile.
    if (!_rising && body) body->setVelocity(Vec2(0, -kHoverSpeed));
}

void M007::stopCutting() {
    _cutting = false;
    // Stops the cutting track alone; animations on the other tracks play on.
    if (GXSkeletonAnimation* vegetable = currentVegetable()) vegetable->stopAnimation(kCutTrack);
}

void M007::layerTouchEnd(Node* /*node*/, GXTouchEvent* /*event*/) {
    _touch = nullptr;
    stopCutting();
}

// May well do nothing: it needs a free place under this toss's limit, a dot for the vegetable, and
// a lucky draw of about three in ten.
void M007::createDot(size_t vegetable) {
    if (_dotsInFlight >= _dotLimit || vegetable >= _dots.size() || randomFraction() >= kDotChance) return;
    ++_dotsInFlight;
    GXBase* clone = _dots[vegetable]->cloneToNode(_layerJson, kTopZ, false, true);
    Node* dot = clone->nodeInstance();
    const Size size = _layerJson->getContentSize();
    dot->setPosition(Vec2(randomFraction() * size.width, randomFraction() * size.height));
    dot->setRotation(randomFraction() * kDotTurn);
    // A random fraction of 0.5 gives 0.5 + 0.3 * 0.5 = 0.65 of full opacity, or 165 of 255.
    dot->setOpacity(static_cast<uint8_t>((kDotOpacity + kDotOpacitySpread * randomFraction()) * 255));
    dot->setVisible(true);
    dot->runAction(Sequence::create(
        {DelayTime::create(kDotStay),
         Spawn::create(
             {Ease::create(MoveBy::create(kDotSlide, Vec2(0, -kDotDrop)), Easing::QuadIn), FadeOut::create(kDotSlide)}),
         CallFunc::create([this] { _dotsInFlight = std::max(0, _dotsInFlight - 1); }), RemoveSelf::create()}));
}

// Expects a position in world space and turns it into the layout's own. If the particle file
// cannot be loaded, the flash and the sound still come.
void M007::playParticlesAndEffect(Vec2 position, const std::string& particle, const char* sound) {
    const Vec2 at = _layerJson->convertToNodeSpace(position);
    if (ParticleSystemQuadEx* juice = ParticleSystemQuadEx::create(particle.c_str(), false)) {
        juice->setPosition(at);
        juice->setAutoRemoveOnFinish(true);
        _layerJson->addChild(juice, kJuiceZ);
    }
    if (_bit) {
        Node* flash = _bit->cloneToNode(_layerJson, kTopZ, false, true)->nodeInstance();
        flash->setPosition(at);
        flash->setRotation(randomFraction() * kFullTurn);
        flash->setVisible(true);
        flash->setOpacity(kFlashOpacity);
        flash->runAction(Sequence::create({FadeOut::create(kFlashFade), RemoveSelf::create()}));
    }
    playSoundKey(sound);
}

// Writes the count at the vegetable's present place; it does not follow the vegetable between
// calls. A cut makes the number pop, while the closing flourish holds it large for 2 seconds and
// fades it in 1.
void M007::resetNumLabel(GXSkeletonAnimation* vegetable, bool flourish) {
    if (!_numLayer) return;
    _numLayer->setVisible(true);
    _numLayer->setPosition(_numLayer->getParent()->convertToNodeSpace(
        vegetable->getParent()->convertToWorldSpace(vegetable->getPosition())));
    _numLayer->setLocalZOrder(vegetable->getLocalZOrder() + kCounterAbove);
    auto* label = dynamic_cast<Label*>(_numLayer->getChildByName("num"));
    if (!label) return;
    label->setString(std::to_string(_cuts));
    Action* action = nullptr;
    if (!flourish) {
        // Quick cuts can come within the 0.2 seconds of a pop, so the old one is stopped before
        // the new one starts. The opacity is restored because an earlier flourish may have faded
        // the number out.
        label->stopActionByTag(kTagCounter);
        label->setOpacity(255);
        action = Sequence::create({ScaleTo::create(kPopUp, kPopScale), ScaleTo::create(kPopDown, 1)});
    } else {
        // A number already faded out is not brought back just to fade again.
        if (label->getOpacity() == 0) return;
        label->stopActionByTag(kTagCounter);
        label->setOpacity(255);
        label->setScale(kPopScale);
        action = Sequence::create({DelayTime::create(kFlourishStay), FadeOut::create(kFlourishFade)});
    }
    action->setTag(kTagCounter);
    label->runAction(action);
}

// Swaps the whole vegetable for a burst of small sprites, each with a body of its own. The sprites
// are the vegetable's existing children, so it can never show more pieces than it has children.
// The grade indexes kBursts and must be a passing one.
void M007::createCut(GXSkeletonAnimation* vegetable, GXSprite* piece, cuttedState grade) {
    const Burst burst = kBursts[grade];
    // The whole vegetable gives way to a tiny body that carries on as it moved, so that its pieces fall with it.
    Vec2 velocity;
    if (PhysicsBody* whole = getPhysicsBody(vegetable)) {
        // Read before the body is removed, as the new one has to take over this speed.
        velocity = whole->getVelocity();
        if (_world) _world->removeBody(whole);
    }
    PhysicsBody* core = PhysicsBody::createBox(kPieceBox, kPieceMaterial);
    // The material's density is 0, so the mass is set by hand.
    core->setMass(1);
    setPhysicsBody(vegetable, core);
    core->setVelocity(velocity);

    // A copy: the shuffle below must not change the order of the node's own children.
    std::vector<Node*> children = vegetable->getChildren();
    for (Node* child : children) {
        child->setVisible(false);
        child->setPosition(Vec2());
    }
    // Shuffles from the end, swapping each entry with a random one at or before it. Taking the
    // first few afterwards gives a random choice without repeats.
    for (size_t i = children.size(); i > 1; --i)
        std::swap(children[i - 1], children[static_cast<size_t>(randomLong()) % i]);
    const int count = std::min(burst.pieces, static_cast<int>(children.size()));
    // Hides the whole vegetable, and turning off the cascade keeps that zero opacity from reaching
    // the pieces below it.
    vegetable->setOpacity(0);
    vegetable->setCascadeOpacityEnabled(false);
    if (count == 0) return;
    const float step = kFullTurn / static_cast<float>(count);
    // Cancels the parent's scale, so pieces look equally large on every vegetable: with a parent
    // at 0.5 and a burst scale of 1.2, the sprite gets 2.4. A parent scale of zero skips the
    // division.
    const float scale = vegetable->getScale() != 0 ? burst.scale / vegetable->getScale() : burst.scale;
    for (int n = 0; n < count; ++n) {
        auto* sprite = dynamic_cast<GXSprite*>(children[static_cast<size_t>(n)]);
        if (!sprite) continue;
        sprite->loadSpriteTexture(piece->getSpriteFileName().c_str(), false, true);
        sprite->setScale(scale);
        sprite->setVisible(true);
        sprite->setOpacity(255);
        sprite->setRotation(randomFraction() * kFullTurn);
        PhysicsBody* body = PhysicsBody::createBox(kPieceBox, kPieceMaterial);
        body->setMass(1);
        body->setAngularVelocity(kPieceSpin);
        // Spreads the pieces evenly round the circle. Ten pieces stand 36 degrees apart; piece 0
        // has angle 0, and as sine goes to x and cosine to y, it flies straight up.
        const float angle = static_cast<float>(n) * step * std::numbers::pi_v<float> / 180;
        // The random part varies the speed round kPieceSpeed: a fraction of 0.5 gives just 250, a
        // fraction of 0 gives 125.
        const float speed = kPieceSpeed * (0.5f + randomFraction());
        setPhysicsBody(sprite, body);
        body->setVelocity(Vec2(std::sin(angle), std::cos(angle)) * speed);
    }
}

void M007::playCutDoneAnimate(GXSkeletonAnimation* vegetable, cuttedState grade) {
    if (!_badge) return;
    _badge->setPosition(
        _badge->getParent()->convertToNodeSpace(vegetable->getParent()->convertToWorldSpace(vegetable->getPosition())));
    _badge->setLocalZOrder(vegetable->getLocalZOrder() + kBadgeAbove);
    _badge->setVisible(true);
    // Skins are numbered against the grades: grade 0 wears skin 3, and grade 2 wears skin 1.
    _badge->skeleton().setSkin(std::to_string(3 - grade));
    // Otherwise the Hide left over from an earlier badge could cut this one short.
    _badge->stopActionByTag(kTagHint);
    GXSkeletonAnimation* badge = _badge;
    Action* action = Sequence::create({CallFunc::create([badge] { badge->playAnimation("animation", false, 0); }),
                                       DelayTime::create(kBadgeStay), Hide::create()});
    action->setTag(kTagHint);
    _badge->runAction(action);
}

// Returns how long the tip stays, for update to time the next toss by. A layout without the tip
// gives the same time, so the pace does not change.
float M007::showMissTip() {
    if (!_missTip) return kMissTipSeconds;
    GXSkeletonAnimation* tip = _missTip;
    tip->stopAllAnimation();
    tip->setVisible(true);
    tip->playAnimation("aniApp", false, 0);
    tip->addAnimation("aniIdle", true, 0, 0);
    runAction(Sequence::create(
        {DelayTime::create(kMissTipSeconds), CallFunc::create([tip] { tip->playAnimation("aniAway", false, 0); })}));
    return kMissTipSeconds;
}

// Shows the finger under the vegetable and calls itself again after each stroke, so the hint
// repeats until hideFingerTip stops the tagged action. The position is worked out anew each time,
// as the vegetable has moved on meanwhile.
void M007::showFingerTip(GXSkeletonAnimation* vegetable) {
    if (!_fingerLayer) return;
    const Vec2 at = _fingerLayer->getParent()->convertToNodeSpace(
        vegetable->getParent()->convertToWorldSpace(vegetable->getPosition()));
    _fingerLayer->setPosition(at - Vec2(0, kFingerBelow));
    _fingerLayer->setVisible(true);
    // The waiting callback holds a reference, so the vegetable lives at least as long as the
    // action that will use it.
    RefPtr<GXSkeletonAnimation> kept(vegetable);
    Action* action = Sequence::create(
        {CallFunc::create([this] { _layerJson->playAnimation(kFingerHint, false, false, nullptr, nullptr); }),
         DelayTime::create(_layerJson->getAnimationDuration(kFingerHint) + kFingerRest), Hide::create(),
         CallFunc::create([this, kept] { showFingerTip(kept.get()); })});
    action->setTag(kTagHint);
    _fingerLayer->runAction(action);
}

// Stopping the tagged action is what breaks the repetition; hiding the layer alone would last only
// until the next round.
void M007::hideFingerTip() {
    if (!_fingerLayer) return;
    _fingerLayer->stopActionByTag(kTagHint);
    _fingerLayer->setVisible(false);
    _fingerLayer->setPosition(_fingerLayerHome);
    if (_finger) _finger->setPosition(_fingerHome);
}

// Hands over the points, clears away the trails and reports completion after the closing
// particles. Without a layout there is nothing to show, and completion is raised at once.
void M007::endGame() {
    MBase::endGame();
    addScore(_points);
    for (const RefPtr<MotionStreakEx>& streak : _streaks) streak->removeFromParent();
    for (const RefPtr<Node>& point : _streakPoints) point->removeFromParent();
    _streaks.clear();
    _streakPoints.clear();
    // Cleared along with the list, as the streak it points to may be gone now.
    _streak = nullptr;
    if (!_layerJson) {
        raiseComplete();
        return;
    }
    _layerJson->setEnabled(false, true);
    ParticleSystem* particle = GameUtils::playParticle(_layerJson, kEndParticle, Vec2(), kTopZ);
    if (particle) particle->setName(kEndName);
    // Particles lasting 1.2 seconds make a wait of 1.7; without them it is half a second.
    const float wait = (particle ? particle->getDuration() : 0) + kEndDelay;
    runAction(Sequence::create({DelayTime::create(wait), CallFunc::create([this] { raiseComplete(); })}));
}

void M007::nextSetp() { raiseShowNextButton(); }

void M007::onExit() {
    // Empties the world before the base class leaves the scene. Joints go first, since they link
    // bodies. The pointer is null if nothing was ever tossed.
    if (_world) {
        _world->removeAllJoints();
        _world->removeAllBodies();
    }
    MBase::onExit();
}

}  // namespace marevo
