#include "session.h"

#include "commands.h"
#include "contact_sheet.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene/view.h"
#include "framework/utils/gx_utils.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace marevo::playtest {

namespace {

constexpr const char* kSettingsFile = "settings.txt";

// A run that shows no progress for this much game time is stuck.
constexpr float kStuckSeconds = 90;
// The middle of a step is chosen from at most this many evenly spaced pictures.
constexpr size_t kMiddleCandidates = 8;
// Full-screen blended pictures drawn to measure the machine.
constexpr int kScreenSamples = 30;
// Sorts before anything a scene queues, so that it runs when the rasteriser starts.
constexpr float kFirstGlobalZ = -1e30f;
constexpr double kBytesPerMb = 1024.0 * 1024.0;
// A page of the contact sheet holds this many pictures, sixteen rows of four.
constexpr size_t kPicturesPerSheet = 64;
// How long a trip to the background lasts on the world's clock.
constexpr float kAwaySeconds = 3;
// The host's question for the folder of pictures that the game makes, such as a dish's photograph; as on the
// desktop, it lies in the folder of saved progress.
constexpr int kTemporaryFolderAction = 40;
constexpr const char* kPicturesFolder = "pictures/";
// The host's question for the album's folder, where a snapshot that the player keeps is saved.
constexpr int kAlbumFolderAction = 5;
constexpr const char* kAlbumFolder = "album/";

std::atomic<int> gErrors = 0;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

}  // namespace

Session::Session(const Options& options) : _options(options), _time(options.seed), _chance(options.seed) {
    static int runs = 0;
    _serial = ++runs;
    // Every error line counts against the run, and still reaches stderr so that it can be read.
    setLogSink([](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) ++gErrors;
        if (level != LogLevel::Debug) std::fprintf(stderr, "%s\n", text.c_str());
    });
    _errorsBefore = gErrors;
    setTimeSource(&_time);
    seedRandom(options.seed);

    _dataFolder = options.data;
    if (_dataFolder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            _dataFolder = pattern, _ownsDataFolder = true;
        else
            throw std::runtime_error("no temporary data folder could be made");
    }
    std::filesystem::create_directories(_dataFolder);
    Files::instance().setWritablePath(_dataFolder);
    // The store of settings follows the run's folder: a run after another in the same process keeps its own.
    Settings::instance().open((std::filesystem::path(_dataFolder) / kSettingsFile).string());
    const std::string pictures = (std::filesystem::path(_dataFolder) / kPicturesFolder).string();
    std::filesystem::create_directories(pictures);
    _host.answer(kTemporaryFolderAction, pictures);
    const std::string album = (std::filesystem::path(_dataFolder) / kAlbumFolder).string();
    std::filesystem::create_directories(album);
    _host.answer(kAlbumFolderAction, album);
    Files::instance().setSearchPaths({MAREVO_ASSETS});

    View::Options view;
    view.offscreen = true;
    view.vsync = false;
    view.width = options.width, view.height = options.height;
    std::unique_ptr<View> made = View::create(view);
    if (!made) throw std::runtime_error("no off-screen GL ES 2 context");
    Director::instance().setView(std::move(made));
    Director::instance().setRasterizing(options.draw);
    GXUtils::setHost(&_host);
}

Session::~Session() {
    GXUtils::setHost(nullptr);
    // The game goes after the director, which may still hold its tasks.
    Director::instance().reset();
    drainAutoreleasePool();
    _game.reset();
    setTimeSource(nullptr);
    setLogSink({});
    if (_ownsDataFolder) std::filesystem::remove_all(_dataFolder);
}

int Session::errors() const { return gErrors - _errorsBefore; }

Session::Handover Session::handOver() const { return {_errorsBefore, _stepNumber, _sheet, _frameMs, _cpuMs, _loadMs}; }

void Session::carryOn(Handover earlier) {
    _errorsBefore = earlier.errorsBefore;
    _stepNumber = earlier.stepNumber;
    _sheet.insert(_sheet.begin(), earlier.sheet.begin(), earlier.sheet.end());
    _frameMs.insert(_frameMs.begin(), earlier.frameMs.begin(), earlier.frameMs.end());
    _cpuMs.insert(_cpuMs.begin(), earlier.cpuMs.begin(), earlier.cpuMs.end());
    _loadMs.insert(_loadMs.begin(), earlier.loadMs.begin(), earlier.loadMs.end());
}

void Session::step(int count) {
    Director& director = Director::instance();
    for (int i = 0; i < count; ++i) {
        if (!_options.draw) {
            director.stepFrame();
        } else {
            const auto start = std::chrono::steady_clock::now();
            double cpu = -1;
            director.getRenderer().addCustom(kFirstGlobalZ, [&] { cpu = millisecondsSince(start); });
            director.stepFrame();
            glFinish();
            _frameMs.push_back(millisecondsSince(start));
            if (cpu >= 0) _cpuMs.push_back(cpu);
        }
        ++_frames;
        if (!_stepName.empty()) keepMiddleCandidate();
        if (_frames - _lastProgressFrame > static_cast<uint64_t>(kStuckSeconds / kStepSeconds))
            throw Stuck(fmt::format("no progress for {:.0f} s of game time (at {:.1f} s, in \"{}\")", kStuckSeconds,
                                    gameSeconds(), _stepName));
    }
}

void Session::sawProgress(long progress) {
    if (progress <= _bestProgress) return;
    _bestProgress = progress;
    _lastProgressFrame = _frames;
}

void Session::toBackgroundAndBack() {
    Director& director = Director::instance();
    View& view = *director.getView();
    std::vector<int> ids;
    std::vector<Vec2> pixels;
    for (Touch* touch : view.getAllTouches())
        ids.push_back(touch->getId()), pixels.push_back(view.toPixel(touch->getLocation()));
    if (!ids.empty()) view.handleTouchesCancel(ids, pixels);
    if (_game)
        _game->applicationDidEnterBackground();
    else
        director.stopAnimation();
    Settings::instance().flushPending();
    // The world's clock goes on while the game is away; the game's steps do not.
    _time.advance(kAwaySeconds);
    if (_game)
        _game->applicationWillEnterForeground();
    else
        director.startAnimation();
}

void Session::beginStep(const std::string& name) {
    _stepName = name;
    ++_stepNumber;
    _stepStart = _frames;
    _candidateStride = 1;
    _candidates.clear();
    capture("start");
}

void Session::stepToScreen(std::string& current, const std::string& name) {
    if (name == current) return;
    endStep();
    beginStep(name);
    current = name;
}

void Session::keepMiddleCandidate() {
    if (_options.shots.empty()) return;
    const uint64_t age = _frames - _stepStart;
    if (age == 0 || age % _candidateStride != 0) return;
    if (_candidates.size() == kMiddleCandidates) {
        // Keep every second one and space the next ones twice as far.
        std::vector<std::pair<uint64_t, Image>> kept;
        for (size_t i = 1; i < _candidates.size(); i += 2) kept.push_back(std::move(_candidates[i]));
        _candidates = std::move(kept);
        _candidateStride *= 2;
        if (age % _candidateStride != 0) return;
    }
    if (std::optional<Image> picture = Director::instance().captureScreen()) _candidates.emplace_back(age, *picture);
}

void Session::endStep() {
    if (_stepName.empty()) return;
    const uint64_t middle = (_frames - _stepStart) / 2;
    auto nearest = std::min_element(_candidates.begin(), _candidates.end(), [&](const auto& a, const auto& b) {
        return std::llabs(static_cast<long long>(a.first - middle)) <
               std::llabs(static_cast<long long>(b.first - middle));
    });
    if (nearest != _candidates.end() && !_options.shots.empty()) {
        const std::string path = fmt::format("{}/{:02d}-{}-middle.png", _options.shots, _stepNumber, _stepName);
        nearest->second.save(path);
        _sheet.push_back({fmt::format("{} middle", _stepName), shrinkForSheet(nearest->second)});
    }
    capture("end");
    _candidates.clear();
    _stepName.clear();
}

void Session::capture(const std::string& label) {
    if (_options.shots.empty()) return;
    std::filesystem::create_directories(_options.shots);
    std::optional<Image> picture = Director::instance().captureScreen();
    if (!picture) return;
    picture->save(fmt::format("{}/{:02d}-{}-{}.png", _options.shots, _stepNumber, _stepName, label));
    _sheet.push_back({fmt::format("{} {}", _stepName, label), shrinkForSheet(*picture)});
}

std::string Session::writeContactSheet(const std::string& runName) {
    if (_options.shots.empty() || _sheet.empty()) return {};
    // A long run's pictures go on several pages, each small enough to save and to look at; the line names the first.
    std::string first;
    for (size_t start = 0, page = 1; start < _sheet.size(); start += kPicturesPerSheet, ++page) {
        std::vector<Image> pictures;
        for (size_t i = start; i < std::min(_sheet.size(), start + kPicturesPerSheet); ++i)
            pictures.push_back(_sheet[i].image);
        const std::string path = page == 1 ? fmt::format("{}/{}-sheet.png", _options.shots, runName)
                                           : fmt::format("{}/{}-sheet-{}.png", _options.shots, runName, page);
        if (!contactSheet(pictures).save(path)) logError("playtest: the contact sheet {} could not be written", path);
        if (page == 1) first = path;
    }
    return first;
}

Session::Memory Session::memoryNow() {
    drainAutoreleasePool();
    return {static_cast<int>(Node::aliveCount()), static_cast<double>(Texture::bytesAlive()) / kBytesPerMb};
}

void Session::addMemoryFigures(JsonLine& line) const {
    std::vector<int> nodes, megabytes;
    for (const Memory& m : _memory) nodes.push_back(m.nodes), megabytes.push_back(static_cast<int>(m.textureMb + 0.5));
    line.add("nodes_alive", nodes).add("texture_mb", megabytes);
}

int Session::finishRun(JsonLine& line, int mashes, const std::string& runName, const std::string& stuck) {
    line.add("seconds", gameSeconds(), 1);
    if (_options.player == "toddler") line.add("mashes", static_cast<long>(mashes));
    const std::string sheet = writeContactSheet(runName);
    if (!sheet.empty()) line.add("sheet", sheet);
    if (!stuck.empty()) line.add("stuck", stuck);
    line.add("errors", static_cast<long>(errors()));
    addDrawFigures(line);
    std::printf("%s\n", line.str().c_str());
    std::fflush(stdout);
    return stuck.empty() && errors() == 0 ? 0 : kRunFailed;
}

void Session::addDrawFigures(JsonLine& line) {
    if (!_options.draw) return;
    // One full-screen blended picture, drawn on its own, is the unit that makes frame times comparable.
    Renderer& renderer = Director::instance().getRenderer();
    RefPtr<ColorLayer> veil = ColorLayer::create(Color4{255, 255, 255, 128});
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kScreenSamples; ++i) {
        veil->visit(renderer, Affine(), kTransformDirty);
        renderer.render();
    }
    glFinish();
    const double screen = millisecondsSince(start) / kScreenSamples;
    const double load = _loadMs.empty() ? 0 : *std::max_element(_loadMs.begin(), _loadMs.end());
    line.add("frame_ms_p99", percentile99(_frameMs), 1)
        .add("cpu_ms_p99", percentile99(_cpuMs), 2)
        .add("screen_ms", screen, 2)
        .add("load_ms_max", load, 0);
}

}  // namespace marevo::playtest
