// One run of the player: the real engine off the screen on a stepped clock, and everything the run measures.
#pragma once

#include "engine/base/application.h"
#include "engine/base/geometry.h"
#include "engine/base/time_source.h"
#include "engine/io/image.h"
#include "framework/bridge/recording_host.h"
#include "json_line.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace marevo::playtest {

struct Options {
    std::string player = "expert";
    long seed = 1;
    int width = 1363, height = 768;
    std::string data;   // empty: a fresh temporary folder
    std::string shots;  // empty: no pictures
    bool draw = false;
};

/// Thrown out of any gesture when the scene has shown no progress for too long: the run is stuck.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Owns the off-screen view, the clock, the recording host and the log counter for one run, and steps the game. The
/// player never reaches the game through it: it only steps frames, takes pictures and keeps the figures.
class Session {
public:
    explicit Session(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Options& options() const { return _options; }
    /// This run's number among the runs of the process: a later run may sit where an earlier one sat in memory.
    int serial() const { return _serial; }
    RecordingHost& host() { return _host; }
    /// The player's own chance, apart from the game's generator, so that both repeat with the seed.
    std::mt19937& chance() { return _chance; }

    /// One step of the game. Throws `Stuck` when progress has not risen for a long stretch of game time.
    void step(int count = 1);
    /// What the player sees of the scene's progress; any rise counts as progress.
    void sawProgress(long progress);
    /// The game goes to the background for a moment and comes back, as when a child presses the home button: the
    /// fingers that are down are cancelled, and the game hears both, as it would from its window.
    void toBackgroundAndBack();
    /// The application that is played, told of going to the background; without one the frame loop only stops.
    void setApplication(std::unique_ptr<Application> game) { _game = std::move(game); }
    float gameSeconds() const { return _frames * kStepSeconds; }
    /// Error lines logged since the run began.
    int errors() const;
    /// A run made of several launches of the game, a session each, goes on from the launch before: its error lines
    /// still count, and its pictures and timings stay in the run's figures. The earlier session hands them over
    /// before it ends, since only one session can stand at a time.
    struct Handover;
    Handover handOver() const;
    void carryOn(Handover earlier);

    /// Marks the start and end of a step of play (a mini-game, a screen) for the pictures.
    void beginStep(const std::string& name);
    void endStep();
    /// A screen seen by a player that follows screens: one other than `current` ends the step of `current` and
    /// begins its own, and becomes `current`; the same one again changes nothing.
    void stepToScreen(std::string& current, const std::string& name);
    /// Writes the contact sheet of every picture taken; the path, or empty without `--shots`.
    std::string writeContactSheet(const std::string& runName);

    /// Nodes alive and texture memory now, as a run records them on its returns to the island.
    struct Memory {
        int nodes;
        double textureMb;
    };
    static Memory memoryNow();
    /// Adds the figures taken with `noteMemory` as the pairs "nodes_alive" and "texture_mb".
    void noteMemory() { _memory.push_back(memoryNow()); }
    void addMemoryFigures(JsonLine& line) const;

    /// Time of building a page, for `load_ms_max`.
    void noteLoadMilliseconds(double ms) { _loadMs.push_back(ms); }
    /// Adds the figures of `--draw` to the run's line; nothing without it.
    void addDrawFigures(JsonLine& line);
    /// Ends a run's line the same way for every command: its game time, the toddler's mashes, the contact sheet,
    /// where it got stuck, the error lines and the figures of `--draw`; prints it and answers the exit status.
    int finishRun(JsonLine& line, int mashes, const std::string& runName, const std::string& stuck);

    /// A small copy of a picture for the contact sheet.
    struct Shot {
        std::string label;
        Image image;
    };
    struct Handover {
        int errorsBefore = 0;
        int stepNumber = 0;
        std::vector<Shot> sheet;
        std::vector<double> frameMs, cpuMs, loadMs;
    };

private:
    void capture(const std::string& label);
    void keepMiddleCandidate();

    Options _options;
    SteppedTime _time;
    RecordingHost _host;
    std::unique_ptr<Application> _game;
    std::mt19937 _chance;
    std::string _dataFolder;
    bool _ownsDataFolder = false;
    uint64_t _frames = 0;
    int _serial = 0;
    int _errorsBefore = 0;
    long _bestProgress = -1;
    uint64_t _lastProgressFrame = 0;

    // Pictures of the current step: its start, a few evenly spaced candidates for its middle, its end.
    std::string _stepName;
    int _stepNumber = 0;
    uint64_t _stepStart = 0;
    uint64_t _candidateStride = 1;
    std::vector<std::pair<uint64_t, Image>> _candidates;
    std::vector<Shot> _sheet;  // small copies for the contact sheet

    std::vector<Memory> _memory;
    std::vector<double> _frameMs, _cpuMs, _loadMs;
};

}  // namespace marevo::playtest
