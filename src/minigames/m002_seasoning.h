// M002: seasoning. The child shakes salt and pepper over the meat and brushes it with the dish's liquids.
#pragma once

#include "minigames/base/m_base.h"
#include "minigames/base/progress_bars.h"

#include <cstdint>
#include <string>
#include <vector>

namespace marevo {

class GXLayer;
class GXSprite;
class RVClippingNode;
struct GXTouchEvent;

/// Seasoning: drag the shakers and the brushes of the tray over the meat. A shaker sprinkles a stream of grains and
/// leaves one print each time its stream starts over the meat; a brush leaves a stroke of prints as it moves. Each
/// print adds a fixed share of progress; at 100 % the recipe scene is asked for its next button, and seasoning goes
/// on until the scene ends the step. The game gives no points.
class M002 : public MBase {
public:
    /// Null for a dish that has no meat to season.
    static M002* create(eGameType gameType);
    explicit M002(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override;
    /// Brought in without a slide, the game begins itself.
    void transition_1_in(float /*seconds*/) override { beginGame(); }

    virtual int getBubbleCountX() const { return _bubbleCountX; }
    virtual void setBubbleCountX(int columns) { _bubbleCountX = columns; }
    virtual int getBubbleCountY() const { return _bubbleCountY; }
    virtual void setBubbleCountY(int rows) { _bubbleCountY = rows; }

    /// The tray comes in from `beginGame`; the recipe scene's call does nothing.
    void moveInSlaverLayer(float /*seconds*/) {}

    /// Shows the dish's meat; its box stays hidden.
    void setSpriteTexture(eGameType gameType);
    /// Puts the dish's seasonings on the tray in order.
    void setPickleKind(eGameType gameType);
    /// Lays the clipping node that keeps the prints inside the meat's outline.
    void initStencil();
    static bool isLiqud(GXSprite* item);
    /// A print at a world point, when the throttle, the distance from the last one and the grid allow it.
    void addPickleBubble(GXSprite* item, Vec2 world, bool isLiquid);
    void doPickle(Vec2 world, Touch* touch, GXSprite* item, bool isLiquid);
    /// Starts the shaker's stream under `emitter` unless it runs already; a new stream counts and prints.
    void rvPlayParticle(GXSprite* item, Node* emitter, const char* name, Vec2 position, const char* particleName,
                        Vec2 printPoint, int z, float rotation);

    bool onPickleTouchAble(Node* node, GXTouchEvent* event);
    bool onPickleWillMoveTo(Node* node, GXTouchEvent* event);
    void onPickleTouchEnded(Node* node, GXTouchEvent* event);

    GXSprite* getBox() const { return _box; }
    RVClippingNode* getClippingNode() const { return _clippingNode; }
    float getCompleteRate() const { return _completeRate; }
    const std::vector<GXSprite*>& getItems() const { return _items; }
    const std::vector<int>& getBubbles() const { return _bubbles; }
    Node* getMarkLayer() const { return _markLayer; }
    GXLayer* getTray() const { return _tray; }
    ProgressDefault* getProgress() const { return _progress; }

private:
    /// The bottle that a brush stands in, or the shaker itself.
    static Node* holderOf(GXSprite* item, bool isLiquid);
    GXSprite* shadowOf(GXSprite* item) const;

    int _bubbleCountX = 0;
    int _bubbleCountY = 0;
    GXSprite* _box = nullptr;
    RVClippingNode* _clippingNode = nullptr;
    int64_t _lastPrintTime = 0;
    Vec2 _lastPrintPoint{-999, -999};
    GXLayer* _tray = nullptr;
    Node* _markLayer = nullptr;
    ProgressDefault* _progress = nullptr;
    bool _nextShown = false;
    int _nextZOrder = 500;
    std::string _printImage;
    float _completeRate = 0;
    std::vector<GXSprite*> _items;
    std::vector<int> _bubbles;
};

}  // namespace marevo
