// Animations: timelines of keys that pose bones and slots, and fire events, at a time.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace marevo {

class Skeleton;
struct EventData;

/// An event as it fires: its declaration and the values of its key.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// How a value goes from one key to the next.
class Curves {
public:
    enum class Kind { Linear, Stepped, Bezier };

    explicit Curves(size_t keyCount) : _kinds(keyCount, Kind::Linear), _bezier(keyCount) {}
    void setLinear(size_t key) { _kinds[key] = Kind::Linear; }
    void setStepped(size_t key) { _kinds[key] = Kind::Stepped; }
    /// Control points of a cubic from (0, 0) to (1, 1); x is the share of time, y the share of change.
    void setBezier(size_t key, float cx1, float cy1, float cx2, float cy2);
    Kind kind(size_t key) const { return _kinds[key]; }
    /// The share of change reached at `percent` of the time from `key` to the next.
    float value(size_t key, float percent) const;

private:
    std::vector<Kind> _kinds;
    std::vector<std::array<float, 4>> _bezier;
};

class Timeline {
public:
    virtual ~Timeline() = default;
    /// Poses the skeleton at `time`, blending from the current values by `alpha` (1 sets them). `lastTime` is the
    /// time of the previous pose by the same entry (-1 for its first); a switch of attachment or draw order is
    /// made only when a key lies after it, so that what code set in between stays.
    virtual void apply(Skeleton& skeleton, float lastTime, float time, float alpha) const = 0;
    virtual float duration() const = 0;
};

/// Keys of one or two numbers for a bone: rotate, translate, scale or shear.
class BoneTimeline final : public Timeline {
public:
    enum class Property { Rotate, Translate, Scale, Shear };
    struct Key {
        float time = 0;
        float x = 0, y = 0;  // for rotate, x is the angle
    };
    BoneTimeline(Property property, int bone, std::vector<Key> keys)
        : property(property), bone(bone), keys(std::move(keys)), curves(this->keys.size()) {}

    void apply(Skeleton& skeleton, float lastTime, float time, float alpha) const override;
    float duration() const override { return keys.empty() ? 0 : keys.back().time; }

    Property property;
    int bone;
    std::vector<Key> keys;
    Curves curves;
};

class ColorTimeline final : public Timeline {
public:
    struct Key {
        float time = 0;
        ColorF color;
    };
    ColorTimeline(int slot, std::vector<Key> keys) : slot(slot), keys(std::move(keys)), curves(this->keys.size()) {}

    void apply(Skeleton& skeleton, float lastTime, float time, float alpha) const override;
    float duration() const override { return keys.empty() ? 0 : keys.back().time; }

    int slot;
    std::vector<Key> keys;
    Curves curves;
};

class AttachmentTimeline final : public Timeline {
public:
    struct Key {
        float time = 0;
        std::string name;  // empty: no attachment
    };
    AttachmentTimeline(int slot, std::vector<Key> keys) : slot(slot), keys(std::move(keys)) {}

    void apply(Skeleton& skeleton, float lastTime, float time, float alpha) const override;
    float duration() const override { return keys.empty() ? 0 : keys.back().time; }

    int slot;
    std::vector<Key> keys;
};

class DrawOrderTimeline final : public Timeline {
public:
    struct Key {
        float time = 0;
        std::vector<int> order;  // slot indices from back to front; empty: the setup order
    };
    explicit DrawOrderTimeline(std::vector<Key> keys) : keys(std::move(keys)) {}

    void apply(Skeleton& skeleton, float lastTime, float time, float alpha) const override;
    float duration() const override { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

/// Events at times. It poses nothing: the animation state asks it which keys lie between two times.
class EventTimeline final : public Timeline {
public:
    explicit EventTimeline(std::vector<SkeletonEvent> keys) : keys(std::move(keys)) {}

    void apply(Skeleton&, float, float, float) const override {}
    float duration() const override { return keys.empty() ? 0 : keys.back().time; }
    /// Appends the events with from <= time < to; with `closed`, also those at `to`.
    void collect(float from, float to, bool closed, std::vector<const SkeletonEvent*>& out) const;
    /// The same going backwards: from >= time > to; with `closed`, also those at `to`.
    void collectBackwards(float from, float to, bool closed, std::vector<const SkeletonEvent*>& out) const;

    std::vector<SkeletonEvent> keys;  // in increasing time
};

class Animation {
public:
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines);

    const std::string& name() const { return _name; }
    float duration() const { return _duration; }
    const std::vector<std::unique_ptr<Timeline>>& timelines() const { return _timelines; }
    const EventTimeline* events() const { return _events; }

    /// Poses the skeleton at `time` (seconds from the start, within the duration).
    void apply(Skeleton& skeleton, float lastTime, float time, float alpha) const;

private:
    std::string _name;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    const EventTimeline* _events = nullptr;
    float _duration = 0;
};

}  // namespace marevo
