// The gestures of a hand, written once: every touch and key reaches the game through the view, inside the visible
// area, at a hand's speed.
#pragma once

#include "engine/base/geometry.h"
#include "engine/input/events.h"

#include <functional>
#include <optional>
#include <vector>

namespace marevo::playtest {

class Session;

/// How a hand moves: the distance a finger covers in one frame, how long a tap lasts, how long it waits between
/// two gestures.
struct Pace {
    float pointsPerFrame;
    int tapFrames;
    int pauseFrames;
};
inline constexpr Pace kQuickHand{28, 6, 8};
inline constexpr Pace kSlowHand{10, 10, 40};

/// A hand of up to five fingers. A gesture steps the game while it lasts; a finger moves at most the pace's
/// distance per frame, so a long drag takes its time. Every point is kept inside the visible area.
class Hand {
public:
    /// Fingers of different hands have different ids from `firstFinger` on.
    Hand(Session& session, Pace pace, int firstFinger = 1) : _session(session), _pace(pace), _nextId(firstFinger) {}

    void tap(Vec2 at);
    void hold(Vec2 at, float seconds);
    /// Several fingers down together, each resting on its point for `seconds`, up together: holding two buttons.
    void holdTogether(const std::vector<Vec2>& points, float seconds);
    /// Down at `from`, along the straight line to `to`, up there.
    void drag(Vec2 from, Vec2 to);
    /// Down at `from`, through each of `through` in turn, up at the last: a tool carried over food and worked there.
    void drag(Vec2 from, const std::vector<Vec2>& through);
    /// Down at `from`, then steered by the eyes: each frame `next` is asked where to go from where the finger is, and
    /// the finger heads there at the pace; it lifts when `next` answers nothing or after `mostSeconds`.
    void steer(Vec2 from, const std::function<std::optional<Vec2>(Vec2 finger)>& next, float mostSeconds);
    /// Down at the first point, to the second, held there for `rest` seconds, on through the others and up at the
    /// last: carrying a tool that must settle before it works.
    void carryAlong(const std::vector<Vec2>& points, float rest);
    /// Down at `from`, along to `to`, and let go halfway: what a clumsy hand does.
    void dropHalfway(Vec2 from, Vec2 to);
    /// Back and forth across `at` for `seconds`.
    void rub(Vec2 at, float reach, float seconds) { rub(at, Vec2(reach, 0), seconds); }
    /// Back and forth between `at - reach` and `at + reach`, in any direction: up and down saws.
    void rub(Vec2 at, Vec2 reach, float seconds);
    /// Round `centre` `turns` times.
    void stir(Vec2 centre, float radius, float turns);
    /// A quick stroke from `from` by `by`.
    void swipe(Vec2 from, Vec2 by);
    /// Several fingers down together, each along its own line, up together.
    void multiDrag(const std::vector<Vec2>& from, const std::vector<Vec2>& to);
    /// A finger goes down, moves a little and is taken away by the system.
    void cancelled(Vec2 at);
    void press(KeyCode key);
    /// Hands off for `seconds`.
    void wait(float seconds);
    void pause() { step(_pace.pauseFrames); }

    /// Called before each gesture and during waits; the toddler mashes there.
    void setInterruption(std::function<void()> interruption) { _interruption = std::move(interruption); }
    const Pace& pace() const { return _pace; }
    Session& session() { return _session; }

private:
    struct Finger {
        int id;
        Vec2 at;
    };
    void interrupt();
    void step(int frames);
    Vec2 keepVisible(Vec2 point) const;
    void down(const std::vector<Finger>& fingers);
    /// Moves every finger towards its goal at the pace, a frame at a time, until all are there.
    void moveTo(std::vector<Finger>& fingers, const std::vector<Vec2>& goals);
    void moveAlong(std::vector<Finger>& fingers, const std::vector<Vec2>& points);
    void up(const std::vector<Finger>& fingers, bool cancel = false);

    Session& _session;
    Pace _pace;
    std::function<void()> _interruption;
    bool _interrupting = false;
    int _nextId;
};

}  // namespace marevo::playtest
