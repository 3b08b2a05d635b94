// A running scene with one node, stepped one game step at a time, for the action tests.
#pragma once

#include "engine/scene/node.h"
#include "support/engine_stage.h"

namespace marevo::test {

class ActionTest : public EngineStage {
protected:
    void SetUp() override {
        EngineStage::SetUp();
        node = Node::create();
        scene()->addChild(node);
    }
    void TearDown() override {
        node.reset();
        EngineStage::TearDown();
    }

    /// Runs the action on the node, as a scene would.
    template <class A>
    A* run(A* action, Node* on = nullptr) {
        (on ? on : node.get())->runAction(action);
        return action;
    }
    size_t running(Node* on = nullptr) const { return (on ? on : node.get())->getNumberOfRunningActions(); }

    RefPtr<Node> node;
};

}  // namespace marevo::test
