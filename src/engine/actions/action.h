// Actions: changes of a node over time that the action manager steps. An action library subclasses these.
#pragma once

#include "engine/base/ref.h"

namespace marevo {

class Node;

/// The tag of an action that has none.
inline constexpr int kInvalidActionTag = -1;

/// Something a node does over time. The action manager starts it with `startWithTarget`, calls `step` once a game step
/// from the step after it was run, and stops and drops it once `isDone`. One action runs on one node at a time: run a
/// clone to run it twice.
class Action : public Ref {
public:
    /// A new, autoreleased action of the same kind and settings, not started.
    virtual Action* clone() const = 0;
    /// A new, autoreleased action that undoes this one, or null for an action that has no reverse.
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is stopped; the target is forgotten.
    virtual void stop();
    virtual bool isDone() const { return true; }
    /// Advances by the seconds of one step.
    virtual void step(float seconds);
    /// Applies the action's state at `progress`, from 0 at the start to 1 at the end.
    virtual void update(float progress);

    Node* getTarget() const { return _target; }
    /// The node it was run on; an inner action of a sequence keeps its outer one's.
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* target) { _originalTarget = target; }
    int getTag() const { return _tag; }
    /// Tags may repeat: `stopActionByTag` stops the first, `stopAllActionsByTag` all of them.
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;  // alive while the action manager holds the action
    Node* _originalTarget = nullptr;
    int _tag = kInvalidActionTag;
};

/// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float _duration = 0;
};

/// An action spread over its duration: each step turns the time that has passed into a progress from 0 to 1 for
/// `update`. Steps of 1/60 s reach a whole number of steps exactly (a 1 s action ends at its 60th step), and a zero
/// duration ends at its first step with progress 1.
class IntervalAction : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override;
    IntervalAction* clone() const override = 0;
    IntervalAction* reverse() const override { return nullptr; }

    float getElapsed() const { return _elapsed; }
    /// The progress at the last step, before easing.
    float progress() const;

protected:
    float _elapsed = 0;
};

/// An action that happens at once, at its first step.
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    void step(float seconds) override;
    InstantAction* clone() const override = 0;
    InstantAction* reverse() const override { return nullptr; }

private:
    bool _done = false;
};

/// Runs an interval action at a multiple of normal speed.
class Speed final : public Action {
public:
    static Speed* create(IntervalAction* inner, float speed);
    bool init(IntervalAction* inner, float speed);
    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float seconds) override;
    bool isDone() const override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    IntervalAction* getInnerAction() const { return _inner.get(); }

private:
    RefPtr<IntervalAction> _inner;
    float _speed = 1;
};

}  // namespace marevo
