/*
 * Turns the keys of an animation into poses and lists of events. Animation::apply hands one time
 * to its timelines in turn; those for bones, colours, attachments and draw order find the key in
 * force with keyAt and write straight into the skeleton. Bone and colour timelines then ease
 * towards the next key through Curves and blend by alpha, while attachment and draw order switch
 * whole, and only when keyPassed says so. Events stay out of the pose and are gathered by collect
 * and collectBackwards. Keys must be sorted by time, since the lookup is a binary search.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace marevo {

namespace {

constexpr int kBezierSteps = 24;  // halvings of the time interval: far below a frame's precision

/// The same angle between -180 and 180.
float wrapDegrees(float degrees) { return degrees - 360 * std::round(degrees / 360); }

float mix(float from, float to, float share) { return from + (to - from) * share; }

/// The key in force at `time`: the last one at or before it; -1 before the first.
template <class Key>
long keyAt(const std::vector<Key>& keys, float time) {
    // With keys at 0, 1 and 2 and a time of 1, this stops at the key of 2, so the result is index
    // 1: a key is in force from its own time on.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<long>(after - keys.begin()) - 1;
}

/// The share of the way from key `k` to the next one at `time`, through the curve; 0 at or after the last key.
template <class Key>
float shareAt(const std::vector<Key>& keys, const Curves& curves, long k, float time) {
    // The last key holds its value: the callers clamp the next key to the last one as well, so
    // both ends of the mix are the same key.
    if (k + 1 >= static_cast<long>(keys.size())) return 0;
    const float span = keys[k + 1].time - keys[k].time;
    // The test on the span keeps two keys at one time from dividing by zero.
    const float percent = span > 0 ? std::clamp((time - keys[k].time) / span, 0.f, 1.f) : 1.f;
    return curves.value(k, percent);
}

/// Whether a key lies in (lastTime, time], or the time went round or back, or this is the first pose.
template <class Key>
bool keyPassed(const std::vector<Key>& keys, float lastTime, float time) {
    return lastTime < 0 || lastTime > time || keyAt(keys, time) > keyAt(keys, lastTime);
}

}  // namespace

// Clamping x to 0..1 is what lets value search by halving. The y values stay free, so a curve may
// overshoot and give a share below 0 or above 1.
void Curves::setBezier(size_t key, float cx1, float cy1, float cx2, float cy2) {
    _kinds[key] = Kind::Bezier;
    _bezier[key] = {std::clamp(cx1, 0.f, 1.f), cy1, std::clamp(cx2, 0.f, 1.f), cy2};
}

float Curves::value(size_t key, float percent) const {
    switch (_kinds[key]) {
        case Kind::Linear: return percent;
        // Holds the earlier key for the whole interval.
        case Kind::Stepped: return percent >= 1 ? 1.f : 0.f;
        case Kind::Bezier: break;
    }
    // With control points (0.5, 0) and (0.5, 1), a percent of about 0.297 is met at t = 0.25,
    // where y gives a share of about 0.156: a slow start.
    const auto [cx1, cy1, cx2, cy2] = _bezier[key];
    auto cubic = [](float p1, float p2, float t) {
        const float u = 1 - t;
        return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
    };
    // x grows with t when both control points lie within the interval, so halving finds the t of `percent`.
    float low = 0, high = 1;
    for (int i = 0; i < kBezierSteps; ++i) {
        const float middle = (low + high) / 2;
        (cubic(cx1, cx2, middle) < percent ? low : high) = middle;
    }
    return cubic(cy1, cy2, (low + high) / 2);
}

void BoneTimeline::apply(Skeleton& skeleton, float, float time, float alpha) const {
    const long k = keyAt(keys, time);
    if (k < 0) return;
    const float share = shareAt(keys, curves, k, time);
    const Key& from = keys[k];
    const Key& to = keys[std::min<size_t>(k + 1, keys.size() - 1)];
    Bone& target = skeleton.bones()[bone];
    const BoneData& setup = target.data();
    switch (property) {
        case Property::Rotate: {
            // Keys are offsets from the setup pose, and the turn takes the short way: from 170 to
            // -170 the difference of -340 wraps to 20, so the bone passes through 180.
            const float angle = setup.rotation + from.x + wrapDegrees(to.x - from.x) * share;
            // At full alpha the angle is set outright, so it does not depend on where the bone
            // stood; below that, the blend also turns the short way.
            target.rotation = alpha >= 1 ? angle : target.rotation + wrapDegrees(angle - target.rotation) * alpha;
            break;
        }
        case Property::Translate:
            target.x = mix(target.x, setup.x + mix(from.x, to.x, share), alpha);
            target.y = mix(target.y, setup.y + mix(from.y, to.y, share), alpha);
            break;
        case Property::Scale:
            // Scale keys are factors, not offsets: a setup of 2 and a key of 1.5 give 3.
            target.scaleX = mix(target.scaleX, setup.scaleX * mix(from.x, to.x, share), alpha);
            target.scaleY = mix(target.scaleY, setup.scaleY * mix(from.y, to.y, share), alpha);
            break;
        case Property::Shear:
            target.shearX = mix(target.shearX, setup.shearX + mix(from.x, to.x, share), alpha);
            target.shearY = mix(target.shearY, setup.shearY + mix(from.y, to.y, share), alpha);
            break;
    }
}

void ColorTimeline::apply(Skeleton& skeleton, float, float time, float alpha) const {
    const long k = keyAt(keys, time);
    if (k < 0) return;
    const float share = shareAt(keys, curves, k, time);
    const ColorF from = keys[k].color, to = keys[std::min<size_t>(k + 1, keys.size() - 1)].color;
    // Unlike bone keys, colour keys are absolute and replace the setup colour.
    ColorF& color = skeleton.slots()[slot].color;
    color.r = mix(color.r, mix(from.r, to.r, share), alpha);
    color.g = mix(color.g, mix(from.g, to.g, share), alpha);
    color.b = mix(color.b, mix(from.b, to.b, share), alpha);
    color.a = mix(color.a, mix(from.a, to.a, share), alpha);
}

// Ignores alpha, as an attachment cannot be half switched: an entry that is still fading in makes
// its switch in full.
void AttachmentTimeline::apply(Skeleton& skeleton, float lastTime, float time, float) const {
    const long k = keyAt(keys, time);
    if (k < 0 || !keyPassed(keys, lastTime, time)) return;
    Slot& target = skeleton.slots()[slot];
    const std::string& name = keys[k].name;
    if (name.empty()) {
        target.setAttachment(nullptr);
        return;
    }
    target.setAttachment(skeleton.getAttachment(slot, name));
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float lastTime, float time, float) const {
    const long k = keyAt(keys, time);
    if (k < 0 || !keyPassed(keys, lastTime, time)) return;
    std::vector<Slot*>& order = skeleton.drawOrder();
    std::vector<Slot>& slots = skeleton.slots();
    // Cleared only once a key is known to apply, so an order set by other code survives the poses
    // in between. The list points into the skeleton's slots and lasts only while they stay in
    // place.
    order.clear();
    if (keys[k].order.empty()) {
        for (Slot& slot : slots) order.push_back(&slot);
        return;
    }
    for (const int index : keys[k].order) order.push_back(&slots[index]);
}

void EventTimeline::collect(float from, float to, bool closed, std::vector<const SkeletonEvent*>& out) const {
    for (const SkeletonEvent& key : keys)
        if (key.time >= from && (key.time < to || (closed && key.time == to))) out.push_back(&key);
}

// Walks the keys from the last to the first, so that events come out in the order of play.
void EventTimeline::collectBackwards(float from, float to, bool closed, std::vector<const SkeletonEvent*>& out) const {
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        if (key->time <= from && (key->time > to || (closed && key->time == to))) out.push_back(&*key);
}

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines)
    : _name(std::move(name)), _timelines(std::move(timelines)) {
    // The duration is that of the longest timeline. The event pointer refers to an object that
    // _timelines owns, the first event timeline found.
    for (const auto& timeline : _timelines) {
        _duration = std::max(_duration, timeline->duration());
        if (!_events) _events = dynamic_cast<const EventTimeline*>(timeline.get());
    }
}

void Animation::apply(Skeleton& skeleton, float lastTime, float time, float alpha) const {
    // Where two timelines write the same value, the later one blends over the earlier.
    for (const auto& timeline : _timelines) timeline->apply(skeleton, lastTime, time, alpha);
}

}  // namespace marevo
