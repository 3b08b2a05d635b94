// M009: chopping on the board. The dish's foods come onto the board one after another and the child pulls the knife
// down at each marked place; a shrimp is cut three times and then peeled by two swipes.
#pragma once

#include "minigames/base/m_base.h"

#include <array>
#include <string>
#include <vector>

namespace marevo {

class GXLayer;
class GXSprite;
class RenderTexture;
class TipArrowSprite;
struct GXTouchEvent;

/// Chopping: each food of the dish drops onto the board; the knife stands at its next mark, and a pull down (or a
/// tap, after which the knife finishes the stroke) cuts a slice off. What is left of the food is drawn into a render
/// texture from which a mask erases everything right of the last cut. A shrimp loses its head and shell instead of
/// slices. The game ends itself and adds no points.
class M009 : public MBase {
public:
    static constexpr int kFoodKinds = 29;
    static constexpr int kShrimp = 1;
    static constexpr int kMushrooms = 7;

    static M009* create(eGameType gameType);
    explicit M009(eGameType gameType);

    bool init();
    void beginGame() override;

    /// The foods of a dish before shuffling; empty for a dish that chops nothing.
    static std::vector<int> foodsOf(eGameType dish);
    /// Whole picture, slice picture and kind ("1" meat, "2" vegetable) of a food.
    static const std::array<const char*, kFoodKinds> vecFoodFileName;
    static const std::array<const char*, kFoodKinds> vecFoodCutFileName;
    static const std::array<const char*, kFoodKinds> vecFoodMeatOrVegType;

    const std::vector<int>& getFoodList() const { return _foodList; }
    int getCurrentFood() const { return _currentFood; }
    int getCutIndex() const { return _cutIndex; }
    int getCutCount() const { return _cutCount; }
    bool isKnifeReady() const { return _knifeReady; }
    GXSprite* getKnife() const { return _knife; }
    GXSprite* getFood() const { return _food; }
    GXSprite* getMask() const { return _mask; }
    GXLayer* getSliceLayer() const { return _sliceLayer; }
    GXLayer* getShrimpLayer() const { return _shrimpLayer; }
    RenderTexture* getRender() const { return _render; }
    TipArrowSprite* getArrow() const { return _arrow; }

    bool onKnifeTouchAble(Node* node, GXTouchEvent* event);
    bool onKnifeWillMoveTo(Node* node, GXTouchEvent* event);
    void onKnifeTouchEnded(Node* node, GXTouchEvent* event);
    bool onShirmpsShellTouchAble(Node* node, GXTouchEvent* event);
    bool onShirmpsShellWillMoveTo(Node* node, GXTouchEvent* event);

private:
    void initJson();
    void initFoodIndex();
    void initKnife();

    void addFoodByIndex();
    void reinitRender();
    void changeFoodTexture();
    void runFoodInAnimation();
    void runFoodOutAnimation();
    void knifeOnAnimation();
    void knifeOffAnimation();
    void setKnifePosition();
    void showFingerTip(float delay);
    void endFingerTip();
    void autoCutted();
    void cuttingSucceed();
    void addCutedFood();
    Vec2 getCuttedFoodOffset(GXSprite* slice) const;
    void redrawRemainder(bool done);
    void visitNode(Node* node);
    void shirmpsOutAction();
    void moduleFinish();

    /// The marker of the current food's layer with this number (from 1), or null.
    Node* marker(int number) const;
    Vec2 inLayout(Node* node) const;
    bool foodsRemain() const { return _foodsBegun < _foodCount; }

    Size _windowSize, _visibleSize;
    Vec2 _visibleOrigin;
    bool _knifeReady = false;
    int _currentFood = -1;
    std::vector<int> _foodList;
    int _foodsBegun = 0;
    int _foodCount = 0;
    int _cutIndex = 0;
    int _cutCount = 0;
    float _cutLineX = 0, _knifeStartY = 0, _cutLineY = 0;
    std::array<Node*, kFoodKinds> _foodLayers{};
    Node* _cutArea = nullptr;
    GXLayer* _sliceLayer = nullptr;
    RenderTexture* _render = nullptr;
    GXSprite* _food = nullptr;
    GXSprite* _mask = nullptr;
    GXSprite* _knife = nullptr;
    Vec2 _knifeHome;
    GXLayer* _shrimpLayer = nullptr;
    Vec2 _shellTouchStart;
    bool _headOff = false;
    TipArrowSprite* _arrow = nullptr;
    GXSprite* _finger = nullptr;
    bool _finished = false;
};

}  // namespace marevo
