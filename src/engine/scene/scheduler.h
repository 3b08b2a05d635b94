// The scheduler: timers and per-step updates of any object, run by the director once a step.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace marevo {

/// A timer's repeat count that never runs out.
inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;

/// Runs timers and updates for targets of any type: a target is only an address that groups what it scheduled, so it
/// must unschedule before it dies (a node does this in its destructor).
///
/// Each step, in this order: the action step (the director puts the action manager there), the functions handed
/// over from other threads, every timer, then every update (by priority, lower first; equal priorities in the order
/// of scheduling). Time starts to count for a timer or update in
/// the step after the one in which it was scheduled, so a one-shot with no delay fires in the next step, and a timer of
/// interval i fires in the first step at which i seconds have passed. A callback may schedule and unschedule anything,
/// itself included: what is unscheduled does not fire again, even later in the same step, and what is scheduled
/// waits for the next step.
class Scheduler {
public:
    using Callback = std::function<void(float seconds)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Every `interval` seconds (0: every step), `repeat` more times after the first, the first time after `delay`
    /// (0: after `interval`). The callback gets the seconds since it last fired, or since it was scheduled. A timer
    /// under an existing key of the same target replaces its interval and keeps its callback.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, kRepeatForever, 0, paused, key);
    }
    /// Once after `delay` seconds; 0 means the next step.
    void scheduleOnce(Callback callback, const void* target, float delay, const std::string& key) {
        schedule(std::move(callback), target, 0, 0, delay, false, key);
    }
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    /// The target's update once a step, by priority. A second call for the same target is ignored.
    void scheduleUpdate(Callback update, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    /// Timers and the update of the target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    /// Any thread may hand a function to the main thread; it runs at the start of the next step.
    void performInMainThread(std::function<void()> function);
    /// Runs at once, on the main thread, what other threads have handed it so far: for the main thread while it
    /// waits for a worker that may be waiting for it.
    void runHandedFunctions();

    /// What runs first in every step.
    void setActionStep(Callback step);

    /// One step of `seconds`.
    void update(float seconds);
    /// The number of steps begun so far; something started at count n counts its time from step n + 1.
    uint64_t stepCount() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace marevo
