// M044: pineapple eyes. A peeled pineapple shows seven dark eyes; the clamp is dragged onto an eye, three taps wiggle
// the eye loose, it pops out, and the clamp comes back for the next one.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"

#include <array>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class ParticleSystem;
struct GXTouchEvent;

/// Pulling the eyes out of a peeled pineapple with a clamp. The clock starts at the first grab; after the seventh eye
/// the game scores 100 within the first turn of 35 s, 80 within the second, else 60. The clock never ends the game.
class M044 : public MBase {
public:
    static constexpr int kEyes = 7;
    static constexpr int kShakesPerEye = 3;

    explicit M044(eGameType gameType);
    static M044* create(eGameType dish) { return makeGame<M044>(dish); }

    void initGame() override;
    /// The pineapple comes in, then the clamp with its wiggle hint.
    void beginGame() override;
    void nextSetp() override {}

    void moveInClamp();
    void playClampTip(float delay);
    void stopClampTip();
    bool onClampTouchAble(Node* node, GXTouchEvent* event);
    bool onClampWillMoveTo(Node* node, GXTouchEvent* event);
    void onClampTouchEnded(Node* node, GXTouchEvent* event);
    bool onSkClampTouchAble(Node* node, GXTouchEvent* event);
    /// The eye under the clamp pops out; after the last one the game scores and completes.
    void playEyeAni();

    bool isInputAllowed() const { return _inputAllowed; }
    bool mayGrab() const { return _mayGrab; }
    /// The eye the clamp works on, 0 to 6.
    int getClampIndex() const;
    bool isEyeOut(int index) const;
    Clock* getClock() const { return _clock; }
    GXLayer* getClamp() const { return _clamp; }

private:
    /// The first eye still in place, in order, under the clamp's grabbing point; -1 for none.
    int eyeUnderClamp() const;
    void grabEye(int index);
    void showTapHint();
    void finish();

    std::array<GXSprite*, kEyes> _eyeSpots{};
    std::array<GXSkeletonAnimation*, kEyes> _skClamps{};
    std::array<GXSprite*, kEyes> _firstCovers{};
    std::array<GXSprite*, kEyes> _secondCovers{};
    GXLayer* _clamp = nullptr;
    ParticleSystem* _tapHint = nullptr;
    Clock* _clock = nullptr;
    bool _inputAllowed = false;
    bool _clockNotStarted = true;
    bool _mayGrab = false;
    bool _hintOnRelease = true;
};

}  // namespace marevo
