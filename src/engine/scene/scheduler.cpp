/*
 * Keeps timers and per-step updates in owning lists, with maps beside them that find an entry by
 * target and key. Scheduling adds an entry to both; unscheduling takes it out of the map at once
 * but only marks it dead in the list. A step walks snapshots of the lists, skips dead, new and
 * paused entries, and frees the dead ones at its end. Only the functions handed over for the main
 * thread are guarded by a mutex, so everything else must stay on the thread that runs the steps.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace marevo {
namespace {

// Steps of 1/60 s add up to a little less than a whole number of seconds in floating point.
constexpr double kTimeTolerance = 1e-4;

struct Timer {
    const void* target;
    std::string key;
    Scheduler::Callback callback;
    float interval;
    unsigned repeat;  // fires left after the next one
    float delay;
    uint64_t startStep;
    double elapsed = 0;
    bool waitingForDelay;
    bool dead = false;
};

struct Update {
    const void* target;
    Scheduler::Callback callback;
    int priority;
    uint64_t order;
    uint64_t startStep;
    bool dead = false;
};

}  // namespace

struct Scheduler::State {
    uint64_t step = 0;
    uint64_t order = 0;
    Callback actionStep;
    std::vector<std::unique_ptr<Timer>> timers;  // in the order of scheduling
    std::map<std::pair<const void*, std::string>, Timer*> timersByKey;
    std::vector<std::unique_ptr<Update>> updates;  // by priority, then order
    std::map<const void*, Update*> updatesByTarget;
    std::set<const void*> paused;
    std::mutex handedMutex;
    std::vector<std::function<void()>> handed;

    // Dropping the key right away lets a callback schedule the same key again in the same step;
    // the object itself stays allocated, since the running step may still point to it.
    void kill(Timer* timer) {
        timer->dead = true;
        timersByKey.erase({timer->target, timer->key});
    }
    void kill(Update* update) {
        update->dead = true;
        updatesByTarget.erase(update->target);
    }
    // Runs only at the end of a step, so what is killed between two steps stays in memory until
    // the next one ends.
    void sweep() {
        std::erase_if(timers, [](const std::unique_ptr<Timer>& t) { return t->dead; });
        std::erase_if(updates, [](const std::unique_ptr<Update>& u) { return u->dead; });
    }
};

Scheduler::Scheduler() : _state(std::make_unique<State>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    // Pausing belongs to the target, not the timer: true stops all that the target has scheduled,
    // while false does not resume a paused target.
    if (paused) _state->paused.insert(target);
    auto found = _state->timersByKey.find({target, key});
    if (found != _state->timersByKey.end()) {
        // The elapsed time, the repeats left and any pending delay carry on unchanged.
        found->second->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>(
        Timer{target, key, std::move(callback), std::max(interval, 0.f), repeat, std::max(delay, 0.f), _state->step});
    timer->waitingForDelay = delay > 0;
    _state->timersByKey[{target, key}] = timer.get();
    _state->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto found = _state->timersByKey.find({target, key});
    if (found != _state->timersByKey.end()) _state->kill(found->second);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return _state->timersByKey.count({target, key}) > 0;
}

void Scheduler::scheduleUpdate(Callback update, const void* target, int priority, bool paused) {
    if (paused) _state->paused.insert(target);
    if (_state->updatesByTarget.count(target)) return;
    auto entry = std::make_unique<Update>(Update{target, std::move(update), priority, ++_state->order, _state->step});
    _state->updatesByTarget[target] = entry.get();
    // The upper bound lands behind equal priorities: a new 0 among 0, 0, 5 goes in third, before
    // the 5.
    auto place = std::upper_bound(_state->updates.begin(), _state->updates.end(), priority,
                                  [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
    _state->updates.insert(place, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto found = _state->updatesByTarget.find(target);
    if (found != _state->updatesByTarget.end()) _state->kill(found->second);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& timer : _state->timers) {
        if (timer->target == target && !timer->dead) _state->kill(timer.get());
    }
    unscheduleUpdate(target);
    // A target is only an address, so a mark left behind would pause a later object allocated at
    // the same place.
    _state->paused.erase(target);
}

// The action step and the functions already handed over stay in place.
void Scheduler::unscheduleAll() {
    for (auto& timer : _state->timers) {
        if (!timer->dead) _state->kill(timer.get());
    }
    for (auto& update : _state->updates) {
        if (!update->dead) _state->kill(update.get());
    }
    _state->paused.clear();
}

void Scheduler::pauseTarget(const void* target) { _state->paused.insert(target); }
void Scheduler::resumeTarget(const void* target) { _state->paused.erase(target); }

void Scheduler::performInMainThread(std::function<void()> function) {
    std::lock_guard lock(_state->handedMutex);
    _state->handed.push_back(std::move(function));
}

// The list is swapped out under the lock and run without it, so a function may hand over another
// without deadlock; that one waits for the next call.
void Scheduler::runHandedFunctions() {
    std::vector<std::function<void()>> handed;
    {
        std::lock_guard lock(_state->handedMutex);
        handed.swap(_state->handed);
    }
    for (auto& function : handed) function();
}

void Scheduler::setActionStep(Callback step) { _state->actionStep = std::move(step); }

uint64_t Scheduler::stepCount() const { return _state->step; }

void Scheduler::update(float seconds) {
    State& s = *_state;
    // Counted up before anything runs, so an entry made during step 5 stores 5 and is first served
    // in step 6.
    const uint64_t step = ++s.step;
    if (s.actionStep) s.actionStep(seconds);

    runHandedFunctions();

    // Entries made during this step wait for the next one; entries removed meanwhile are marked dead, never freed
    // before the sweep, so the snapshots stay valid.
    std::vector<Timer*> timers;
    timers.reserve(s.timers.size());
    for (auto& timer : s.timers) timers.push_back(timer.get());
    for (Timer* timer : timers) {
        // A paused timer gains no elapsed time and later goes on from where it stopped.
        if (timer->dead || timer->startStep >= step || s.paused.count(timer->target)) continue;
        timer->elapsed += seconds;
        const float due = timer->waitingForDelay ? timer->delay : timer->interval;
        if (timer->elapsed + kTimeTolerance < due) continue;
        const float since = static_cast<float>(timer->elapsed);
        // Time beyond the due point is dropped: with interval 0.5 and steps of 0.2, the timer
        // fires at 0.6 and counts from 0 again, at most once a step.
        timer->elapsed = 0;
        timer->waitingForDelay = false;
        // A repeat of 2 fires three times, going 2, 1, 0 and then ending. The last kill comes
        // before the callback, which can therefore schedule its own key anew.
        if (timer->repeat == 0) {
            s.kill(timer);
        } else if (timer->repeat != kRepeatForever) {
            --timer->repeat;
        }
        // The callback may unschedule this timer or its whole target: call a copy.
        Callback callback = timer->callback;
        callback(since);
    }

    std::vector<Update*> updates;
    updates.reserve(s.updates.size());
    for (auto& update : s.updates) updates.push_back(update.get());
    for (Update* update : updates) {
        if (update->dead || update->startStep >= step || s.paused.count(update->target)) continue;
        Callback callback = update->callback;
        callback(seconds);
    }
    s.sweep();
}

}  // namespace marevo
