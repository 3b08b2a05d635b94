// M003: pan-frying. The child lights the stove, presses the meat with the turner, and turns the stove off when the
// meat is done.
#pragma once

#include "engine/input/touch.h"
#include "minigames/base/m_base.h"
#include "minigames/base/progress_special.h"

#include <cstdint>
#include <vector>

namespace marevo {

class GXButton;
class GXSkeletonAnimation;
class GXSprite;
class RVClippingNode;
class TipArrowSprite;
struct GXTouchEvent;

/// Pan-frying: switch the stove on, and the doneness gauge starts to run; the meat browns as it rises and burns past
/// its good zone. Pressing the meat with the turner cooks it three times as fast, and a puff of steam from under the
/// turner hurries it more for a moment. Switching off in the good zone scores 100, later 80; meat left to burn
/// through scores 60.
class M003 : public MBase {
public:
    /// Null for a dish that has no meat to fry.
    static M003* create(eGameType gameType);
    explicit M003(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override;

    virtual int getBubbleCountX() const { return _bubbleCountX; }
    virtual void setBubbleCountX(int columns) { _bubbleCountX = columns; }
    virtual int getBubbleCountY() const { return _bubbleCountY; }
    virtual void setBubbleCountY(int rows) { _bubbleCountY = rows; }

    /// Shows the dish's meat, its overlays and its gravy; the box stays hidden.
    void setSpriteTexture(eGameType gameType);
    /// The point lies on the meat's picture.
    bool isClickSteakIn(Vec2 world);
    void onButtonClick(Node* node, GXTouchEvent* event);
    bool onTrunerTouchAble(Node* node, GXTouchEvent* event);
    bool onTrunerWillMoveTo(Node* node, GXTouchEvent* event);
    void onTrunerTouchEnded(Node* node, GXTouchEvent* event);
    void moveInTruner();
    /// The turner's sizzle, and now and then a puff of steam that hurries the meat.
    void playSmokeParticles06(Vec2 world);
    void completeGame();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();
    void playSteakArrowTip(float delay);
    void stopSteakArrowTip();
    void playTrunerTip(float delay);
    void stopTrunerTip();

    /// Seasoning marks laid over this meat before the game begins; they soak in once the stove is on.
    void setCarriedMarks(RVClippingNode* marks) { _carriedMarks = marks; }
    /// Another food node laid here before the game begins (cut marks); it fades like the marks.
    void setCarriedFood(Node* food) { _carriedFood = food; }

    GXSprite* getBox() const { return _box; }
    GXSprite* getDoneOverlay() const { return _doneOverlay; }
    GXSprite* getBurntOverlay() const { return _burntOverlay; }
    GXSprite* getGravy() const { return _gravy; }
    GXSprite* getTruner() const { return _truner; }
    GXButton* getButtonOn() const { return _buttonOn; }
    GXButton* getButtonOff() const { return _buttonOff; }
    ProgressSpecial* getGauge() const { return _gauge; }
    bool isStoveOn() const { return _stoveOn; }

private:
    /// Both cursors now take this long from 0 to 100 %.
    void setCookingTime(float seconds);
    void fireOrExplode(float seconds);
    /// Marks the turner as off the meat, or clears the mark, scaling it to show which.
    void markOffTheMeat(bool off, float scale);
    void fadeOutSizzle();
    /// The juice runs out under the meat and bubbles there.
    void growGravy();

    int _bubbleCountX = 30;
    int _bubbleCountY = 30;
    GXSprite* _box = nullptr;
    RVClippingNode* _carriedMarks = nullptr;
    GXSprite* _doneOverlay = nullptr;
    GXSprite* _burntOverlay = nullptr;
    Node* _carriedFood = nullptr;
    ProgressSpecial* _gauge = nullptr;
    Node* _foodLayer = nullptr;
    bool _goodReached = false;
    bool _burntSmokeShown = false;
    bool _stoveOn = false;
    GXSprite* _gravy = nullptr;
    bool _gravyGrowing = false;
    GXSprite* _truner = nullptr;
    std::vector<int> _bubbles;
    GXSkeletonAnimation* _panOil = nullptr;
    GXButton* _buttonOn = nullptr;
    GXButton* _buttonOff = nullptr;
    TipArrowSprite* _buttonArrow = nullptr;
    TipArrowSprite* _meatArrow = nullptr;
    bool _smokeOnMeat = false;
    int64_t _lastSmokeTime = 0;
    Vec2 _lastSmokePoint{-999, -999};
    bool _trunerMoved = false;
    // Off the meat at the last move; a plain flag, where a node marking itself would keep itself alive.
    bool _trunerOffMeat = false;
    // A copy from the pick-up, so that a burn-through ends the touch that is still down.
    RefPtr<Touch> _heldTouch;
};

}  // namespace marevo
