// M021: sauce stamps. Four sauce bottles slide in; the child drags one over the dish, it tips over and squirts, and
// its sauce leaves stamps wherever the nozzle passes over the food.
#pragma once

#include "minigames/base/m_base.h"
#include "minigames/base/scene_hooks.h"
#include "minigames/base/steak_food.h"

#include <cstdint>
#include <string>
#include <vector>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// Sauce stamps on fried pork or fish, or on a tossed salad. The game gives no points: the first stamp asks for the
/// scene's next button, and the next button ends the step. A salad is photographed at the end.
class M021 final : public MBase, public SteakFood, public DishCapture {
public:
    /// Null when the game cannot be built.
    static M021* create(eGameType gameType);
    explicit M021(eGameType gameType);

    bool init() override { return true; }
    GXLayerJson* getLayerJson() override { return _layerJson; }
    void initGame() override;
    void beginGame() override;
    void nextSetp() override;
    void endGame() override;

    /// The tossed salad's picture, which the salad scene hands over before `initGame`.
    void setSpritePath(const std::string& path) { _spritePath = path; }
    /// The salad's photograph; empty until it is taken, and for the pork and fish.
    std::string getCaptureFullPath() override { return _captureFullPath; }
    /// The stamps, which the plate shows after this game, and the dish they lie on.
    GXBase* getSauceLayer() override;
    Node* getDishNode() override { return _dishNode; }

    void setSpriteTexture(eGameType gameType);
    /// Picks the sauce of the bottle in hand: its stamp picture, and its shadow on the tray hides.
    void setPumpBubblePath(int bottle);
    /// The nozzle lies over the dish where the dish has food.
    bool isClickSteakIn(Vec2 worldPoint) const;
    void doPump(Vec2 worldPoint, GXLayer* bottle);
    void addPumpBubble(Vec2 worldPoint, std::vector<int>& grid);
    void captureGameScreen();
    /// The stamps under `node` as they look once dried: the photograph shows the salad as the screen soon does.
    static void showStampsDry(Node* node);

    bool onJamTouchAble(Node* node, GXTouchEvent* event);
    bool onJamWillMoveTo(Node* node, GXTouchEvent* event);
    void onJamTouchEnded(Node* node, GXTouchEvent* event);

    // ---- For tests ----
    const std::vector<int>& getGrid() const { return _grid; }
    int getColumns() const { return _columns; }
    int getRows() const { return _rows; }
    float getStampCount() const { return _stampCount; }
    GXLayer* getStampLayer() const { return _stampLayer; }
    const std::vector<GXLayer*>& getBottles() const { return _bottles; }
    GXLayer* getBottleLayer() const { return _bottleLayer; }
    GXSprite* getSaladSprite() const { return _saladSprite; }
    bool isReady() const { return _ready; }
    bool isTurning() const { return _turning; }

private:
    GXSkeletonAnimation* skeletonOf(GXLayer* bottle) const;
    void stopSquirting(GXLayer* bottle);
    /// The salad's own picture, or the dish's stock picture when that cannot be read.
    GXSprite* makeSaladSprite() const;

    GXLayer* _stampLayer = nullptr;
    Node* _dishNode = nullptr;
    std::string _captureFullPath;
    std::string _spritePath;
    std::string _stampPicture;
    Vec2 _lastStampPoint{-999, -999};
    int64_t _lastStampTime = 0;
    bool _nextAsked = false;
    bool _ready = true;
    GXLayer* _bottleLayer = nullptr;
    int _columns = 0;
    int _rows = 0;
    float _stampCount = 0;
    std::vector<int> _grid;
    bool _turning = false;
    int _nextStampZ = 100;
    GXSprite* _saladSprite = nullptr;
    std::vector<GXLayer*> _bottles;
};

}  // namespace marevo
