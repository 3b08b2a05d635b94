// Actions that scale and turn a node.
#pragma once

#include "engine/actions/action.h"

namespace marevo {

/// Scales the node from its scale at the start to the given one.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    bool init(float seconds, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float _endX = 1, _endY = 1;
    float _startX = 1, _startY = 1;
};

/// Multiplies the node's scale at the start by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float factor);
    static ScaleBy* create(float seconds, float factorX, float factorY);
    bool init(float seconds, float factorX, float factorY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    float _factorX = 1, _factorY = 1;
};

/// Turns the node clockwise to the given angles in degrees, the short way round.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float seconds, float degrees);
    /// The two angles of a sheared node (rotation skew).
    static RotateTo* create(float seconds, float degreesX, float degreesY);
    bool init(float seconds, float degreesX, float degreesY);
    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float _endX = 0, _endY = 0;
    float _startX = 0, _startY = 0;
    float _turnX = 0, _turnY = 0;
};

/// Turns the node clockwise by the given degrees, however many turns that is.
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float seconds, float degrees);
    static RotateBy* create(float seconds, float degreesX, float degreesY);
    bool init(float seconds, float degreesX, float degreesY);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float _turnX = 0, _turnY = 0;
    float _startX = 0, _startY = 0;
};

}  // namespace marevo
