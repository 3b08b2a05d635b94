// What the interaction part does to its node besides touch: saved properties, enabled and grey, the conversions
// between nodes and following another node.
#include "framework/touch/gx_base.h"

#include "engine/actions/actions.h"
#include "engine/render/program.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/sprite.h"
#include "framework/nodes/gx_actions.h"
#include "framework/nodes/gx_sprite_shader.h"
#include "framework/utils/gx_utils.h"

namespace marevo {

namespace {

Vec2 worldScale(const Node* node) { return GXUtils::getNodeToWorldScale(node); }

Vec2 worldRotation(const Node* node) { return GXUtils::getNodeToWorldRotationXY(node); }

// A world scale of 0 has no ratio: the node keeps the scale it has on that axis.
float scaleRatio(float numerator, float denominator, float current) {
    return denominator != 0 ? numerator / denominator : current;
}

// Both branches give a world position: a node without a parent is placed directly in world
// coordinates, so its own position already serves.
Vec2 worldPosition(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

// ---- Saved properties ----

void GXBase::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    // The false stops here on purpose of scope: a full save leaves the saved enabled state of the
    // children as it was.
    saveCurrentEnabled(false);
    saveCurrentOpacity();
}

void GXBase::saveCurrentPosition() { _savedPosition = _node->getPosition(); }

void GXBase::restoreSavedPosition(float duration) {
    // A duration of 0 or less puts the node in place before the call returns; with a positive one
    // the node is still at its old place afterwards and an action carries it there.
    if (duration > 0)
        _node->runAction(MoveTo::create(duration, _savedPosition));
    else
        _node->setPosition(_savedPosition);
}

// The steps run strictly one after another: set the enabled state, wait, move, set the enabled
// state again, call back. Passing false and then true keeps the node from taking new touches while
// it travels. Unlike the overload above, this one goes through an action even when the duration is
// 0.
void GXBase::restoreSavedPosition(float duration, bool enabledBefore, bool enabledAfter, bool recursive, float delay,
                                  std::function<void()> callback) {
    _node->runAction(Sequence::create({
        GXActionSetEnabled::create(enabledBefore, recursive),
        DelayTime::create(delay),
        MoveTo::create(duration, _savedPosition),
        GXActionSetEnabled::create(enabledAfter, recursive),
        CallFunc::create([callback = std::move(callback)] {
            // Calling an empty std::function throws, and the callback may be left empty.
            if (callback) callback();
        }),
    }));
}

void GXBase::saveCurrentScale() {
    _savedScaleX = _node->getScaleX();
    _savedScaleY = _node->getScaleY();
}

void GXBase::restoreSavedScale(float duration) {
    if (duration > 0)
        _node->runAction(ScaleTo::create(duration, _savedScaleX, _savedScaleY));
    else
        _node->setScale(_savedScaleX, _savedScaleY);
}

void GXBase::saveCurrentZOrder() { _savedZOrder = _node->getLocalZOrder(); }
void GXBase::restoreSavedZOrder() { _node->setLocalZOrder(_savedZOrder); }
// The order is kept as a whole number, so a global order of 2.5 is saved as 2 and comes back as
// 2.0.
void GXBase::saveCurrentGlobalZOrder() { _savedGlobalZOrder = static_cast<int>(_node->getGlobalZOrder()); }
void GXBase::restoreSavedGlobalZOrder() { _node->setGlobalZOrder(static_cast<float>(_savedGlobalZOrder)); }
// The X rotation alone is saved; a Y rotation that differs from it is not remembered.
void GXBase::saveCurrentRotation() { _savedRotation = _node->getRotationSkewX(); }

void GXBase::restoreSavedRotation(float duration) {
    if (duration > 0)
        _node->runAction(RotateTo::create(duration, _savedRotation));
    else
        _node->setRotation(_savedRotation);
}

void GXBase::saveCurrentVisible() { _savedVisible = _node->isVisible(); }
void GXBase::restoreSavedVisible() { _node->setVisible(_savedVisible); }

void GXBase::saveCurrentEnabled(bool recursive) {
    _savedEnabled = _enabled;
    if (!recursive) return;
    // A child without an interaction part is skipped together with everything below it, because
    // the recursion goes on through the parts.
    for (Node* child : _node->getChildren())
        if (GXBase* base = convertToGXBase(child)) base->saveCurrentEnabled(true);
}

void GXBase::restoreSavedEnabled(bool recursive) {
    // The false matters: the loop below gives the children their own saved states, while a
    // recursive setEnabled would force this node's state on them.
    setEnabled(_savedEnabled, false);
    if (!recursive) return;
    for (Node* child : _node->getChildren())
        if (GXBase* base = convertToGXBase(child)) base->restoreSavedEnabled(true);
}

void GXBase::setSavedEnabled(bool enabled, bool recursive) {
    // This changes what restoreSavedEnabled will bring back later; the current enabled state stays
    // as it is.
    _savedEnabled = enabled;
    if (!recursive) return;
    for (Node* child : _node->getChildren())
        if (GXBase* base = convertToGXBase(child)) base->_savedEnabled = enabled;
}

void GXBase::saveCurrentOpacity() { _savedOpacity = _node->getOpacity(); }

void GXBase::restoreSavedOpacity(float duration) {
    if (duration > 0)
        _node->runAction(FadeTo::create(duration, _savedOpacity));
    else
        _node->setOpacity(_savedOpacity);
}

// ---- Enabled and grey ----

void GXBase::setEnabled(bool enabled, bool recursive) {
    // This sets a flag and does not end a running touch. touchBegan refuses new touches while it
    // is false, and touchEnded reads it again, so a node disabled under the finger gives no click.
    _enabled = enabled;
    if (!recursive) return;
    for (Node* child : _node->getChildren())
        if (GXBase* base = convertToGXBase(child)) base->setEnabled(enabled, true);
}

void GXBase::setGrayEnabled(bool grey, bool recursive) {
    // Grey is the effect sprites' own grey program, shared by name; null brings back the standard one.
    auto programFor = [grey]() -> ProgramState* {
        // If there is no grey program to be had, the result is null as well and the node gets the
        // standard one. Each call makes a new state, so nodes share the program but not the state
        // object.
        GLProgram* shader = grey ? GXSpriteShaderGray::getShader() : nullptr;
        return shader ? ProgramState::create(shader) : nullptr;
    };
    // An unchanged node keeps its program state, but the walk below still runs, since children may
    // have been switched on their own.
    if (grey != _grey) {
        _grey = grey;
        _node->setProgramState(programFor());
    }
    if (!recursive) return;
    for (Node* child : _node->getChildren()) {
        // A plain sprite has no grey flag to compare with, so its state is replaced on each call,
        // and the nodes under it are not visited.
        if (GXBase* base = convertToGXBase(child))
            base->setGrayEnabled(grey, true);
        else if (dynamic_cast<Sprite*>(child))
            child->setProgramState(programFor());
    }
}

// ---- Between nodes ----

Vec2 GXBase::getPositionWorld() const { return worldPosition(_node); }

void GXBase::setPositionWorld(Vec2 world) {
    // The world point is turned into the parent's space because that is where a node's position is
    // measured. Without a parent the call does nothing.
    if (Node* parent = _node->getParent()) _node->setPosition(parent->convertToNodeSpace(world));
}

Vec2 GXBase::getPositionInNode(Node* other) const { return other->convertToNodeSpace(getPositionWorld()); }

void GXBase::setPositionFromNode(Node* other) {
    if (other->getParent()) setPositionWorld(worldPosition(other));
}

// The result is in the space of this node's parent, so handing it to setPosition puts this node on
// top of the other one.
Vec2 GXBase::getPositionFromNode(Node* other) const {
    const Node* parent = _node->getParent();
    const Vec2 world = worldPosition(other);
    return parent ? parent->convertToNodeSpace(world) : world;
}

// This is the local scale that makes this node look as large as the other. With a world scale of 3
// on the other and 2 on this node's parent the result is 1.5, since 2 * 1.5 = 3.
Vec2 GXBase::getScaleFromNode(Node* other) const {
    const Vec2 of = worldScale(other), by = worldScale(_node->getParent());
    return {scaleRatio(of.x, by.x, _node->getScaleX()), scaleRatio(of.y, by.y, _node->getScaleY())};
}

// The reverse question: the local scale this node would need as a child of the other node to keep
// its present size on screen.
Vec2 GXBase::getScaleInNode(Node* other) const {
    const Vec2 of = worldScale(_node), by = worldScale(other);
    return {scaleRatio(of.x, by.x, _node->getScaleX()), scaleRatio(of.y, by.y, _node->getScaleY())};
}

// The same idea with a difference in place of a ratio: 50 on the other node and 20 on this node's
// parent give a local rotation of 30.
Vec2 GXBase::getRotationFromNodeXY(Node* other) const {
    return worldRotation(other) - worldRotation(_node->getParent());
}
Vec2 GXBase::getRotationInNodeXY(Node* other) const { return worldRotation(_node) - worldRotation(other); }
float GXBase::getRotationFromNode(Node* other) const { return getRotationFromNodeXY(other).x; }
float GXBase::getRotationInNode(Node* other) const { return getRotationInNodeXY(other).x; }

// ---- Following ----

void GXBase::followNode(Node* node, Vec2 offset, bool followScale, bool followRotation) {
    Scheduler& scheduler = _node->scheduler();
    // A null node stops the following. The flag guards the unscheduling, so stopping twice does no
    // harm.
    if (!node) {
        if (_followScheduled) scheduler.unscheduleUpdate(this);
        _followScheduled = false;
        _following = nullptr;
        return;
    }
    // The step is scheduled once under this part as its key. A later call with another node just
    // swaps the leader and the options.
    if (!_followScheduled) scheduler.scheduleUpdate([this](float) { followStep(); }, this, 0, false);
    _followScheduled = true;
    _following = node;
    _followOffset = offset;
    _followScale = followScale;
    _followRotation = followRotation;
}

void GXBase::followStep() {
    Node* leader = _following.get();
    // While the leader is gone or either node is not running, the step does nothing but stays
    // scheduled, so following picks up again when both run.
    if (!leader || !leader->isRunning() || !_node->isRunning()) return;
    // The offset is added in the space of this node's parent, so it does not turn or grow with the
    // leader.
    const Vec2 target = getPositionFromNode(leader) + _followOffset;
    // Here and below the setters are called on a real change alone, which spares a resting node
    // the work every frame.
    if (target != _node->getPosition()) _node->setPosition(target);
    if (_followScale) {
        const Vec2 scale = getScaleFromNode(leader);
        if (scale.x != _node->getScaleX() || scale.y != _node->getScaleY()) _node->setScale(scale.x, scale.y);
    }
    if (_followRotation) {
        const Vec2 rotation = getRotationFromNodeXY(leader);
        if (rotation.x != _node->getRotationSkewX()) _node->setRotationSkewX(rotation.x);
        if (rotation.y != _node->getRotationSkewY()) _node->setRotationSkewY(rotation.y);
    }
}

}  // namespace marevo
