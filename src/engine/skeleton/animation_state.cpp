/*
 * Moves track entries through time, poses the skeleton from them and tells listeners what
 * happened. update advances each track, its queued entries and its fades, and apply then poses
 * from the times reached, so update comes first in a frame. Entries form two chains: _next leads
 * to what will play, _mixingFrom to what is still fading out underneath. Nothing calls a listener
 * directly: changes go into _pending through queue, and drain delivers them once the tracks are
 * consistent, which is what lets listeners change the state.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"

namespace marevo {

namespace {
// A count of loops stops growing here rather than overflow.
constexpr double kMaxLoops = 2147483647.0;
}  // namespace

// The pair is ordered: a mix from walk to run says nothing about run to walk. Setting a pair again
// overwrites its time.
void AnimationStateData::setMix(const Animation* from, const Animation* to, float seconds) {
    _mixes[{from, to}] = seconds;
}

bool AnimationStateData::setMix(const std::string& from, const std::string& to, float seconds) {
    const Animation* a = _data->findAnimation(from);
    const Animation* b = _data->findAnimation(to);
    if (!a || !b) {
        // When both names are unknown, only the first is reported.
        logError("Skeleton has no animation {} to mix", a ? to : from);
        return false;
    }
    setMix(a, b, seconds);
    return true;
}

float AnimationStateData::mix(const Animation* from, const Animation* to) const {
    const auto found = _mixes.find({from, to});
    return found == _mixes.end() ? defaultMix : found->second;
}

// Brings the bookkeeping in line with the new time, so the next step neither fires what was
// skipped nor miscounts. For a loop of 2 seconds, a jump to 5 sets the count to 2, and the next
// Complete going forward reports 3.
void TrackEntry::setTrackTime(double seconds) {
    _trackTime = seconds;
    _completed = seconds >= _animation.duration();
    const double duration = _animation.duration();
    _loops = loop && duration > 0 ? static_cast<int>(std::clamp(std::floor(seconds / duration), 0.0, kMaxLoops)) : 0;
    // Makes the next pose count as the first, so attachment and draw order are set for the new
    // time even if no key is passed.
    _lastPose = -1;
}

float TrackEntry::animationTime() const {
    const double duration = _animation.duration();
    if (duration <= 0) return 0;
    // floor rather than truncation keeps negative times in range: with a duration of 2, a track
    // time of -0.5 shows 1.5. Exactly 2 shows 0.
    if (loop) return static_cast<float>(_trackTime - std::floor(_trackTime / duration) * duration);
    return static_cast<float>(std::clamp(_trackTime, 0.0, duration));
}

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> data) : _data(std::move(data)) {}

void AnimationState::update(float seconds) {
    const float scaled = seconds * timeScale;
    // Listeners wait until every track has moved, so none of them sees some tracks at the new time
    // and others at the old.
    for (size_t track = 0; track < _tracks.size(); ++track) advanceTrack(static_cast<int>(track), scaled);
    drain();
}

void AnimationState::advanceTrack(int track, float seconds) {
    std::shared_ptr<TrackEntry> entry = _tracks[track];
    if (!entry) return;
    if (entry->_delay > 0) {  // the first entry of a track, waiting to start
        // The wait shrinks by the size of the step, so it also runs out when the state plays
        // backwards.
        entry->_delay -= std::abs(seconds);
        if (entry->_delay > 0) return;
        // What the wait did not use is played at once: a delay of 0.3 and a step of 0.5 leave 0.2,
        // with the sign of the step.
        seconds = std::copysign(-entry->_delay, seconds);
        entry->_delay = 0;
        queue(AnimationEventType::Start, entry);
    }
    // Switch to each queued entry that falls due within this step, handing on what is left of it.
    while (true) {
        const std::shared_ptr<TrackEntry> next = entry->_next;
        const double amount = static_cast<double>(seconds) * entry->timeScale;
        // A queued entry's delay is measured on this entry's track time, so the step is scaled
        // before the two are compared. Standing still or going backwards never switches.
        if (!next || amount <= 0 || entry->_trackTime + amount < next->_delay) break;
        // Zero when the due time is already behind, as when a short delay was queued late; the
        // switch then happens at once.
        const double used = std::max(0.0, next->_delay - entry->_trackTime);
        advance(entry, used);
        advanceMixes(*entry, static_cast<float>(used / entry->timeScale));
        // Back from track time to seconds, as the next entry has a scale of its own. With a scale
        // of 2, track time 0.9, due time 1 and a step of 0.4, the amount is 0.8, 0.1 is used and
        // 0.35 seconds go on to the next entry.
        seconds = static_cast<float>((amount - used) / entry->timeScale);
        // Must come before setCurrent, which queues the Start only for an entry with no delay
        // left.
        next->_delay = 0;
        entry->_next = nullptr;
        setCurrent(track, next);
        entry = next;
    }
    advance(entry, static_cast<double>(seconds) * entry->timeScale);
    advanceMixes(*entry, seconds);
}

// Entries that fade out keep playing and firing events at their own scale. The fade itself counts
// plain seconds, whatever the entry's scale or direction.
void AnimationState::advanceMixes(TrackEntry& entry, float seconds) {
    const std::shared_ptr<TrackEntry> from = entry._mixingFrom;
    if (!from) return;
    advance(from, static_cast<double>(seconds) * from->timeScale);
    // Deeper fades go first: one that finishes here is unlinked before endChain runs on this
    // level, so its End is queued once.
    advanceMixes(*from, seconds);
    entry._mixTime += std::abs(seconds);
    if (entry._mixTime >= entry.mixDuration) {
        endChain(from);
        entry._mixingFrom = nullptr;
    }
}

void AnimationState::advance(const std::shared_ptr<TrackEntry>& entry, double amount) {
    const double from = entry->_trackTime, to = from + amount;
    // Time runs on past the end of a one-shot, because the entry queued behind it may be due later
    // than that.
    entry->_trackTime = to;
    if (amount == 0) return;
    const double duration = entry->animation().duration();
    const EventTimeline* events = entry->animation().events();
    std::vector<const SkeletonEvent*> passed;
    auto fire = [&]() {
        for (const SkeletonEvent* event : passed) queue(AnimationEventType::Event, entry, event);
        passed.clear();
    };
    auto complete = [&](double loops) {
        entry->_loops = static_cast<int>(std::min(kMaxLoops, entry->_loops + loops));
        queue(AnimationEventType::Complete, entry, nullptr, entry->_loops);
    };
    const bool forward = amount > 0;

    // A loop without length is handled as a one-shot, which also keeps the divisions below from
    // meeting a zero duration.
    if (!entry->loop || duration <= 0) {
        // A one-shot passes its keys once and completes once, at its end (or, going backwards, at its start).
        if (entry->_completed) return;
        const float start = static_cast<float>(std::clamp(from, 0.0, duration));
        const float end = static_cast<float>(std::clamp(to, 0.0, duration));
        // Judged by the unclamped time; the clamped range then ends exactly on the boundary, so a
        // key placed there is included.
        const bool reached = forward ? to >= duration : to <= 0;
        if (events) {
            if (forward)
                events->collect(start, end, reached, passed);
            else
                events->collectBackwards(start, end, reached, passed);
        }
        fire();
        if (reached) {
            entry->_completed = true;
            complete(1);
        }
        return;
    }

    // A loop: each key passed fires once per step however many loops the step spans, in the order of play.
    const double firstLoop = std::floor(from / duration), lastLoop = std::floor(to / duration);
    const float p0 = static_cast<float>(from - firstLoop * duration), p1 = static_cast<float>(to - lastLoop * duration);
    const double loops = std::abs(lastLoop - firstLoop);
    const float end = static_cast<float>(duration);
    if (loops == 0) {
        if (events) forward ? events->collect(p0, p1, false, passed) : events->collectBackwards(p0, p1, false, passed);
        fire();
        return;
    }
    // First the rest of the loop that was under way, its boundary included: 1.5 to 2 in the
    // example.
    if (events) forward ? events->collect(p0, end, true, passed) : events->collectBackwards(p0, 0, true, passed);
    fire();
    // One Complete covers all the loops of the step, and lies between the events before the
    // boundary and those after it.
    complete(loops);
    if (events) {
        if (forward)
            events->collect(0, loops >= 2 ? p0 : std::min(p0, p1), false, passed);
        else
            events->collectBackwards(end, loops >= 2 ? p0 : std::max(p0, p1), false, passed);
    }
    fire();
}

void AnimationState::apply(Skeleton& skeleton) {
    for (const auto& entry : _tracks)
        if (entry && entry->_delay <= 0) applyEntry(*entry, skeleton, 1);
}

// Poses the fading entry first and lays this one over it by its share of the fade: 0.1 seconds
// into a mix of 0.4, it counts for a quarter. The recursion starts from the oldest entry of the
// chain.
void AnimationState::applyEntry(TrackEntry& entry, Skeleton& skeleton, float alpha) {
    float share = 1;
    if (entry._mixingFrom) {
        applyEntry(*entry._mixingFrom, skeleton, alpha);
        share = entry.mixDuration > 0 ? std::min(1.f, entry._mixTime / entry.mixDuration) : 1.f;
    }
    const float time = entry.animationTime();
    entry.animation().apply(skeleton, entry._lastPose, time, alpha * share);
    // Kept per entry, so that each one in a fade judges by its own times which keys it has passed.
    entry._lastPose = time;
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const Animation* animation = _data->skeletonData().findAnimation(name);
    if (!animation) {
        logError("Skeleton has no animation {}", name);
        return nullptr;
    }
    return setAnimation(track, *animation, loop);
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, const Animation& animation, bool loop) {
    if (track < 0) return nullptr;
    auto entry = std::make_shared<TrackEntry>(animation, track, loop);
    if (const std::shared_ptr<TrackEntry> previous = current(track))
        entry->mixDuration = _data->mix(&previous->animation(), &animation);
    setCurrent(track, entry);
    // Unless a listener made this call, the Start is told here, before the caller holds the entry;
    // a listener put on the returned entry does not hear it.
    drain();
    return entry;
}

void AnimationState::setCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    // Tracks skipped over by a high index stay null, which the loops over the tracks allow for.
    if (static_cast<size_t>(track) >= _tracks.size()) _tracks.resize(track + 1);
    const std::shared_ptr<TrackEntry> previous = _tracks[track];
    _tracks[track] = entry;
    if (previous && previous->_delay > 0) {
        previous->_next = nullptr;  // it never started, so it goes without a word
    } else if (previous) {
        previous->_next = nullptr;  // what was queued behind it will not play
        // The order told is Interrupt, then End if there is no fade, then Start of the new entry.
        // With a fade, the previous entry keeps its own _mixingFrom, so fades can stack.
        queue(AnimationEventType::Interrupt, previous);
        entry->_mixTime = 0;
        if (entry->mixDuration > 0)
            entry->_mixingFrom = previous;
        else
            endChain(previous);
    }
    // An entry with a delay gets its Start from advanceTrack, once the wait is over.
    if (entry->_delay <= 0) queue(AnimationEventType::Start, entry);
}

std::shared_ptr<TrackEntry> AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const Animation* animation = _data->skeletonData().findAnimation(name);
    if (!animation) {
        logError("Skeleton has no animation {}", name);
        return nullptr;
    }
    return addAnimation(track, *animation, loop, delay);
}

std::shared_ptr<TrackEntry> AnimationState::addAnimation(int track, const Animation& animation, bool loop,
                                                         float delay) {
    if (track < 0) return nullptr;
    auto entry = std::make_shared<TrackEntry>(animation, track, loop);
    std::shared_ptr<TrackEntry> last = current(track);
    if (!last) {
        // With nothing to follow, a negative delay has no meaning and counts as zero.
        entry->_delay = std::max(0.f, delay);
        setCurrent(track, entry);
        drain();
        return entry;
    }
    while (last->_next) last = last->_next;
    entry->mixDuration = _data->mix(&last->animation(), &animation);
    if (delay <= 0) {
        const double duration = last->animation().duration();
        double end = duration;
        // The end of the loop under way: with a duration of 2 and a track time of 5, that is 6. A
        // mix of 0.3 and a delay of -0.2 then make the new entry due at 5.5.
        if (last->loop && duration > 0) end = duration * (std::floor(std::max(0.0, last->_trackTime) / duration) + 1);
        delay = static_cast<float>(std::max(0.0, end - entry->mixDuration + delay));
    }
    entry->_delay = delay;
    last->_next = entry;
    return entry;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size() || !_tracks[track]) return;
    const std::shared_ptr<TrackEntry> entry = _tracks[track];
    // The slot is emptied before the listeners run, so one that sets a new animation on this track
    // keeps it. The track itself remains in the count.
    _tracks[track] = nullptr;
    entry->_next = nullptr;
    endChain(entry);
    drain();
}

void AnimationState::clearTracks() {
    for (size_t track = 0; track < _tracks.size(); ++track) clearTrack(static_cast<int>(track));
}

std::shared_ptr<TrackEntry> AnimationState::current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[track];
}

// Tells the End of the entry and of all that still fades beneath it, newest first, and then
// unlinks them, so that whoever holds one entry does not keep the rest alive.
void AnimationState::endChain(const std::shared_ptr<TrackEntry>& entry) {
    for (std::shared_ptr<TrackEntry> e = entry; e; e = e->_mixingFrom) queue(AnimationEventType::End, e);
    std::shared_ptr<TrackEntry> e = entry;
    while (e) e = std::exchange(e->_mixingFrom, nullptr);
}

int AnimationState::addListener(AnimationListener listener) {
    // Held by shared pointer, so a listener that removes itself stays alive until its call
    // returns.
    _listeners.emplace_back(_nextListener, std::make_shared<AnimationListener>(std::move(listener)));
    return _nextListener++;
}

void AnimationState::removeListener(int handle) {
    std::erase_if(_listeners, [handle](const auto& listener) { return listener.first == handle; });
}

// Only records; the shared pointer keeps the entry alive until drain has told the event, even if
// its track has dropped it.
void AnimationState::queue(AnimationEventType type, const std::shared_ptr<TrackEntry>& entry,
                           const SkeletonEvent* event, int loops) {
    _pending.push_back({type, entry, event, loops});
}

void AnimationState::drain() {
    if (_draining) return;  // a listener's own changes are told by the drain that called it
    _draining = true;
    // Goes by index, since listeners may lengthen the list while it is walked; what they add is
    // told in this same pass.
    for (size_t i = 0; i < _pending.size(); ++i) {
        const AnimationEvent event = _pending[i];  // a copy: listeners may queue more
        // Calls a copy, so that the listener may replace itself on the entry while it runs.
        if (const AnimationListener own = event.entry->_listener) own(event);
        // Walks a snapshot: a listener added during this event first hears the next one, and one
        // removed meanwhile is skipped by the check below.
        const auto listeners = _listeners;
        for (const auto& [handle, listener] : listeners) {
            const bool stillThere = std::any_of(_listeners.begin(), _listeners.end(),
                                                [handle](const auto& l) { return l.first == handle; });
            if (stillThere) (*listener)(event);
        }
    }
    _pending.clear();
    _draining = false;
}

}  // namespace marevo
