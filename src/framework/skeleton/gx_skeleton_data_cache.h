// Skeleton data loaded once per skeleton file and shared by every skeletal-animation node made from it.
#pragma once

#include "engine/base/ref.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/attachments.h"
#include "engine/skeleton/skeleton_data.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace marevo {

/// A skeleton's data with the atlas it was read with and that atlas's attachment loader. A node made on it holds
/// one reference, the cache another, so a count of 1 means no node uses it.
class GXSkeletonData : public Ref {
public:
    GXSkeletonData(std::shared_ptr<SkeletonData> data, std::shared_ptr<Atlas> atlas,
                   std::unique_ptr<AtlasAttachmentLoader> loader);
    /// The data first, then the atlas, then the loader.
    ~GXSkeletonData() override;

    const std::shared_ptr<SkeletonData>& skeletonData() const { return _data; }
    const std::shared_ptr<Atlas>& atlas() const { return _atlas; }
    const AtlasAttachmentLoader& attachmentLoader() const { return *_loader; }

private:
    std::shared_ptr<SkeletonData> _data;
    std::shared_ptr<Atlas> _atlas;
    std::unique_ptr<AtlasAttachmentLoader> _loader;
};

/// The process's skeleton data by skeleton file, the path exactly as given. Nodes add to it on the main thread and
/// the preloader's workers while a scene is loading; the loading scene drops what no node uses between scenes.
/// The mutex guards the map alone: files are read without it, and nothing is called while it is held. Atlas pages
/// get their textures on the main thread: a worker hands that step over and waits for it, so the main thread must
/// keep stepping while workers load.
class GXSkeletonDataCache {
public:
    static GXSkeletonDataCache* getInstance();

    /// The entry of the file, or null.
    GXSkeletonData* getSkeletonData(const std::string& file);
    /// The entry, loaded first when there is none; null, with the reason logged, when it cannot be loaded. When two
    /// threads load one file at once the first to finish is kept and given to both.
    GXSkeletonData* addSkeletonData(const std::string& file, const std::string& atlasFile);
    using LoadedCallback = std::function<void(const std::string& file, const std::string& atlasFile, void* userData)>;
    /// Hands the pair to the preloader, which reads the pictures on the main thread and the data on a worker;
    /// the callback runs on the main thread once the entry is in the cache.
    void addSkeletonDataAsync(const std::string& file, const std::string& atlasFile, void* userData,
                              LoadedCallback callback);

    void removeSkeletonData(const std::string& file);
    /// Drops every entry that no node holds.
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

    /// The number of entries, for measuring.
    size_t size();

    ~GXSkeletonDataCache();

private:
    GXSkeletonDataCache() = default;

    std::mutex _mutex;
    std::map<std::string, GXSkeletonData*> _entries;  // one reference each
};

}  // namespace marevo
