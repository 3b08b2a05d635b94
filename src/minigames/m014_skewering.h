// M014: skewering. Food pieces fly across the screen in waves; a tap anywhere thrusts the skewer up, and a piece that
// meets its tip during the thrust is caught. Three skewers of six pieces; fewer taps per skewer score more.
#pragma once

#include "minigames/base/json_geometry.h"
#include "minigames/base/m_base.h"

#include <array>
#include <string>
#include <vector>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class PBase;
struct GXTouchEvent;

/// Skewering: catch six flying pieces on each of three skewers. At the end the food indexes of every skewer, in
/// catch order, go to the recipe scene, which makes the dipping and grilling games with them.
class M014 final : public MBase, public JsonGeometry {
public:
    /// The game of the dish, laid out; `page` is the recipe scene that receives the skewers. Null when the node
    /// cannot be made.
    static M014* create(eGameType dish, PBase* page);
    explicit M014(eGameType dish);

    bool init(eGameType dish, PBase* page);
    GXLayerJson* getLayerJson() override { return _layerJson; }
    void beginGame() override;

    /// The score of one full skewer by its taps.
    static int skewerScore(int taps);

    bool onScreenTouchable(Node* node, GXTouchEvent* event);

    // ---- For tests ----
    int getFoodKind() const { return _foodKind; }
    int getTaps() const { return _taps; }
    int getPoints() const { return _points; }
    int getOnSkewer() const { return _onSkewer; }
    int getWave() const { return _wave; }
    int getSkewerNumber() const { return _skewerNumber; }
    bool canTap() const { return _canTap; }
    const std::vector<std::vector<int>>& getDoneLists() const { return _doneLists; }
    const std::vector<GXSprite*>& getFlying() const { return _flying; }
    GXLayer* getSkewer() const { return _skewer; }

protected:
    GXLayerJson* geometryLayout() const override { return _layerJson; }

private:
    void initJson();
    void initNextSkewer();
    void initNextSkewerDone();
    void startUpdate();
    void endUpdate();
    void updateFunc(float dt);
    void pointAtEntering();
    void catchPieces();
    void catchPiece(GXSprite* piece);
    void createOneWave();
    void createOne();
    void throwAction(GXSprite* piece, Vec2 launch);
    void throwActionDone(GXSprite* piece);
    void endSkewer();
    void saveCompleteFoodId();
    void calclateScore();
    void clearSkewer();
    void showFingerTip();
    void moduleFinish();
    /// The food index of the wave's next piece.
    int drawFoodIndex() const;

    PBase* _page = nullptr;
    int _foodKind = 1;
    int _taps = 0;
    int _points = 0;  // collected over the skewers, added to the score at the end
    std::vector<std::vector<int>> _doneLists;
    std::vector<int> _currentList;
    Size _windowSize, _visibleSize;
    Vec2 _visibleOrigin;

    GXLayer* _skewer = nullptr;
    Node* _pointer = nullptr;
    Node* _touchArea = nullptr;
    Node* _foodIcon = nullptr;
    std::array<Vec2, 6> _slots{};
    std::vector<GXSprite*> _flying;
    std::vector<Node*> _skewerSprites;
    int _wave = 0;
    int _skewerNumber = 0;
    Vec2 _launchPoint, _thrustPoint, _heightPoint;
    bool _waveRunning = false;
    float _clock = 0;
    bool _updateOn = false;
    bool _canTap = false;
    int _onSkewer = 0;
    int _caughtThisWave = 0;
    GXSkeletonAnimation* _finger = nullptr;
    bool _fingerShown = false;
    bool _finished = false;
};

}  // namespace marevo
