// The plating game's pieces in the hand: picked up from the tray or the plate, dragged, and let go over the plate
// or beside it.
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"
#include "minigames/m006_plating.h"
#include "minigames/m006_plating_dishes.h"

namespace marevo {
namespace {

constexpr const char* kPickUpSound = "Common:002";
constexpr const char* kDropSound = "Common:003";
constexpr const char* kBackSound = "Common:006";
constexpr const char* kBeefOnionSound = "P030:007";
constexpr const char* kBeefOnionDoneSound = "P030:008";
constexpr float kBeefOnionDoneDelay = 0.2f;
constexpr const char* kDropParticle = "particles/correct01.plist";

// High enough to lie over its siblings while held; the release handlers give a piece its place in
// the stack again.
constexpr int kInHandZ = 999999;
// Seconds the piece takes to catch up with the finger and to grow to kLifted.
constexpr float kToFinger = 0.1f;
constexpr float kLifted = 1.05f;
constexpr float kScaleBack = 0.2f;
// About half of 255: a piece taken from the plate turns half transparent while it hangs outside
// the plate's area.
constexpr uint8_t kSeeThrough = 127;
constexpr uint8_t kOpaque = 255;
constexpr float kBeefOnionFade = 0.5f;
constexpr float kCompleteAfterBeefOnion = 2;

// Gives null for a null node as well as for one of another type, so a single test in the callers
// covers both.
GXSprite* pieceOf(Node* node) { return dynamic_cast<GXSprite*>(node); }

}  // namespace

// Starts a drag, or refuses it with false before anything has changed. On success the piece is
// left disabled at kInHandZ, so each way of letting go has to settle both its enabling and its z
// order.
bool M006::pickUp(Node* node, GXTouchEvent* event, bool raiseFamily) {
    GXSprite* piece = pieceOf(node);
    if (!_touchAllowed || !piece || !event->touch) return false;
    // A piece from the plate is a child of the family layer, and its own z order cannot lift it
    // over the tray. The whole layer is raised instead, and the release puts it back to
    // _familyLayerZ. A handler whose release does not do that has to pass raiseFamily as false.
    if (isOnPlate(piece) && raiseFamily && _familyLayer && _tray)
        _familyLayer->setLocalZOrder(_tray->getLocalZOrder() + 1);
    playSoundKey(kPickUpSound);
    piece->setLocalZOrder(kInHandZ);
    // The target is reckoned in the space of the piece's present parent, which is the tray's side
    // for a new piece and the family layer for one already served.
    const Vec2 finger = piece->getParent()->convertTouchToNodeSpace(event->touch);
    Interaction::move(piece, kMoveStraight, finger, 0, kToFinger, Vec2(), 1, nullptr, nullptr);
    piece->runAction(ScaleTo::create(kToFinger, kLifted));
    piece->setEnabled(false, true);
    return true;
}

// Fades just the pieces already served: out of the plate's area they turn half transparent, to
// show that letting go there takes them off. A piece still coming from the tray keeps its opacity.
bool M006::dragged(Node* node, GXTouchEvent* event) {
    GXSprite* piece = pieceOf(node);
    if (piece && isOnPlate(piece)) piece->setOpacity(isInsideTrigger(event->touch) ? kOpaque : kSeeThrough);
    return true;
}

// Moves a piece from the tray into the family layer. It records the piece in _onPlate only; the
// caller adds it to _placedPieces or _placedSpecials, according to its kind.
void M006::dropOnPlate(GXSprite* piece, int particleAbove) {
    playSoundKey(kDropSound);
    // The move to the finger is reckoned in the tray's space; it must not go on in the plate's.
    piece->stopActionByTag(Interaction::kTagMove);
    GameUtils::layerChange(piece, _familyLayer, 0);
    // The counter only grows, so the piece dropped last lies on top of those dropped before it.
    piece->setLocalZOrder(_nextZOrder++);
    piece->runAction(ScaleTo::create(kScaleBack, 1));
    GameUtils::playParticle(piece, kDropParticle, Vec2(), piece->getLocalZOrder() + particleAbove, true);
    piece->setEnabled(true, true);
    _onPlate.insert(piece);
}

// Returns a piece that never reached the plate to its saved place. All actions are stopped first,
// or the pick-up's move and growth would pull against the flight. Enabling and the saved z order
// wait for the landing, so the piece stays on top in flight and cannot be caught midway.
void M006::flyHome(GXSprite* piece) {
    playSoundKey(kBackSound);
    piece->stopAllActions();
    piece->runAction(ScaleTo::create(kScaleBack, piece->getSavedScale()));
    Interaction::moveWithEndFunc(piece, kMoveEased, piece->getSavedPosition(), CallFunc::create([piece] {
                                     piece->setEnabled(true, true);
                                     piece->restoreSavedZOrder();
                                 }));
}

// Like flyHome, but for a piece whose saved place is on the plate. The opacity is restored on
// landing because dragged dims such a piece once it leaves the plate's area.
void M006::flyBackOnPlate(GXSprite* piece) {
    playSoundKey(kBackSound);
    Interaction::moveWithEndFunc(piece, kMoveEased, piece->getSavedPosition(), CallFunc::create([piece] {
                                     piece->setEnabled(true, true);
                                     piece->restoreSavedZOrder();
                                     piece->setOpacity(kOpaque);
                                 }));
}

// Settles one of four cases, by where the piece came from and where it is let go: tray to plate
// serves it, tray to elsewhere sends it home, plate to plate restacks it, and plate to elsewhere
// returns it to its ware. The count of wares per kind also selects the row of wares, so the two
// counts passed by the handlers must differ.
void M006::releaseOrdinary(GXSprite* piece, Touch* touch, int wares) {
    // Read before the branches, since dropOnPlate inserts into _onPlate and the last branch erases
    // from it.
    const bool fromPlate = isOnPlate(piece);
    if (fromPlate && _familyLayer) _familyLayer->setLocalZOrder(_familyLayerZ);
    const bool overPlate = isInsideTrigger(touch);
    if (!fromPlate && overPlate) {
        dropOnPlate(piece, 1);
        _placedPieces.push_back(piece);
    } else if (!fromPlate) {
        flyHome(piece);
    } else if (overPlate) {
        playSoundKey(kDropSound);
        piece->setOpacity(kOpaque);
        piece->setEnabled(true, true);
        piece->setLocalZOrder(_nextZOrder++);
        piece->runAction(ScaleTo::create(kScaleBack, 1));
    } else {
        // Back to its ware at once; it shows only while its board is on the tray.
        const bool ordinary = wares == plating::kPiecesPerKind;
        const std::vector<GXSprite*>& row = ordinary ? _wares : _specialWares;
        // The tag holds both board and ware. With 4 wares to a kind, tag 9 means ware 9 % 4 = 1 on
        // board 9 / 4 = 2, the board that is compared with the tray's tag further down.
        GXSprite* ware = row[static_cast<size_t>(piece->getTag() % wares)];
        piece->stopAllActions();
        piece->setVisible(false);
        piece->setOpacity(kOpaque);
        // Holds a reference while the piece has no parent; without it, removal could drop the last
        // one and destroy the piece before addChild.
        const RefPtr<Node> held = piece;
        piece->removeFromParent(false);
        ware->getParent()->addChild(piece, ware->getLocalZOrder() + (ordinary ? 1 : 0));
        piece->setPosition(piece->getSavedPosition());
        _onPlate.erase(piece);
        piece->setEnabled(true, true);
        eraseFoodFromVec(_placedPieces, piece);
        // The tray's tag names the board now shown. On that board the piece appears and shrinks to
        // its saved scale; for another board it stays hidden, so the scale is set without an
        // action.
        if (piece->getTag() / wares == _tray->getTag()) {
            piece->setVisible(true);
            piece->runAction(ScaleTo::create(kScaleBack, piece->getSavedScale()));
        } else {
            piece->setScale(piece->getSavedScale());
        }
    }
    showNextBtn();
}

// Like releaseOrdinary, with one turning point: when enough specials lie on the plate the set
// closes, and from then on a piece let go outside flies back to its place on the plate. A single
// piece does so in either state, as it has no ware to return to.
void M006::releaseSpecial(GXSprite* piece, Touch* touch, bool single) {
    const bool fromPlate = isOnPlate(piece);
    if (fromPlate && _familyLayer) _familyLayer->setLocalZOrder(_familyLayerZ);
    const bool overPlate = isInsideTrigger(touch);
    if (!fromPlate && overPlate) {
        // The drumstick's sparkle lies at its own z order, the others' just above it.
        dropOnPlate(piece, single ? 0 : 1);
        _placedSpecials.push_back(piece);
        // With 3 needed, the third drop closes the set. The flag keeps this step from running
        // again when a later drop also meets the count.
        if (!_specialsClosed && static_cast<int>(_placedSpecials.size()) >= _specialsNeeded) {
            _specialsClosed = true;
            for (GXBase* placed : _placedSpecials) {
                // Until now the saved place was the one on the tray. Overwriting it here is what
                // makes flyBackOnPlate land on the plate.
                placed->saveCurrentPosition();
                placed->saveCurrentZOrder();
            }
            setPlateBoadrd();
        }
    } else if (!fromPlate) {
        flyHome(piece);
    } else if (overPlate) {
        playSoundKey(kDropSound);
        piece->setOpacity(kOpaque);
        piece->setEnabled(true, true);
        piece->setLocalZOrder(_nextZOrder++);
        piece->runAction(ScaleTo::create(kScaleBack, 1));
        // After closing, each new resting place becomes the one to fly back to. Before that the
        // tray's place must stay saved, as the branch below still needs it.
        if (_specialsClosed) {
            piece->saveCurrentPosition();
            piece->saveCurrentZOrder();
        }
    } else if (!single && !_specialsClosed) {
        // The remainder keeps the index within the row. Unlike an ordinary piece, this one is
        // shown again at once, with no look at the tray's board.
        GXSprite* ware = _specialWares[static_cast<size_t>(piece->getTag()) % _specialWares.size()];
        piece->stopAllActions();
        piece->setOpacity(kOpaque);
        const RefPtr<Node> held = piece;
        piece->removeFromParent(false);
        ware->getParent()->addChild(piece, ware->getLocalZOrder());
        piece->setPosition(piece->getSavedPosition());
        piece->setScale(piece->getSavedScale());
        piece->setVisible(true);
        _onPlate.erase(piece);
        piece->setEnabled(true, true);
        eraseFoodFromVec(_placedSpecials, piece);
    } else {
        flyBackOnPlate(piece);
    }
}

bool M006::onPlateTouchAble(Node* node, GXTouchEvent* event) { return pickUp(node, event, true); }
bool M006::onPlateWillMoveTo(Node* node, GXTouchEvent* event) { return dragged(node, event); }
void M006::onPlateTouchEnded(Node* node, GXTouchEvent* event) {
    if (GXSprite* piece = pieceOf(node)) releaseOrdinary(piece, event->touch, plating::kPiecesPerKind);
}

bool M006::onSpecialPlateTouchAble(Node* node, GXTouchEvent* event) { return pickUp(node, event, true); }
bool M006::onSpecialPlateWillMoveTo(Node* node, GXTouchEvent* event) { return dragged(node, event); }
void M006::onSpecialPlateTouchEnded(Node* node, GXTouchEvent* event) {
    if (GXSprite* piece = pieceOf(node)) releaseSpecial(piece, event->touch, false);
}

bool M006::onSpecialSinglePlateTouchAble(Node* node, GXTouchEvent* event) { return pickUp(node, event, true); }
bool M006::onSpecialSinglePlateWillMoveTo(Node* node, GXTouchEvent* event) { return dragged(node, event); }
void M006::onSpecialSinglePlateTouchEnded(Node* node, GXTouchEvent* event) {
    if (GXSprite* piece = pieceOf(node)) releaseSpecial(piece, event->touch, true);
}

bool M006::onSpecialPlateTouchAble2(Node* node, GXTouchEvent* event) { return pickUp(node, event, true); }
bool M006::onSpecialPlateWillMoveTo2(Node* node, GXTouchEvent* event) { return dragged(node, event); }
void M006::onSpecialPlateTouchEnded2(Node* node, GXTouchEvent* event) {
    // Toppings follow the ordinary rules, but with their own count per kind, which leads
    // releaseOrdinary to the special wares.
    if (GXSprite* piece = pieceOf(node)) releaseOrdinary(piece, event->touch, plating::kToppingsPerKind);
}

// No raising here: the release below never puts the family layer's z order back.
bool M006::onSpecialPlateTouchAble3(Node* node, GXTouchEvent* event) { return pickUp(node, event, false); }
bool M006::onSpecialPlateWillMoveTo3(Node* node, GXTouchEvent* event) { return dragged(node, event); }

// Serving ends the game: the dragged piece fades out while a skeleton from the layout takes over
// at the first small circle. A miss, or an empty list of circles, sends the piece home, and the
// player may try again. After a hit the piece stays disabled, as pickUp left it.
void M006::onSpecialPlateTouchEnded3(Node* node, GXTouchEvent* event) {
    GXSprite* piece = pieceOf(node);
    if (!piece) return;
    if (!isInsideTrigger(event->touch) || _smallCircles.empty()) {
        flyHome(piece);
        return;
    }
    playSoundKey(kBeefOnionSound);
    GXSprite* circle = _smallCircles.front();
    Interaction::hide(circle, kHideFadeOut, 0, 1, Interaction::kOwnPlace, false, nullptr, nullptr);
    piece->stopActionByTag(Interaction::kTagMove);
    piece->runAction(Spawn::create({FadeOut::create(kBeefOnionFade), ScaleTo::create(kScaleBack, 1)}));
    if (GXSkeletonAnimation* served = _layerJson->getSubSkeleton("ani_beafOnion")) {
        served->setVisible(true);
        // Takes the circle's parent, so the served dish is drawn among the circle's siblings on
        // the plate.
        GameUtils::layerChange(served, circle->getParent(), 0);
        served->playAnimation("aniIdle", false, 0);
    }
    playSoundKey(kBeefOnionDoneSound, kBeefOnionDoneDelay);
    // The drop already counts by lying in the plate's area; the circle decides only how many
    // points it earns.
    addScore(GameUtils::isTouchInsideNode(event->touch, circle, Size(1, 1)) ? plating::kPointsInCircle
                                                                            : plating::kPointsBeside);
    runAction(
        Sequence::create({DelayTime::create(kCompleteAfterBeefOnion), CallFunc::create([this] { raiseComplete(); })}));
}

}  // namespace marevo
