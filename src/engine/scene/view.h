// The view: the window or off-screen surface that the game draws on, and the fingers and keys that reach it.
#pragma once

#include "engine/base/geometry.h"
#include "engine/input/events.h"
#include "engine/io/image.h"
#include "engine/scene/graphics_driver.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marevo {

/// Covers the frame with the design size, keeping its proportions, and crops what sticks out.
enum class ResolutionPolicy { NoBorder, ShowAll, ExactFit };

inline constexpr Size kDesignSize{1363, 768};

/// The surface with its GL ES 2 context. Two sides: a window, and an off-screen surface (for tests, the player and
/// benchmarks; `SDL_VIDEODRIVER=offscreen` gives it through Mesa). The view turns pixels of the frame into design
/// points and back, and hands input to the event dispatcher through the `handle` operations.
class View {
public:
    struct Options {
        std::string title = "Marevo";
        int width = 1363, height = 768;  // pixels of the frame
        bool fullscreen = false;
        bool offscreen = false;  // no window is shown
        bool vsync = true;
        GLContextAttributes context;
    };
    /// Null, with an error logged, when no GL ES 2 context can be had.
    static std::unique_ptr<View> create(const Options& options);
    virtual ~View();

    Size getFrameSize() const { return _frameSize; }
    /// The part of the frame that the game is shown in, in pixels with y up: the whole frame, unless the host keeps
    /// a shape of its own and fills the rest with bars.
    const Rect& getShownRect() const { return _shown; }
    void setDesignResolutionSize(const Size& design, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    /// Frame pixels per design point.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    /// The design area on the frame, in pixels (with the no-border policy it is larger than the shown part).
    const Rect& getViewPortRect() const { return _viewport; }
    /// The part of the design area that can be seen, in design points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return {getVisibleOrigin(), getVisibleSize()}; }

    /// Frame pixels (y down) to design points (y up), and back.
    Vec2 toDesign(Vec2 pixel) const;
    Vec2 toPixel(Vec2 design) const;

    // ---- Input, in frame pixels ----
    void handleTouchesBegin(const std::vector<int>& ids, const std::vector<Vec2>& pixels);
    void handleTouchesMove(const std::vector<int>& ids, const std::vector<Vec2>& pixels);
    void handleTouchesEnd(const std::vector<int>& ids, const std::vector<Vec2>& pixels);
    void handleTouchesCancel(const std::vector<int>& ids, const std::vector<Vec2>& pixels);
    void handleKey(KeyCode key, bool pressed);
    /// The fingers that are down now.
    std::vector<Touch*> getAllTouches() const;

    /// Takes what the window system has for the game: fingers, mouse, keys, closing. False once it asks to quit.
    virtual bool pollEvents() = 0;
    virtual void makeCurrent() = 0;
    virtual void swapBuffers() = 0;
    /// Whether a quit was asked for (the window closed).
    bool shouldQuit() const { return _quit; }
    void requestQuit() { _quit = true; }

    /// What the default frame buffer holds now, as a picture (top row first) of the frame's size.
    std::optional<Image> readFrame() const;

protected:
    explicit View(Size frameSize);
    void setFrameSize(Size frameSize);
    void setFrameSize(Size frameSize, const Rect& shown);

private:
    void dispatchTouches(TouchEvent::Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& pixels);
    void updateViewport();

    Size _frameSize;
    Rect _shown;
    Size _designSize = kDesignSize;
    ResolutionPolicy _policy = ResolutionPolicy::NoBorder;
    float _scaleX = 1, _scaleY = 1;
    Rect _viewport;
    bool _quit = false;
    struct Touches;
    std::unique_ptr<Touches> _touches;
};

}  // namespace marevo
