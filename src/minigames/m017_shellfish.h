// M017: opening shellfish. Three shells come in one after another; the child pushes the knife into the gap of each
// and taps fast to prise it open against a gauge that drains when the tapping stops.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"
#include "minigames/base/progress_bars.h"

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class ParticleSystem;
class TipArrowSprite;
struct GXTouchEvent;

/// Opening shellfish: drag the knife into the shell's gap, then tap to prise it open. Each tap lifts the gauge; after
/// a short pause it drains a little every second. The clock starts at the first touch and its turn decides the score.
class M017 : public MBase {
public:
    static M017* create(eGameType gameType);
    explicit M017(eGameType gameType);

    /// Builds the whole game, hidden until it begins; false when its layout cannot be read.
    bool init(eGameType gameType);
    void beginGame() override;

    bool onKnifeTouchAble(Node* node, GXTouchEvent* event);
    bool onKnifeWillMoveTo(Node* node, GXTouchEvent* event);
    void onKnifeTouchEnded(Node* node, GXTouchEvent* event);

    int getOpenedCount() const { return _openedCount; }
    int getPercent() const { return _percent; }
    bool isTapping() const { return _tapping; }
    bool isKnifeTouchable() const { return _knifeTouchable; }
    GXLayer* getKnifeLayer() const { return _knifeLayer; }
    GXSkeletonAnimation* getFrontShell() const { return _frontShell; }
    Clock* getClock() const { return _clock; }
    ProgressDefault* getProgress() const { return _progress; }

private:
    /// The layout with its knife, shells, gauge and clock; false when the layout file cannot be read.
    bool initJson();
    void initKnife();
    void initShell();
    void initProgress();
    void initClock();
    void setShellToBeginPosition();
    void shellInAction();
    void showTip01();
    void endTip01();
    void playArrowTip();
    void stopArrowTip();
    void playFingerTip();
    void stopFingerTip();
    void tap();

    void startProgress();
    void startDecay();
    void startIdle();
    void progressUpdate(float seconds);
    void decPercentUpdate(float seconds);
    void undoUpdate(float seconds);
    void updateProgressByPercent();

    void shellOpenAction();
    void knifeRestoreAction();
    void shellOutAction();
    void moduleFinish();

    int _openedCount = 0;
    bool _knifeTouchable = false;
    bool _tapping = false;
    bool _knifeInShell = false;
    bool _clockStarted = false;
    Node* _touchPos = nullptr;
    Vec2 _knifeStart;
    Vec2 _knifeEnd;
    GXLayer* _knifeLayer = nullptr;
    GXSkeletonAnimation* _knife = nullptr;
    GXSkeletonAnimation* _frontShell = nullptr;
    GXSkeletonAnimation* _backShell = nullptr;

    int _percent = 0;
    bool _progressRunning = false;
    bool _decayRunning = false;
    bool _idleRunning = false;
    float _timeSinceTap = 0;
    float _decayAccumulator = 0;
    float _idleTime = 0;

    ProgressDefault* _progress = nullptr;
    Clock* _clock = nullptr;
    TipArrowSprite* _arrow = nullptr;
    GXSkeletonAnimation* _finger = nullptr;
    ParticleSystem* _hitParticle = nullptr;
};

}  // namespace marevo
