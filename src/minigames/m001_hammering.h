// M001: tenderising. The child taps the raw meat all over with the hammer before the clock runs out.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"
#include "minigames/base/progress_bars.h"

#include <vector>

namespace marevo {

class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// Tenderising: tap the meat all over with the hammer before the clock runs out. Each part of the meat counts most
/// at its first blow; a tap beside the meat, or on a bare part of its picture, gets a refusing hammer; the sooner
/// the meat is done after the first blow, the higher the score.
class M001 : public MBase {
public:
    /// Null for a dish that has no meat to hammer.
    static M001* create(eGameType gameType);
    explicit M001(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override { MBase::endGame(); }

    virtual int getBubbleCountX() const { return _bubbleCountX; }
    virtual void setBubbleCountX(int columns) { _bubbleCountX = columns; }
    virtual int getBubbleCountY() const { return _bubbleCountY; }
    virtual void setBubbleCountY(int rows) { _bubbleCountY = rows; }
    virtual float getCompleteRate() const { return _completeRate; }
    virtual void setCompleteRate(float percent) { _completeRate = percent; }

    /// Shows the dish's meat and takes its grid; the box that defines the grid stays hidden.
    void setSpriteTexture(eGameType gameType);
    /// Lays the clipping node that keeps the dents inside the meat's outline.
    void initStencil();
    /// A tap inside the box: counts the cell under it, or refuses a bare one.
    void addBubble(Vec2 point);
    void errorHammer(Vec2 point);
    void showHammer(Vec2 point);
    void addGameScore();
    void playHintFingerTipAni(float delay);
    void stopHintFingerTipAni();

    bool onScenceTouchAble(Node* node, GXTouchEvent* event);
    bool onScenceWillMoveTo(Node* node, GXTouchEvent* event);
    void onScenceTouchEnded(Node* node, GXTouchEvent* event);

    /// The splashes, which the seasoning game shows on the same meat.
    GXLayer* getSplashLayer() const { return _splashLayer; }
    bool canHammer() const { return _canHammer; }
    const std::vector<int>& getBubbles() const { return _bubbles; }
    GXSprite* getBox() const { return _box; }
    GXSkeletonAnimation* getFood() const { return _food; }
    GXSkeletonAnimation* getFinger() const { return _finger; }
    Clock* getClock() const { return _clock; }
    ProgressDefault* getProgress() const { return _progress; }
    Node* getMarkLayer() const { return _markLayer; }

private:
    void allowHammerAfter(float seconds);
    /// The point of the layout's space in the space of a node inside it.
    Vec2 pointIn(Node* node, Vec2 point) const;

    Node* _markLayer = nullptr;
    GXLayer* _splashLayer = nullptr;
    int _bubbleCountX = 0;
    int _bubbleCountY = 0;
    float _completeRate = 0;
    bool _canHammer = false;
    bool _clockPending = true;
    int _nextZOrder = 500;
    GXSprite* _box = nullptr;
    GXSkeletonAnimation* _food = nullptr;
    GXSkeletonAnimation* _hammer = nullptr;
    std::vector<int> _bubbles;
    ProgressDefault* _progress = nullptr;
    Clock* _clock = nullptr;
    GXSkeletonAnimation* _finger = nullptr;
    GXSprite* _splash = nullptr;
    GXSprite* _mark = nullptr;
};

}  // namespace marevo
