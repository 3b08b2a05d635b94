// M049: scaling a fish. The child rubs over the fish's scales; each rub thins one, and a thin scale falls off. Three
// sides of the fish, scored by how soon after the first rub the last scale is gone.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"

#include <vector>

namespace marevo {

class GXSprite;
struct GXTouchEvent;

/// Scaling a fish: rub the scales off three sides of a fish. A rub counts when the finger has gone 20 px from where
/// the rub began and 100 ms have passed since the last one; three rubs thin a scale so far that the next one anywhere
/// sweeps it away. The clock starts at the first rub; the game ends itself after the third side.
class M049 : public MBase {
public:
    static M049* create(eGameType gameType);
    explicit M049(eGameType gameType);

    /// Builds the whole game, hidden until it begins; false when its layout cannot be read.
    bool init(eGameType gameType);
    void beginGame() override;

    bool onFishTouchAble(Node* node, GXTouchEvent* event);
    bool onFishWillMoveTo(Node* node, GXTouchEvent* event);
    void onFishTouchEnded(Node* node, GXTouchEvent* event);

    /// The tag of the first visible scale, in list order, whose box holds the touch; -1 for none.
    int checkPosInWhichFishScale(const Touch* touch) const;
    /// Sweeps away every scale thinned below the threshold; true when no full scale is left on this side.
    bool scaleIsFinish();

    int getSidesDone() const { return _sidesDone; }
    const std::vector<GXSprite*>& getScales() const { return _scales; }
    GXSprite* getFish() const { return _fish; }
    Clock* getClock() const { return _clock; }

private:
    void initFish();
    void initClock();
    void showFingerTip(float delay);
    void endFingerTip();
    void doScaleSuccess(int scale, Vec2 point);
    void doFishShaking();
    void fishOut();
    void updateFish();
    void moduleFinish();

    GXSprite* _fish = nullptr;
    std::vector<GXSprite*> _scales;
    int _sidesDone = 0;
    int _currentScale = -1;
    int _lastScaled = -1;
    Vec2 _rubPoint;
    bool _rubbed = false;
    bool _shaking = false;
    Clock* _clock = nullptr;
    Node* _hintPath = nullptr;
    GXSprite* _finger = nullptr;
};

}  // namespace marevo
