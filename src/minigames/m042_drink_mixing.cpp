// The mixing game up to the colours: ice and juices into the funnels, the cup from the belt, and the hand-over that
// lays the clipping nodes over the chosen cup.
#include "minigames/m042_drink_mixing.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_clipping_node.h"

#include <cstdio>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m042.json";

// The layout goes down to the funnels, up by 320 with the belt and down again to the mixing.
constexpr float kFirstDelay = 1;
constexpr float kDownSeconds = 1;
constexpr float kDown = 128;
constexpr float kBeltRise = 320;
constexpr float kBeltSink = 256;
constexpr float kMixDelay = 1;
constexpr float kMixDown = 128;
// Equal to the length of the ice's grow and rise actions, so one ends about when the next begins.
// Change the two together.
constexpr float kColourTick = 0.4f;

constexpr int kOnTopZ = 9999;
// Measured past the right edge of the visible area, converted into the layout's own coordinates.
constexpr float kBeyondEdge = 300;
constexpr float kAboveWindow = 400;

// The ice cup pours along the three funnels, from the third to the first.
constexpr float kIceLegSeconds = 1;
constexpr float kIceLastLegSeconds = 0.5f;
constexpr float kIceStay = 1;
constexpr float kIceLeaveSeconds = 0.5f;
// Counted from the start of the pour. The cup passes the funnels in its first two legs, which take
// two seconds, so funnel 3 comes first at 0.5 and funnel 1 last at 1.5.
constexpr std::array kFunnelIceTimes{1.5f, 1.0f, 0.5f};  // funnels 1, 2, 3

// The juice cups drop in one after the other, pour for two seconds and go back up.
constexpr float kJuiceFirstDelay = 1;
constexpr float kJuiceStagger = 0.3f;
// The funnel fills half a second into the pour, and the cup leaves at two seconds.
constexpr float kFunnelFillsAfter = 0.5f;
constexpr float kJuiceBackAfter = 2;
constexpr float kMoveInSeconds = 1;
constexpr float kMoveOutSeconds = 0.5f;
// Indexed, like kFunnelJuices, by the juice cup's tag from 0 to 2.
constexpr std::array kJuicePours{"aniPour_red", "aniPour_yellow", "aniPour_blue"};
constexpr std::array kFunnelJuices{"aniRed", "aniYellow", "aniBlue"};

constexpr const char* kIcePourSound = "P070:023";
constexpr const char* kJuicePourSound = "P070:018";

// Where the ice stands in each cup at first, how wide it grows, and how high the drink rises.
struct IceFit {
    Vec2 start;
    // Becomes the ice's saved horizontal scale, the limit growIce works towards.
    float width;
    // Only the height is compared when pushJuiceToCup decides whether the cup is full.
    Vec2 full;
};
// Indexed by the placed cup's tag, in the clipped content's coordinates. In the second cup the ice
// starts at 55 and the drink is full at 135.
constexpr std::array<IceFit, CupBelt::kCups> kIceFits{{
    {{0, 18}, 1.6f, {0, 128}},
    {{0, 55}, 1.2f, {0, 135}},
    {{0, 28}, 1.6f, {0, 135}},
    {{0, 20}, 1.6f, {0, 130}},
    {{-25, 0}, 1.6f, {0, 125}},
}};
// Shifts the mask slightly against the content it cuts.
constexpr Vec2 kStencilNudge{2, 1};
constexpr Vec2 kBottomMiddle{0.5f, 0};

// Gives null for a missing holder, a missing child or a child of another type, so callers test the
// result before playing anything.
GXSkeletonAnimation* skeletonIn(Node* holder) {
    return holder ? dynamic_cast<GXSkeletonAnimation*>(holder->getChildByName("cup")) : nullptr;
}

}  // namespace

M042* M042::create(eGameType gameType) { return makeGame<M042>(gameType); }

M042::M042(eGameType gameType) : CupBelt(gameType, static_cast<eM_GameStep>(42)) {}

// A missing holder or hint is passed over, which lets callers loop over button slots that may be
// empty. Resetting the system makes a stopped hint emit again.
void M042::startTapHint(Node* holder) {
    if (auto* hint = holder ? dynamic_cast<ParticleSystem*>(holder->getChildByName("taphint")) : nullptr) {
        hint->setVisible(true);
        hint->resetSystem();
    }
}

void M042::stopTapHint(Node* holder) {
    if (auto* hint = holder ? dynamic_cast<ParticleSystem*>(holder->getChildByName("taphint")) : nullptr) {
        hint->stopSystem();
        hint->setVisible(false);
    }
}

// Looks the nodes up by name, puts the cups out of sight and wires the touches. Touches stay off
// here; they are switched on step by step as cups land and buttons appear. A node that is not
// found leaves a null pointer, which the later steps check.
void M042::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);
    const Director& director = Director::instance();
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width;

    for (int n = 1; n <= kJuices; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        _pourPositions[i] = _layerJson->getSubSkeleton(numberedName("cupPosition_%02d", n));
        // Two places per juice: "cupPosition_02" is where the second cup pours and
        // "cupPosition_02_0" where it waits to be touched. The nodes only mark positions, so they
        // are hidden.
        _restPositions[i] = _layerJson->getSubSkeleton(numberedName("cupPosition_%02d_0", n));
        for (Node* place : {static_cast<Node*>(_pourPositions[i]), static_cast<Node*>(_restPositions[i])})
            if (place) place->setVisible(false);
    }
    for (int n = 1; n <= 4; ++n) {
        if (Node* point = _layerJson->getSubNode(numberedName("icePosition_%02d", n))) {
            point->setVisible(false);
            // Point 1 is where the pour begins; the cup then travels through 2 and 3 to 4.
            _icePath[static_cast<size_t>(n - 1)] = point->getPosition();
        }
    }
    initSlot(_layerJson->getSubLayer("cupPosition"));

    Node* juiceCups = _layerJson->getSubNode("juicecupLayer");
    _iceCup = juiceCups ? dynamic_cast<GXLayer*>(juiceCups->getChildByName("cup_ice")) : nullptr;
    if (_iceCup) {
        // The cup becomes a child of the layout, so that its moves use the same coordinates as the
        // position markers.
        GameUtils::layerChange(_iceCup, _layerJson, 0);
        _iceCup->setLocalZOrder(kOnTopZ);
        _iceCup->setEnabled(false, true);
        const float firstY = _restPositions[0] ? _restPositions[0]->getPositionY() : _iceCup->getPositionY();
        // Waits beyond the right edge, level with the first resting place, until beginGame brings
        // it in.
        _iceCup->setPosition(Vec2(_layerJson->convertToNodeSpace(Vec2(right, 0)).x + kBeyondEdge, firstY));
        _iceCup->noClickMoveEffect();
        _iceCup->saveCurrentProperties();
        _iceCup->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onCupIceTouchAble(node, event); });
        _iceCup->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onCupIceWillMoveTo(node, event); });
        _iceCup->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onCupIceTouchEnded(node, event); });
        stopTapHint(_iceCup);
        if (GXSkeletonAnimation* cup = skeletonIn(_iceCup))
            if (Node* hint = _iceCup->getChildByName("taphint"))
                cup->bindNodeToBone(hint, "guadian", Vec2(), false, 0, false, 1);
    }
    const float aboveWindow = director.getWinSize().height + kAboveWindow;
    for (int n = 1; n <= kJuices; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        auto* cup =
            juiceCups ? dynamic_cast<GXLayer*>(juiceCups->getChildByName(numberedName("cup_%02d", n))) : nullptr;
        if (!cup) continue;
        _juiceCups[i] = cup;
        GameUtils::layerChange(cup, _layerJson, 0);
        cup->setEnabled(false, true);
        // onCupFruitTouchAble reads this tag as the index of the pouring place, the funnel and the
        // animations.
        cup->setTag(n - 1);
        cup->setLocalZOrder(kOnTopZ);
        cup->setPosition(
            Vec2(_restPositions[i] ? _restPositions[i]->getPositionX() : cup->getPositionX(), aboveWindow));
        cup->noClickMoveEffect();
        // Has to come after the cup is placed above the window, because the saved position is
        // where it goes back to after pouring.
        cup->saveCurrentProperties();
        cup->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onCupFruitTouchAble(node, event); });
        cup->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onCupFruitWillMoveTo(node, event); });
        cup->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onCupFruitTouchEnded(node, event); });
        stopTapHint(cup);
        if (GXSkeletonAnimation* jug = skeletonIn(cup)) {
            // The fruit icon and the hint both hang on the jug's bone and tilt with it.
            for (const std::string& child : {numberedName("icon_%02d", n), std::string("taphint")})
                if (Node* node = cup->getChildByName(child))
                    jug->bindNodeToBone(node, "guadian", Vec2(), false, 0, false, 1);
        }
    }
    initBelt();

    Node* mix = _layerJson->getSubNode("mixLayer");
    for (int n = 1; mix && n <= kJuices; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        auto* icon = dynamic_cast<GXSprite*>(mix->getChildByName(numberedName("icon_%02d", n)));
        if (icon) {
            _icons[i] = icon;
            icon->setTag(n - 1);
            // The colour number, 1 to 3, which goes into the list of held colours. The tag set
            // just before counts from 0 and picks tracks and animations.
            icon->setUserTag(static_cast<float>(n));
            icon->noClickMoveEffect();
            icon->saveCurrentProperties();
            icon->setTouchOneNodeOnce(false);
            icon->setEnabled(false, true);
            icon->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onIconTouchAble(node, event); });
            icon->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onIconWillMoveTo(node, event); });
            icon->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onIconTouchEnded(node, event); });
            // Invisible until showIcon fades the buttons in.
            icon->setOpacity(0);
            stopTapHint(icon);
        }
        _funnels[i] = dynamic_cast<GXSkeletonAnimation*>(mix->getChildByName(numberedName("mix_funnel_%02d", n)));
        if (_funnels[i]) _funnels[i]->setTag(n - 1);
    }
    static constexpr std::array kJuiceNames{"juice_red",    "juice_yellow", "juice_blue",
                                            "juice_orange", "juice_green",  "juice_purple"};
    if (Node* juices = _layerJson->getSubNode("juiceLayer"))
        for (size_t i = 0; i < kJuiceNames.size(); ++i)
            _juiceImages[i + 1] = dynamic_cast<GXSprite*>(juices->getChildByName(kJuiceNames[i]));
    _pipe = mix ? dynamic_cast<GXSkeletonAnimation*>(mix->getChildByName("mix_pipe")) : nullptr;
    if (_pipe)
        _pipe->setListener(AnimationEventType::Complete, [this](const AnimationEvent& event) {
            // Passes the track on, since the inlets complete on the same skeleton and the handler
            // acts on the outflow alone.
            if (event.entry) setMixCompleteListener(event.entry->trackIndex(), event.loopCount);
        });
    Node* shapes = mix ? mix->getChildByName("cutpicLayer") : nullptr;
    Node* fronts = mix ? mix->getChildByName("preCupLayer") : nullptr;
    if (fronts) fronts->setVisible(true);
    for (int n = 1; n <= kCups; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        // The shape gives the mask that cuts the juice to the cup, and the front is the picture
        // nextSetp shows. Both stay hidden until a cup is chosen.
        _cupShapes[i] =
            shapes ? dynamic_cast<GXSprite*>(shapes->getChildByName(numberedName("cutpic_%02d", n))) : nullptr;
        _cupFronts[i] = fronts ? dynamic_cast<GXSprite*>(fronts->getChildByName(numberedName("cup_%02d", n))) : nullptr;
        for (Node* node : {static_cast<Node*>(_cupShapes[i]), static_cast<Node*>(_cupFronts[i])})
            if (node) node->setVisible(false);
    }
    // The ice starts out in the slot's layer; initStencil moves it into the clipped content once
    // the cup is known.
    _ice = _slotLayer ? dynamic_cast<GXSkeletonAnimation*>(_slotLayer->getChildByName("sk_ice")) : nullptr;
    if (_ice) _ice->setVisible(false);
}

// Starts the chain that runs by callbacks: the ice cup slides in and takes a touch, its pour
// brings the juice cups, and the last of them to return raises the belt.
void M042::beginGame() {
    MBase::beginGame();
    if (!_layerJson || !_iceCup || !_restPositions[1]) return;
    _layerJson->runAction(Sequence::create(
        {DelayTime::create(kFirstDelay), Ease::create(MoveBy::create(kDownSeconds, Vec2(0, -kDown)), Easing::QuadOut),
         CallFunc::create([this] {
             // The ice cup stops at the second juice's resting place, which is free because the
             // juice cups come only after it has left.
             moveInJuiceCup(
                 _iceCup, _restPositions[1]->getPosition(),
                 [this] {
                     startTapHint(_iceCup);
                     _iceCup->setEnabled(true, true);
                 },
                 0);
         })}));
}

// Earlier actions are stopped first, so two moves do not pull at the same node. An empty callback
// is replaced by one that does nothing, so that CallFunc has something to call. The easing
// overshoots the target a little and settles back.
void M042::moveInJuiceCup(Node* node, Vec2 target, std::function<void()> callback, float delay) {
    node->stopAllActions();
    node->runAction(Sequence::create({DelayTime::create(delay),
                                      Ease::create(MoveTo::create(kMoveInSeconds, target), Easing::BackOut),
                                      CallFunc::create(callback ? std::move(callback) : [] {})}));
}

// The counterpart of moveInJuiceCup, in half the time; the easing draws back slightly before the
// cup leaves.
void M042::moveOutJuiceCup(Node* node, Vec2 target, std::function<void()> callback, float delay) {
    node->stopAllActions();
    node->runAction(Sequence::create({DelayTime::create(delay),
                                      Ease::create(MoveTo::create(kMoveOutSeconds, target), Easing::BackIn),
                                      CallFunc::create(callback ? std::move(callback) : [] {})}));
}

// The ice cup takes no touch: the first one only sets it pouring.
bool M042::onCupIceTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    // Switched off at once, so that a second touch cannot start another pour while the cup is on
    // its way.
    _iceCup->setEnabled(false, true);
    stopTapHint(_iceCup);
    Interaction::moveWithEndFunc(
        _iceCup, kMoveEasedSlow, _icePath[0], CallFunc::create([this] {
            playSoundKey(kIcePourSound);
            GXSkeletonAnimation* cup = skeletonIn(_iceCup);
            if (cup) cup->playAnimation("aniPour_ice", false, 0);
            const Director& director = Director::instance();
            const float away =
                _layerJson->convertToNodeSpace(Vec2(director.getVisibleOrigin().x + director.getVisibleSize().width, 0))
                    .x +
                kBeyondEdge;
            // The legs, the stay and the way out take 1 + 1 + 0.5 + 1 + 0.5 = 4 seconds, and only
            // then are the juice cups called.
            _iceCup->runAction(Sequence::create({
                Ease::create(MoveTo::create(kIceLegSeconds, _icePath[1]), Easing::QuadIn),
                Ease::create(MoveTo::create(kIceLegSeconds, _icePath[2]), Easing::QuadOut),
                CallFunc::create([cup] {
                    if (cup) cup->playAnimation("aniBack", false, 0);
                }),
                MoveTo::create(kIceLastLegSeconds, _icePath[3]),
                DelayTime::create(kIceStay),
                Ease::create(MoveTo::create(kIceLeaveSeconds, Vec2(away, _icePath[0].y)), Easing::QuadOut),
                CallFunc::create([this] { moveInAllCupFruit(); }),
            }));
            // These delays run on the game beside the cup's path, so they match it only as long as
            // the leg times and kFunnelIceTimes agree.
            for (size_t i = 0; i < kJuices; ++i) {
                GXSkeletonAnimation* funnel = _funnels[i];
                if (!funnel) continue;
                runAction(Sequence::create({DelayTime::create(kFunnelIceTimes[i]), CallFunc::create([funnel] {
                                                funnel->playAnimation("aniIce", false, 0);
                                            })}));
            }
        }));
    return false;
}

// The cups set off after 1, 1.3 and 1.6 seconds and land a second later. Each can be touched as
// soon as it has landed, without waiting for the others.
void M042::moveInAllCupFruit() {
    for (size_t i = 0; i < kJuices; ++i) {
        GXLayer* cup = _juiceCups[i];
        if (!cup || !_restPositions[i]) continue;
        moveInJuiceCup(
            cup, _restPositions[i]->getPosition(),
            [this, cup] {
                startTapHint(cup);
                cup->setEnabled(true, true);
            },
            kJuiceFirstDelay + kJuiceStagger * static_cast<float>(i));
    }
}

bool M042::onCupFruitTouchAble(Node* node, GXTouchEvent* /*event*/) {
    auto* cup = dynamic_cast<GXLayer*>(node);
    if (!cup) return false;
    const size_t i = static_cast<size_t>(cup->getTag());
    // A negative tag turns into a very large number in the conversion to size_t, so this one test
    // covers both ends of the range.
    if (i >= kJuices || !_pourPositions[i]) return false;
    // One touch per cup: it is not switched on again after pouring, so it is counted once when it
    // returns.
    cup->setEnabled(false, true);
    stopTapHint(cup);
    Interaction::moveWithEndFunc(
        cup, kMoveEasedSlow, _pourPositions[i]->getPosition(), CallFunc::create([this, cup, i] {
            playSoundKey(kJuicePourSound);
            if (GXSkeletonAnimation* jug = skeletonIn(cup)) {
                std::shared_ptr<TrackEntry> pour = jug->playAnimation(kJuicePours[i], false, 0);
                // The jug tips back when its own pour ends, whatever that animation's length.
                jug->setTrackListener(pour, AnimationEventType::Complete,
                                      [jug](const AnimationEvent&) { jug->playAnimation("aniBack", false, 0); });
            }
            if (GXSkeletonAnimation* funnel = _funnels[i])
                runAction(Sequence::create({DelayTime::create(kFunnelFillsAfter), CallFunc::create([funnel, i] {
                                                funnel->playAnimation(kFunnelJuices[i], false, 0);
                                            })}));
            // The way back is timed from the start of the pour, not from the end of its animation.
            runAction(Sequence::create({DelayTime::create(kJuiceBackAfter), CallFunc::create([this, cup] {
                                            moveOutJuiceCup(
                                                cup, cup->getSavedPosition(),
                                                [this] {
                                                    // The cups may be poured in any order; the third to
                                                    // get back brings in the belt.
                                                    if (++_returnedJuiceCups == kJuices) moveInCup();
                                                },
                                                0);
                                        })}));
        }));
    return true;
}

void M042::moveInCup() { raiseBelt(kBeltRise); }

void M042::nextSetp() {
    // Needs a cup in the slot. The flag lets the hand-over run once, so a repeated call does not
    // build a second pair of clipping nodes.
    if (!_placedCup || !_layerJson || _handedOver) return;
    _handedOver = true;
    sendBeltAway(kBeltSink);
    // The cup's tag counts from 0 and picks its front, its shape and its entry in kIceFits.
    _cupIndex = _placedCup->getTag();
    if (GXSprite* front = _cupFronts[static_cast<size_t>(_cupIndex)]) front->setVisible(true);
    // Has to be done before the ticks begin, because pushJuiceToCup does nothing without the
    // clipping node.
    initStencil();
    runAction(Sequence::create(
        {DelayTime::create(kMixDelay), CallFunc::create([this] {
             playTimeline(_layerJson, "mixIn", nullptr);
             // The layout sinks for exactly as long as the timeline plays, so both end together
             // before the buttons and the ticks start.
             const float seconds = _layerJson->getAnimationDuration("mixIn");
             _layerJson->runAction(Sequence::create(
                 {Ease::create(MoveBy::create(seconds, Vec2(0, -kMixDown)), Easing::QuadOut), CallFunc::create([this] {
                      showIcon();
                      schedule([this](float) { updateColorCup(); }, kColourTick, "colourCup");
                  })}));
         })}));
}

// Lays two equal clipping nodes over the placed cup. The first receives the ice and the juice
// layers while mixing; the second stays hidden and empty until setCloneIceSkAni copies the
// finished drink into it.
void M042::initStencil() {
    const size_t a = static_cast<size_t>(_cupIndex);
    GXSprite* shape = _cupShapes[a];
    if (!shape || !_placedCup) return;
    Node* parent = _placedCup->getParent();
    auto makeClip = [&]() -> RVClippingNode* {
        RVClippingNode* clip = RVClippingNode::create(shape->getSpriteFileName(), false);
        if (!clip) return nullptr;
        clip->setAnchorPoint(kBottomMiddle);
        clip->setPosition(_placedCup->getPosition());
        // Added beside the placed cup and one step above it, so the juice is drawn over the cup's
        // picture.
        parent->addChild(clip, _placedCup->getLocalZOrder() + 1);
        clip->getContentLayer()->setAnchorPoint(kBottomMiddle);
        // Content and mask both start from the shape's position, which keeps the juice aligned
        // with the cup's outline.
        clip->getContentLayer()->setPosition(shape->getPosition());
        clip->getStencilSprite()->setAnchorPoint(kBottomMiddle);
        clip->getStencilSprite()->setPosition(shape->getPosition() + kStencilNudge);
        return clip;
    };
    _fillClip = makeClip();
    if (!_fillClip) return;
    if (_ice) {
        // Inside the content the ice is cut by the same mask as the juice, and its position can be
        // compared directly with the layers'.
        GameUtils::layerChange(_ice, _fillClip->getContentLayer(), 0);
        const IceFit& fit = kIceFits[a];
        _ice->setPosition(fit.start);
        _ice->setScaleX(fit.width);
        // The full width has to be saved before the scale drops to 0; saved afterwards, the limit
        // would be 0 and the ice could not grow.
        _ice->saveCurrentScale();
        _ice->setScale(0);
        // The saved position serves as the finishing height here, not as a place to return to.
        _ice->setSavedPosition(fit.full);
    }
    _juiceCupNode = makeClip();
    if (_juiceCupNode) _juiceCupNode->setVisible(false);
}

}  // namespace marevo
