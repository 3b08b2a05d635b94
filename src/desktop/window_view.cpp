/*
 * Opens the SDL window with its OpenGL ES 2 context and serves the engine as its view. open picks
 * the shape and size, and the object it returns owns the window, the context and one start of
 * SDL's video part. The frame loop calls pollEvents, which feeds the input object; its hooks come
 * back here to refit the frame, ask for the end or convert points. swapBuffers paints the bars
 * over the finished picture and then shows it.
 */
#include "desktop/window_view.h"

#include "desktop/options.h"
#include "desktop/window_loss.h"
#include "desktop/window_shape.h"
#include "engine/render/gl.h"
#include "engine/scene/graphics_driver.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>

namespace marevo {
namespace {

constexpr const char* kTitle = "Marevo";

// When SDL cannot tell the bounds of the first display, the design size stands in for the screen.
Size screenSize(bool usable) {
    SDL_Rect bounds{};
    const int found = usable ? SDL_GetDisplayUsableBounds(0, &bounds) : SDL_GetDisplayBounds(0, &bounds);
    if (found != 0 || bounds.w <= 0 || bounds.h <= 0) return Size(kDesignSize.width, kDesignSize.height);
    return Size(bounds.w, bounds.h);
}

// Left to itself SDL falls back to drawing nowhere when there is no display, so only real displays are tried,
// unless SDL_VIDEODRIVER names others.
void tryOnlyRealDisplays() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    // Last in the list, which SDL tries in order: it draws without a desktop.
    drivers += "KMSDRM";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

std::string failed(const char* what) {
    // Read before the video part is shut down, which may change SDL's last error.
    std::string error = fmt::format("cannot open {} ({})", what, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return error;
}

}  // namespace

std::unique_ptr<WindowView> WindowView::open(const Options& options, Lifecycle lifecycle, std::string& error) {
    // A touch's made-up mouse events are dropped by the input, and a mouse makes up no touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads the driver hint while it starts video, so it has to be set by then.
    tryOnlyRealDisplays();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = failed("a window: no display");
        return nullptr;
    }
    askForGles2Context(options.context);
    // The shape stays for the window's whole life, whatever its size. A fullscreen of 2560x1080 is
    // wider than 16:9, so the shape is 16x9 and the size 1920x1080.
    Size shape = kWidestShape;
    Size size;
    if (options.size) {
        shape = *options.size;
        size = *options.size;
    } else if (options.fullscreen) {
        shape = fullscreenShape(screenSize(false), kNarrowestShape, kWidestShape);
        size = fitShape(screenSize(false), shape).size;
    } else {
        size = defaultWindowSize(screenSize(true), shape);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!window) {
        error = failed("a window");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kLeastWindowWidth, kLeastWindowHeight);
    window_loss::watch(window);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        error = failed("an OpenGL ES 2 context");
        return nullptr;
    }
    // The swap interval set below applies to the current context.
    SDL_GL_MakeCurrent(window, context);
    keepGraphicsDriverLoaded();
    // Without vsync the frame loop still waits for each step.
    SDL_GL_SetSwapInterval(1);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return std::unique_ptr<WindowView>(new WindowView(window, context, Size(w, h), shape, std::move(lifecycle)));
}

// The hooks hold this, so the object must stay where it was made; open hands it out by pointer.
WindowView::WindowView(SDL_Window* window, void* context, Size drawable, Size shape, Lifecycle lifecycle)
    : View(drawable),
      _window(window),
      _context(context),
      _shape(shape),
      _input(*this, {.resized = [this] { fitFrame(); },
                     .background = std::move(lifecycle.background),
                     .foreground = std::move(lifecycle.foreground),
                     .quit = [this] { requestQuit(); },
                     .toFrame = [this](int x, int y) { return toFrame(x, y); }}) {
    fitFrame();
}

WindowView::~WindowView() {
    // The context goes before the window it was made for.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Bars absorb a change of size: shape 1280x720 in a drawable of 1000x1000 shows 1000x563, starting
// 218 above the bottom.
void WindowView::fitFrame() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    const Size drawable(w, h);
    setFrameSize(drawable, fitShape(drawable, _shape));
}

bool WindowView::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) _input.handle(event);
    // A window taken away from outside ends the game as a closed one does.
    if (window_loss::isLost()) requestQuit();
    return !shouldQuit();
}

void WindowView::waitForEvent(int milliseconds) {
    SDL_Event event;
    // Takes one event at most; others wait for pollEvents.
    if (SDL_WaitEventTimeout(&event, milliseconds)) _input.handle(event);
}

void WindowView::makeCurrent() { SDL_GL_MakeCurrent(_window, _context); }

void WindowView::swapBuffers() {
    paintBars();
    SDL_GL_SwapWindow(_window);
}

// The design area may reach past the shown part (it is cropped to cover it), so the bars are painted last.
void WindowView::paintBars() const {
    const Size frame = getFrameSize();
    const Rect& shown = getShownRect();
    if (shown == Rect(Vec2(), frame)) return;
    // glClear obeys the scissor box and the clear colour, so both are borrowed here and put back
    // for later drawing.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint box[4] = {};
    GLfloat clear[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // The side bars take the full height and the other two just the shown width, so they do not
    // overlap. In GL's coordinates y is up, as in the shown rectangle.
    const Rect bars[] = {
        Rect(0, 0, shown.minX(), frame.height),
        Rect(shown.maxX(), 0, frame.width - shown.maxX(), frame.height),
        Rect(shown.minX(), 0, shown.size.width, shown.minY()),
        Rect(shown.minX(), shown.maxY(), shown.size.width, frame.height - shown.maxY()),
    };
    for (const Rect& bar : bars) {
        if (bar.size.width <= 0 || bar.size.height <= 0) continue;
        glScissor(static_cast<GLint>(bar.minX()), static_cast<GLint>(bar.minY()), static_cast<GLsizei>(bar.size.width),
                  static_cast<GLsizei>(bar.size.height));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glScissor(box[0], box[1], box[2], box[3]);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    if (!scissor) glDisable(GL_SCISSOR_TEST);
}

Vec2 WindowView::toFrame(int x, int y) const {
    // Mouse events count in window units, the frame in drawable pixels: with 1280 units over 2560
    // pixels, x 100 becomes 200. The divisor is at least 1, so a width of zero cannot divide by
    // zero.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GL_GetDrawableSize(_window, &dw, &dh);
    return Vec2(x * static_cast<float>(dw) / std::max(ww, 1), y * static_cast<float>(dh) / std::max(wh, 1));
}

}  // namespace marevo
