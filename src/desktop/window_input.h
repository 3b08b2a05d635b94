// The window system's events turned into the game's fingers, keys and trips to the background.
#pragma once

#include "engine/base/geometry.h"

#include <SDL2/SDL_events.h>

#include <functional>
#include <map>
#include <utility>

namespace marevo {

class View;

/// Hands what the window system sends to the view. The mouse's left button is one finger and a touch screen gives
/// several; SDL also makes up mouse events for every touch, and those are dropped, so that no touch arrives twice.
/// Escape is the back key. A finger that comes down on the bars around the game is ignored. Losing the focus cancels
/// every finger that is down, since its lifting would go to another window. Minimising or hiding the window is going to
/// the background, restoring or showing it is coming back.
class WindowInput {
public:
    struct Hooks {
        std::function<void()> resized;
        std::function<void()> background;
        std::function<void()> foreground;
        std::function<void()> quit;
        /// A point of the window (as the mouse gives it) in frame pixels, y down; they differ on dense screens.
        std::function<Vec2(int x, int y)> toFrame;
    };

    /// The finger that stands for the mouse.
    static constexpr int kMouseFinger = 0;

    WindowInput(View& view, Hooks hooks);

    void handle(const SDL_Event& event);
    bool isInBackground() const { return _background; }

private:
    void window(const SDL_WindowEvent& event);
    void mouseButton(const SDL_MouseButtonEvent& event, bool down);
    void mouseMotion(const SDL_MouseMotionEvent& event);
    void finger(const SDL_TouchFingerEvent& event);
    void key(const SDL_KeyboardEvent& event);
    void toBackground();
    void toForeground();
    void cancelTouches();
    bool isShown(Vec2 pixel) const;

    View& _view;
    Hooks _hooks;
    bool _background = false;
    bool _mouseDown = false;
    // A finger is known by its device and its number on that device.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingers;
    int _lastFinger = kMouseFinger;
};

}  // namespace marevo
