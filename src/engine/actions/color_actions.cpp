/*
 * Drives a node's opacity and colour over time. Each start records the node's present value, and
 * each update works out the new value from that record and the progress, so rounding does not
 * build up from step to step. Setup runs from create through init to startWithTarget, which must
 * come before update because update reads the recorded start.
 */
#include "engine/actions/color_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace marevo {
namespace {

constexpr uint8_t kOpaque = 255;
constexpr uint8_t kTransparent = 0;

/// A channel on its way from start by change, rounded to the nearest byte and kept within one.
uint8_t channel(int start, int change, float progress) {
    // An easing curve may pass a progress outside 0 to 1, and a TintBy change may lead past a
    // byte, so the clamp comes before the cast, which would wrap: 200 plus 100 at progress 1 is
    // 300 and becomes 255, not 44.
    const long value = std::lround(static_cast<float>(start) + static_cast<float>(change) * progress);
    return static_cast<uint8_t>(std::clamp(value, 0l, 255l));
}

}  // namespace

// ---- FadeTo ----

FadeTo* FadeTo::create(float seconds, uint8_t opacity) { return makeInit<FadeTo>(seconds, opacity); }

bool FadeTo::init(float seconds, uint8_t opacity) {
    _end = opacity;
    return initWithDuration(seconds);
}

FadeTo* FadeTo::clone() const { return create(getDuration(), _end); }

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float progress) {
    // The bytes are promoted to int before the subtraction, so fading down gives a negative
    // change: 255 to 0 at progress 0.5 is 127.5, set as 128.
    if (_target) _target->setOpacity(channel(_start, _end - _start, progress));
}

// ---- FadeIn, FadeOut ----

FadeIn* FadeIn::create(float seconds) { return makeInit<FadeIn>(seconds, kOpaque); }

// Overridden so that the copy stays a FadeIn; a plain FadeTo copy would have no reverse.
FadeIn* FadeIn::clone() const { return create(getDuration()); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float seconds) { return makeInit<FadeOut>(seconds, kTransparent); }

FadeOut* FadeOut::clone() const { return create(getDuration()); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

// ---- TintTo ----

TintTo* TintTo::create(float seconds, Color3 color) { return makeInit<TintTo>(seconds, color); }

bool TintTo::init(float seconds, Color3 color) {
    _end = color;
    return initWithDuration(seconds);
}

TintTo* TintTo::clone() const { return create(getDuration(), _end); }

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _start = target->getColor();
}

void TintTo::update(float progress) {
    if (!_target) return;
    _target->setColor({channel(_start.r, _end.r - _start.r, progress), channel(_start.g, _end.g - _start.g, progress),
                       channel(_start.b, _end.b - _start.b, progress)});
}

// ---- TintBy ----

TintBy* TintBy::create(float seconds, int16_t red, int16_t green, int16_t blue) {
    return makeInit<TintBy>(seconds, red, green, blue);
}

bool TintBy::init(float seconds, int16_t red, int16_t green, int16_t blue) {
    _red = red;
    _green = green;
    _blue = blue;
    return initWithDuration(seconds);
}

TintBy* TintBy::clone() const { return create(getDuration(), _red, _green, _blue); }

// Only the amounts are negated; the colour they are added to is read afresh when the reverse
// starts.
TintBy* TintBy::reverse() const {
    return create(getDuration(), static_cast<int16_t>(-_red), static_cast<int16_t>(-_green),
                  static_cast<int16_t>(-_blue));
}

void TintBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _start = target->getColor();
}

void TintBy::update(float progress) {
    if (!_target) return;
    _target->setColor(
        {channel(_start.r, _red, progress), channel(_start.g, _green, progress), channel(_start.b, _blue, progress)});
}

}  // namespace marevo
