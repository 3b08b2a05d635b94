// M019: lettuce leaves. A head of lettuce drops in above a glass bowl, and the child pulls its leaves off one at a
// time, alternately to the right and to the left; each leaf falls into the bowl.
#pragma once

#include "minigames/base/m_base.h"

namespace marevo {

class GXLayer;
class GXSprite;
class TipArrowSprite;
struct GXTouchEvent;

/// Pulling lettuce leaves. Only the next leaf can be pulled; a pull that goes far enough within a tenth of a second
/// tears the leaf and counts as a failure (never the last leaf). The share of torn leaves decides the score. An arrow
/// shows the way for the first two leaves when the child waits.
class M019 : public MBase {
public:
    static M019* create(eGameType gameType);
    explicit M019(eGameType gameType);

    bool init() override;
    void beginGame() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    void initJson();
    void initLettuce();
    void lettuceInAction();
    void leavelFailed(GXSprite* leaf, int direction);
    void leavelSucceed(GXSprite* leaf);
    void moduleFinish();
    void startUpdate();
    void endUpdate();
    void showTip();
    void endTip();

    bool onLeavelTouchAble(Node* node, GXTouchEvent* event);
    bool onLeavelWillMoveTo(Node* node, GXTouchEvent* event);
    void onLeavelTouchEnded(Node* node, GXTouchEvent* event);

    /// +1 for an odd leaf, pulled to the right; -1 for an even one.
    static int directionOf(int leaf) { return leaf % 2 == 1 ? 1 : -1; }
    /// The points for that many torn leaves out of `leaves`.
    static int scoreFor(int failures, int leaves);

    int getLeafCount() const { return _leafCount; }
    int getCurrentLeaf() const { return _currentLeaf; }
    int getFailures() const { return _failures; }
    bool isIdleRunning() const { return _idleRunning; }
    float getIdleLimit() const { return _idleLimit; }
    TipArrowSprite* getArrow() const { return _arrow; }
    GXLayer* getLettuce() const { return _lettuce; }

private:
    GXLayer* _lettuce = nullptr;
    int _leafCount = 0;
    int _currentLeaf = 1;
    int _failures = 0;
    bool _finished = false;
    GXSprite* _bowlBack = nullptr;
    GXSprite* _bowlFront = nullptr;
    TipArrowSprite* _arrow = nullptr;
    bool _idleRunning = false;
    float _idleTime = 0;
    float _idleLimit = 1;
};

}  // namespace marevo
