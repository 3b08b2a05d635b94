// M035: tossing the salad. The child drags the three chosen ingredients from their plates into a glass bowl, where
// they tumble as rigid bodies; oil is poured, and the child tosses the salad with a wooden turner until the bar is
// full. The bowl is photographed for the steps after it.
#pragma once

#include "minigames/base/m_base.h"

#include <memory>
#include <string>
#include <vector>

class b2Body;
class b2MouseJoint;
class b2World;

namespace marevo {

class Clock;
class GXSkeletonAnimation;
class GXSprite;
class ProgressDefault;
class TipArrowSprite;
struct GXTouchEvent;

/// Tossing the salad. Each ingredient dropped in the bowl breaks into pieces that fly out from its middle; once the
/// third is in, the plates leave, oil is poured and the turner comes. Stirring inside the bowl fills the bar, one
/// percent for every 150 points of movement; the clock only grades the time.
class M035 : public MBase {
public:
    static constexpr float kPixelsPerMetre = 32;

    static M035* create(eGameType gameType, const std::vector<int>& chosen);
    M035(eGameType gameType, std::vector<int> chosen);
    ~M035() override;

    bool init() override;
    void beginGame() override;
    void nextSetp() override { raiseComplete(); }
    void update(float dt) override;

    void initJson();
    void initProgress();
    void initClock();
    void initFood();
    void initWoodTruner();
    void initBox2d();
    /// The pieces that lie in the bowl from the start, by dish.
    void addInitFood();
    /// The ingredient's pieces, flying out from the bowl's middle.
    void addFoodInBox2d(int ingredient);
    void showFingerTip();
    void hideFingerTip();
    void beginOil();
    void updateProgressDefault();
    void moduleFinish();

    bool onFoodTouchAble(Node* node, GXTouchEvent* event);
    bool onFoodWillMoveTo(Node* node, GXTouchEvent* event);
    void onFoodTouchEnded(Node* node, GXTouchEvent* event);
    bool onWoodTrunerTouchAble(Node* node, GXTouchEvent* event);
    bool onWoodTrunerWillMoveTo(Node* node, GXTouchEvent* event);
    void onWoodTrunerTouchEnded(Node* node, GXTouchEvent* event);

    /// The pieces that one ingredient makes, from the layout; 0 when it says none.
    int piecesPerIngredient() const;
    const std::vector<int>& getChosen() const { return _chosen; }
    float getPercentage() const { return _percentage; }
    float getDistance() const { return _distance; }
    int getFoodsIn() const { return _foodsIn; }
    bool isReady() const { return _ready; }
    bool hasSpoon() const { return _mouseJoint != nullptr; }
    b2World* getWorld() const { return _world.get(); }
    GXSprite* getBowl() const { return _bowl; }
    GXSprite* getOil() const { return _oil; }
    GXSprite* getTurner() const { return _turner; }
    GXSprite* getFood(int number) const;
    /// Bodies of the world that drive a piece in the bowl.
    int countPieceBodies() const;

private:
    /// A piece of the bowl: a clone of the template at z `z`, and its body, flying out in the direction `theta`.
    void addPiece(GXSprite* templ, const std::string& shape, float theta, int z);
    b2Body* createBody(Vec2 metres, int boxType, const std::string& shape, void* sprite);
    Vec2 spoonHead() const;

    std::vector<int> _chosen;
    ProgressDefault* _progress = nullptr;
    Clock* _clock = nullptr;
    Vec2 _lastSpoon;
    float _percentage = 0;
    float _distance = 0;
    int _foodsIn = 0;
    bool _ready = false;
    bool _finished = false;
    GXSprite* _bowl = nullptr;
    std::unique_ptr<b2World> _world;
    b2Body* _bowlBody = nullptr;
    b2MouseJoint* _mouseJoint = nullptr;
    b2Body* _spoonBody = nullptr;
    GXSprite* _turner = nullptr;
    GXSprite* _turnerHeld = nullptr;
    Node* _spoonMarker = nullptr;
    GXSprite* _finger = nullptr;
    TipArrowSprite* _mixTip = nullptr;
    GXSprite* _oil = nullptr;
    uint8_t _oilOpacity = 255;
    GXSkeletonAnimation* _bottle = nullptr;
};

}  // namespace marevo
