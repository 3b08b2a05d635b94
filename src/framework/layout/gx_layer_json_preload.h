// The preloader: parses layout files on two worker threads and brings their pictures and skeletons into the caches
// before the screen that needs them is built.
#pragma once

#include "engine/base/ref.h"
#include "engine/skeleton/atlas.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace marevo {

class GXLayoutNodeKinds;
class Texture;
struct PreloadJsonResourceInfo;

/// Called on the main thread when a request is done, with its file and its user data.
using GXPreloadCallback = std::function<void(const std::string& file, void* userData)>;

/// One queued request: a layout file, or a skeleton with its atlas.
struct PreloadInfo {
    std::string file;
    std::string atlas;  // empty for a layout
    void* userData = nullptr;
    GXPreloadCallback callback;
    /// Set for the second stage of a request, which loads the skeletons it found.
    PreloadJsonResourceInfo* resourceInfo = nullptr;
    /// Whom the second stage loads skeleton data through, taken on the main thread.
    std::shared_ptr<GXLayoutNodeKinds> kinds;
    /// Its place among all requests, given when it is queued: answers are taken in this order.
    uint64_t order = 0;
};

/// What one request needs. It belongs to one thread at a time: the worker that fills it, then the main thread, then
/// perhaps a worker again for its skeletons.
struct PreloadJsonResourceInfo {
    std::unique_ptr<PreloadInfo> request;
    /// Only files that exist.
    std::set<std::string> images;
    /// Skeleton file to atlas file.
    std::map<std::string, std::string> skeletons;
    std::set<std::string> nestedLayouts;
    bool done = false;

    void addImage(const std::string& path);
    void addImage(const char* path) { addImage(std::string(path ? path : "")); }
};

/// The process-wide preloader. Requests go to two workers through a queue that they wait on; results come back
/// through a second queue, which a main-thread timer drains one result a frame in the order the requests were
/// queued, however the workers' speeds fall. Pictures load through the texture
/// cache's own asynchronous loading, one result at a time, and textures are made on the main thread only. Each
/// request posts "AsyncPreloadStartNotification" when queued and "AsyncPreloadCompleteNotification" when done,
/// also when its file is missing or broken; nested layouts found in a file are requests of their own.
class GXLayerJsonPreload : public Ref {
public:
    static constexpr const char* kStartNotification = "AsyncPreloadStartNotification";
    static constexpr const char* kCompleteNotification = "AsyncPreloadCompleteNotification";

    /// Made on first use, on the main thread; its workers run for the rest of the process, its requests until the
    /// director is reset.
    static GXLayerJsonPreload* getInstance();

    void asyncPreload(const std::string& file, void* userData, GXPreloadCallback callback);
    void asyncPreloadSpine(const std::string& skeletonFile, const std::string& atlasFile, void* userData,
                           GXPreloadCallback callback);
    /// Queues a request, which the preloader then owns.
    void asyncPreload(PreloadInfo* request);
    /// Requests queued, being parsed or waiting for the timer; not those whose pictures are loading.
    int getTaskCount() const { return _taskCount; }

    // ---- Workers ----
    static void parseJson(PreloadJsonResourceInfo* info);
    static void parseSpineJson(PreloadJsonResourceInfo* info);
    /// The page pictures of an atlas: each non-empty line after an empty one. Always true.
    static bool parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo* info);

    // ---- Main thread ----
    void doCallback(PreloadJsonResourceInfo* info);
    void onCheckPreloadTimer(float seconds);
    void onAsyncLoadImageCallback(Texture* texture);
    void onAsyncLoadImageFailCallback();
    void onAsyncLoadImageAllCompleted(float seconds);

    /// An atlas page loader for worker threads: each page's texture is made on the main thread, which the worker
    /// waits for. On the main thread it loads at once.
    static AtlasPageLoader& workerPageLoader();

private:
    GXLayerJsonPreload();
    void parseJsonThreadRun();
    // Until every request given so far is answered, running what the workers hand the main thread meanwhile.
    void waitForWorkers();
    // When the director lets its scenes and timers go: nothing of that launch is left queued or waiting.
    void dropLaunch();

    static constexpr int kWorkers = 2;

    std::mutex _requestMutex;
    std::condition_variable _requestReady;
    std::deque<PreloadInfo*> _requests;
    int _working = 0;  // requests that a worker has taken and not yet answered; under the request mutex
    std::mutex _resultMutex;
    // Answers by their request's order; the next one taken is `_nextAnswer`.
    std::map<uint64_t, PreloadJsonResourceInfo*> _results;
    uint64_t _nextOrder = 0;  // under the request mutex
    uint64_t _nextAnswer = 0;  // main thread only
    std::vector<std::thread> _workers;

    // Main thread only.
    bool _busy = false;
    size_t _loadedImageCount = 0;
    PreloadJsonResourceInfo* _current = nullptr;
    int _taskCount = 0;
};

}  // namespace marevo
