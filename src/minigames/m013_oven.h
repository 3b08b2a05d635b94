// M013: baking in the oven. The gratin slides in, the door shuts, the child turns the dial round to the hot side
// and presses the blinking switch; the cheese melts and browns while the timer counts down from five.
#pragma once

#include "minigames/base/m_base.h"
#include "minigames/base/scene_hooks.h"

#include <string>

namespace marevo {

class GXSkeletonAnimation;
class GXSprite;
class Label;
struct GXTouchEvent;

/// Baking in the oven: turn the dial clockwise into its window (past 190 and short of 290 degrees) and the switch
/// blinks; pressed, it bakes for 5 s while the pasta cross-fades from raw through half-baked to baked. The door then
/// opens, the plate is photographed, and 2 s later the step completes. It gives no points.
class M013 : public MBase, public DishCapture {
public:
    static M013* create(eGameType gameType);
    explicit M013(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override { MBase::endGame(); }

    /// The photograph of the baked plate; empty until the bake has ended.
    std::string getCaptureFullPath() override { return _capturePath; }

    void closeCover();
    void openCover();
    void showTurnTip();
    void hideTurnTip();
    void showSwitchTip();
    /// The switch blinks three times; `forever` repeats that after a pause until it is stopped.
    void playAnimationTip(GXSprite* button, bool forever);
    void stopAnimationTip();
    void onBaking(float seconds);
    void captureGameScreen();

    bool onTurnTouchAble(Node* node, GXTouchEvent* event);
    bool onTurnWillMoveTo(Node* node, GXTouchEvent* event);
    void onTurnTouchEnded(Node* node, GXTouchEvent* event);
    void onSwitchClick(Node* node, GXTouchEvent* event);

    /// What the pasta scene puts on the plate before the step: clones of the plated vegetables and of the cheese,
    /// children of "plateLayer", so that they bake and are photographed with the plate. The cheese melts away as
    /// the half-baked picture comes.
    void setVegetableLayer(Node* layer) { _vegetableLayer = layer; }
    Node* getVegetableLayer() const { return _vegetableLayer; }
    void setCheese(Node* cheese) { _cheese = cheese; }
    Node* getCheese() const { return _cheese; }

    GXSprite* getDial() const { return _dial; }
    GXSprite* getSwitch() const { return _switch; }
    GXSprite* getSwitchBlink() const { return _switchBlink; }
    Node* getPlateLayer() const { return _plateLayer; }
    GXSprite* getRaw() const { return _raw; }
    GXSprite* getHalf() const { return _half; }
    GXSprite* getBaked() const { return _baked; }
    float getElapsed() const { return _elapsed; }
    bool isBaking() const { return _baking; }

private:
    void setSwitchEnabled(bool enabled);
    bool isSwitchEnabled() const;

    Node* _plateLayer = nullptr;
    Node* _plate = nullptr;
    GXSprite* _raw = nullptr;
    GXSprite* _half = nullptr;
    GXSprite* _baked = nullptr;
    int _bakeTime = 5;
    float _elapsed = 0;
    bool _baking = false;
    GXSprite* _tip = nullptr;
    GXSprite* _switch = nullptr;
    GXSprite* _switchBlink = nullptr;
    GXSprite* _dial = nullptr;
    GXSprite* _light1 = nullptr;
    GXSprite* _light2 = nullptr;
    GXSkeletonAnimation* _cover = nullptr;
    Label* _time = nullptr;
    std::string _capturePath;
    Node* _vegetableLayer = nullptr;
    Node* _cheese = nullptr;
};

}  // namespace marevo
