#include "framework/layout/gx_layer_json_preload.h"

#include "engine/base/running_thread.h"
#include "engine/base/time_source.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/skeleton/skeleton_node.h"
#include "framework/layout/gx_layer_json_1x.h"
#include "framework/layout/gx_layer_json_2x.h"

#include <future>

namespace marevo {

namespace {

constexpr const char* kImagesDoneKey = "GXLayerJsonPreload.images";

std::thread::id& mainThread() {
    static std::thread::id id;
    return id;
}

// Runs `function` on the main thread and waits for it; at once when called there.
void onMainThread(const std::function<void()>& function) {
    if (std::this_thread::get_id() == mainThread()) {
        function();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    Director::instance().getScheduler().performInMainThread([function, done] {
        function();
        done->set_value();
    });
    finished.wait();
}

class WorkerPageLoader final : public AtlasPageLoader {
public:
    bool load(AtlasPage& page, const std::string& path) override {
        bool loaded = false;
        onMainThread([&] { loaded = TexturePageLoader::instance().load(page, path); });
        return loaded;
    }
    void unload(AtlasPage& page) override {
        onMainThread([&] { TexturePageLoader::instance().unload(page); });
    }
};

}  // namespace

AtlasPageLoader& GXLayerJsonPreload::workerPageLoader() {
    static WorkerPageLoader loader;
    return loader;
}

GXLayerJsonPreload* GXLayerJsonPreload::getInstance() {
    // Never destroyed: its workers wait on it until the process ends.
    static GXLayerJsonPreload* instance = [] {
        mainThread() = std::this_thread::get_id();
        return new GXLayerJsonPreload();
    }();
    return instance;
}

GXLayerJsonPreload::GXLayerJsonPreload() {
    for (int i = 0; i < kWorkers; ++i) {
        _workers.push_back(runningThread([this] { parseJsonThreadRun(); }));
        _workers.back().detach();
    }
    // The workers outlive a launch; its requests do not. What they are doing is finished while the old scheduler
    // can still run what they hand the main thread, and its answers go unheard: the next launch starts empty.
    Director::instance().whenContextEnds([this] { dropLaunch(); });
}

void GXLayerJsonPreload::dropLaunch() {
    waitForWorkers();
    std::map<uint64_t, PreloadJsonResourceInfo*> results;
    {
        std::lock_guard lock(_resultMutex);
        results.swap(_results);
    }
    for (const auto& [order, result] : results) delete result;
    {
        std::lock_guard lock(_requestMutex);
        _nextAnswer = _nextOrder;
    }
    delete _current;
    _current = nullptr;
    _busy = false;
    _loadedImageCount = 0;
    _taskCount = 0;
}

// ---- Requests ----

void GXLayerJsonPreload::asyncPreload(const std::string& file, void* userData, GXPreloadCallback callback) {
    Director::instance().getEventDispatcher().dispatchCustomEvent(kStartNotification, userData);
    asyncPreload(new PreloadInfo{file, {}, userData, std::move(callback), nullptr, nullptr});
}

void GXLayerJsonPreload::asyncPreloadSpine(const std::string& skeletonFile, const std::string& atlasFile,
                                           void* userData, GXPreloadCallback callback) {
    Director::instance().getEventDispatcher().dispatchCustomEvent(kStartNotification, userData);
    asyncPreload(new PreloadInfo{skeletonFile, atlasFile, userData, std::move(callback), nullptr, nullptr});
}

void GXLayerJsonPreload::asyncPreload(PreloadInfo* request) {
    {
        std::lock_guard lock(_requestMutex);
        request->order = _nextOrder++;
        _requests.push_back(request);
    }
    _requestReady.notify_one();
    // Every frame, as the step's update: after the step's timers, so that the frame in which one result's images are
    // all in can take the next result.
    if (_taskCount++ == 0) {
        Director::instance().getScheduler().scheduleUpdate([this](float seconds) { onCheckPreloadTimer(seconds); },
                                                           this, 0, false);
    }
}

// ---- Workers ----

void GXLayerJsonPreload::parseJsonThreadRun() {
    for (;;) {
        PreloadInfo* request = nullptr;
        {
            // Waiting under the queue's own lock: a push cannot slip in between the look and the sleep.
            std::unique_lock lock(_requestMutex);
            _requestReady.wait(lock, [this] { return !_requests.empty(); });
            request = _requests.front();
            _requests.pop_front();
            ++_working;
        }
        const uint64_t order = request->order;
        PreloadJsonResourceInfo* info = request->resourceInfo;
        if (info) {
            for (const auto& [skeleton, atlas] : info->skeletons) request->kinds->loadSkeletonData(skeleton, atlas);
            info->done = true;
            delete request;
        } else {
            info = new PreloadJsonResourceInfo();
            info->request.reset(request);
            if (!request->atlas.empty()) {
                parseSpineJson(info);
            } else {
                parseJson(info);
            }
        }
        {
            std::lock_guard lock(_resultMutex);
            _results.emplace(order, info);
        }
        std::lock_guard lock(_requestMutex);
        --_working;
    }
}

void GXLayerJsonPreload::waitForWorkers() {
    for (;;) {
        {
            std::lock_guard lock(_requestMutex);
            if (_requests.empty() && _working == 0) return;
        }
        Director::instance().getScheduler().runHandedFunctions();
        std::this_thread::yield();
    }
}

void GXLayerJsonPreload::parseJson(PreloadJsonResourceInfo* info) {
    const std::string& file = info->request->file;
    auto json = GXLayerJson::readJsonFromFile(file);
    if (!json) return;  // logged; the request completes with nothing to load
    if (GXLayerJson::isJson1x(json->root())) {
        GXLayerJson1x::parseJsonPreloadRoot(json->root(), file, info);
    } else {
        GXLayerJson2x::parseJsonPreloadRoot(json->root(), info);
    }
}

void GXLayerJsonPreload::parseSpineJson(PreloadJsonResourceInfo* info) {
    parseAtlasFile(info->request->atlas, info);
    info->skeletons[info->request->file] = info->request->atlas;
}

// ---- Main thread ----

void GXLayerJsonPreload::onCheckPreloadTimer(float) {
    if (_busy) return;
    // On a stepped clock the answer must not depend on how fast the workers were.
    if (timeSource().isStepped()) waitForWorkers();
    PreloadJsonResourceInfo* result = nullptr;
    {
        std::lock_guard lock(_resultMutex);
        // Taken in the order asked, so that which worker was quicker changes nothing.
        const auto next = _results.find(_nextAnswer);
        if (next == _results.end()) return;
        result = next->second;
        _results.erase(next);
    }
    ++_nextAnswer;
    const std::set<std::string> nested = std::move(result->nestedLayouts);
    result->nestedLayouts.clear();
    for (const auto& file : nested) asyncPreload(file, nullptr, {});
    if (result->done) {
        doCallback(result);
    } else {
        _loadedImageCount = 0;
        _busy = true;
        _current = result;
        if (result->images.empty()) {
            onAsyncLoadImageCallback(nullptr);
        } else {
            // A copy: answers may come while the list is walked.
            const std::set<std::string> images = result->images;
            for (const auto& image : images) {
                TextureCache::instance().addImageAsync(
                    image, [this](Texture* texture) { onAsyncLoadImageCallback(texture); },
                    [this] { onAsyncLoadImageFailCallback(); });
            }
            // The answers that are in come before this frame is drawn, not a frame later: a page of ten layouts is
            // shown ten frames of the loading scene sooner. The step that counts the last answer still waits for the
            // next frame to finish the result.
            TextureCache::instance().deliverResults();
        }
    }
    if (--_taskCount == 0) Director::instance().getScheduler().unscheduleUpdate(this);
}

void GXLayerJsonPreload::onAsyncLoadImageCallback(Texture*) {
    if (!_current) return;
    if (++_loadedImageCount >= _current->images.size()) {
        Director::instance().getScheduler().scheduleOnce(
            [this](float seconds) { onAsyncLoadImageAllCompleted(seconds); }, this, 0, kImagesDoneKey);
    }
}

void GXLayerJsonPreload::onAsyncLoadImageFailCallback() { onAsyncLoadImageCallback(nullptr); }

void GXLayerJsonPreload::onAsyncLoadImageAllCompleted(float) {
    PreloadJsonResourceInfo* current = _current;
    _busy = false;
    _current = nullptr;
    if (!current) return;
    if (!current->skeletons.empty()) {
        asyncPreload(new PreloadInfo{{}, {}, nullptr, {}, current, GXLayerJson::sharedNodeKinds()});
    } else {
        doCallback(current);
    }
}

void GXLayerJsonPreload::doCallback(PreloadJsonResourceInfo* info) {
    std::unique_ptr<PreloadJsonResourceInfo> owned(info);
    const std::string file = info->request->file;
    void* userData = info->request->userData;
    if (info->request->callback) {
        GXPreloadCallback callback = info->request->callback;
        callback(file, userData);
    }
    Director::instance().getEventDispatcher().dispatchCustomEvent(kCompleteNotification, userData);
}

}  // namespace marevo
