// A boat visit: the boat sails in with two guests, a tap brings them to their seats, their wishes open the menu or
// the story talk, and once they have paid they walk back and the boat sails off.
#include "restaurant/island/island.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/utils/gx_utils.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/people/guest.h"
#include "restaurant/people/think_bubble.h"

#include <string>

namespace marevo {
namespace {

constexpr int kMermaid = 4;
constexpr int kReefFish = 10;
// The reef fish sits at the eighth seat marker and thinks at the mermaid's bubble marker.
constexpr int kReefFishSeat = 8;

constexpr float kOnBoardScale = 0.3f;
const Vec2 kOnBoardPlace(100, 100);
constexpr float kSeatedScale = 0.8f;
constexpr int kDishesPerFamily = 10;

// The walk from the pier to the seats: guest 1 leaves 2 s after guest 0, each in two legs.
struct Walk {
    float toWay, toSeat, waitBeforeWish;
};
// Without the hello animation, guest 0 sits after 0.5 + 2.4 + 2.3 = 5.2 s and wishes at 7.2 s;
// guest 1 starts 2 s later, sits at 8.5 s and wishes at 9.2 s.
constexpr Walk kWalks[2] = {{2.4f, 2.3f, 2.0f}, {3.5f, 2.5f, 0.7f}};
constexpr float kWalkStagger = 2;
constexpr float kStepFade = 0.25f;
// The walk back, and when the boat leaves.
struct WalkBack {
    float toWay, toPier;
};
// Guest 1 ends its walk sooner than guest 0, yet the boat waits for guest 1's sequence. Up to the
// final wait guest 0 needs 5.8 s and guest 1 4.9 s plus their hellos; the wait of 2 s gives guest
// 0 time to fade out.
constexpr WalkBack kWalksBack[2] = {{2.3f, 2.0f}, {1.2f, 2.2f}};
constexpr float kBackFade = 0.5f;
constexpr float kBeforeLeaving = 2;
constexpr int kWalkBackZ = 13;

constexpr float kTablesWait = 3;
constexpr float kTablesMove = 4;
constexpr float kBoatGone = 1;
constexpr float kNextBoat = 3;
constexpr float kBoatVoiceDelay = 0.3f;
constexpr int kFingerClicks = 3;
constexpr float kFingerRest = 4;
constexpr int kGuestFromEnd = 6;
constexpr int kArrivalTalk = 1;
// The guest kinds at whose seats the layout lays out the table things of guest 0 and guest 1.
constexpr int kTableHomeKinds[2] = {1, 5};

constexpr const char* kBoatSound = "P000:003";
constexpr const char* kBoatHorn = "P000:013";

// Kind 10 has no marker of its own: the names are built as "npc_0" plus the number, so it must be
// turned into 8 to find "npc_08".
int seatNumber(int kind) { return kind == kReefFish ? kReefFishSeat : kind; }
int thinkNumber(int kind) { return kind == kReefFish ? kMermaid : kind; }

// Any grade other than the three named ones gets the "c" skin, so a guest without a known grade
// still has a valid badge.
const char* gradeSkin(int grade) {
    switch (grade) {
        case kScoreS: return "s";
        case kScoreA: return "a";
        case kScoreB: return "b";
        default: return "c";
    }
}

}  // namespace

// Null when the marker group or the kind's marker is missing; the walk and the table layout then
// skip that guest.
Node* Island::seatOf(int kind) const {
    Node* seats = _layout->getSubNode("guestPos");
    return seats ? seats->getChildByName("npc_0" + std::to_string(seatNumber(kind))) : nullptr;
}

Node* Island::wayPoint(int index, const char* name) const {
    Node* ways = _layout->getSubNode("guestWay");
    // Indices count from 0 and the names from 1, so guest 0 uses "Way01". Its point "001" is the
    // one at the pier and "002" the one halfway.
    Node* way = ways ? ways->getChildByName("Way0" + std::to_string(index + 1)) : nullptr;
    return way ? way->getChildByName(name) : nullptr;
}

void Island::moveInBoat() {
    GameSaveData* saved = GameSaveData::getInstance();
    // Whatever a visit left behind goes before the next boat, so that only its two guests sit on it.
    for (const RefPtr<Node>& node : saved->getGuest()) node->removeFromParent();
    // The nodes leave their parents first and are released here. Clearing alone would leave the
    // ones still on stage in the scene, with nothing here to find them by.
    saved->getGuest().clear();
    saved->setGuestIndex(0);

    if (Node* start = _layout->getSubNode("boatpos02"); start && _boatLayer) {
        // The marker and the boat layer have different parents, so the position is carried over
        // through world space.
        _boatLayer->setPosition(
            _boatLayer->getParent()->convertToNodeSpace(start->getParent()->convertToWorldSpace(start->getPosition())));
    }
    MapManager* manager = MapManager::getInstance();
    int kinds[2] = {0, 0}, families[2] = {0, 0};
    // The manager fills in both kinds and both families; the island does not choose them.
    manager->getGuestIndex(kinds[0], kinds[1], families[0], families[1]);
    for (int i = 0; i < 2; ++i) {
        Guest* guest = Guest::create(kinds[i], false);
        // A guest that cannot be made is left out, so later code must cope with fewer than two.
        if (!guest || !_boat) continue;
        _boat->addChild(guest);
        // Bound to a bone, the guest rocks with the boat's animation. moveToDesk() must undo this
        // before the guest can walk.
        _boat->bindNodeToBone(guest, i == 0 ? "guadian1" : "guadian2", Vec2(), false, 0, false, 1);
        guest->setScale(kOnBoardScale);
        guest->setPosition(kOnBoardPlace);
        // A second figure of the same kind is placed in the layout at the hand layer's depth, so
        // it can be drawn in front of things that cover the guest itself.
        if (Guest* front = Guest::create(kinds[i], true)) {
            _layout->addChild(front, _frontCopyZ);
            guest->setSKFront(front);
        }
        // What a scripted player looks for.
        guest->setName("guest_" + std::to_string(i));
        // The game type is the family times ten, so family 3 gives 30; openMenu() passes it to the
        // story talk.
        guest->setGameType(families[i] * kDishesPerFamily);
        // The tag is the guest's place in the visit. Ways, seats' things, badges and the saved
        // guest index all go by it, so it must stay 0 or 1.
        guest->setTag(i);
        guest->setFoodType(families[i]);
        // At most the first guest brings a story, and only when the manager has one ready.
        guest->setHaveStory(i == 0 && manager->getStoryGameType() != -1);
        // The saved list takes a reference of its own, which keeps the guest alive when it leaves
        // the boat or the island goes.
        saved->getGuest().emplace_back(guest);
    }

    if (_boat) _boat->playAnimation("aniGo", true, 0);
    if (_boatFront) _boatFront->playAnimation("aniGo", true, 0);
    Common::sound.play(kBoatSound);
    runActionDelay(kBoatVoiceDelay, [] { Common::sound.play(kBoatHorn); });
    _layout->playAnimationOnly("boatIn", false, false, nullptr, nullptr);
    // Taps are accepted only after the boat has arrived, so the walk cannot start while it is
    // still sailing in.
    runActionDelay(_layout->getAnimationDuration("boatIn"), [this] {
        Common::sound.setVolumeFadeTo(kBoatHorn, 0, 0, 0, true);
        const auto onBoatTap = [this](Node* node, GXTouchEvent* event) { onBoatTouchClick(node, event); };
        for (GXSkeletonAnimation* part : {_boat, _boatFront}) {
            if (!part) continue;
            part->playAnimation("aniIdle", true, 0);
            part->noClickMoveEffect();
            // The touch is passed on, so that a drag which starts on the boat can still reach the
            // island.
            part->setTouchSwallowsTouches(false);
            part->setOnClick(onBoatTap);
            part->setEnabled(true, false);
        }
        for (Guest* guest : guests()) {
            guest->noClickMoveEffect();
            guest->setTouchSwallowsTouches(false);
            // The guests on board answer like the boat itself. showWish() later replaces this
            // handler with the one that opens the menu.
            guest->setOnClick(onBoatTap);
            guest->playAnimationHello(false);
        }
        _boatTappable = true;
        beginFingerTip();
    });
}

void Island::beginFingerTip() {
    if (!_finger) return;
    // A hint still running is stopped first, or two loops would show and hide the finger against
    // each other.
    _finger->stopActionByTag(kFingerTag);
    const Animation* click = _finger->getAnimation("aniClick");
    const float length = click ? click->duration() : 0;
    GXSkeletonAnimation* finger = _finger;
    Action* hint = RepeatForever::create(
        Sequence::create({CallFunc::create([finger] {
                              finger->setVisible(true);
                              finger->playAnimation("aniClick", false, 0);
                              // One click is played and two are queued, which matches the wait
                              // below. With a click of 1 s the finger shows for 3 s, rests for 4 s
                              // and starts again after 7 s.
                              for (int n = 1; n < kFingerClicks; ++n) finger->addAnimation("aniClick", false, 0, 0);
                          }),
                          DelayTime::create(length * kFingerClicks), Hide::create(), DelayTime::create(kFingerRest)}));
    hint->setTag(kFingerTag);
    _finger->runAction(hint);
}

void Island::stopFingerTip() {
    if (!_finger) return;
    _finger->stopActionByTag(kFingerTag);
    _finger->playAnimation("aniIdle", false, 0);
    _finger->setVisible(false);
}

void Island::onBoatTouchClick(Node* /*node*/, GXTouchEvent* /*event*/) {
    // One tap is enough for the whole boat. The flag stops a second tap on another part, and it
    // also tells reInit() not to enable the boat again.
    if (!_boatTappable) return;
    Common::sound.play("P000:004");
    for (GXSkeletonAnimation* part : {_boat, _boatFront}) {
        if (!part) continue;
        part->setEnabled(false, false);
        part->setOnClick({});
    }
    for (Guest* guest : guests()) {
        guest->setEnabled(false, false);
        // The boat's handler is taken off the guests, so a tap during the walk cannot be mistaken
        // for one on the boat.
        guest->setOnClick({});
    }
    _boatTappable = false;
    moveToDesk();
    stopFingerTip();
}

void Island::moveToDesk() {
    Action* scroll = Sequence::create({DelayTime::create(kTablesWait), MoveTo::create(kTablesMove, tablesPosition())});
    // The tag lets a long drag or a trip to the kitchen end this scroll, while the guests' walks
    // go on.
    scroll->setTag(kScrollToTablesTag);
    runAction(scroll);

    for (Guest* guest : guests()) {
        const int i = guest->getTag();
        if (i < 0 || i > 1) continue;
        Node* a = wayPoint(i, "001");
        Node* b = wayPoint(i, "002");
        Node* seat = seatOf(guest->getModelNO());
        // Without all three markers the guest has no route and stays on the boat.
        if (!a || !b || !seat) continue;
        // The points are worked out in the layout's space because the guest becomes a child of the
        // layout before it uses them.
        const Vec2 pointA = inLayout(a), pointB = inLayout(b), pointS = inLayout(seat);
        const float scaleA = a->getScaleX(), scaleAY = a->getScaleY();
        const float scaleB = b->getScaleX(), scaleBY = b->getScaleY();
        const Walk& walk = kWalks[i];
        // The steps hold a reference, so the guest survives the moment between leaving the boat
        // and joining the layout, even if the saved list lets go of it.
        RefPtr<Guest> held(guest);
        guest->runAction(Sequence::create({
            DelayTime::create(kWalkStagger * static_cast<float>(i)),
            FadeOut::create(kStepFade),
            CallFunc::create([this, held, i, pointA, scaleA, scaleAY] {
                // The bone lets go first; otherwise the boat would keep placing a guest that no
                // longer belongs to it.
                if (_boat) _boat->removeBindNode(held.get());
                // No cleanup here: removing the guest with cleanup would stop the very sequence
                // that is running and the walk would end before it began.
                held->removeFromParent(false);
                // Guest 1 is drawn one step in front of guest 0.
                _layout->addChild(held.get(), _guestZ + 10 + i);
                held->setPosition(pointA);
                // The negative x scale mirrors the figure for the way to the seats, and the later
                // scale steps keep the sign. moveToBoat() turns it back.
                held->setScale(-scaleA, scaleAY);
            }),
            FadeIn::create(kStepFade),
            CallFunc::create([held] { held->playAnimationHello(true); }),
            DelayTime::create(guest->getAnimationDuration("aniHello")),
            CallFunc::create([held] { held->playAnimationWalk(); }),
            Spawn::create({MoveTo::create(walk.toWay, pointB), ScaleTo::create(walk.toWay, -scaleB, scaleBY)}),
            Spawn::create(
                {MoveTo::create(walk.toSeat, pointS), ScaleTo::create(walk.toSeat, -kSeatedScale, kSeatedScale)}),
            CallFunc::create([this, held, i] {
                held->playAnimationSit();
                // The cap, dish and badge are moved once the guest sits, when its seat is settled
                // and before its wish can be tapped.
                placeTableThings(i, held->getModelNO());
            }),
            DelayTime::create(walk.waitBeforeWish),
            CallFunc::create([this, held, i] { showWish(held.get(), i); }),
        }));
    }
}

void Island::placeTableThings(int index, int kind) {
    Node* seat = seatOf(kind);
    Node* home = seatOf(kTableHomeKinds[index]);
    if (!seat || !home || index < 0 || index > 1) return;
    // The layout lays each seat's cap, dish, badge and flower spot out at one seat; they move along the table.
    const float shift = inLayout(seat).x - inLayout(home).x;
    for (Node* node : {static_cast<Node*>(_caps[static_cast<size_t>(index)]),
                       static_cast<Node*>(_dishes[static_cast<size_t>(index)]),
                       static_cast<Node*>(_badges[static_cast<size_t>(index)]),
                       _layout->getSubNode("effect_0" + std::to_string(index + 1))}) {
        GXBase* base = node ? GXBase::convertToGXBase(node) : nullptr;
        // The saved position is the base where there is one, so the shift of an earlier visit is
        // not added to that of this one.
        const Vec2 rest = base ? base->getSavedPosition() : (node ? node->getPosition() : Vec2());
        if (node) node->setPosition(Vec2(rest.x + shift, rest.y));
    }
}

void Island::showWish(Guest* guest, int index) {
    if (!guest) return;
    const int kind = guest->getModelNO();
    Node* marks = _layout->getSubNode(index == 0 ? "thinkpos_01" : "thinkpos_02");
    Node* mark = marks ? marks->getChildByName("think_0" + std::to_string(thinkNumber(kind))) : nullptr;
    const Vec2 world = mark && mark->getParent() ? mark->getParent()->convertToWorldSpace(mark->getPosition()) : Vec2();
    // A guest with a story first shows the talk bubble; its food wish appears after the talk, from
    // openMenu().
    guest->creatThinkBubble(world, guest->isHaveStory() ? kBubbleDialog : guest->getFoodType());
    if (ThinkBubble* bubble = guest->getBubble()) {
        if (bubble->getSkeleton()) bubble->getSkeleton()->setName("bubble_" + std::to_string(index));
        bubble->setTag(index);
        bubble->setOnThinkBubbleClickCallBack([this](Node* node, GXTouchEvent* event) { bubbleClick(node, event); });
        // The bubble takes over the present state: if guest 0's menu is open when guest 1 sits
        // down, the new bubble must not open a second one.
        bubble->setCanClick(_guestsClickable);
        bubble->showBubble();
    }
    guest->noClickMoveEffect();
    guest->setEnabled(true, false);
    guest->setTouchSwallowsTouches(false);
    guest->setOnClick([this](Node* node, GXTouchEvent* event) { guestClick(node, event); });
    // Guest 0's wish opens the visit for taps. Guest 1 does not do so, or its arrival would
    // release taps in the middle of a menu or talk.
    if (index == 0) setCanCliclkGuest(true);
}

void Island::setCanCliclkGuest(bool clickable) {
    _guestsClickable = clickable;
    for (Guest* guest : guests()) {
        // A guest that is done keeps its bubble closed even when taps are released for the other.
        if (ThinkBubble* bubble = guest->getBubble()) bubble->setCanClick(clickable && !guest->getIsEnd());
    }
}

void Island::bubbleClick(Node* node, GXTouchEvent* /*event*/) {
    // The click reports the bubble, and the guest is its parent.
    auto* guest = node ? dynamic_cast<Guest*>(node->getParent()) : nullptr;
    if (!guest || guest->getIsEnd() || !_guestsClickable) return;
    openMenu(guest);
}

void Island::guestClick(Node* node, GXTouchEvent* /*event*/) {
    auto* guest = dynamic_cast<Guest*>(node);
    if (!guest || !_guestsClickable || guest->getIsEnd()) return;
    // A tap on the figure plays the bubble's own reaction, so that both ways to the menu look
    // alike.
    guest->doThinkBubbleClickAction();
    openMenu(guest);
}

void Island::openMenu(Guest* guest) {
    if (!guest || guest->getIsEnd() || !_guestsClickable) return;
    // Both guests are blocked before anything opens, so a quick second tap cannot open another
    // menu or talk. The talk's end or refreshGuest() releases them.
    setCanCliclkGuest(false);
    guest->setEnabled(false, false);
    if (guest->getBubble()) guest->getBubble()->setEnabled(false, false);
    // This makes the tapped guest the current one; showNewScore() and currentGuest() depend on it.
    GameSaveData::getInstance()->setGuestIndex(guest->getTag());
    MapManager* manager = MapManager::getInstance();
    // A guest with a story needs two taps: the first plays the talk and sets the mark, the second
    // gets past this test to the menu.
    if (guest->isHaveStory() && !guest->isShownStory()) {
        guest->setShownStory(true);
        GameSaveData::getInstance()->resetTmpData();
        // The talk can last as long as the player likes, so the callback holds the guest itself.
        RefPtr<Guest> held(guest);
        manager->showNpcTalk(guest->getGameType(), kArrivalTalk, [this, held] {
            held->setThinkBubbleType(held->getFoodType());
            held->showBubble();
            // The guest took no touches while it talked; it waits for its menu now.
            held->setEnabled(true, false);
            setCanCliclkGuest(true);
        });
        return;
    }
    // The callback is set before the menu opens, so that it is in place however soon the menu
    // closes.
    manager->setFoodMenuHideCallBack([this] { refreshGuest(); });
    manager->showMenu(guest->getFoodType());
}

void Island::refreshGuest() {
    // While one guest is still to be served, closing the menu just gives the taps back. When both
    // are done, the visit goes on to the payment.
    if (!GameSaveData::getInstance()->isAllGuestEnd()) {
        setCanCliclkGuest(true);
        return;
    }
    // The badges go before the coins are brought out.
    removeScore();
    doPay();
}

void Island::showNewScore() {
    Common::sound.play("P103:001");
    Guest* guest = currentGuest();
    if (!guest) return;
    // The badge belongs to the guest whose menu was opened last. An index out of range or a
    // missing badge leaves just the sound.
    const int index = GameSaveData::getInstance()->getGuestIndex();
    if (index < 0 || index > 1 || !_badges[static_cast<size_t>(index)]) return;
    GXSkeletonAnimation* badge = _badges[static_cast<size_t>(index)];
    // The skin is set before the badge is shown, so the grade of an earlier guest does not flash
    // up.
    badge->skeleton().setSkin(gradeSkin(guest->getScore()));
    badge->setVisible(true);
    badge->playAnimation("aniApp", false, 0);
    // The idle loop is queued behind the arrival animation and takes over when that has played
    // once.
    badge->addAnimation("aniIdle", true, 0, 0);
}

void Island::refreshScore() {
    // All badges are hidden first, so that those of guests not yet done stay hidden. The others
    // return at rest, without the arrival animation of showNewScore().
    removeScore();
    for (Guest* guest : guests()) {
        const int index = guest->getTag();
        if (!guest->getIsEnd() || index < 0 || index > 1 || !_badges[static_cast<size_t>(index)]) continue;
        GXSkeletonAnimation* badge = _badges[static_cast<size_t>(index)];
        badge->skeleton().setSkin(gradeSkin(guest->getScore()));
        badge->setVisible(true);
        badge->playAnimation("aniIdle", true, 0);
    }
}

void Island::removeScore() {
    for (GXSkeletonAnimation* badge : _badges) {
        if (badge) badge->setVisible(false);
    }
}

void Island::payEnd() {
    GameSaveData* saved = GameSaveData::getInstance();
    // Going home emptied the boat while the piggy bank levelled up: no visit is left to count.
    if (saved->getGuest().empty()) return;
    moveToBoat();
    bool story = false;
    // One story guest is enough to make it a story visit, which leaves the next story's need
    // untouched below.
    for (Guest* guest : guests()) story = story || guest->isHaveStory();
    if (!story && saved->getFinishedNum() <= kGuestFromEnd) saved->setNextStoryNeed(-1);
    int f1 = 0, f2 = 0;
    saved->getPerFood(f1, f2);
    // The last boat's families move to the one before last, and must do so before they are
    // overwritten. With (2, 5) saved last and (4, 6) on this boat, the record ends as (4, 6) and,
    // before it, (2, 5).
    saved->setPerSecondFood(f1, f2);
    const std::vector<Guest*> list = guests();
    // Both families are needed, so a boat that came with fewer than two guests leaves the last
    // pair as it was.
    if (list.size() >= 2) saved->setPerFood(list[0]->getFoodType(), list[1]->getFoodType());
    saved->saveCurGuestToPer();
}

void Island::moveToBoat() {
    // The way back takes the points in reverse order, "002" and then "001", and ends in a fade at
    // the pier instead of on the boat.
    for (Guest* guest : guests()) {
        const int i = guest->getTag();
        if (i < 0 || i > 1) continue;
        Node* a = wayPoint(i, "001");
        Node* b = wayPoint(i, "002");
        if (!a || !b) continue;
        const Vec2 pointA = inLayout(a), pointB = inLayout(b);
        const WalkBack& walk = kWalksBack[i];
        // As on the way in, the steps keep the guest alive until the last one has run.
        RefPtr<Guest> held(guest);
        std::vector<FiniteTimeAction*> steps{
            FadeOut::create(kBackFade),
            CallFunc::create([this, held, i] {
                // Done while the guest is faded out: an x scale of -0.8 becomes 0.8, so it faces
                // the boat without a visible flip.
                held->setScaleX(std::abs(held->getScaleX()));
                held->playAnimationIdle();
                // Guest 0 now stands at 13 above the base and guest 1 still at 11, so their order
                // in depth is reversed for the way back.
                if (i == 0) held->setLocalZOrder(_guestZ + kWalkBackZ);
            }),
            FadeIn::create(kBackFade),
            CallFunc::create([held] {
                // Kind 3 has a separate animation for walking back; the others use their normal
                // walk.
                if (held->getModelNO() == 3) {
                    held->playAnimationWalkBack();
                } else {
                    held->playAnimationWalk();
                }
            }),
            Spawn::create(
                {MoveTo::create(walk.toWay, pointB), ScaleTo::create(walk.toWay, b->getScaleX(), b->getScaleY())}),
            Spawn::create(
                {MoveTo::create(walk.toPier, pointA), ScaleTo::create(walk.toPier, a->getScaleX(), a->getScaleY())}),
            CallFunc::create([held] { held->playAnimationHello(true); }),
            DelayTime::create(guest->getAnimationDuration("aniHello")),
            FadeOut::create(kBackFade),
            DelayTime::create(kBeforeLeaving),
        };
        // Guest 1 alone sends the boat off, at the end of its steps, so that it leaves once.
        // Anything that stops this sequence also keeps the boat at the pier.
        if (i == 1) steps.push_back(CallFunc::create([this] { moveOutBoat(); }));
        guest->runAction(Sequence::create(steps));
    }
}

void Island::moveOutBoat() {
    Common::sound.play(kBoatSound);
    GameSaveData::getInstance()->resetTmpData();
    if (_boat) _boat->playAnimation("aniGo", true, 0);
    if (_boatFront) _boatFront->playAnimation("aniGo", true, 0);
    _layout->playAnimationOnly("boatOut", false, false, nullptr, nullptr);
    // The rest waits until the boat is out of the picture. If "boatOut" takes 5 s, the time of day
    // changes after 6 s and the next boat starts after 9 s.
    runActionDelay(_layout->getAnimationDuration("boatOut") + kBoatGone, [this] {
        Common::sound.stop(kBoatSound);
        _canTouch = true;
        // Day and night change in the gap between two visits, while no guest is at the table.
        changeTime();
        if (_boat) _boat->playAnimation("aniIdle", true, 0);
        if (_boatFront) _boatFront->playAnimation("aniIdle", true, 0);
        GameSaveData* saved = GameSaveData::getInstance();
        for (const RefPtr<Node>& node : saved->getGuest()) node->removeFromParent();
        // The guests have only been faded out until now. moveInBoat() clears the list as well,
        // which does nothing more after this.
        saved->getGuest().clear();
        runActionDelay(kNextBoat, [this] { moveInBoat(); });
    });
}

}  // namespace marevo
