/*
 * Each node with actions has one live entry, reached through `byTarget` for lookups and through
 * `targets` for stepping. Removing an action stops it at once but only marks its slot; the
 * outermost `update` sweeps marked slots and empty entries after its loops. Since `step` and
 * `stop` can call back into the manager, the loops that go on after such a call walk by index and
 * hold the action in a `RefPtr`. Code added here must expect `entry->actions` to grow during any
 * such call.
 */
#include "engine/actions/action_manager.h"

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <map>
#include <vector>

namespace marevo {
namespace {

struct Running {
    RefPtr<Action> action;
    // The step count when the action was added. `update` skips the action until the count is
    // higher: one added in step 41 is first stepped in step 42.
    uint64_t startStep;
    bool removed = false;
};

struct TargetEntry {
    Node* target;  // not held: a node removes its actions when it dies
    std::vector<Running> actions;
    bool paused = false;
    // A dead entry is out of `byTarget` but stays in `targets` until the sweep, so the same node
    // may get a fresh entry meanwhile.
    bool dead = false;
};

uint64_t currentStep() { return Director::instance().getScheduler().stepCount(); }

}  // namespace

struct ActionManager::State {
    // Entries sit behind `unique_ptr` so that the raw pointers in `byTarget` and in running loops
    // stay valid when this vector grows.
    std::vector<std::unique_ptr<TargetEntry>> targets;  // in the order they first ran an action
    std::map<const Node*, TargetEntry*> byTarget;
    bool updating = false;
    bool dirty = false;  // something was removed since the last sweep

    TargetEntry* find(const Node* target) const {
        auto found = byTarget.find(target);
        return found == byTarget.end() ? nullptr : found->second;
    }
    void remove(Running& running) {
        if (running.removed) return;
        // Marked before `stop`, so a `stop` that removes the same action again returns early
        // instead of recursing. Nothing here uses `running` after the call, because `stop` may add
        // actions and move the vector.
        running.removed = true;
        dirty = true;
        running.action->stop();
    }
    // Removed actions stay marked until the end of the next update, so that removing is cheap and a running
    // update never sees its vectors move.
    void sweep() {
        if (!dirty) return;
        dirty = false;
        for (auto& entry : targets) {
            std::erase_if(entry->actions, [](const Running& r) { return r.removed; });
            // Entries already dead are skipped: their key was erased earlier and may now lead to a
            // newer entry for the same node.
            if (entry->actions.empty() && !entry->dead) {
                entry->dead = true;
                byTarget.erase(entry->target);
            }
        }
        std::erase_if(targets, [](const std::unique_ptr<TargetEntry>& e) { return e->dead; });
    }
};

ActionManager::ActionManager() : _state(std::make_unique<State>()) {}
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // A stopped action has no target, so it may be added again even while its old slot waits for
    // the sweep.
    if (action->getTarget()) {
        logError("ActionManager::addAction: the action already runs; run a clone");
        return;
    }
    TargetEntry* entry = _state->find(target);
    if (!entry) {
        auto created = std::make_unique<TargetEntry>();
        created->target = target;
        // `paused` counts only for a new entry; a node that already has one keeps its current
        // state.
        created->paused = paused;
        entry = created.get();
        _state->byTarget[target] = entry;
        _state->targets.push_back(std::move(created));
    }
    // Stored before it is started, so the manager already holds the action if `startWithTarget`
    // calls back into it.
    entry->actions.push_back(Running{action, currentStep()});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    // `stop` clears the target but not the original target, which is why the lookup uses the
    // latter.
    if (!action || !action->getOriginalTarget()) return;
    TargetEntry* entry = _state->find(action->getOriginalTarget());
    if (!entry) return;
    for (Running& running : entry->actions) {
        // The same action can have a swept-to-be slot and a live one after being run again; only
        // the live one counts.
        if (running.action == action && !running.removed) {
            RefPtr<Action> hold(action);
            _state->remove(running);
            break;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = _state->find(target);
    // The node pointer serves only as a key here and is not dereferenced.
    if (!entry) return;
    // Stopping may run code that adds actions to the same target: walk by index.
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        RefPtr<Action> hold = entry->actions[i].action;
        _state->remove(entry->actions[i]);
    }
    // The node may be dying: forget it now, so that a running update never touches it again.
    if (_state->find(target) == entry) {
        entry->dead = true;
        _state->dirty = true;
        _state->byTarget.erase(target);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = _state->find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        // Actions without a tag carry `kInvalidActionTag`, so passing that value matches them.
        if (!entry->actions[i].removed && entry->actions[i].action->getTag() == tag) {
            RefPtr<Action> hold = entry->actions[i].action;
            _state->remove(entry->actions[i]);
            break;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    TargetEntry* entry = _state->find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (!entry->actions[i].removed && entry->actions[i].action->getTag() == tag) {
            RefPtr<Action> hold = entry->actions[i].action;
            _state->remove(entry->actions[i]);
        }
    }
}

void ActionManager::removeAllActions() {
    // Both sizes are read again on each pass, so actions and targets added by a `stop` are removed
    // too. The entries stay in `byTarget` until the sweep.
    for (size_t t = 0; t < _state->targets.size(); ++t) {
        TargetEntry* entry = _state->targets[t].get();
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            RefPtr<Action> hold = entry->actions[i].action;
            _state->remove(entry->actions[i]);
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    TargetEntry* entry = _state->find(target);
    if (!entry) return nullptr;
    for (const Running& running : entry->actions) {
        if (!running.removed && running.action->getTag() == tag) return running.action.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* entry = _state->find(target);
    if (!entry) return 0;
    return static_cast<size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Running& r) { return !r.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    // Without an entry nothing is remembered; the state then comes from the `paused` argument of
    // `addAction`.
    if (TargetEntry* entry = _state->find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = _state->find(target)) entry->paused = false;
}

void ActionManager::update(float seconds) {
    State& s = *_state;
    const uint64_t step = currentStep();
    const bool outer = !s.updating;
    s.updating = true;
    // Entries are only marked while stepping, so indexes stay valid; new targets are appended.
    for (size_t t = 0; t < s.targets.size(); ++t) {
        TargetEntry* entry = s.targets[t].get();
        if (entry->paused || entry->dead) continue;
        // Keeps the node alive until its actions are done for this step. If this is the last
        // holder, the node dies at the end of the pass, and its entry is marked dead, not freed.
        RefPtr<Node> target(entry->target);
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->paused || entry->dead) break;
            if (entry->actions[i].removed || entry->actions[i].startStep >= step) continue;
            RefPtr<Action> action = entry->actions[i].action;
            action->step(seconds);
            // The step may have stopped it, or added actions that moved the vector.
            if (!entry->actions[i].removed && action->isDone()) s.remove(entry->actions[i]);
        }
    }
    // A nested `update` must not sweep, since the outer loops still rely on their indexes and
    // `entry`.
    if (outer) {
        s.updating = false;
        s.sweep();
    }
}

}  // namespace marevo
