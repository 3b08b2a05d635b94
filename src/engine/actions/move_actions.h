// Actions that move a node: in a straight line, in jumps, and along a curve.
//
// Moves add up: each step a move adds its own change to wherever the node is, so two moves at once, or a move and a
// finger that drags the node, combine instead of fighting.
#pragma once

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace marevo {

/// Moves the node by `delta` over the duration.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float seconds, Vec2 delta);
    bool init(float seconds, Vec2 delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    /// Where the node is at `progress`, as an offset from its start.
    virtual Vec2 offsetAt(float progress) const { return _delta * progress; }

    /// For the moves to a place: where the node ends, exactly, unless something else moved it meanwhile.
    void setExactEnd(Vec2 end);

    Vec2 _delta;
    Vec2 _start;     // moved along with what else moves the node
    Vec2 _previous;  // where this move last put it

private:
    Vec2 _origin;  // where the node was at the start
    bool _hasExactEnd = false;
    Vec2 _exactEnd;
};

/// Moves the node to `end`: by the distance from where it is when the action starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, Vec2 end);
    bool init(float seconds, Vec2 end);
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    Vec2 _end;
};

/// Moves the node by `delta` in `jumps` hops of `height`, each a parabola; it lands exactly at the end.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float seconds, Vec2 delta, float height, int jumps);
    bool init(float seconds, Vec2 delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 offsetAt(float progress) const override;

    float _height = 0;
    int _jumps = 1;
};

/// Jumps to `end`.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, Vec2 end, float height, int jumps);
    bool init(float seconds, Vec2 end, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    Vec2 _end;
};

/// A cubic curve from the node's start through the pull of two control points to its end.
struct BezierPath {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

/// Moves along the curve, its points taken relative to where the node starts.
class BezierBy : public MoveBy {
public:
    static BezierBy* create(float seconds, const BezierPath& path);
    bool init(float seconds, const BezierPath& path);
    BezierBy* clone() const override;
    /// The same curve from its end back to its start.
    BezierBy* reverse() const override;

protected:
    Vec2 offsetAt(float progress) const override;

    BezierPath _path;
};

/// Moves along the curve, its points taken as positions in the parent.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float seconds, const BezierPath& path);
    bool init(float seconds, const BezierPath& path);
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    BezierPath _absolute;
};

}  // namespace marevo
