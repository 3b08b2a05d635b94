/*
 * Checks how SDL's window, mouse, finger and key events become the touches, keys and life-cycle
 * calls a game gets. Helpers build one event and pass it to input.handle(); listeners on the
 * director's dispatcher and the callbacks given to the input then write to one shared log. As
 * everything lands in the same list, a test compares the order of what was heard as well as its
 * content. Times play no part, since events are handled at once and one by one.
 */
#include "desktop/window_input.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marevo {
namespace {

// In pixels. The mouse's coordinates are half as fine, so to the mouse this window is 500 by 250.
constexpr Size kFrame{1000, 500};

// A view with no window behind it: the frame and its shown part are real, while polling and
// drawing do nothing.
class FrameOnly final : public View {
public:
    FrameOnly() : View(kFrame) {}
    void showOnly(const Rect& shown) { setFrameSize(kFrame, shown); }
    bool pollEvents() override { return true; }
    void makeCurrent() override {}
    void swapBuffers() override {}
};

// Feeds made-up SDL events through the input, as the window system would send them, and writes down what the
// game hears: "began 0 (100,50)", "key back down", "background".
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* touches = TouchAllAtOnceListener::create();
        touches->onTouchesBegan = [this](auto& t, Event*) { heard("began", t); };
        touches->onTouchesMoved = [this](auto& t, Event*) { heard("moved", t); };
        touches->onTouchesEnded = [this](auto& t, Event*) { heard("ended", t); };
        touches->onTouchesCancelled = [this](auto& t, Event*) { heard("cancelled", t); };
        dispatcher().addEventListenerWithFixedPriority(touches, 1);
        auto* keys = KeyListener::create();
        keys->onKeyPressed = [this](KeyCode key, Event*) { heardKey(key, "down"); };
        keys->onKeyReleased = [this](KeyCode key, Event*) { heardKey(key, "up"); };
        dispatcher().addEventListenerWithFixedPriority(keys, 1);
    }
    // The listeners hold this fixture's address and the dispatcher belongs to the director, which
    // outlives the test, so they have to go first.
    void TearDown() override { dispatcher().removeAllEventListeners(); }

    static EventDispatcher& dispatcher() { return Director::instance().getEventDispatcher(); }

    // Writes one line for each touch, so a single call with two touches gives two lines. Positions
    // are cut to whole pixels.
    void heard(const char* what, const std::vector<Touch*>& touches) {
        for (Touch* touch : touches) {
            const Vec2 at = touch->getLocationInView();
            log.push_back(std::string(what) + " " + std::to_string(touch->getId()) + " (" +
                          std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) + ")");
        }
    }
    void heardKey(KeyCode key, const char* how) {
        log.push_back(std::string("key ") + (key == KeyCode::Back ? "back " : "other ") + how);
    }

    // Motion and button events lie in different members of SDL's union, so the one that fits the
    // type has to be filled. SDL marks a mouse event it made up from a finger by setting which to
    // SDL_TOUCH_MOUSEID.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        input.handle(e);
    }
    // SDL gives a finger's place as a fraction of the window, so (0.5, 0.5) is pixel (500, 250)
    // here.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.handle(e);
    }
    void window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        input.handle(e);
    }
    void key(Uint32 type, SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        input.handle(e);
    }

    // The log and the view have to stand before the input, which is built with the view and whose
    // callbacks write to the log. Members are made in this order and destroyed in reverse.
    std::vector<std::string> log;
    FrameOnly view;
    // The window here is twice as dense as its coordinates.
    WindowInput input{view,
                      {.resized = [this] { log.push_back("resized"); },
                       .background = [this] { log.push_back("background"); },
                       .foreground = [this] { log.push_back("foreground"); },
                       .quit = [this] { log.push_back("quit"); },
                       .toFrame = [](int x, int y) { return Vec2(2 * x, 2 * y); }}};
};

using Log = std::vector<std::string>;

TEST_F(WindowInputTest, MouseIsOneFingerOnlyWhileItsLeftButtonIsDown) {
    mouse(SDL_MOUSEMOTION, 10, 10);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 25);
    mouse(SDL_MOUSEMOTION, 60, 30);
    mouse(SDL_MOUSEBUTTONUP, 70, 35);
    mouse(SDL_MOUSEMOTION, 80, 40);
    EXPECT_EQ(log, (Log{"began 0 (100,50)", "moved 0 (120,60)", "ended 0 (140,70)"}));
}

TEST_F(WindowInputTest, TouchArrivesOnceThoughSdlAlsoSendsItAsAMouse) {
    // What SDL sends for one tap of a touch screen: the finger, and a mouse made up from it.
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 250, 125, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f);
    mouse(SDL_MOUSEMOTION, 300, 125, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 7, 0.6f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 300, 125, SDL_TOUCH_MOUSEID);
    // The game's ids are not SDL's: the mouse is touch 0 and fingers count up from 1, so finger 7
    // is touch 1.
    EXPECT_EQ(log, (Log{"began 1 (500,250)", "moved 1 (600,250)", "ended 1 (600,250)"}));
}

TEST_F(WindowInputTest, SeveralFingersAreTellApartAndARepeatedDownIsIgnored) {
    finger(SDL_FINGERDOWN, 7, 0.1f, 0.2f);
    finger(SDL_FINGERDOWN, 9, 0.9f, 0.8f);
    finger(SDL_FINGERDOWN, 7, 0.1f, 0.2f);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    finger(SDL_FINGERUP, 9, 0.9f, 0.8f);
    finger(SDL_FINGERUP, 7, 0.1f, 0.2f);
    mouse(SDL_MOUSEBUTTONUP, 5, 5);
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);  // the same finger again is a new touch
    // An id is not used again after its finger lifts: finger 7 was touch 1, finger 9 took 2, and
    // finger 7 comes back as touch 3.
    EXPECT_EQ(log, (Log{"began 1 (100,100)", "began 2 (900,400)", "began 0 (10,10)", "ended 2 (900,400)",
                        "ended 1 (100,100)", "ended 0 (10,10)", "began 3 (500,250)"}));
}

TEST_F(WindowInputTest, TouchesThatBeginOnABarAreNotTheGames) {
    // Bars of 250 pixels at each side; pixels of the shown part run from 250 to 750.
    view.showOnly(Rect(250, 0, 500, 500));
    mouse(SDL_MOUSEBUTTONDOWN, 60, 100);  // 120 pixels from the left: a bar
    // At 400 pixels this is inside the shown part, but a press that began on a bar stays unheard
    // until it ends.
    mouse(SDL_MOUSEMOTION, 200, 100);
    mouse(SDL_MOUSEBUTTONUP, 200, 100);
    finger(SDL_FINGERDOWN, 7, 0.9f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.9f, 0.5f);
    finger(SDL_FINGERDOWN, 8, 0.3f, 0.5f);
    finger(SDL_FINGERMOTION, 8, 0.9f, 0.5f);  // once down, a finger may wander over a bar
    finger(SDL_FINGERUP, 8, 0.9f, 0.5f);
    // Finger 7 went down at pixel 900, on the right bar, and used up no id, so finger 8 is touch
    // 1.
    EXPECT_EQ(log, (Log{"began 1 (300,250)", "moved 1 (900,250)", "ended 1 (900,250)"}));
}

TEST_F(WindowInputTest, LosingFocusCancelsHeldTouchesAndTheirLiftingIsNotHeard) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 25);
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    mouse(SDL_MOUSEMOTION, 60, 30);
    log.clear();
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_EQ(log.size(), 2u);
    // A cancelled touch is reported where it was last seen, here after the move to (60, 30), and
    // not where it began.
    EXPECT_EQ(log[0], "cancelled 0 (120,60)");
    EXPECT_EQ(log[1], "cancelled 1 (500,250)");
    EXPECT_TRUE(view.getAllTouches().empty());
    log.clear();
    // The button and the finger are still down as far as SDL knows, so their events go on coming.
    // They belong to no touch any more and must not reach the game.
    mouse(SDL_MOUSEMOTION, 70, 30);
    mouse(SDL_MOUSEBUTTONUP, 70, 30);
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    mouse(SDL_MOUSEBUTTONDOWN, 50, 25);
    EXPECT_EQ(log, (Log{"began 0 (100,50)"}));
}

TEST_F(WindowInputTest, MinimisingIsTheBackgroundAndRestoringComesBackEachOnce) {
    mouse(SDL_MOUSEBUTTONDOWN, 50, 25);
    window(SDL_WINDOWEVENT_MINIMIZED);
    // SDL may send more than one event for the same change. The first one switches the state; a
    // further one that says the same is ignored, in either direction.
    window(SDL_WINDOWEVENT_HIDDEN);
    EXPECT_TRUE(input.isInBackground());
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);  // nothing reaches a game in the background
    mouse(SDL_MOUSEBUTTONDOWN, 50, 25);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_SHOWN);
    EXPECT_FALSE(input.isInBackground());
    window(SDL_WINDOWEVENT_SHOWN);
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    // The held touch is cancelled before the background call, so a game is not paused with a
    // finger still down. The press made in the background is not made up for on return.
    EXPECT_EQ(log, (Log{"began 0 (100,50)", "cancelled 0 (100,50)", "background", "foreground", "resized"}));
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyAndHeldKeysDoNotRepeat) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    key(SDL_KEYUP, SDLK_ESCAPE);
    // A key with no meaning for the game is dropped altogether; otherwise the log would show "key
    // other down".
    key(SDL_KEYDOWN, SDLK_q);
    EXPECT_EQ(log, (Log{"key back down", "key back up"}));
}

TEST_F(WindowInputTest, ClosingTheWindowAsksToQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    input.handle(e);
    window(SDL_WINDOWEVENT_CLOSE);
    // Both events ask, and the input does not merge them, so the quit callback has to stand being
    // called twice.
    EXPECT_EQ(log, (Log{"quit", "quit"}));
}

}  // namespace
}  // namespace marevo
