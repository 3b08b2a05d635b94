// M048: sawing pork. The child saws the fried pork up and down, and it falls apart into slices along four lines.
#pragma once

#include "minigames/base/m_base.h"

#include <array>
#include <functional>
#include <vector>

namespace marevo {

class GXSprite;
class RenderTexture;
struct GXTouchEvent;

/// Sawing pork: a knife stands at the first cutting line of the fried pork; 600 px of sawing up and down cut the
/// meat there, the slice slides a little to the right and the knife moves on to the next line, right to left. After
/// four cuts the knife fades away. The slices are pictures of the meat as the earlier steps left it, drawn when the
/// steak scene asks (`initRender`). The game gives no points.
class M048 : public MBase {
public:
    static constexpr int kCuts = 4;
    static constexpr int kSlices = kCuts + 1;

    static M048* create(eGameType gameType);
    explicit M048(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override { MBase::endGame(); }

    /// Draws the slices from the meat and its overlay, at the opacities that they have now.
    void initRender();
    void initRender(GXSprite* sprite);

    void moveInKnife();
    /// Stands the knife at the next cutting line, at once or by a move that then calls `moved`.
    void updateKnifePos(bool atOnce, std::function<void()> moved = nullptr);
    void playArrowTip(float delay);
    void stopArrowTip();
    void cutMeat();

    bool onKnifeTouchAble(Node* node, GXTouchEvent* event);
    bool onKnifeWillMoveTo(Node* node, GXTouchEvent* event);
    void onKnifeTouchEnded(Node* node, GXTouchEvent* event);

    /// The meat and its burnt overlay, whose opacities the steak scene sets from the pan.
    GXSprite* getMeat() const { return _meat; }
    GXSprite* getMeatOverlay() const { return _meatOverlay; }
    /// The slices that are shown as the meat is cut; the steak scene lays them on the plate.
    std::vector<Node*> getShownSlices() const;
    RenderTexture* getShownSlice(int index) const { return _shown[static_cast<size_t>(index)]; }
    GXSprite* getKnife() const { return _knife; }
    int getCuts() const { return _cuts; }
    bool isSawing() const { return _sawing; }
    float getSawn() const { return _sawn; }

private:
    /// Clears the strip of the slice right of x (or left of it) with the cut picture.
    void clearBeside(RenderTexture* slice, float x, bool right);

    GXSprite* _meat = nullptr;
    GXSprite* _meatOverlay = nullptr;
    std::vector<Vec2> _knifePoints;
    GXSprite* _knife = nullptr;
    Node* _arrow = nullptr;
    GXSprite* _cutImage = nullptr;
    std::array<RenderTexture*, kSlices> _shown{};
    std::array<RenderTexture*, kSlices> _spare{};
    int _cuts = 0;
    bool _sawing = false;
    float _sawn = 0;
};

}  // namespace marevo
