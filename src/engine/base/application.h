// The game as its host sees it: started once, sent to the background and brought back.
#pragma once

#include "engine/scene/graphics_driver.h"

#include <functional>
#include <memory>

namespace marevo {

/// What a host (the desktop program, the phone's layer) calls on the game. The host makes the view and the folders
/// first, then calls `applicationDidFinishLaunching` once; the game runs its first scene there. On going to the
/// background the game stops its frame loop and its sounds, and starts them again on coming back.
class Application {
public:
    virtual ~Application() = default;

    /// What the game asks of its GL context; the host asks for it before it makes the window.
    virtual GLContextAttributes getGLContextAttributes() const { return {}; }
    /// False when the game cannot start; the host then ends.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// The game registers how to make its application, once, from a static object; the last registration wins.
    using Factory = std::function<std::unique_ptr<Application>()>;
    static void registerFactory(Factory factory);
    /// The registered application, or null when the program has none.
    static std::unique_ptr<Application> createRegistered();
};

}  // namespace marevo
