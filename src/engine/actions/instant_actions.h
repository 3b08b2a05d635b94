// Actions that happen at once: showing, hiding, flipping, placing and removing the node.
#pragma once

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace marevo {

class Show : public InstantAction {
public:
    static Show* create();
    Show* clone() const override;
    InstantAction* reverse() const override;
    void update(float progress) override;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    Hide* clone() const override;
    InstantAction* reverse() const override;
    void update(float progress) override;
};

/// Shows a hidden node and hides a shown one.
class ToggleVisibility : public InstantAction {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
    void update(float progress) override;
};

/// Mirrors a sprite left to right, or puts it back; on any other node it does nothing.
class FlipX : public InstantAction {
public:
    static FlipX* create(bool flipped);
    bool init(bool flipped);
    FlipX* clone() const override;
    FlipX* reverse() const override;
    void update(float progress) override;

protected:
    bool _flipped = true;
};

/// Mirrors a sprite top to bottom, or puts it back; on any other node it does nothing.
class FlipY : public InstantAction {
public:
    static FlipY* create(bool flipped);
    bool init(bool flipped);
    FlipY* clone() const override;
    FlipY* reverse() const override;
    void update(float progress) override;

protected:
    bool _flipped = true;
};

/// Puts the node at a position in its parent.
class Place : public InstantAction {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    Place* clone() const override;
    void update(float progress) override;

protected:
    Vec2 _position;
};

/// Takes the node out of its parent, with clean-up unless asked otherwise. The engine holds the node and this action
/// until the step is over.
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override;
    void update(float progress) override;

protected:
    bool _cleanup = true;
};

}  // namespace marevo
