// M039: cutting the steak along lines. A knife shows each cut, and the child swipes along each marked line.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"

#include <functional>
#include <set>
#include <vector>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// Cutting the steak along lines: three sets of lines are marked on the steak, a knife shows each cut, and the
/// child swipes along each marked line; a cut leaves a clean mark that stays. The first two sets ask for one
/// horizontal and one vertical cut, the last for three. The score is the clock's stage when the last cut is done.
class M039 : public MBase {
public:
    enum Orientation { kHorizontal = 0, kVertical = 1 };
    static constexpr int kLinesPerKind = 4;
    static constexpr int kSets = 3;

    static M039* create(eGameType gameType);
    explicit M039(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override { MBase::endGame(); }

    /// Chooses the lines of the next set from the two pools.
    void randPhyPos();
    /// The knives show the set's lines one after another, and then the child may cut.
    void playTipCutAniRepeat();
    void playAllTipAniOfKnife();
    /// The knife runs once over a line and then calls `then`. A line already cut is skipped unless `force`; with
    /// `clone` a copy of the knife runs, and the line's hint stays hidden.
    void playTipAniOfKnife(GXLayer* line, Vec2 point, int orientation, std::function<void()> then, bool force,
                           bool clone);
    void playTipHintAniRepeat();
    void stopTipHintAniRepeat();
    void stopTipCutAniRepeat();
    void completeOnceCut(GXLayer* line);

    bool onScenceTouchAble(Node* node, GXTouchEvent* event);
    bool onScenceWillMoveTo(Node* node, GXTouchEvent* event);
    void onScenceTouchEnded(Node* node, GXTouchEvent* event);

    /// The marks of the cuts, which the steak scene carries on to the next games.
    GXLayer* getCutMarkLayerNode() const { return _cutMarkLayer; }
    const std::vector<GXLayer*>& getCurrentLines() const { return _currentLines; }
    bool isCut(GXLayer* line) const { return _cut.count(line) != 0; }
    bool canCut() const { return _canCut; }
    int getSetCount() const { return _setCount; }
    Clock* getClock() const { return _clock; }

private:
    void markCut(GXLayer* line) { _cut.insert(line); }
    void newStroke();
    void addGameScore();

    GXSkeletonAnimation* _steak = nullptr;
    GXLayer* _cutMarkLayer = nullptr;
    GXLayer* _cutPosition = nullptr;
    std::vector<GXLayer*> _horizontal;
    std::vector<GXLayer*> _vertical;
    std::vector<GXLayer*> _currentLines;
    // A cut line is kept here rather than on the line itself, which would then keep itself alive.
    std::set<GXLayer*> _cut;
    std::vector<int> _horizontalPool{0, 1, 2, 3};
    std::vector<int> _verticalPool{0, 1, 2, 3};
    GXLayer* _knifeVLayer = nullptr;
    GXLayer* _knifeHLayer = nullptr;
    GXSprite* _knifeV = nullptr;
    GXSprite* _knifeH = nullptr;
    GXSprite* _cutMark = nullptr;
    Clock* _clock = nullptr;
    bool _clockWaiting = true;
    int _setCount = 0;
    bool _canCut = false;
    GXLayer* _strokeLine = nullptr;
    bool _newStroke = true;
    Vec2 _strokeStart;
    Vec2 _strokeLast;
};

}  // namespace marevo
