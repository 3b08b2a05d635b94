// M031: flour coating. Each tap on the meat sprinkles flour, and the meat turns white where the flour lands.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"
#include "minigames/base/progress_bars.h"

namespace marevo {

class GXCanvas;
class GXSkeletonAnimation;
class GXSprite;
class RenderTexture;
struct GXTouchEvent;

/// Flour coating: tap the pork chop or the fish fillet until the flour covers it. The floured look is the hidden
/// floured picture drawn through the flour stamps of a hidden canvas; the gauge shows the share of its pixels that
/// show, against the dish's threshold. A clock of two turns starts at the first touch and decides the score.
class M031 : public MBase {
public:
    static M031* create(eGameType gameType);
    explicit M031(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override;

    /// Shows the dish's raw food and takes its floured picture and threshold; a dish without them has neither.
    void setSpriteTexture(eGameType gameType);
    /// The flour texture over the floured picture's place, and the canvas that holds the flour stamps.
    void initBreadRender(GXSprite* floured);
    void playHintFingerTipAni(float delay);
    void stopHintFingerTipAni();

    bool onScenceTouchAble(Node* node, GXTouchEvent* event);
    bool onScenceWillMoveTo(Node* node, GXTouchEvent* event);
    void onScenceTouchEnded(Node* node, GXTouchEvent* event);

    /// The food shown, which the seasoning marks of an earlier step may cover.
    GXSprite* getMeat() const { return _meat; }
    GXSprite* getFloured() const { return _floured; }
    /// A clone of the seasoning marks over the food, hidden once the food is coated; null when none was carried.
    void setCarriedMarkNode(Node* marks) { _carriedMarks = marks; }
    Node* getCarriedMarkNode() const { return _carriedMarks; }
    float getThreshold() const { return _threshold; }
    int getFullCount() const { return _fullCount; }
    RenderTexture* getFlourTexture() const { return _flourTexture; }
    GXCanvas* getFlourCanvas() const { return _canvas; }
    ProgressDefault* getProgress() const { return _progress; }
    Clock* getClock() const { return _clock; }

private:
    void addGameScore();
    void coated();

    ProgressDefault* _progress = nullptr;
    Clock* _clock = nullptr;
    GXSkeletonAnimation* _finger = nullptr;
    GXSprite* _meat = nullptr;
    GXSprite* _floured = nullptr;
    float _threshold = 90;
    int _fullCount = 0;
    RenderTexture* _flourTexture = nullptr;
    GXCanvas* _canvas = nullptr;
    Node* _carriedMarks = nullptr;
    bool _clockWaiting = true;
    bool _done = false;
};

}  // namespace marevo
