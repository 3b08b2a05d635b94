// What the program shows when no game has registered itself: a calm screen of the engine's own.
#pragma once

#include "engine/base/application.h"

namespace marevo {

class Scene;

/// A soft sky over the sea with the pack's dishes floating on it, bobbing and swaying, so that whoever starts the
/// program sees something friendly. Only pictures that the pack holds are shown.
class EngineDemo final : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// The scene, for the visible area of the director's view.
    static Scene* createScene();
};

}  // namespace marevo
