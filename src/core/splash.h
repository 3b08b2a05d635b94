// The splash scene: the first scene, which builds the opening page and shows it no sooner than 3 s after start-up.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/layer.h"

#include <cstdint>

namespace marevo {

class Scene;

/// Draws nothing of its own: the host shows the game's title over it until the first page is up. On the frame after
/// its entry it builds the opening page directly (the first page needs no preloading), then shows it once 3000 ms
/// have passed since the splash began, and tells the host that the first scene is up.
class Splash final : public Layer {
public:
    static constexpr int64_t kShortestSplashMs = 3000;
    /// Asks the host to take its title picture away.
    static constexpr int kFirstSceneUpAction = 14;

    /// A scene with a physics world and one splash layer.
    static Scene* createScene();
    static Splash* create();
    bool init() override;

    void onEnterTransitionDidFinish() override;

    void onCreateNextScene(float);
    void onGotoNextScene(float);

    int64_t getStartTime() const { return _startTime; }
    Scene* getNextScene() const { return _nextScene.get(); }

private:
    int64_t _startTime = 0;
    RefPtr<Scene> _nextScene;
};

}  // namespace marevo
