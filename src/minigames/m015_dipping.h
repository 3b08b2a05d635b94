// M015: dipping skewers. The three grilled skewers ride one by one down a rail into a bowl of sauce; a swipe up
// lifts one out. Pieces that went under the sauce come out glazed; a lift at the wrong moment, or none, is an error.
#pragma once

#include "minigames/base/m_base.h"

#include <string>
#include <vector>

namespace marevo {

class Clock;
class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// Dipping: fewer errors per skewer score more. The three dipped skewers are photographed on a plate, and the
/// picture's path goes to the recipe scene.
class M015 final : public MBase {
public:
    /// `lists` are the food indexes of the three skewers. Null when the node cannot be made.
    static M015* create(eGameType dish, const std::vector<std::vector<int>>& lists);
    explicit M015(eGameType dish);

    bool init(eGameType dish, const std::vector<std::vector<int>>& lists);
    GXLayerJson* getLayerJson() override { return _layerJson; }
    void beginGame() override;

    /// The points of one well dipped skewer by its errors.
    static int skewerScore(int errors);

    bool onSkewerTouchAble(Node* node, GXTouchEvent* event);
    bool onSkewerWillMoveTo(Node* node, GXTouchEvent* event);
    void onSkewerTouchEnded(Node* node, GXTouchEvent* event);

    // ---- For tests ----
    int getErrors() const { return _errors; }
    int getPoints() const { return _points; }
    int getSkewerNumber() const { return _skewerNumber; }
    bool canSwipe() const { return _canSwipe; }
    GXLayer* getRail() const { return _rail; }
    GXSprite* getHandle() const { return _handle; }
    bool isDipFinish() const;

private:
    void initJson();
    void initSkewer();
    void initClock();
    void initNextDipSkewer();
    void initSkewerFoods();
    void skewerRepeatAction();
    void skewerDownUpdate(float dt);
    void startWaves();
    void stopWaves();
    void clearSkewerDip();
    void showErrorTips(int kind);
    void showFingerTip();
    void hideFingerTip();
    void calculateScore();
    void liftedWell();
    void liftedBadly();
    void moduleFinish();

    int _foodKind = 1;
    std::vector<std::vector<int>> _foodLists;
    int _errors = 0;
    int _points = 0;  // collected over the skewers, added to the score at the end
    int _skewerNumber = 0;
    bool _active = false;
    bool _lifted = false;
    bool _canSwipe = false;
    bool _wellDipped = false;
    float _touchTime = 0;
    GXLayer* _rail = nullptr;
    GXSprite* _handle = nullptr;
    Vec2 _railEnd;
    float _tolerance = 0;
    Vec2 _touchStart;
    Clock* _clock = nullptr;
    Vec2 _sauceLine;
    Node* _errorBubble = nullptr;
    GXSkeletonAnimation* _tipFigure = nullptr;
    GXSkeletonAnimation* _wavesFront = nullptr;
    GXSkeletonAnimation* _wavesBack = nullptr;
    GXLayer* _displayLayer = nullptr;
    std::vector<Node*> _clones;
    GXSprite* _finger = nullptr;
    Node* _tipArea = nullptr;
    bool _sauceTestOn = false;
    bool _ended = false;
};

}  // namespace marevo
