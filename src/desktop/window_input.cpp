/*
 * Translates SDL events into the view's touches and keys, and window changes into calls of the
 * hooks. handle sorts by event type; mouse and finger events pass through their own state,
 * _mouseDown and _fingers, so that a move or a lift reaches the view only after an accepted press.
 * cancelTouches empties both states, which makes the late lifts of cancelled fingers fall away.
 * The trips to the background share _background, and while it is set presses are ignored.
 */
#include "desktop/window_input.h"

#include "engine/scene/view.h"

namespace marevo {
namespace {

KeyCode keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_MENU: return KeyCode::Menu;
        case SDLK_RETURN: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        default: return KeyCode::Unknown;
    }
}

}  // namespace

// Only what can be seen can be touched: a finger that comes down on a bar is not the game's.
bool WindowInput::isShown(Vec2 pixel) const {
    // The pixel has y down and the shown rectangle y up: in a frame 720 high, y 10 becomes 710.
    const Vec2 up(pixel.x, _view.getFrameSize().height - pixel.y);
    return _view.getShownRect().contains(up);
}

WindowInput::WindowInput(View& view, Hooks hooks) : _view(view), _hooks(std::move(hooks)) {}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            if (_hooks.quit) _hooks.quit();
            break;
        case SDL_WINDOWEVENT: window(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: mouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN); break;
        case SDL_MOUSEMOTION: mouseMotion(event.motion); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: finger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(event.key); break;
        default: break;
    }
}

void WindowInput::window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (_hooks.resized) _hooks.resized();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: cancelTouches(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: toBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: toForeground(); break;
        case SDL_WINDOWEVENT_CLOSE:
            if (_hooks.quit) _hooks.quit();
            break;
        default: break;
    }
}

void WindowInput::toBackground() {
    // Minimised and hidden may both arrive for one trip; the hook runs once for the whole of it.
    if (_background) return;
    // Before the hook, so that the game goes to the background with no finger down.
    cancelTouches();
    _background = true;
    if (_hooks.background) _hooks.background();
}

void WindowInput::toForeground() {
    if (!_background) return;
    _background = false;
    if (_hooks.foreground) _hooks.foreground();
}

void WindowInput::cancelTouches() {
    _mouseDown = false;
    _fingers.clear();
    // The view's own list decides what is cancelled; ids and pixels stay paired by index.
    std::vector<int> ids;
    std::vector<Vec2> pixels;
    for (Touch* touch : _view.getAllTouches()) {
        ids.push_back(touch->getId());
        pixels.push_back(touch->getLocationInView());
    }
    if (!ids.empty()) _view.handleTouchesCancel(ids, pixels);
}

void WindowInput::mouseButton(const SDL_MouseButtonEvent& event, bool down) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT || _background) return;
    // A release whose press began on a bar or was cancelled finds _mouseDown false already and
    // stops here.
    if (down == _mouseDown) return;
    const Vec2 at = _hooks.toFrame(event.x, event.y);
    // Asked of the press alone: a finger dragged onto a bar must still be able to lift.
    if (down && !isShown(at)) return;
    _mouseDown = down;
    if (down) {
        _view.handleTouchesBegin({kMouseFinger}, {at});
    } else {
        _view.handleTouchesEnd({kMouseFinger}, {at});
    }
}

void WindowInput::mouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || !_mouseDown) return;
    _view.handleTouchesMove({kMouseFinger}, {_hooks.toFrame(event.x, event.y)});
}

void WindowInput::finger(const SDL_TouchFingerEvent& event) {
    if (_background) return;
    // A finger's place is a share of the window, which is the frame.
    const Size frame = _view.getFrameSize();
    const Vec2 at(event.x * frame.width, event.y * frame.height);
    const auto name = std::make_pair(event.touchId, event.fingerId);
    auto found = _fingers.find(name);
    if (event.type == SDL_FINGERDOWN) {
        if (found != _fingers.end() || !isShown(at)) return;  // already down, or on a bar
        // Counts up from kMouseFinger, so the first finger gets 1 and does not share the mouse's
        // 0; a lifted finger's number is not handed to the next one.
        const int id = ++_lastFinger;
        _fingers[name] = id;
        _view.handleTouchesBegin({id}, {at});
        return;
    }
    if (found == _fingers.end()) return;  // went down before a cancel, or never
    const int id = found->second;
    if (event.type == SDL_FINGERMOTION) {
        _view.handleTouchesMove({id}, {at});
    } else {
        // The id was copied above, as erasing ends the iterator's life.
        _fingers.erase(found);
        _view.handleTouchesEnd({id}, {at});
    }
}

void WindowInput::key(const SDL_KeyboardEvent& event) {
    // A held key sends further presses; the view gets the first and the release.
    if (event.repeat) return;
    const KeyCode code = keyOf(event.keysym.sym);
    if (code != KeyCode::Unknown) _view.handleKey(code, event.type == SDL_KEYDOWN);
}

}  // namespace marevo
