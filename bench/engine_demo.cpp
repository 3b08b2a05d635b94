// A small scene to look at: layers, sprites, a nine-slice panel, clipping and a render texture, in a window or, with
// --shot FILE, drawn off the screen into a picture.
#include "engine/actions/basic_actions.h"
#include "engine/base/log.h"
#include "engine/base/time_source.h"
#include "engine/io/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace marevo {
namespace {

// A round, shaded ball of premultiplied colour.
Image ball(int size, Color3 colour) {
    // The cast to size_t comes before the products, so the byte count is not worked out in int.
    Image image{size, size, true, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    const float r = size / 2.f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            // (1 - d) * r is the distance to the rim in pixels, so the edge fades over one pixel.
            // With size 128, a pixel centre 63.5 px from the middle gets alpha 0.5, and one 63 px
            // away or nearer is opaque.
            const float alpha = std::clamp((1 - d) * r, 0.f, 1.f);
            // The highlight sits up and to the left, at -0.35 of the radius on both axes. The
            // middle of the ball is about 0.495 away from it and gets 1.1 - 0.297 = 0.80 of the
            // colour; the far side never falls below 0.35.
            const float light = std::clamp(1.1f - 0.6f * std::hypot(dx / r + 0.35f, dy / r + 0.35f), 0.35f, 1.f);
            uint8_t* p = &image.pixels[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = static_cast<uint8_t>(colour.r * light * alpha);
            p[1] = static_cast<uint8_t>(colour.g * light * alpha);
            p[2] = static_cast<uint8_t>(colour.b * light * alpha);
            p[3] = static_cast<uint8_t>(255 * alpha);
        }
    }
    return image;
}

// A rounded panel with a dark rim, for nine-slicing: 48 px with corners of 16.
Image panel() {
    constexpr int kSize = 48, kCorner = 16;
    Image image{kSize, kSize, true, std::vector<uint8_t>(kSize * kSize * 4)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The pixel centre is clamped into the inner square from 16 to 32, and its distance
            // from that nearest point decides everything. Beside a straight edge the distance runs
            // along one axis, at a corner it is round, and in the middle it is 0.
            const float cx = std::clamp<float>(x + 0.5f, kCorner, kSize - kCorner);
            const float cy = std::clamp<float>(y + 0.5f, kCorner, kSize - kCorner);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Pixel (0, 24) has d = 15.5 and so alpha 0.5, while pixel (0, 0) has d of about 21.9
            // and is empty.
            const float alpha = std::clamp(kCorner - d, 0.f, 1.f);
            const bool rim = d > kCorner - 4;
            uint8_t* p = &image.pixels[(y * kSize + x) * 4];
            const Color3 c = rim ? Color3{150, 90, 40} : Color3{255, 236, 200};
            p[0] = static_cast<uint8_t>(c.r * alpha);
            p[1] = static_cast<uint8_t>(c.g * alpha);
            p[2] = static_cast<uint8_t>(c.b * alpha);
            p[3] = static_cast<uint8_t>(255 * alpha);
        }
    }
    return image;
}

Scene* buildScene() {
    Scene* scene = Scene::create();
    const Size win = Director::instance().getWinSize();
    // The gradient goes in first so that the later children are drawn over it.
    scene->addChild(GradientLayer::create(Color4{110, 200, 120, 255}, Color4{120, 190, 255, 255}));

    TextureCache& cache = TextureCache::instance();
    Texture* red = cache.addImage(ball(128, {230, 60, 50}), "demo/red");
    Texture* yellow = cache.addImage(ball(128, {250, 210, 40}), "demo/yellow");

    // The inner 16 px square stretches and the 16 px corners keep their size: at 520 x 300 the
    // middle grows to 488 x 268.
    NineSliceSprite* board = NineSliceSprite::createWithSprite(
        Sprite::createWithTexture(cache.addImage(panel(), "demo/panel")), Rect(16, 16, 16, 16));
    board->setContentSize(Size(520, 300));
    board->setPosition(win.width / 2, win.height / 2);
    scene->addChild(board);

    for (int i = 0; i < 5; ++i) {
        // Odd places are yellow, and the scale runs from 0.6 to 1.0 over the five balls.
        Sprite* fruit = Sprite::createWithTexture(i % 2 ? yellow : red);
        fruit->setPosition(win.width / 2 - 200 + i * 100, win.height / 2);
        fruit->setScale(0.6f + 0.1f * i);
        fruit->setFlippedX(i == 4);
        scene->addChild(fruit);
    }

    // A window in the shape of a ball, through which stripes show.
    ClippingNode* window = ClippingNode::create(Sprite::createWithTexture(red));
    window->setPosition(160, 160);
    for (int i = 0; i < 8; ++i) {
        ColorLayer* stripe = ColorLayer::create(i % 2 ? Color4{255, 255, 255, 255} : Color4{60, 80, 200, 255}, 16, 128);
        // Eight stripes of 16 px run from -64 to 64 and so cover the 128 px stencil around the
        // node's origin.
        stripe->setPosition(-64 + i * 16, -64);
        window->addChild(stripe);
    }
    scene->addChild(window);

    // A picture drawn once into a render texture and shown turned.
    RenderTexture* picture = RenderTexture::create(128, 128);
    Sprite* stamp = Sprite::createWithTexture(yellow);
    stamp->setPosition(64, 64);
    picture->beginWithClear(0.9f, 0.3f, 0.6f, 1);
    // The stamp never joins the scene; it is drawn by hand between begin and end, so that it lands
    // in the texture and not on the screen.
    stamp->visitAlone(Director::instance().getRenderer());
    picture->end();
    picture->setPosition(win.width - 180, 180);
    picture->setRotation(15);
    scene->addChild(picture);
    return scene;
}

}  // namespace
}  // namespace marevo

int main(int argc, char** argv) {
    using namespace marevo;
    std::string shot;
    // The loop stops one short of the last argument, so argv[i + 1] is always there; a trailing
    // --shot without a file leaves the demo in its window.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--shot") == 0) shot = argv[i + 1];
    }
    SteppedTime time(1);
    setTimeSource(&time);
    View::Options options;
    options.title = "Marevo engine";
    options.offscreen = !shot.empty();
    std::unique_ptr<View> view = View::create(options);
    if (!view) return 1;
    Director& director = Director::instance();
    director.setView(std::move(view));
    director.runWithScene(buildScene());
    if (!shot.empty()) {
        // One frame has to be drawn before there is a picture to capture.
        director.stepFrame();
        std::optional<Image> image = director.captureScreen();
        // The test of the optional comes first, so a failed capture counts as not saved and is
        // never dereferenced.
        const bool saved = image && image->unpremultiplied().save(shot);
        director.reset();
        // The errors are counted after the reset, so those logged while tearing down also fail the
        // run.
        return saved && loggedErrorCount() == 0 ? 0 : 1;
    }
    while (director.getView()->pollEvents()) director.stepFrame();
    director.reset();
    return 0;
}
