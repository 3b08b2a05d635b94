// A texture atlas: the pages (pictures) and named regions that a skeleton's attachments show.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marevo {

enum class AtlasFormat { Alpha, Intensity, LuminanceAlpha, RGB565, RGBA4444, RGB888, RGBA8888 };
enum class AtlasFilter {
    Nearest,
    Linear,
    MipMap,
    MipMapNearestNearest,
    MipMapLinearNearest,
    MipMapNearestLinear,
    MipMapLinearLinear
};
enum class AtlasRepeat { None, X, Y, XY };

/// One picture of an atlas. The page loader gives it its texture and pixel size.
struct AtlasPage {
    std::string name;  // the picture's file name as the atlas writes it
    AtlasFormat format = AtlasFormat::RGBA8888;
    AtlasFilter minFilter = AtlasFilter::Nearest, magFilter = AtlasFilter::Nearest;
    AtlasRepeat repeat = AtlasRepeat::None;
    int width = 0, height = 0;
    /// The renderer's texture, owned through the loader; opaque to the skeleton runtime.
    void* texture = nullptr;
};

/// A named rectangle of a page. Pixel values as the atlas writes them; u, v run from the page's top-left corner.
struct AtlasRegion {
    std::string name;
    AtlasPage* page = nullptr;
    int x = 0, y = 0;
    int width = 0, height = 0;  // the trimmed picture as drawn, before any turning
    int originalWidth = 0, originalHeight = 0;
    int offsetX = 0, offsetY = 0;
    int index = -1;
    bool rotate = false;  // stored turned 90 degrees clockwise
    float u = 0, v = 0, u2 = 0, v2 = 0;
};

/// Gives pages their textures. The engine's node plugs its texture cache in; tests plug in fakes.
class AtlasPageLoader {
public:
    virtual ~AtlasPageLoader() = default;
    /// Sets the page's texture and, when it has one, its pixel size. `path` is the picture's file beside the atlas.
    /// False when no picture can be had.
    virtual bool load(AtlasPage& page, const std::string& path) = 0;
    /// Gives up what `load` took.
    virtual void unload(AtlasPage& page) = 0;
};

/// A page loader that looks a page's name up among named textures before it asks for the file: pictures made at run
/// time (a replaced slot picture) are found under their name. Both steps are functions given by the owner.
class NamedTextureLoader final : public AtlasPageLoader {
public:
    struct Texture {
        void* handle = nullptr;
        int width = 0, height = 0;
    };
    /// `named` answers a name (null handle when there is none); `fromFile` loads a picture file. Each takes one
    /// hold on what it gives, which `release` gives back.
    struct Functions {
        std::function<Texture(const std::string& name)> named;
        std::function<Texture(const std::string& path)> fromFile;
        std::function<void(void* handle)> release;
    };
    explicit NamedTextureLoader(Functions functions) : _functions(std::move(functions)) {}

    bool load(AtlasPage& page, const std::string& path) override;
    void unload(AtlasPage& page) override;

private:
    Functions _functions;
};

class Atlas {
public:
    /// Reads an atlas file through the engine's files; its pictures are looked for beside it. Null, with one error
    /// line naming the file, when it is missing or malformed.
    static std::shared_ptr<Atlas> load(const std::string& path, AtlasPageLoader& loader);
    /// Reads atlas text; `folder` (ending in "/", or empty) is where its pictures lie; `fileName` names it in errors.
    static std::shared_ptr<Atlas> parse(std::string_view text, const std::string& folder, AtlasPageLoader& loader,
                                        const std::string& fileName);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// The first region of that name, or null.
    const AtlasRegion* findRegion(std::string_view name) const;
    const std::vector<std::unique_ptr<AtlasPage>>& pages() const { return _pages; }
    const std::vector<AtlasRegion>& regions() const { return _regions; }

private:
    explicit Atlas(AtlasPageLoader& loader) : _loader(loader) {}

    AtlasPageLoader& _loader;
    std::vector<std::unique_ptr<AtlasPage>> _pages;
    std::vector<AtlasRegion> _regions;
};

}  // namespace marevo
