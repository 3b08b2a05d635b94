/*
 * Keeps the scene tree and carries placement, colour and running state down through it. A parent
 * owns its children by retain and release, while _parent is a plain back pointer cleared on
 * detaching. Entering and leaving a running scene walk the subtree and resume or pause each node's
 * scheduled callbacks, actions and event listeners, which the Director's shared managers hold.
 * Opacity and colour are pushed down as soon as they change, whereas transforms and child order
 * are just marked stale and brought up to date later. Callbacks may change the tree while it is
 * being walked, so the walks hold references and check parentage again.
 */
#include "engine/scene/node.h"

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/render/program.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <atomic>

namespace marevo {
namespace {

// One counter serves all parents, so a child that is added or reordered later gets a higher
// number, which breaks ties between equal z orders.
uint32_t nextArrival() {
    static uint32_t arrivals = 0;
    return ++arrivals;
}

// Treats 255 as one and truncates: 128 with 128 gives 64, while 255 leaves the other value
// unchanged. The product is computed as int, so it does not overflow a byte.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }
Color3 multiply(Color3 a, Color3 b) { return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)}; }

}  // namespace

Node* Node::create() { return makeInit<Node>(); }

namespace {
// Atomic, so the count stays right even if nodes are made and destroyed on different threads.
std::atomic<size_t> gNodesAlive = 0;
}  // namespace

size_t Node::aliveCount() { return gNodesAlive; }

Node::Node() { ++gNodesAlive; }

Node::~Node() {
    --gNodesAlive;
    // Children that others still hold live on without a parent.
    for (Node* child : _children) {
        // The back pointer is cleared before the release, because the release may destroy the
        // child. No exit callbacks or cleanup run on the children here.
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    Director& director = Director::instance();
    // The managers know this node by its address, and the update callback captures it, so their
    // entries must go before the memory does.
    director.getScheduler().unscheduleAllForTarget(this);
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
}

// ---- The tree ----

void Node::addChild(Node* child) { addChild(child, child ? child->_localZ : 0); }

void Node::addChild(Node* child, int localZ) { attachChild(child, localZ); }

void Node::addChild(Node* child, int localZ, int tag) {
    // The tag is set before attaching, so callbacks run by onEnter can already find the child by
    // it.
    if (child) child->_tag = tag;
    attachChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (child) child->_name = name;
    attachChild(child, localZ);
}

void Node::attachChild(Node* child, int localZ) {
    if (!child) {
        logError("Node::addChild: no child given to \"{}\"", _name);
        return;
    }
    // A child must be removed from its old parent first; it is not moved across silently, and a
    // node cannot hold itself.
    if (child->_parent || child == this) {
        logError("Node::addChild: \"{}\" already has a parent", child->_name);
        return;
    }
    // This reference belongs to the child list and is given back by detachChild or the destructor.
    child->retain();
    _children.push_back(child);
    child->_parent = this;
    child->_localZ = localZ;
    child->_arrival = nextArrival();
    // The cached world transform was computed under another parent or none, so it must be
    // recomputed even if nothing else moves.
    child->_transformDirty = true;
    _childrenSorted = false;
    // A parent that does not cascade counts as 255. With a cascading parent shown at 128, a child
    // of opacity 200 is displayed at 100.
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : kWhite);
    if (_running) {
        // onEnter may remove the child from its parent again; the hold keeps it alive for the
        // checks that follow.
        RefPtr<Node> hold(child);
        child->onEnter();
        // The enter transition of a running scene is over unless this node is still waiting for it.
        if (child->_running && child->_parent == this && _transitionDone) child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) detachChild(static_cast<size_t>(it - _children.begin()), cleanup);
}

// Works from the back and tests for emptiness again after each child, so children added by an exit
// callback are removed too.
void Node::removeAllChildren(bool cleanup) {
    while (!_children.empty()) detachChild(_children.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // The parent may hold the last reference, so this node may be gone when the call returns.
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    // Keeps the child alive through its callbacks and the release below.
    RefPtr<Node> child(_children[index]);
    if (child->_running) {
        // The exit callbacks run while the child is still attached, so they can reach the parent
        // and the scene.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, the child's callbacks, actions and listeners remain paused after onExit and
    // resume if it enters a scene again.
    if (cleanup) child->cleanup();
    // The callbacks may have moved the child already.
    auto it = std::find(_children.begin(), _children.end(), child.get());
    // If a callback removed the child, that removal has already given back the list's reference,
    // and a second release would be one too many.
    if (it == _children.end()) return;
    _children.erase(it);
    child->_parent = nullptr;
    child->release();
}

// Looks at direct children only. Among duplicates the first in the current list order wins, and
// sorting can change which one that is.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->_parent != this) return;
    child->_localZ = localZ;
    // A fresh arrival number puts the child after its siblings of equal z, even if its own z has
    // not changed.
    child->_arrival = nextArrival();
    _childrenSorted = false;
}

void Node::sortAllChildren() {
    // Adding and reordering just clear the flag, so several changes in a row cost one sort.
    if (_childrenSorted) return;
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        return a->_localZ != b->_localZ ? a->_localZ < b->_localZ : a->_arrival < b->_arrival;
    });
    _childrenSorted = true;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // Gives null when the topmost ancestor is not a Scene, as in a subtree that has not been added
    // yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// ---- Placement ----

void Node::setPosition(Vec2 position) {
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchor = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchor = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    _scaleX = _scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float scale) {
    _scaleX = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale) {
    _scaleY = scale;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    // Equal angles turn both axes together, which is a plain rotation; setting them apart skews
    // the node.
    _rotationX = _rotationY = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
    _rotationX = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    _rotationY = degrees;
    markTransformDirty();
}

void Node::setLocalZOrder(int z) {
    if (_parent) {
        // Going through the parent marks its order stale. Without a parent the value is stored,
        // and addChild without a z picks it up.
        _parent->reorderChild(this, z);
    } else {
        _localZ = z;
    }
}

void Node::setGlobalZOrder(float z) { _globalZ = z; }

void Node::setVisible(bool visible) {
    _visible = visible;
    // prepareVisit turns back at a hidden node, so changes made above it meanwhile do not reach
    // its subtree. Marking it stale makes the next visible visit recompute them.
    markTransformDirty();
}

// ---- Transforms ----

Affine Node::getNodeToParentTransform() const {
    // Clockwise angles: the x angle turns the y axis, the y angle the x axis.
    Affine t = Affine::scaling(_scaleX, _scaleY);
    if (_rotationX != 0 || _rotationY != 0) {
        // The signs are flipped because positive degrees turn clockwise while y points up. At 90
        // degrees and scale 1, a = 0 and b = -1, so the x axis points down.
        const float radiansX = -toRadians(_rotationX), radiansY = -toRadians(_rotationY);
        t.a = std::cos(radiansY) * _scaleX;
        t.b = std::sin(radiansY) * _scaleX;
        t.c = -std::sin(radiansX) * _scaleY;
        t.d = std::cos(radiansX) * _scaleY;
    }
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = _position;
    // Shifting by the unscaled anchor puts the lower left corner at the position when unscaled and
    // unrotated, while scaling and rotation still turn about the anchor.
    if (_ignoreAnchor) origin += anchor;
    // The translation is chosen so that the anchor lands on origin. With scale 2, anchor 50 and
    // position 100, tx = 100 - 2 * 50 = 0, and the anchor maps to 2 * 50 + 0 = 100.
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor multiplies on the left, so the innermost transform applies first. This ignores
    // the cached _worldTransform and is therefore right between visits too, at a cost that grows
    // with depth.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
// The AR forms measure from the anchor point instead of the node's lower left corner.
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
Vec2 Node::convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

// Covers the node's own content size in its parent's space; children that reach outside it are not
// counted.
Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(Rect(Vec2(), _contentSize)); }

// ---- Colour ----

void Node::setOpacity(uint8_t opacity) {
    _opacity = opacity;
    // Starts from the parent's displayed value, so ancestors are already included: 128 under a
    // cascading parent displayed at 128 gives 64.
    updateDisplayedOpacity(_parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255);
}

void Node::setColor(Color3 color) {
    _color = color;
    updateDisplayedColor(_parent && _parent->_cascadeColor ? _parent->_displayedColor : kWhite);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = multiply(_opacity, parentOpacity);
    // The walk stops at a node that does not cascade, because the displayed opacity of its
    // children does not depend on it.
    if (_cascadeOpacity) {
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
    }
}

void Node::updateDisplayedColor(Color3 parentColor) {
    _displayedColor = multiply(_color, parentColor);
    if (_cascadeColor) {
        for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
    }
}

void Node::setCascadeOpacityEnabled(bool cascade) {
    if (_cascadeOpacity == cascade) return;
    _cascadeOpacity = cascade;
    if (cascade) {
        updateDisplayedOpacity(_parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255);
    } else {
        // Switching off has to reset the children to a neutral parent value, or they would keep
        // the last faded result.
        for (Node* child : _children) child->updateDisplayedOpacity(255);
    }
}

void Node::setCascadeColorEnabled(bool cascade) {
    if (_cascadeColor == cascade) return;
    _cascadeColor = cascade;
    if (cascade) {
        updateDisplayedColor(_parent && _parent->_cascadeColor ? _parent->_displayedColor : kWhite);
    } else {
        for (Node* child : _children) child->updateDisplayedColor(kWhite);
    }
}

// ---- Life in a scene ----

namespace {
// Children may leave while their siblings hear a callback: walk a held copy.
std::vector<RefPtr<Node>> heldChildren(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}
}  // namespace

void Node::onEnter() {
    // Set before the walk, so that a child added by a callback, which the held copy lacks, is
    // entered by attachChild instead.
    _running = true;
    resumeServices();
    for (const RefPtr<Node>& child : heldChildren(_children)) {
        // Skips children that have left, and those already entered through a callback, so that
        // none is entered twice.
        if (child->_parent == this && !child->_running) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    // From here on attachChild also sends this callback to children added later.
    _transitionDone = true;
    for (const RefPtr<Node>& child : heldChildren(_children)) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    // Cleared first, so a child added during the exit transition gets onEnter but not the finish
    // callback.
    _transitionDone = false;
    for (const RefPtr<Node>& child : heldChildren(_children)) {
        if (child->_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    _running = false;
    // Services are paused, not removed; cleanup is what drops them.
    pauseServices();
    for (const RefPtr<Node>& child : heldChildren(_children)) {
        if (child->_parent == this && child->_running) child->onExit();
    }
}

void Node::cleanup() {
    // Unlike onExit this is final: entering a scene again does not bring the removed callbacks,
    // actions and listeners back.
    unscheduleAllCallbacks();
    eventDispatcher().removeEventListenersForTarget(this);
    for (const RefPtr<Node>& child : heldChildren(_children)) {
        if (child->_parent == this) child->cleanup();
    }
}

void Node::pauseServices() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    eventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resumeServices() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    eventDispatcher().resumeEventListenersForTarget(this);
}

// Affects this node alone, not its children, and leaves _running as it is; the next onEnter
// resumes the node.
void Node::pause() { pauseServices(); }
void Node::resume() { resumeServices(); }

// ---- Actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        logError("Node::runAction: no action given to \"{}\"", _name);
        return nullptr;
    }
    // An action given to a node outside a running scene starts paused, and onEnter sets it going.
    actionManager().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
// The action is looked up by itself, without this node as its target, unlike the calls by tag.
void Node::stopAction(Action* action) { actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actionManager().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actionManager().getNumberOfRunningActionsInTarget(this); }

// ---- Time ----

void Node::scheduleUpdate(int priority) {
    // The callback captures this without holding a reference; the destructor's unscheduling keeps
    // it from outliving the node.
    scheduler().scheduleUpdate([this](float seconds) { update(seconds); }, this, priority, !_running);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    // An interval of 0 with endless repeats asks for a call on each scheduler step.
    schedule(std::move(callback), 0, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // A repeat of 0 asks for a single call, once the delay has passed.
    scheduler().schedule(std::move(callback), this, 0, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

// Event listeners are left in place; cleanup removes those separately.
void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
    actionManager().removeAllActionsFromTarget(this);
}

// ---- Drawing ----

bool Node::prepareVisit(const Affine& parentTransform, uint32_t& flags) {
    // A false result makes visit return before its children, so a hidden node hides its whole
    // subtree.
    if (!_visible || !(_cameraMask & kDefaultCameraMask)) return false;
    // The flag is passed by reference, so a node that moved makes visit hand the stale mark on to
    // its descendants.
    if (_transformDirty) flags |= kTransformDirty;
    if (flags & kTransformDirty) {
        _worldTransform = parentTransform * getNodeToParentTransform();
        _transformDirty = false;
    }
    return true;
}

void Node::visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags) {
    if (!prepareVisit(parentTransform, flags)) return;
    // Drawing is passed as a callback, which leaves visitChildren to choose when this node is
    // drawn relative to its children.
    visitChildren(renderer, flags, [&] { draw(renderer, _worldTransform, flags); });
}

// Draws the subtree as if this node were the root. The dirty flag forces world transforms to be
// recomputed without the real ancestors; a hidden node still draws nothing.
void Node::visitAlone(Renderer& renderer) {
    _transformDirty = true;
    visit(renderer, Affine(), kTransformDirty);
    // The next visit in the tree must place it under its parent again.
    _transformDirty = true;
}

void Node::draw(Renderer&, const Affine&, uint32_t) {}

void Node::setProgramState(ProgramState* state) { _programState = state; }

void Node::setCameraMask(unsigned mask, bool applyChildren) {
    _cameraMask = mask;
    if (applyChildren) {
        // Reaches the children present now; those added later keep their own mask.
        for (Node* child : _children) child->setCameraMask(mask, true);
    }
}

Scheduler& Node::scheduler() const { return Director::instance().getScheduler(); }
ActionManager& Node::actionManager() const { return Director::instance().getActionManager(); }
EventDispatcher& Node::eventDispatcher() const { return Director::instance().getEventDispatcher(); }

}  // namespace marevo
