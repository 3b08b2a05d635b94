#include "framework/skeleton/gx_skeleton_data_cache.h"

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/skeleton_node.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "framework/utils/gx_framework_node_kinds.h"

#include <future>
#include <thread>

namespace marevo {

namespace {

// Statics are made before `main`, on the thread that runs it.
const std::thread::id kMainThread = std::this_thread::get_id();

bool onMainThread() { return std::this_thread::get_id() == kMainThread; }

/// The engine's page loader, reached from any thread: textures are made, held and let go on the main thread only,
/// so a worker hands those steps over and waits for the answer.
class AnyThreadPageLoader final : public AtlasPageLoader {
public:
    bool load(AtlasPage& page, const std::string& path) override {
        if (onMainThread()) return TexturePageLoader::instance().load(page, path);
        auto answer = std::make_shared<std::promise<bool>>();
        std::future<bool> loaded = answer->get_future();
        Director::instance().getScheduler().performInMainThread(
            [answer, &page, path] { answer->set_value(TexturePageLoader::instance().load(page, path)); });
        try {
            return loaded.get();
        } catch (const std::future_error&) {
            return false;  // the main thread dropped the work: the program is closing
        }
    }
    void unload(AtlasPage& page) override {
        if (onMainThread() || !page.texture) return TexturePageLoader::instance().unload(page);
        // An atlas that a worker gave up (it lost a race): its texture is let go on the main thread.
        auto* texture = static_cast<Texture*>(page.texture);
        page.texture = nullptr;
        Director::instance().getScheduler().performInMainThread([texture] { texture->release(); });
    }
};

AnyThreadPageLoader& pageLoader() {
    static AnyThreadPageLoader loader;
    return loader;
}

constexpr const char* kTag = "GXUtils";

}  // namespace

GXSkeletonData::GXSkeletonData(std::shared_ptr<SkeletonData> data, std::shared_ptr<Atlas> atlas,
                               std::unique_ptr<AtlasAttachmentLoader> loader)
    : _data(std::move(data)), _atlas(std::move(atlas)), _loader(std::move(loader)) {}

GXSkeletonData::~GXSkeletonData() {
    _data.reset();
    _atlas.reset();
    _loader.reset();
}

GXSkeletonDataCache* GXSkeletonDataCache::getInstance() {
    // Never destroyed: at exit the textures that its atlases hold may be gone already.
    static auto* cache = [] {
        auto* made = new GXSkeletonDataCache;
        // Atlas pages hold textures of the view's GL context: the data goes with the context.
        Director::instance().whenContextEnds([made] { made->removeAllSkeletonData(); });
        return made;
    }();
    return cache;
}

GXSkeletonDataCache::~GXSkeletonDataCache() { removeUnusedSkeletonData(); }

GXSkeletonData* GXSkeletonDataCache::getSkeletonData(const std::string& file) {
    std::lock_guard lock(_mutex);
    const auto found = _entries.find(file);
    return found == _entries.end() ? nullptr : found->second;
}

GXSkeletonData* GXSkeletonDataCache::addSkeletonData(const std::string& file, const std::string& atlasFile) {
    if (GXSkeletonData* found = getSkeletonData(file)) return found;

    std::shared_ptr<Atlas> atlas = Atlas::load(atlasFile, pageLoader());
    if (!atlas) {
        logDebug("{}: create spine atlas failed: {}, {}", kTag, file, atlasFile);
        return nullptr;
    }
    auto loader = std::make_unique<AtlasAttachmentLoader>(atlas);
    std::shared_ptr<SkeletonData> data;
    {
        SkeletonJson reader(*loader, 1);
        data = reader.readFile(file);
        if (!reader.error().empty())
            logDebug("{}: create spine read skeleton data file error: {}, {}, {}", kTag, reader.error(), file,
                     atlasFile);
    }
    if (!data) {
        logDebug("{}: create spine data failed: {}, {}", kTag, file, atlasFile);
        return nullptr;
    }

    auto* entry = new GXSkeletonData(std::move(data), std::move(atlas), std::move(loader));
    GXSkeletonData* kept = nullptr;
    {
        std::lock_guard lock(_mutex);
        kept = _entries.try_emplace(file, entry).first->second;
    }
    // Another thread stored the file while this one read it: its entry may already be in use, so it stays.
    if (kept != entry) entry->release();
    return kept;
}

void GXSkeletonDataCache::addSkeletonDataAsync(const std::string& file, const std::string& atlasFile, void* userData,
                                               LoadedCallback callback) {
    // The preloader's workers load skeleton data through the layouts' node kinds.
    GXFrameworkNodeKinds::install();
    GXLayerJsonPreload::getInstance()->asyncPreloadSpine(
        file, atlasFile, userData, [atlasFile, callback = std::move(callback)](const std::string& loaded, void* data) {
            if (callback) callback(loaded, atlasFile, data);
        });
}

void GXSkeletonDataCache::removeSkeletonData(const std::string& file) {
    GXSkeletonData* removed = nullptr;
    {
        std::lock_guard lock(_mutex);
        const auto found = _entries.find(file);
        if (found == _entries.end()) return;
        removed = found->second;
        _entries.erase(found);
    }
    removed->release();
}

void GXSkeletonDataCache::removeUnusedSkeletonData() {
    std::vector<GXSkeletonData*> removed;
    {
        std::lock_guard lock(_mutex);
        std::erase_if(_entries, [&removed](const auto& entry) {
            if (entry.second->getReferenceCount() != 1) return false;
            removed.push_back(entry.second);
            return true;
        });
    }
    // Released outside the lock: letting go of an atlas calls out to the texture cache.
    for (GXSkeletonData* data : removed) data->release();
}

void GXSkeletonDataCache::removeAllSkeletonData() {
    std::map<std::string, GXSkeletonData*> removed;
    {
        std::lock_guard lock(_mutex);
        removed.swap(_entries);
    }
    for (auto& [file, data] : removed) data->release();
}

size_t GXSkeletonDataCache::size() {
    std::lock_guard lock(_mutex);
    return _entries.size();
}

}  // namespace marevo
