// The director: runs the frame loop and the scene, and owns the engine's services.
#pragma once

#include "engine/base/geometry.h"
#include "engine/io/image.h"
#include "engine/scene/view.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace marevo {

/// The custom event of the game's return from the background.
inline constexpr const char* kEventComeToForeground = "event_come_to_foreground";

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

/// The one director of the process. The game advances in fixed steps of `kStepSeconds` whatever the display's rate;
/// a step (`stepFrame`) runs, in this order:
///   1. the time source advances by one step;
///   2. actions;
///   3. the scheduler: work handed over from other threads, timers, then updates;
///   4. the sounds: decodings that have finished land, and the finish callbacks of ended sounds run;
///   5. the running scene's physics;
///   6. drawing: the visit of the running scene and, when rasterising, the renderer and the swap;
///   7. the end of the frame: a scene replaced during the step takes over (the old one leaves, is cleaned up and
///      released before the new one enters), the settings that the step asked to keep are written together, and
///      the autorelease pool is drained.
/// Input is handed to the view before a step (the desktop program polls, a scripted player sends). With a
/// SteppedTime set as the time source, a run repeats exactly and goes as fast as the processor allows.
class Director {
public:
    static Director& instance();

    /// The director takes the view. Sets the design resolution 1363 x 768 with the no-border policy.
    void setView(std::unique_ptr<View> view);
    View* getView() const { return _view.get(); }
    /// Drops the scene, the caches, the sounds and the view; for the end of the program and of a test. Everything
    /// that holds GL objects goes while the view's context is still current, so that a later view never draws with
    /// the names of a context that is gone.
    void reset();
    /// Runs `drop` at every `reset` before the engine's own caches and the view go: a cache above the engine that
    /// keeps textures or other GL objects (skeleton data with its atlas pages) lets them go here.
    void whenContextEnds(std::function<void()> drop);

    /// The design size.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // ---- Scenes ----
    /// The first scene, at once.
    void runWithScene(Scene* scene);
    /// Takes effect at the end of the step in which it is asked for, also while a transition runs (which is then
    /// dropped). The last request of a step wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;
    /// The scene that will take over at the end of this step, or null.
    Scene* getNextScene() const;
    bool isInTransition() const;

    // ---- The loop ----
    /// One step, as above. Does nothing while the loop is stopped.
    void stepFrame();
    /// Stops and starts the frame loop: the game leaving for the background.
    void stopAnimation();
    /// Coming back from the background posts `kEventComeToForeground`, on which GL objects are made again.
    void startAnimation();
    bool isAnimating() const { return _animating; }
    /// Game time stands still (no actions, timers or updates), but frames are drawn.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    /// Whether drawing reaches GL. Off, every step still visits the scene and builds its commands.
    void setRasterizing(bool on);
    bool isRasterizing() const;
    /// Steps run since the program started.
    uint64_t getTotalFrames() const { return _frames; }

    // ---- Services ----
    Scheduler& getScheduler();
    ActionManager& getActionManager();
    EventDispatcher& getEventDispatcher();
    Renderer& getRenderer();

    /// Drops the textures and sprite frames that nothing uses.
    void purgeCachedData();

    /// The running scene drawn off the screen into a picture of the visible area, top row first: at design size, or
    /// at the frame's pixels when `frameSize` is set.
    std::optional<Image> captureScreen(bool frameSize = false);

private:
    Director();
    ~Director();
    void drawScene();
    void swapScenes();
    void enterScene(Scene* scene, bool alreadyEntered);
    void leaveScene(Scene* scene);

    friend class TransitionScene;
    /// Called by a transition that has finished: its incoming scene takes over without entering again.
    void finishTransition(Scene* incoming);

    struct State;
    std::unique_ptr<State> _state;
    std::unique_ptr<View> _view;
    bool _animating = true;
    bool _paused = false;
    uint64_t _frames = 0;
};

}  // namespace marevo
