// An eased action: another interval action whose progress is bent by an easing curve.
#pragma once

#include "engine/actions/action.h"
#include "engine/actions/easing.h"

namespace marevo {

/// Runs its inner action over the same duration with the progress bent by the curve. A kind of its own overrides
/// `curve`.
class Ease : public IntervalAction {
public:
    /// With the curve's default rate or period.
    static Ease* create(IntervalAction* inner, Easing easing);
    /// `parameter` is the rate of the rate family and the period of the elastic family.
    static Ease* create(IntervalAction* inner, Easing easing, float parameter);
    bool init(IntervalAction* inner, Easing easing, float parameter);

    Ease* clone() const override;
    /// The inner action's reverse with the curve turned in time, so that it retraces the way; null when the inner
    /// action has no reverse.
    Ease* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    virtual float curve(float progress) const { return ease(_easing, progress, _parameter); }

    IntervalAction* getInnerAction() const { return _inner.get(); }
    Easing getEasing() const { return _easing; }
    float getParameter() const { return _parameter; }

protected:
    RefPtr<IntervalAction> _inner;
    Easing _easing = Easing::Linear;
    float _parameter = 0;
};

}  // namespace marevo
