/*
 * Scales and turns a node by interpolating from values read off it when the action starts. Each
 * update writes a result computed from those start values, not a change to the current one, so two
 * such actions on the same property of a node overwrite each other instead of adding up. The To
 * variants head for a given end, while the By variants apply a factor or a turn to whatever the
 * start was.
 */
#include "engine/actions/transform_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace marevo {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

/// From the start towards the end; exactly the end at the end.
float between(float start, float end, float progress) { return progress >= 1 ? end : start + (end - start) * progress; }

/// The turn from one angle to another of less than half a turn either way.
float shortTurn(float from, float to) {
    // fmod drops whole turns and keeps the sign of the difference: from 0 to 730 leaves 10, from
    // 350 to 10 leaves -340.
    float turn = std::fmod(to - from, kFullTurn);
    // What is left lies between -360 and 360, so one correction is enough: 340 becomes -20 and
    // -340 becomes 20. Exactly 180 or -180 stays as it is.
    if (turn > kHalfTurn) turn -= kFullTurn;
    if (turn < -kHalfTurn) turn += kFullTurn;
    return turn;
}

void setAngles(Node* node, float x, float y) {
    // Equal angles go through the one plain rotation; differing angles are set one by one, which
    // shears the node.
    if (x == y) {
        node->setRotation(x);
    } else {
        node->setRotationSkewX(x);
        node->setRotationSkewY(y);
    }
}

}  // namespace

// ---- ScaleTo ----

ScaleTo* ScaleTo::create(float seconds, float scale) { return create(seconds, scale, scale); }

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return makeInit<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(seconds);
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), _endX, _endY); }

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!_target) return;
    _target->setScaleX(between(_startX, _endX, progress));
    _target->setScaleY(between(_startY, _endY, progress));
}

// ---- ScaleBy ----

ScaleBy* ScaleBy::create(float seconds, float factor) { return create(seconds, factor, factor); }

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
    return makeInit<ScaleBy>(seconds, factorX, factorY);
}

bool ScaleBy::init(float seconds, float factorX, float factorY) {
    _factorX = factorX;
    _factorY = factorY;
    // ScaleTo holds the factors as its end scales only until startWithTarget works out the real
    // ones.
    return ScaleTo::init(seconds, factorX, factorY);
}

// Copies the factors, since _endX and _endY hold products with one node's scale once the action
// has started.
ScaleBy* ScaleBy::clone() const { return create(getDuration(), _factorX, _factorY); }

ScaleBy* ScaleBy::reverse() const { return create(getDuration(), 1 / _factorX, 1 / _factorY); }

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The base call must come first, as it reads the start scale: a start of 2 with a factor of
    // 1.5 ends at 3.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

// ---- RotateTo ----

RotateTo* RotateTo::create(float seconds, float degrees) { return create(seconds, degrees, degrees); }

RotateTo* RotateTo::create(float seconds, float degreesX, float degreesY) {
    return makeInit<RotateTo>(seconds, degreesX, degreesY);
}

bool RotateTo::init(float seconds, float degreesX, float degreesY) {
    _endX = degreesX;
    _endY = degreesY;
    return initWithDuration(seconds);
}

RotateTo* RotateTo::clone() const { return create(getDuration(), _endX, _endY); }

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _startX = target->getRotationSkewX();
    _startY = target->getRotationSkewY();
    _turnX = shortTurn(_startX, _endX);
    _turnY = shortTurn(_startY, _endY);
}

void RotateTo::update(float progress) {
    if (!_target) return;
    // The named angles at the end: the short way from 350 to 10 degrees passes 360 and ends on 10.
    if (progress >= 1) return setAngles(_target, _endX, _endY);
    setAngles(_target, _startX + _turnX * progress, _startY + _turnY * progress);
}

// ---- RotateBy ----

RotateBy* RotateBy::create(float seconds, float degrees) { return create(seconds, degrees, degrees); }

RotateBy* RotateBy::create(float seconds, float degreesX, float degreesY) {
    return makeInit<RotateBy>(seconds, degreesX, degreesY);
}

bool RotateBy::init(float seconds, float degreesX, float degreesY) {
    _turnX = degreesX;
    _turnY = degreesY;
    return initWithDuration(seconds);
}

RotateBy* RotateBy::clone() const { return create(getDuration(), _turnX, _turnY); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -_turnX, -_turnY); }

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _startX = target->getRotationSkewX();
    _startY = target->getRotationSkewY();
}

void RotateBy::update(float progress) {
    if (!_target) return;
    // The turn is not shortened: 720 degrees go round twice, and a turn of 720 from 30 ends by
    // setting 750.
    setAngles(_target, _startX + _turnX * progress, _startY + _turnY * progress);
}

}  // namespace marevo
