/*
 * Takes the cup placed from the belt over to the juicer and has the juicer cup poured into it.
 * initGame prepares the slot, the belt and the juicer cup; nextSetp sends the belt away, swaps
 * _placedCup for its twin in the front slot and moves the layout until the juicer has arrived.
 * _juicerReady then lets the juicer cup be picked up, and _pourBegun ends that for good.
 * playCupDumpAnimation pours, fills the placed cup, sends the juicer cup off the screen and
 * completes the game.
 */
#include "minigames/m041_cup_belt.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m041.json";

struct Drink {
    eGameType dish;
    const char* cup;     // what the placed cup plays as it fills; empty over ice
    const char* juicer;  // what the juicer cup pours
};
constexpr Drink kDrinks[] = {
    {70, "aniJuice_red", "aniPour_red"},
    {71, "aniJuice_yellow", "aniPour_yellow"},
    {72, "aniJuice_green", "aniPour_green"},
    {73, "aniJuice_chocolate", "aniPour_chocolate"},
    {74, "", "aniPour_ice"},
};

const Drink* drinkOf(eGameType dish) {
    for (const Drink& drink : kDrinks)
        if (drink.dish == dish) return &drink;
    return nullptr;
}

// The idle of the juicer cup is its pour with "aniPour" turned into "aniIdle".
constexpr size_t kPourPrefix = 7;
constexpr const char* kIdlePrefix = "aniIdle";
constexpr const char* kBackAnimation = "aniBack";

// The belt comes up from below the screen; at the hand-over the scene goes down again and turns to the juicer.
constexpr float kBeltRise = 128;
constexpr float kBeltSink = 150;
constexpr float kLayoutDown = 128;
constexpr float kLayoutDownSeconds = 1;
constexpr float kJuicerShift = 128;
constexpr float kJuicerShiftSeconds = 1.5f;
// The wide gap leaves room between the slot and its front copy, where the juicer cup stands while
// it pours.
constexpr int kFrontSlotAbove = 999;

constexpr const char* kLandSound = "P070:017";
constexpr const char* kPickSound = "P070:029";
constexpr const char* kHomeSound = "P070:027";
constexpr const char* kPourSound = "P070:018";
constexpr const char* kPouredParticle = "particles/correct01.plist";
constexpr int kParticleZ = 9999;

// Held over the cup for this long, the juicer cup pours.
constexpr float kHoldSeconds = 0.3f;
constexpr float kCupFillsAfter = 0.5f;
constexpr float kStayAfterPour = 2;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kLeaveBeyondEdge = 300;
constexpr float kCompleteAfterLeaving = 1;

}  // namespace

M041* M041::create(eGameType gameType) { return makeGame<M041>(gameType); }

M041::M041(eGameType gameType) : CupBelt(gameType, static_cast<eM_GameStep>(41)) {}

// An unknown dish gives the same empty name as ice, and the placed cup then plays no filling
// animation.
std::string M041::getCupAniName() const {
    const Drink* drink = drinkOf(_gameType);
    return drink ? drink->cup : "";
}

std::string M041::getJuicerCupAniName() const {
    const Drink* drink = drinkOf(_gameType);
    return drink ? drink->juicer : "";
}

void M041::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);

    initSlot(_layerJson->getSubLayer("cupPosition"));
    if (_slotLayer) {
        GXBase* front = _slotLayer->cloneToNode(_slotLayer->getParent(), _slotLayer->getLocalZOrder() + kFrontSlotAbove,
                                                false, true);
        _frontSlotLayer = front ? dynamic_cast<GXLayer*>(front->nodeInstance()) : nullptr;
        if (_frontSlotLayer) _frontSlotLayer->setVisible(false);
    }
    initBelt();

    _juicerCup = _layerJson->getSubLayer("juicer_cup");
    if (!_juicerCup) return;
    _juicerCup->noClickMoveEffect();
    _juicerCup->saveCurrentProperties();
    _juicerCup->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onJuicerCupTouchAble(node, event); });
    _juicerCup->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onJuicerCupWillMoveTo(node, event); });
    _juicerCup->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onJuicerCupTouchEnded(node, event); });
    const std::string pour = getJuicerCupAniName();
    // For aniPour_red, substr(7) leaves _red and the idle becomes aniIdle_red. An unknown dish has
    // an empty name, and the length check keeps substr from throwing on it.
    if (auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(_juicerCup->getChildByName("cup"));
        skeleton && pour.size() > kPourPrefix)
        skeleton->playAnimation(kIdlePrefix + pour.substr(kPourPrefix), false, 0);
}

void M041::moveInCup() { raiseBelt(kBeltRise); }

void M041::nextSetp() {
    if (!_placedCup || !_layerJson) return;
    sendBeltAway(kBeltSink);

    _cupIndex = _placedCup->getTag();
    if (_frontSlotLayer) {
        _frontSlotLayer->setVisible(true);
        // The copied slot has children of the same names, so the placed cup's name finds its twin.
        // From here on _placedCup means the twin, which takes over the tag and later plays the
        // filling.
        if (auto* front = dynamic_cast<GXSkeletonAnimation*>(_frontSlotLayer->getChildByName(_placedCup->getName()))) {
            _placedCup = front;
            front->setVisible(true);
            front->setOpacity(255);
            front->setTag(_cupIndex);
        }
    }
    _colorName = getCupAniName();

    auto turnToJuicer = CallFunc::create([this] {
        playTimeline(_layerJson, "juicerIn", [this] {
            playSoundKey(kLandSound);
            if (!_juicerCup) return;
            // Saved again now that the timeline has ended: this is the place the cup glides back
            // to when it is let go too early.
            _juicerCup->saveCurrentProperties();
            _juicerReady = true;
        });
        // Runs alongside the timeline, not after it; _juicerReady waits for the timeline alone.
        _layerJson->runAction(
            Ease::create(MoveBy::create(kJuicerShiftSeconds, Vec2(-kJuicerShift, 0)), Easing::QuadOut));
    });
    _layerJson->runAction(Sequence::create(
        {Ease::create(MoveBy::create(kLayoutDownSeconds, Vec2(0, -kLayoutDown)), Easing::QuadOut), turnToJuicer}));
}

bool M041::onJuicerCupTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    // Until it has arrived the cup has no place to go back to, and once it pours it is on its way out.
    if (!_juicerReady || _pourBegun) return false;
    _holdStarted = false;
    _held = false;
    playSoundKey(kPickSound);
    return true;
}

bool M041::onJuicerCupWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (Node* shadow = _layerJson->getSubNode("shadow_juicer")) shadow->setVisible(false);
    _juicerCup->setEnabled(false, true);
    Node* trigger = _layerJson->getSubNode("juicer_cup_trigger");
    if (!trigger || !GameUtils::isTouchInsideNode(event->touch, trigger, Size(1, 1))) {
        _holdStarted = false;
        _held = false;
        return true;
    }
    // The flag keeps further moves over the trigger from starting more timers. The timer itself
    // only sets _held; the pour starts at the next move over the trigger, or at the release if the
    // finger stays still.
    if (!_holdStarted) {
        _holdStarted = true;
        runAction(Sequence::create({DelayTime::create(kHoldSeconds), CallFunc::create([this] { _held = true; })}));
    }
    if (_held && !_pourBegun) {
        // Set before the touch is ended: if that call leads to onJuicerCupTouchEnded, it finds the
        // pour begun and does not start a second one.
        _pourBegun = true;
        _juicerCup->endThisTouch(event->touch);
        playCupDumpAnimation();
    }
    return true;
}

void M041::onJuicerCupTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    // Keeps the cup from being picked up again while it glides home; the end of that move turns
    // touches back on. When a pour follows they stay off.
    _juicerCup->setEnabled(false, true);
    if (!_held) {
        Interaction::moveWithEndFunc(_juicerCup, kMoveEased, _juicerCup->getSavedPosition(), CallFunc::create([this] {
                                         if (Node* shadow = _layerJson->getSubNode("shadow_juicer"))
                                             shadow->setVisible(true);
                                         playSoundKey(kHomeSound);
                                         _juicerCup->setEnabled(true, true);
                                     }));
        return;
    }
    if (_pourBegun) return;
    _pourBegun = true;
    playCupDumpAnimation();
}

void M041::playCupDumpAnimation() {
    Node* place = _layerJson->getSubNode("juicer_cup_pos");
    Node* parent = _juicerCup->getParent();
    // The mark may have a different parent, so its position goes through world space into that of
    // the cup's parent. Without a mark the cup pours where it is.
    const Vec2 target = place
                            ? parent->convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition()))
                            : _juicerCup->getPosition();
    Interaction::moveWithEndFunc(
        _juicerCup, kMoveEasedSlow, target, CallFunc::create([this] {
            // Z orders compare only between siblings, hence the parent check. With the slot at 5
            // the juicer cup gets 6 and the front copy has 1004, so the juicer cup stands between
            // the two.
            if (_slotLayer && _juicerCup->getParent() == _slotLayer->getParent())
                _juicerCup->setLocalZOrder(_slotLayer->getLocalZOrder() + 1);
            playSoundKey(kPourSound);
            auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(_juicerCup->getChildByName("cup"));
            if (skeleton) {
                std::shared_ptr<TrackEntry> pour = skeleton->playAnimation(getJuicerCupAniName(), false, 0);
                // The listener belongs to this one pour, so the end of the aniBack it starts does
                // not set it off again.
                skeleton->setTrackListener(pour, AnimationEventType::Complete, [this, skeleton](const AnimationEvent&) {
                    if (_slotLayer) GameUtils::playParticle(_slotLayer, kPouredParticle, Vec2(), kParticleZ, true);
                    skeleton->playAnimation(kBackAnimation, false, 0);
                });
            }
            runAction(Sequence::create({DelayTime::create(kCupFillsAfter), CallFunc::create([this] {
                                            if (_placedCup && !_colorName.empty())
                                                _placedCup->playAnimation(_colorName, false, 0);
                                        })}));
            Director& director = Director::instance();
            // A world position 300 points past the right edge: with an origin of 0 and a width of
            // 1000 it is 1300. It is converted below because MoveTo works in the space of the
            // cup's parent.
            const float edge = director.getVisibleOrigin().x + director.getVisibleSize().width + kLeaveBeyondEdge;
            Node* cupParent = _juicerCup->getParent();
            const float away = cupParent->convertToNodeSpace(Vec2(edge, 0)).x;
            // Completion comes 2 + 0.5 + 1 = 3.5 seconds after the cup has reached its place. It
            // depends on this sequence and not on the length of the pour animation, so a missing
            // skeleton does not hold it up.
            _juicerCup->runAction(Sequence::create(
                {DelayTime::create(kStayAfterPour),
                 Ease::create(MoveTo::create(kLeaveSeconds, Vec2(away, _juicerCup->getPositionY())), Easing::QuadIn),
                 Hide::create(), DelayTime::create(kCompleteAfterLeaving),
                 CallFunc::create([this] { raiseComplete(); })}));
        }));
}

}  // namespace marevo
