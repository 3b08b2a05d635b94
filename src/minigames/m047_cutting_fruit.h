// M047: cutting fruit. A fruit lies on the board and a knife stands over it; four pulls of the knife straight down
// cut it, the fruit turning a little after each, and at the fourth it falls apart.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"

namespace marevo {

class GXSprite;
class TipArrowSprite;
struct GXTouchEvent;

/// Cutting a fruit with four downward pulls of the knife. A pull counts once the knife is 80 px below its rest; a
/// shorter one springs back. The clock starts at the first touch; the game scores 100 within the first turn of 20 s,
/// 80 within the second, else 60. The clock never ends the game.
class M047 : public MBase {
public:
    static constexpr int kCuts = 4;

    explicit M047(eGameType gameType);
    static M047* create(eGameType dish) { return makeGame<M047>(dish); }

    void initGame() override;
    /// The fruit comes in, then the knife with the clock, then the arrow hint.
    void beginGame() override;
    void nextSetp() override { endGame(); }

    bool onKnifeTouchAble(Node* node, GXTouchEvent* event);
    bool onKnifeWillMoveTo(Node* node, GXTouchEvent* event);
    void onKnifeTouchEnded(Node* node, GXTouchEvent* event);
    void cutFailed();
    void cutSucceed();

    int getCuts() const { return _cuts; }
    Clock* getClock() const { return _clock; }

private:
    /// The knife goes back to its rest place and can be pulled again.
    void knifeBack();
    void playArrowTip();

    GXSprite* _knifeIn = nullptr;
    GXSprite* _knife = nullptr;
    TipArrowSprite* _arrow = nullptr;
    Node* _fruitLayer = nullptr;
    Clock* _clock = nullptr;
    bool _clockNotStarted = true;
    bool _cutReached = false;
    int _cuts = 0;
};

}  // namespace marevo
