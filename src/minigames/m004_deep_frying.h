// M004: deep-frying. The child switches the stove on, the floured food drops into the boiling oil and can be pushed
// round the pot; once it is half done the tongs come, lift it out and lay it on the oil paper.
#pragma once

#include "minigames/base/m_base.h"
#include "minigames/base/progress_special.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>

namespace marevo {

class GXButton;
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class TipArrowSprite;
struct GXTouchEvent;

/// Deep-frying: the food browns in four pictures as the doneness gauge rises, in a rigid-body world of its own where
/// a finger pushes it about the pot. From half done the tongs can grip it; laid on the paper it scores by the zone
/// it was gripped in: 100 when good, 80 before or after, 60 when burnt through.
class M004 : public MBase {
public:
    /// Null for a dish that fries nothing here.
    static M004* create(eGameType gameType);
    /// Whether the dish has a food to fry here (pork chop, fish, drumstick).
    static bool serves(eGameType gameType);
    explicit M004(eGameType gameType);
    ~M004() override;

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override;
    void update(float seconds) override;

    /// Shows the dish's layer and the first of its four pictures.
    void setSpriteTexture(eGameType gameType);
    void initExplodeSteak();
    void initExplodeData();
    /// The pot's ring and the food's body, from the shape files.
    void initExplodeBody();
    /// The food pops up and drops into the oil.
    void showSteak();
    /// Half done: the bodies rest, the layout makes room for the paper and the tongs come.
    void destroyBoxWorld();
    void completeGame();
    void onButtonClick(Node* node, GXTouchEvent* event);
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();
    void playClipperTip(float delay);
    void stopClipperTip();
    /// Never called: the food drops in by its timeline, and the tongs test their own grip.
    void meatPutInOil() {}
    bool isNodeInOtherNode(Node* a, Node* b) const;

    bool onExplodeBox2dSpriteTouchAble(Node* node, GXTouchEvent* event);
    bool onExplodeBox2dSpriteWillMoveTo(Node* node, GXTouchEvent* event);
    void onExplodeBox2dSpriteTouchEnded(Node* node, GXTouchEvent* event);
    bool onClipTouchAble(Node* node, GXTouchEvent* event);
    bool onClipWillMoveTo(Node* node, GXTouchEvent* event);
    void onClipTouchEnded(Node* node, GXTouchEvent* event);

    /// The fried food, which the later games of the dish show again.
    GXBase* getFoodLayer() const;
    ProgressSpecial* getGauge() const { return _gauge; }
    bool isActive() const { return _active; }
    bool isDragAllowed() const { return _dragAllowed; }
    bool isFoodGripped() const { return _foodGripped; }
    b2Body* getFoodBody() const { return _foodBody; }
    b2Body* getPotBody() const { return _potBody; }
    b2MouseJoint* getMouseJoint() const { return _mouseJoint; }
    GXLayer* getTongs() const { return _tongs; }
    const std::array<GXSprite*, 4>& getFoodPictures() const { return _foodPictures; }

private:
    /// Every 0.1 s while frying: the pictures follow the first cursor.
    void fireOrExplode();
    /// The food lies back in the oil after a release.
    void foodBackInOil();
    void tongsHome(bool enableAfter);
    Vec2 inGameSpace(Node* node) const;

    GXLayer* _foodLayer = nullptr;
    ProgressSpecial* _gauge = nullptr;
    bool _active = true;
    bool _halfGoodReached = false;
    bool _goodReached = false;
    bool _burntSmokeShown = false;
    bool _dragAllowed = false;
    // Held in the food's own user reference would make it keep itself alive: a flag says it instead.
    bool _foodGripped = false;
    Node* _oilPaper = nullptr;
    GXLayer* _tongs = nullptr;
    GXLayer* _plateLayer = nullptr;
    std::array<GXSprite*, 4> _foodPictures{};
    std::unique_ptr<b2World> _world;
    b2Body* _groundBody = nullptr;
    b2Body* _potBody = nullptr;
    b2Body* _foodBody = nullptr;
    b2MouseJoint* _mouseJoint = nullptr;
    GXSkeletonAnimation* _potOil = nullptr;
    GXButton* _buttonOn = nullptr;
    GXButton* _buttonOff = nullptr;
    TipArrowSprite* _buttonArrow = nullptr;
};

}  // namespace marevo
