/*
 * Turns gestures into touch and key events for the view and moves the session on after them, so
 * that the game handles each event before the next one comes. A touch gesture first lets a pending
 * interruption happen, then puts down fingers with fresh ids, moves them at the hand's pace and
 * lifts them. Positions are kept in design points, held inside the visible area, and become pixels
 * when an event is sent. The pace, the next finger id and the interruption are shared by the
 * gestures.
 */
#include "hand.h"

#include "engine/scene/director.h"
#include "engine/scene/view.h"
#include "session.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marevo::playtest {

namespace {

// A finger stays this far inside the visible area's edge.
constexpr float kEdge = 2;
// Frames that a held finger rests between two small moves, and the size of those moves.
constexpr int kRestFrames = 3;
constexpr float kTremble = 1;
// A rub goes this many times back and forth each second; a stir samples its circle this finely.
constexpr float kRubsPerSecond = 3;
constexpr int kStirPointsPerTurn = 24;
// A quick stroke goes at this many times the hand's pace.
constexpr float kSwipeSpeedUp = 2;
// How far to the right the finger moves before its touch is cancelled.
constexpr float kCancelReach = 30;

// Asked for at each use, because a run can have a view of its own and a kept reference could
// outlast it.
View& view() { return *Director::instance().getView(); }

}  // namespace

// Called at the start of a gesture, before a finger is down, so that an interruption falls between
// gestures. It may use this hand itself; the flag keeps those gestures from interrupting again
// without end.
void Hand::interrupt() {
    if (!_interruption || _interrupting) return;
    _interrupting = true;
    _interruption();
    _interrupting = false;
}

void Hand::step(int frames) { _session.step(frames); }

// With a right edge at 960, a point at 970 becomes 958. The visible area must be at least twice
// the margin each way, as clamp needs its bounds in order.
Vec2 Hand::keepVisible(Vec2 point) const {
    const Rect seen = view().getVisibleRect();
    return {std::clamp(point.x, seen.minX() + kEdge, seen.maxX() - kEdge),
            std::clamp(point.y, seen.minY() + kEdge, seen.maxY() - kEdge)};
}

// The fingers go into one event, so the game sees them land together.
void Hand::down(const std::vector<Finger>& fingers) {
    std::vector<int> ids;
    std::vector<Vec2> pixels;
    for (const Finger& f : fingers) ids.push_back(f.id), pixels.push_back(view().toPixel(f.at));
    view().handleTouchesBegin(ids, pixels);
    step(1);
}

// Finger i goes to goals[i], so there must be a goal for each finger, and the pace must be above
// zero for the loop to end. Each round moves every finger by one stride at most and takes one
// frame: 25 points at 10 a frame go as 10, 10 and 5. The fingers' positions are updated in place,
// so the caller lifts them where they really are.
void Hand::moveTo(std::vector<Finger>& fingers, const std::vector<Vec2>& goals) {
    for (;;) {
        std::vector<int> ids;
        std::vector<Vec2> pixels;
        for (size_t i = 0; i < fingers.size(); ++i) {
            const Vec2 goal = keepVisible(goals[i]);
            const Vec2 left = goal - fingers[i].at;
            const float distance = std::hypot(left.x, left.y);
            // A finger that has arrived stays down but sends no more moves while the others travel
            // on. This also keeps the division below away from zero.
            if (distance < 0.01f) continue;
            const float stride = std::min(distance, _pace.pointsPerFrame);
            fingers[i].at = fingers[i].at + left * (stride / distance);
            ids.push_back(fingers[i].id), pixels.push_back(view().toPixel(fingers[i].at));
        }
        if (ids.empty()) return;
        view().handleTouchesMove(ids, pixels);
        step(1);
    }
}

// For one finger, since each call passes a single goal. Each point that needs a move costs at
// least a frame, so a finely sampled path goes slower than the pace allows.
void Hand::moveAlong(std::vector<Finger>& fingers, const std::vector<Vec2>& points) {
    for (const Vec2& p : points) moveTo(fingers, {p});
}

void Hand::up(const std::vector<Finger>& fingers, bool cancel) {
    std::vector<int> ids;
    std::vector<Vec2> pixels;
    for (const Finger& f : fingers) ids.push_back(f.id), pixels.push_back(view().toPixel(f.at));
    if (cancel)
        view().handleTouchesCancel(ids, pixels);
    else
        view().handleTouchesEnd(ids, pixels);
    step(1);
}

void Hand::tap(Vec2 at) {
    interrupt();
    std::vector<Finger> finger{{_nextId++, keepVisible(at)}};
    down(finger);
    // down and up take one frame each: a tap of 6 frames rests 4 here.
    step(std::max(0, _pace.tapFrames - 2));
    up(finger);
}

void Hand::hold(Vec2 at, float seconds) { holdTogether({at}, seconds); }

// The fingers land and lift together. The rests alone fill the counted frames and the small moves
// come on top, so the hold lasts somewhat longer than asked.
void Hand::holdTogether(const std::vector<Vec2>& points, float seconds) {
    interrupt();
    std::vector<Finger> fingers;
    for (const Vec2& p : points) fingers.push_back({_nextId++, keepVisible(p)});
    down(fingers);
    // A resting finger is never quite still.
    const int frames = static_cast<int>(seconds / kStepSeconds);
    for (int i = 0, sign = 1; i < frames; i += kRestFrames, sign = -sign) {
        std::vector<Vec2> trembled;
        // The sign changes each round, so a finger steps aside and back instead of wandering off.
        for (const Finger& finger : fingers) trembled.push_back(finger.at + Vec2(kTremble * sign, 0));
        moveTo(fingers, trembled);
        step(kRestFrames);
    }
    up(fingers);
}

void Hand::drag(Vec2 from, Vec2 to) {
    interrupt();
    std::vector<Finger> finger{{_nextId++, keepVisible(from)}};
    down(finger);
    // The rests at both ends let the game see the press before the move, and the arrival before
    // the finger lifts.
    step(_pace.tapFrames / 2);
    moveTo(finger, {to});
    step(_pace.tapFrames / 2);
    up(finger);
}

void Hand::drag(Vec2 from, const std::vector<Vec2>& through) {
    interrupt();
    std::vector<Finger> finger{{_nextId++, keepVisible(from)}};
    down(finger);
    step(_pace.tapFrames / 2);
    moveAlong(finger, through);
    step(_pace.tapFrames / 2);
    up(finger);
}

// Asks for a goal before each frame, with the finger's present place, so it can follow something
// that moves. It ends when there is no goal or the time is used up, and the finger is lifted in
// both cases.
void Hand::steer(Vec2 from, const std::function<std::optional<Vec2>(Vec2 finger)>& next, float mostSeconds) {
    interrupt();
    std::vector<Finger> finger{{_nextId++, keepVisible(from)}};
    down(finger);
    const int frames = static_cast<int>(mostSeconds / kStepSeconds);
    for (int i = 0; i < frames; ++i) {
        const std::optional<Vec2> goal = next(finger[0].at);
        if (!goal) break;
        const Vec2 left = keepVisible(*goal) - finger[0].at;
        const float distance = std::hypot(left.x, left.y);
        // A finger at its goal sends no move, but the frame below still passes and counts towards
        // the limit.
        if (distance >= 0.01f) {
            finger[0].at = finger[0].at + left * (std::min(distance, _pace.pointsPerFrame) / distance);
            view().handleTouchesMove({finger[0].id}, {view().toPixel(finger[0].at)});
        }
        step(1);
    }
    up(finger);
}

// Carries the finger to the second point, rests there, then goes on through the others. With fewer
// than two points nothing happens, not even an interruption.
void Hand::carryAlong(const std::vector<Vec2>& points, float rest) {
    if (points.size() < 2) return;
    interrupt();
    std::vector<Finger> finger{{_nextId++, keepVisible(points[0])}};
    down(finger);
    step(_pace.tapFrames / 2);
    moveTo(finger, {keepVisible(points[1])});
    const Vec2 still = finger[0].at;
    const int frames = static_cast<int>(rest / kStepSeconds);
    for (int i = 0, sign = 1; i < frames; i += kRestFrames, sign = -sign) {
        // Measured from the fixed resting place, so the finger stays within one point of it.
        moveTo(finger, {still + Vec2(kTremble * sign, 0)});
        step(kRestFrames);
    }
    for (size_t i = 2; i < points.size(); ++i) moveTo(finger, {keepVisible(points[i])});
    step(_pace.tapFrames / 2);
    up(finger);
}

// From 100 to 300 the finger lifts at 200, without a rest.
void Hand::dropHalfway(Vec2 from, Vec2 to) {
    interrupt();
    std::vector<Finger> finger{{_nextId++, keepVisible(from)}};
    down(finger);
    moveTo(finger, {from + (to - from) * 0.5f});
    up(finger);
}

void Hand::rub(Vec2 at, Vec2 reach, float seconds) {
    interrupt();
    std::vector<Finger> finger{{_nextId++, keepVisible(at - reach)}};
    down(finger);
    // One second gives 6 strokes, which is 3 times back and forth. The seconds set the number of
    // strokes; how long they take depends on the reach and the pace.
    const int strokes = std::max(1, static_cast<int>(seconds * kRubsPerSecond * 2));
    for (int i = 0; i < strokes; ++i) moveTo(finger, {i % 2 ? at - reach : at + reach});
    up(finger);
}

void Hand::stir(Vec2 centre, float radius, float turns) {
    interrupt();
    std::vector<Finger> finger{{_nextId++, keepVisible(centre + Vec2(radius, 0))}};
    down(finger);
    std::vector<Vec2> circle;
    // One and a half turns give 36 points, 15 degrees apart. The finger already lies at angle 0,
    // so the circle begins with point 1.
    const int points = static_cast<int>(turns * kStirPointsPerTurn);
    for (int i = 1; i <= points; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kStirPointsPerTurn;
        circle.push_back(centre + Vec2(radius * std::cos(angle), radius * std::sin(angle)));
    }
    moveAlong(finger, circle);
    up(finger);
}

void Hand::swipe(Vec2 from, Vec2 by) {
    interrupt();
    // Taken after the interruption, which therefore still runs at the usual pace; the pace is put
    // back once the finger is up.
    const Pace usual = _pace;
    _pace.pointsPerFrame *= kSwipeSpeedUp;
    std::vector<Finger> finger{{_nextId++, keepVisible(from)}};
    down(finger);
    moveTo(finger, {from + by});
    up(finger);
    _pace = usual;
}

// Start and goal are paired by index, so `to` needs at least as many points as `from`. Fingers
// that arrive early wait, and all lift together.
void Hand::multiDrag(const std::vector<Vec2>& from, const std::vector<Vec2>& to) {
    interrupt();
    std::vector<Finger> fingers;
    for (const Vec2& p : from) fingers.push_back({_nextId++, keepVisible(p)});
    down(fingers);
    moveTo(fingers, to);
    up(fingers);
}

// The touch is already moving when it ends with a cancel event in place of an ordinary lift.
void Hand::cancelled(Vec2 at) {
    interrupt();
    std::vector<Finger> finger{{_nextId++, keepVisible(at)}};
    down(finger);
    step(_pace.tapFrames / 2);
    moveTo(finger, {at + Vec2(kCancelReach, 0)});
    up(finger, true);
}

void Hand::press(KeyCode key) {
    interrupt();
    view().handleKey(key, true);
    step(_pace.tapFrames / 2);
    view().handleKey(key, false);
    // Gives the game a frame to handle the release before the next gesture.
    step(1);
}

void Hand::wait(float seconds) {
    interrupt();
    // At least one frame passes, even for a wait of 0 seconds.
    step(std::max(1, static_cast<int>(seconds / kStepSeconds)));
}

}  // namespace marevo::playtest
