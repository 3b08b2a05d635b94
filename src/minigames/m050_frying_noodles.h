// M050: deep-frying noodles. The child switches the stove on, the bottle fills the fryer with oil, then the noodles
// and three vegetables go in from the tray and are stirred until all is fried; the stove goes off at the end.
#pragma once

#include "minigames/base/m_base.h"

#include <array>
#include <vector>

namespace marevo {

class GXButton;
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class TipArrowSprite;
struct GXTouchEvent;

/// Deep-frying noodles, driven by one fry-step counter: -1 stove off; 0 the oil is poured; 1 the noodles wait on
/// the tray; 2 and 3 the first two vegetables; 5 and 6 two stirs, after which those two turn fried and the third
/// vegetable comes; 8 and 9 two more stirs, after which it turns fried and the stove may be switched off, which
/// completes the step. It gives no points.
class M050 : public MBase {
public:
    static M050* create(eGameType gameType);
    explicit M050(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override { MBase::endGame(); }

    void onButtonClick(Node* node, GXTouchEvent* event);
    /// Does what the fry step in hand calls for (see the class comment).
    void gotoNextFryStep();
    void moveInOilBottle(float delay, std::function<void()> done);
    void movdNoodleInOil(GXSprite* portion);
    void moveVegInOil(GXSprite* portion);
    /// The pieces not yet fried cross-fade to their fried pictures.
    void playFoodStates();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();

    bool onFryerTouchAble(Node* node, GXTouchEvent* event);
    bool onFryerWillMoveTo(Node* node, GXTouchEvent* event);
    void onFryerTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {}
    bool onNoodleTouchAble(Node* node, GXTouchEvent* event);
    bool onNoodleWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return true; }
    void onNoodleTouchEnded(Node* node, GXTouchEvent* event);

    int getFryStep() const { return _fryStep; }
    bool isStirReady() const { return _stirReady; }
    int getThirdPieces() const { return _thirdPieces; }
    GXSprite* getFryer() const { return _fryer; }
    GXLayer* getTray() const { return _tray; }
    GXButton* getStoveOn() const { return _stoveOn; }
    GXButton* getStoveOff() const { return _stoveOff; }
    const std::array<GXSprite*, 4>& getPortions() const { return _portions; }
    const std::vector<GXSprite*>& getPieces() const { return _pieces; }
    const std::vector<Vec2>& getSpots() const { return _spots; }
    GXSkeletonAnimation* getNoodles() const { return _noodles; }

private:
    void stir();
    void trayIn(float delay, bool enableAfter);
    void trayOut(std::function<void()> done);
    void showPortions(int from, int to);

    int _fryStep = -1;
    bool _stirReady = true;
    int _thirdPieces = 0;
    GXButton* _stoveOn = nullptr;
    GXButton* _stoveOff = nullptr;
    Node* _cooker = nullptr;
    GXSprite* _fryer = nullptr;
    Node* _oilDrops = nullptr;
    GXSkeletonAnimation* _oil = nullptr;
    GXSkeletonAnimation* _bottle = nullptr;
    GXLayer* _tray = nullptr;
    Node* _plate = nullptr;
    Node* _singlePlate = nullptr;
    std::array<GXSprite*, 4> _portions{};
    std::array<Node*, 4> _bowls{};
    std::array<GXSprite*, 4> _foodModels{};
    std::vector<Vec2> _spots;
    GXSkeletonAnimation* _noodles = nullptr;
    std::vector<GXSprite*> _pieces;
    TipArrowSprite* _fryerArrow = nullptr;
    TipArrowSprite* _buttonArrow = nullptr;
};

}  // namespace marevo
