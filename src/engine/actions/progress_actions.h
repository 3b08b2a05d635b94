// Actions that fill or empty anything that shows a percentage, such as a progress timer.
#pragma once

#include "engine/actions/action.h"

namespace marevo {

/// What a node offers to be driven by the progress actions: a percentage from 0 to 100.
class HasPercentage {
public:
    virtual ~HasPercentage() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percentage) = 0;
};

/// Changes the percentage from one value to another. A node without a percentage is named in an error line and
/// left alone.
class ProgressFromTo : public IntervalAction {
public:
    static ProgressFromTo* create(float seconds, float fromPercentage, float toPercentage);
    bool init(float seconds, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    HasPercentage* _shown = nullptr;  // the target, while it runs
    float _from = 0, _to = 100;
};

/// Changes the percentage from what it is at the start to the given one.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float seconds, float percentage);
    bool init(float seconds, float percentage);
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
};

}  // namespace marevo
