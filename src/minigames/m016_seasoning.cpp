// The grill's salt and cumin shakers, and its end: the three items photographed on a plate.
#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/particle_system_quad_ex.h"
#include "engine/actions/actions.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/barbecue_hooks.h"
#include "minigames/base/dish_photo.h"
#include "minigames/base/mg_widget.h"
#include "minigames/m016_grilling.h"

#include <fmt/format.h>

namespace marevo {
namespace {

// Seasons the items with the salt and cumin shakers, then ends the game with the photograph. Both
// shakers run through the same three handlers, told apart by a small record with the bottle, the
// state it serves and pointers to its flags. Taking a bottle tips it, moving it over a waiting
// item counts shakes, and the third shake moves that item on: salt sets the wait for cumin, cumin
// completes it. When the last item is complete the game is only marked as finished; letting go of
// the cumin then leads to the closing steps.
constexpr int kInHandZ = 100;
constexpr int kTagTurn = 1;
constexpr float kToFinger = 0.2f;
constexpr float kPouring = -120;
constexpr float kHomeSeconds = 0.2f;
constexpr int kShakesToSeason = 3;
constexpr float kShakeDrop = 10;
constexpr float kShakeHalf = 0.1f;
constexpr float kShakeRest = 0.8f;
constexpr float kGrainsTurn = 120;
constexpr int kGrainsZ = 150;
constexpr float kGrainsStay = 2;
// Out of 255, about 39%, so the cooked picture laid under the raw one at oiling now dominates.
constexpr int kSeasonedOpacity = 100;
constexpr float kStepWait = 2;
constexpr int kWaitSpread = 10000;
constexpr float kWaitUnit = 10000;
constexpr float kFinishAfterRelease = 0.5f;
constexpr float kToolsHome = 0.2f;
constexpr float kSaltZBack = 0.01f;
constexpr float kBrushZBack = 0.1f;
constexpr int kTopZ = 99999;
constexpr float kBoardOut = 400;
constexpr float kBoardSeconds = 0.5f;
constexpr float kCompleteAfterPicture = 1.5f;
constexpr int kKeepZ = -99999;

constexpr const char* kShakeSound = "P040:017";
constexpr const char* kGrillLoop = "P040:006";
constexpr const char* kPickUpSound = "Common:000";
constexpr const char* kPutBackSound = "Common:006";
constexpr const char* kBoardSound = "Common:001";

}  // namespace

// The record is built afresh for each call, but its flag pointers lead to this object's members,
// so what the shared handlers write through them lasts.
M016::Shaker M016::salt() {
    return {_saltBottle, "saltBottle_shadow", kReadyForSalt, "particles/salt.plist", &_saltBusy, &_saltShaking};
}

M016::Shaker M016::cumin() {
    return {_cuminBottle, "pepperBottle_shadow", kReadyForCumin, "particles/pepper.plist", &_cuminBusy, &_cuminShaking};
}

bool M016::onSaltTouchAble(Node* /*node*/, GXTouchEvent* event) { return shakerTouchAble(salt(), event); }
bool M016::onSaltWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) {
    shakerWillMoveTo(salt(), false);
    return true;
}
void M016::onSaltTouchEnd(Node* /*node*/, GXTouchEvent* /*event*/) { shakerTouchEnd(salt(), false); }
bool M016::onCuminTouchAble(Node* /*node*/, GXTouchEvent* event) { return shakerTouchAble(cumin(), event); }
bool M016::onCuminWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) {
    shakerWillMoveTo(cumin(), true);
    return true;
}
void M016::onCuminTouchEnd(Node* /*node*/, GXTouchEvent* /*event*/) { shakerTouchEnd(cumin(), true); }

bool M016::shakerTouchAble(const Shaker& shaker, GXTouchEvent* event) {
    GXSprite* bottle = shaker.bottle;
    // The busy flag holds from the pick-up until the bottle is back in place. Without it, a touch
    // during the way home would save a position in mid-flight as the bottle's resting place.
    if (!bottle || *shaker.busy) return false;
    playSoundKey(kPickUpSound);
    *shaker.busy = true;
    bottle->setUserObject(nullptr);
    bottle->setLocalZOrder(kInHandZ);
    bottle->saveCurrentPosition();
    bottle->saveCurrentRotation();
    Action* take = Spawn::create({MoveTo::create(kToFinger, event->location), RotateTo::create(kToFinger, kPouring)});
    // The tag lets shakerTouchEnd stop this move when the bottle is released within its 0.2 s.
    take->setTag(kTagTurn);
    bottle->runAction(take);
    if (Node* shadow = _layerJson->getSubNode(shaker.shadow)) shadow->setVisible(false);
    return true;
}

// Counts a shake when the bottle's check point is over an item that waits for this shaker; items
// in other states are passed over. A shake lasts 0.1 + 0.1 + 0.8 = 1 s and blocks further counts,
// so the third comes at least 2 s after the first.
void M016::shakerWillMoveTo(const Shaker& shaker, bool cumin) {
    GXSprite* bottle = shaker.bottle;
    Node* check = bottle ? bottle->getChildByName("checkPos") : nullptr;
    if (!check) return;
    for (GXLayer* item : _items) {
        if (itemState(item) != shaker.serves) continue;
        if (*shaker.shaking || !GameUtils::isNodeInsideOtherNode(check, item, Size(1, 1))) continue;
        // One count for all the items: the third shake seasons whichever ready item is under the cap then.
        bottle->setTag(bottle->getTag() + 1);
        if (bottle->getTag() >= kShakesToSeason) {
            hideTipArrow(item);
            item->setUserObject(nullptr);
            bottle->setUserObject(item);
            updateSkewer(item, kSeasonedOpacity, false);
            if (cumin)
                cuminRotateDone(item);
            else
                saltRotateDone(item);
        }
        *shaker.shaking = true;
        addSaltParticle(bottle, shaker.particle);
        playSlatSound();
        bool* shaking = shaker.shaking;
        bottle->runAction(Sequence::create(
            {MoveBy::create(kShakeHalf, Vec2(0, -kShakeDrop)), MoveBy::create(kShakeHalf, Vec2(0, kShakeDrop)),
             DelayTime::create(kShakeRest), CallFunc::create([shaking] { *shaking = false; })}));
    }
}

void M016::addSaltParticle(GXSprite* bottle, const char* particle) {
    Node* place = bottle->getChildByName("particlePos");
    ParticleSystemQuadEx* grains = ParticleSystemQuadEx::create(particle, false);
    if (!grains || !place) return;
    grains->setAutoRemoveOnFinish(true);
    grains->setPosition(place->getPosition());
    // The grains are a child of the bottle, which is tipped to -120, so a turn of 120 brings them
    // back to 0 and they fall straight down.
    grains->setRotation(kGrainsTurn);
    // shakerTouchEnd finds the grains by this name.
    grains->setName("particle");
    bottle->addChild(grains, kGrainsZ);
    grains->runAction(Sequence::create({DelayTime::create(kGrainsStay), RemoveSelf::create()}));
}

void M016::playSlatSound() { playSoundKey(kShakeSound); }

void M016::saltRotateDone(GXLayer* item) {
    _saltBottle->setTag(0);
    _saltShaking = false;
    item->setUserTag(kSalted);
    // A wait other than 0 together with kSalted is what doFlavouring looks for; after 2 to 3 s it
    // shows the cumin bubble.
    _waits[static_cast<size_t>(item->getTag())] =
        kStepWait + static_cast<float>(GXUtils::randomInt(kWaitSpread)) / kWaitUnit;
    _saltBottle->setEnabled(true, true);
}

void M016::cuminRotateDone(GXLayer* item) {
    _cuminBottle->setTag(0);
    _cuminShaking = false;
    item->setUserTag(kDone);
    playSmokeParitcle(item);
    playCorrect03Particle(item);
    // While any item is not yet done the cumin bottle stays usable and the closing steps below are
    // skipped.
    for (GXLayer* other : _items)
        if (itemState(other) != kDone) {
            _cuminBottle->setEnabled(true, true);
            return;
        }
    // All items are done, so no wait is left to count.
    unschedule("m016_flavouring");
    for (GXSprite* tool : {_cuminBottle, _brush, _saltBottle})
        if (tool) tool->setEnabled(false, true);
    // The cumin bottle is left out because it is still in the player's hand; its release brings it
    // home. The others get their depth back only after arriving, the salt after 0.21 s and the
    // brush after 0.3 s.
    for (auto [tool, after] : {std::pair{_saltBottle, kSaltZBack}, std::pair{_brush, kBrushZBack}}) {
        if (!tool) continue;
        Interaction::move(tool, kMoveEased, tool->getSavedPosition(), 0, kToolsHome, Vec2(), 1, nullptr, nullptr);
        GXSprite* back = tool;
        tool->runAction(Sequence::create(
            {DelayTime::create(kToolsHome + after), CallFunc::create([back] { back->restoreSavedZOrder(); })}));
    }
    // Only a mark: the ending waits for the release of the cumin bottle, in shakerTouchEnd.
    _finished = true;
}

void M016::playSmokeParitcle(GXLayer* item) {
    Node* place = variantPlace("smokeLayer", fmt::format("smokePos{:02d}", item->getTag() + 1));
    if (!place) return;
    place->setLocalZOrder(kTopZ);
    GameUtils::onPlayParticle2(place, _variant == kShells ? "smoke09" : "smoke01", Vec2(), "finishSmoke", kTopZ);
}

void M016::playCorrect03Particle(GXLayer* item) {
    const bool shells = _variant == kShells;
    Node* place = variantPlace("tipPosLayer", fmt::format("finishPos{:02d}", item->getTag() + 1));
    ParticleSystemQuadEx* burst =
        ParticleSystemQuadEx::create(shells ? "particles/correct01.plist" : "particles/correct03.plist", false);
    // The sound plays even when the burst or its place cannot be had.
    playSoundKey(shells ? "Effect:correct01" : "Effect:correct03");
    if (!burst || !place) return;
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(getNodePosInJson(place));
    _layerJson->addChild(burst, kTopZ);
}

void M016::shakerTouchEnd(const Shaker& shaker, bool cumin) {
    GXSprite* bottle = shaker.bottle;
    if (!bottle) return;
    playSoundKey(kPutBackSound);
    // The grains belong to the bottle and would turn and travel home with it, so they are hidden
    // first.
    for (Node* child : bottle->getChildren())
        if (child->getName() == "particle") child->setVisible(false);
    // Stops the pick-up move if it is still running, as it would pull against the way home.
    bottle->stopActionByTag(kTagTurn);
    bottle->runAction(RotateTo::create(kHomeSeconds, bottle->getSavedRotation()));
    const char* shadowName = shaker.shadow;
    bool* busy = shaker.busy;
    // Depth, shadow and busy flag are restored only on arrival, so the bottle stays in front while
    // it moves and cannot be taken again before then.
    Interaction::move(bottle, kMoveEasedSlow, bottle->getSavedPosition(), 0, kHomeSeconds, Vec2(), 1, nullptr,
                      CallFunc::create([this, bottle, shadowName, busy] {
                          bottle->restoreSavedZOrder();
                          if (Node* shadow = _layerJson->getSubNode(shadowName)) shadow->setVisible(true);
                          *busy = false;
                      }));
    if (cumin && _finished)
        runAction(
            Sequence::create({DelayTime::create(kFinishAfterRelease), CallFunc::create([this] { moduleFinish(); })}));
}

// Measured from the saved resting place, 130 inside the visible edge, so 400 to the right ends 270
// beyond it, where the board is hidden.
void M016::boardRunOutAction() {
    if (!_board) return;
    playSoundKey(kBoardSound);
    _board->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kBoardSeconds, _board->getSavedPosition() + Vec2(kBoardOut, 0)), Easing::BackIn),
         Hide::create()}));
}

void M016::moduleFinish() {
    // More than one release can schedule this, so the flag lets only the first call through.
    if (_ended) return;
    _ended = true;
    MBase::endGame();
    addScore(0);
    if (Common::sound.isPlaying(kGrillLoop)) stopSoundKey(kGrillLoop);
    boardRunOutAction();
    // The items are cloned into the display layer, so the picture is arranged from copies and the
    // items on the grill stay where they are. Without that layer the list stays empty.
    std::vector<Node*> clones;
    for (GXLayer* item : _items)
        if (GXBase* copy = _displayLayer ? item->cloneToNode(_displayLayer, kKeepZ, false, true) : nullptr)
            clones.push_back(copy->nodeInstance());
    if (GXSprite* plate = _layerJson->getSubSprite("f_plate"); plate && plate->getTexture())
        plate->getTexture()->setAntiAliasTexParameters();
    const std::string path = photographOnPlate(_displayLayer, clones, _gameType);
    // The path is passed on only if the parent is a SkewerScene and a picture was really made; an
    // empty path leaves the scene's name as it was.
    if (auto* scene = dynamic_cast<SkewerScene*>(getParent()); scene && !path.empty())
        scene->setLastModulePicName(path);
    // Completion is raised 1.5 s later, which leaves time for the board's 0.5 s slide to end.
    runAction(
        Sequence::create({DelayTime::create(kCompleteAfterPicture), CallFunc::create([this] { raiseComplete(); })}));
}

}  // namespace marevo
