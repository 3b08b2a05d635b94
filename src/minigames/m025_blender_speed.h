// M025: blender speed. The blender is switched on and runs at a speed that changes every 2 s; ingredients come in
// from the right one after another, and each must be tapped into the jar while the blender stands still.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"

#include <array>
#include <queue>
#include <vector>

namespace marevo {

class GXLayer;
class GXSprite;
struct GXTouchEvent;

/// The blender's next speed, 0 (stopped) to 2, and the running streak after it. The weights (40, 35, 35) of the three
/// speeds lose 10 for the current one; `roll` is a draw below the sum of the weights. A fifth running speed in a row
/// is shown as a stop.
struct BlenderSpeed {
    static constexpr int kSpeeds = 3;
    static constexpr int kLongestRun = 4;
    int speed = 0;
    int streak = 0;

    static int weightSum(int current);
    static BlenderSpeed next(int current, int streak, int roll);
};

/// Filling the blender with seven ingredients, each tapped in while it stands still; one tapped in while it runs
/// splashes over the screen and comes back. Adds no points; raises the completion after the seventh.
class M025 : public MBase {
public:
    static constexpr int kDrops = 7;
    static constexpr int kFoods = 6;
    static constexpr int kFills = 8;

    explicit M025(eGameType gameType);
    static M025* create(eGameType dish) { return makeGame<M025>(dish); }

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override;

    bool onButtonTouchAble(Node* node, GXTouchEvent* event);
    void onButtonTouchEnded(Node* node, GXTouchEvent* event);
    bool onFoodTouchAble(Node* node, GXTouchEvent* event);
    void showSpeed(int speed);
    void setFoodIn(float delay);
    void setSpeed();
    void addRandJuicerToLayer(Node* layer);

    int getSpeed() const { return _speed; }
    int getDrops() const { return _drops; }
    int getCurrentFood() const { return _currentFood; }

private:
    void dropped(GXSprite* food);

    const std::vector<int>* _foodOrder = nullptr;
    std::array<Node*, kFills> _fills{};
    std::array<Node*, BlenderSpeed::kSpeeds> _speedLights{};
    std::array<GXSprite*, kFoods> _foods{};
    std::queue<int> _fillOrder;
    Clock* _clock = nullptr;
    Node* _screenLayer = nullptr;
    GXSprite* _button = nullptr;
    int _speed = 0;
    int _streak = 0;
    int _drops = 0;
    int _currentFood = 0;
    bool _firstDrop = true;
    bool _firstPress = true;
    bool _speedCycleOn = true;
};

}  // namespace marevo
