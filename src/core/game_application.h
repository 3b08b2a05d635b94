// The application: start-up, going to the background and coming back, and the session tasks that follow them.
#pragma once

#include "engine/base/application.h"
#include "engine/base/ref.h"

#include <cstdint>

namespace marevo {

/// Visible size over design size, set once at start-up; every layout and widget of the game scales by them.
extern float TO_SCALE_WIDTH;
extern float TO_SCALE_HEIGHT;

/// Carries the two one-shot tasks that ask the store about more games and a rating, 2 s after the game starts and
/// 2 s after it comes back from a long absence.
class SessionTimer final : public Ref {
public:
    static constexpr float kDelay = 2.0f;

    void sessionStart();
    void sessionResume();

private:
    void onSessionStartTimer(float);
    void onSessionResumeTimer(float);
    static void askTheStore();
};

/// The game as its host starts it: it fixes the design resolution and the scale factors, forces the Chinese rows,
/// starts the framework's utilities, the sounds and the saved progress, and runs the splash scene, which hands over
/// to the opening page.
class GameApplication final : public Application {
public:
    static constexpr float kDesignWidth = 1363;
    static constexpr float kDesignHeight = 768;
    /// An absence this long or longer counts as a new session.
    static constexpr int64_t kSessionResumeMs = 30000;

    /// The GL context the game asks its host for before the window exists.
    static constexpr GLContextAttributes kGLContextAttributes{
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

    GameApplication();
    ~GameApplication() override;

    GLContextAttributes getGLContextAttributes() const override { return kGLContextAttributes; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    SessionTimer& getSessionTimer() { return *_sessionTimer; }
    int64_t getBackgroundTime() const { return _backgroundTime; }

    /// The same choice of scale for a visible size, as start-up makes it.
    static void setScaleFactors(float visibleWidth, float visibleHeight);

private:
    RefPtr<SessionTimer> _sessionTimer;
    int64_t _backgroundTime = 0;
};

}  // namespace marevo
