/*
 * Runs the kitchen half of the landscape: two chefs, the sliding wardrobe, the name panel and the
 * book button. Quick swipes on the layer open or close the wardrobe or lead back to the island
 * through the change callback. P000 frames each visit: reInit when the kitchen has arrived,
 * outBegin when it starts to leave and outEnd when it is gone. Most motions disable what they move
 * and enable it again in a delayed callback, which holds a weak reference because the kitchen may
 * be freed first. _currentChef and _otherChef name roles, not genders, and trade places at each
 * change.
 */
#include "restaurant/kitchen/kitchen.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "data/message_template.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/kitchen/dress_up.h"
#include "restaurant/people/chef.h"

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/p001_kitchen.json";
constexpr float kTouchTimeLimit = 0.5f;
constexpr float kDragRatio = 20, kDragCross = 50, kDragDistance = 10;
constexpr Rect kChefHitRect{-150, 0, 300, 400};
constexpr float kRunOffScreen = 200;
constexpr float kRunTimeScale = 1.4f;
constexpr float kRunSeconds = 3.0f;
constexpr int kHappyChance = 70;
constexpr float kNameHiddenY = 75, kNameShownY = -75;
constexpr float kNameSeconds = 0.5f;
constexpr float kWardrobeSeconds = 0.75f;
constexpr float kWardrobeSlide = 520;
constexpr float kMoveAside = 300;

FiniteTimeAction* eased(float seconds, Vec2 to) { return Ease::create(MoveTo::create(seconds, to), Easing::QuadOut); }

// A missing track entry counts as length 0, so the step that waits for the animation follows
// without a delay.
float lengthOf(const std::shared_ptr<TrackEntry>& entry) { return entry ? entry->animationEnd() : 0; }

// The x of the right screen edge, with an origin that need not be 0: origin 40 and width 1024 give
// 1064.
float visibleRight() {
    Director& director = Director::instance();
    return director.getVisibleOrigin().x + director.getVisibleSize().width;
}

}  // namespace

Kitchen* Kitchen::create() {
    auto* kitchen = new (std::nothrow) Kitchen();
    if (!kitchen) return nullptr;
    if (!kitchen->init()) {
        delete kitchen;
        return nullptr;
    }
    kitchen->autorelease();
    return kitchen;
}

Kitchen::Kitchen() = default;
// Defined here, where dress_up.h is included, so that the smart pointer _dressUp is destroyed with
// the full DressUp type known.
Kitchen::~Kitchen() = default;

// Fails when the layout, a chef, one of the two places or the wardrobe is missing. The name panel,
// the book button, the front picture and the hint are optional, which is why later code checks
// them for null.
bool Kitchen::init() {
    if (!GXLayer::init()) return false;
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return false;
    addChild(_layout);
    noClickMoveEffect();
    setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onLayerTouchBegin(node, event); });
    setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onLayerWillMoveTo(node, event); });
    setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onLayerTouchEnded(node, event); });

    _namePanel = _layout->getSubLayer("nameLayer1");
    if (_namePanel) _namePanel->saveCurrentPosition();
    hideName();
    _bookLayer = _layout->getSubLayer("bookLayer");
    if (Node* second = _layout->getSubNode("nameLayer2")) _secondNamePlace = second->getPosition();

    _bookButton = _layout->getSubSkeleton("KPBook");
    if (_bookButton) {
        _bookButton->setVisible(false);
        _bookButton->noClickMoveEffect();
        _bookButton->setOnClick([this](Node* node, GXTouchEvent* event) { onBookClick(node, event); });
    }

    const bool boy = GameSaveData::getInstance()->getCurChefIsBoy();
    // The saved choice decides which chef starts as the current one. setRoleName reads
    // _currentChef, so it can run only after this.
    _currentChef = Chef::create(boy ? kModelBoyChef : kModelGirlChef);
    _otherChef = Chef::create(boy ? kModelGirlChef : kModelBoyChef);
    if (!_currentChef || !_otherChef) return false;
    _currentChef->setVisible(false);
    setRoleName();

    Node* front = _layout->getSubNode("boy");
    Node* back = _layout->getSubNode("girl");
    if (!front || !back || !front->getParent() || !back->getParent()) return false;
    // The nodes "boy" and "girl" serve as the front and the back place, whatever the chef's
    // gender: the current chef goes to the front one.
    front->addChild(_currentChef);
    back->addChild(_otherChef);
    _baseZ = front->getParent()->getLocalZOrder();
    // One step above and one below the common order. With a base of 5 the front place's parent
    // gets 6 and the back one's 4, which leaves 5 for things between the chefs.
    front->getParent()->setLocalZOrder(_baseZ + 1);
    back->getParent()->setLocalZOrder(_baseZ - 1);
    for (Chef* chef : {_currentChef, _otherChef}) {
        // Saved before anything moves the chef; reInit runs the current chef to this point and
        // changeCurrentChef sets both chefs by it.
        chef->saveCurrentPosition();
        chef->setScaleX(-chef->getScaleX());
        chef->noClickMoveEffect();
        chef->setOnClick([this](Node* node, GXTouchEvent* event) { onChefTouchClick(node, event); });
        chef->setCustomizeTouchRect(kChefHitRect, true);
    }
    for (const char* icon : {"boyicon", "girlicon"})
        if (Node* node = _layout->getSubNode(icon)) node->setVisible(false);

    _wardrobe = _layout->getSubLayer("chestLayer");
    if (!_wardrobe) return false;
    // The user tag is the wardrobe's open flag: 0 closed, 1 open. isGarderobeOpen reads it.
    _wardrobe->setUserTag(0);
    // Aligned with the left screen edge before it is saved, so that hideGarderobe brings the
    // wardrobe back to that edge on any screen width.
    _wardrobe->setPositionX(Director::instance().getVisibleOrigin().x);
    _wardrobe->saveCurrentPosition();
    _dressUp.reset(DressUp::create(_wardrobe));
    if (_dressUp) _dressUp->setDressUpModel(_currentChef);

    _front = _layout->getSubSprite("front_01");
    if (_front) _front->saveCurrentPosition();
    _swipeHint = _layout->getSubSprite("hint_slide");
    // Hidden by opacity while its animation already loops; showArrowTip only has to raise the
    // opacity.
    if (_swipeHint) _swipeHint->setOpacity(0);
    _layout->playAnimation("hintSlide", false, true, nullptr, nullptr);
    return true;
}

void Kitchen::onEnterTransitionDidFinish() {
    GXLayer::onEnterTransitionDidFinish();
    scheduleUpdate();
}

// Measures how long a touch has lasted. At the limit it stops itself and pins the time to exactly
// 0.5: 0.49 plus a frame of 0.02 becomes 0.5, which onLayerTouchEnded rejects with its >= test.
void Kitchen::update(float dt) {
    _touchTime += dt;
    if (_touchTime > kTouchTimeLimit) {
        _touchTime = kTouchTimeLimit;
        unscheduleUpdate();
    }
}

void Kitchen::changFunc() {
    if (_changeCallback) _changeCallback();
}

// Works out where the kitchen stands with the wardrobe open, from its present x and the distance
// between two layout marks. At x 512, with marks at 300 and 100, that is 712. It has to be called
// while the kitchen is at its resting place.
void Kitchen::resetPos() {
    Node* a = _layout->getSubNode("ui_01");
    Node* b = _layout->getSubNode("ui_02");
    _openX = getPositionX() + (a && b ? a->getPositionX() - b->getPositionX() : 0);
}

void Kitchen::restore() {
    _layout->restoreSavedPosition(0);
    _layout->restoreSavedScale(0);
    _layout->setOpacity(255);
    setVisible(false);
}

void Kitchen::setChefEnable(bool enabled) {
    _currentChef->setEnabled(enabled, true);
    _otherChef->setEnabled(enabled, true);
}

bool Kitchen::isGarderobeOpen() const { return _wardrobe && _wardrobe->getUserTag() == 1; }

// ---- Swipes ----

bool Kitchen::onLayerTouchBegin(Node*, GXTouchEvent*) {
    _touchTime = 0;
    scheduleUpdate();
    return true;
}

// Ends the touch as soon as it has gone far enough sideways, so a swipe takes effect without
// waiting for the finger to lift. The answer is always false: the layer itself does not move with
// the finger.
bool Kitchen::onLayerWillMoveTo(Node*, GXTouchEvent* event) {
    if (event && (event->isDragOutLeft(kDragRatio, kDragCross, kDragDistance) ||
                  event->isDragOutRight(kDragRatio, kDragCross, kDragDistance))) {
        unscheduleUpdate();
        if (event->touch) endThisTouch(event->touch);
    }
    return false;
}

// Only swipes shorter than half a second count. To the left, an open wardrobe is closed first, and
// the next swipe left leaves for the island; to the right, a closed wardrobe opens.
void Kitchen::onLayerTouchEnded(Node*, GXTouchEvent* event) {
    unscheduleUpdate();
    if (!event || _touchTime >= kTouchTimeLimit) return;
    if (event->isDragOutLeft(kDragRatio, kDragCross, kDragDistance)) {
        if (isGarderobeOpen()) {
            hideGarderobe();
        } else {
            changFunc();
        }
    } else if (event->isDragOutRight(kDragRatio, kDragCross, kDragDistance) && !isGarderobeOpen()) {
        showGarderobe();
    }
}

// ---- Arrival and departure ----

void Kitchen::reInit() {
    showArrowTip();
    // A run-in from the visit before may still be going, since outEnd does not stop it; two at
    // once would pull the chef both ways.
    _currentChef->stopActionByTag(kRunInTag);
    // Clicks on the chefs are ignored until the run-in has ended.
    _chefReady = false;
    setChefEnable(false);
    Vec2 world = _currentChef->getPositionWorld();
    // The chef starts 200 beyond the right screen edge, at 1224 when the edge is at 1024, and
    // keeps its height.
    _currentChef->setPositionWorld(Vec2(visibleRight() + kRunOffScreen, world.y));
    _currentChef->setVisible(true);
    _currentChef->playAnimationRun(kRunTimeScale);
    WeakRef<Kitchen> self(this);
    Action* runIn =
        Sequence::create({MoveTo::create(kRunSeconds, _currentChef->getSavedPosition()), CallFunc::create([self] {
                              if (!self) return;
                              self->_chefReady = true;
                              self->_currentChef->resetTimeScale();
                              // Only the other chef becomes touchable here. The current one is
                              // enabled when the wardrobe opens and disabled when it closes.
                              self->_otherChef->setEnabled(true, true);
                              self->_currentChef->playAnimationIdle();
                          })});
    runIn->setTag(kRunInTag);
    _currentChef->runAction(runIn);
    showBook();
    showName();
}

void Kitchen::outBegin() {
    _currentChef->resetTimeScale();
    // A chef that has hardly come in is taken away at once. With the edge at 1024 this applies
    // from x 824 on; one further in stays visible during the trip until outEnd hides it.
    if (_currentChef->getPositionWorld().x >= visibleRight() - kRunOffScreen) {
        _currentChef->setVisible(false);
        _currentChef->stopActionByTag(kRunInTag);
    }
}

// The kitchen is out of view by now, so the chef can be hidden and set back beyond the right edge
// without being seen to jump.
void Kitchen::outEnd() {
    hideBook();
    hideName();
    _currentChef->setVisible(false);
    const Vec2 world = _currentChef->getPositionWorld();
    _currentChef->setPositionWorld(Vec2(visibleRight() + kRunOffScreen, world.y));
}

// ---- The chefs ----

void Kitchen::onChefTouchClick(Node* node, GXTouchEvent*) {
    if (!_chefReady) return;
    if (node == _currentChef) {
        // A draw below 70 plays the happy animation, the rest the greeting.
        if (GXUtils::randomInt(100) < kHappyChance) {
            _currentChef->playAnimationHappy();
        } else {
            _currentChef->playAnimationHello();
        }
    } else if (node == _otherChef) {
        Common::sound.play("P001:004");
        changeCurrentChef(_otherChef);
    }
}

// Swaps the two chefs whatever the argument is. The pointers are exchanged first, so that the
// saved choice, the wardrobe lists and the name that follow all go by the new current chef.
void Kitchen::changeCurrentChef(Chef*) {
    // The two animations take turns, because the chefs stay in their own places and the places
    // change sides each time.
    const char* animation = _nextIsChange01 ? "change01" : "change02";
    _nextIsChange01 = !_nextIsChange01;
    std::swap(_currentChef, _otherChef);
    GameSaveData::getInstance()->setCurChefIsBoy(_currentChef->getModelNO() == kModelBoyChef);
    if (_dressUp) _dressUp->setDressUpModel(_currentChef);
    // With the wardrobe open the chefs stand aside; the places' own positions bring them back.
    _currentChef->setPosition(_currentChef->getSavedPosition());
    _otherChef->setPosition(_otherChef->getSavedPosition() + (isGarderobeOpen() ? Vec2(kMoveAside, 0) : Vec2()));
    _layout->playAnimation(animation, false, false, nullptr, nullptr);
    const float length = _layout->getAnimationDuration(animation);
    // No touch may reach the layer during the change, so a swipe cannot open the wardrobe halfway
    // through. The drawing order is exchanged only when the animation has ended.
    setEnabled(false, false);
    WeakRef<Kitchen> self(this);
    runActionDelay(length, [self] {
        if (!self) return;
        self->setEnabled(true, false);
        self->_currentChef->setEnabled(false, true);
        self->placeChefsFront();
    });
    changeName();
}

void Kitchen::placeChefsFront() {
    // The order is set on the parent of the place, two levels above the chef, the same nodes that
    // init raised and lowered.
    if (Node* place = _currentChef->getParent(); place && place->getParent())
        place->getParent()->setLocalZOrder(_baseZ + 1);
    if (Node* place = _otherChef->getParent(); place && place->getParent())
        place->getParent()->setLocalZOrder(_baseZ - 1);
}

// ---- The name panel ----

void Kitchen::hideName() {
    Node* name = _namePanel ? _namePanel->getChildByName("name") : nullptr;
    if (!name) return;
    // Also cancels a showName that is still waiting or sliding and would bring the name back.
    name->stopAllActions();
    name->setPositionY(kNameHiddenY);
}

// Waits half a second, then slides the name in from y 75 to -75 in another half second.
void Kitchen::showName() {
    Node* name = _namePanel ? _namePanel->getChildByName("name") : nullptr;
    if (!name) return;
    const bool boy = _currentChef->getModelNO() == kModelBoyChef;
    if (Node* label = name->getChildByName("boy")) label->setVisible(boy);
    if (Node* label = name->getChildByName("girl")) label->setVisible(_currentChef->getModelNO() == kModelGirlChef);
    name->runAction(Sequence::create(
        {DelayTime::create(kNameSeconds),
         Ease::create(MoveTo::create(kNameSeconds, Vec2(name->getPositionX(), kNameShownY)), Easing::QuartOut)}));
}

void Kitchen::changeName() {
    Node* name = _namePanel ? _namePanel->getChildByName("name") : nullptr;
    if (!name) return;
    const float x = name->getPositionX();
    WeakRef<Kitchen> self(this);
    // The old name slides out, the text changes while it is out of sight, and the new one slides
    // in: one second in all. setRoleName reads the current chef at the halfway point.
    name->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kNameSeconds, Vec2(x, kNameHiddenY)), Easing::QuartOut), CallFunc::create([self] {
             if (self) self->setRoleName();
         }),
         Ease::create(MoveTo::create(kNameSeconds, Vec2(x, kNameShownY)), Easing::QuartOut)}));
}

// Shows the label of the current chef's gender and fills only that one; the hidden label keeps its
// old text until its turn comes.
void Kitchen::setRoleName() {
    Node* name = _namePanel ? _namePanel->getChildByName("name") : nullptr;
    if (!name) return;
    auto* boy = dynamic_cast<Label*>(name->getChildByName("boy"));
    auto* girl = dynamic_cast<Label*>(name->getChildByName("girl"));
    const bool isBoy = _currentChef->getModelNO() == kModelBoyChef;
    if (boy) {
        boy->setVisible(isBoy);
        if (isBoy) boy->setString(MessageTemplate::textOf("p001:boy"));
    }
    if (girl) {
        girl->setVisible(!isBoy);
        if (!isBoy) girl->setString(MessageTemplate::textOf("p001:girl"));
    }
}

// ---- The wardrobe ----

void Kitchen::showGarderobe() {
    if (isGarderobeOpen() || !_wardrobe) return;
    if (_dressUp) _dressUp->runShowAllAction();
    hideArrowTip();
    Common::sound.play("P001:001");
    // Set at the start of the slide, so isGarderobeOpen tells where the wardrobe is heading, not
    // whether it has arrived.
    _wardrobe->setUserTag(1);
    _currentChef->setEnabled(true, true);
    // The layer takes no swipes during the slide. The other chef moves by a relative 300, so a
    // close begun halfway, at +150, would leave it at -150.
    setEnabled(false, false);
    const float shift = [this] {
        Node* a = _layout->getSubNode("ui_01");
        Node* b = _layout->getSubNode("ui_02");
        return a && b ? a->getPositionX() - b->getPositionX() : 0.0f;
    }();
    WeakRef<Kitchen> self(this);
    runAction(Sequence::create({eased(kWardrobeSeconds, Vec2(_openX, getPositionY())), CallFunc::create([self] {
                                    if (self) self->setEnabled(true, false);
                                })}));
    _wardrobe->runAction(
        eased(kWardrobeSeconds, Vec2(_wardrobe->getPositionX() + kWardrobeSlide - shift, _wardrobe->getPositionY())));
    if (_front) _front->runAction(eased(kWardrobeSeconds, _front->getSavedPosition() + Vec2(kMoveAside, 0)));
    _otherChef->runAction(eased(kWardrobeSeconds, _otherChef->getPosition() + Vec2(kMoveAside, 0)));
    if (_namePanel) _namePanel->runAction(eased(kWardrobeSeconds, _secondNamePlace));
}

void Kitchen::hideGarderobe() {
    if (!isGarderobeOpen()) return;
    showArrowTip();
    Common::sound.play("P001:002");
    _wardrobe->setUserTag(0);
    _currentChef->setEnabled(false, true);
    setEnabled(false, false);
    WeakRef<Kitchen> self(this);
    runAction(Sequence::create({eased(kWardrobeSeconds, getSavedPosition()), CallFunc::create([self] {
                                    if (self) self->setEnabled(true, false);
                                })}));
    _wardrobe->runAction(eased(kWardrobeSeconds, _wardrobe->getSavedPosition()));
    if (_front) _front->runAction(eased(kWardrobeSeconds, _front->getSavedPosition()));
    if (_namePanel) _namePanel->runAction(eased(kWardrobeSeconds, _namePanel->getSavedPosition()));
    // Undoes the relative step of showGarderobe. It starts from the present position, because a
    // change of chefs may have put the other one in this role meanwhile.
    _otherChef->runAction(eased(kWardrobeSeconds, _otherChef->getPosition() - Vec2(kMoveAside, 0)));
}

void Kitchen::showArrowTip() {
    if (_swipeHint) _swipeHint->setOpacity(255);
}

void Kitchen::hideArrowTip() {
    if (_swipeHint) _swipeHint->setOpacity(0);
}

// Uses visibility, not opacity, so the hint returns after the photo as showArrowTip or
// hideArrowTip had left it.
void Kitchen::hideThingsBeforePhoto() {
    if (_swipeHint) _swipeHint->setVisible(false);
    if (_bookLayer) _bookLayer->setVisible(false);
}

void Kitchen::showThingsAfterPhoto() {
    if (_swipeHint) _swipeHint->setVisible(true);
    if (_bookLayer) _bookLayer->setVisible(true);
}

// ---- The book button ----

void Kitchen::showBook() {
    if (!_bookButton) return;
    Common::sound.play("Common:006");
    _bookButton->setVisible(true);
    _bookButton->setEnabled(false, true);
    const float length = lengthOf(_bookButton->playAnimation("aniIn", false, 0));
    WeakRef<GXSkeletonAnimation> button(_bookButton);
    _bookButton->runActionDelay(length, [button] {
        if (!button) return;
        button->setEnabled(true, true);
        button->playAnimation("aniIdle", true, 0);
    });
}

void Kitchen::onBookClick(Node*, GXTouchEvent*) {
    if (!_bookButton) return;
    Common::sound.play("Common:006");
    // Stays disabled while the book is open, so a second tap cannot open it again.
    // bookMenuHideCallBack enables it after the closing animation.
    _bookButton->setEnabled(false, true);
    _bookButton->playAnimation("aniTap", false, 0);
    WeakRef<Kitchen> self(this);
    // Set before the book is shown, so that the callback is in place however soon the book is
    // hidden. The weak reference covers a kitchen freed in the meantime.
    MapManager::getInstance()->setBookHideCallBack([self] {
        if (self) self->bookMenuHideCallBack();
    });
    MapManager::getInstance()->showBook();
}

void Kitchen::bookMenuHideCallBack() {
    if (!_bookButton) return;
    const float length = lengthOf(_bookButton->playAnimation("aniTapback", false, 0));
    WeakRef<GXSkeletonAnimation> button(_bookButton);
    _bookButton->runActionDelay(length, [button] {
        if (!button) return;
        button->setEnabled(true, true);
        button->playAnimation("aniIdle", true, 0);
    });
}

void Kitchen::hideBook() {
    if (!_bookButton) return;
    Common::sound.play("Common:006");
    // Drops a delayed step of showBook or bookMenuHideCallBack that is still waiting. It would
    // otherwise enable the button again and replace the leaving animation with the idle one.
    _bookButton->stopAllActions();
    _bookButton->setEnabled(false, true);
    _bookButton->playAnimation("aniBack", false, 0);
}

}  // namespace marevo
