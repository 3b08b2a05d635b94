// The interaction part's life, its callbacks and switches, and the press feedback's settings.
#include "framework/touch/gx_base.h"

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

#include <cmath>

namespace marevo {

namespace {

constexpr Color3 kPressTint{166, 166, 166};
constexpr uint8_t kDefaultPressOpacity = 180;

}  // namespace

GXBase::GXBase(Node* node) : _node(node) {}

GXBase::~GXBase() {
    // The node part still lives here (the engine base is destroyed after this one): give back what the touch
    // model holds in the process, so that nothing calls into a node that is gone.
    _node->scheduler().unscheduleAllForTarget(this);
    removeTouchEventListener();
    resetTouch();
}

GXBase* GXBase::convertToGXBase(Node* node) { return dynamic_cast<GXBase*>(node); }

int GXBase::nodeGXInstanceType(Node* node) {
    GXBase* base = convertToGXBase(node);
    return base ? base->getGXInstanceType() : kNone;
}

// ---- Hooks ----

bool GXBase::doEventTouchAble(Node* node, GXTouchEvent* event) { return !_onTouchAble || _onTouchAble(node, event); }
void GXBase::doEventClick(Node* node, GXTouchEvent* event) {
    if (_onClick) _onClick(node, event);
}
void GXBase::doEventDblClick(Node* node, GXTouchEvent* event) {
    if (_onDoubleClick) _onDoubleClick(node, event);
}
bool GXBase::doEventWillMoveTo(Node* node, GXTouchEvent* event) { return !_onWillMoveTo || _onWillMoveTo(node, event); }
void GXBase::doEventMoving(Node* node, GXTouchEvent* event) {
    if (_onMoving) _onMoving(node, event);
}
void GXBase::doEventMoveEnded(Node* node, GXTouchEvent* event) {
    if (_onMoveEnded) _onMoveEnded(node, event);
}
void GXBase::doEventSelected(Node* node, bool selected) {
    if (_onSelected) _onSelected(node, selected);
}
void GXBase::doEventTouchEnded(Node* node, GXTouchEvent* event) {
    if (_onTouchEnded) _onTouchEnded(node, event);
}
void GXBase::doEventTouchCancelled(Node* node, GXTouchEvent* event) {
    if (_onTouchCancelled) _onTouchCancelled(node, event);
}

// ---- Callbacks ----

void GXBase::setOnTouchAble(GXTouchVetoCallback callback) { _onTouchAble = std::move(callback); }
void GXBase::setOnClick(GXTouchCallback callback) {
    _onClick = std::move(callback);
    setClickAble(_onClick || _onDoubleClick);
}
void GXBase::setOnDoubleClick(GXTouchCallback callback) {
    _onDoubleClick = std::move(callback);
    setClickAble(_onClick || _onDoubleClick);
}
void GXBase::setOnWillMoveTo(GXTouchVetoCallback callback) {
    _onWillMoveTo = std::move(callback);
    setMoveAble(_onWillMoveTo || _onMoving || _onMoveEnded);
}
void GXBase::setOnMoving(GXTouchCallback callback) {
    _onMoving = std::move(callback);
    setMoveAble(_onWillMoveTo || _onMoving || _onMoveEnded);
}
void GXBase::setOnMoveEnded(GXTouchCallback callback) {
    _onMoveEnded = std::move(callback);
    setMoveAble(_onWillMoveTo || _onMoving || _onMoveEnded);
}
void GXBase::setOnTouchEnded(GXTouchCallback callback) { _onTouchEnded = std::move(callback); }
void GXBase::setOnTouchCancelled(GXTouchCallback callback) { _onTouchCancelled = std::move(callback); }
void GXBase::setOnSelected(GXSelectedCallback callback) { _onSelected = std::move(callback); }

// ---- Switches ----

void GXBase::setClickAble(bool able) {
    _clickAble = able;
    if (able && _node->isRunning()) autoAddTouchEventListener();
}

void GXBase::setMoveAble(bool able) {
    _moveAble = able;
    if (able && _node->isRunning()) autoAddTouchEventListener();
}

void GXBase::setZoomAble(bool able, bool pivotAtFingers) {
    _zoomAble = able;
    _pivotAtFingers = pivotAtFingers;
    if (!able) return;
    setClickAble(true);
    if (_node->isRunning()) autoAddTouchEventListener();
}

void GXBase::setRotateAble(bool able, bool pivotAtFingers) {
    _rotateAble = able;
    _pivotAtFingers = pivotAtFingers;
    if (!able) return;
    setClickAble(true);
    if (_node->isRunning()) autoAddTouchEventListener();
}

void GXBase::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace) {
    _customRect = rect;
    _customRectInNode = inNodeSpace;
    _customRectOn = true;
}

void GXBase::setAutoRegisterTouchEventListener(bool autoRegister, bool recursive) {
    _autoRegister = autoRegister;
    if (!recursive) return;
    for (Node* child : _node->getChildren())
        if (GXBase* base = convertToGXBase(child)) base->setAutoRegisterTouchEventListener(autoRegister, true);
}

// ---- Press feedback ----

void GXBase::setSelectedSpriteSuffix(const char* suffix, const char* fileName, bool flag) {
    _selectedSuffix = suffix ? std::optional<std::string>(suffix) : std::nullopt;
    if (fileName) _selectedFileName = fileName;
    _selectedSuffixFlag = flag;
}

void GXBase::setDisabledSpriteSuffix(const char* suffix, const char* file) {
    _disabledSuffix = suffix ? std::optional<std::string>(suffix) : std::nullopt;
    if (file) _disabledFileName = file;
}

void GXBase::noClickMoveEffect() {
    _clickEffect = _moveEffect = false;
    _effectColor = kWhite;
    _effectOpacity = 255;
    _effectOpacityOn = _effectColorOn = false;
}

void GXBase::defaultClickMoveEffect() {
    _clickEffect = _moveEffect = true;
    _effectColor = kPressTint;
    _effectOpacity = kDefaultPressOpacity;
    _effectOpacityOn = _effectColorOn = true;
}

void GXBase::setOpacityAndChildren(uint8_t opacity) {
    _node->setOpacity(opacity);
    if (_node->isCascadeOpacityEnabled()) return;
    for (Node* child : _node->getChildren()) {
        if (GXBase* base = convertToGXBase(child))
            base->setOpacityAndChildren(opacity);
        else
            child->setOpacity(opacity);
    }
}

void GXBase::setColorAndChildren(Color3 color) {
    _node->setColor(color);
    if (_node->isCascadeColorEnabled()) return;
    for (Node* child : _node->getChildren()) {
        if (GXBase* base = convertToGXBase(child))
            base->setColorAndChildren(color);
        else
            child->setColor(color);
    }
}

// ---- The event ----

bool GXTouchEvent::isClick() const { return owner && owner->isClick(); }
void GXTouchEvent::setIsClick(bool click) {
    if (owner) owner->setIsClick(click);
}

// The divisions are in floating point on purpose: a cross offset of 0 gives infinity, which passes.
bool GXTouchEvent::isDragOutLeft(float ratio, float crossLimit, float distance) const {
    return worldOffset.x < -distance && maxWorldOffset.y < crossLimit &&
           std::abs(worldOffset.x) / std::abs(worldOffset.y) > ratio / crossLimit;
}
bool GXTouchEvent::isDragOutRight(float ratio, float crossLimit, float distance) const {
    return worldOffset.x > distance && maxWorldOffset.y < crossLimit &&
           std::abs(worldOffset.x) / std::abs(worldOffset.y) > ratio / crossLimit;
}
bool GXTouchEvent::isDragOutLeftRight(float ratio, float crossLimit, float distance) const {
    return std::abs(worldOffset.x) > distance && maxWorldOffset.y < crossLimit &&
           std::abs(worldOffset.x) / std::abs(worldOffset.y) > ratio / crossLimit;
}
bool GXTouchEvent::isDragOutUp(float ratio, float crossLimit, float distance) const {
    return worldOffset.y > distance && maxWorldOffset.x < crossLimit &&
           std::abs(worldOffset.y) / std::abs(worldOffset.x) > ratio / crossLimit;
}
bool GXTouchEvent::isDragOutDown(float ratio, float crossLimit, float distance) const {
    return worldOffset.y < -distance && maxWorldOffset.x < crossLimit &&
           std::abs(worldOffset.y) / std::abs(worldOffset.x) > ratio / crossLimit;
}
bool GXTouchEvent::isDragOutUpDown(float ratio, float crossLimit, float distance) const {
    return std::abs(worldOffset.y) > distance && maxWorldOffset.x < crossLimit &&
           std::abs(worldOffset.y) / std::abs(worldOffset.x) > ratio / crossLimit;
}
bool GXTouchEvent::isDragOut(float ratio, float crossLimit, float distance) const {
    return isDragOutLeftRight(ratio, crossLimit, distance) || isDragOutUpDown(ratio, crossLimit, distance);
}

}  // namespace marevo
