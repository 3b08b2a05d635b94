// M008: the vegetables and the cheese on the pasta. The child drags vegetables from a board onto the plate, four
// rings marking good places, then drags the cheese onto the small ring in the middle.
#pragma once

#include "engine/base/ref.h"
#include "minigames/base/m_base.h"

#include <map>
#include <vector>

namespace marevo {

class Exchange;
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class Touch;
struct GXTouchEvent;

/// The scales of the four vegetables by their tags: held in the finger, and lying on the plate.
extern const float g_scale1[4];
extern const float g_scale2[4];

/// Vegetables and cheese on the plate. Copies of the board's vegetables are dragged onto the plate, where they can be
/// moved again or thrown away by dragging them off; the fourth on the plate scores the rings and turns the board to
/// the cheese, and the cheese on the plate ends the game. The board's supply never runs out.
class M008 : public MBase {
public:
    static M008* create(eGameType gameType);
    explicit M008(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void endGame() override;
    void nextSetp() override {}
    GXLayerJson* getLayerJson() override { return _layerJson; }

    void setSpriteTexture(eGameType gameType);
    void setPlateData();
    void setPlateBoadrd();
    void addGameScore();
    void vegCopyToLayer();
    void eraseFoodFromVec(GXSprite* piece);
    void onExchangeButtonClick(void* stage);
    bool isInsideTrigger(Touch* touch) const;
    /// The first visible small ring, open to the cheese, under the touch; -1 when none.
    int touchSmallPlateHintCircleIndex(Touch* touch) const;

    bool onPlate1TouchAble(Node* node, GXTouchEvent* event);
    bool onPlate1WillMoveTo(Node* node, GXTouchEvent* event);
    void onPlate1TouchEnded(Node* node, GXTouchEvent* event);
    bool onClonePlate1TouchAble(Node* node, GXTouchEvent* event);
    bool onClonePlate1WillMoveTo(Node* node, GXTouchEvent* event);
    void onClonePlate1TouchEnded(Node* node, GXTouchEvent* event);
    bool onPlate2TouchAble(Node* node, GXTouchEvent* event);
    bool onPlate2WillMoveTo(Node* node, GXTouchEvent* event);
    void onPlate2TouchEnded(Node* node, GXTouchEvent* event);

    /// What the pasta scene carries on: the copies of the placed pieces, and the cheese on the plate.
    Node* getVegLayer() const { return _vegLayer; }
    GXSkeletonAnimation* getCheese() const { return _cheeseSkeleton; }
    const std::vector<GXSprite*>& getPlacedPieces() const { return _placed; }
    const std::vector<GXSprite*>& getVegetables() const { return _vegetables; }
    GXLayer* getBoard() const { return _board; }
    bool isTouchAllowed() const { return _touchAllowed; }
    bool areVegetablesClosed() const { return _vegetablesClosed; }

private:
    /// The copy on its way from the board piece to the plate, or null.
    GXSprite* copyOf(GXSprite* piece) const;
    void forgetCopy(GXSprite* piece);
    void lift(GXSprite* piece, GXTouchEvent* event, int z, float scale);
    void allowTouchAgain();

    Node* _vegLayer = nullptr;
    GXSkeletonAnimation* _cheeseSkeleton = nullptr;
    bool _touchAllowed = true;
    GXLayer* _board = nullptr;
    Exchange* _exchange = nullptr;
    int _cheesePlaced = 0;
    int _cheeseNeeded = 1;
    std::vector<GXSprite*> _wares;
    std::vector<GXSprite*> _cheeseWares;
    std::vector<GXSprite*> _vegetables;
    std::vector<GXSprite*> _cheesePieces;
    std::vector<GXSprite*> _bigCircles;
    std::vector<GXSprite*> _smallCircles;
    GXSprite* _tray = nullptr;
    GXSprite* _singleTray = nullptr;
    std::vector<GXSprite*> _placed;
    int _nextZOrder = 0;
    bool _vegetablesClosed = false;
    // The swap button's turn, and the board's swap, under way.
    bool _turning = false;
    bool _swapping = false;
    // A board piece's copy while it is dragged: a weak reference, so that no piece keeps its copy alive.
    std::map<GXSprite*, WeakRef<GXSprite>> _copies;
};

}  // namespace marevo
