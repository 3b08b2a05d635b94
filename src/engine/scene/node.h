// The node: one element of the scene graph, with its transform, its children, its colour and its life in a scene.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marevo {

class Action;
class ActionManager;
class EventDispatcher;
class ProgramState;
class Renderer;
class Scene;
class Scheduler;
class Touch;

/// The camera that draws every node unless a node asks for another one.
inline constexpr unsigned kDefaultCameraMask = 1;

/// What a parent's visit tells its children: whether their world transform must be computed again.
enum VisitFlags : uint32_t { kTransformDirty = 1 };

/// An element of the scene graph. It owns its children, is placed in its parent by position, anchor, scale and two
/// rotation angles, carries an opacity and a colour that may cascade to its children, and hears when it enters and
/// leaves a running scene. Its actions, timers and event listeners are paused while it is outside one and resumed
/// when it comes back; `cleanup` ends them for good.
class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    /// How many nodes exist now, in a scene or not: what a leak would raise.
    static size_t aliveCount();
    /// The second phase of `create`: false makes `create` answer null.
    virtual bool init() { return true; }

    // ---- The tree ----
    /// Adds at the child's own local z order, or at `localZ`. A child that has a parent is refused with an error.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);
    /// With `cleanup`, the child's actions, timers and listeners end; without, they wait for it to be added again.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return _parent; }
    /// In the order of their local z, then of their arrival, once sorted (every visit sorts).
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    /// The first child with that tag or name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    virtual void reorderChild(Node* child, int localZ);
    /// Puts the children in drawing order: by local z, equal ones in the order in which they arrived or were reordered.
    virtual void sortAllChildren();
    /// The scene that this node is in, or null.
    Scene* getScene() const;

    // ---- Identity ----
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    /// Not owned.
    void* getUserData() const { return _userData; }
    void setUserData(void* data) { _userData = data; }
    /// Kept alive while it is set.
    Ref* getUserObject() const { return _userObject.get(); }
    void setUserObject(Ref* object) { _userObject = object; }

    // ---- Placement ----
    /// Where the anchor sits in the parent, or the node's origin while the anchor is ignored for positioning.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    /// As a fraction of the content size; (0, 0) is the lower left corner.
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return _anchor; }
    Vec2 getAnchorPointInPoints() const { return {_anchor.x * _contentSize.width, _anchor.y * _contentSize.height}; }
    /// The origin sits at the position; scaling and rotation still turn about the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    /// Negative scales mirror.
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScale(float x, float y) { setScaleX(x), setScaleY(y); }
    /// The x scale; meaningful when both are equal.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    /// Degrees, clockwise: sets both rotation angles.
    virtual void setRotation(float degrees);
    /// The x angle.
    float getRotation() const { return _rotationX; }
    /// Turns the node's y axis alone; with the y angle different, the node is sheared.
    virtual void setRotationSkewX(float degrees);
    /// Turns the node's x axis alone.
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return _rotationX; }
    float getRotationSkewY() const { return _rotationY; }

    /// Among siblings: lower is drawn first and touched last.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZ; }
    /// Across the whole scene: commands of a higher global z are drawn after those of a lower one, whatever the tree.
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return _globalZ; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // ---- Transforms and conversions ----
    Affine getNodeToParentTransform() const;
    Affine getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    /// World points are design points of the screen, y up.
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    /// The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    /// The content rectangle in the parent's space (the upright box around it when rotated).
    Rect getBoundingBox() const;

    // ---- Colour ----
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _opacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(Color3 color);
    Color3 getColor() const { return _color; }
    Color3 getDisplayedColor() const { return _displayedColor; }
    /// A cascading node multiplies its own displayed value into its children's.
    virtual void setCascadeOpacityEnabled(bool cascade);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void setCascadeColorEnabled(bool cascade);
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    /// `parentOpacity` is the parent's displayed opacity when it cascades, else 255.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3 parentColor);
    /// Whether the colours of what it draws are multiplied by their alpha; such nodes take their opacity as a tint.
    virtual bool isOpacityModifyRGB() const { return false; }

    // ---- Life in a scene ----
    /// Called when the node, or an ancestor, is added to a running scene, or when its scene starts to run.
    virtual void onEnter();
    /// After the transition into its scene has finished, or at once for a node added to a running scene.
    virtual void onEnterTransitionDidFinish();
    /// When its scene is about to be left by a transition, or just before `onExit` otherwise.
    virtual void onExitTransitionDidStart();
    /// When the node leaves a running scene.
    virtual void onExit();
    /// Ends the node's actions, timers and listeners, and its children's.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // ---- Actions ----
    /// Starts the action on this node; the action manager keeps it until it is done or stopped.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    /// The first running action with that tag.
    void stopActionByTag(int tag);
    /// Every running action with that tag.
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- Time ----
    /// `update(seconds)` every step, in the order of `priority` (lower first, then the order of scheduling).
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float seconds);
    /// A timer of this node under a key: every `interval` seconds (0: every step), `repeat` more times after the
    /// first (kRepeatForever), after `delay`. The callback gets the seconds since it last fired.
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    /// Once, after `delay` seconds; 0 means the next step.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    /// Timers, updates and actions of this node alone.
    void unscheduleAllCallbacks();
    /// Stops and resumes its actions, timers and listeners.
    void pause();
    void resume();

    // ---- Drawing ----
    /// Draws the node and its children with the parent's world transform. `flags` carries `kTransformDirty`.
    virtual void visit(Renderer& renderer, const Affine& parentTransform, uint32_t flags);
    /// Draws the node alone as a tree of its own, without its parent's transform (a render texture does this).
    void visitAlone(Renderer& renderer);
    /// Queues the node's own commands. `transform` is its world transform.
    virtual void draw(Renderer& renderer, const Affine& transform, uint32_t flags);
    /// The program that draws this node and its uniform values; null takes the node kind's own program.
    virtual void setProgramState(ProgramState* state);
    ProgramState* getProgramState() const { return _programState.get(); }
    /// The node is drawn only by cameras that share a bit with it; `applyChildren` gives its subtree the same mask.
    virtual void setCameraMask(unsigned mask, bool applyChildren = true);
    unsigned getCameraMask() const { return _cameraMask; }

    /// The director's services, which this node uses.
    Scheduler& scheduler() const;
    ActionManager& actionManager() const;
    EventDispatcher& eventDispatcher() const;

protected:
    /// The first part of every visit: false when the node is not drawn (invisible, or not for this camera); else
    /// its world transform is brought up to date and `flags` tells the children whether theirs must follow.
    bool prepareVisit(const Affine& parentTransform, uint32_t& flags);
    /// The last world transform that a visit computed.
    const Affine& worldTransform() const { return _worldTransform; }
    /// True when the transform changed since the last visit.
    bool isTransformDirty() const { return _transformDirty; }
    /// Visits the children with local z below 0, then `draw`, then the rest. Kinds that draw extra layers call it
    /// with their own in-between step.
    template <class DrawSelf>
    void visitChildren(Renderer& renderer, uint32_t flags, DrawSelf&& drawSelf) {
        sortAllChildren();
        size_t i = 0;
        for (; i < _children.size() && _children[i]->_localZ < 0; ++i) {
            _children[i]->visit(renderer, _worldTransform, flags);
        }
        drawSelf();
        for (; i < _children.size(); ++i) _children[i]->visit(renderer, _worldTransform, flags);
    }

private:
    void attachChild(Node* child, int localZ);
    void detachChild(size_t index, bool cleanup);
    void markTransformDirty() { _transformDirty = true; }
    void pauseServices();
    void resumeServices();

    Node* _parent = nullptr;       // the parent holds this node
    std::vector<Node*> _children;  // each one retained
    bool _childrenSorted = true;
    uint32_t _arrival = 0;  // tie-breaker among equal local z orders

    std::string _name;
    int _tag = -1;
    void* _userData = nullptr;
    RefPtr<Ref> _userObject;

    Vec2 _position;
    Vec2 _anchor;
    bool _ignoreAnchor = false;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotationX = 0, _rotationY = 0;
    int _localZ = 0;
    float _globalZ = 0;
    bool _visible = true;
    mutable bool _transformDirty = true;
    Affine _worldTransform;

    uint8_t _opacity = 255, _displayedOpacity = 255;
    Color3 _color = kWhite, _displayedColor = kWhite;
    bool _cascadeOpacity = false, _cascadeColor = false;

    bool _running = false;
    bool _transitionDone = false;  // the scene's enter transition is over for this node
    RefPtr<ProgramState> _programState;
    unsigned _cameraMask = kDefaultCameraMask;

    friend class EventDispatcher;
};

}  // namespace marevo
