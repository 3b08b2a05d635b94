/*
 * Poses a node from key frames: a value key writes one property of the node that its timeline is
 * bound to. The timeline hands apply() the linear share of the way to the next key; tweenPercent()
 * eases it, or makes it 0 for a key that holds, and the two keys' values are mixed by the result.
 * Visibility, z order and texture ignore the share and switch at the key. Event keys write nothing
 * and act in onEnter() instead, reaching the action through their timeline.
 */
#include "engine/timeline/timeline_frame.h"

#include "engine/actions/easing.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame.h"
#include "engine/timeline/action_timeline.h"
#include "engine/timeline/timeline.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marevo {

namespace {

// The curves of the numbered tween functions after linear, three to a family.
constexpr std::array<Easing, kTweenLast> kTweenCurves{
    Easing::SineIn,  Easing::SineOut,  Easing::SineInOut,  Easing::QuadIn,    Easing::QuadOut,    Easing::QuadInOut,
    Easing::CubicIn, Easing::CubicOut, Easing::CubicInOut, Easing::QuartIn,   Easing::QuartOut,   Easing::QuartInOut,
    Easing::QuintIn, Easing::QuintOut, Easing::QuintInOut, Easing::ExpoIn,    Easing::ExpoOut,    Easing::ExpoInOut,
    Easing::CircIn,  Easing::CircOut,  Easing::CircInOut,  Easing::ElasticIn, Easing::ElasticOut, Easing::ElasticInOut,
    Easing::BackIn,  Easing::BackOut,  Easing::BackInOut,  Easing::BounceIn,  Easing::BounceOut,  Easing::BounceInOut,
};

// One coordinate of a cubic Bezier with its ends at 0 and 1; the start's term is zero and so left
// out. With a = 0, b = 1 and t = 0.5 it gives 0.375 + 0.125 = 0.5.
float bezier(float a, float b, float t) {
    const float u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

// A cubic Bezier from (0, 0) through the control points to (1, 1): the y where x is `progress`.
float customCurve(const std::vector<float>& points, float progress) {
    // Too few numbers for two control points: the progress stays linear, and nothing is read past
    // the end.
    if (points.size() < 4) return progress;
    constexpr int kHalvings = 24;
    float low = 0, high = 1;
    // Bisects for the parameter whose x equals the progress. This needs x to rise with the
    // parameter, as it does when both control x values lie in 0 to 1. After 24 halvings the
    // interval is about 0.00000006 wide.
    for (int i = 0; i < kHalvings; ++i) {
        const float mid = (low + high) / 2;
        (bezier(points[0], points[2], mid) < progress ? low : high) = mid;
    }
    return bezier(points[1], points[3], (low + high) / 2);
}

float mix(float from, float to, float percent) { return from + (to - from) * percent; }
uint8_t mixByte(uint8_t from, uint8_t to, float percent) {
    // Back and elastic curves can overshoot, so the result is clamped before narrowing: 200 to 255
    // at 1.2 is 266 and becomes 255, where a bare cast would wrap to 10.
    return static_cast<uint8_t>(std::clamp(std::lround(mix(from, to, percent)), 0l, 255l));
}

}  // namespace

float tweenProgress(int type, const std::vector<float>& points, float progress) {
    // Both ends are pinned before a curve is chosen, so every tween starts and finishes exactly on
    // its keys' values, even with a custom curve.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (type == kTweenCustom) return customCurve(points, progress);
    if (type <= kTweenLinear || type > kTweenLast) return progress;
    // Linear has no entry in the table, hence the shift by one: type 5 reads entry 4, QuadOut. The
    // range check above keeps the index within 0 to 29.
    return ease(kTweenCurves[type - 1], progress);
}

Node* Frame::getNode() const { return _timeline ? _timeline->getNode() : nullptr; }

void Frame::onEnter(const Frame*, int) {}

float Frame::tweenPercent(float percent) const {
    // A share of 0 leaves the mix at this key's own value until the next key takes over.
    return _tween ? tweenProgress(_tweenType, _easingParams, percent) : 0;
}

void Frame::copyFrameProperties(Frame* copy) const {
    // The timeline pointer is left out on purpose: the copy belongs to no timeline until
    // addFrame() sets it.
    copy->_frameIndex = _frameIndex;
    copy->_tween = _tween;
    copy->_tweenType = _tweenType;
    copy->_easingParams = _easingParams;
}

// ---- Values ----

VisibleFrame* VisibleFrame::create() { return make<VisibleFrame>(); }
// The share is ignored, as a flag has nothing between its two values.
void VisibleFrame::apply(float, const Frame*) {
    if (Node* node = getNode()) node->setVisible(_visible);
}
Frame* VisibleFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->_visible = _visible;
    return copy;
}

PositionFrame* PositionFrame::create() { return make<PositionFrame>(); }
void PositionFrame::apply(float percent, const Frame* next) {
    Node* node = getNode();
    if (!node) return;
    // The cast gives null both without a next key and for a next key of another kind; either way
    // this key's own value is shown. Otherwise, x from 100 to 300 at an eased 0.25 is 150.
    const auto* to = dynamic_cast<const PositionFrame*>(next);
    const float t = to ? tweenPercent(percent) : 0;
    const Vec2 end = to ? to->_position : _position;
    node->setPosition(mix(_position.x, end.x, t), mix(_position.y, end.y, t));
}
Frame* PositionFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->_position = _position;
    return copy;
}

ScaleFrame* ScaleFrame::create() { return make<ScaleFrame>(); }
void ScaleFrame::apply(float percent, const Frame* next) {
    Node* node = getNode();
    if (!node) return;
    const auto* to = dynamic_cast<const ScaleFrame*>(next);
    // Both axes share one eased share, so they move in step.
    const float t = to ? tweenPercent(percent) : 0;
    node->setScaleX(mix(_scaleX, to ? to->_scaleX : _scaleX, t));
    node->setScaleY(mix(_scaleY, to ? to->_scaleY : _scaleY, t));
}
Frame* ScaleFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->setScale(_scaleX, _scaleY);
    return copy;
}

RotationSkewFrame* RotationSkewFrame::create() { return make<RotationSkewFrame>(); }
void RotationSkewFrame::apply(float percent, const Frame* next) {
    Node* node = getNode();
    if (!node) return;
    const auto* to = dynamic_cast<const RotationSkewFrame*>(next);
    const float t = to ? tweenPercent(percent) : 0;
    // Angles mix as plain numbers, not by the shorter way round: 350 to 10 passes through 180 at
    // the halfway point.
    node->setRotationSkewX(mix(_skewX, to ? to->_skewX : _skewX, t));
    node->setRotationSkewY(mix(_skewY, to ? to->_skewY : _skewY, t));
}
Frame* RotationSkewFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->setSkew(_skewX, _skewY);
    return copy;
}

ColorFrame* ColorFrame::create() { return make<ColorFrame>(); }
void ColorFrame::apply(float percent, const Frame* next) {
    Node* node = getNode();
    if (!node) return;
    const auto* to = dynamic_cast<const ColorFrame*>(next);
    const float t = to ? tweenPercent(percent) : 0;
    const Color3 end = to ? to->_color : _color;
    node->setColor({mixByte(_color.r, end.r, t), mixByte(_color.g, end.g, t), mixByte(_color.b, end.b, t)});
}
Frame* ColorFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->_color = _color;
    return copy;
}

AlphaFrame* AlphaFrame::create() { return make<AlphaFrame>(); }
void AlphaFrame::apply(float percent, const Frame* next) {
    Node* node = getNode();
    if (!node) return;
    const auto* to = dynamic_cast<const AlphaFrame*>(next);
    // Without a next key of this kind the byte is passed on as it is, with no rounding.
    node->setOpacity(to ? mixByte(_alpha, to->_alpha, tweenPercent(percent)) : _alpha);
}
Frame* AlphaFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->_alpha = _alpha;
    return copy;
}

AnchorPointFrame* AnchorPointFrame::create() { return make<AnchorPointFrame>(); }
void AnchorPointFrame::apply(float percent, const Frame* next) {
    Node* node = getNode();
    if (!node) return;
    const auto* to = dynamic_cast<const AnchorPointFrame*>(next);
    const float t = to ? tweenPercent(percent) : 0;
    const Vec2 end = to ? to->_anchor : _anchor;
    node->setAnchorPoint(Vec2(mix(_anchor.x, end.x, t), mix(_anchor.y, end.y, t)));
}
Frame* AnchorPointFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->_anchor = _anchor;
    return copy;
}

ZOrderFrame* ZOrderFrame::create() { return make<ZOrderFrame>(); }
void ZOrderFrame::apply(float, const Frame*) {
    Node* node = getNode();
    // This runs again for each frame posed while the key is current, so an unchanged order is not
    // set anew.
    if (node && node->getLocalZOrder() != _z) node->setLocalZOrder(_z);
}
Frame* ZOrderFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->_z = _z;
    return copy;
}

TextureFrame* TextureFrame::create() { return make<TextureFrame>(); }
void TextureFrame::apply(float, const Frame*) {
    auto* sprite = dynamic_cast<Sprite*>(getNode());
    // A node that is gone or is no sprite, or an empty name, leaves the picture alone.
    if (!sprite || _name.empty()) return;
    // The sprite-frame cache comes first: a name found there is never looked up as a file.
    if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(_name)) {
        if (!sprite->isFrameDisplayed(frame)) sprite->setSpriteFrame(frame);
        return;
    }
    Texture* texture = TextureCache::instance().addImage(_name);
    // A null texture keeps the present picture, and one already shown is not set again.
    if (texture && texture != sprite->getTexture()) sprite->setTexture(texture);
}
Frame* TextureFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->_name = _name;
    return copy;
}

EventFrame* EventFrame::create() { return make<EventFrame>(); }
void EventFrame::onEnter(const Frame*, int) {
    FrameTimeline* timeline = getTimeline();
    // The timeline may belong to no action, in which case the event goes unheard.
    if (timeline && timeline->getActionTimeline()) timeline->getActionTimeline()->emitFrameEvent(this);
}
Frame* EventFrame::clone() const {
    auto* copy = create();
    copyFrameProperties(copy);
    copy->_event = _event;
    return copy;
}

InnerActionFrame* InnerActionFrame::create() { return make<InnerActionFrame>(); }
// Kept apart from clone() so that a derived key can fill a copy of its own type.
void InnerActionFrame::copyInnerProperties(InnerActionFrame* copy) const {
    copyFrameProperties(copy);
    copy->_type = _type;
    copy->_singleFrameIndex = _singleFrameIndex;
    copy->_enterWithName = _enterWithName;
    copy->_animationName = _animationName;
    copy->_startFrameIndex = _startFrameIndex;
    copy->_endFrameIndex = _endFrameIndex;
}
Frame* InnerActionFrame::clone() const {
    auto* copy = create();
    copyInnerProperties(copy);
    return copy;
}

}  // namespace marevo
