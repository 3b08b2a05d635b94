/*
 * Moves a node along a path given as an offset from where it started. MoveBy::update does the
 * stepping for the other kinds too: it adds offsetAt(progress) to the start, and jumps and curves
 * supply an offsetAt of their own. The kinds with an absolute end turn it into a distance at each
 * start, when the node's position is known, and then call setExactEnd. That call must follow the
 * base start, which clears the flag.
 */
#include "engine/actions/move_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace marevo {
namespace {

// The weights of the four points add up to 1; at t 0.5 they are 1/8, 3/8, 3/8 and 1/8.
float bezierAt(float start, float control1, float control2, float end, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * t * u * u * control1 + 3 * t * t * u * control2 + t * t * t * end;
}

}  // namespace

// ---- MoveBy ----

MoveBy* MoveBy::create(float seconds, Vec2 delta) { return makeInit<MoveBy>(seconds, delta); }

bool MoveBy::init(float seconds, Vec2 delta) {
    _delta = delta;
    return initWithDuration(seconds);
}

MoveBy* MoveBy::clone() const { return create(getDuration(), _delta); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), -_delta); }

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // _start shifts along with outside movement, _previous is the position last set, and _origin
    // stays put so that update can tell whether _start has shifted.
    _start = _previous = _origin = target->getPosition();
    _hasExactEnd = false;
}

void MoveBy::setExactEnd(Vec2 end) {
    _hasExactEnd = true;
    _exactEnd = end;
}

void MoveBy::update(float progress) {
    if (!_target) return;
    // Whatever moved the node since this action's last step moves its path along.
    _start += _target->getPosition() - _previous;
    // Start plus distance can miss the place by a rounding error.
    // Only the very end snaps: an eased progress beyond 1 is an overshoot, such as back out makes.
    const bool exact = progress == 1 && _hasExactEnd && _start == _origin;
    // If the last step left x at 50 and another move made it 53, _start has gone from 0 to 3, and
    // a distance of 100 at progress 0.6 gives 63. A shifted path no longer leads to _exactEnd, so
    // its end comes from the offset as well.
    _previous = exact ? _exactEnd : _start + offsetAt(progress);
    _target->setPosition(_previous);
}

// ---- MoveTo ----

MoveTo* MoveTo::create(float seconds, Vec2 end) { return makeInit<MoveTo>(seconds, end); }

bool MoveTo::init(float seconds, Vec2 end) {
    _end = end;
    return MoveBy::init(seconds, Vec2());
}

MoveTo* MoveTo::clone() const { return create(getDuration(), _end); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    _delta = _end - target->getPosition();
    setExactEnd(_end);
}

// ---- JumpBy ----

JumpBy* JumpBy::create(float seconds, Vec2 delta, float height, int jumps) {
    return makeInit<JumpBy>(seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, Vec2 delta, float height, int jumps) {
    _height = height;
    _jumps = jumps;
    return MoveBy::init(seconds, delta);
}

JumpBy* JumpBy::clone() const { return create(getDuration(), _delta, _height, _jumps); }

// The height keeps its sign, as a hop looks the same from either end.
JumpBy* JumpBy::reverse() const { return create(getDuration(), -_delta, _height, _jumps); }

Vec2 JumpBy::offsetAt(float progress) const {
    // Where in the current hop the node is, from 0 at take-off to 1 at landing.
    const float hop = std::fmod(progress * static_cast<float>(_jumps), 1.f);
    // A parabola that is 0 at both ends of the hop and _height in the middle: with 3 jumps,
    // progress 0.5 is 1.5 hops, so hop is 0.5 and the lift is the full height. At progress 1 the
    // remainder is 0, which lands the node.
    const float lift = 4 * _height * hop * (1 - hop);
    return {_delta.x * progress, _delta.y * progress + lift};
}

// ---- JumpTo ----

JumpTo* JumpTo::create(float seconds, Vec2 end, float height, int jumps) {
    return makeInit<JumpTo>(seconds, end, height, jumps);
}

bool JumpTo::init(float seconds, Vec2 end, float height, int jumps) {
    _end = end;
    return JumpBy::init(seconds, Vec2(), height, jumps);
}

JumpTo* JumpTo::clone() const { return create(getDuration(), _end, _height, _jumps); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _end - target->getPosition();
    setExactEnd(_end);
}

// ---- BezierBy ----

BezierBy* BezierBy::create(float seconds, const BezierPath& path) { return makeInit<BezierBy>(seconds, path); }

bool BezierBy::init(float seconds, const BezierPath& path) {
    _path = path;
    return MoveBy::init(seconds, path.end);
}

BezierBy* BezierBy::clone() const { return create(getDuration(), _path); }

BezierBy* BezierBy::reverse() const {
    // Seen from the end, the start lies at -end and the controls swap places.
    return create(getDuration(), {_path.control2 - _path.end, _path.control1 - _path.end, -_path.end});
}

Vec2 BezierBy::offsetAt(float progress) const {
    // An eased progress beyond 1 rests at the end instead of following the cubic past it.
    if (progress >= 1) return _path.end;
    return {bezierAt(0, _path.control1.x, _path.control2.x, _path.end.x, progress),
            bezierAt(0, _path.control1.y, _path.control2.y, _path.end.y, progress)};
}

// ---- BezierTo ----

BezierTo* BezierTo::create(float seconds, const BezierPath& path) { return makeInit<BezierTo>(seconds, path); }

bool BezierTo::init(float seconds, const BezierPath& path) {
    _absolute = path;
    return BezierBy::init(seconds, path);
}

// Copies the absolute path, because a start overwrites _path with offsets from where the node was
// then.
BezierTo* BezierTo::clone() const { return create(getDuration(), _absolute); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 start = target->getPosition();
    _path = {_absolute.control1 - start, _absolute.control2 - start, _absolute.end - start};
    _delta = _path.end;
    setExactEnd(_absolute.end);
}

}  // namespace marevo
