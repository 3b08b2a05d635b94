// How a framework node hears touches: its listeners, the hit test, clicks, drags, the pinch and the forced end.
#include "framework/touch/gx_base.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/view.h"
#include "framework/utils/gx_utils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace marevo {

// The finger last taken by some interaction part, or -1 for none. It is shared by all of them,
// which lets a node with _touchOneNodeOnce refuse a second finger while the first is held
// elsewhere.
int GXBase::globalMovingTouchId = -1;

namespace {

// A finger that strays this far from where it went down, on either axis, no longer clicks.
constexpr float kClickRadius = 15;
// A drag turns when one step moves this far against the direction it had.
constexpr float kTurnStep = 20;
constexpr double kDegreesPerRadian = 57.295780181884766;
constexpr double kFullTurn = 360;

// Whatever covers the whole screen dispatches this to end every running touch.
constexpr const char* kFreeStartedTouchEvent = "_kpGetFreeStartedGXBase";
constexpr const char* kEndTouchKey = "EndTouchId";
// Numbers the forced ends of the whole process, so that each has a key of its own.
int endTouchCounter = 0;

// The walk starts at the node itself and climbs to the root, because a node whose own flag says
// visible is still not shown under a hidden ancestor.
bool hiddenInTree(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return true;
    return false;
}

// The angle of the vector from the first finger to the second, counter-clockwise from the x axis, in [0, 360).
double fingerAngle(double dx, double dy) {
    const double degrees = std::atan2(dy, dx) * kDegreesPerRadian;
    // atan2 answers between -180 and 180 degrees: a second finger straight below the first gives
    // -90, which becomes 270.
    return degrees < 0 ? degrees + kFullTurn : degrees;
}

// The limits apply to the size and the sign is kept, so a mirrored node stays mirrored: with a
// maximum of 3, a scale of -5 becomes -3.
float limitScale(float scale, float minimum, float maximum) {
    if (std::abs(scale) < minimum) return std::copysign(minimum, scale);
    if (std::abs(scale) > maximum) return std::copysign(maximum, scale);
    return scale;
}

}  // namespace

// ---- Listeners ----

void GXBase::autoAddTouchEventListener() {
    // Clicks and drags need the one-finger listener, zoom and rotation the one for several
    // fingers. The flags are read at this moment; turning one on later adds no listener by itself.
    if (_autoRegister) addTouchEventListener(_clickAble || _moveAble, _zoomAble || _rotateAble);
}

void GXBase::addTouchEventListener(bool oneByOne, bool allAtOnce) {
    EventDispatcher& dispatcher = _node->eventDispatcher();
    auto registerListener = [&](EventListener* listener) {
        // A priority of 0 stands for scene graph order, where the drawing order of the nodes
        // decides who hears a touch first. Any other value registers with that fixed priority.
        if (_touchPriority != 0)
            dispatcher.addEventListenerWithFixedPriority(listener, _touchPriority);
        else
            dispatcher.addEventListenerWithSceneGraphPriority(listener, _node);
    };
    // A listener that exists is not added twice, so a second call can add the missing kind: (true,
    // false) followed by (true, true) registers just the several-finger listener.
    if (oneByOne && !_oneByOne) {
        _oneByOne = TouchOneByOneListener::create();
        _oneByOne->setSwallowTouches(_swallowTouches);
        _oneByOne->onTouchBegan = [this](Touch* touch, Event* event) { return touchBegan(touch, event); };
        _oneByOne->onTouchMoved = [this](Touch* touch, Event* event) { touchMoved(touch, event); };
        _oneByOne->onTouchEnded = [this](Touch* touch, Event* event) { touchEnded(touch, event); };
        _oneByOne->onTouchCancelled = [this](Touch* touch, Event* event) { touchCancelled(touch, event); };
        registerListener(_oneByOne);
        // It comes along with the one-finger listener because that is the one whose touchBegan
        // starts a touch that could need ending.
        _freeTouchListener =
            dispatcher.addCustomEventListener(kFreeStartedTouchEvent, [this](CustomEvent*) { endStartedTouch(); });
    }
    if (allAtOnce && !_allAtOnce) {
        _allAtOnce = TouchAllAtOnceListener::create();
        _allAtOnce->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { touchesBegan(t, e); };
        _allAtOnce->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { touchesMoved(t, e); };
        _allAtOnce->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { touchesEnded(t, e); };
        _allAtOnce->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { touchesCancelled(t, e); };
        registerListener(_allAtOnce);
    }
}

void GXBase::removeTouchEventListener() {
    if (!_freeTouchListener && !_oneByOne && !_allAtOnce) return;
    EventDispatcher& dispatcher = _node->eventDispatcher();
    // The casts bring three pointer types to one base so that they fit into a single list.
    for (EventListener* listener :
         {static_cast<EventListener*>(_freeTouchListener.get()), static_cast<EventListener*>(_oneByOne.get()),
          static_cast<EventListener*>(_allAtOnce.get())}) {
        if (listener) dispatcher.removeEventListener(listener);
    }
    // The pointers must be emptied after the removal: addTouchEventListener takes a filled one as
    // registered and would add nothing on the next enter.
    _freeTouchListener.reset();
    _oneByOne.reset();
    _allAtOnce.reset();
}

void GXBase::doOnEnter() { autoAddTouchEventListener(); }

void GXBase::doOnExit() {
    // Without automatic registration the caller owns the listeners, and leaving the scene neither
    // removes them nor resets the touch.
    if (!_autoRegister) return;
    // A node that leaves under the finger gets no touchEnded any more, so the shared finger id has
    // to be given back here.
    resetTouch();
    removeTouchEventListener();
}

void GXBase::setTouchPriority(int priority) {
    // Listeners registered in scene graph order cannot be given a fixed priority afterwards, so
    // the call is ignored until they are removed.
    if (_touchPriority == 0 && (_oneByOne || _allAtOnce)) return;
    _touchPriority = priority;
    // Going back to 0 is just remembered: listeners already registered keep their fixed priority
    // until they are added anew.
    if (priority == 0) return;
    EventDispatcher& dispatcher = _node->eventDispatcher();
    if (_oneByOne) dispatcher.setPriority(_oneByOne, priority);
    if (_allAtOnce) dispatcher.setPriority(_allAtOnce, priority);
}

void GXBase::setTouchSwallowsTouches(bool swallow) {
    if (swallow == _swallowTouches) return;
    _swallowTouches = swallow;
    // Without a listener the value waits in the field, and addTouchEventListener hands it over.
    if (_oneByOne) _oneByOne->setSwallowTouches(swallow);
}

// ---- One finger ----

bool GXBase::containsTouchLocation(Touch* touch) {
    // A custom rectangle replaces the content rectangle altogether. It is compared either in the
    // node's own space, where it moves and scales with the node, or directly in world coordinates.
    if (_customRectOn) {
        const Vec2 point = _customRectInNode ? _node->convertTouchToNodeSpace(touch) : touch->getLocation();
        return _customRect.contains(point);
    }
    return getContentRectInNode().contains(_node->convertTouchToNodeSpace(touch));
}

Vec2 GXBase::inParentSpace(Vec2 world) const {
    const Node* parent = _node->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

GXTouchEvent GXBase::newTouchEvent(Touch* touch) {
    const Vec2 world = touch->getLocation();
    GXTouchEvent event;
    // A node that has lost its parent, perhaps in a callback, has no parent space to convert into,
    // so the last known location stands in.
    event.location = _node->getParent() ? inParentSpace(world) : _lastLocation;
    event.offset = event.location - _startLocation;
    event.worldOffset = world - _startWorld;
    // Building an event also updates this maximum, which grows per axis and does not shrink: a
    // drag 40 to the right and back to the start still reports 40 at its end.
    _maxWorldOffset.x = std::max(_maxWorldOffset.x, std::abs(event.worldOffset.x));
    _maxWorldOffset.y = std::max(_maxWorldOffset.y, std::abs(event.worldOffset.y));
    event.maxWorldOffset = _maxWorldOffset;
    event.worldDelta = world - _lastWorld;
    event.turnDelta = world - _turnPoint;
    event.elapsedMs = GXUtils::millisecond() - _touchStartTime;
    event.touch = touch;
    event.owner = this;
    return event;
}

// Colour and opacity need the effect flag of the enabled gesture, while a picture suffix is enough
// by itself for either gesture.
bool GXBase::wantsPressEffect() const {
    const bool suffix = _selectedSuffix.has_value();
    return (_clickAble && (_clickEffect || suffix)) || (_moveAble && (_moveEffect || suffix));
}

// Returning true claims the finger, so that its moves and its end come to this node. The checks
// come before any change of state, so a refusal there leaves nothing to undo.
bool GXBase::touchBegan(Touch* touch, Event*) {
    RefPtr<Node> hold(_node);  // a callback may remove the node
    if (!_clickAble && !_moveAble) return false;
    if (!_enabled) return false;
    if (!_invisibleTouchAble && hiddenInTree(_node)) return false;
    // The same finger id passes, so several nodes may take one finger; a different finger is
    // refused.
    if (globalMovingTouchId != -1 && globalMovingTouchId != touch->getId() && _touchOneNodeOnce) return false;
    if (_touchInProgress || _pinchHappened) return false;
    if (!containsTouchLocation(touch)) return false;

    const Vec2 world = touch->getLocation();
    // _heldTouchId remembers what this node wrote to the shared id, so that later it clears its
    // own entry and not that of another node.
    _heldTouchId = globalMovingTouchId = _firstFingerId = touch->getId();
    _secondFingerId = -1;
    _forceEnded = false;
    _touchInProgress = true;
    _startPosition = _node->getPosition();
    // The starting values must be in place before newTouchEvent below, which computes its offsets
    // from them.
    _startLocation = _lastLocation = inParentSpace(world);
    _maxWorldOffset = Vec2();
    _startWorld = _lastWorld = _turnPoint = world;
    _touchStartTime = GXUtils::millisecond();
    _pinchDistance = _pinchAngle = 0;
    _hasPinchAngle = false;
    _firstMovePending = true;
    _stillClick = true;

    GXTouchEvent event = newTouchEvent(touch);
    const bool accepted = doEventTouchAble(_node, &event);
    // The hook can refuse the touch or end it from inside. Both undo the state set above. A touch
    // that was accepted and then ended still returns true, and _forceEnded makes the following
    // moves and the end do nothing.
    if (!accepted || _forceEnded) {
        if (globalMovingTouchId == _heldTouchId) globalMovingTouchId = -1;
        _heldTouchId = -1;
        _touchInProgress = false;
        _pinchHappened = false;
        return accepted;
    }
    // It follows the hook so that a refused touch does not flash the pressed look.
    if (wantsPressEffect()) setEffect(true);
    return true;
}

void GXBase::touchMoved(Touch* touch, Event*) {
    RefPtr<Node> hold(_node);
    const Vec2 world = touch->getLocation();
    const Vec2 local = inParentSpace(world);
    // During a pinch the node is not dragged, yet the last place is still stored below, because
    // touchesMoved uses it as the place of the first finger.
    if (!_pinchActive && !_forceEnded) {
        // The axes are tested separately: from (100, 100), a finger at (114, 114) still clicks and
        // one at (115, 100) does not. Once lost, the click does not come back during this touch.
        if (_stillClick && (_pinchHappened || std::abs(world.x - _startWorld.x) >= kClickRadius ||
                            std::abs(world.y - _startWorld.y) >= kClickRadius))
            _stillClick = false;

        if (_moveAble) {
            GXTouchEvent event = newTouchEvent(touch);
            const Vec2 step = world - _lastWorld;
            // A step within 20 either way keeps the old direction, so a trembling finger makes no
            // turn. When a rightward drag goes from x 200 to 175, the turn point becomes 200. This
            // event was built before that, so the next one is the first to measure from it.
            const bool rightward = step.x > kTurnStep ? true : step.x < -kTurnStep ? false : _rightward;
            const bool upward = step.y > kTurnStep ? true : step.y < -kTurnStep ? false : _upward;
            // The first move has no earlier direction in this touch to turn from; it just sets
            // one.
            if (!_firstMovePending && (rightward != _rightward || upward != _upward)) _turnPoint = _lastWorld;
            _rightward = rightward;
            _upward = upward;
            _firstMovePending = false;

            bool moved = true;
            if (_horizontalMove || _verticalMove) {
                // Relative adds the last step to where the node is now; otherwise the whole way of
                // the finger is added to the starting place. From 50 with a limit of 60, a finger
                // going 30 right and 5 back leaves the node at 55 in relative mode, but at 60
                // otherwise, since 75 is still past the limit.
                const Vec2 from = _relativeMove ? _node->getPosition() : _startPosition;
                const Vec2 by = _relativeMove ? local - _lastLocation : local - _startLocation;
                Vec2 proposed = from;
                if (_horizontalMove) proposed.x += by.x;
                if (_verticalMove) proposed.y += by.y;
                // A rectangle with both sizes 0 means no limit. It bounds the node's position in
                // its parent, not its edges.
                if (_moveAbleRect.size.width != 0 || _moveAbleRect.size.height != 0) {
                    proposed.x = std::clamp(proposed.x, _moveAbleRect.minX(), _moveAbleRect.maxX());
                    proposed.y = std::clamp(proposed.y, _moveAbleRect.minY(), _moveAbleRect.maxY());
                }
                event.location = proposed;
                // The flags are read again because the hook may have switched dragging off or
                // ended the touch.
                moved = doEventWillMoveTo(_node, &event) && _moveAble && !_forceEnded;
                // The hook may have rewritten the place: the node goes where the event says now.
                if (moved) _node->setPosition(event.location);
            }
            // With both axes off the node stays put, but the hook still hears the drag.
            if (moved) doEventMoving(_node, &event);
        } else if (_clickAble && !_stillClick && (_clickEffect || _selectedSuffix)) {
            // The finger has strayed too far to click, so the pressed look goes back to the
            // selected state while the finger is still down.
            setEffect(_selected);
        }
    }
    // These are stored last: the step and the relative move above need the previous place.
    _lastLocation = local;
    _lastWorld = world;
}

void GXBase::touchEnded(Touch* touch, Event*) {
    RefPtr<Node> hold(_node);
    if (_forceEnded || !_touchInProgress) return;
    // The look returns to the selected state rather than to off, so a selected node keeps its
    // effect.
    if (wantsPressEffect()) setEffect(_selected);
    GXTouchEvent event = newTouchEvent(touch);
    if (_clickAble && _stillClick && !_pinchHappened && _enabled) {
        const int64_t now = GXUtils::millisecond();
        // With a _doubleClickSpeed of 300, clicks at 1000, 1200 and 1400 give a click and two
        // double clicks, as each one restarts the time. Without a double click handler they are
        // three plain clicks.
        if (now - _lastClickTime <= _doubleClickSpeed && _onDoubleClick)
            doEventDblClick(_node, &event);
        else
            doEventClick(_node, &event);
        _lastClickTime = now;
    }
    // A touch is reported either as a click or as a drag. A node that cannot be clicked reports
    // the end of a drag even if the finger never moved.
    if (_moveAble && (!_stillClick || !_clickAble)) doEventMoveEnded(_node, &event);
    // The touch is released before the last hook runs, so the hook finds the node ready for a new
    // one.
    if (globalMovingTouchId == _heldTouchId) globalMovingTouchId = -1;
    _heldTouchId = -1;
    _touchInProgress = false;
    _pinchHappened = false;
    doEventTouchEnded(_node, &event);
}

void GXBase::touchCancelled(Touch* touch, Event* event) {
    RefPtr<Node> hold(_node);
    GXUtils::log("touchCancelled", "touch cancelled");
    GXTouchEvent record = newTouchEvent(touch);
    doEventTouchCancelled(_node, &record);
    // The clean-up is shared with a normal end, so the cancelled hook is followed by the ended
    // hook if the touch was still running.
    touchEnded(touch, event);
}

// ---- The second finger ----

void GXBase::touchesBegan(const std::vector<Touch*>& touches, Event*) {
    RefPtr<Node> hold(_node);
    // A pinch needs a first finger already taken by touchBegan. The second finger's id is kept
    // until the next touchBegan, so a third finger is ignored and one touch has one pinch at most.
    if (!_touchInProgress || !(_zoomAble || _rotateAble) || _secondFingerId != -1) return;
    Touch* second = nullptr;
    for (Touch* touch : touches) {
        if (touch && touch->getId() != _firstFingerId) {
            second = touch;
            break;
        }
    }
    if (!second) return;
    _pinchActive = _pinchHappened = true;
    _secondFingerId = second->getId();
    _stillClick = false;

    const Size size = _node->getContentSize();
    // Moving the anchor point alone would make the picture jump, so the position moves to the same
    // spot. On a node 200 wide, a middle at x 50 gives an anchor of 0.25. The middle is computed
    // before either change, and a size of 0 would divide by zero.
    if (_pivotAtFingers && !_node->isIgnoreAnchorPointForPosition() && size.width != 0 && size.height != 0) {
        const Vec2 first = _node->convertToNodeSpace(_lastWorld);
        const Vec2 other = _node->convertTouchToNodeSpace(second);
        const Vec2 middle = first + (other - first) * 0.5f;
        _node->setPosition(inParentSpace(_node->convertToWorldSpace(middle)));
        _node->setAnchorPoint(Vec2(middle.x / size.width, middle.y / size.height));
    }
}

void GXBase::touchesMoved(const std::vector<Touch*>& touches, Event*) {
    RefPtr<Node> hold(_node);
    if (!_touchInProgress || !_pinchActive || _forceEnded) return;
    Touch* second = nullptr;
    for (Touch* touch : touches)
        if (touch && touch->getId() == _secondFingerId) second = touch;
    if (!second) return;

    const Vec2 world = second->getLocation();
    const double dx = double(world.x) - _lastWorld.x, dy = double(world.y) - _lastWorld.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // The first move has nothing to compare with and just records the distance.
    if (_pinchDistance == 0) {
        _pinchDistance = distance;
        return;
    }
    if (_zoomAble) {
        // The change of distance is set against the window width: in a window 1000 wide, fingers
        // going from 200 to 250 apart give 1 + 2 * 50 / 1000 = 1.1.
        const float factor =
            static_cast<float>(1 + 2 * (distance - _pinchDistance) / Director::instance().getWinSize().width);
        const float scaleX = limitScale(_node->getScaleX() * factor, _zoomMinScale, _zoomMaxScale);
        // An evenly scaled node stays even; otherwise the axes are limited one by one, and their
        // ratio changes once one of them reaches a limit.
        if (_node->getScaleX() == _node->getScaleY())
            _node->setScale(scaleX);
        else
            _node->setScale(scaleX, limitScale(_node->getScaleY() * factor, _zoomMinScale, _zoomMaxScale));
    }
    // Fingers on one spot have no angle: the turn waits for them to part.
    if (_rotateAble && distance != 0) {
        const double angle = fingerAngle(dx, dy);
        if (_hasPinchAngle) {
            // The angle grows counter-clockwise and the rotation clockwise, hence the minus. When
            // the angle passes from 359 to 1, a rotation of 10 becomes 368 and wraps to 8, the
            // same as a plain turn by 2.
            float rotation = static_cast<float>(_node->getRotation() - (angle - _pinchAngle));
            if (rotation > kFullTurn) rotation -= kFullTurn;
            if (rotation < 0) rotation += kFullTurn;
            _node->setRotation(rotation);
        }
        _pinchAngle = angle;
        _hasPinchAngle = true;
    }
    // Storing the distance makes the next factor cover one step, as it multiplies a scale that
    // holds the earlier steps.
    _pinchDistance = distance;
}

void GXBase::touchesEnded(const std::vector<Touch*>&, Event*) {
    // Any lifted finger stops the pinch, and the first one may go on dragging. _pinchHappened
    // stays set so that the rest of this touch cannot become a click.
    _pinchActive = false;
    _pinchDistance = _pinchAngle = 0;
    _hasPinchAngle = false;
}

void GXBase::touchesCancelled(const std::vector<Touch*>& touches, Event* event) {
    GXUtils::log("touchesCancelled", "touches cancelled");
    touchesEnded(touches, event);
}

// ---- Ending a touch from code ----

void GXBase::endThisTouch(Touch* touch) {
    // Set at once, so moves that arrive before the scheduled end are ignored.
    _forceEnded = true;
    RefPtr<Touch> copy(touch->copy());
    const std::string key = kEndTouchKey + std::to_string(++endTouchCounter);
    // Keyed on this part: the destructor unschedules it, so it never runs for a node that is gone.
    _node->scheduler().scheduleOnce(
        [this, copy](float) {
            RefPtr<Node> hold(_node);
            // touchEnded returns early while the flag is set, so it is lowered for this one call.
            // Raised again, it makes the finger's real end do nothing, until touchBegan clears it.
            _forceEnded = false;
            touchEnded(copy, nullptr);
            _forceEnded = true;
        },
        this, 0, key);
}

void GXBase::endStartedTouch() {
    if (_forceEnded || !_touchInProgress) return;
    View* view = Director::instance().getView();
    if (!view) return;
    const std::vector<Touch*> touches = view->getAllTouches();
    if (!touches.empty()) endThisTouch(touches.front());
}

void GXBase::cancelThisTouch(Touch*) {
    if (wantsPressEffect()) setEffect(_selected);
    // Unlike endThisTouch this drops the touch at once, with no click and no hook for its end.
    _forceEnded = true;
    resetTouch();
}

void GXBase::resetTouch() {
    // The shared id may belong to another node by now, so it is cleared only if it is still this
    // node's finger.
    if (_heldTouchId != -1 && globalMovingTouchId == _heldTouchId) globalMovingTouchId = -1;
    _heldTouchId = -1;
    _touchInProgress = _pinchHappened = _pinchActive = false;
    _pinchDistance = _pinchAngle = 0;
    _hasPinchAngle = false;
}

// ---- Press feedback ----

void GXBase::setEffect(bool on) {
    if (_selectedSuffix) {
        if (on)
            loadSpriteTextureAddSuffix(_selectedSuffix->c_str(), _selectedFileName.c_str(), _selectedSuffixFlag);
        else
            loadSpriteTextureRemoveSuffix(_selectedSuffix->c_str(), _selectedSuffixFlag);
    }
    // Switching off sets white here and full opacity below, for the children too; colours and
    // opacities from before the press are not brought back.
    if (_effectColorOn) setColorAndChildren(on ? _effectColor : kWhite);
    if (_effectOpacityOn) setOpacityAndChildren(on ? _effectOpacity : 255);
}

void GXBase::setIsSelected(bool selected) {
    // Stored first, because the touch handlers later return to this look. The hook runs even if
    // the value did not change.
    _selected = selected;
    setEffect(selected);
    doEventSelected(_node, selected);
}

}  // namespace marevo
