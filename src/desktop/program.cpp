#include "desktop/program.h"

#include "desktop/desktop_host.h"
#include "desktop/engine_demo.h"
#include "desktop/frame_clock.h"
#include "desktop/options.h"
#include "desktop/window_loss.h"
#include "desktop/window_view.h"
#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/scene/director.h"
#include "framework/utils/gx_utils.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace marevo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "marevo";
// Where `cmake --install` puts the pack, from the prefix.
constexpr const char* kInstalledPack = "share/marevo/assets";
// In the background the loop only waits for the window to come back, and looks this often whether it must end.
constexpr int kBackgroundWaitMilliseconds = 100;

// Set by a signal, which any of the program's threads may take: a lock-free atomic, safe in a handler and seen by the
// frame loop on the main thread.
std::atomic<bool> endAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void askToEnd(int) { endAsked.store(true, std::memory_order_relaxed); }

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

/// Runs the game until it ends, in fixed steps, drawing only the last step of each frame.
class FrameLoop {
public:
    explicit FrameLoop(WindowView& view) : _view(view) {}

    void run() {
        Director& director = Director::instance();
        auto last = std::chrono::steady_clock::now();
        while (!endAsked.load(std::memory_order_relaxed) && _view.pollEvents()) {
            if (_view.isInBackground() || !director.isAnimating()) {
                _view.waitForEvent(kBackgroundWaitMilliseconds);
                _clock.reset();
                last = std::chrono::steady_clock::now();
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            const int steps = _clock.advance(std::chrono::duration<double>(now - last).count());
            last = now;
            if (steps == 0) {
                // Rounded up: a step may start a little early, but a loop that does not sleep burns a core.
                SDL_Delay(static_cast<Uint32>(std::ceil(_clock.untilNextStep() * 1000)));
                continue;
            }
            for (int step = 1; step <= steps; ++step) {
                director.setRasterizing(step == steps);
                director.stepFrame();
            }
            // What the frame asked to keep reaches the disk whole.
            Settings::instance().flushPending();
        }
    }

private:
    WindowView& _view;
    FrameClock _clock;
};

void toBackground(Application& game) {
    game.applicationDidEnterBackground();
    Settings::instance().flushPending();
}

// The game goes after the director, which may still hold its tasks, and what it keeps on going is written too.
void end(std::unique_ptr<Application>& game) {
    Settings::instance().flushPending();
    Audio::instance().stopAll();
    Director::instance().reset();
    game.reset();
    GXUtils::setHost(nullptr);
    Settings::instance().flushPending();
    SDL_Quit();
}

}  // namespace

std::vector<std::string> assetPackCandidates(const std::string& programPath) {
    std::vector<std::string> candidates;
    // A program found on PATH has only its bare name in argv[0]; the kernel knows its real file.
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) program = fs::weakly_canonical(programPath, error);
    if (!error && program.has_parent_path()) {
        const fs::path folder = program.parent_path();
        candidates.push_back((folder / "assets").string());
        candidates.push_back((folder.parent_path() / "assets").string());
        candidates.push_back((folder.parent_path() / kInstalledPack).string());
    }
    candidates.push_back(MAREVO_ASSETS);
    return candidates;
}

int runDesktop(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = parseOptions(argc, argv);
    if (!parsed.options) {
        (parsed.status == 0 ? out : err) << parsed.text << (parsed.status == 0 ? "" : "\n");
        return parsed.status;
    }
    const DesktopOptions& options = *parsed.options;

    const std::string pack = findAssetPack(options.assets, assetPackCandidates(argc > 0 ? argv[0] : ""));
    if (pack.empty()) {
        err << kProgram << ": no asset pack in "
            << (options.assets.empty() ? std::string(MAREVO_ASSETS) : options.assets)
            << " (scripts/play bakes it; --assets DIR names another)\n";
        return 1;
    }
    const std::string data = options.data.empty() ? defaultDataFolder(environment) : options.data;
    if (data.empty()) {
        err << kProgram << ": no folder for progress, as HOME is not set; name one with --data DIR\n";
        return 1;
    }
    std::error_code error;
    fs::create_directories(data, error);
    if (error || !fs::is_directory(data)) {
        err << kProgram << ": cannot make the folder for progress " << data << " (" << error.message() << ")\n";
        return 1;
    }
    Files::instance().setSearchPaths({withSlash(pack)});
    Files::instance().setWritablePath(withSlash(data));
    DesktopHost::Folders folders = DesktopHost::defaultFolders(options.data);
    folders.data = data;
    DesktopHost host(folders);
    GXUtils::setHost(&host);

    // Set before SDL starts, so that SDL keeps its hands off these two.
    std::signal(SIGTERM, askToEnd);
    std::signal(SIGINT, askToEnd);
    // A window destroyed from outside ends the loop as a closed one does; a connection to the screen cut off ends
    // the program at once, with what the last frame kept on the disk.
    window_loss::watchErrors([] { Settings::instance().flushPending(); });

    std::unique_ptr<Application> game = Application::createRegistered();
    if (!game) game = std::make_unique<EngineDemo>();
    std::string failure;
    auto view = WindowView::open(
        {.size = options.size, .fullscreen = options.fullscreen, .context = game->getGLContextAttributes()},
        {.background = [&game] { toBackground(*game); },
         .foreground = [&game] { game->applicationWillEnterForeground(); }},
        failure);
    if (!view) {
        err << kProgram << ": " << failure << "\n";
        GXUtils::setHost(nullptr);
        SDL_Quit();
        return 1;
    }
    WindowView& window = *view;
    Director::instance().setView(std::move(view));
    if (!game->applicationDidFinishLaunching()) {
        err << kProgram << ": the game could not start\n";
        end(game);
        return 1;
    }
    // The splash draws nothing: the title stays until the game tells the host that its first scene is up.
    host.showTitle();
    FrameLoop(window).run();
    end(game);
    return 0;
}

}  // namespace marevo
