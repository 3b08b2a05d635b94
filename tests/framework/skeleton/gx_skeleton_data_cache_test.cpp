#include "framework/skeleton/gx_skeleton_data_cache.h"

#include "framework/skeleton/gx_skeleton_animation.h"
#include "skeleton_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace marevo::test {
namespace {

class SkeletonDataCacheTest : public SkeletonStage {
protected:
    static GXSkeletonDataCache& cache() { return *GXSkeletonDataCache::getInstance(); }
};

TEST_F(SkeletonDataCacheTest, LoadsAFileOnceAndKeepsItWhileANodeUsesIt) {
    GXSkeletonData* first = cache().addSkeletonData("chef.json", "chef.atlas");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getReferenceCount(), 1);
    // The second call reads nothing: the files may be gone.
    std::filesystem::remove(_folder.path() / "chef.json");
    std::filesystem::remove(_folder.path() / "chef.atlas");
    {
        LogLines lines;
        EXPECT_EQ(cache().addSkeletonData("chef.json", "chef.atlas"), first);
        EXPECT_TRUE(lines.errors.empty());
    }
    EXPECT_EQ(cache().getSkeletonData("chef.json"), first);
    EXPECT_EQ(cache().getSkeletonData("other.json"), nullptr);

    RefPtr<GXSkeletonAnimation> node = GXSkeletonAnimation::createWithFile("chef", 1);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getSharedData(), first);
    EXPECT_FALSE(node->isOwnsSkeletonData());
    drainAutoreleasePool();
    cache().removeUnusedSkeletonData();
    EXPECT_EQ(cache().getSkeletonData("chef.json"), first);

    // A copy on the same data holds the entry as well, after the original is gone.
    RefPtr<GXSkeletonAnimation> copy = node->cloneWithSkeletonData(false, false);
    ASSERT_TRUE(copy);
    node.reset();
    drainAutoreleasePool();
    cache().removeUnusedSkeletonData();
    ASSERT_EQ(cache().getSkeletonData("chef.json"), first);
    EXPECT_EQ(first->getReferenceCount(), 2);
    copy.reset();
    drainAutoreleasePool();
    cache().removeUnusedSkeletonData();
    EXPECT_EQ(cache().getSkeletonData("chef.json"), nullptr);
}

// A skeleton drawn in a second view, after the first view and its GL context are gone, shows its own picture: the
// cached data must not keep textures of the context that died.
TEST_F(SkeletonDataCacheTest, ASecondViewDrawsTheSkeletonWithItsOwnPicture) {
    constexpr Vec2 kAt{200, 300};
    constexpr int kArmX = 240, kArmY = 300;  // inside the arm's red picture
    for (int view = 0; view < 2; ++view) {
        if (view == 1) {
            // What one run of the game does at its end, and the next one at its start.
            _scene->removeAllChildren();
            _scene.reset();
            Director::instance().reset();
            EngineStage::SetUp();
            // A picture made in the new context first takes the names that the old textures had.
            picture("other.png", 8, 8, kBlue);
            ASSERT_TRUE(TextureCache::instance().addImage("other.png"));
        }
        GXSkeletonAnimation* chef = GXSkeletonAnimation::createWithFile("chef", 1);
        ASSERT_TRUE(chef);
        chef->setPosition(kAt);
        scene()->addChild(chef);
        step();
        EXPECT_EQ(screenAt(kArmX, kArmY), kRed) << "in view " << view + 1;
        // The cache keeps the data after its node has gone, as between two scenes.
        scene()->removeAllChildren();
        drainAutoreleasePool();
        ASSERT_TRUE(cache().getSkeletonData("chef.json"));
    }
}

TEST_F(SkeletonDataCacheTest, KeysArePathsAsWrittenAndRemovalsDropWhatTheyName) {
    _folder.write("game/chef.json", kChefSkeleton);
    _folder.write("game/chef.atlas", kChefAtlas);
    std::filesystem::copy_file(_folder.path() / "chef.png", _folder.path() / "game/chef.png");
    GXSkeletonData* one = cache().addSkeletonData("game/chef.json", "game/chef.atlas");
    GXSkeletonData* two = cache().addSkeletonData("game//chef.json", "game/chef.atlas");
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_EQ(cache().size(), 2u);
    cache().removeSkeletonData("game//chef.json");
    EXPECT_EQ(cache().size(), 1u);
    cache().removeSkeletonData("never.json");
    cache().removeAllSkeletonData();
    EXPECT_EQ(cache().size(), 0u);
}

TEST_F(SkeletonDataCacheTest, DamagedOrMissingFilesGiveNoDataAndOneErrorLine) {
    const std::string skeleton = kChefSkeleton, atlas = kChefAtlas;
    struct Case {
        const char* what;
        std::string skeleton, atlas;
        const char* debugLine;
    };
    const std::vector<Case> cases{
        {"cut-off skeleton", skeleton.substr(0, skeleton.size() / 2), atlas, "create spine data failed"},
        {"garbled skeleton", "{\"skeleton\": {\"version\": \"1.0\"}, \"bones\": [{\"parent\": 3}]}", atlas,
         "create spine data failed"},
        {"cut-off atlas", skeleton, atlas.substr(0, atlas.size() - 20), "create spine atlas failed"},
        {"garbled atlas", skeleton, "\nchef.png\nsize: 1\narm\n  xy: what\n", "create spine atlas failed"},
    };
    for (const Case& c : cases) {
        _folder.write("bad.json", c.skeleton);
        _folder.write("bad.atlas", c.atlas);
        LogLines lines;
        EXPECT_EQ(GXSkeletonAnimation::createWithFile("bad", 1), nullptr) << c.what;
        EXPECT_EQ(lines.errors.size(), 1u) << c.what;
        ASSERT_FALSE(lines.debug.empty()) << c.what;
        EXPECT_NE(lines.debug.back().find(c.debugLine), std::string::npos) << c.what << ": " << lines.debug.back();
        EXPECT_EQ(cache().size(), 0u) << c.what;
    }
    LogLines lines;
    EXPECT_EQ(cache().addSkeletonData("chef.json", "missing.atlas"), nullptr);
    ASSERT_EQ(lines.errors.size(), 1u);
    EXPECT_NE(lines.errors[0].find("missing.atlas"), std::string::npos);
    EXPECT_NE(lines.debug.back().find("create spine atlas failed: chef.json, missing.atlas"), std::string::npos);
}

TEST_F(SkeletonDataCacheTest, TwoThreadsLoadingOneFileGetTheEntryThatWasStoredFirst) {
    constexpr int kLoaders = 2;
    std::atomic<int> finished = 0;
    GXSkeletonData* got[kLoaders] = {};
    std::vector<std::thread> loaders;
    for (int i = 0; i < kLoaders; ++i)
        loaders.emplace_back([&, i] {
            got[i] = cache().addSkeletonData("chef.json", "chef.atlas");
            ++finished;
        });
    // The workers wait for the main thread to give their atlas pages textures, so it steps until both are done,
    // however slowly a busy machine runs them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (finished < kLoaders) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the loading threads did not finish";
            std::_Exit(1);  // they still wait for the main thread: joining would hang
        }
    }
    for (std::thread& loader : loaders) loader.join();
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(cache().size(), 1u);
    EXPECT_EQ(got[0]->getReferenceCount(), 1);
    step(2);  // a loser's page texture is let go on the main thread
    RefPtr<GXSkeletonAnimation> node = GXSkeletonAnimation::createWithData(got[0]);
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->skeleton().findSlot("arm")->attachment());
}

}  // namespace
}  // namespace marevo::test
