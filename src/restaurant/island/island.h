// The island: the restaurant's wide outdoor layer with the pier, the boat, the guests' table, the chef's counter,
// the coins, and the sky that turns from day to night.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <functional>
#include <vector>

namespace marevo {

class Chef;
class Guest;
class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// The island layer of the restaurant scene, wider than the screen. It is dragged sideways with inertia and rubber
/// edges; dragged to its left end, it hands over to the kitchen through the change function. It brings a boat of two
/// guests at a time (the restaurant manager chooses them), walks them to their seats, opens their menus, serves the
/// dishes cooked for them, collects their coins into the piggy bank and sends the boat off; between boats day and
/// night change. The boat's guests live in the saved progress, so they outlast the island while a dish is cooked.
class Island final : public GXLayer {
public:
    static constexpr const char* kLayoutFile = "game/json/p000_island.json";

    // Action tags on the island and its nodes.
    static constexpr int kOpeningScrollTag = 16661;
    static constexpr int kChefDelayTag = 16662;
    static constexpr int kScrollToTablesTag = 6131939;
    static constexpr int kServeScrollTag = 20160622;
    static constexpr int kFingerTag = 2137;
    static constexpr int kChefHelloTag = 6241710;

    /// How far inside its limits the island rests after a drag, and how close to the left limit a drag must end to
    /// go to the kitchen.
    static constexpr float kInnerBand = 30;
    static constexpr float kEdgeReach = 10;

    static Island* create();
    Island();
    ~Island() override;
    bool init() override;
    void update(float dt) override;
    void onEnterTransitionDidFinish() override;

    GXLayerJson* getLayerJson() const { return _layout; }
    void setChangeFunction(std::function<void()> callback) { _changeFunction = std::move(callback); }
    void setFinishEndCallBack(std::function<void()> callback) { _finishEndCallback = std::move(callback); }
    void setFinishBeginCallBack(std::function<void()> callback) { _finishBeginCallback = std::move(callback); }

    // ---- Scrolling ----
    /// The scroll limits from where the island stands now; called once it is placed.
    void resetPos();
    /// Half the scenery's width: how far the island reaches left of its middle.
    float getLeftWidth() const;
    float getLeftSlack() const { return _leftSlack; }
    float getMinX() const { return _minX; }
    float getMaxX() const { return _maxX; }
    /// Where the island stands when the tables are in the middle of the screen.
    Vec2 tablesPosition() const;
    void setCanOperate(bool canOperate);

    // ---- Day and night ----
    void showDay(bool withSound);
    void showNight(bool withSound);
    void changeTime();
    void playBgEffect();
    void stopBgEffect();
    bool isDay() const { return _isDay; }

    // ---- A boat visit ----
    void beginIsland();
    void moveInBoat();
    void moveToDesk();
    void setCanCliclkGuest(bool clickable);
    void openMenu(Guest* guest);
    void guestClick(Node* node, GXTouchEvent* event);
    void bubbleClick(Node* node, GXTouchEvent* event);
    void refreshGuest();
    void showNewScore();
    void refreshScore();
    void removeScore();
    void beginFingerTip();
    void stopFingerTip();
    void moveToBoat();
    void moveOutBoat();
    void payEnd();
    void onBoat() {}
    void underBoat() {}

    // ---- Serving and payment ----
    void initComeBack();
    void chefMoveToDesk();
    void showCap();
    void onCapTouchClick(GXSkeletonAnimation* cap);
    void doEat();
    void createTipBubble(Guest* guest);
    void onTipBubbleClick(Node* node, GXTouchEvent* event);
    void openFinish();
    void finishBeginCallBack();
    void beginProgrsssCallBack();
    void endProgrsssCallBack();
    void finishEndCallBack();
    void doPay();
    void onCoinClick(GXSprite* pile, GXTouchEvent* event);
    void runCoinAction(int count);
    void initArrowTip(GXSkeletonAnimation* cap);
    void beginArrowTip(GXSkeletonAnimation* cap);
    void endArrowTip(GXSkeletonAnimation* cap);
    void stopGuestSound();
    void openGuestSound();
    /// Coins a guest pays for a grade, and the pile (1 to 4) that a boat's total shows.
    static int coinsForGrade(int grade);
    static int pileForTotal(int total);

    // ---- Kitchen trips and the photograph ----
    void outBegin();
    void outEnd();
    void reInit();
    void beginPhoto();
    void endPhoto();
    void hideTipBeforePhoto();
    void showTipAfterPhoto();
    void showArrowTip();
    void hideArrowTip();

    Chef* getChef() const { return _chef; }
    bool isDishWaiting() const { return _dishWaiting; }
    bool canTouch() const { return _canTouch; }

private:
    // Drag.
    bool onLayerTouchBegin(Node* node, GXTouchEvent* event);
    bool onLayerWillMoveTo(Node* node, GXTouchEvent* event);
    void onLayerTouchEnded(Node* node, GXTouchEvent* event);
    void sceneMoveBack();
    void updateArrow();
    void updateFront();
    void runBeginAction();
    void initDayAndNightNode();
    void onMoonAndSunClick(Node* node, GXTouchEvent* event);
    void fadeTime(bool toDay);
    void playAmbience(bool day);
    /// Sun, moon and lamps as the time of day has them, at rest.
    void poseSky();
    void onBoatTouchClick(Node* node, GXTouchEvent* event);
    void showWish(Guest* guest, int index);
    /// Lays the served guest's cap, dish, badge and flower spot at the guest's seat.
    void placeTableThings(int index, int kind);
    Node* seatOf(int kind) const;
    Node* wayPoint(int index, const char* name) const;
    Vec2 inLayout(Node* node) const;
    std::vector<Guest*> guests() const;
    Guest* currentGuest() const;

    GXLayerJson* _layout = nullptr;
    bool _canTouch = true;
    bool _snapBack = true;
    float _maxX = 0, _minX = 0;
    float _innerMinX = 0, _innerMaxX = 0;
    bool _touching = false;
    float _lastX = 0;
    float _previousVelocity = 0, _velocity = 0;
    bool _atEdge = false;
    std::function<void()> _changeFunction;
    Node* _boatLayer = nullptr;
    GXSkeletonAnimation* _boat = nullptr;
    GXSkeletonAnimation* _boatFront = nullptr;
    bool _boatTappable = true;
    int _guestZ = 0;
    int _frontCopyZ = 0;
    Chef* _chef = nullptr;
    bool _dishWaiting = false;
    std::vector<GXSkeletonAnimation*> _caps;
    std::vector<GXSprite*> _dishes;
    std::vector<GXSkeletonAnimation*> _badges;
    Node* _coinsLayer = nullptr;
    std::vector<GXSprite*> _coinPiles;
    bool _levelUpPending = false;
    std::vector<Node*> _dayNodes, _nightNodes;
    std::vector<GXSkeletonAnimation*> _lights;
    bool _isDay = true;
    GXSprite* _moon = nullptr;
    GXSkeletonAnimation* _sun = nullptr;
    GXSkeletonAnimation* _front = nullptr;
    Node* _frontWay02 = nullptr;
    Node* _frontWay01 = nullptr;
    Node* _screenWay02 = nullptr;
    Node* _screenWay01 = nullptr;
    GXSkeletonAnimation* _finger = nullptr;
    bool _guestsClickable = false;
    std::function<void()> _finishEndCallback, _finishBeginCallback;
    GXSprite* _slideHint = nullptr;
    float _leftSlack = 0, _rightSlack = 0;
    bool _tipBubbleActive = false;
    Node* _slideHintLayer = nullptr;
    Node* _arrowPanel = nullptr;
};

}  // namespace marevo
