// Clock: the timer of the timed mini-games. Its hand turns twice round the dial; the stage (1 in the first turn,
// 2 in the second, 3 after both) is what those games score by. It never ends a game by itself.
#pragma once

#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <functional>

namespace marevo {

class Clock : public GXLayer {
public:
    using Callback = std::function<void()>;

    /// The caller adds the clock and places it; null when its layout cannot be built.
    static Clock* create(Node* parent, float turnTime);
    /// The clock of a timed game in the layout's upper left corner: 200 from the visible area's left edge and 100
    /// below the layout's top, added at `z` and faded in without running. Null when it cannot be built.
    static Clock* addToCorner(GXLayerJson* layout, float turnTime, int z);
    /// The clock of a timed game on the layout's node `place`, added at `z` and faded in without running. Null when
    /// it cannot be built or the layout lacks that node, so that a game never keeps a clock that nothing holds.
    static Clock* addAtPlace(GXLayerJson* layout, const char* place, float turnTime, int z);
    bool init(Node* parent, float turnTime);

    /// Fades the clock in; with `run` the first turn starts when the fade has ended. Ignored during a fade.
    void showClock(bool run);
    /// Starts the first turn; ignored once the clock runs.
    void runClock();
    /// Silences the ticking and fades the clock out, freezing the hand; with `reset` it then returns to the start.
    void hideClock(bool reset);
    void resetClock();
    /// Stops the hand and the ticking and celebrates; the stage keeps its value.
    void playEndClockAni();
    /// The entrance, then `done`.
    void playBeignClockAni(Callback done);
    /// Plays a timeline of the clock's layout once and calls `done` when its duration has passed.
    void playClockAni(const char* name, Callback done);
    int getClockIndex() const { return _stage; }
    /// What a timed game scores when it is done now: 100 in the first turn, `secondTurn` in the second, 60 after.
    int getTurnScore(int secondTurn = kSecondTurnScore) const {
        return _stage == 1 ? kFirstTurnScore : _stage == 2 ? secondTurn : kLateScore;
    }
    static constexpr int kFirstTurnScore = 100;
    static constexpr int kSecondTurnScore = 80;
    static constexpr int kLateScore = 60;
    /// Only while the clock does not run.
    void setTime(float seconds);

    bool isRunning() const { return _running; }
    GXSprite* getHand() const { return _hand; }
    GXLayer* getClockLayer() const { return _clockLayer; }
    GXLayerJson* getLayout() const { return _layout; }

    void update(float seconds) override;

private:
    // One turn of the hand, by a mini-game (the first) or at the end of the first (the second).
    void startTurn();
    void endTurn();

    bool _tickingStarted = false;
    Node* _parent = nullptr;
    GXLayerJson* _layout = nullptr;
    GXLayer* _clockLayer = nullptr;
    bool _fading = false;
    float _turnTime = 0;
    GXSprite* _hand = nullptr;
    int _stage = 1;
    bool _running = false;
    GXSkeletonAnimation* _dial = nullptr;
};

}  // namespace marevo
