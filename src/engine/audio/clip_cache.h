// The decoded sound files, by name, and the worker thread that decodes them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace marevo {

class AudioOutput;

/// A file is known from its first request until it is unloaded. Its decoding becomes visible only when the main thread
/// lands it, never in the middle of a step. The output must outlive the cache.
class ClipCache {
public:
    enum class Status { Absent, Loading, Ready, Failed };
    using Callback = std::function<void(bool loaded)>;

    explicit ClipCache(AudioOutput& output);
    ~ClipCache();

    Status status(const std::string& file) const;
    /// Asks for a file to be decoded unless it is known already. False, with an error line, when the file is missing.
    bool request(const std::string& file);
    /// Called once when the decoding lands, with whether it worked. Only for a file that is loading.
    void whenLanded(const std::string& file, Callback callback);
    /// The decoded file, when it is ready.
    SoundClip* clip(const std::string& file);

    /// Takes the decodings that have finished, or with `waitForAll` every decoding asked for, and makes them ready.
    /// Returns the files that landed, in the order they were asked for, with their callbacks not yet called.
    struct Landed {
        std::string file;
        bool loaded = false;
        std::vector<Callback> callbacks;
    };
    std::vector<Landed> land(bool waitForAll);

    void unload(const std::string& file);
    void unloadAll();

private:
    struct Entry {
        Status status = Status::Loading;
        std::unique_ptr<SoundClip> clip;
        std::vector<Callback> callbacks;
    };
    struct Result {
        std::string file;
        std::unique_ptr<SoundClip> clip;  // null when it could not be decoded
    };

    void work();
    std::unique_ptr<SoundClip> decode(const std::string& file) const;

    AudioOutput& _output;
    std::map<std::string, Entry> _entries;

    // Shared with the worker, under _lock.
    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<std::string> _jobs;
    std::vector<Result> _results;
    int _unfinished = 0;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace marevo
