/*
 * Runs a game in which taps thrust a skewer at food flying past, for three skewers of six pieces.
 * Each skewer flies in, then a scheduled update starts waves of thrown pieces and, during a
 * thrust, tests them against the touch area. Landings and catches meet in one method, which finds
 * out when a wave is over and either starts another or sends the full skewer off and scores it.
 * The list of flying pieces, the count on the skewer and the skewer's user tag (1 while it can
 * catch) are shared by the actions and the update. After the last skewer the food lists go to the
 * page, then score and completion follow.
 */
#include "minigames/m014_skewering.h"

#include "core/game_utils.h"
#include "core/p_base.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_actions.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/barbecue_hooks.h"
#include "minigames/base/mg_widget.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m014.json";
constexpr int kStep = 14;
constexpr int kFruitDish = 44;
constexpr int kSkewers = 3;
constexpr int kPiecesPerSkewer = 6;
constexpr float kLayoutWidth = 1363, kLayoutHeight = 768;

// Where the side columns stand from the visible edges.
constexpr float kColumnFromEdge = 50;
constexpr int kTapSurfaceZ = 20;
constexpr int kSkewerZ = 10;
constexpr int kPieceZ = 10;
constexpr int kIconZ = 10;
constexpr int kPointerZ = 999;
constexpr int kFrontTopZ = 999;

// The skewer flies in lying down and small, and stands up in its place.
constexpr Vec2 kSkewerEntry{-100, 500};
constexpr float kSkewerEntryScale = 0.2f;
constexpr float kSkewerEntryRotation = -90;
constexpr float kSkewerEntryWait = 0.6f;
constexpr float kSkewerEntrySeconds = 0.75f;
constexpr float kFirstSkewerDelay = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseHalf = 0.15f;
constexpr int kPulses = 3;

// A tap thrusts the skewer: out in 0.2 s (the only time it catches), held, back, and a moment before the next tap.
constexpr float kThrustSeconds = 0.2f;
constexpr float kThrustHold = 0.5f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kTapRest = 0.02f;
constexpr float kEaseRate = 1;

constexpr float kWaveDelay = 0.1f;
constexpr float kPointerFromEdge = 80;
constexpr float kPointerLeft = 180;

// A throw: from far beside the screen, over the launch point, to as far on the other side, turning twice.
constexpr int kStartHeights = 300;
constexpr float kStartDistance = 1250;
constexpr int kStartDistanceSpread = 500;
constexpr float kFlightSeconds = 5;
constexpr int kFlightSpread = 20000;
constexpr float kFlightUnit = 10000;
constexpr float kFlightTurn = 720;

// A caught piece swells onto the stick and slides down to its place.
constexpr float kCatchSwell = 2;
constexpr float kCatchSwellSeconds = 0.07f;
constexpr float kOnStickX = 2;
constexpr float kToSlotSeconds = 0.4f;
constexpr float kFadeSeconds = 0.2f;

// A full skewer goes up, rests, and leaves to the right.
constexpr float kFullUpSeconds = 1;
constexpr float kFullRest = 1;
constexpr Vec2 kFullAway{1000, 0};
constexpr float kFullAwaySeconds = 1;

// Points of a full skewer by its taps; three skewers of the best make 99, which counts as 100.
constexpr int kFewTaps = 8;
constexpr int kManyTaps = 10;
constexpr int kBestSkewer = 33;
constexpr int kGoodSkewer = 30;
constexpr int kSlowSkewer = 20;
constexpr int kNearlyFull = 98;
constexpr int kFullScore = 100;

constexpr float kFingerEvery = 4;
constexpr int kFingerLoops = 3;
constexpr int kFingerTrack = 1;
constexpr int kTagFinger = 1;

constexpr const char* kTapSound = "P040:001";
constexpr const char* kEnterSound = "P040:002";
constexpr const char* kCatchSound = "P040:003";
constexpr const char* kFullParticle = "particles/step01.plist";

// One wave of throws. Both food numbers belong to the range drawn from and count from 0. The
// pauses, in seconds, lie between two throws, so a wave of two has one pause.
struct Wave {
    int pieces;
    int firstFood, lastFood;
    float shortestPause, longestPause;
};
// Meat first, then vegetables, then both, faster and more each time.
constexpr std::array<Wave, 6> kWaves{{
    {2, 0, 2, 0.6f, 1.3f},
    {2, 3, 5, 0.5f, 1.2f},
    {3, 0, 2, 0.5f, 1.0f},
    {3, 3, 5, 0.4f, 0.8f},
    {4, 0, 2, 0.4f, 0.8f},
    {5, 0, 5, 0.4f, 0.7f},
}};

/// The three pictures of a piece: flying (back), on the stick (front), and its icon.
struct PiecePictures {
    std::string back, front, icon;
};

// File names count from 1 while food counts from 0. For kind 1, food 2 gives
// game/k03_meat/food03_raw_back.png and food 3 gives game/k04_veg/food04_raw_back.png; kind 2 uses
// the fruit folder whatever the number.
PiecePictures picturesOf(int kind, int food) {
    const int n = food + 1;
    if (kind == 2)
        return {fmt::format("game/k05_fruit/food{:02d}_raw_back.png", n),
                fmt::format("game/k05_fruit/food{:02d}_raw_front.png", n),
                fmt::format("game/k01_ui/fruitIcon/food{:02d}_icon.png", n)};
    const char* folder = food <= 2 ? "k03_meat" : "k04_veg";
    return {fmt::format("game/{}/food{:02d}_raw_back.png", folder, n),
            fmt::format("game/{}/food{:02d}_raw_front.png", folder, n),
            fmt::format("game/k01_ui/meatvegIcon/food{:02d}_icon.png", n)};
}

void setTexture(Node* node, const std::string& file) {
    if (auto* sprite = dynamic_cast<GXSprite*>(node)) sprite->loadSpriteTexture(file.c_str(), false, true);
}

}  // namespace

M014* M014::create(eGameType dish, PBase* page) {
    M014* game = make<M014>(dish);
    return game->init(dish, page) ? game : nullptr;
}

M014::M014(eGameType dish) : MBase(dish, static_cast<eM_GameStep>(kStep)) {}

bool M014::init(eGameType dish, PBase* page) {
    if (!Node::init()) return false;
    _page = page;
    _gameType = dish;
    _foodKind = dish == kFruitDish ? 2 : 1;
    Director& director = Director::instance();
    _windowSize = director.getWinSize();
    _visibleSize = director.getVisibleSize() / toScaleHeight();
    _doneLists.clear();
    initJson();
    return true;
}

void M014::initJson() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    placeWidgetLayout(this, _layerJson);
    // Converted after placeWidgetLayout(), because the result depends on where the layout stands.
    // pointAtEntering() compares the pieces' x with it, and they are children of the layout.
    _visibleOrigin = _layerJson->convertToNodeSpace(Director::instance().getVisibleOrigin());
    const Size size = _layerJson->getContentSize();

    // Both columns are measured from the middle of the layout, half the visible width outwards and
    // 50 back in. For a layout 1363 wide with 1200 visible, the icons go to 681.5 - 600 + 50 =
    // 131.5.
    if (Node* icons = _layerJson->getSubNode("layer_prod_icon"))
        icons->setPositionX(size.width / 2 - _visibleSize.width / 2 + kColumnFromEdge);
    if (Node* tips = _layerJson->getSubNode("layer_tips"))
        tips->setPositionX(size.width / 2 + _visibleSize.width / 2 - tips->getContentSize().width - kColumnFromEdge);

    GXLayer* surface = GXLayer::create();
    surface->setContentSize(Size(kLayoutWidth, kLayoutHeight));
    surface->setPosition(Vec2());
    surface->setMoveAble(true);
    surface->setHorizontalMove(false);
    surface->setVerticalMove(false);
    surface->setTouchSwallowsTouches(true);
    surface->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onScreenTouchable(node, event); });
    _layerJson->addChild(surface, kTapSurfaceZ);

    _skewer = _layerJson->getSubLayer("prod_item_layer");
    if (_skewer) {
        // The saved place is where the skewer stands: the entry flight ends there and a thrust
        // returns there.
        _skewer->saveCurrentPosition();
        _skewer->setEnabled(false, true);
        _skewer->setVisible(false);
        _skewer->setLocalZOrder(kSkewerZ);
    }
    auto positionOf = [this](const char* name) {
        Node* node = _layerJson->getSubNode(name);
        return node ? node->getPosition() : Vec2();
    };
    _launchPoint = positionOf("consultPos");
    _thrustPoint = positionOf("skewerMovedPos");
    _heightPoint = positionOf("maxHighPos");
    for (int i = 1; i <= kPiecesPerSkewer; ++i) {
        Node* slot = _layerJson->getSubNode(fmt::format("food{:02d}_back", i));
        if (!slot) continue;
        if (GXBase* base = GXBase::convertToGXBase(slot)) {
            base->saveCurrentPosition();
            base->setUserTag(1);
        }
        slot->setVisible(false);
        _slots[static_cast<size_t>(i - 1)] = slot->getPosition();
    }
    _skewerSprites.clear();
    for (int i = 1; i <= kPiecesPerSkewer; ++i)
        if (Node* tip = _layerJson->getSubNode(fmt::format("tips_get{:02d}", i))) tip->setVisible(false);
    _pointer = _layerJson->getSubNode("layer_pointout");
    _touchArea = _layerJson->getSubNode("layer_prod_touch");
    _foodIcon = _layerJson->getSubNode("food_icon");
    _finger = _layerJson->getSubSkeleton("aniFinger");
    if (_finger) _finger->setVisible(false);
    setVisible(false);
}

void M014::beginGame() {
    MBase::beginGame();
    setVisible(true);
    runAction(Sequence::create({DelayTime::create(kFirstSkewerDelay), CallFunc::create([this] { initNextSkewer(); })}));
}

// _skewerNumber counts the skewers that have arrived, so it is also the index of the one to come:
// 0 picks prod_icon_01, and 3 ends the game. The icon pulses three times, 0.3 s each, and then
// removes itself.
void M014::initNextSkewer() {
    if (_skewerNumber >= kSkewers) {
        moduleFinish();
        return;
    }
    if (Node* icon = _layerJson->getSubNode(fmt::format("prod_icon_{:02d}", _skewerNumber + 1))) {
        const float scale = icon->getScale();
        FiniteTimeAction* pulse =
            Sequence::create({ScaleTo::create(kPulseHalf, scale * kPulseScale), ScaleTo::create(kPulseHalf, scale)});
        icon->runAction(Sequence::create({Repeat::create(pulse, kPulses), RemoveSelf::create()}));
    }
    if (!_skewer) return;
    _skewer->setVisible(true);
    _skewer->setPosition(kSkewerEntry);
    _skewer->setScale(kSkewerEntryScale);
    _skewer->setRotation(kSkewerEntryRotation);
    // Move, growth and turn run together and the callback waits for all three, so taps and waves
    // begin once the skewer stands in its place, 1.35 s after this call.
    _skewer->runAction(Sequence::create(
        {DelayTime::create(kSkewerEntryWait),
         Spawn::create({MoveTo::create(kSkewerEntrySeconds, _skewer->getSavedPosition()),
                        ScaleTo::create(kSkewerEntrySeconds, 1), RotateTo::create(kSkewerEntrySeconds, 0)}),
         CallFunc::create([this] { initNextSkewerDone(); })}));
    for (int i = 1; i <= kPiecesPerSkewer; ++i)
        if (Node* tip = _layerJson->getSubNode(fmt::format("tips_get{:02d}", i))) tip->setVisible(false);
}

// Resets what belongs to one skewer, except _taps, which calclateScore() clears. The tag and
// _canTap have to be set here, because the sixth catch stops the thrust whose callbacks would have
// set them.
void M014::initNextSkewerDone() {
    _skewer->setUserTag(0);
    _skewer->setEnabled(true, true);
    ++_skewerNumber;
    _wave = 0;
    _caughtThisWave = 0;
    _onSkewer = 0;
    _flying.clear();
    startUpdate();
    _canTap = true;
}

void M014::startUpdate() {
    _clock = 0;
    if (_updateOn) return;
    _updateOn = true;
    schedule([this](float dt) { updateFunc(dt); }, "m014_update");
}

void M014::endUpdate() {
    _clock = 0;
    if (!_updateOn) return;
    _updateOn = false;
    unschedule("m014_update");
}

// Between waves the clock runs past 0.1 s and starts one wave; from then on the same update looks
// after the pieces until throwActionDone() clears _waveRunning. Pieces are tested for a catch
// while the tag is 1, the first 0.2 s of a thrust.
void M014::updateFunc(float dt) {
    _clock += dt;
    if (!_waveRunning) {
        if (_clock > kWaveDelay) {
            _waveRunning = true;
            createOneWave();
        }
        return;
    }
    if (_onSkewer < kPiecesPerSkewer) pointAtEntering();
    if (_skewer && _skewer->getUserTag() == 1) catchPieces();
}

// While a piece is still beyond the edge it comes from, its pointer stands 80 inside that edge at
// the piece's height. On entry the pointer is removed and the user object cleared, so that the
// sound plays once for that piece.
void M014::pointAtEntering() {
    for (auto it = _flying.rbegin(); it != _flying.rend(); ++it) {
        GXSprite* piece = *it;
        auto* pointer = dynamic_cast<Node*>(piece->getUserObject());
        if (!pointer) continue;
        // The saved position is where the throw began, so the side stays known while the piece
        // moves. With the current x the test would flip as the piece passes the launch point.
        const bool fromLeft = _launchPoint.x > piece->getSavedPosition().x;
        const float x = piece->getPositionX();
        if (fromLeft && x < _visibleOrigin.x) {
            pointer->setRotation(kPointerLeft);
            pointer->setPosition(Vec2(_visibleOrigin.x + kPointerFromEdge, piece->getPositionY()));
        } else if (!fromLeft && x > _visibleOrigin.x + _visibleSize.width) {
            pointer->setRotation(0);
            pointer->setPosition(Vec2(_visibleOrigin.x + _visibleSize.width - kPointerFromEdge, piece->getPositionY()));
        } else {
            showFingerTip();
            playSoundKey(kEnterSound);
            pointer->removeFromParent();
            piece->setUserObject(nullptr);
        }
    }
}

void M014::catchPieces() {
    // Copied: a catch takes the piece out of the list.
    const std::vector<GXSprite*> flying = _flying;
    for (auto it = flying.rbegin(); it != flying.rend() && _onSkewer < kPiecesPerSkewer; ++it)
        if (isNodeInOtherNode(*it, _touchArea, 1, 1, 1)) catchPiece(*it);
}

// Moves a piece from the air to the skewer. Stopping its actions also cancels the landing
// callback, which would otherwise remove it later. From here it is two sprites, the flown one and
// a new front, both kept for clearSkewer().
void M014::catchPiece(GXSprite* piece) {
    playSoundKey(kCatchSound);
    piece->stopAllActions();
    if (auto* pointer = dynamic_cast<Node*>(piece->getUserObject())) pointer->removeFromParent();
    piece->setUserObject(nullptr);
    GameUtils::layerChange(piece, _skewer, 0);

    GXSprite* front = GXSprite::create(piece->getUserString().c_str());
    if (front) {
        front->setName("m014_front");
        // Fronts of earlier pieces get the higher order: 999 for the first, 998 for the second,
        // 994 for the sixth.
        _skewer->addChild(front, kFrontTopZ - _onSkewer);
        front->setPosition(piece->getPosition());
        front->setScale(piece->getScale());
        _skewerSprites.push_back(front);
    }
    _skewerSprites.push_back(piece);
    std::erase(_flying, piece);
    // The user tag still holds the food number here. It is overwritten with 1 below, so it must be
    // read first.
    _currentList.push_back(static_cast<int>(piece->getUserTag()));

    piece->setRotation(0);
    piece->setUserTag(1);
    // _onSkewer is the next free slot, 0 to 5, so it is read before it is raised. Each sprite
    // jumps to x 2 at its own height, swells to double size and back in 0.14 s, then slides to the
    // slot in 0.4 s.
    const Vec2 slot = _slots[static_cast<size_t>(_onSkewer)];
    for (Node* node : {static_cast<Node*>(piece), static_cast<Node*>(front)}) {
        if (!node) continue;
        const float y = node->getPositionY();
        node->runAction(
            Sequence::create({Place::create(Vec2(kOnStickX, y)), ScaleTo::create(kCatchSwellSeconds, kCatchSwell),
                              ScaleTo::create(kCatchSwellSeconds, 1), MoveTo::create(kToSlotSeconds, slot)}));
    }
    ++_caughtThisWave;
    ++_onSkewer;
    // Has to come before throwActionDone(), which starts the skewer's departure on this same node;
    // stopping afterwards would cancel that as well. The thrust's last callback goes too, so
    // _canTap stays false until the next skewer has arrived.
    if (_onSkewer == kPiecesPerSkewer) _skewer->stopAllActions();
    if (Node* tip = _layerJson->getSubNode(fmt::format("tips_get{:02d}", _onSkewer))) tip->setVisible(true);
    throwActionDone(nullptr);
}

// The wave decides which of the six foods come, for fruit as for meat and vegetables; the kind only picks the
// pictures.
int M014::drawFoodIndex() const {
    const Wave& wave = kWaves[static_cast<size_t>(std::min<int>(_wave, kWaves.size() - 1))];
    return wave.firstFood + static_cast<int>(GXUtils::randomInt(wave.lastFood - wave.firstFood + 1));
}

// Stopping the layout's actions drops throws left over from the wave before. The new throws form
// one sequence with no pause ahead of the first: three pieces make throw, pause, throw, pause,
// throw.
void M014::createOneWave() {
    _layerJson->stopAllActions();
    if (_wave < 0 || _wave >= static_cast<int>(kWaves.size())) return;
    const Wave& wave = kWaves[static_cast<size_t>(_wave)];
    std::vector<FiniteTimeAction*> steps;
    for (int i = 0; i < wave.pieces; ++i) {
        if (i > 0) steps.push_back(GXActionDelayTimeRandom::create(wave.shortestPause, wave.longestPause));
        steps.push_back(CallFunc::create([this] { createOne(); }));
    }
    _layerJson->runAction(Sequence::create(steps));
}

void M014::createOne() {
    if (_onSkewer >= kPiecesPerSkewer) return;
    const int food = drawFoodIndex();
    const PiecePictures pictures = picturesOf(_foodKind, food);
    GXSprite* piece = GXSprite::create(pictures.back.c_str(), true);
    if (!piece) return;
    piece->setName("m014_piece");
    piece->setUserString(pictures.front);
    _layerJson->addChild(piece, kPieceZ);
    throwAction(piece, _launchPoint);
    // Saved after throwAction() has set the starting point, because pointAtEntering() reads the
    // side of entry from it.
    piece->saveCurrentPosition();
    if (_foodIcon) {
        setTexture(_foodIcon, pictures.icon);
        _foodIcon->setLocalZOrder(kIconZ);
    }
    if (GXBase* pointer = _pointer ? GXBase::convertToGXBase(_pointer) : nullptr) {
        if (GXBase* copy = pointer->clone(false, true)) {
            Node* node = copy->nodeInstance();
            node->setName("m014_pointer");
            _layerJson->addChild(node, kPointerZ);
            piece->setUserObject(node);
        }
    }
    piece->setUserTag(static_cast<float>(food));
    _flying.push_back(piece);
}

// The flight is a single jump, so its top lies midway, at the launch point's x. With launch x 680
// and start x -820 the distance is 1500: the piece travels 3000 and ends at 2180. From the right
// the travel is negative.
void M014::throwAction(GXSprite* piece, Vec2 launch) {
    const float startY = static_cast<float>(GXUtils::randomInt(kStartHeights));
    const float side = GXUtils::randomInt(2) == 1 ? -1.0f : 1.0f;
    const float startX =
        launch.x + side * (kStartDistance + static_cast<float>(GXUtils::randomInt(kStartDistanceSpread)));
    piece->setPosition(Vec2(startX, startY));
    const float seconds = kFlightSeconds + static_cast<float>(GXUtils::randomInt(kFlightSpread)) / kFlightUnit;
    const float travel = 2 * std::fabs(startX - launch.x) * (startX > launch.x ? -1.0f : 1.0f);
    const float highest = _heightPoint.y;
    // JumpBy measures height from the start, so a start below the launch point adds the gap
    // between them. Start 100, launch 400 and a draw of 50 give a height of 350 and a top at 450.
    float height = 0;
    if (startY < launch.y)
        height = static_cast<float>(GXUtils::randomInt(static_cast<long>(highest - launch.y))) + (launch.y - startY);
    else
        height = static_cast<float>(GXUtils::randomInt(static_cast<long>(highest - startY)));
    piece->runAction(Sequence::create(
        {Spawn::create({JumpBy::create(seconds, Vec2(travel, 0), height, 1), RotateBy::create(seconds, kFlightTurn)}),
         CallFunc::create([this, piece] { throwActionDone(piece); })}));
}

// Called with the piece when it lands uncaught, and with null after a catch, when the piece has
// already left _flying and must stay on the skewer.
void M014::throwActionDone(GXSprite* piece) {
    if (piece) {
        std::erase(_flying, piece);
        if (auto* pointer = dynamic_cast<Node*>(piece->getUserObject())) pointer->removeFromParent();
        piece->setUserObject(nullptr);
        piece->removeFromParent();
    }
    const bool full = _onSkewer >= kPiecesPerSkewer;
    // A full skewer ends the throwing at once. The pieces still in the air lose their flight,
    // landing callback included, before they fade, so they do not call back here after the list
    // has been emptied.
    if (!piece && full) {
        _layerJson->stopAllActions();
        for (GXSprite* flying : _flying) {
            flying->stopAllActions();
            if (auto* pointer = dynamic_cast<Node*>(flying->getUserObject())) {
                pointer->stopAllActions();
                pointer->runAction(Sequence::create({FadeOut::create(kFadeSeconds), RemoveSelf::create()}));
            }
            flying->setUserObject(nullptr);
            flying->runAction(Sequence::create({FadeOut::create(kFadeSeconds), RemoveSelf::create()}));
        }
        _flying.clear();
    }
    // The wave is over once nothing flies: a catch of the last piece in the air ends it as a landing does, and
    // the next wave cuts off any piece of this one still to come.
    if (!_flying.empty()) return;
    _waveRunning = false;
    endUpdate();
    if (full) {
        endSkewer();
        return;
    }
    // A wave without a catch is repeated with new draws. Each wave passed has put at least one
    // piece on, so a skewer short of six has passed five at most, and _wave stays within the six
    // rows.
    if (_caughtThisWave > 0) {
        _caughtThisWave = 0;
        ++_wave;
    }
    startUpdate();
}

// The food list and the points are settled before the skewer leaves. Its pieces are removed after
// it is hidden, so they are not seen vanishing, and the same node then serves as the next skewer.
void M014::endSkewer() {
    GameUtils::playParticle(_layerJson, kFullParticle);
    saveCompleteFoodId();
    calclateScore();
    _skewer->runAction(Sequence::create({MoveTo::create(kFullUpSeconds, _thrustPoint), DelayTime::create(kFullRest),
                                         MoveBy::create(kFullAwaySeconds, kFullAway), Hide::create(),
                                         Place::create(_skewer->getSavedPosition()), CallFunc::create([this] {
                                             clearSkewer();
                                             initNextSkewer();
                                         })}));
}

void M014::saveCompleteFoodId() {
    if (_currentList.size() >= static_cast<size_t>(kPiecesPerSkewer)) _doneLists.push_back(_currentList);
    _currentList.clear();
}

// Taps count whether they hit or miss, so fewer taps score more: up to 7 give 33, 8 to 10 give 30,
// and 11 or more give 20.
int M014::skewerScore(int taps) {
    if (taps > kManyTaps) return kSlowSkewer;
    if (taps >= kFewTaps) return kGoodSkewer;
    return kBestSkewer;
}

void M014::calclateScore() {
    _points += skewerScore(_taps);
    if (_points > kNearlyFull) _points = kFullScore;
    _taps = 0;
}

void M014::clearSkewer() {
    for (Node* sprite : _skewerSprites) sprite->removeFromParent();
    _skewerSprites.clear();
}

// Refuses a tap while a thrust is under way or no skewer is ready. An accepted tap closes _canTap
// until the thrust's last callback, 0.92 s later. It also ends a finger hint already shown, which
// does not return because _fingerShown stays set.
bool M014::onScreenTouchable(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_canTap || !_skewer) return false;
    _canTap = false;
    if (_fingerShown && _finger) {
        _finger->setVisible(false);
        _finger->stopActionByTag(kTagFinger);
    }
    playSoundKey(kTapSound);
    ++_taps;
    _skewer->setEnabled(false, true);
    _skewer->setUserTag(1);
    _skewer->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kThrustSeconds, _thrustPoint), Easing::RateOut, kEaseRate),
         CallFunc::create([this] { _skewer->setUserTag(0); }), DelayTime::create(kThrustHold),
         Ease::create(MoveTo::create(kReturnSeconds, _skewer->getSavedPosition()), Easing::RateIn, kEaseRate),
         DelayTime::create(kTapRest), CallFunc::create([this] { _canTap = true; })}));
    return true;
}

// Takes effect once, when the first piece with a pointer comes into view. At intervals of 4 s the
// click animation starts looping, and after its third pass the listener stops and hides it. The
// action itself goes on until a tap stops it by its tag.
void M014::showFingerTip() {
    if (_fingerShown || !_finger) return;
    _fingerShown = true;
    GXSkeletonAnimation* finger = _finger;
    Action* hint = RepeatForever::create(Sequence::create(
        {CallFunc::create([finger] {
             finger->setVisible(true);
             std::shared_ptr<TrackEntry> click = finger->playAnimation("aniClick", true, kFingerTrack);
             if (!click) return;
             finger->setTrackListener(click, AnimationEventType::Complete, [finger](const AnimationEvent& event) {
                 if (event.loopCount < kFingerLoops) return;
                 finger->stopAllAnimation();
                 finger->setVisible(false);
             });
         }),
         DelayTime::create(kFingerEvery)}));
    hint->setTag(kTagFinger);
    finger->runAction(hint);
}

// The lists go to the page before completion is raised, so that whatever answers it can already
// use them. A page that is not a SkewerScene is passed over, and the game still completes.
void M014::moduleFinish() {
    if (_finished) return;
    _finished = true;
    endUpdate();
    endGame();
    if (auto* scene = dynamic_cast<SkewerScene*>(_page)) scene->setM014FoodIdxVec(_doneLists);
    addScore(_points);
    raiseComplete();
}

}  // namespace marevo
