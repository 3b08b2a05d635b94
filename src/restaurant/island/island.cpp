/*
 * Builds the island from its layout and moves it sideways under the finger, by its own glide and
 * by timed scrolls. init() looks up the layout's nodes once and keeps raw pointers to them;
 * resetPos() must then set the limits before a drag can be clamped sensibly. The touch handlers
 * and update() share _touching, _atEdge, _snapBack and the velocities: a drag measures the speed,
 * and the release either calls the change function or lets the island glide and settle.
 * outBegin(), outEnd() and reInit() take it through a kitchen trip, while the guests stay in
 * GameSaveData.
 */
#include "restaurant/island/island.h"

#include "core/game_save_data.h"
#include "core/p_base.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/people/chef.h"
#include "restaurant/people/guest.h"
#include "restaurant/people/think_bubble.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace marevo {
namespace {

// A drag of this many pixels stops the scroll that brings the tables in.
constexpr float kDragStopsScroll = 50;
// The glide after a release: speeds under this stop, and each frame keeps 90 % of the speed.
constexpr float kStillSpeed = 10;
constexpr float kFriction = 0.1f;
// The share of the distance past the inner band that each frame adds to the speed: 20 pixels
// outside add 8 pixels per second.
constexpr float kSpring = 0.4f;
constexpr float kSnapSeconds = 0.5f;

// The slide hint's nudge towards the kitchen.
constexpr float kHintNudge = 60;
constexpr float kHintOut = 0.6f;
constexpr float kHintBack = 0.75f;
constexpr float kArrowPanelReach = 180;

// The opening scroll of a new boat: a look at one end, then the other.
constexpr float kOpeningWait = 1.5f;
constexpr float kOpeningMove = 2;
constexpr float kOpeningPause = 1;
constexpr float kChefArrives = 3.5f;

constexpr int kSeats = 2;
constexpr int kPiles = 4;

template <class T>
T* sub(GXLayerJson* layout, const std::string& name) {
    return layout ? dynamic_cast<T*>(layout->getSubNode(name)) : nullptr;
}

}  // namespace

// Null when init() fails, for instance because the layout did not load. The island comes back
// autoreleased, so a caller that wants to keep it must add it to a parent or retain it.
Island* Island::create() {
    auto* island = new Island();
    if (!island->init()) {
        delete island;
        return nullptr;
    }
    island->autorelease();
    return island;
}

Island::Island() = default;

Island::~Island() {
    // The guests are held by the saved progress and can outlive this layer, so their link to a
    // followed node is cut before the island's nodes go.
    for (const RefPtr<Node>& node : GameSaveData::getInstance()->getGuest()) {
        if (auto* guest = dynamic_cast<Guest*>(node.get())) guest->followNode(nullptr, Vec2(), false, false);
    }
}

bool Island::init() {
    if (!GXLayer::init()) return false;
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return false;
    addChild(_layout);
    noClickMoveEffect();
    setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onLayerTouchBegin(node, event); });
    setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onLayerWillMoveTo(node, event); });
    setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onLayerTouchEnded(node, event); });

    // The seat markers are there for their positions alone; seatOf() still finds them while their
    // parent is hidden.
    if (Node* seats = _layout->getSubNode("guestPos")) seats->setVisible(false);
    if (Node* beach = _layout->getSubNode("island_02")) _guestZ = beach->getLocalZOrder();
    if (Node* hands = _layout->getSubNode("handLayer")) _frontCopyZ = hands->getLocalZOrder();
    _coinsLayer = _layout->getSubNode("coinsLayer");
    if (_coinsLayer) _coinsLayer->setVisible(true);
    for (int n = 1; n <= kPiles; ++n) {
        GXSprite* pile = _layout->getSubSprite("coins0" + std::to_string(n));
        if (pile) pile->setVisible(false);
        // A missing pile is stored as null too, so that pile n stays at index n - 1.
        _coinPiles.push_back(pile);
    }

    _boatLayer = _layout->getSubNode("boatLayer");
    _boat = _layout->getSubSkeleton("boat");
    _boatFront = _layout->getSubSkeleton("boat_f");
    initDayAndNightNode();
    // The saved time of day is shown without sound here; beginIsland() shows it again with sound
    // once the island starts.
    _isDay = GameSaveData::getInstance()->isDay();
    if (_isDay) {
        showDay(false);
    } else {
        showNight(false);
    }

    for (int n = 1; n <= kSeats; ++n) {
        GXSkeletonAnimation* badge = _layout->getSubSkeleton("flag_" + std::to_string(n));
        GXSkeletonAnimation* cap = _layout->getSubSkeleton("cap_0" + std::to_string(n));
        GXSprite* dish = _layout->getSubSprite("food_0" + std::to_string(n));
        for (Node* node : {static_cast<Node*>(badge), static_cast<Node*>(cap), static_cast<Node*>(dish)}) {
            if (node) node->setVisible(false);
        }
        // These three lists are indexed by the guest's tag, 0 or 1. Missing nodes go in as null to
        // keep the indices right, so users must test the entry.
        _badges.push_back(badge);
        _caps.push_back(cap);
        _dishes.push_back(dish);
    }

    _front = _layout->getSubSkeleton("front");
    _frontWay02 = _layout->getSubNode("fway_02");
    _frontWay01 = _layout->getSubNode("fway_01");
    _screenWay02 = _layout->getSubNode("screenway_02");
    _screenWay01 = _layout->getSubNode("screenway_01");
    if (_front && _frontWay01) _front->setPosition(_frontWay01->getPosition());

    _finger = _layout->getSubSkeleton("hintfinger");
    if (_finger) {
        _finger->playAnimation("aniIdle", false, 0);
        _finger->setVisible(false);
    }

    _slideHint = _layout->getSubSprite("hint_slide");
    _layout->playAnimationOnly("hintSlide", false, false, nullptr, nullptr);
    if (_slideHint) {
        _slideHint->setOpacity(255);
        _slideHint->runAction(RepeatForever::create(
            Sequence::create({Ease::create(MoveBy::create(kHintOut, Vec2(-kHintNudge, 0)), Easing::QuadIn),
                              Ease::create(MoveBy::create(kHintBack, Vec2(kHintNudge, 0)), Easing::QuadOut)})));
        // The loop first moves left by the nudge and then back, so the hint starts one nudge to
        // the right: with a layout x of 100 it swings between 160 and 100.
        _slideHint->setPositionX(_slideHint->getPositionX() + kHintNudge);
    }
    _slideHintLayer = _layout->getSubNode("hintslideLayer");
    _arrowPanel = _layout->getSubNode("Panel_arrow");
    updateArrow();
    return true;
}

void Island::onEnterTransitionDidFinish() { GXLayer::onEnterTransitionDidFinish(); }

// ---- Scrolling ----

void Island::resetPos() {
    // The night sky spans the scenery, so its two ends give the limits. Without it the old limits
    // stay.
    GXSprite* sky = _layout->getSubSprite("sky_night");
    if (!sky || !sky->getParent()) return;
    const float s = convertToNodeSpace(sky->getParent()->convertToWorldSpace(sky->getPosition())).x;
    const float h = getLeftWidth();
    const Director& director = Director::instance();
    const float vx0 = director.getVisibleOrigin().x;
    const float vx1 = vx0 + director.getVisibleSize().width;
    _leftSlack = std::fabs((s - h) - vx0);
    _rightSlack = std::fabs((s + h) - vx1);
    const float x = getPositionX();
    // Moving right uncovers the left end and moving left the right end. Standing at x = 0 with 300
    // pixels hidden on both sides, the island may go from -300 to 300 and rests between -270 and
    // 270.
    _maxX = x + _leftSlack;
    _minX = x - _rightSlack;
    _innerMinX = _minX + kInnerBand;
    _innerMaxX = _maxX - kInnerBand;
    _lastX = x;
}

float Island::getLeftWidth() const {
    GXSprite* sky = _layout ? _layout->getSubSprite("sky_night") : nullptr;
    if (!sky) return 0;
    // The sky is measured with its scale: a width of 3000 at scale 0.8 gives 1200.
    return sky->getContentSize().width * sky->getScaleX() * 0.5f;
}

Vec2 Island::tablesPosition() const {
    const Director& director = Director::instance();
    const Vec2 centre =
        director.getVisibleOrigin() + Vec2(director.getVisibleSize().width / 2, director.getVisibleSize().height / 2);
    Node* middle = _layout->getSubNode("screenPoint_M");
    const float x = middle ? middle->getPositionX() : 0;
    // The marker's offset from the middle of the window is taken off the centre. With the centre
    // at 512, a window 1024 wide and the marker at 700, the island goes to 512 + 512 - 700 = 324.
    return Vec2(centre.x + director.getWinSize().width / 2 - x, centre.y);
}

void Island::setCanOperate(bool canOperate) {
    MapManager* manager = MapManager::getInstance();
    // The manager's switch and the island's own touch flag change together, so that buttons and
    // dragging are blocked and released as one.
    manager->setEnable(canOperate);
    _canTouch = canOperate;
    if (canOperate) {
        if (auto* page = dynamic_cast<PBase*>(manager->getLayer())) page->showPopupMenu();
    }
}

bool Island::onLayerTouchBegin(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_canTouch) return false;
    // Each touch starts with a clean verdict. A tap without a move leaves _snapBack set, so an
    // island caught in the outer band still settles on release.
    _snapBack = true;
    _touching = true;
    _atEdge = false;
    // A touch ends the opening scroll at once, while the scroll to the tables goes on until the
    // drag is long enough, so that a mere tap does not stop it.
    stopActionByTag(kOpeningScrollTag);
    return true;
}

bool Island::onLayerWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (std::fabs(event->worldOffset.x) >= kDragStopsScroll) stopActionByTag(kScrollToTablesTag);
    _snapBack = false;
    _atEdge = false;
    const float x = std::clamp(getPositionX() + event->worldDelta.x, _minX, _maxX);
    // With a limit of 300, an x of 290 or more counts as the kitchen edge, 271 to 289 will snap
    // back to 270, and the middle is left to the glide. The right end has a snap-back band but no
    // edge of its own.
    if (x >= _maxX - kEdgeReach) {
        _atEdge = true;
    } else if (x > _innerMaxX || x < _innerMinX) {
        _snapBack = true;
    }
    setPositionX(x);
    return false;
}

void Island::onLayerTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    _touching = false;
    if (_atEdge) {
        // The glide stops for the trip, so nothing moves the island while the kitchen takes over;
        // reInit() schedules the update again.
        unscheduleUpdate();
        stopActionByTag(kServeScrollTag);
        if (_changeFunction) _changeFunction();
        return;
    }
    sceneMoveBack();
}

void Island::sceneMoveBack() {
    // _snapBack is cleared by a drag that ended between the inner limits; the glide in update()
    // handles that case alone.
    if (!_snapBack) return;
    const float x = getPositionX();
    float target = x;
    if (x > _innerMaxX) {
        target = _innerMaxX;
    } else if (x < _innerMinX) {
        target = _innerMinX;
    } else {
        return;
    }
    // Touches are off until the settling move has ended, so a new drag cannot fight with it. The
    // callback at its end must run, or the island stays deaf to touches.
    setEnabled(false, false);
    runAction(
        Sequence::create({Ease::create(MoveTo::create(kSnapSeconds, Vec2(target, getPositionY())), Easing::QuartOut),
                          CallFunc::create([this] { setEnabled(true, false); })}));
}

void Island::update(float dt) {
    updateArrow();
    updateFront();
    const float x = getPositionX();
    if (_touching) {
        // The speed of the frame before is kept as well, because a finger often rests for one
        // frame just before it lifts.
        _previousVelocity = _velocity;
        // A frame without time has no speed of its own: the last one stands.
        if (dt > 0) _velocity = (x - _lastX) / dt;
        _lastX = x;
        return;
    }
    if (std::fabs(_velocity) < kStillSpeed) {
        // If the last frame was still but the one before was fast, the glide takes the earlier
        // speed: 600 followed by 0 still glides at 600. When both were slow, the island stops.
        _velocity = std::fabs(_previousVelocity) >= kStillSpeed ? _previousVelocity : 0;
    }
    // The earlier speed may help only once. Left standing, it would restart the glide each time
    // the speed fell under the limit.
    _previousVelocity = 0;
    float spring = 0;
    if (x < _innerMinX) {
        spring = (_innerMinX - x) * kSpring;
    } else if (x > _innerMaxX) {
        spring = (_innerMaxX - x) * kSpring;
    }
    // Friction counts per frame and movement per second: inside the band a speed of 600 becomes
    // 540, which moves the island 9 pixels in a frame of 1/60 s.
    _velocity = _velocity - _velocity * kFriction + spring;
    float next = x + _velocity * dt;
    if (next > _maxX) {
        next = _maxX;
        // The speed is dropped at a limit, so that the island does not go on pushing against it.
        _velocity = 0;
    } else if (next < _minX) {
        next = _minX;
        _velocity = 0;
    }
    _lastX = x;
    setPosition(Vec2(next, getPositionY()));
}

void Island::updateFront() {
    if (!_front || !_frontWay01 || !_screenWay02 || !_screenWay02->getParent()) return;
    const Director& director = Director::instance();
    const float visibleMaxX = director.getVisibleOrigin().x + director.getVisibleSize().width;
    const float world = _screenWay02->getParent()->convertToWorldSpace(_screenWay02->getPosition()).x;
    // The foreground leaves its home marker by as much as the screen marker is past the right edge
    // of the view: a marker at 1300 with the edge at 1024 puts it 276 to the right. It therefore
    // shifts inside the layout whenever the island moves.
    _front->setPositionX(_frontWay01->getPositionX() + (world - visibleMaxX));
}

void Island::updateArrow() {
    if (!_slideHintLayer || !_arrowPanel || !_slideHintLayer->getParent() || !_arrowPanel->getParent()) return;
    const float visibleMinX = Director::instance().getVisibleOrigin().x;
    const Vec2 layerWorld = _slideHintLayer->getParent()->convertToWorldSpace(_slideHintLayer->getPosition());
    const float reach = layerWorld.x + _slideHintLayer->getContentSize().width - kArrowPanelReach;
    Node* parent = _arrowPanel->getParent();
    Vec2 world = parent->convertToWorldSpace(_arrowPanel->getPosition());
    // The panel sticks to the left edge of the view until the hint layer's end, less its reach,
    // has moved further left; then it goes out with the layer. With the edge at 0, a reach of 50
    // gives 0 and one of -40 gives -40.
    world.x = reach < visibleMinX ? reach : visibleMinX;
    _arrowPanel->setPosition(parent->convertToNodeSpace(world));
}

// ---- The opening scroll ----

void Island::beginIsland() {
    // update() runs from here on, so resetPos() should have set the limits by now; with all of
    // them at zero the glide would pull the island to x = 0.
    scheduleUpdate();
    if (GameSaveData::getInstance()->isDay()) {
        showDay(true);
    } else {
        showNight(true);
    }
    runBeginAction();
}

void Island::runBeginAction() {
    const Director& director = Director::instance();
    const float vx0 = director.getVisibleOrigin().x;
    const float vx1 = vx0 + director.getVisibleSize().width;
    Node* first = _layout->getSubNode("screenPoint_01");
    Node* second = _layout->getSubNode("screenPoint_02");
    if (first && second) {
        // Both distances are measured before anything moves: d1 brings the first marker to the
        // left edge of the view, d2 the second one to the right edge.
        const float d1 = vx0 - first->getParent()->convertToWorldSpace(first->getPosition()).x;
        const float d2 = vx1 - second->getParent()->convertToWorldSpace(second->getPosition()).x;
        // The second move is d2 - d1 because the first has already shifted the island by d1. With
        // d1 = 200 and d2 = -300 it goes 200 right, then 500 left, and ends 300 left of its start.
        Action* scroll = Sequence::create(
            {DelayTime::create(kOpeningWait), Ease::create(MoveBy::create(kOpeningMove, Vec2(d1, 0)), Easing::QuadOut),
             DelayTime::create(kOpeningPause),
             Ease::create(MoveBy::create(kOpeningMove, Vec2(d2 - d1, 0)), Easing::QuadInOut)});
        scroll->setTag(kOpeningScrollTag);
        runAction(scroll);
    }
    // The chef comes on its own timer, so a touch that ends the scroll does not keep it away. The
    // tag lets outBegin() cancel it.
    Action* chef = Sequence::create({DelayTime::create(kChefArrives), CallFunc::create([this] { chefMoveToDesk(); })});
    chef->setTag(kChefDelayTag);
    runAction(chef);
}

// ---- Kitchen trips and the photograph ----

void Island::outBegin() {
    stopGuestSound();
    if (_slideHint) _slideHint->setOpacity(0);
    if (_chef) _chef->stopAllActions();
    stopBgEffect();
    // A chef or scroll still waiting on its timer must not start during the trip; reInit() sends
    // the chef to the desk itself.
    stopActionByTag(kChefDelayTag);
    stopActionByTag(kScrollToTablesTag);
}

void Island::outEnd() {
    if (_chef) _chef->removeFromParent();
    // The pointer does not own the chef, who may be gone once removed from its parent, so it is
    // cleared at once.
    _chef = nullptr;
}

void Island::reInit() {
    if (_slideHint) _slideHint->setOpacity(255);
    // The boat takes taps again only if it has not been tapped yet; otherwise a return from the
    // kitchen would start the walk to the seats a second time.
    if (_boat && _boatFront && _boatTappable) {
        _boat->setEnabled(true, false);
        _boatFront->setEnabled(true, false);
    }
    scheduleUpdate();
    // The drag that led to the kitchen left its speed behind. Without this reset the island would
    // glide off in the first frame after the return.
    _touching = false;
    _previousVelocity = 0;
    _velocity = 0;
    _lastX = getPositionX();
    chefMoveToDesk();
    playBgEffect();
    openGuestSound();
}

void Island::beginPhoto() {
    MapManager::getInstance()->hidePig();
    // A guest may have no bubble yet, or none any more, so both kinds are tested one by one.
    for (Guest* guest : guests()) {
        if (guest->getBubble()) guest->getBubble()->setVisible(false);
        if (guest->getTipBubble()) guest->getTipBubble()->setVisible(false);
    }
}

void Island::endPhoto() {
    MapManager::getInstance()->showPig();
    for (Guest* guest : guests()) {
        if (guest->getBubble()) guest->getBubble()->setVisible(true);
        if (guest->getTipBubble()) guest->getTipBubble()->setVisible(true);
    }
}

void Island::hideTipBeforePhoto() {
    // The photograph switches visibility and the arrow tip switches opacity. Keeping them apart
    // means that a tip hidden by hideArrowTip() stays hidden after the photograph.
    if (_slideHint) _slideHint->setVisible(false);
}

void Island::showTipAfterPhoto() {
    if (_slideHint) _slideHint->setVisible(true);
}

void Island::showArrowTip() {
    if (_slideHint) _slideHint->setOpacity(255);
}

void Island::hideArrowTip() {
    if (_slideHint) _slideHint->setOpacity(0);
}

// ---- Helpers ----

std::vector<Guest*> Island::guests() const {
    // A fresh list of plain pointers; the references are held by the saved progress, so the list
    // must not be used after that is cleared.
    std::vector<Guest*> list;
    for (const RefPtr<Node>& node : GameSaveData::getInstance()->getGuest()) {
        if (auto* guest = dynamic_cast<Guest*>(node.get())) list.push_back(guest);
    }
    return list;
}

// Null when no current guest is set or the saved node is not a Guest, so callers test it.
Guest* Island::currentGuest() const { return dynamic_cast<Guest*>(GameSaveData::getInstance()->getCurrentGuest()); }

// Markers hang under different parents, so their positions go through world space before they are
// compared or used for children of the layout. A missing or parentless node gives (0, 0).
Vec2 Island::inLayout(Node* node) const {
    if (!node || !node->getParent()) return Vec2();
    return _layout->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

}  // namespace marevo
