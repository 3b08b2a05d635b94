// Plays animations on a skeleton: tracks layered over each other, entries queued on a track, cross-fades between
// them, time scales (negative runs backwards), and listeners for starts, ends, completions and events.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace marevo {

class Skeleton;
class TrackEntry;

/// The cross-fade times between animations.
class AnimationStateData {
public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}
    const SkeletonData& skeletonData() const { return *_data; }

    float defaultMix = 0;
    void setMix(const Animation* from, const Animation* to, float seconds);
    /// False, with an error line, when either name is unknown.
    bool setMix(const std::string& from, const std::string& to, float seconds);
    /// The time set for the pair, else the default.
    float mix(const Animation* from, const Animation* to) const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::map<std::pair<const Animation*, const Animation*>, float> _mixes;
};

enum class AnimationEventType {
    Start,      // the entry became the track's current one
    Interrupt,  // another entry took its place; it may still fade out
    End,        // it is no longer applied
    Complete,   // it reached its end (each loop, for a looping one)
    Event       // a key of its event timeline was passed
};

struct AnimationEvent {
    AnimationEventType type;
    std::shared_ptr<TrackEntry> entry;
    const SkeletonEvent* event = nullptr;  // for an Event
    int loopCount = 0;                     // for a Complete: the loops completed so far
};

/// May add or remove listeners, and set, queue or clear animations, while it is being called.
using AnimationListener = std::function<void(const AnimationEvent&)>;

/// One animation on one track, current or queued.
class TrackEntry {
public:
    TrackEntry(const Animation& animation, int track, bool loop) : loop(loop), _animation(animation), _track(track) {}

    const Animation& animation() const { return _animation; }
    int trackIndex() const { return _track; }
    bool loop;
    float timeScale = 1;
    /// Seconds of cross-fade from the entry it replaces: the pair's mix when the entry is made; a queued entry's may
    /// be changed until it starts.
    float mixDuration = 0;
    float mixTime() const { return _mixTime; }
    float animationEnd() const { return _animation.duration(); }

    /// Seconds played, scaled by the time scales; past the end for a finished one-shot.
    double trackTime() const { return _trackTime; }
    /// Jumps to a time, firing nothing on the way.
    void setTrackTime(double seconds);
    /// The animation's time that the pose shows.
    float animationTime() const;
    bool isComplete() const { return _trackTime >= _animation.duration(); }
    /// For a queued entry, its wait in the previous entry's track time; for the first of a track, seconds left.
    float delay() const { return _delay; }

    /// The entry's own listener, heard before the state's. It may replace or clear itself.
    void setListener(AnimationListener listener) { _listener = std::move(listener); }

    const std::shared_ptr<TrackEntry>& next() const { return _next; }
    const std::shared_ptr<TrackEntry>& mixingFrom() const { return _mixingFrom; }

private:
    friend class AnimationState;

    const Animation& _animation;
    int _track;
    double _trackTime = 0;
    float _lastPose = -1;  // the animation time of the last pose; -1 before the first
    float _mixTime = 0;
    float _delay = 0;
    bool _completed = false;  // a one-shot that reached its end
    int _loops = 0;
    std::shared_ptr<TrackEntry> _next, _mixingFrom;
    AnimationListener _listener;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationStateData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    AnimationStateData& data() { return *_data; }
    float timeScale = 1;

    /// Advances every track by `seconds` (times the time scales), switches to queued entries when they are due
    /// and tells the listeners. The cost does not grow with `seconds`.
    void update(float seconds);
    /// Poses the skeleton from the tracks, lowest first. Bone values that no playing animation keys stay as they
    /// are; call `skeleton.updateWorldTransform()` afterwards.
    void apply(Skeleton& skeleton);

    /// Replaces what plays on the track (fading from it over the mix time), dropping what was queued. Null, with an
    /// error line, when the animation is unknown.
    std::shared_ptr<TrackEntry> setAnimation(int track, const std::string& name, bool loop);
    std::shared_ptr<TrackEntry> setAnimation(int track, const Animation& animation, bool loop);
    /// Queues after the last entry of the track. `delay` > 0: seconds of the previous entry's track time after its
    /// start; otherwise at the previous entry's end (of the loop it is in, for a looping one), less the mix time,
    /// shifted by `delay`. On an empty track it starts after `delay` seconds.
    std::shared_ptr<TrackEntry> addAnimation(int track, const std::string& name, bool loop, float delay);
    std::shared_ptr<TrackEntry> addAnimation(int track, const Animation& animation, bool loop, float delay);

    void clearTrack(int track);
    void clearTracks();
    /// The track's current entry, or null.
    std::shared_ptr<TrackEntry> current(int track) const;
    int trackCount() const { return static_cast<int>(_tracks.size()); }

    /// Hears every entry's events; returns a handle for `removeListener`.
    int addListener(AnimationListener listener);
    void removeListener(int handle);

private:
    void setCurrent(int track, std::shared_ptr<TrackEntry> entry);
    void advanceTrack(int track, float seconds);
    void advanceMixes(TrackEntry& entry, float seconds);
    /// Moves the entry's time by `amount` of its track time and queues its events and completions on the way.
    void advance(const std::shared_ptr<TrackEntry>& entry, double amount);
    void applyEntry(TrackEntry& entry, Skeleton& skeleton, float alpha);
    void endChain(const std::shared_ptr<TrackEntry>& entry);
    void queue(AnimationEventType type, const std::shared_ptr<TrackEntry>& entry, const SkeletonEvent* event = nullptr,
               int loops = 0);
    void drain();

    std::shared_ptr<AnimationStateData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    std::vector<AnimationEvent> _pending;
    bool _draining = false;
    std::vector<std::pair<int, std::shared_ptr<AnimationListener>>> _listeners;
    int _nextListener = 1;
};

}  // namespace marevo
