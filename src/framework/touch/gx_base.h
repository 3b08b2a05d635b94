// The interaction part of every framework node: touches, press feedback, saved properties, following and the
// ready-made actions that scenes use on layers, sprites, skeletons and buttons alike.
#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/listeners.h"
#include "framework/touch/gx_touch_event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marevo {

class Event;
class Node;
class Touch;

/// A second base class beside an engine node type (a mixin, not a node). It registers the node's touch listeners
/// while the node is in the scene, recognises clicks, double clicks, drags, pinch zoom and two-finger rotation, asks
/// the veto callbacks, and shows a pressed node by tint, opacity or a pressed picture. A node kind constructs it with
/// itself, calls `doOnEnter` before the engine's entering and `doOnExit` before its leaving, and completes the
/// abstract operations.
class GXBase {
public:
    /// Kinds of framework node, as `nodeGXInstanceType` reports them.
    enum InstanceType { kNone = 0, kSprite = 1, kLayer = 2, kSkeleton = 3, kSprite3D = 4 };

    /// The id of the touch that some framework node holds, -1 when none.
    static int globalMovingTouchId;

    /// The interaction part of an engine node, or null for null and for a plain engine node.
    static GXBase* convertToGXBase(Node* node);
    static int nodeGXInstanceType(Node* node);
    /// The engine node that carries this part.
    Node* nodeInstance() const { return _node; }
    virtual int getGXInstanceType() const = 0;

    // ---- Hooks: each calls its callback when one is set; the vetoes answer true without one ----
    virtual bool doEventTouchAble(Node* node, GXTouchEvent* event);
    virtual void doEventClick(Node* node, GXTouchEvent* event);
    virtual void doEventDblClick(Node* node, GXTouchEvent* event);
    virtual bool doEventWillMoveTo(Node* node, GXTouchEvent* event);
    virtual void doEventMoving(Node* node, GXTouchEvent* event);
    virtual void doEventMoveEnded(Node* node, GXTouchEvent* event);
    virtual void doEventSelected(Node* node, bool selected);
    virtual void doEventTouchEnded(Node* node, GXTouchEvent* event);
    virtual void doEventTouchCancelled(Node* node, GXTouchEvent* event);
    /// Entering the scene: the listeners, when auto register is on.
    virtual void doOnEnter();
    /// Leaving the scene: with auto register on, the running touch is dropped and the listeners removed.
    virtual void doOnExit();

    virtual ~GXBase();

    // ---- Callbacks. An empty callable clears one. ----
    /// Asked when a touch has passed the hit test.
    void setOnTouchAble(GXTouchVetoCallback callback);
    /// Clicks and double clicks make the node click-able while either is set.
    void setOnClick(GXTouchCallback callback);
    void setOnDoubleClick(GXTouchCallback callback);
    /// Whether a click callback is set: a dialog's back key clicks only a button that has one.
    bool hasOnClick() const { return static_cast<bool>(_onClick); }
    /// Will-move-to, moving and move-ended make the node move-able while any is set.
    void setOnWillMoveTo(GXTouchVetoCallback callback);
    void setOnMoving(GXTouchCallback callback);
    void setOnMoveEnded(GXTouchCallback callback);
    void setOnTouchEnded(GXTouchCallback callback);
    void setOnTouchCancelled(GXTouchCallback callback);
    void setOnSelected(GXSelectedCallback callback);

    // ---- Switches ----
    void setClickAble(bool able);
    bool isClickAble() const { return _clickAble; }
    void setMoveAble(bool able);
    bool isMoveAble() const { return _moveAble; }
    /// True also makes the node click-able. With `pivotAtFingers` a pinch turns and scales about the fingers.
    void setZoomAble(bool able, bool pivotAtFingers = false);
    bool isZoomAble() const { return _zoomAble; }
    void setRotateAble(bool able, bool pivotAtFingers = false);
    bool isRotateAble() const { return _rotateAble; }
    /// 0 follows the scene graph. Ignored once a scene-graph listener exists.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return _touchPriority; }
    void setTouchSwallowsTouches(bool swallow);
    bool isTouchSwallowsTouches() const { return _swallowTouches; }
    void setInvisibleTouchAble(bool able) { _invisibleTouchAble = able; }
    bool isInvisibleTouchAble() const { return _invisibleTouchAble; }
    /// True: the node follows each step's movement; false: start position plus the whole movement.
    void setRelativeMove(bool relative) { _relativeMove = relative; }
    bool isRelativeMove() const { return _relativeMove; }
    /// Hit test by this rectangle, in the node's own space or in world space.
    void setCustomizeTouchRect(const Rect& rect, bool inNodeSpace);
    const Rect& getCustomizeTouchRect() const { return _customRect; }
    void cancelCustomizeTouchRect() { _customRectOn = false; }
    bool isCustomizeTouchRect() const { return _customRectOn; }
    bool isCustomizeTouchRectInNode() const { return _customRectInNode; }
    void setAutoRegisterTouchEventListener(bool autoRegister, bool recursive);

    virtual int64_t getDoubleClickSpeed() const { return _doubleClickSpeed; }
    virtual void setDoubleClickSpeed(int64_t milliseconds) { _doubleClickSpeed = milliseconds; }
    virtual bool getClickEffect() const { return _clickEffect; }
    virtual void setClickEffect(bool on) { _clickEffect = on; }
    virtual bool getHorizontalMove() const { return _horizontalMove; }
    virtual void setHorizontalMove(bool on) { _horizontalMove = on; }
    virtual bool getVerticalMove() const { return _verticalMove; }
    virtual void setVerticalMove(bool on) { _verticalMove = on; }
    virtual bool getMoveEffect() const { return _moveEffect; }
    virtual void setMoveEffect(bool on) { _moveEffect = on; }
    /// Limits of the dragged position in the parent's space; zero width and height limit nothing.
    virtual const Rect& getMoveAbleRect() const { return _moveAbleRect; }
    virtual void setMoveAbleRect(const Rect& rect) { _moveAbleRect = rect; }
    virtual float getZoomMinScale() const { return _zoomMinScale; }
    virtual void setZoomMinScale(float scale) { _zoomMinScale = scale; }
    virtual float getZoomMaxScale() const { return _zoomMaxScale; }
    virtual void setZoomMaxScale(float scale) { _zoomMaxScale = scale; }
    virtual bool getEffectOpacityEnabled() const { return _effectOpacityOn; }
    virtual void setEffectOpacityEnabled(bool on) { _effectOpacityOn = on; }
    virtual uint8_t getEffectOpacity() const { return _effectOpacity; }
    virtual void setEffectOpacity(uint8_t opacity) { _effectOpacity = opacity; }
    virtual bool getEffectColorEnabled() const { return _effectColorOn; }
    virtual void setEffectColorEnabled(bool on) { _effectColorOn = on; }
    virtual Color3 getEffectColor() const { return _effectColor; }
    virtual void setEffectColor(Color3 color) { _effectColor = color; }
    /// On: no new touch while another framework node holds one.
    virtual bool getTouchOneNodeOnce() const { return _touchOneNodeOnce; }
    virtual void setTouchOneNodeOnce(bool on) { _touchOneNodeOnce = on; }

    // ---- Listeners and touch steps ----
    virtual void autoAddTouchEventListener();
    virtual void addTouchEventListener(bool oneByOne, bool allAtOnce);
    virtual void removeTouchEventListener();
    virtual bool containsTouchLocation(Touch* touch);
    virtual bool touchBegan(Touch* touch, Event* event);
    virtual void touchMoved(Touch* touch, Event* event);
    virtual void touchEnded(Touch* touch, Event* event);
    virtual void touchCancelled(Touch* touch, Event* event);
    virtual void touchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void touchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void touchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void touchesCancelled(const std::vector<Touch*>& touches, Event* event);

    // ---- The running touch ----
    bool isClick() const { return _stillClick; }
    void setIsClick(bool click) { _stillClick = click; }
    /// Ends the running touch on the next frame as a release at this touch's place; the real release is ignored.
    void endThisTouch(Touch* touch);
    /// Drops the running touch at once without any callback.
    void cancelThisTouch(Touch* touch);
    bool isSelected() const { return _selected; }
    void setIsSelected(bool selected);

    // ---- Press feedback ----
    void setSelectedSpriteSuffix(const char* suffix, const char* fileName, bool flag);
    /// Shows this file while pressed.
    void setSelectedFileName(const char* fileName) { setSelectedSpriteSuffix("|", fileName, false); }
    void setEffect(bool on);
    void noClickMoveEffect();
    void defaultClickMoveEffect();
    virtual void setOpacityAndChildren(uint8_t opacity);
    virtual void setColorAndChildren(Color3 color);

    virtual int getAnimationActionTag() const { return _animationActionTag; }
    virtual void setAnimationActionTag(int tag) { _animationActionTag = tag; }

    // ---- What each node kind completes ----
    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual Size getContentScaleSize() = 0;
    virtual Rect getContentRectInWorld() = 0;
    virtual Rect getContentRectInNode() = 0;
    /// The interaction part of a new copy of the node.
    virtual GXBase* clone(bool withTouch, bool clonePlainChildren) = 0;
    /// Shows the file with the suffix (or, for "|", the named file) and back.
    virtual void loadSpriteTextureAddSuffix(const char* suffix, const char* extra, bool async) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const char* suffix, bool async) = 0;

    // ---- Ready-made actions; seconds ----
    virtual void runActionFadeIn(float duration, float delay, bool show, int depth, bool stopAll);
    virtual void runActionFadeInCurrentOpacity(float duration, float delay, bool show, int depth, bool stopAll);
    virtual void runActionFadeInSavedOpacity(float duration, float delay, bool show, int depth, bool stopAll);
    virtual void runActionFadeOut(float duration, float delay, bool hide, int depth, bool stopAll);
    /// `opacity` -1 is each node's current opacity, -2 the saved one.
    virtual void runActionFadeTo(float duration, int opacity, float delay, bool show, int depth, bool stopAll);
    virtual void runActionMoveIn(float duration, Vec2 offset, float delay);
    virtual void runActionMoveOut(float duration, Vec2 offset, float delay);
    virtual void runActionMoveTo(float duration, Vec2 target, float delay);
    virtual void runActionDelayRemoveSelf(float delay);
    virtual void runActionDelay(float delay, std::function<void()> callback);
    virtual void runActionRepeat(float delay, unsigned times, std::function<void()> callback);
    virtual void runActionRepeatForever(float delay, std::function<void()> callback);

    // ---- Enabled and grey ----
    /// With `recursive`, every framework node below, through framework nodes only.
    virtual void setEnabled(bool enabled, bool recursive);
    virtual bool isEnabled() const { return _enabled; }
    virtual void setGrayEnabled(bool grey, bool recursive);
    virtual bool isGrayEnabled() const { return _grey; }
    void setNormalFileName(const char* file) { _normalFileName = file ? file : ""; }
    const std::string& getNormalFileName() const { return _normalFileName; }
    void setDisabledSpriteSuffix(const char* suffix, const char* file);
    void setDisabledFileName(const char* file) { setDisabledSpriteSuffix("|", file); }

    // ---- User data ----
    void setUserTag(float tag) { _userTag = tag; }
    float getUserTag() const { return _userTag; }
    void setUserString(const std::string& text) { _userString = text; }
    const std::string& getUserString() const { return _userString; }
    /// Kept alive while set.
    void setUserRef(Ref* object) { _userRef = object; }
    Ref* getUserRef() const { return _userRef.get(); }

    // ---- Saved properties ----
    void saveCurrentProperties();
    void saveCurrentPosition();
    void restoreSavedPosition(float duration);
    /// Enabled before, a delay, the move home, enabled after, then the callback: one sequence.
    void restoreSavedPosition(float duration, bool enabledBefore, bool enabledAfter, bool recursive, float delay,
                              std::function<void()> callback);
    Vec2 getSavedPosition() const { return _savedPosition; }
    void setSavedPosition(Vec2 position) { _savedPosition = position; }
    void saveCurrentScale();
    void restoreSavedScale(float duration);
    float getSavedScale() const { return _savedScaleX; }
    float getSavedScaleX() const { return _savedScaleX; }
    float getSavedScaleY() const { return _savedScaleY; }
    void setSavedScaleX(float scale) { _savedScaleX = scale; }
    void setSavedScaleY(float scale) { _savedScaleY = scale; }
    void saveCurrentZOrder();
    void restoreSavedZOrder();
    int getSavedZOrder() const { return _savedZOrder; }
    void setSavedZOrder(int z) { _savedZOrder = z; }
    void saveCurrentGlobalZOrder();
    void restoreSavedGlobalZOrder();
    int getSavedGlobalZOrder() const { return _savedGlobalZOrder; }
    void setSavedGlobalZOrder(int z) { _savedGlobalZOrder = z; }
    void saveCurrentRotation();
    void restoreSavedRotation(float duration);
    float getSavedRotation() const { return _savedRotation; }
    void setSavedRotation(float degrees) { _savedRotation = degrees; }
    void saveCurrentVisible();
    void restoreSavedVisible();
    bool getSavedVisible() const { return _savedVisible; }
    void setSavedVisible(bool visible) { _savedVisible = visible; }
    void saveCurrentEnabled(bool recursive);
    void restoreSavedEnabled(bool recursive);
    bool getSavedEnabled() const { return _savedEnabled; }
    /// With `recursive`, also the direct framework children (one level).
    void setSavedEnabled(bool enabled, bool recursive);
    void saveCurrentOpacity();
    void restoreSavedOpacity(float duration);
    uint8_t getSavedOpacity() const { return _savedOpacity; }
    void setSavedOpacity(uint8_t opacity) { _savedOpacity = opacity; }

    // ---- Between nodes ----
    Vec2 getPositionWorld() const;
    void setPositionWorld(Vec2 world);
    Vec2 getPositionInNode(Node* other) const;
    void setPositionFromNode(Node* other);
    Vec2 getPositionFromNode(Node* other) const;
    /// World scale of `other` over that of this node's parent, per axis.
    Vec2 getScaleFromNode(Node* other) const;
    /// World scale of this node over that of `other`, per axis.
    Vec2 getScaleInNode(Node* other) const;
    float getRotationFromNode(Node* other) const;
    float getRotationInNode(Node* other) const;
    Vec2 getRotationFromNodeXY(Node* other) const;
    Vec2 getRotationInNodeXY(Node* other) const;

    /// Keeps this node on `node` every frame, at the offset, and with its scale and turn when asked; null stops.
    void followNode(Node* node, Vec2 offset, bool followScale, bool followRotation);
    Node* getFollowingNode() const { return _following.get(); }

    // ---- Cloning ----
    static void copyProperties(GXBase* source, GXBase* target, bool withTouch);
    static void cloneSubNodes(GXBase* source, Node* sourceNode, Node* targetNode, bool withTouch,
                              bool clonePlainChildren);
    /// A clone in `other` that looks the same on screen; z -99999 keeps this node's local z order.
    GXBase* cloneToNode(Node* other, int z, bool withTouch, bool clonePlainChildren);

protected:
    explicit GXBase(Node* node);
    /// The disabled look that `setDisabledSpriteSuffix` chose; no value when none.
    const std::optional<std::string>& disabledSuffix() const { return _disabledSuffix; }
    const std::string& disabledFileName() const { return _disabledFileName; }

private:
    bool wantsPressEffect() const;
    /// Forgets the running touch and gives back the held touch id.
    void resetTouch();
    /// The event of one step; it also widens the largest world offset.
    GXTouchEvent newTouchEvent(Touch* touch);
    Vec2 inParentSpace(Vec2 world) const;
    void endStartedTouch();
    void followStep();

    Node* _node;  // the node that this part belongs to

    int64_t _lastClickTime = 0;
    double _pinchDistance = 0;    // 0: no step yet
    double _pinchAngle = 0;       // degrees
    bool _hasPinchAngle = false;  // an angle of 0 is fingers straight right, not "none yet"
    bool _clickAble = false, _moveAble = false, _zoomAble = false, _rotateAble = false;
    bool _pivotAtFingers = false;
    bool _swallowTouches = true;
    int _touchPriority = 0;
    bool _forceEnded = false;
    Vec2 _startPosition, _startLocation, _startWorld, _lastLocation, _lastWorld, _turnPoint;
    Vec2 _maxWorldOffset;
    bool _relativeMove = true;
    int64_t _touchStartTime = 0;
    bool _rightward = false, _upward = false;
    bool _firstMovePending = false;
    int _heldTouchId = -1;
    int _firstFingerId = -1;
    int _secondFingerId = -1;
    bool _touchInProgress = false, _pinchActive = false, _pinchHappened = false;
    bool _stillClick = false;
    bool _selected = false;
    bool _customRectOn = false, _customRectInNode = false;
    Rect _customRect;
    bool _enabled = true;
    bool _invisibleTouchAble = false;
    bool _grey = false;
    // Suffixes are owned copies: callers often pass texts that they build for the call.
    std::optional<std::string> _selectedSuffix;
    std::string _selectedFileName;
    bool _selectedSuffixFlag = false;
    std::string _normalFileName;
    std::optional<std::string> _disabledSuffix;
    std::string _disabledFileName;

    float _userTag = -1;
    std::string _userString;
    RefPtr<Ref> _userRef;

    Vec2 _savedPosition;
    float _savedScaleX = 1, _savedScaleY = 1;
    int _savedZOrder = 0, _savedGlobalZOrder = 0;
    float _savedRotation = 0;
    bool _savedEnabled = true, _savedVisible = true;
    uint8_t _savedOpacity = 255;

    WeakRef<Node> _following;
    Vec2 _followOffset;
    bool _followScale = false, _followRotation = false;

    RefPtr<TouchOneByOneListener> _oneByOne;
    RefPtr<TouchAllAtOnceListener> _allAtOnce;
    RefPtr<CustomListener> _freeTouchListener;
    bool _autoRegister = true;

    GXTouchCallback _onClick, _onDoubleClick, _onMoveEnded, _onMoving;
    GXTouchVetoCallback _onTouchAble;
    GXSelectedCallback _onSelected;
    GXTouchCallback _onTouchEnded;
    GXTouchVetoCallback _onWillMoveTo;
    GXTouchCallback _onTouchCancelled;

    int64_t _doubleClickSpeed = 250;
    bool _clickEffect = true;
    bool _horizontalMove = true, _verticalMove = true;
    bool _moveEffect = true;
    Rect _moveAbleRect;
    float _zoomMinScale = 0.5f, _zoomMaxScale = 2.0f;
    bool _effectOpacityOn = true;
    uint8_t _effectOpacity = 200;
    bool _effectColorOn = true;
    Color3 _effectColor{166, 166, 166};
    bool _touchOneNodeOnce = true;
    int _animationActionTag = 0;
    bool _followScheduled = false;
};

}  // namespace marevo
