// Small actions that let a chain of engine actions switch framework state at a point in time, and a delay whose
// length is drawn anew each time it starts.
#pragma once

#include "engine/actions/action.h"
#include "engine/base/ref.h"

namespace marevo {

/// Shows the node given at creation, whatever node runs the action.
class GXActionShow final : public InstantAction {
public:
    static GXActionShow* create(Node* node);
    GXActionShow* clone() const override;
    void update(float progress) override;

private:
    WeakRef<Node> _node;  // the node may run this very action: no cycle
};

/// Hides the node given at creation, whatever node runs the action.
class GXActionHide final : public InstantAction {
public:
    static GXActionHide* create(Node* node);
    GXActionHide* clone() const override;
    void update(float progress) override;

private:
    WeakRef<Node> _node;
};

/// Gives the target a local z order.
class GXActionSetZOrder final : public InstantAction {
public:
    static GXActionSetZOrder* create(int z);
    GXActionSetZOrder* clone() const override;
    void update(float progress) override;

private:
    int _z = 0;
};

/// Enables or disables a framework target, and with `recursive` the framework nodes below it. A plain target is
/// left alone.
class GXActionSetEnabled final : public InstantAction {
public:
    static GXActionSetEnabled* create(bool enabled, bool recursive);
    GXActionSetEnabled* clone() const override;
    void update(float progress) override;

private:
    bool _enabled = true, _recursive = false;
};

/// Sets a framework target's user tag; a plain target is left alone.
class GXActionSetUserTag final : public InstantAction {
public:
    static GXActionSetUserTag* create(float tag);
    GXActionSetUserTag* clone() const override;
    void update(float progress) override;

private:
    float _tag = -1;
};

/// Stops a playing sound by its id.
class GXActionStopEffect final : public InstantAction {
public:
    static GXActionStopEffect* create(unsigned soundId);
    GXActionStopEffect* clone() const override;
    void update(float progress) override;

private:
    unsigned _soundId = 0;
};

/// Waits between `minimum` (included) and `maximum` (excluded) seconds, in steps of 0.0001 s, drawn at creation and
/// again each time it starts, so a repeated chain waits a different time on each round.
class GXActionDelayTimeRandom final : public IntervalAction {
public:
    static GXActionDelayTimeRandom* create(float minimum, float maximum);
    GXActionDelayTimeRandom* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float) override {}

private:
    float draw() const;
    float _minimum = 0, _maximum = 0;
};

}  // namespace marevo
