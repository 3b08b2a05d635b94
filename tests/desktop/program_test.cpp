/*
 * Runs the whole desktop program inside the test process and checks its exit status, its two
 * output streams and what the game is told on the way. run() takes the place of main. The tests of
 * a failing start expect a single line on standard error; the others register a small Application
 * that ends the program by raising SIGTERM from a scheduled callback. The factory and the
 * environment variables belong to the whole process, so a test takes its factory away after the
 * run, and a test that depends on the video driver sets that up itself.
 */
#include "desktop/program.h"

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/io/settings.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/paths.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace marevo {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome run(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "marevo");
    std::ostringstream out, err;
    const int status = runDesktop(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {status, out.str(), err.str()};
}

// One line on standard error, nothing else, and no error logged besides.
void expectOneLine(const Outcome& outcome, int status, const std::string& mentions) {
    EXPECT_EQ(outcome.status, status);
    EXPECT_EQ(outcome.out, "");
    // Must stop here on empty text: find() would give npos and size() - 1 would wrap round to the
    // same value, so the next check would pass.
    ASSERT_FALSE(outcome.err.empty());
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    EXPECT_NE(outcome.err.find(mentions), std::string::npos) << outcome.err;
    EXPECT_EQ(loggedErrorCount(), 0);
}

// Status 2 is for a wrong command line; a start that fails later, as in the tests below, gives 1.
TEST(Program, BadOptionEndsWithOneLine) { expectOneLine(run({"--size", "800x800"}), 2, "--size 800x800"); }

TEST(Program, HelpGoesToStandardOutput) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--assets"), std::string::npos);
    EXPECT_EQ(help.err, "");
}

TEST(Program, MissingAssetPackEndsWithOneLine) {
    test::TempFolder empty;
    const std::string folder = empty.path().string();
    expectOneLine(run({"--assets", folder.c_str()}), 1, "no asset pack in " + folder);
}

// Gives a test a folder that passes for an asset pack and the path of a data folder that is not
// there yet, so the program has to make it.
class ProgramWithPack : public ::testing::Test {
protected:
    void SetUp() override { pack.write("base/none.png", "not read before the window opens"); }
    // The pointers returned point into packPath and dataPath. They hold until folders() is called
    // again or the fixture goes.
    std::vector<const char*> folders() {
        packPath = pack.path().string();
        dataPath = (data.path() / "progress").string();
        return {"--assets", packPath.c_str(), "--data", dataPath.c_str()};
    }
    test::TempFolder pack, data;
    std::string packPath, dataPath;
};

TEST_F(ProgramWithPack, NoDisplayEndsWithOneLine) {
    // Neither an off-screen surface nor nothing at all stands in for a missing display.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    expectOneLine(run(folders()), 1, "cannot open a window: no display");
    // The data folder is made before the window is tried, so it is there even though the start
    // failed.
    EXPECT_TRUE(fs::is_directory(dataPath));
}

TEST_F(ProgramWithPack, UnknownVideoDriverEndsWithOneLine) {
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    expectOneLine(run(folders()), 1, "no-such-display");
}

// A game that goes to the background and back, then is told to end as a desktop would tell it.
class TripAndEnd final : public Application {
public:
    // Kept by the test and not by the application, so it can be read after the run. The starting
    // values are ones the test would refuse, so a callback that never came shows up as a failure.
    struct Seen {
        int frames = 0, backgrounds = 0, foregrounds = 0;
        int framesAtBackground = -1, framesAtForeground = -1;
        bool settingsOnDiskBeforeBackground = true, settingsOnDiskInBackground = false;
        double secondsFromFirstToLastFrame = 0;
    };
    TripAndEnd(Seen& seen, fs::path settings) : _seen(seen), _settings(std::move(settings)) {}

    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        scene->schedule([this](float) { tick(); }, "tick");
        Director::instance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        ++_seen.backgrounds;
        _seen.framesAtBackground = _seen.frames;
        Director::instance().stopAnimation();
        // What a game keeps on leaving: asked to be written, and written by the host before it sleeps.
        Settings::instance().setInt("trip", 1);
        Settings::instance().flush();
        // Expected to be false, since flush() does not write the file by itself. The same path is
        // looked at again on the way to the foreground.
        _seen.settingsOnDiskBeforeBackground = fs::exists(_settings);
        // Queued already here, because no tick runs while the animation is stopped and nothing
        // else in the test would bring the game back.
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }
    void applicationWillEnterForeground() override {
        ++_seen.foregrounds;
        _seen.framesAtForeground = _seen.frames;
        _seen.settingsOnDiskInBackground = fs::exists(_settings);
        Director::instance().startAnimation();
    }

private:
    // Drives the whole trip: frame 5 asks to be minimised, the count stands at 5 on the return,
    // and frame 5 + 3 = 8 ends the program. The program has to catch SIGTERM, whose default action
    // would kill the test process.
    void tick() {
        ++_seen.frames;
        const auto now = std::chrono::steady_clock::now();
        if (_seen.frames == 1) _first = now;
        _seen.secondsFromFirstToLastFrame = std::chrono::duration<double>(now - _first).count();
        if (_seen.frames == kMinimiseAt) pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        if (_seen.foregrounds > 0 && _seen.frames == _seen.framesAtForeground + kFramesAfterReturn) {
            std::raise(SIGTERM);
        }
    }
    // The window is found through the current GL context, so this has to be called on the thread
    // that draws. SDL copies the event into its queue, so a local one will do.
    static void pushWindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&e);
    }

    static constexpr int kMinimiseAt = 5, kFramesAfterReturn = 3;
    Seen& _seen;
    fs::path _settings;
    std::chrono::steady_clock::time_point _first;
};

TEST_F(ProgramWithPack, MinimisingPausesTheGameAndTermEndsItCleanly) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TripAndEnd::Seen seen;
    // Has to come before the run, since it fills dataPath, which the factory reads when the
    // program calls it.
    const std::vector<const char*> arguments = folders();
    Application::registerFactory(
        [&] { return std::make_unique<TripAndEnd>(seen, fs::path(dataPath) / "settings.txt"); });
    const Outcome outcome = run(arguments);
    // The factory refers to locals of this test, so it must not stay registered after they are
    // gone.
    Application::registerFactory({});

    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(seen.backgrounds, 1);
    EXPECT_EQ(seen.foregrounds, 1);
    EXPECT_EQ(seen.framesAtBackground, 5);
    EXPECT_EQ(seen.framesAtForeground, seen.framesAtBackground) << "the game ran in the background";
    EXPECT_FALSE(seen.settingsOnDiskBeforeBackground);
    EXPECT_TRUE(seen.settingsOnDiskInBackground) << "going to the background writes the settings";
    EXPECT_EQ(seen.frames, 8);
    // Steps come at the display's pace, not as fast as they can: seven of them take about 7/60 s, at the least
    // three quarters of that, since a step may begin a quarter of a step early.
    EXPECT_GE(seen.secondsFromFirstToLastFrame, 7 * 0.75 / 60);
    EXPECT_EQ(Director::instance().getView(), nullptr) << "the director was not reset";
    EXPECT_EQ(loggedErrorCount(), 0);
}

// A game that looks at the buffers its window was made with and ends.
class LooksAtItsContext final : public Application {
public:
    LooksAtItsContext(GLContextAttributes asked, int& stencil, int& depth)
        : _asked(asked), _stencil(stencil), _depth(depth) {}
    GLContextAttributes getGLContextAttributes() const override { return _asked; }
    bool applicationDidFinishLaunching() override {
        // SDL answers for the current context, so the sizes have to be read while the window is
        // open; the references carry them out to the test.
        SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &_stencil);
        SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &_depth);
        Scene* scene = Scene::create();
        scene->schedule([](float) { std::raise(SIGTERM); }, "end");
        Director::instance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    GLContextAttributes _asked;
    int& _stencil;
    int& _depth;
};

TEST_F(ProgramWithPack, TheWindowIsMadeWithTheBuffersTheGameAsksFor) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Case {
        int depth, stencil;
    };
    // The second case shows that a game that asks for no depth or stencil gets none, and not just
    // at least what it asked for.
    for (const Case& c : {Case{24, 8}, Case{0, 0}}) {
        // No buffer has -1 bits, so a value left as it was means the game never started.
        int stencil = -1, depth = -1;
        GLContextAttributes asked;
        asked.depth = c.depth;
        asked.stencil = c.stencil;
        Application::registerFactory([&] { return std::make_unique<LooksAtItsContext>(asked, stencil, depth); });
        const Outcome outcome = run(folders());
        Application::registerFactory({});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(stencil, c.stencil);
        EXPECT_EQ(depth, c.depth);
    }
}

}  // namespace
}  // namespace marevo
