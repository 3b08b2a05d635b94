// M045: frying an egg. The child lights the stove, cracks the egg into the oiled pan, may push it round the pan while
// it fries, and switches the stove off before it burns.
#pragma once

#include "minigames/base/m_base.h"
#include "minigames/base/progress_special.h"
#include "minigames/base/stove_switch.h"

#include <array>
#include <memory>

class b2Body;
class b2MouseJoint;
class b2World;

namespace marevo {

class GXButton;
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// Frying an egg: once the stove burns, the egg comes and a tap cracks it into the pan, where it is a body of the
/// game's own world that a finger can push about. The doneness gauge runs for 20 s: the white sets, the yolk firms,
/// and past the good zone the egg browns and smokes. Switching off in the good zone scores 100, from half done 80; an
/// egg left to burn through scores 60 and a red cross.
class M045 : public MBase {
public:
    explicit M045(eGameType gameType);
    ~M045() override;

    void initGame() override;
    void beginGame() override;
    /// Raises the scene's next button when the scene has asked for it.
    void nextSetp() override;
    /// The praise check, everything disabled, then the completion.
    void endGame() override;
    void update(float seconds) override;

    void buttonTouchClick(Node* node, GXTouchEvent* event);
    void eggTouchClick(Node* node, GXTouchEvent* event);
    void showEgg();
    void showProgress();
    void initBox2d();
    bool onExplodeBox2dSpriteTouchAble(Node* node, GXTouchEvent* event);
    bool onExplodeBox2dSpriteWillMoveTo(Node* node, GXTouchEvent* event);
    void onExplodeBox2dSpriteTouchEnded(Node* node, GXTouchEvent* event);
    void fireOrExplode(float seconds);
    void completeGame();
    void showHint();
    void showWrong();
    void gotoEnd();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();

    int getDonenessClass() const { return _doneness; }
    ProgressSpecial* getGauge() const { return _gauge; }
    GXLayer* getEggLayer() const { return _eggLayer; }
    b2Body* getEggBody() const { return _eggBody; }
    b2MouseJoint* getMouseJoint() const { return _mouseJoint; }

private:
    /// A point of the game's space, in metres of the world.
    static float toMetres(float pixels);
    Vec2 inGameSpace(Node* node) const;

    GXLayer* _eggLayer = nullptr;
    std::array<GXSprite*, 4> _eggStages{};
    GXSkeletonAnimation* _egg = nullptr;
    GXButton* _buttonOn = nullptr;
    GXButton* _buttonOff = nullptr;
    GXSkeletonAnimation* _panOil = nullptr;
    ProgressSpecial* _gauge = nullptr;
    StoveSwitch _stove;
    GXSkeletonAnimation* _wrong = nullptr;
    GXSkeletonAnimation* _hint = nullptr;
    std::unique_ptr<b2World> _world;
    b2Body* _groundBody = nullptr;
    b2Body* _panBody = nullptr;
    b2Body* _eggBody = nullptr;
    b2MouseJoint* _mouseJoint = nullptr;
    // 1 burnt (also before the egg is half done), 2 half good, 3 good.
    int _doneness = 1;
    bool _stoveLit = false;
    bool _goodReached = false;
    bool _burningSeen = false;
    bool _completed = false;
    bool _ended = false;
};

}  // namespace marevo
