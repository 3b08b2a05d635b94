// The three actions that the engine itself needs: a pause, a call and a chain.
#pragma once

#include "engine/actions/action.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace marevo {

/// Waits. Kinds of their own may choose their length when they start.
class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float seconds);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float) override {}
};

/// Calls a function once. The function may remove the node or stop this very action.
class CallFunc final : public InstantAction {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float progress) override;

private:
    std::function<void()> _function;
};

/// Runs its actions one after another; its duration is their sum, taken again whenever one of them starts. An action
/// that ends in the middle of a step hands the rest of the step's time to the next one, and actions of zero duration
/// all happen in the step that reaches them.
class Sequence final : public IntervalAction {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    /// The reverses in the opposite order; null when one of them has none.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    /// Brings the chain forward to `progress` of its duration; going back starts it again.
    void update(float progress) override;

    const std::vector<RefPtr<FiniteTimeAction>>& getActions() const { return _actions; }

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    size_t _current = 0;  // the action that runs now
    bool _currentStarted = false;
    float _currentStart = 0;  // when it began, in seconds of the chain
    float _reached = 0;       // how far the chain has come, in seconds
};

}  // namespace marevo
