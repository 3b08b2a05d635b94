#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/render/texture_cache.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "support/engine_stage.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace marevo {
namespace {

// What a child sees of the kit's example screen, as its scene describes it: places (x from the left, y from the top)
// in the middle of pictures that neither the skeleton, the texts nor the steam cover.
struct Probe {
    const char* what;
    int x, y;
};
constexpr Probe kProbes[] = {
    {"a dark stripe of the cloth", 70, 700},
    {"a light stripe of the cloth", 20, 700},
    {"the mat around the board", 403, 550},
    {"the board's wood", 500, 460},
    {"the tomato", 700, 400},
    {"the button's green", 1085, 665},
    {"the button's white ring", 1100, 602},
    {"the dot in the corner", 200, 60},
};
// Resampling and blending may move a channel a little; a wrong picture, place or colour moves it far.
constexpr int kChannelTolerance = 12;
// Over the whole screen, the texts, the moving skeleton and the steam differ from the still preview, and no more.
constexpr double kMeanTolerance = 4;

class BakedLayoutTest : public test::EngineStage {
protected:
    void SetUp() override {
        EngineStage::SetUp();
        _savedPaths = Files::instance().searchPaths();
        Files::instance().setSearchPaths({std::string(MAREVO_EXAMPLE_PACK) + "/"});
    }
    void TearDown() override {
        EngineStage::TearDown();
        TextureCache::instance().removeAllTextures();
        Files::instance().setSearchPaths(_savedPaths);
    }
    void expectLooksLikeThePreview(GXLayerJson* layer) {
        ASSERT_NE(layer, nullptr);
        scene()->addChild(layer);
        // The screen rests at frame 0, where the button has not popped in yet; its entrance ends at the preview.
        int ended = 0;
        layer->playAnimation("aniShow", true, false, nullptr,
                             [&](GXActionTimeline* show) { show->setLastFrameCallFunc([&] { ++ended; }); });
        step(30);
        EXPECT_EQ(ended, 1);
        std::optional<Image> shown = Director::instance().captureScreen();
        std::optional<Image> preview = Image::load(std::string(MAREVO_EXAMPLE_PACK) + "/preview.png", false);
        ASSERT_TRUE(shown && preview);
        ASSERT_EQ(shown->width, preview->width);
        ASSERT_EQ(shown->height, preview->height);
        if (const char* out = std::getenv("MAREVO_SHOTS")) shown->save(std::string(out) + "/t000_kit.png");
        for (const Probe& probe : kProbes) {
            const auto got = test::pixelAt(*shown, probe.x, probe.y);
            const auto want = test::pixelAt(*preview, probe.x, probe.y);
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], kChannelTolerance) << probe.what;
        }
        double total = 0;
        for (size_t i = 0; i < shown->pixels.size(); i += 4) {
            for (size_t c = 0; c < 3; ++c) total += std::abs(int(shown->pixels[i + c]) - int(preview->pixels[i + c]));
        }
        EXPECT_LT(total / (shown->pixels.size() / 4 * 3), kMeanTolerance);
    }
    std::vector<std::string> _savedPaths;
};

TEST_F(BakedLayoutTest, TheKitsExampleDrawsWhatItsPreviewShows) {
    GXLayerJson* layer = GXLayerJson::create("game/json/t000_kit.json");
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->getSubNode("Button_next")->getScale(), 0) << "resting at frame 0, before the entrance";
    expectLooksLikeThePreview(layer);
    EXPECT_NE(layer->getSubButton("Button_next"), nullptr);
    EXPECT_NE(layer->getSubSkeleton("hammer"), nullptr);
    EXPECT_NE(layer->getSubParticle("steam"), nullptr);
    EXPECT_NE(layer->getSubLabel("score"), nullptr);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("aniShow"), 0.5f);
    EXPECT_FLOAT_EQ(layer->getSubNode("Button_next")->getScale(), 1) << "the button has popped in";
}

TEST_F(BakedLayoutTest, ThePreloadedExampleIsBuiltFromTheCaches) {
    int done = 0;
    GXLayerJsonPreload::getInstance()->asyncPreload("game/json/t000_kit.json", nullptr,
                                                    [&](const std::string&, void*) { ++done; });
    for (int i = 0; i < 5000 && !done; ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(done, 1);
    EXPECT_NE(TextureCache::instance().getTextureForKey("game/t000_kit/tomato.png"), nullptr);
    EXPECT_NE(TextureCache::instance().getTextureForKey("game/skeleton/t000_hammer.png"), nullptr);
    expectLooksLikeThePreview(GXLayerJson::create("game/json/t000_kit.json"));
}

// Every cut-off copy of the baked file, and copies with bytes garbled, are rejected with one error line or, where
// the damage still reads as a layout, built; none of them stops the program.
TEST_F(BakedLayoutTest, DamagedCopiesOfTheBakedFileNeverStopTheProgram) {
    const std::string good = *Files::instance().read("game/json/t000_kit.json");
    test::TempFolder folder;
    Files::instance().setSearchPaths({folder.path().string() + "/", std::string(MAREVO_EXAMPLE_PACK) + "/"});
    int errors = 0;
    setLogSink([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
    constexpr size_t kCuts = 60;
    for (size_t i = 0; i < kCuts; ++i) {
        folder.write("game/json/damaged.json", good.substr(0, good.size() * i / kCuts));
        errors = 0;
        EXPECT_EQ(GXLayerJson::create("game/json/damaged.json"), nullptr) << "cut at " << i;
        EXPECT_EQ(errors, 1) << "cut at " << i;
    }
    uint32_t noise = 12345;
    for (int copy = 0; copy < 40; ++copy) {
        std::string garbled = good;
        for (int flip = 0; flip < 8; ++flip) {
            noise = noise * 1664525u + 1013904223u;
            garbled[noise % garbled.size()] = static_cast<char>(noise >> 24);
        }
        folder.write("game/json/damaged.json", garbled);
        errors = 0;
        if (!GXLayerJson::create("game/json/damaged.json")) {
            EXPECT_EQ(errors, 1) << "copy " << copy;
        }
        drainAutoreleasePool();
    }
    setLogSink({});
}

}  // namespace
}  // namespace marevo
