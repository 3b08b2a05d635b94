// The action manager: steps every running action of every node.
#pragma once

#include <cstddef>
#include <memory>

namespace marevo {

class Action;
class Node;

/// Holds the running actions of each node and steps them once a game step, in the order in which they were run.
/// An action's step may stop any action, remove its own node or change the scene: the manager holds the node and the
/// action until the step returns. An action run during a step is first stepped in the next one. The actions of a
/// paused node wait.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts the action on the target and holds both while it runs. An action already running is refused.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    /// The first action with that tag on the target.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float seconds);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace marevo
