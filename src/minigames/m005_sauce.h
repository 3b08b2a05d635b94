// M005: the sauce pump. The child holds a sauce pump over the cooked food; it presses and drops sauce on it until
// the food is covered, and the sauce held there longest becomes the dish's sauce.
#pragma once

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "minigames/base/m_base.h"
#include "minigames/base/progress_bars.h"

#include <array>
#include <string>
#include <vector>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// Sauce pump: the pumps wait on a tray that slides in once the game has reached its place. A pump held over the
/// food presses ("aniUse") and then drops two prints every 0.2 s: one that fades on the food and one that stays in
/// the pool under it. Each print adds 3 % whatever the cell; at 100 % the sauce of the pump held longest over the
/// food fades in over and under it, and the game completes. It gives no points.
class M005 : public MBase {
public:
    /// Null for a dish that has no pump here.
    static M005* create(eGameType gameType);
    /// Whether the dish has its pumps here (steaks 10 and 11, pasta 30).
    static bool serves(eGameType gameType);
    explicit M005(eGameType gameType);

    void initGame() override;
    void beginGame() override { MBase::beginGame(); }
    void nextSetp() override {}
    void endGame() override { MBase::endGame(); }

    virtual int getBubbleCountX() const { return _bubbleCountX; }
    virtual void setBubbleCountX(int columns) { _bubbleCountX = columns; }
    virtual int getBubbleCountY() const { return _bubbleCountY; }
    virtual void setBubbleCountY(int rows) { _bubbleCountY = rows; }

    /// The tray comes in; pumps may be taken 1 s after the call. The time is the scene's and is not used.
    void moveInSlaverLayer(float seconds);

    void setSpriteTexture(eGameType gameType);
    void initPumpKind(eGameType gameType);
    void initStencil();
    /// The print picture of the pump in hand, and its shadow hidden.
    void setPumpBubblePath(GXLayer* pump);
    static int getArrayNumberCount(const std::vector<int>& values, int value);
    /// The slot held longest over the food; the lower slot on a tie.
    int getBestWareIndex() const;
    static bool isPointInsideNode(Vec2 point, Node* node);
    bool isClickSteakIn(Vec2 world) const;
    void addPumpBubble(Vec2 world, std::vector<int>& grid);
    void doPump(Vec2 world, Touch* touch, GXLayer* pump);

    bool onPumpTouchAble(Node* node, GXTouchEvent* event);
    bool onPumpWillMoveTo(Node* node, GXTouchEvent* event);
    void onPumpTouchEnded(Node* node, GXTouchEvent* event);

    /// The food and its burnt overlay, whose opacities the scene sets from the pan.
    GXSprite* getFood() const { return _food; }
    GXSprite* getBurntOverlay() const { return _burnt; }
    /// The chosen sauce over the food, or the pool under it (none for pasta); null before completion.
    GXSprite* getChosenSauce(bool upper) const { return upper ? _chosenUp : _chosenDown; }
    GXSprite* getBox() const { return _box; }
    GXLayer* getTray() const { return _tray; }
    const std::vector<GXLayer*>& getPumps() const { return _pumps; }
    const std::array<int, 4>& getHeldCounts() const { return _heldCounts; }
    float getCompleteRate() const { return _completeRate; }
    bool isDone() const { return _done; }
    bool isPumpAllowed() const { return _pumpAllowed; }
    bool isPressing() const { return _pressing; }
    GXLayer* getUnderLayer() const { return _underLayer; }
    Node* getMarkLayer() const { return _markLayer; }
    ProgressDefault* getProgress() const { return _progress; }

private:
    /// Every 0.2 s while a pump is held.
    void pumpStep(GXLayer* pump);
    /// The pump's skeleton stops pressing and lifts back.
    void liftPump(GXLayer* pump);
    GXSkeletonAnimation* pumpSkeleton(GXLayer* pump) const;
    int slotOf(GXLayer* pump) const { return pump->getTag(); }

    int _bubbleCountX = 0;
    int _bubbleCountY = 0;
    GXSprite* _food = nullptr;
    GXSprite* _burnt = nullptr;
    GXLayer* _underLayer = nullptr;
    Node* _markLayer = nullptr;
    GXSprite* _chosenUp = nullptr;
    GXSprite* _chosenDown = nullptr;
    GXSprite* _box = nullptr;
    ProgressDefault* _progress = nullptr;
    bool _done = false;
    bool _pumpAllowed = false;
    int _nextZOrder = 100;
    float _completeRate = 0;
    std::string _printImage;
    std::vector<int> _bubbles;
    GXLayer* _tray = nullptr;
    bool _pressing = false;
    std::array<std::string, 4> _slotNames;
    std::array<int, 4> _heldCounts{};
    std::array<bool, 4> _inUse{};
    std::vector<GXSprite*> _sauceDown;
    std::vector<GXSprite*> _sauceUp;
    std::vector<GXLayer*> _pumps;
    // The touch that picked the pump up: the one that completion ends, whether or not the pump has moved since.
    RefPtr<Touch> _touch;
};

}  // namespace marevo
