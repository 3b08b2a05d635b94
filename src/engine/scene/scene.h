// The scene: the root of what the director shows.
#pragma once

#include "engine/scene/node.h"

namespace marevo {

/// A world of bodies that the director steps once a game step, after the updates. The physics room implements it.
class ScenePhysics : public Ref {
public:
    virtual void step(float seconds) = 0;
};

/// The root node that the director runs. It fills the design size and ignores its anchor for positioning.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    /// Null when the scene has no physics.
    ScenePhysics* getPhysics() const { return _physics.get(); }
    void setPhysics(ScenePhysics* physics) { _physics = physics; }

private:
    RefPtr<ScenePhysics> _physics;
};

}  // namespace marevo
