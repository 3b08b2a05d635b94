// The piggy bank in the restaurant's top-right corner: it counts up to the saved coins and grows with each level.
#pragma once

#include "framework/nodes/gx_layer.h"
#include "framework/touch/gx_touch_event.h"

#include <functional>
#include <string>
#include <vector>

namespace marevo {

class CallFunc;
class GXLayerJson;
class GXSprite;
class Label;
class ProgressTimer;

/// A pig picture for the piggy-bank level (eight of them, each bigger and finer), a round coin gauge around it and,
/// on a tap, the coins held and the coins the level needs, for 3 s. The coins live in the saved progress; the piggy
/// bank shows them by counting, one coin a frame, crossing level boundaries on the way (the bar empties, the bigger
/// pig appears with the level-up sparkle). From level 8 on the gauge is gone. Layout "game/json/p104_pig.json",
/// anchored at its top-right corner, which the restaurant places at the visible area's top-right corner.
class Pig : public GXLayer {
public:
    static constexpr int kPressTag = 6111947;
    static constexpr int kNumbersTag = 6121028;
    static constexpr int kBounceTag = 6152331;
    static constexpr int kPigPictures = 8;

    static Pig* create();

    /// Slides down from above and counts up to the saved coins.
    void show();
    /// Slides up; the numbers vanish at once.
    void hide();
    /// Counts towards the saved coins, unless a level-up is under way.
    void updateProgress();
    /// Where the island flies the coins to.
    Vec2 getPigCenterPositionInWorld() const;
    void setLevelUpBeginCallback(std::function<void()> callback) { _levelUpBegin = std::move(callback); }
    void setLevelUpEndCallback(std::function<void()> callback) { _levelUpEnd = std::move(callback); }
    /// Plays a layout animation once (others not stopped) and runs `done` after its length.
    void playPigAni(const std::string& name, CallFunc* done);

    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

    // ---- What a scene or a test may read ----
    int getShownLevel() const { return _shownLevel; }
    int getShownCoins() const { return _shownCoins; }
    float getBarPercentage() const;
    bool isNumbersShown() const { return _numbersShown; }
    GXSprite* getCurrentPig() const { return _currentPig; }
    GXLayer* getPigLayer() const { return _pigLayer; }
    GXSprite* getBarFrame() const { return _barFrame; }
    ProgressTimer* getBar() const { return _bar; }
    GXLayerJson* getLayout() const { return _layout; }

private:
    bool init() override;
    void initPigJson();
    void initPig();
    void initTouchLayer();
    void updatePigSprite();
    void playAddAction();
    void changeNum();
    void doLevelUp();
    void doLevelUpCallBack();
    void moveInNum();
    void moveOutNum();
    void hideNum();
    void stopNumbers();
    void setBar(int coins, int need);
    bool onLayerTouchBegin(Node* node, GXTouchEvent* event);
    bool onLayerTouchMove(Node* node, GXTouchEvent* event);
    void onLayerTouchEnd(Node* node, GXTouchEvent* event);

    GXLayerJson* _layout = nullptr;
    GXSprite* _barPicture = nullptr;
    GXSprite* _barFrame = nullptr;
    ProgressTimer* _bar = nullptr;
    GXLayer* _iconLayer = nullptr;
    Vec2 _iconPlace;
    int _shownLevel = 1;
    int _shownCoins = 1;
    bool _levelling = false;
    std::vector<GXSprite*> _pigs;
    GXSprite* _currentPig = nullptr;
    std::function<void()> _levelUpBegin, _levelUpEnd;
    GXLayer* _pigLayer = nullptr;
    Label* _coinsLabel = nullptr;
    Label* _needLabel = nullptr;
    bool _numbersShown = false;
};

}  // namespace marevo
