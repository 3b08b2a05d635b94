#include "desktop/window_loss.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>

namespace marevo::window_loss {
namespace {

std::atomic<bool> lost{false};
std::atomic<unsigned long> gameWindow{0};
XErrorHandler previousHandler = nullptr;
void (*keep)() = nullptr;

// A request about a window or drawable that no longer exists, when that is the game's window. Other errors go to
// the handler that was there before, as they always did.
int onError(Display* display, XErrorEvent* error) {
    if (lost) return 0;
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    const unsigned long window = gameWindow;
    if (gone && window != 0 && error->resourceid == window) {
        lost = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

// The connection is dead. Xlib would print that it broke and exit with status 1; drawing on would run the GL driver
// on a connection that answers nothing. What the last frame kept is written, and the program ends.
int onConnectionLost(Display*) {
    if (keep) keep();
    _exit(0);
}

}  // namespace

void watchErrors(void (*keepProgress)()) {
    keep = keepProgress;
    static bool installed = false;
    if (installed) return;
    installed = true;
    previousHandler = XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
}

void watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    gameWindow = info.info.x11.window;
}

bool isLost() { return lost; }

}  // namespace marevo::window_loss
