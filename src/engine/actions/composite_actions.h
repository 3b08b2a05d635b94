// Actions made of actions: side by side, and again and again.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"

namespace marevo {

/// Runs its actions together; its duration is the longest of theirs. Each one ends at its own end value when its own
/// duration has passed, and actions of zero duration happen at the first step.
class Spawn : public IntervalAction {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    /// The reverses together; null when one of them has none.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    const std::vector<RefPtr<FiniteTimeAction>>& getActions() const { return _actions; }

protected:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<bool> _finished;
};

/// Runs its action a number of times; its duration is that many times the action's. Each time ends exactly on the
/// action's end value and the next starts afresh from where that one left the node.
class Repeat : public IntervalAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    FiniteTimeAction* getInnerAction() const { return _inner.get(); }
    unsigned getTimes() const { return _times; }

protected:
    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 1;
    unsigned _completed = 0;
};

/// Runs its action again and again until it is stopped; it is never done. Time left over when one round ends goes to
/// the next, so rounds keep their length however the steps fall. An action of zero duration runs once a step.
class RepeatForever : public Action {
public:
    static RepeatForever* create(IntervalAction* action);
    bool init(IntervalAction* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float seconds) override;

    IntervalAction* getInnerAction() const { return _inner.get(); }

protected:
    RefPtr<IntervalAction> _inner;
};

}  // namespace marevo
