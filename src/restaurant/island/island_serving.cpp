// Serving and paying: back from the kitchen's cooking, the chef carries the dish to the counter, the guest lifts its
// cover, eats or drinks, and leaves a tip bubble that opens the result; once both guests are served their coins fly
// into the piggy bank.
#include "restaurant/island/island.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/p_base.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/io/settings.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/people/chef.h"
#include "restaurant/people/guest.h"
#include "restaurant/people/think_bubble.h"

#include <array>
#include <string>

namespace marevo {
namespace {

// The index is the guest's grade. With two guests at 9 coins the largest total is 18, and the pile
// thresholds below are set against such totals.
constexpr std::array<int, 5> kCoinsByGrade{0, 3, 5, 7, 9};
// The pile a boat's total shows: above 14 coins the big heap, above 10, above 6, else a few.
constexpr std::array<int, 3> kPileAbove{14, 10, 6};

// With the wait and the walk below, the chef reaches the counter 0.5 + 0.5 + 2.4 = 3.4 seconds
// after being created, whether or not a dish is carried.
constexpr float kChefFade = 0.5f;
constexpr float kChefWait = 0.5f;
constexpr float kChefWalk = 2.4f;
constexpr float kCapPopFade = 0.3f;
constexpr float kServeWait = 1;
constexpr float kServeMove = 2;
constexpr float kDishPopDelay = 0.1f;
constexpr float kAfterEating = 1;
constexpr float kTipForgotten = 1;
constexpr float kBeforePaying = 1.5f;
constexpr float kMusicFade = 0.5f;
constexpr float kMusicCheck = 0.1f;
// Names the polling action that openFinish starts, so that it can stop itself and
// finishEndCallBack can stop it early. Another action on the island with this tag could be stopped
// in its place.
constexpr int kMusicWatchTag = 20160623;

// The coins' flight into the piggy bank.
constexpr float kCoinStagger = 0.1f;
// One coin's trip takes 0.2 + 0.5 + 0.2 = 0.9 seconds to the pig and 0.1 more to fade. If these
// are lengthened, kAfterCoins must grow too, because the step after the flight relies on the last
// coin having landed.
constexpr float kCoinBurst = 0.2f;
constexpr float kCoinRest = 0.5f;
constexpr float kCoinFlight = 0.2f;
constexpr float kCoinFade = 0.1f;
constexpr float kAfterCoins = 1.0f;
constexpr int kCoinSpreadMin = 20;
constexpr int kCoinSpreadMax = 80;

const Vec2 kArrowPlace(0, 200);
constexpr float kArrowRest = -90;
constexpr int kArrowZ = 10;
// The arrow is found again by this name among the cap's children, so no pointer to it is kept.
constexpr const char* kArrowName = "arrowTips";

constexpr const char* kIslandMusic = "BGM:cloth";
constexpr const char* kResultMusic = "BGM:p020";

// Both ends count: dish ids 70 to 79 are drunk in doEat, other ids are eaten.
constexpr int kFirstDrink = 70;
constexpr int kLastDrink = 79;

}  // namespace

// A grade outside the table, negative or above 4, earns 0 coins instead of reading past the array.
int Island::coinsForGrade(int grade) {
    return grade >= 0 && grade < static_cast<int>(kCoinsByGrade.size()) ? kCoinsByGrade[static_cast<size_t>(grade)] : 0;
}

// Gives a pile number from 1 to 4, and doPay subtracts 1 to index _coinPiles. The comparison is
// strict: 16 gives (3 - 0) + 1 = 4, but 14 fails the first test, passes the second and gives 3. A
// total of 6 or less, 0 included, ends at 1.
int Island::pileForTotal(int total) {
    for (size_t i = 0; i < kPileAbove.size(); ++i) {
        if (total > kPileAbove[i]) return static_cast<int>(kPileAbove.size() - i) + 1;
    }
    return 1;
}

// Rebuilds the island from the save. Without saved guests only the slide hint is restored and the
// rest is skipped. Otherwise the guests, tables, boat and light are put back first, then the saved
// temporary data decides whether a dish is still to be served, and the chef sets out last.
void Island::initComeBack() {
    if (_slideHint) _slideHint->setOpacity(255);
    GameSaveData* saved = GameSaveData::getInstance();
    if (saved->getGuest().empty()) return;
    for (Guest* guest : guests()) {
        // The guest's tag doubles as its table number and as its step in the drawing order, so
        // guest 1 is added one level above guest 0.
        const int i = guest->getTag();
        _layout->addChild(guest, _guestZ + 10 + i);
        if (Guest* front = guest->getSKFront()) _layout->addChild(front, _frontCopyZ);
        placeTableThings(i, guest->getModelNO());
    }
    _boat = _layout->getSubSkeleton("boat");
    _boatFront = _layout->getSubSkeleton("boat_f");
    if (_boat) _boat->playAnimation("aniIdle", true, 0);
    if (_boatFront) _boatFront->playAnimation("aniIdle", true, 0);
    _boatTappable = false;
    // The timeline is started only to be halted on the first frame of boatOut, which leaves the
    // boat's parts posed as they are before it departs.
    if (GXActionTimeline* timeline = _layout->playAnimationOnly("boatOut", false, false, nullptr, nullptr)) {
        timeline->gotoFrameAndPause(timeline->getAnimationInfo("boatOut").startIndex);
    }
    _isDay = saved->isDay();
    if (_isDay) {
        showDay(true);
    } else {
        showNight(true);
    }

    const auto onGuest = [this](Node* node, GXTouchEvent* event) { guestClick(node, event); };
    const auto onBubble = [this](Node* node, GXTouchEvent* event) { bubbleClick(node, event); };
    // Empty temporary data means that no dish came back from the kitchen: the island stands at the
    // tables and the guests can be tapped at once. _dishWaiting must be set in both branches,
    // since chefMoveToDesk picks its route by it.
    if (saved->isTmpDataEmpty()) {
        setPosition(tablesPosition());
        _canTouch = true;
        _dishWaiting = false;
        _guestsClickable = true;
        for (Guest* guest : guests()) {
            if (guest->getIsEnd()) {
                guest->removeBubble();
                guest->setOnClick({});
            } else {
                if (ThinkBubble* bubble = guest->getBubble()) {
                    bubble->setOnThinkBubbleClickCallBack(onBubble);
                    bubble->setCanClick(true);
                }
                guest->showBubble();
                guest->setTouchSwallowsTouches(false);
                guest->setOnClick(onGuest);
                // A guest whose dish was given up took no touches since its menu opened.
                guest->setEnabled(true, false);
            }
            guest->playAnimationIdleSit();
        }
    } else {
        // With a dish to serve, the view does not start at the tables. showCap scrolls there once
        // the chef has put the tray down, and touches stay off until the chef reaches the counter.
        setPositionX(getLeftWidth() - _innerMinX);
        _canTouch = false;
        _dishWaiting = true;
        _guestsClickable = false;
        Guest* current = currentGuest();
        if (current) {
            // The cooking grade becomes the guest's score here. doEat uses it to choose the mood
            // and doPay to count the coins, so it has to be set before either runs.
            current->setScore(saved->getTmpData()->grade);
            current->removeBubble();
            current->setOnClick({});
        }
        for (Guest* guest : guests()) {
            // The guest about to be served sits ready and skips the setup below, so it gets no
            // bubble or click handler here; createTipBubble gives it a handler after the meal.
            if (guest == current) {
                if (!guest->getIsEnd()) guest->playAnimationReadySit();
                continue;
            }
            if (guest->getIsEnd()) {
                guest->removeBubble();
                guest->setOnClick({});
            } else {
                // Hidden, not removed: finishEndCallBack shows the bubble again once this dish's
                // result has closed.
                guest->hideBubble();
                if (ThinkBubble* bubble = guest->getBubble()) bubble->setOnThinkBubbleClickCallBack(onBubble);
                guest->setOnClick(onGuest);
                guest->setTouchSwallowsTouches(false);
            }
            guest->playAnimationIdleSit();
        }
    }
    // Has to follow the branches above, because it reads _dishWaiting to decide between the tray
    // and the empty-handed walk.
    chefMoveToDesk();
    refreshScore();
    scheduleUpdate();
}

// Replaces any earlier chef and walks the new one from mcWay_01 to mcWay_02, growing or shrinking
// to the marker's scale on the way. If either marker is missing, _chef stays null and no walk
// starts. With a dish the walk leads on to showCap; without one the chef just idles at the
// counter.
void Island::chefMoveToDesk() {
    if (_chef) _chef->removeFromParent();
    _chef = nullptr;
    Node* path = _layout->getSubNode("mcWay");
    Node* start = path ? path->getChildByName("mcWay_01") : nullptr;
    Node* counter = path ? path->getChildByName("mcWay_02") : nullptr;
    if (!start || !counter) return;
    const bool boy = Settings::instance().getBool("isBoy", true);
    Chef* chef = Chef::create(boy ? kModelBoyChef : kModelGirlChef);
    if (!chef) return;
    _chef = chef;
    path->setVisible(true);
    path->addChild(chef);
    // The chef takes no taps while walking, so the greeting cannot cut into the run; the end of
    // either walk turns taps on.
    chef->setEnabled(false, false);
    chef->noClickMoveEffect();
    chef->setTouchSwallowsTouches(false);
    // A tap plays the greeting and turns the chef's touches off for just as long, so a second tap
    // cannot restart it halfway.
    chef->setOnClick([chef](Node*, GXTouchEvent*) {
        const float hello = chef->playAnimationHello();
        chef->setEnabled(false, false);
        Action* wake =
            Sequence::create({DelayTime::create(hello), CallFunc::create([chef] { chef->setEnabled(true, false); })});
        wake->setTag(kChefHelloTag);
        // The old wake-up must be stopped before the new one runs: both carry the same tag, and
        // the other order could stop the new one and leave the chef untappable.
        chef->stopActionByTag(kChefHelloTag);
        chef->runAction(wake);
    });
    chef->setOpacity(0);
    chef->setPosition(start->getPosition());
    chef->setScale(start->getScaleX(), start->getScaleY());
    // The marker's place and scale are copied now, as plain values for the move and scale actions
    // below.
    const Vec2 desk = counter->getPosition();
    const float deskScaleX = counter->getScaleX(), deskScaleY = counter->getScaleY();
    if (_dishWaiting) {
        MapManager::getInstance()->setEnable(false);
        chef->runAction(Sequence::create(
            {FadeIn::create(kChefFade), DelayTime::create(kChefWait),
             CallFunc::create([chef] { chef->playAnimationTrayRun(); }),
             Spawn::create({MoveTo::create(kChefWalk, desk), ScaleTo::create(kChefWalk, deskScaleX, deskScaleY)}),
             CallFunc::create([this, chef] {
                 _canTouch = true;
                 chef->playAnimationTrayPut();
                 // The cover waits for the tray animation to finish, so it does not appear on the
                 // table while the chef is still setting the tray down.
                 chef->runActionDelay(chef->getAnimationDuration("aniPut_tray"), [this, chef] {
                     chef->setEnabled(true, false);
                     showCap();
                 });
             })}));
        return;
    }
    chef->runAction(Sequence::create(
        {FadeIn::create(kChefFade), DelayTime::create(kChefWait),
         CallFunc::create([chef] { chef->playAnimationRun(); }),
         Spawn::create({MoveTo::create(kChefWalk, desk), ScaleTo::create(kChefWalk, deskScaleX, deskScaleY)}),
         CallFunc::create([this, chef] {
             _canTouch = true;
             chef->setEnabled(true, false);
             chef->playAnimationIdle();
         })}));
}

// Presents the covered dish at the current guest's table. Clearing _dishWaiting first makes it
// work once per dish: a second call returns at once. The saved guest index must be 0 or 1, as it
// selects the cap.
void Island::showCap() {
    if (!_dishWaiting) return;
    _dishWaiting = false;
    const int index = GameSaveData::getInstance()->getGuestIndex();
    if (index < 0 || index > 1) return;
    GXSkeletonAnimation* cap = _caps[static_cast<size_t>(index)];
    if (cap) {
        cap->setVisible(true);
        cap->noClickMoveEffect();
        cap->setOnClick([this, cap](Node*, GXTouchEvent*) { onCapTouchClick(cap); });
        // Taps are held off until the pop has ended, so the cover cannot be opened while it is
        // still appearing.
        cap->setEnabled(false, false);
        Interaction::show(cap, kShowPop, 0, 1, kCapPopFade, nullptr,
                          CallFunc::create([cap] { cap->setEnabled(true, false); }));
    }
    // The view rests for 1 second and then glides for 2, reaching the tables 3 seconds after the
    // cover starts to pop.
    Action* scroll = Sequence::create(
        {DelayTime::create(kServeWait), Ease::create(MoveTo::create(kServeMove, tablesPosition()), Easing::QuadOut)});
    scroll->setTag(kServeScrollTag);
    runAction(scroll);
    if (cap) {
        initArrowTip(cap);
        beginArrowTip(cap);
    }
    setCanOperate(true);
}

// Gives the cap one hidden arrow. A cap that already has a child of that name is left alone, so
// serving at the same table again adds no second arrow; beginArrowTip makes it visible.
void Island::initArrowTip(GXSkeletonAnimation* cap) {
    if (!cap || cap->getChildByName(kArrowName)) return;
    TipArrowSprite* arrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture, kArrowPlace, 0, 1.0f);
    if (!arrow) return;
    arrow->setName(kArrowName);
    arrow->setVisible(false);
    arrow->updateRotation(kArrowRest);
    cap->addChild(arrow, kArrowZ);
}

void Island::beginArrowTip(GXSkeletonAnimation* cap) {
    // The cast gives null both for a missing child and for one of another type, and either way
    // nothing is played.
    auto* arrow = cap ? dynamic_cast<TipArrowSprite*>(cap->getChildByName(kArrowName)) : nullptr;
    if (!arrow) return;
    arrow->stopTipAni();
    arrow->setVisible(true);
    arrow->playTipAni(kArrowNudge, true, 4, 2, 1);
}

void Island::endArrowTip(GXSkeletonAnimation* cap) {
    auto* arrow = cap ? dynamic_cast<TipArrowSprite*>(cap->getChildByName(kArrowName)) : nullptr;
    if (arrow) arrow->stopTipAni();
}

// Opens the cover once, as its touches go off straight away. Three things then overlap: the
// guest's happy animation, the opening cover and the dish popping up under it 0.1 seconds later.
// doEat follows when the happy animation ends, whatever the cover is doing.
void Island::onCapTouchClick(GXSkeletonAnimation* cap) {
    Common::sound.play("P103:008");
    cap->setEnabled(false, false);
    Guest* guest = currentGuest();
    const int index = GameSaveData::getInstance()->getGuestIndex();
    if (guest) {
        // The reference keeps the guest object alive through the wait, so that its parent can
        // still be checked even if it has been taken off the island.
        RefPtr<Guest> held(guest);
        const float happy = guest->playAnimationHappySit();
        runActionDelay(happy, [this, held] {
            // Going home empties the boat while this waits: a guest that has left eats nothing.
            if (held->getParent() == _layout) doEat();
        });
    }
    cap->playAnimation("aniOpen", false, 0);
    const sFoodSaveData* result = GameSaveData::getInstance()->getTmpData();
    if (index >= 0 && index <= 1 && result) {
        if (GXSprite* dish = _dishes[static_cast<size_t>(index)]) {
            GameUtils::changeAndScaleFood(dish, result->fileName.c_str(), result->id);
            // Saved after the picture has been changed and before the pop begins, so the stored
            // scale is the one belonging to this dish.
            dish->saveCurrentScale();
            Interaction::show(dish, kShowPop, kDishPopDelay, 1, kCapPopFade, nullptr, nullptr);
        }
    }
    // Without an aniOpen animation the delay is 0, and the cover is hidden without waiting.
    const Animation* open = cap->getAnimation("aniOpen");
    cap->runActionDelay(open ? open->duration() : 0, [cap] { cap->setVisible(false); });
    endArrowTip(cap);
}

// Plays the meal and then, in one sequence, clears it away and brings out the tip bubble. If the
// meal lasts 3 seconds, the dish disappears at 3 and the bubble comes at 4. Without a current
// guest or a table index of 0 or 1 nothing happens.
void Island::doEat() {
    Guest* guest = currentGuest();
    const int index = GameSaveData::getInstance()->getGuestIndex();
    if (!guest || index < 0 || index > 1) return;
    GXSprite* dish = _dishes[static_cast<size_t>(index)];
    const int id = guest->getGameType();
    const sFoodSaveData* result = GameSaveData::getInstance()->getTmpData();
    // The cooked dish's own id wins, 0 included; a negative id or no saved result falls back on
    // the guest's game type. So a saved 72 is drunk, while a saved -1 with game type 12 is eaten.
    const int dishId = result && result->id >= 0 ? result->id : id;
    // The comparison is strict: a score of exactly kScoreC plays the unhappy version.
    const bool happy = guest->getScore() > kScoreC;
    float length = 0;
    if (dishId >= kFirstDrink && dishId <= kLastDrink && dish) {
        length = guest->playAnimationDrink(happy, dish);
        // A drink leaves the table at once, since the sprite is handed to the guest's drinking
        // animation. Food stays on show until the eating is over.
        dish->setVisible(false);
    } else {
        length = guest->playAnimationEat(happy);
    }
    RefPtr<Guest> held(guest);
    // The sequence runs on the island, not on the guest, so it goes on even if the guest is
    // removed. That is why each of its two callbacks checks the guest's parent again.
    runAction(Sequence::create({DelayTime::create(length), CallFunc::create([this, held, dish] {
                                    if (held->getParent() != _layout) return;
                                    held->clearDrink();
                                    if (dish) {
                                        dish->setVisible(false);
                                        GameUtils::playParticle(dish, "particles/star.plist", Vec2(),
                                                                dish->getLocalZOrder());
                                    }
                                }),
                                DelayTime::create(kAfterEating), CallFunc::create([this, held] {
                                    if (held->getParent() != _layout) return;
                                    // From here on the guest counts as served: finishEndCallBack
                                    // no longer shows its order bubble, and payment becomes due
                                    // when both guests have reached this point.
                                    held->setIsEnd(true);
                                    createTipBubble(held.get());
                                })}));
}

// The bubble and the guest's body both lead to onTipBubbleClick, so either can be tapped.
// _tipBubbleActive is raised last and lets that handler accept a tap.
void Island::createTipBubble(Guest* guest) {
    guest->createTipBubble();
    if (ThinkBubble* tip = guest->getTipBubble()) {
        if (tip->getSkeleton()) tip->getSkeleton()->setName("tip_" + std::to_string(guest->getTag()));
        tip->setOnThinkBubbleClickCallBack([this](Node* node, GXTouchEvent* event) { onTipBubbleClick(node, event); });
        tip->setCanClick(true);
    }
    guest->noClickMoveEffect();
    guest->setEnabled(true, false);
    guest->setTouchSwallowsTouches(false);
    guest->setOnClick([this](Node* node, GXTouchEvent* event) { onTipBubbleClick(node, event); });
    _tipBubbleActive = true;
}

void Island::onTipBubbleClick(Node* node, GXTouchEvent* /*event*/) {
    if (!_tipBubbleActive) return;
    // The cast succeeds only when the guest itself was tapped; the bubble's action is then started
    // from here.
    if (auto* guest = dynamic_cast<Guest*>(node)) guest->doThinkBubbleClickAction();
    _tipBubbleActive = false;
    setCanOperate(false);
    Action* scroll = Sequence::create(
        {DelayTime::create(kServeWait), Ease::create(MoveTo::create(kServeMove, tablesPosition()), Easing::QuadOut)});
    scroll->setTag(kServeScrollTag);
    runAction(scroll);
    openFinish();
    if (Guest* guest = currentGuest()) {
        guest->setOnClick({});
        if (guest->getTipBubble()) {
            // Its tap is played out first; then the bubble goes for good, so that nothing brings it back later.
            guest->runActionDelay(kTipForgotten, [guest] { guest->removeTipBubble(); });
        }
    }
}

// Swaps the island music for the result tune and opens the result screen. An action looks every
// 0.1 seconds whether the tune has ended and then brings the island music back. An earlier watch
// is stopped first, so two never poll together. The pig is hidden here and returns in
// finishEndCallBack.
void Island::openFinish() {
    GXUtils::stopBackgroundMusic();
    Common::sound.play(kResultMusic);
    stopActionByTag(kMusicWatchTag);
    Action* watch = RepeatForever::create(Sequence::create({DelayTime::create(kMusicCheck), CallFunc::create([this] {
                                                                if (Common::sound.isPlaying(kResultMusic)) return;
                                                                // The watch has to end itself here, otherwise it
                                                                // would start the music afresh every 0.1 seconds.
                                                                stopActionByTag(kMusicWatchTag);
                                                                Common::sound.playBackgroundMusic(kIslandMusic);
                                                            })}));
    watch->setTag(kMusicWatchTag);
    runAction(watch);
    MapManager* manager = MapManager::getInstance();
    manager->showFinish([this] { finishBeginCallBack(); }, [this] { beginProgrsssCallBack(); },
                        [this] { endProgrsssCallBack(); }, [this] { finishEndCallBack(); });
    manager->hidePig();
}

void Island::finishBeginCallBack() {
    if (_finishBeginCallback) _finishBeginCallback();
}

void Island::beginProgrsssCallBack() {
    if (Guest* guest = currentGuest()) guest->playAnimationScore();
}

void Island::endProgrsssCallBack() {
    Common::sound.play("P103:003");
    if (Guest* guest = currentGuest()) guest->playAnimationScoreEnd();
    const int index = GameSaveData::getInstance()->getGuestIndex();
    // The node names count from 1 and the saved index from 0, so guest 0 gets effect_01.
    Node* spot = _layout->getSubNode("effect_0" + std::to_string(index + 1));
    Node* seats = _layout->getSubNode("guestPos");
    if (spot && seats && seats->getParent()) {
        // The flowers burst where the spot lies, from the seat markers' layer.
        ParticleSystem* flowers =
            GameUtils::playParticle(seats, "particles/flower.plist", Vec2(), spot->getLocalZOrder());
        if (flowers) flowers->setPosition(inLayout(spot));
    }
}

// Hands the island back after the result: controls, pig, music, score and the waiting guests'
// bubbles. Payment is only tried 1.5 seconds later and goes ahead if both guests are served; after
// the first guest it simply does nothing.
void Island::finishEndCallBack() {
    setCanOperate(true);
    MapManager::getInstance()->showPig();
    // The result may close before its tune is over. Were the watch left running, it would start
    // the island music a second time later on.
    stopActionByTag(kMusicWatchTag);
    Common::sound.playBackgroundMusic(kIslandMusic);
    Common::sound.setVolumeFadeTo(kIslandMusic, kMusicFade, 1, 0, false);
    _dishWaiting = false;
    showNewScore();
    setCanCliclkGuest(true);
    for (Guest* guest : guests()) {
        if (!guest->getIsEnd()) guest->showBubble();
    }
    runActionDelay(kBeforePaying, [this] {
        // Tested after the delay, not before it, because the guests may have gone home in the
        // meantime.
        if (!GameSaveData::getInstance()->isAllGuestEnd() || GameSaveData::getInstance()->getGuest().empty()) return;
        removeScore();
        doPay();
    });
    if (_finishEndCallback) _finishEndCallback();
}

// Turns both scores into coins and puts out the matching pile. Grades 4 and 2 give 9 + 5 = 14,
// which is not above 14, so pile 3 is shown from index 2 of _coinPiles.
void Island::doPay() {
    Common::sound.play("P104:006");
    int total = 0;
    for (Guest* guest : guests()) total += coinsForGrade(guest->getScore());
    const int pileNumber = pileForTotal(total);
    GXSprite* pile = _coinPiles[static_cast<size_t>(pileNumber - 1)];
    if (!pile) return;
    if (Node* parent = pile->getParent()) {
        if (auto* sparkle = dynamic_cast<ParticleSystem*>(parent->getChildByName("eff_coin"))) {
            sparkle->setVisible(true);
            sparkle->setPositionType(ParticleSystem::PositionType::Relative);
        }
    }
    pile->noClickMoveEffect();
    pile->setEnabled(false, false);
    // The tag carries the total to onCoinClick, which launches that many coins. Giving the pile
    // another tag before the tap would change what is paid.
    pile->setTag(total);
    pile->setOnClick([this, pile](Node*, GXTouchEvent* event) { onCoinClick(pile, event); });
    Interaction::show(pile, kShowPop, 0, 1, kCapPopFade, nullptr,
                      CallFunc::create([pile] { pile->setEnabled(true, false); }));
}

void Island::onCoinClick(GXSprite* pile, GXTouchEvent* /*event*/) {
    if (Node* parent = pile->getParent()) {
        if (Node* sparkle = parent->getChildByName("eff_coin")) sparkle->setVisible(false);
    }
    // The handler is dropped and the pile hidden before the coins start, so one pile pays out
    // once.
    pile->setOnClick({});
    pile->setVisible(false);
    Common::sound.play("P104:007");
    runCoinAction(pile->getTag());
}

// Sends out one coin per unit of gold, each setting off 0.1 seconds after the one before.
// Whichever pile was tapped, the coins start from the first pile's place. payEnd comes after the
// flight, or after the pig's level-up if the gold caused one.
void Island::runCoinAction(int count) {
    setCanOperate(false);
    GXSprite* first = _coinPiles.front();
    Node* parent = first ? first->getParent() : nullptr;
    if (!parent) return;
    const Vec2 start = first->getPosition();
    // The pig's position is converted into the coordinates of the coins' parent, because MoveTo
    // works in the parent's space. It is taken once and shared by all the coins.
    const Vec2 target = parent->convertToNodeSpace(MapManager::getInstance()->getPigPostion());
    for (int i = 0; i < count; ++i) {
        GXSkeletonAnimation* coin = GXSkeletonAnimation::createWithFile("game/skeleton/p104/coin", 1.0f);
        if (!coin) continue;
        coin->playAnimation("aniIdle", true, 0);
        coin->setPosition(start);
        parent->addChild(coin, first->getLocalZOrder());
        // The last coin to leave is also the last to land, as all fly equally long; its landing
        // gives control back.
        const bool last = i == count - 1;
        coin->runAction(Sequence::create(
            {DelayTime::create(kCoinStagger * static_cast<float>(i)),
             Ease::create(MoveBy::create(kCoinBurst, GameUtils::randomPostion(kCoinSpreadMin, kCoinSpreadMax)),
                          Easing::BackOut),
             DelayTime::create(kCoinRest), Ease::create(MoveTo::create(kCoinFlight, target), Easing::BackOut),
             CallFunc::create([this, last] {
                 MapManager* manager = MapManager::getInstance();
                 // Gold is added as each coin lands, not when the pile is tapped, so the total and
                 // the pig's display rise together. A true result starts the level-up and sets the
                 // flag read after the flight.
                 if (GameSaveData::getInstance()->addGold(1)) {
                     Common::sound.play("P104:001");
                     _levelUpPending = true;
                     manager->showPigLevelUp();
                     manager->hidePig();
                 }
                 manager->updatePig();
                 if (last) setCanOperate(true);
             }),
             FadeOut::create(kCoinFade), RemoveSelf::create()}));
    }
    // For 16 coins the last starts at 1.5 seconds, lands at 2.4 and is gone at 2.5; this runs at
    // 2.6. By then each landing has had its chance to set _levelUpPending.
    runActionDelay(kCoinStagger * static_cast<float>(count) + kAfterCoins, [this] {
        // Going home empties the boat while the coins fly: there is then no one to walk back.
        if (GameSaveData::getInstance()->getGuest().empty()) return;
        if (_levelUpPending) {
            // Cleared before the callback is handed over, so that the next payment does not wait
            // for a level-up that is already past.
            _levelUpPending = false;
            MapManager::getInstance()->setPigLevelUpEndCallBack([this] { payEnd(); });
        } else {
            payEnd();
        }
    });
}

// Stops what is sounding now and also switches the guests' sound off. openGuestSound undoes only
// the switch and does not restart the stopped sounds.
void Island::stopGuestSound() {
    for (Guest* guest : guests()) {
        guest->stopAllAnimationSound();
        guest->setSoundOn(false);
    }
}

void Island::openGuestSound() {
    for (Guest* guest : guests()) guest->setSoundOn(true);
}

}  // namespace marevo
