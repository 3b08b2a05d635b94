/*
 * Decodes sound files on one worker thread and keeps the clips for the main thread. request queues
 * a job, work decodes it and puts down a result, and land moves results into _entries, which the
 * worker does not touch. _lock guards what both sides share: the jobs, the results, the count of
 * unfinished jobs and the stop flag. Clips are released through the output, so the output must
 * outlive the cache.
 */
#include "engine/audio/clip_cache.h"

#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/base/running_thread.h"
#include "engine/io/files.h"

namespace marevo {

ClipCache::ClipCache(AudioOutput& output) : _output(output), _worker(runningThread([this] { work(); })) {}

ClipCache::~ClipCache() {
    {
        const std::lock_guard lock(_lock);
        _stopping = true;
        // Queued jobs are dropped, but a decoding already under way is finished before join
        // returns.
        _jobs.clear();
    }
    _changed.notify_all();
    _worker.join();
    unloadAll();
    // These were decoded but never landed, so no entry holds their clips.
    for (Result& result : _results) {
        if (result.clip) _output.release(*result.clip);
    }
}

ClipCache::Status ClipCache::status(const std::string& file) const {
    const auto found = _entries.find(file);
    return found == _entries.end() ? Status::Absent : found->second.status;
}

bool ClipCache::request(const std::string& file) {
    // True for a file that failed as well; it is decoded again only after an unload.
    if (_entries.contains(file)) return true;
    if (Files::instance().fullPath(file).empty()) {
        logError("sound file not found: {}", file);
        return false;
    }
    _entries[file] = Entry{};
    {
        const std::lock_guard lock(_lock);
        _jobs.push_back(file);
        ++_unfinished;
    }
    _changed.notify_all();
    return true;
}

void ClipCache::whenLanded(const std::string& file, Callback callback) {
    const auto found = _entries.find(file);
    if (found != _entries.end() && found->second.status == Status::Loading) {
        found->second.callbacks.push_back(std::move(callback));
    }
}

SoundClip* ClipCache::clip(const std::string& file) {
    const auto found = _entries.find(file);
    return found != _entries.end() && found->second.status == Status::Ready ? found->second.clip.get() : nullptr;
}

std::vector<ClipCache::Landed> ClipCache::land(bool waitForAll) {
    std::vector<Result> results;
    {
        std::unique_lock lock(_lock);
        // The count includes the job being decoded right now, which an empty queue would not show.
        if (waitForAll) _changed.wait(lock, [this] { return _unfinished == 0; });
        results.swap(_results);
    }
    std::vector<Landed> landed;
    for (Result& result : results) {
        const auto found = _entries.find(result.file);
        // Unloaded while it was decoding, or decoded twice after an unload: this result is not wanted.
        if (found == _entries.end() || found->second.status != Status::Loading) {
            if (result.clip) _output.release(*result.clip);
            continue;
        }
        Entry& entry = found->second;
        const bool loaded = result.clip != nullptr;
        if (!loaded) logError("sound file cannot be decoded: {}", result.file);
        entry.status = loaded ? Status::Ready : Status::Failed;
        entry.clip = std::move(result.clip);
        landed.push_back({result.file, loaded, std::exchange(entry.callbacks, {})});
    }
    return landed;
}

void ClipCache::unload(const std::string& file) {
    const auto found = _entries.find(file);
    if (found == _entries.end()) return;
    if (found->second.clip) _output.release(*found->second.clip);
    // unloadAll passes the entry's own key as file, so file must not be read after this erase.
    _entries.erase(found);
}

void ClipCache::unloadAll() {
    while (!_entries.empty()) unload(_entries.begin()->first);
}

void ClipCache::work() {
    std::unique_lock lock(_lock);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping) return;
        const std::string file = std::move(_jobs.front());
        _jobs.pop_front();
        // Decoding runs unlocked, so that request and a land that does not wait are not held up by
        // it.
        lock.unlock();
        std::unique_ptr<SoundClip> clip = decode(file);
        lock.lock();
        _results.push_back({file, std::move(clip)});
        // Counted down under the same lock that adds the result, so a land waiting for zero misses
        // none.
        --_unfinished;
        _changed.notify_all();
    }
}

// Runs on the worker thread. Null stands for a file that cannot be read, cannot be decoded or is
// refused by the output; land turns it into Failed.
std::unique_ptr<SoundClip> ClipCache::decode(const std::string& file) const {
    const std::optional<std::string> bytes = Files::instance().read(file);
    if (!bytes) return nullptr;
    std::optional<SoundClip> decoded = decodeMp3(*bytes, _output.needsSamples());
    if (!decoded || !_output.prepare(*decoded)) return nullptr;
    return std::make_unique<SoundClip>(std::move(*decoded));
}

}  // namespace marevo
