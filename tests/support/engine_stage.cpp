#include "support/engine_stage.h"

#include "engine/base/ref.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/view.h"

namespace marevo::test {

void EngineStage::SetUp() {
    setTimeSource(&_time);
    View::Options options;
    options.offscreen = true;
    std::unique_ptr<View> view = View::create(options);
    ASSERT_NE(view, nullptr) << "no off-screen GL ES 2 context";
    Director::instance().setView(std::move(view));
    // Frames are drawn as playtest draws them without `--draw`: every command is made and sorted, and only what
    // is captured or drawn into a render texture is rasterised. What a test reads of the screen is the same, and a
    // minute of play takes moments rather than minutes on a software rasteriser.
    Director::instance().getRenderer().setRasterizing(false);
    _scene = Scene::create();
    Director::instance().runWithScene(_scene.get());
}

void EngineStage::useFrameOfTwoPixelsPerPoint() {
    View::Options options;
    options.offscreen = true;
    options.width = 2 * 1363;
    options.height = 2 * 768;
    Director::instance().setView(View::create(options));
    _scene = Scene::create();
    Director::instance().runWithScene(_scene.get());
}

void FileStage::SetUp() {
    EngineStage::SetUp();
    _saved = Files::instance().searchPaths();
    Files::instance().setSearchPaths({_folder.path().string() + "/"});
}

void FileStage::TearDown() {
    EngineStage::TearDown();
    TextureCache::instance().removeAllTextures();
    Files::instance().setSearchPaths(_saved);
}

void EngineStage::TearDown() {
    _scene.reset();
    Director::instance().reset();
    drainAutoreleasePool();
    setTimeSource(nullptr);
}

void EngineStage::step(int count) {
    for (int i = 0; i < count; ++i) Director::instance().stepFrame();
}

void EngineStage::touchBegin(int id, Vec2 at) {
    View* view = Director::instance().getView();
    view->handleTouchesBegin({id}, {view->toPixel(at)});
}

void EngineStage::touchMove(int id, Vec2 at) {
    View* view = Director::instance().getView();
    view->handleTouchesMove({id}, {view->toPixel(at)});
}

void EngineStage::touchEnd(int id, Vec2 at) {
    View* view = Director::instance().getView();
    view->handleTouchesEnd({id}, {view->toPixel(at)});
}

std::array<uint8_t, 4> pixelAt(const Image& image, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * image.width + x) * 4;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

Image solidImage(int width, int height, std::array<uint8_t, 4> rgba, bool premultiplied) {
    Image image{width, height, premultiplied, {}};
    image.pixels.reserve(static_cast<size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i) image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
    return image;
}

}  // namespace marevo::test
