// The view on SDL: a window, or the off-screen surface that SDL_VIDEODRIVER=offscreen gives through Mesa.
#include "engine/base/log.h"
#include "engine/scene/graphics_driver.h"
#include "engine/scene/view.h"

#include <SDL2/SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <cstring>
#include <map>

namespace marevo {
namespace {

// A mouse stands in for one finger.
constexpr int kMouseFinger = 0;

class SdlView final : public View {
public:
    SdlView(SDL_Window* window, SDL_GLContext context, Size frame) : View(frame), _window(window), _context(context) {}
    ~SdlView() override {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        // The video system stays up to the end of the process: unloading the GL driver early would hide from leak
        // checks which library kept what, and a later view would load it all again.
    }

    void makeCurrent() override { SDL_GL_MakeCurrent(_window, _context); }
    void swapBuffers() override { SDL_GL_SwapWindow(_window); }

    bool pollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: requestQuit(); break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        int w = 0, h = 0;
                        SDL_GL_GetDrawableSize(_window, &w, &h);
                        setFrameSize(Size(w, h));
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                        _mouseDown = true;
                        handleTouchesBegin({kMouseFinger}, {pixel(e.button.x, e.button.y)});
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID && _mouseDown) {
                        handleTouchesMove({kMouseFinger}, {pixel(e.motion.x, e.motion.y)});
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && _mouseDown) {
                        _mouseDown = false;
                        handleTouchesEnd({kMouseFinger}, {pixel(e.button.x, e.button.y)});
                    }
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: finger(e.tfinger, e.type); break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    if (e.key.repeat) break;
                    const KeyCode key = keyOf(e.key.keysym.sym);
                    if (key != KeyCode::Unknown) handleKey(key, e.type == SDL_KEYDOWN);
                    break;
                }
                default: break;
            }
        }
        return !shouldQuit();
    }

private:
    // Window coordinates to drawable pixels (they differ on high-density screens).
    Vec2 pixel(int x, int y) const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(_window, &ww, &wh);
        SDL_GL_GetDrawableSize(_window, &dw, &dh);
        return Vec2(x * static_cast<float>(dw) / ww, y * static_cast<float>(dh) / wh);
    }

    void finger(const SDL_TouchFingerEvent& f, Uint32 type) {
        const Size frame = getFrameSize();
        const Vec2 at(f.x * frame.width, f.y * frame.height);
        if (type == SDL_FINGERDOWN) {
            const int id = ++_lastFinger;
            _fingers[f.fingerId] = id;
            handleTouchesBegin({id}, {at});
            return;
        }
        auto found = _fingers.find(f.fingerId);
        if (found == _fingers.end()) return;
        if (type == SDL_FINGERMOTION) {
            handleTouchesMove({found->second}, {at});
        } else {
            handleTouchesEnd({found->second}, {at});
            _fingers.erase(found);
        }
    }

    static KeyCode keyOf(SDL_Keycode key) {
        switch (key) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
            case SDLK_BACKSPACE: return KeyCode::Back;
            case SDLK_MENU:
            case SDLK_F1: return KeyCode::Menu;
            case SDLK_RETURN: return KeyCode::Enter;
            case SDLK_SPACE: return KeyCode::Space;
            case SDLK_LEFT: return KeyCode::Left;
            case SDLK_RIGHT: return KeyCode::Right;
            case SDLK_UP: return KeyCode::Up;
            case SDLK_DOWN: return KeyCode::Down;
            default: return KeyCode::Unknown;
        }
    }

    SDL_Window* _window;
    SDL_GLContext _context;
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers;
    int _lastFinger = kMouseFinger;
};

}  // namespace

namespace {

// The window system and the GL driver keep some memory for the life of the process, and their code has no frame
// pointers, so the leak checker cannot tell whose it is: what they allocate while a view is made is not counted.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#endif
};

}  // namespace

std::unique_ptr<View> View::create(const Options& options) {
    [[maybe_unused]] DriverAllocations driver;
    if (options.offscreen && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Nobody closes a view off the screen: an interrupt or a termination ends the process at once instead of
    // becoming a quit event that no test reads.
    if (options.offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("View: no video: {}", SDL_GetError());
        return nullptr;
    }
    askForGles2Context(options.context);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        logError("View: no window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Destroying the last GL window would unload the driver; keeping it saves loading it again for the next view.
    static const bool keptLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)keptLoaded;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        logError("View: no GL ES 2 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    keepGraphicsDriverLoaded();
    SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
    int w = options.width, h = options.height;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return std::make_unique<SdlView>(window, context, Size(w, h));
}

}  // namespace marevo
