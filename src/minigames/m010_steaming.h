// M010: the steamer and the banana leaf. The child holds a spoon of rice and a spoon of coconut (or jam) over the leaf
// in the steamer until the gauge is well filled, folds the leaf over with four drags, and the lid closes.
#pragma once

#include "minigames/base/m_base.h"
#include "minigames/base/progress_special.h"
#include "minigames/base/scene_hooks.h"

#include <array>
#include <functional>
#include <vector>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class TipArrowSprite;
struct GXTouchEvent;

/// Steaming rice in a banana leaf. Each spoon, held over the steamer, runs its cursor of a two-cursor gauge and drops
/// rice or topping; a spoon whose cursor reaches the end leaves. Once both cursors stand in the operate zone the
/// scene may show its next button; pressing it, or putting both spoons away, brings the leaf to fold. Each cursor
/// scores 30 to 50 points by its zone.
class M010 : public MBase, public RiceSteaming {
public:
    static constexpr int kRiceTool = 0;
    static constexpr int kToppingTool = 1;
    static constexpr int kFolded = 5;

    explicit M010(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override;
    void endGame() override;

    /// What the plating step shows of the rice: 0 steamed well, 1 under- or half-done, 2 burnt.
    int getState() const override;
    /// The scene's way to take its next button away again.
    void setCloseNextButton(std::function<void()> callback) override { _closeNextButton = std::move(callback); }

    ProgressSpecial* getProgress() const { return _progress; }
    bool isFillingAllowed() const { return _fillingAllowed; }
    int getFoldStage() const { return _foldStage; }
    int getToolsOut() const { return _toolsOut; }
    const std::vector<GXSkeletonAnimation*>& getTools() const { return _tools; }

    bool itemTouchBegin(Node* node, GXTouchEvent* event);
    bool itemTouchMove(Node* node, GXTouchEvent* event);
    void itemTouchEnd(Node* node, GXTouchEvent* event);
    bool layerTouchAble(Node* node, GXTouchEvent* event);
    bool layerTouchMove(Node* node, GXTouchEvent* event);
    void layerTouchEnd(Node* node, GXTouchEvent* event);

    void update(float dt) override;

private:
    void updateShowNextButton();
    void emit(GXSkeletonAnimation* tool);
    void newRice(Vec2 world);
    void newCoco(Vec2 world);
    void filled(bool& doneFlag);
    void showHint();
    void hideHint();
    void showItemTip();
    void hideItemTip();
    void moveOutTool(int index);
    void showBananaLeafTips();
    void fold(const char* animation, float arrowRotation, bool turnArrow);
    void stopFilling();
    Node* iconOf(GXSkeletonAnimation* tool) const;

    ProgressSpecial* _progress = nullptr;
    GXSprite* _board = nullptr;
    bool _fillingAllowed = true;
    int _currentTool = -1;
    std::array<GXLayer*, 2> _iconLayers{};
    std::vector<GXSkeletonAnimation*> _tools;
    GXSprite* _ricePiece = nullptr;
    Node* _riceTarget = nullptr;
    Node* _toppingTarget = nullptr;
    GXSprite* _toppingPiece = nullptr;
    Node* _toppingFill = nullptr;
    float _emissionTimer = 0;
    int _emissionCounter = 0;
    TipArrowSprite* _leafArrow = nullptr;
    GXSkeletonAnimation* _lowerLeaf = nullptr;
    GXSkeletonAnimation* _upperLeaf = nullptr;
    int _foldStage = 0;
    GXSprite* _hint = nullptr;
    bool _riceDone = false;
    bool _toppingDone = false;
    Touch* _currentTouch = nullptr;
    GXSkeletonAnimation* _currentSkeleton = nullptr;
    int _toolsOut = 0;
    bool _updating = false;
    std::function<void()> _closeNextButton;
};

}  // namespace marevo
