// The game's window on a desktop.
#pragma once

#include "desktop/window_input.h"
#include "engine/scene/view.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace marevo {

/// A resizable SDL window, or the whole screen, with a GL ES 2 context and vsync. The shape chosen when it opens is
/// kept whatever the window becomes: the game is shown in the largest rectangle of that shape, and black bars fill
/// the rest.
class WindowView final : public View {
public:
    struct Options {
        std::optional<Size> size;  // pixels; none fits the screen
        bool fullscreen = false;
        GLContextAttributes context;  // what the game asks of its GL context
    };
    /// What the program hears of the window: going to the background and coming back.
    struct Lifecycle {
        std::function<void()> background;
        std::function<void()> foreground;
    };

    /// Null, with the reason in one line in `error`, when there is no display or no GL ES 2.
    static std::unique_ptr<WindowView> open(const Options& options, Lifecycle lifecycle, std::string& error);
    ~WindowView() override;

    bool pollEvents() override;
    void makeCurrent() override;
    void swapBuffers() override;

    /// Waits for the window system's next event, for at most that long.
    void waitForEvent(int milliseconds);
    bool isInBackground() const { return _input.isInBackground(); }
    /// Width over height of what the game is shown in.
    Size getShape() const { return _shape; }

private:
    WindowView(SDL_Window* window, void* context, Size drawable, Size shape, Lifecycle lifecycle);
    void fitFrame();
    void paintBars() const;
    Vec2 toFrame(int x, int y) const;

    SDL_Window* _window;
    void* _context;
    Size _shape;
    WindowInput _input;
};

}  // namespace marevo
