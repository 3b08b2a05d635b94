/*
 * Sets one property of the target node, or removes the node, in an update that ignores its
 * progress argument and does nothing without a target. The reverses are built from the action's
 * own settings and keep no record of what the node was like before, so reversing a Show hides the
 * node even if it was visible all along.
 */
#include "engine/actions/instant_actions.h"

#include "engine/scene/sprite.h"

namespace marevo {

// ---- Show, Hide, ToggleVisibility ----

Show* Show::create() { return make<Show>(); }
Show* Show::clone() const { return create(); }
InstantAction* Show::reverse() const { return Hide::create(); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return make<Hide>(); }
Hide* Hide::clone() const { return create(); }
InstantAction* Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return make<ToggleVisibility>(); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// Toggling twice restores the node, so the reverse is simply another toggle.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }
void ToggleVisibility::update(float) {
    if (_target) _target->setVisible(!_target->isVisible());
}

// ---- FlipX, FlipY ----

FlipX* FlipX::create(bool flipped) { return makeInit<FlipX>(flipped); }
bool FlipX::init(bool flipped) {
    _flipped = flipped;
    return true;
}
FlipX* FlipX::clone() const { return create(_flipped); }
FlipX* FlipX::reverse() const { return create(!_flipped); }
void FlipX::update(float) {
    // The cast gives null for a null target as well as for a node that is not a sprite, so one
    // test covers both.
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedX(_flipped);
}

FlipY* FlipY::create(bool flipped) { return makeInit<FlipY>(flipped); }
bool FlipY::init(bool flipped) {
    _flipped = flipped;
    return true;
}
FlipY* FlipY::clone() const { return create(_flipped); }
FlipY* FlipY::reverse() const { return create(!_flipped); }
void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedY(_flipped);
}

// ---- Place ----

Place* Place::create(Vec2 position) { return makeInit<Place>(position); }
bool Place::init(Vec2 position) {
    _position = position;
    return true;
}
Place* Place::clone() const { return create(_position); }
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

// ---- RemoveSelf ----

RemoveSelf* RemoveSelf::create(bool cleanup) { return makeInit<RemoveSelf>(cleanup); }
bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}
RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }
void RemoveSelf::update(float) {
    // Nothing is read after this call, because removing the node can end this action too.
    if (_target) _target->removeFromParent(_cleanup);
}

}  // namespace marevo
