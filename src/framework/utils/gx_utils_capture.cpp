// The one last screenshot: a node rendered off the screen, or a picture file standing for it, and where it is saved.
#include "framework/utils/gx_utils.h"

#include "engine/io/files.h"
#include "engine/nodes/parallax_node.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

#include <optional>

namespace marevo {
namespace {

// Renders a node into an off-screen texture, or takes a picture file in its place, and keeps the
// result as the single current screenshot. Rendered pictures pass through keep(), which drops the
// former screenshot, stores the image and registers it in the texture cache under a fixed key. The
// getters and the save functions read the state in last() and leave it unchanged, so they can be
// called repeatedly until the next capture or release.
constexpr const char* kScreenShotKey = "_K_GX_SC";
constexpr const char* kScreenShotName = "screenshot";
constexpr int kAlbumFolderAction = 5;
constexpr int kAddToAlbumAction = 17;
constexpr int kRefreshAlbumAction = 34;
constexpr uint8_t kOpaque = 255;

// At most one of the two is set, because a new capture goes through releaseLastScreenShot, which
// clears both, before it fills its own.
struct ScreenShot {
    std::optional<Image> image;
    std::string file;  // a picture file that stands for the screenshot instead of an image
};

ScreenShot& last() {
    static ScreenShot shot;
    return shot;
}

// The release must come before the store: it empties the slot and the cache key, so in the other
// order it would wipe the new image. An empty image still costs the former screenshot.
Texture* keep(std::optional<Image> image) {
    GXUtils::releaseLastScreenShot();
    if (!image) return nullptr;
    last().image = std::move(image);
    return TextureCache::instance().addImage(*last().image, kScreenShotKey);
}

const char* extension(bool jpg) { return jpg ? ".jpg" : ".png"; }

// A JPEG has no alpha; a PNG asked to be saved without it is saved opaque.
bool saveWithoutAlpha(Image image, const std::string& path) {
    // Four bytes make a pixel with alpha last, so two pixels have their alpha at 3 and 7. The
    // image came by value, so the caller's picture keeps its alpha.
    for (size_t at = 3; at < image.pixels.size(); at += 4) image.pixels[at] = kOpaque;
    return image.save(path);
}

}  // namespace

bool GXUtils::s_isCaptureScreen = false;
bool GXUtils::s_isCaptureScreenFrameSize = false;
Vec2 GXUtils::s_isCaptureScreenOffset;

Texture* GXUtils::captureScreen(Node* node, Rect rect, bool deviceResolution) {
    if (!node) return nullptr;
    Director& director = Director::instance();
    // A width of 0 stands for the whole visible area; the overload without a rectangle relies on
    // this.
    if (rect.size.width == 0) rect = Rect(director.getVisibleOrigin(), director.getVisibleSize());
    const float scaleX = node->getScaleX(), scaleY = node->getScaleY();
    const Vec2 position = node->getPosition(), anchor = node->getAnchorPoint();

    const View* view = director.getView();
    const float sx = deviceResolution && view ? view->getScaleX() : 1;
    const float sy = deviceResolution && view ? view->getScaleY() : 1;
    // Example with a view scale of 2: origin (100, 50) and size 200 x 100 give a 400 x 200 target
    // and a node at (-200, -100). With the anchor at zero, the rectangle's corner then falls on
    // the target's (0, 0).
    rect.size = Size(rect.size.width * sx, rect.size.height * sy);
    node->setScaleX(scaleX * sx);
    node->setScaleY(scaleY * sy);
    node->setAnchorPoint(Vec2());
    node->setPosition(Vec2(-rect.origin.x * sx, -rect.origin.y * sy));

    RefPtr<RenderTexture> target =
        RenderTexture::create(static_cast<int>(rect.size.width), static_cast<int>(rect.size.height),
                              PixelFormat::RGBA8888, DepthStencil::Depth24Stencil8);
    s_isCaptureScreen = true;
    s_isCaptureScreenFrameSize = deviceResolution;
    s_isCaptureScreenOffset = node->getPosition();
    // Scenery that moves with its parent's place must not see the move to the picture's corner.
    ParallaxNode::setVisitOffset(-node->getPosition());
    std::optional<Image> image;
    // Without a target nothing is drawn, but the node and the capture state below are still
    // restored, and keep() returns null.
    if (target) {
        target->beginWithClear(0, 0, 0, 0);
        node->visitAlone(director.getRenderer());
        target->end();
        // The renderer has to run before newImage reads the target back.
        director.getRenderer().render();
    }

    node->setAnchorPoint(anchor);
    node->setPosition(position);
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    if (target) image = target->newImage(true);
    s_isCaptureScreen = false;
    s_isCaptureScreenOffset = Vec2();
    ParallaxNode::setVisitOffset(Vec2());
    return keep(std::move(image));
}

Texture* GXUtils::captureScreen(Node* node, bool deviceResolution) {
    return captureScreen(node, Rect(), deviceResolution);
}

// A null render returns before keep(), so the former screenshot survives.
Texture* GXUtils::captureScreenFromRender(RenderTexture* render) {
    return render ? keep(render->newImage(true)) : nullptr;
}

// The path is remembered only once its texture has loaded; after a failed load there is no
// screenshot at all.
Texture* GXUtils::captureScreenFromFile(const std::string& path) {
    releaseLastScreenShot();
    Texture* texture = TextureCache::instance().addImage(path);
    if (texture) last().file = path;
    return texture;
}

Texture* GXUtils::getLastScreenShotTexture() {
    TextureCache& cache = TextureCache::instance();
    if (last().image) {
        // A purge of unused textures may have dropped it since.
        Texture* texture = cache.getTextureForKey(kScreenShotKey);
        return texture ? texture : cache.addImage(*last().image, kScreenShotKey);
    }
    if (!last().file.empty()) return cache.addImage(last().file);
    return nullptr;
}

// The pointer leads into the kept state and is valid until the next capture or release. A
// screenshot that stands on a file gives null.
const Image* GXUtils::getLastScreenShotImage() { return last().image ? &*last().image : nullptr; }

void GXUtils::releaseLastScreenShot() {
    ScreenShot& shot = last();
    shot.image.reset();
    TextureCache::instance().removeTextureForKey(kScreenShotKey);
    if (!shot.file.empty()) {
        TextureCache::instance().removeTextureForKey(TextureCache::keyOf(shot.file));
        shot.file.clear();
    }
}

bool GXUtils::saveLastScreenShot(const std::string& path, bool jpg, bool unpremultiply) {
    const ScreenShot& shot = last();
    if (shot.image) {
        // The kept image stays as it was captured: saving twice gives the same picture.
        const Image& source = *shot.image;
        const Image picture = unpremultiply ? source.unpremultiplied() : source;
        return jpg ? saveWithoutAlpha(picture, path) : picture.save(path);
    }
    if (!shot.file.empty()) {
        // Only a PNG wanted as JPEG is decoded and saved again. Other files are copied byte for
        // byte, and unpremultiply plays no part for a file.
        if (jpg && endWith(shot.file, ".png")) {
            const std::optional<Image> picture = Image::load(shot.file, false);
            return picture && saveWithoutAlpha(*picture, path);
        }
        const std::string full = Files::instance().fullPath(shot.file);
        return copyFile(full.empty() ? shot.file : full, path);
    }
    return false;
}

// Returns the path written, or an empty string on failure. The name is fixed, so a later save of
// the same format replaces the earlier one.
std::string GXUtils::saveLastScreenShot(bool jpg, bool unpremultiply) {
    const std::string folder = getTemporaryFolderPath();
    if (folder.empty()) return {};
    const std::string path = folder + kScreenShotName + extension(jpg);
    return saveLastScreenShot(path, jpg, unpremultiply) ? path : std::string();
}

void GXUtils::saveLastScreenShotToSystemAlbum(const std::string& album, bool jpg, bool unpremultiply) {
    std::string folder = callaction_retstr(kAlbumFolderAction, album.c_str());
    // Without a folder there is no album: the picture would land at the root.
    if (folder.empty()) return;
    if (folder.back() != '/') folder += '/';
    // Slashes leave the album name so that it cannot add folders: "My/Trip" becomes "MyTrip",
    // followed by the time and the extension.
    const std::string path = folder + replaceAll(album.c_str(), "/", "") + getSystemYMDHMS() + extension(jpg);
    if (!saveLastScreenShot(path, jpg, unpremultiply)) return;
    // The host hears of the picture only after the file has been written.
    callaction_void(kAddToAlbumAction, path);
    callaction_void(kRefreshAlbumAction, "");
}

}  // namespace marevo
