// M046: scooping pineapple. Six spoons come over the pineapple one after another; each is shaken three times, and at
// the third shake a piece of pineapple flies off it.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"

#include <array>

namespace marevo {

class GXSkeletonAnimation;
class TipParticles;
struct GXTouchEvent;

/// Scooping pineapple with spoons: a tap or a short drag shakes the spoon that is over the pineapple; three shakes
/// and its piece flies into the boat, and the next spoon comes. The clock starts at the first shake; after the sixth
/// spoon the game scores 100 within the first turn of 35 s, 80 within the second, else 60.
class M046 : public MBase {
public:
    static constexpr int kSpoons = 6;
    static constexpr int kShakesPerSpoon = 3;

    explicit M046(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    /// Raises the scene's next button when the scene has asked for it.
    void nextSetp() override;
    /// The praise check, then this step's points by the clock, the closing sparkle and the completion.
    void endGame() override;

    void showNextSpoon();
    bool onSpoonTouchAble(Node* node, GXTouchEvent* event);
    bool onSpoonWillMoveTo(Node* node, GXTouchEvent* event);
    void onSpoonTouchEnded(Node* node, GXTouchEvent* event);
    void runPineOutAction(GXSkeletonAnimation* spoon);

    int getSpoonIndex() const { return _spoonIndex; }
    int getShakes() const { return _shakes; }
    bool isBusy() const { return _busy; }
    Clock* getClock() const { return _clock; }

private:
    /// One shake of the current spoon.
    void shake();
    GXSkeletonAnimation* currentSpoon() const;

    std::array<GXSkeletonAnimation*, kSpoons> _spoons{};
    std::array<Vec2, kSpoons> _hintPoints{};
    GXSkeletonAnimation* _pineapple = nullptr;
    Clock* _clock = nullptr;
    TipParticles* _tapHint = nullptr;
    int _spoonIndex = 0;
    int _shakes = 0;
    bool _busy = false;
    bool _moved = false;
    bool _ended = false;
    Vec2 _touchStart;
};

}  // namespace marevo
