// M006: plating. The cooked food lies on a plate with hint circles; the child drags side pieces from the tray onto
// the plate, and the finished plate is photographed as the dish's picture.
#pragma once

#include "minigames/base/exchange.h"
#include "minigames/base/m_base.h"
#include "minigames/base/scene_hooks.h"
#include "minigames/base/steak_food.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace marevo {

class GXLayer;
class GXSprite;
struct GXTouchEvent;

/// How the rice came out of the rice scene's cooking: good, not good, overdone.
enum P020RiceState { kRiceGood = 0, kRiceNotGood = 1, kRiceOverdone = 2 };

/// Plating: pieces are dragged from the tray onto the plate. Some dishes first ask for one or two special pieces
/// (mint or lemon, rice toppings, the fried drumstick, beef with onion), after which the tray changes to the ordinary
/// pieces, whose three boards the swap button turns through. A piece lying in a circle at the end earns the most.
class M006 : public MBase, public SteakFood, public DishCapture, public SlaverTray {
public:
    /// Null when the game cannot be built.
    static M006* create(eGameType gameType);
    explicit M006(eGameType gameType);

    GXLayerJson* getLayerJson() override { return _layerJson; }
    void initGame() override;
    void beginGame() override;
    void nextSetp() override;
    void endGame() override;
    void transition_1_in(float seconds) override;

    // ---- What the recipe scenes call ----
    void moveInSlaverLayer(float seconds) override;
    /// The rice scene tells how the rice came out before `initGame`.
    void setP020RiceState(P020RiceState state) { _riceState = state; }
    /// Takes the opacities of the deep-fried drumstick's pictures "drumstick_01" to "drumstick_04".
    void setP020RiceDrumstick(Node* layer);
    /// The end picture; empty until it is taken.
    std::string getCaptureFullPath() override { return _captureFullPath; }
    /// The done and burnt pictures of the meat (steak family), whose opacities the pan sets.
    std::pair<Node*, Node*> getDoneness() override { return {_food, _foodBad}; }

    void setSpriteTexture(eGameType gameType);
    void setPlateData();
    void showCircle();
    /// The special pieces are on the plate: the tray turns to the ordinary pieces.
    void setPlateBoadrd();
    void onExchangeButtonClick(void* stage);
    bool isInsideTrigger(Touch* touch) const;
    void showNextBtn();
    void addGameScore();
    void captureGameScreen();
    static void eraseFoodFromVec(std::vector<GXBase*>& list, GXBase* piece);
    /// Which circle of a list a touch lies in, -1 when none (kept for the plating of vegetables).
    int touchSmallPlateHintCircleIndex(Touch* touch) const;
    int touchBigPlateHintCircleIndex(Touch* touch) const;

    // ---- The pieces' touches, one family each ----
    bool onPlateTouchAble(Node* node, GXTouchEvent* event);
    bool onPlateWillMoveTo(Node* node, GXTouchEvent* event);
    void onPlateTouchEnded(Node* node, GXTouchEvent* event);
    bool onSpecialPlateTouchAble(Node* node, GXTouchEvent* event);
    bool onSpecialPlateWillMoveTo(Node* node, GXTouchEvent* event);
    void onSpecialPlateTouchEnded(Node* node, GXTouchEvent* event);
    bool onSpecialSinglePlateTouchAble(Node* node, GXTouchEvent* event);
    bool onSpecialSinglePlateWillMoveTo(Node* node, GXTouchEvent* event);
    void onSpecialSinglePlateTouchEnded(Node* node, GXTouchEvent* event);
    bool onSpecialPlateTouchAble2(Node* node, GXTouchEvent* event);
    bool onSpecialPlateWillMoveTo2(Node* node, GXTouchEvent* event);
    void onSpecialPlateTouchEnded2(Node* node, GXTouchEvent* event);
    bool onSpecialPlateTouchAble3(Node* node, GXTouchEvent* event);
    bool onSpecialPlateWillMoveTo3(Node* node, GXTouchEvent* event);
    void onSpecialPlateTouchEnded3(Node* node, GXTouchEvent* event);

    // ---- For tests ----
    const std::vector<GXSprite*>& getHintCircles() const { return _hintCircles; }
    const std::vector<GXSprite*>& getBigCircles() const { return _bigCircles; }
    const std::vector<GXSprite*>& getSmallCircles() const { return _smallCircles; }
    const std::vector<GXSprite*>& getPieces() const { return _pieces; }
    const std::vector<GXSprite*>& getSpecialPieces() const { return _specialPieces; }
    const std::vector<GXBase*>& getPlacedPieces() const { return _placedPieces; }
    const std::vector<GXBase*>& getPlacedSpecials() const { return _placedSpecials; }
    bool isOnPlate(GXBase* piece) const { return _onPlate.count(piece) != 0; }
    bool isSpecialsClosed() const { return _specialsClosed; }
    bool isTouchAllowed() const { return _touchAllowed; }
    GXLayer* getTray() const { return _tray; }
    Node* getFamilyLayer() const { return _familyLayer; }
    Exchange* getExchange() const { return _exchange; }

private:
    /// The kinds of piece, each with its own touch callbacks and way home.
    enum class Family { Ordinary, Special, Drumstick, Topping, BeefOnion };

    bool isSteakFamily() const;
    void takeHintCircles(Node* container, int first, int last, int firstTag);
    void setUpPiece(GXSprite* piece, int index, Family family);
    void placeOnWare(GXSprite* piece, Node* ware, int z);
    bool pickUp(Node* node, GXTouchEvent* event, bool raiseFamily);
    bool dragged(Node* node, GXTouchEvent* event);
    void releaseOrdinary(GXSprite* piece, Touch* touch, int wares);
    void releaseSpecial(GXSprite* piece, Touch* touch, bool single);
    /// From the tray onto the plate: into the family layer, on top of what lies there, with a sparkle that many z
    /// steps above the piece's new place.
    void dropOnPlate(GXSprite* piece, int particleAbove);
    void flyHome(GXSprite* piece);
    void flyBackOnPlate(GXSprite* piece);
    /// The tray's board whose pieces are shown, and which family's pieces a board swap shows.
    void showBoardPieces(int kind);
    int boardKinds() const;
    void slideTrayOut();

    std::vector<GXSprite*>& familyList(Family family);

    GXSprite* _food = nullptr;
    GXSprite* _foodBad = nullptr;
    std::string _captureFullPath;
    P020RiceState _riceState = kRiceGood;
    Exchange* _exchange = nullptr;
    bool _ended = false;
    bool _touchAllowed = true;
    int _specialsNeeded = 0;
    GXLayer* _tray = nullptr;
    std::vector<GXSprite*> _hintCircles;
    std::vector<GXSprite*> _wares;
    std::vector<GXSprite*> _pieces;
    std::vector<GXSprite*> _specialWares;
    std::vector<GXSprite*> _specialPieces;
    std::vector<GXSprite*> _bigCircles;
    std::vector<GXSprite*> _smallCircles;
    GXSprite* _singleWare = nullptr;
    GXSprite* _trayBoard = nullptr;
    GXSprite* _singleTrayBoard = nullptr;
    GXSprite* _drumstick = nullptr;
    GXSprite* _beefOnionWare = nullptr;
    std::vector<GXSprite*> _singles;  // the drumstick or the beef with onion, for their families' lists
    Node* _familyLayer = nullptr;
    int _familyLayerZ = 0;
    GXSprite* _plate = nullptr;
    std::vector<GXSprite*> _allPieces;
    std::vector<GXBase*> _placedPieces;
    int _nextZOrder = 99999;
    bool _specialsClosed = false;
    std::vector<GXBase*> _placedSpecials;
    // Which pieces lie on the plate. A set rather than a piece holding itself, which would never be freed.
    std::unordered_set<GXBase*> _onPlate;
};

}  // namespace marevo
