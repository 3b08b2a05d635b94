#include "engine/render/texture_cache.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "support/engine_stage.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <thread>

namespace marevo {
namespace {

using test::EngineStage;

class TextureCacheTest : public EngineStage {
protected:
    void SetUp() override {
        EngineStage::SetUp();
        _saved = Files::instance().searchPaths();
        Files::instance().setSearchPaths({_folder.path().string() + "/"});
        std::optional<std::string> png = test::solidImage(4, 2, {10, 20, 30, 255}, false).encodePng();
        ASSERT_TRUE(png);
        _folder.write("pictures/a.png", *png);
        _folder.write("pictures/broken.png", "not a picture");
    }
    void TearDown() override {
        Files::instance().setSearchPaths(_saved);
        EngineStage::TearDown();
    }

    TextureCache& cache() { return TextureCache::instance(); }

    test::TempFolder _folder;
    std::vector<std::string> _saved;
};

TEST_F(TextureCacheTest, AsyncLoadAnswersOnceInALaterStepOnTheMainThread) {
    int loaded = 0, failed = 0;
    Texture* got = nullptr;
    const auto main = std::this_thread::get_id();
    cache().addImageAsync(
        "pictures/a.png",
        [&](Texture* texture) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            got = texture;
            ++loaded;
        },
        [&] { ++failed; });
    EXPECT_EQ(loaded, 0) << "never inside the call";
    step(1);
    EXPECT_EQ(loaded, 1) << "a stepped clock waits for the worker in the next step";
    step(5);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(failed, 0);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->pixelsWide(), 4);
    EXPECT_EQ(got, cache().getTextureForKey("pictures/a.png"));
    EXPECT_EQ(got, cache().addImage("pictures/a.png")) << "the same texture for a later synchronous load";
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesFailOnceAndSayWhich) {
    for (const char* file : {"pictures/none.png", "pictures/broken.png"}) {
        SCOPED_TRACE(file);
        int loaded = 0, failed = 0;
        const int errorsBefore = loggedErrorCount();
        cache().addImageAsync(
            file, [&](Texture*) { ++loaded; }, [&] { ++failed; });
        step(3);
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(loggedErrorCount(), errorsBefore + 1);
    }
}

TEST_F(TextureCacheTest, RequestsForOneFileShareOneLoadAndCachedOnesStillAnswerLater) {
    std::vector<Texture*> answers;
    for (int i = 0; i < 3; ++i) cache().addImageAsync("pictures/a.png", [&](Texture* t) { answers.push_back(t); });
    step(1);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], answers[2]);
    cache().addImageAsync("pictures/a.png", [&](Texture* t) { answers.push_back(t); });
    EXPECT_EQ(answers.size(), 3u);
    step(1);
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(TextureCacheTest, SynchronousLoadCanSkipPremultiplying) {
    std::optional<std::string> png = test::solidImage(1, 1, {200, 100, 50, 128}, false).encodePng();
    _folder.write("half.png", *png);
    TextureCache::pausePremultipliedAlpha();
    Texture* straight = cache().addImage("half.png");
    TextureCache::resumePremultipliedAlpha();
    ASSERT_NE(straight, nullptr);
    EXPECT_FALSE(straight->hasPremultipliedAlpha());
    _folder.write("half2.png", *png);
    EXPECT_TRUE(cache().addImage("half2.png")->hasPremultipliedAlpha());
}

TEST_F(TextureCacheTest, PurgeDropsOnlyTexturesNothingElseHolds) {
    RefPtr<Texture> held = cache().addImage("pictures/a.png");
    cache().addImage(test::solidImage(2, 2, {1, 2, 3, 4}), "loose");
    drainAutoreleasePool();
    Director::instance().purgeCachedData();
    EXPECT_EQ(cache().getTextureForKey("loose"), nullptr);
    EXPECT_EQ(cache().getTextureForKey("pictures/a.png"), held.get());
}

}  // namespace
}  // namespace marevo
