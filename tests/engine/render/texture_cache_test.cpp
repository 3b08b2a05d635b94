/*
 * Loads small pictures through the texture cache and checks what comes back, when it comes and
 * what it costs in decodings and texture memory. The base fixture points the global file lookup at
 * a temporary folder, so a test writes a picture there, asks for it by its relative name and calls
 * step() to let asynchronous answers arrive. The derived fixture loads identical bytes under
 * several names and draws the results, to show where pixels are shared and where they part.
 * Holders decide what a purge or removal frees, so tests drop their references and drain the
 * autorelease pool first. Counters are compared with a value read beforehand.
 */
#include "engine/render/texture_cache.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/scene/sprite.h"
#include "support/engine_stage.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <thread>

namespace marevo {
namespace {

using test::EngineStage;

class TextureCacheTest : public EngineStage {
protected:
    // The stage comes up first, then the search paths are saved and replaced by the temporary
    // folder alone, so a relative name such as pictures/a.png resolves to what the test wrote. The
    // good picture is 4 x 2 pixels, a size later checks rely on; the broken one exists as a file
    // but its text cannot be decoded, which makes it a different failure from a missing file.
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
        // The file lookup is a singleton that outlives the fixture, so without this the next test
        // would search a folder that is gone.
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
    // The callbacks hold references to locals of this test, so the answer has to arrive before the
    // test returns; the steps below see to that.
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
    // Further steps show that the request was used up by its answer: a callback left in the queue
    // would raise the count above 1.
    step(5);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(failed, 0);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->pixelsWide(), 4);
    EXPECT_EQ(got, cache().getTextureForKey("pictures/a.png"));
    EXPECT_EQ(got, cache().addImage("pictures/a.png")) << "the same texture for a later synchronous load";
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesFailOnceAndSayWhich) {
    // The first name has no file behind it, the second has one that is no picture. Both must end
    // in the failure callback and one logged error, and the three steps leave room for a wrongly
    // repeated answer to show.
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
    // All three requests are made before any step, so the second and third meet a load still under
    // way. They get the same texture pointer, yet each request has its own answer.
    for (int i = 0; i < 3; ++i) cache().addImageAsync("pictures/a.png", [&](Texture* t) { answers.push_back(t); });
    step(1);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], answers[2]);
    cache().addImageAsync("pictures/a.png", [&](Texture* t) { answers.push_back(t); });
    // The picture is cached by now, but its callback still waits for the next step, so a caller
    // sees the same order of events whether or not the file was loaded before.
    EXPECT_EQ(answers.size(), 3u);
    step(1);
    EXPECT_EQ(answers.size(), 4u);
}

// Several workers decode at once; the answers still come in the order of the requests, and each texture knows which
// of its pixels are opaque, as one loaded at once does.
TEST_F(TextureCacheTest, AnswersKeepTheOrderOfTheRequestsAndTexturesTheirOpacity) {
    // The first picture is large and noisy, so that it is decoded last.
    Image large{1024, 1024, false, std::vector<uint8_t>(size_t{1024} * 1024 * 4)};
    uint32_t noise = 1;
    // The unsigned multiplication wraps around by definition, and the top byte is taken because
    // the low bits of such a generator repeat quickly. Noise hardly compresses, which keeps the
    // decoder busy. It fills the alpha bytes too, so this picture is not opaque, as the last check
    // expects.
    for (uint8_t& byte : large.pixels) byte = static_cast<uint8_t>((noise = noise * 1664525u + 1013904223u) >> 24);
    _folder.write("pictures/large.png", *large.encodePng());
    std::vector<std::string> files = {"pictures/large.png"};
    for (int i = 0; i < 8; ++i) {
        // Odd numbers are opaque and even ones translucent. The large picture sits at index 0 of
        // the list, so small picture i is found at files[i + 1] further down.
        const uint8_t alpha = i % 2 ? 255 : 100;
        files.push_back("pictures/small" + std::to_string(i) + ".png");
        _folder.write(files.back(), *test::solidImage(2, 2, {10, 20, 30, alpha}, false).encodePng());
    }
    std::vector<std::string> answered;
    for (const std::string& file : files) {
        // The name is copied into the callback while the result list is captured by reference: the
        // list then records which request was answered, in order of arrival.
        cache().addImageAsync(file, [&answered, file](Texture*) { answered.push_back(file); });
    }
    step(1);
    EXPECT_EQ(answered, files);
    for (int i = 0; i < 8; ++i) {
        Texture* small = cache().getTextureForKey(files[i + 1]);
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->isOpaque(), i % 2 == 1) << files[i + 1];
        // The rectangle covers the middle half of the picture in each direction. All four pixels
        // have the same alpha, so the answer for the part must agree with the answer for the
        // whole.
        EXPECT_EQ(small->isOpaqueWhereSampled(Vec2(0.25f, 0.25f), Vec2(0.75f, 0.75f)), i % 2 == 1) << files[i + 1];
    }
    EXPECT_FALSE(cache().getTextureForKey("pictures/large.png")->isOpaque());
}

// The pack holds some pictures under several names: from the second time its bytes come, a picture is not decoded
// again until the next purge, and every name still gets a texture of its own.
TEST_F(TextureCacheTest, APictureUnderSeveralNamesIsDecodedTwiceAtMost) {
    const std::string same = *test::solidImage(3, 2, {10, 20, 30, 128}, false).encodePng();
    for (const char* name : {"pictures/s1.png", "pictures/s2.png", "pictures/s3.png", "pictures/s4.png"}) {
        _folder.write(name, same);
    }
    const uint64_t before = cache().decodings();
    std::vector<RefPtr<Texture>> textures;
    // A step after each request lets it finish before the next begins, so the cache meets the
    // repeated bytes one at a time. s1 is decoded, s2 brings the bytes a second time and is
    // decoded again, a.png is another picture, and s3 reuses what s2 left: three decodings for
    // four names.
    for (const char* name : {"pictures/s1.png", "pictures/s2.png", "pictures/a.png", "pictures/s3.png"}) {
        cache().addImageAsync(name, [&](Texture* texture) { textures.emplace_back(texture); });
        step(1);
    }
    EXPECT_EQ(cache().decodings(), before + 3) << "s1, s2 and a; s3 is s2's picture";
    ASSERT_EQ(textures.size(), 4u);
    EXPECT_NE(textures[1], textures[3]);
    EXPECT_EQ(textures[3]->pixelsWide(), 3);
    EXPECT_EQ(textures[3]->pixelsHigh(), 2);
    EXPECT_FALSE(textures[3]->isOpaque());
    EXPECT_EQ(textures[2]->pixelsWide(), 4) << "other bytes, another picture";

    // Before the purge the test gives up its references, and the drained pool gives up any pending
    // ones, so no holder here keeps the old textures alive. s4 has the same bytes but was not
    // requested before; its extra decoding therefore shows that the bytes were forgotten, not that
    // a name was.
    textures.clear();
    drainAutoreleasePool();
    Director::instance().purgeCachedData();
    cache().addImageAsync("pictures/s4.png", [&](Texture* texture) { textures.emplace_back(texture); });
    step(1);
    EXPECT_EQ(cache().decodings(), before + 4) << "a purge forgets what was met";
    ASSERT_EQ(textures.size(), 1u);
}

TEST_F(TextureCacheTest, SynchronousLoadCanSkipPremultiplying) {
    std::optional<std::string> png = test::solidImage(1, 1, {200, 100, 50, 128}, false).encodePng();
    _folder.write("half.png", *png);
    // The pause is a static switch that affects later loads too. It is lifted right after the load
    // and before the first assertion, since a failing ASSERT leaves the test at once and would
    // leave the switch set.
    TextureCache::pausePremultipliedAlpha();
    Texture* straight = cache().addImage("half.png");
    TextureCache::resumePremultipliedAlpha();
    ASSERT_NE(straight, nullptr);
    EXPECT_FALSE(straight->hasPremultipliedAlpha());
    // A new name is needed here: half.png is already cached and would come back with its straight
    // alpha.
    _folder.write("half2.png", *png);
    EXPECT_TRUE(cache().addImage("half2.png")->hasPremultipliedAlpha());
}

TEST_F(TextureCacheTest, PurgeDropsOnlyTexturesNothingElseHolds) {
    // This reference is what carries a.png through the purge. The texture called loose gets no
    // holder in the test, and draining the pool removes a pending reference that could count as
    // one.
    RefPtr<Texture> held = cache().addImage("pictures/a.png");
    cache().addImage(test::solidImage(2, 2, {1, 2, 3, 4}), "loose");
    drainAutoreleasePool();
    Director::instance().purgeCachedData();
    EXPECT_EQ(cache().getTextureForKey("loose"), nullptr);
    EXPECT_EQ(cache().getTextureForKey("pictures/a.png"), held.get());
}

// The same bytes under several names: one GL texture and one share of the texture memory, while every name keeps a
// texture of its own that can be removed, sampled and written without the others.
class SharedPictureTest : public TextureCacheTest {
protected:
    // Two pixels, red then green, under each name.
    std::vector<RefPtr<Texture>> load(const std::vector<std::string>& names) {
        const std::string bytes = *Image{2, 1, false, {255, 0, 0, 255, 0, 255, 0, 255}}.encodePng();
        std::vector<RefPtr<Texture>> textures;
        for (const std::string& name : names) {
            _folder.write(name, bytes);
            // The callback refers to a local vector, so the single step below must answer all
            // requests before the function returns; the size check reports it if not. Answers come
            // in the order of the requests, so textures[i] belongs to names[i].
            cache().addImageAsync(name, [&textures](Texture* texture) { textures.emplace_back(texture); });
        }
        step(1);
        EXPECT_EQ(textures.size(), names.size());
        return textures;
    }
    // Shows a texture stretched to 20 x 10 points with its lower left corner at `at`.
    void show(Texture* texture, Vec2 at) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        // A zero anchor makes the position the lower left corner. The 2 x 1 picture scaled by 10
        // then covers 20 x 10 points, ten for each of its pixels.
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(at);
        sprite->setScale(10);
        scene()->addChild(sprite);
    }
    std::array<uint8_t, 4> shown(const Image& frame, Vec2 at) {
        // Points count upwards from the bottom while image rows count downwards from the top,
        // hence the flip: in a frame 768 pixels high, y = 5 is row 768 - 1 - 5 = 762.
        return test::pixelAt(frame, static_cast<int>(at.x), frame.height - 1 - static_cast<int>(at.y));
    }
    Image drawScreen() {
        step(1);
        std::optional<Image> frame = Director::instance().captureScreen();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : Image{};
    }
};

TEST_F(SharedPictureTest, NamesOfTheSameBytesUploadOnceAndStayTheirOwnKeys) {
    const size_t before = Texture::bytesAlive();
    std::vector<RefPtr<Texture>> textures = load({"pictures/t1.png", "pictures/t2.png", "pictures/t3.png"});
    ASSERT_EQ(textures.size(), 3u);
    // Two pixels of four bytes make 8 bytes; three separate uploads would have added 24.
    EXPECT_EQ(Texture::bytesAlive() - before, 2u * 1 * 4) << "one upload for the three names";
    for (size_t i = 0; i < 3; ++i) {
        const std::string name = "pictures/t" + std::to_string(i + 1) + ".png";
        EXPECT_EQ(cache().getTextureForKey(name), textures[i].get()) << name;
        EXPECT_EQ(textures[i]->cacheKey(), TextureCache::keyOf(name));
        // Here name() is the GL texture's number, not the file name: equal numbers under different
        // Texture objects are what sharing means in this test.
        EXPECT_EQ(textures[i]->name(), textures[0]->name());
        EXPECT_TRUE(textures[i]->sharesPixels());
    }
    EXPECT_NE(textures[0], textures[1]);
    const size_t withA = Texture::bytesAlive();
    cache().addImageAsync("pictures/a.png", [](Texture*) {});
    step(1);
    EXPECT_EQ(Texture::bytesAlive() - withA, 4u * 2 * 4) << "other bytes, another upload";

    // Removing the first name, whose texture the others draw from, leaves theirs.
    const GLuint name = textures[0]->name();
    cache().removeTextureForKey("pictures/t1.png");
    // Erasing shifts the list: from here on textures[0] is t2 and textures[1] is t3. The GL number
    // was saved above because its first owner goes away here.
    textures.erase(textures.begin());
    drainAutoreleasePool();
    EXPECT_EQ(cache().getTextureForKey("pictures/t1.png"), nullptr);
    EXPECT_EQ(cache().getTextureForKey("pictures/t2.png"), textures[0].get());
    EXPECT_EQ(textures[1]->name(), name);
    EXPECT_TRUE(glIsTexture(name));
    cache().removeTexture(textures[0].get());
    EXPECT_EQ(cache().getTextureForKey("pictures/t3.png"), textures[1].get());
    // With the test's references gone and the pool drained, the cache is left holding t3 and
    // a.png. Removing both keys must bring the count back to where it began, which also proves
    // that the earlier removals leaked nothing.
    textures.clear();
    drainAutoreleasePool();
    cache().removeTextureForKey("pictures/t3.png");
    cache().removeTextureForKey("pictures/a.png");
    EXPECT_EQ(Texture::bytesAlive(), before) << "the GL texture goes with the last texture drawing from it";
}

TEST_F(SharedPictureTest, ParametersAndWrittenPixelsOfOneNameDoNotReachAnother) {
    std::vector<RefPtr<Texture>> t = load({"pictures/n1.png", "pictures/n2.png", "pictures/n3.png"});
    ASSERT_EQ(t.size(), 3u);
    t[0]->setAliasTexParameters();
    show(t[0].get(), {0, 0});
    show(t[1].get(), {100, 0});
    // The first texture is drawn again after the second. Both draw from one GL texture with
    // different filters, so the nearest filter has to be put back after the linear one was used; a
    // filter set once on the GL texture would spoil one of the three sprites.
    show(t[0].get(), {200, 0});
    // The pixel 8.5 points into twenty: the first picture pixel for nearest filtering, 65 % of it for linear filtering.
    Image frame = drawScreen();
    EXPECT_EQ(shown(frame, {8, 5}), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(shown(frame, {208, 5}), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    const auto mixed = shown(frame, {108, 5});
    // The point lies at 8.5 / 20 * 2 = 0.85 picture pixels, between the centres 0.5 and 1.5. Green
    // therefore weighs 0.35 and red 0.65, giving about 89 and 166 of 255.
    EXPECT_NEAR(mixed[0], 166, 3);
    EXPECT_NEAR(mixed[1], 89, 3);
    EXPECT_EQ(t[1]->texParameters(), TexParameters{});

    // Pixels written straight to GL go to a copy of the writer's own; written whole, to a new one.
    const GLuint shared = t[2]->name();
    // This call must come before the raw GL write: it moves the texture off the shared pixels and
    // binds its own copy. The write then changes the left pixel to blue and leaves the copied
    // green one.
    t[2]->bindForWriting();
    const uint8_t blue[4] = {0, 0, 255, 255};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, blue);
    EXPECT_NE(t[2]->name(), shared);
    ASSERT_TRUE(t[0]->updatePixels(test::solidImage(2, 1, {255, 255, 0, 255})));
    EXPECT_NE(t[0]->name(), shared);
    EXPECT_EQ(t[1]->name(), shared);
    // Both other names have moved to GL textures of their own, so the one that was not written
    // keeps the original number and has nobody left to share with.
    EXPECT_FALSE(t[1]->sharesPixels());
    scene()->removeAllChildren();
    for (int i = 0; i < 3; ++i) {
        // Nearest filtering gives pure colours at x + 5 and x + 15, the middles of the left and
        // right picture pixels. With linear filtering a sample could mix in its neighbour.
        t[i]->setAliasTexParameters();
        show(t[i].get(), {100.0f * i, 0});
    }
    frame = drawScreen();
    using Rgba = std::array<uint8_t, 4>;
    EXPECT_EQ(shown(frame, {5, 5}), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(shown(frame, {15, 5}), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(shown(frame, {105, 5}), (Rgba{255, 0, 0, 255})) << "the picture as it came";
    EXPECT_EQ(shown(frame, {115, 5}), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(shown(frame, {205, 5}), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(shown(frame, {215, 5}), (Rgba{0, 255, 0, 255})) << "the copy keeps what was not written";

    // A texture whose pixels were written or replaced is not shared with a name that comes later.
    cache().removeTextureForKey("pictures/n2.png");
    // n4 carries the original red and green bytes, while n1 and n3 are still cached under names
    // that once had them. Sharing with either would show the changed pixels under the new name.
    ASSERT_TRUE(t[0]->gx_replaceTextureFromImage(test::solidImage(2, 1, {0, 0, 0, 255})));
    std::vector<RefPtr<Texture>> later = load({"pictures/n4.png"});
    ASSERT_EQ(later.size(), 1u);
    EXPECT_FALSE(later[0]->sharesPixels());
}

}  // namespace
}  // namespace marevo
