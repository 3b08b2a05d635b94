/*
 * Draws small scenes through the renderer and compares pixels that are read back, from a capture,
 * from a render texture or from the screen itself. The fixture supplies one-colour squares from
 * cached textures and lookups by design point. The tests go from sprites, batching and draw order
 * through render textures, blending, clipping, programs and custom commands. The last three turn
 * rasterizing on and check the renderer's shortcuts, namely hidden draws left out, opaque pictures
 * drawn without blending and nearest sampling, by its counters and by pixels.
 */
#include "engine/render/renderer.h"

#include "engine/input/event_dispatcher.h"

#include "engine/render/program.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "support/engine_stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::EngineStage;
using test::pixelAt;
using test::solidImage;
using Rgba = std::array<uint8_t, 4>;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kNothing{0, 0, 0, 0};  // what a capture holds where nothing was drawn

// The tolerance holds for each of the four channels separately, alpha included, and not for their
// sum.
MATCHER_P2(NearColor, expected, tolerance, "") {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(int(arg[i]) - int(expected[i])) > tolerance) return false;
    }
    return true;
}

class RenderTest : public EngineStage {
protected:
    // Equal colour and size give the same cached texture. Batching relies on that, and so does the
    // test that replaces a texture's pixels under a sprite already in use.
    Texture* solid(Rgba rgba, int size = 8) {
        const std::string key = fmt::format("solid {} {} {} {} {}", rgba[0], rgba[1], rgba[2], rgba[3], size);
        Texture* cached = TextureCache::instance().getTextureForKey(key);
        return cached ? cached : TextureCache::instance().addImage(solidImage(size, size, rgba), key);
    }
    // A sprite of one colour, of `size` points, with its lower left corner at `at`.
    Sprite* square(Rgba rgba, Vec2 at, float size) {
        Sprite* sprite = Sprite::createWithTexture(solid(rgba));
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(at);
        // The texture is 8 pixels wide, so 40 points need a scale of 5.
        sprite->setScale(size / 8);
        return sprite;
    }
    // The screen's pixel at a design point.
    Rgba screenAt(Image& frame, Vec2 at) {
        // Design points count upwards and image rows downwards: (120, 120) reads column 120 of row
        // height - 121. This takes one captured pixel for each design point.
        return pixelAt(frame, static_cast<int>(at.x), frame.height - 1 - static_cast<int>(at.y));
    }
    Image drawScreen() {
        step(1);
        std::optional<Image> frame = Director::instance().captureScreen();
        // ASSERT_TRUE returns without a value and cannot stand in a function with a result, so a
        // failed capture is recorded here and an empty image handed back.
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : Image{};
    }
    Renderer& renderer() { return Director::instance().getRenderer(); }
};

TEST_F(RenderTest, DrawsSpritesWhereTheyStandWithTheirTint) {
    scene()->addChild(square(kRed, {100, 100}, 40));
    Sprite* tinted = square({255, 255, 255, 255}, {300, 100}, 40);
    tinted->setColor({0, 255, 0});
    tinted->setOpacity(128);
    scene()->addChild(tinted);
    Image frame = drawScreen();
    EXPECT_THAT(screenAt(frame, {120, 120}), NearColor(kRed, 1));
    // The red square ends at 140, so this point lies outside it and must stay untouched.
    EXPECT_THAT(screenAt(frame, {160, 160}), NearColor(kClear, 0));
    // Premultiplied: half opacity halves the colour over black.
    EXPECT_THAT(screenAt(frame, {320, 120}), NearColor((Rgba{0, 128, 0, 128}), 2));
}

TEST_F(RenderTest, BatchesNeighboursOfOneTextureIntoOneDrawCall) {
    Node* holder = Node::create();
    scene()->addChild(holder);
    for (int i = 0; i < 50; ++i) holder->addChild(square(kRed, {float(i), 0}, 4));
    step(1);
    // The counters are cleared between two frames, so that the numbers below belong to a single
    // frame.
    renderer().resetStats();
    step(1);
    EXPECT_EQ(renderer().stats().drawCalls, 1) << "50 sprites under two parents";

    // The z orders put the green sprite between two red runs: 50 red at 0, one green at 1, 50 red
    // at 2. Red, green, red makes three calls.
    holder->addChild(square(kGreen, {0, 0}, 4), 1);
    for (int i = 0; i < 50; ++i) holder->addChild(square(kRed, {float(i), 10}, 4), 2);
    step(1);
    renderer().resetStats();
    step(1);
    EXPECT_EQ(renderer().stats().drawCalls, 3) << "another texture in between splits the batch";
}

TEST_F(RenderTest, GlobalZDrawsAboveLaterSiblings) {
    Sprite* above = square(kRed, {0, 0}, 40);
    // Added first, this sprite would lie under the blue one; the global order outranks the order
    // of adding.
    above->setGlobalZOrder(1);
    scene()->addChild(above);
    scene()->addChild(square(kBlue, {0, 0}, 40));
    Image frame = drawScreen();
    EXPECT_THAT(screenAt(frame, {20, 20}), NearColor(kRed, 1));
}

TEST_F(RenderTest, RenderTextureStartsClearedKeepsItsContentAndClears) {
    RefPtr<RenderTexture> target = RenderTexture::create(64, 64);
    ASSERT_TRUE(target);
    EXPECT_THAT(pixelAt(*target->newImage(), 10, 10), NearColor(kClear, 0));

    RefPtr<Sprite> left = square(kRed, {0, 0}, 32);
    // The texture is 8 high, so a vertical scale of 8 fills all 64 rows of the left half.
    left->setScaleY(64.f / 8);
    target->begin();
    left->visitAlone(renderer());
    target->end();
    // The first drawing is carried out by an explicit render(). The second is left queued, and
    // newImage() must run it before it reads the pixels.
    renderer().render();

    RefPtr<Sprite> right = square(kGreen, {32, 0}, 32);
    right->setScaleY(64.f / 8);
    // A plain begin() does not clear, so the red half has to survive this second pass.
    target->begin();
    right->visitAlone(renderer());
    target->end();
    std::optional<Image> image = target->newImage();
    ASSERT_TRUE(image);
    EXPECT_THAT(pixelAt(*image, 10, 10), NearColor(kRed, 0)) << "kept from the first drawing";
    EXPECT_THAT(pixelAt(*image, 50, 10), NearColor(kGreen, 0));

    target->clear(0, 0, 1, 1);
    EXPECT_THAT(pixelAt(*target->newImage(), 10, 10), NearColor(kBlue, 0));
}

TEST_F(RenderTest, RenderTextureDrawsASubtreeWithoutItsParentsTransform) {
    Node* parent = Node::create();
    // With this transform the sprite would stand at (500, 500) at three times its size, far
    // outside the target of 32 x 32. Drawn alone it fills the lower left 16 x 16.
    parent->setPosition(500, 500);
    parent->setScale(3);
    scene()->addChild(parent);
    Sprite* sprite = square(kRed, {0, 0}, 16);
    parent->addChild(sprite);
    RefPtr<RenderTexture> target = RenderTexture::create(32, 32);
    target->begin();
    sprite->visitAlone(renderer());
    target->end();
    std::optional<Image> image = target->newImage();
    // The image is upright, so a point 8 above the bottom is found in row 23.
    EXPECT_THAT(pixelAt(*image, 8, 31 - 8), NearColor(kRed, 0));
    EXPECT_THAT(pixelAt(*image, 24, 31 - 8), NearColor(kClear, 0));
}

TEST_F(RenderTest, ReadsBackUprightOrAsStoredAndTakesNewPixels) {
    RefPtr<RenderTexture> target = RenderTexture::create(16, 16);
    RefPtr<Sprite> bottom = square(kRed, {0, 0}, 16);
    bottom->setScaleY(1);  // 16 x 8: the lower half
    target->begin();
    bottom->visitAlone(renderer());
    target->end();
    std::optional<Image> upright = target->newImage(true);
    EXPECT_THAT(pixelAt(*upright, 0, 15), NearColor(kRed, 0));
    EXPECT_THAT(pixelAt(*upright, 0, 0), NearColor(kClear, 0));
    // readImage() gives the rows as the target stores them, bottom row first, so the red lower
    // half is found at row 0. The image passed in must already have the target's size.
    Image stored{16, 16, true, std::vector<uint8_t>(16 * 16 * 4)};
    ASSERT_TRUE(target->readImage(stored));
    EXPECT_THAT(pixelAt(stored, 0, 0), NearColor(kRed, 0));
    Image wrongSize{8, 8, true, std::vector<uint8_t>(8 * 8 * 4)};
    EXPECT_FALSE(target->readImage(wrongSize));

    Image picture = solidImage(16, 16, kGreen);
    for (int i = 0; i < 16 * 4; i += 4) picture.pixels[i] = 255;  // top row yellow
    // New pixels are taken top row first: the yellow row 0 of the picture comes back as row 0 of
    // the upright image.
    ASSERT_TRUE(target->setPixels(picture));
    upright = target->newImage(true);
    EXPECT_THAT(pixelAt(*upright, 3, 0), NearColor((Rgba{255, 255, 0, 255}), 0));
    EXPECT_THAT(pixelAt(*upright, 3, 15), NearColor(kGreen, 0));
}

TEST_F(RenderTest, MaskBlendsScaleAllFourChannelsOfWhatIsThere) {
    struct Case {
        BlendFunc blend;
        Rgba expected;
    };
    // What is there: (200, 100, 50, 255); the mask's alpha is 128 of 255.
    const Case cases[] = {
        {{GL_ZERO, GL_SRC_ALPHA}, {100, 50, 25, 128}},
        {{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, {100, 50, 25, 127}},
        {{GL_ZERO, GL_ZERO}, {0, 0, 0, 0}},
    };
    // The source factor of zero drops the mask's own colour, and the other factor scales what is
    // there, alpha included. With 128 / 255 a 200 becomes 100 and the alpha 128; with the
    // remainder of 127 / 255 the alpha becomes 127.
    Texture* mask = solid({128, 128, 128, 128});
    for (const Case& c : cases) {
        RefPtr<RenderTexture> target = RenderTexture::create(8, 8);
        target->clear(200 / 255.f, 100 / 255.f, 50 / 255.f, 1);
        RefPtr<Sprite> stamp = Sprite::createWithTexture(mask);
        stamp->setAnchorPoint(Vec2());
        stamp->setBlendFunc(c.blend);
        target->begin();
        stamp->visitAlone(renderer());
        target->end();
        EXPECT_THAT(pixelAt(*target->newImage(), 4, 4), NearColor(c.expected, 1))
            << "blend " << c.blend.src << ", " << c.blend.dst;
    }
}

TEST_F(RenderTest, SixteenBitRenderTextureHoldsColours) {
    RefPtr<RenderTexture> target = RenderTexture::create(8, 8, PixelFormat::RGBA4444);
    ASSERT_TRUE(target);
    // Full and empty channels are the two ends of the four-bit range, so they come back exactly;
    // values in between could be rounded.
    target->clear(1, 0, 0, 1);
    EXPECT_THAT(pixelAt(*target->newImage(), 2, 2), NearColor(kRed, 0));
}

TEST_F(RenderTest, RenderTextureDrawsAtOnceInsideAnEventHandler) {
    RefPtr<RenderTexture> target = RenderTexture::create(8, 8);
    // Stays empty if the handler does not run, which tells that failure apart from a wrong colour.
    std::optional<Image> seen;
    Director::instance().getEventDispatcher().addCustomEventListener("paint", [&](CustomEvent*) {
        target->begin();
        RefPtr<Sprite> sprite = square(kBlue, {0, 0}, 8);
        sprite->visitAlone(renderer());
        target->end();
        // The handler runs outside any step(), so the queued sprite is drawn here and must be in
        // the target before readImage() is called.
        renderer().render();
        Image stored{8, 8, true, std::vector<uint8_t>(8 * 8 * 4)};
        target->readImage(stored);
        seen = stored;
    });
    Director::instance().getEventDispatcher().dispatchCustomEvent("paint");
    ASSERT_TRUE(seen);
    EXPECT_THAT(pixelAt(*seen, 4, 4), NearColor(kBlue, 0));
}

TEST_F(RenderTest, ClippingShowsChildrenOnlyWhereTheStencilDrew) {
    struct Case {
        const char* what;
        bool inverted;
        Rgba inside, outside;
    };
    const Case cases[] = {{"plain", false, kBlue, kNothing}, {"inverted", true, kNothing, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        // The stencil gives a shape and no colour: its red must not show in either case.
        ClippingNode* clip = ClippingNode::create(square(kRed, {100, 100}, 40));
        clip->setInverted(c.inverted);
        clip->addChild(ColorLayer::create(Color4::of({0, 0, 255})));
        scene()->addChild(clip);
        Image frame = drawScreen();
        EXPECT_THAT(screenAt(frame, {120, 120}), NearColor(c.inside, 1));
        EXPECT_THAT(screenAt(frame, {200, 120}), NearColor(c.outside, 1));
    }
}

TEST_F(RenderTest, NestedClippingShowsOnlyTheOverlapAndTheOuterClipHoldsAfterwards) {
    ClippingNode* outer = ClippingNode::create(square(kRed, {100, 100}, 40));  // x 100 to 140
    ClippingNode* inner = ClippingNode::create(square(kRed, {120, 100}, 40));  // x 120 to 160
    inner->addChild(ColorLayer::create(Color4::of({0, 0, 255})));
    outer->addChild(inner);
    Sprite* after = square(kGreen, {0, 100}, 200);  // drawn after the inner clip, under the outer one
    after->setOpacity(255);
    // With z order -1 this is drawn before the inner clip, so the blue covers it where both clips
    // meet and it shows in the rest of the outer one.
    outer->addChild(after, -1);
    // At z order 1 this comes after the inner clip has ended. It spans 0 to 105 both ways, so it
    // would show at (50, 50) if the outer stencil were not in force again.
    outer->addChild(square(kGreen, {0, 0}, 105), 1);
    scene()->addChild(outer);
    Image frame = drawScreen();
    EXPECT_THAT(screenAt(frame, {130, 120}), NearColor(kBlue, 1));
    EXPECT_THAT(screenAt(frame, {110, 120}), NearColor(kGreen, 1)) << "outer only: the green below shows";
    // This point is inside the inner stencil but outside the outer one, so the layer must not
    // reach it.
    EXPECT_THAT(screenAt(frame, {150, 120}), NearColor(kNothing, 1));
    EXPECT_THAT(screenAt(frame, {102, 102}), NearColor(kGreen, 1)) << "the outer clip holds after the inner one";
    EXPECT_THAT(screenAt(frame, {50, 50}), NearColor(kNothing, 1));
}

TEST_F(RenderTest, StencilCountsOnlyPixelsAboveTheAlphaThreshold) {
    // Left half transparent, right half opaque.
    Image picture = solidImage(8, 8, kRed);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x) std::fill_n(&picture.pixels[(y * 8 + x) * 4], 4, 0);
    }
    Sprite* stencil = Sprite::createWithTexture(TextureCache::instance().addImage(picture, "half"));
    stencil->setAnchorPoint(Vec2());
    stencil->setPosition(100, 100);
    // Scaled to 80 points, the stencil is clear from x 100 to 140 and opaque from 140 to 180; the
    // two points checked below lie in the middle of each half.
    stencil->setScale(10);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(ColorLayer::create(Color4::of({0, 0, 255})));
    scene()->addChild(clip);
    Image frame = drawScreen();
    EXPECT_THAT(screenAt(frame, {120, 140}), NearColor(kNothing, 1));
    EXPECT_THAT(screenAt(frame, {160, 140}), NearColor(kBlue, 1));
}

TEST_F(RenderTest, ClippingWorksInsideARenderTextureWithStencil) {
    // Clipping works through the stencil buffer, so the target is created with one.
    RefPtr<RenderTexture> target = RenderTexture::create(64, 64, PixelFormat::RGBA8888, DepthStencil::Depth24Stencil8);
    RefPtr<ClippingNode> clip = ClippingNode::create(square(kRed, {0, 0}, 32));
    clip->addChild(ColorLayer::create(Color4::of({0, 0, 255}), 64, 64));
    // The last two values clear depth to 1 and stencil to 0, so that the clip starts from a known
    // stencil and not from whatever the buffer held.
    target->beginWithClear(0, 0, 0, 0, 1, 0);
    clip->visitAlone(renderer());
    target->end();
    std::optional<Image> image = target->newImage();
    EXPECT_THAT(pixelAt(*image, 10, 63 - 10), NearColor(kBlue, 0));
    EXPECT_THAT(pixelAt(*image, 50, 63 - 10), NearColor(kClear, 0));
}

TEST_F(RenderTest, NodeCarriesItsOwnProgramAndUniforms) {
    GLProgram* program = GLProgram::create(GLProgram::standardVertexShader(), R"(
        precision mediump float;
        uniform vec4 u_tint;
        void main() { gl_FragColor = u_tint; }
    )");
    ASSERT_TRUE(program);
    ProgramState* state = ProgramState::create(program);
    // The program ignores the sprite's red texture, so green on the screen can come from this
    // uniform alone.
    state->setUniform("u_tint", std::vector<float>{0, 1, 0, 1});
    Sprite* custom = square(kRed, {0, 0}, 20);
    custom->setProgramState(state);
    scene()->addChild(custom);
    Sprite* grey = square(kRed, {40, 0}, 20);
    grey->setProgramState(ProgramCache::instance().sharedState(kProgramGrey));
    scene()->addChild(grey);
    Image frame = drawScreen();
    EXPECT_THAT(screenAt(frame, {10, 10}), NearColor(kGreen, 1));
    // Grey means three equal colour channels; the alpha stays at 255.
    EXPECT_THAT(screenAt(frame, {50, 10}), NearColor((Rgba{76, 76, 76, 255}), 1));
}

TEST_F(RenderTest, RepeatWrappingTilesATextureRect) {
    Image picture{2, 1, true, {255, 0, 0, 255, 0, 255, 0, 255}};
    Texture* texture = TextureCache::instance().addImage(picture, "stripes");
    texture->setTexParameters(GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT);
    // The rect is 4 wide on a texture of 2, so it reads past the edge and repeating shows the pair
    // twice. At scale 10 each texel takes 10 points, and 5, 15, 25 and 35 are the middles of the
    // four stripes.
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, 4, 1));
    sprite->setAnchorPoint(Vec2());
    sprite->setScale(10);
    scene()->addChild(sprite);
    Image frame = drawScreen();
    EXPECT_THAT(screenAt(frame, {5, 5}), NearColor(kRed, 0));
    EXPECT_THAT(screenAt(frame, {15, 5}), NearColor(kGreen, 0));
    EXPECT_THAT(screenAt(frame, {25, 5}), NearColor(kRed, 0));
    EXPECT_THAT(screenAt(frame, {35, 5}), NearColor(kGreen, 0));
}

TEST_F(RenderTest, CustomCommandsRunInDrawOrderAndMayNestScissorBoxes) {
    // Scissor boxes are in pixels of the target: a capture draws at design size from the origin.
    auto scissor = [this](Rect box) {
        // The command runs later, when the queue is drawn, so the box is captured by value; a
        // reference to the parameter would be dangling by then.
        renderer().addCustom(0, [box] {
            glEnable(GL_SCISSOR_TEST);
            glScissor(GLint(box.minX()), GLint(box.minY()), GLsizei(box.size.width), GLsizei(box.size.height));
        });
    };
    class Clipped : public Node {
    public:
        std::function<void(Renderer&)> before, after;
        void visit(Renderer& r, const Affine& parent, uint32_t flags) override {
            // Both callbacks queue commands, so their place around Node::visit() sets the order:
            // box on, children, box off.
            before(r);
            Node::visit(r, parent, flags);
            after(r);
        }
    };
    RefPtr<Clipped> clipped = make<Clipped>();
    clipped->before = [&](Renderer&) { scissor(Rect(0, 0, 100, 100)); };
    // Without this the box would stay on for the rest of the frame and cut off the red square at x
    // 300.
    clipped->after = [&](Renderer& r) { r.addCustom(0, [] { glDisable(GL_SCISSOR_TEST); }); };
    clipped->addChild(square(kBlue, {0, 0}, 200));
    scene()->addChild(clipped.get());
    scene()->addChild(square(kRed, {300, 0}, 50));  // after the box is gone
    Image frame = drawScreen();
    EXPECT_THAT(screenAt(frame, {50, 50}), NearColor(kBlue, 0));
    EXPECT_THAT(screenAt(frame, {150, 50}), NearColor(kNothing, 0));
    EXPECT_THAT(screenAt(frame, {320, 20}), NearColor(kRed, 0));
}

TEST_F(RenderTest, ReplacingPixelsShowsTheNewPicture) {
    Texture* texture = solid(kRed);
    scene()->addChild(square(kRed, {0, 0}, 16));
    // The sprite in the scene shares this cached texture, so new pixels must reach it without any
    // change to the sprite.
    ASSERT_TRUE(texture->gx_replaceTextureFromImage(solidImage(8, 8, kBlue)));
    EXPECT_FALSE(texture->gx_replaceTextureFromImage(solidImage(4, 4, kBlue))) << "another size is refused";
    Image frame = drawScreen();
    EXPECT_THAT(screenAt(frame, {8, 8}), NearColor(kBlue, 0));
}

// What the screen shows after a rasterised frame, top row first as a capture keeps it.
Image readScreen() {
    const Size frame = Director::instance().getView()->getFrameSize();
    Image picture{static_cast<int>(frame.width), static_cast<int>(frame.height), true, {}};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    // Framebuffer 0 is the default one, the screen itself, and not the target of a render texture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    Image upright = picture;
    const size_t row = static_cast<size_t>(picture.width) * 4;
    // glReadPixels() delivers the bottom row first, so the rows are copied in reverse order to
    // line up with a capture.
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.pixels[(picture.height - 1 - y) * row], row, &upright.pixels[y * row]);
    return upright;
}

TEST_F(RenderTest, LeavesOutOnlyWhatAnOpaqueFullScreenPictureHidesAndShowsTheSamePicture) {
    const Size screen = Director::instance().getWinSize();
    // The scene: three translucent screens, a clip, the cover, and a small sprite above it.
    struct Case {
        const char* what;
        std::function<void(Sprite& cover)> change;
        bool coverInsideClip, unknownCustomFirst;
        // The number of draws that the renderer may leave out. Five stands for the three veils and
        // the clip's two squares; a cover that does not qualify leaves 0.
        int hidden;
    };
    Image holed = solidImage(8, 8, kBlue);
    // Byte 3 is the alpha of the first pixel; a single clear pixel is enough to let the scene
    // below show through.
    holed.pixels[3] = 0;
    // A page of pictures: an opaque one of 8 x 8 in the middle of a clear 12 x 12.
    Image page = solidImage(12, 12, kClear);
    for (int y = 2; y < 10; ++y)
        for (int x = 2; x < 10; ++x) std::copy(kRed.begin(), kRed.end(), &page.pixels[(y * 12 + x) * 4]);
    // A picture of the screen's size on its page, with clear pixels around: drawn one to one, its edge pixels read
    // the clear ones with no weight.
    const int w = static_cast<int>(screen.width), h = static_cast<int>(screen.height);
    Image screenPage = solidImage(w + 4, h + 4, kClear);
    for (int y = 2; y < h + 2; ++y)
        for (int x = 2; x < w + 2; ++x) std::copy(kRed.begin(), kRed.end(), &screenPage.pixels[(y * (w + 4) + x) * 4]);
    auto onScreenPage = [&](Sprite& c) {
        c.setTexture(TextureCache::instance().addImage(screenPage, "screen page"));
        c.setTextureRect(Rect(2, 2, screen.width, screen.height));
        c.setScale(1);
    };
    auto onPage = [&](Sprite& c, Rect part) {
        c.setTexture(TextureCache::instance().addImage(page, "page"));
        // The opaque texels run from 2 to 9. The part from 3 to 8 keeps an opaque texel on each
        // side, so filtering stays opaque; the part from 2 to 9 mixes clear texels into its edges
        // when it is enlarged.
        c.setTextureRect(part);
        c.setScale(screen.width / part.size.width, screen.height / part.size.height);
    };
    const Case cases[] = {
        {"an opaque cover, after a clip that has ended", [](Sprite&) {}, false, false, 5},
        {"a cover a little short of the edge", [](Sprite& c) { c.setPositionX(1); }, false, false, 0},
        {"a cover of 254 in 255", [](Sprite& c) { c.setOpacity(254); }, false, false, 0},
        {"a cover with one clear pixel",
         [&](Sprite& c) { c.setTexture(TextureCache::instance().addImage(holed, "holed")); }, false, false, 0},
        {"a cover from the opaque inside of a page", [&](Sprite& c) { onPage(c, Rect(3, 3, 6, 6)); }, false, false, 5},
        {"a cover whose filtering reaches the clear edge of its page", [&](Sprite& c) { onPage(c, Rect(2, 2, 8, 8)); },
         false, false, 0},
        {"a cover drawn one to one from its page", onScreenPage, false, false, 5},
        {"a cover inside a clip", [](Sprite&) {}, true, false, 0},
        {"a cover after a custom command that may leave a clip", [](Sprite&) {}, false, true, 0},
    };
    // Frames are rasterised from here on, because readScreen() looks at the screen and not at a
    // capture.
    Director::instance().setRasterizing(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        class Unknown : public Node {
            void visit(Renderer& r, const Affine&, uint32_t) override {
                // Added without a scope, this command tells the renderer nothing about the GL
                // state it leaves behind, so what came before a later cover has to be kept even
                // though the command is empty.
                r.addCustom(0, [] {});
            }
        };
        if (c.unknownCustomFirst) scene()->addChild(make<Unknown>());
        for (int i = 0; i < 3; ++i) {
            // Premultiplied blue at an alpha of 100 in 255: each veil lets what is below show
            // through, so none of them can hide another.
            Sprite* veil = square({0, 0, 100, 100}, {0, 0}, 8);
            veil->setScale(screen.width / 8, screen.height / 8);
            scene()->addChild(veil);
        }
        ClippingNode* clip = ClippingNode::create(square(kRed, {100, 100}, 40));
        clip->addChild(square(kGreen, {0, 0}, 200));
        scene()->addChild(clip);
        Sprite* cover = square(kRed, {0, 0}, 8);
        cover->setScale(screen.width / 8, screen.height / 8);
        c.change(*cover);
        if (c.coverInsideClip) {
            cover->retain();
            // The cover goes into the clip instead of the scene, where the stencil limits it to 40
            // x 40 points whatever its own size.
            cover->removeFromParent();
            clip->addChild(cover);
            cover->release();
        } else {
            scene()->addChild(cover);
        }
        // Drawn after the cover, this square is not hidden and has to show in the comparison.
        scene()->addChild(square(kBlue, {200, 200}, 40));
        renderer().resetStats();
        step(1);
        // Read before captureScreen(), which draws the scene again.
        EXPECT_EQ(renderer().stats().hidden, c.hidden);
        const Image shown = readScreen();
        // A capture draws into a render texture, where nothing is left out.
        const std::optional<Image> whole = Director::instance().captureScreen();
        ASSERT_TRUE(whole);
        // The loop below indexes both images by the same byte, so it must not run when the sizes
        // differ.
        ASSERT_EQ(shown.pixels.size(), whole->pixels.size());
        // The screen starts opaque black and a capture clear: only their colours compare.
        size_t differ = 0;
        for (size_t i = 0; i < shown.pixels.size(); ++i) differ += i % 4 != 3 && shown.pixels[i] != whole->pixels[i];
        EXPECT_EQ(differ, 0u) << "the screen shows what the whole scene draws";
    }
}

TEST_F(RenderTest, DrawsLargeOpaquePicturesWithoutBlendingAndTheSamePixels) {
    const Size screen = Director::instance().getWinSize();
    Image holed = solidImage(8, 8, kRed);
    holed.pixels[3] = 0;
    // A page of pictures: an opaque one of 8 x 8 in the middle of a clear 12 x 12.
    Image page = solidImage(12, 12, kClear);
    for (int y = 2; y < 10; ++y)
        for (int x = 2; x < 10; ++x) std::copy(kRed.begin(), kRed.end(), &page.pixels[(y * 12 + x) * 4]);
    auto onPage = [&](Sprite& s, Rect part) {
        s.setTexture(TextureCache::instance().addImage(page, "page"));
        s.setTextureRect(part);
        // Stretches the part to the 200 points of the plain square, so a part 6 wide is enlarged
        // more than 33 times and its edges are filtered.
        s.setScale(200 / part.size.width);
    };
    // A larger page, with an opaque picture of 100 x 100 inside a clear border of 2, drawn one to one.
    Image largePage = solidImage(104, 104, kClear);
    for (int y = 2; y < 102; ++y)
        for (int x = 2; x < 102; ++x) std::copy(kRed.begin(), kRed.end(), &largePage.pixels[(y * 104 + x) * 4]);
    auto onLargePage = [&](Sprite& s, Vec2 at) {
        s.setTexture(TextureCache::instance().addImage(largePage, "large page"));
        s.setTextureRect(Rect(2, 2, 100, 100));
        s.setScale(1);
        s.setPosition(at);
    };
    struct Case {
        const char* what;
        std::function<void(Sprite&)> change;
        bool opaque;
    };
    const Case cases[] = {
        {"an opaque picture", [](Sprite&) {}, true},
        {"one too small to cover a tile", [](Sprite& s) { s.setScale(30.0f / 8); }, false},
        {"one at half opacity", [](Sprite& s) { s.setOpacity(128); }, false},
        {"one with a clear pixel",
         [&](Sprite& s) { s.setTexture(TextureCache::instance().addImage(holed, "holed red")); }, false},
        {"the opaque inside of a page", [&](Sprite& s) { onPage(s, Rect(3, 3, 6, 6)); }, true},
        {"a part whose filtering reaches the clear edge of its page", [&](Sprite& s) { onPage(s, Rect(2, 2, 8, 8)); },
         false},
        {"a picture drawn one to one from its page",
         [&](Sprite& s) {
             onLargePage(s, {100, 100});
         },
         true},
        {"one that half a pixel off reads the clear border",
         [&](Sprite& s) {
             // Half a pixel off, a sample falls midway between two texels, so the edge column
             // mixes the picture's first texel with the clear border.
             onLargePage(s, {100.5f, 100});
         },
         false},
        {"one of another program",
         [](Sprite& s) { s.setProgramState(ProgramCache::instance().sharedState(kProgramGrey)); }, false},
        {"one drawn adding light", [](Sprite& s) { s.setBlendFunc(kBlendAdditive); }, false},
    };
    Director::instance().setRasterizing(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        // The veil gives the picture something to blend with.
        Sprite* veil = square({0, 0, 100, 100}, {0, 0}, 8);
        veil->setScale(screen.width / 8, screen.height / 8);
        scene()->addChild(veil);
        Sprite* picture = square(kRed, {50, 50}, 200);
        c.change(*picture);
        scene()->addChild(picture);
        // What a custom command after it finds of GL's blending.
        class Looks : public Node {
        public:
            GLboolean blending = GL_FALSE;
            void visit(Renderer& r, const Affine&, uint32_t) override {
                // The command runs when the queue reaches it, just after the picture, and notes
                // the blend switch at that moment. The scene keeps the node until the next round,
                // so the value can still be read after step().
                r.addCustom(
                    0, [this] { blending = glIsEnabled(GL_BLEND); }, CustomScope::Alone);
            }
        };
        Looks* looks = make<Looks>();
        scene()->addChild(looks);
        renderer().resetStats();
        step(1);
        // The veil is translucent and does not count, so the picture is the only candidate.
        EXPECT_EQ(renderer().stats().opaque, c.opaque ? 1 : 0);
        EXPECT_EQ(looks->blending, GL_TRUE) << "blending is on again for what follows";
        Image shown = readScreen();
        if (c.opaque) {
            // An exact match: nothing of the veil may shine through. The point lies inside the
            // picture in each opaque case, from 50 to 250 as well as from 100 to 200.
            EXPECT_EQ(screenAt(shown, {150, 150}), kRed);
        }
    }
}

// A picture drawn one texel to a pixel, on whole pixels, reads texel centres alone: it is sampled at the nearest texel
// and shows its texels exactly; drawn any other way, and in the same frame, it is still filtered.
TEST_F(RenderTest, SamplesPicturesDrawnOneToOneAtTheNearestTexelAndOthersFiltered) {
    // Stripes of one texel: red and blue, which filtering would mix.
    Image stripes = solidImage(96, 96, kRed);
    // Starting at 1 and going by twos turns the odd columns blue and leaves the even ones red.
    for (int y = 0; y < 96; ++y)
        for (int x = 1; x < 96; x += 2) std::copy(kBlue.begin(), kBlue.end(), &stripes.pixels[(y * 96 + x) * 4]);
    Texture* texture = TextureCache::instance().addImage(stripes, "stripes");
    struct Case {
        const char* what;
        Vec2 at;
        float scale;
        bool flipped;
        bool exact;
    };
    const Case cases[] = {
        {"one to one on whole pixels", {40, 40}, 1, false, true},
        {"mirrored, one to one", {40, 40}, 1, true, true},
        {"half a pixel off", {40.5f, 40}, 1, false, false},
        {"a little larger", {40, 40}, 1.25f, false, false},
    };
    Director::instance().setRasterizing(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        Sprite* picture = Sprite::createWithTexture(texture);
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(c.at);
        picture->setScale(c.scale);
        picture->setFlippedX(c.flipped);
        scene()->addChild(picture);
        // The same picture, filtered, in the same frame.
        Sprite* larger = Sprite::createWithTexture(texture);
        larger->setAnchorPoint(Vec2(0, 0));
        larger->setPosition(Vec2(200, 40));
        larger->setScale(1.5f);
        scene()->addChild(larger);
        renderer().resetStats();
        step(1);
        // Only the first picture can count here, as the larger one is drawn at 1.5.
        EXPECT_EQ(renderer().stats().texelExact, c.exact ? 1 : 0);
        Image shown = readScreen();
        if (c.exact) {
            for (int x = 0; x < 96; ++x) {
                // Mirrored, the first pixel shows texel 95, which is odd and blue, so the flip
                // swaps the two colours all along the row.
                const Rgba expected = (x % 2 == 0) != c.flipped ? kRed : kBlue;
                ASSERT_EQ(screenAt(shown, {40.0f + x, 80}), expected) << "at texel " << x;
            }
        }
        // Filtered: somewhere its pixels mix red and blue.
        bool mixed = false;
        // At 1.5 times 96 the larger picture covers x 200 to 344, so the search stays within it.
        for (int x = 200; x < 340 && !mixed; ++x) {
            const Rgba p = screenAt(shown, {float(x), 80});
            // An unfiltered stripe has either no red or no blue, so a pixel with more than 20 of
            // both can only come from filtering.
            mixed = p[0] > 20 && p[2] > 20;
        }
        EXPECT_TRUE(mixed) << "the larger one is still filtered";
        // Exact sampling must leave the texture's own settings as they were, since other sprites
        // use the same texture.
        EXPECT_EQ(texture->texParameters(), TexParameters{}) << "the texture keeps its own parameters";
    }
}

}  // namespace
}  // namespace marevo
