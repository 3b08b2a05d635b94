#include "restaurant/island/p000.h"

#include "core/game_save_data.h"
#include "core/page_stage.h"
#include "engine/io/settings.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "restaurant/island/island.h"
#include "restaurant/kitchen/kitchen.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

constexpr int kOpeningFrames = 480;  // the boat's arrival and the opening scroll over the island
constexpr int kTripFrames = 90;      // a trip's 1 s move, and the menus sliding

/// The restaurant page on a fresh installation's saved progress, as a launch opens it.
class RestaurantSceneTest : public test::PageStage {
protected:
    void SetUp() override {
        PageStage::SetUp();
        Director::instance().setRasterizing(false);
        Settings::instance().open((_folder.path() / "settings.json").string());
        GameSaveData::getInstance()->init();
        _page = static_cast<P000*>(P000::createSceneNode(nullptr));
        ASSERT_NE(_page, nullptr);
        scene()->addChild(_page);
        step(kOpeningFrames);
    }
    void TearDown() override {
        GameSaveData::getInstance()->getGuest().clear();
        GameSaveData::destroy();
        Director::instance().setRasterizing(true);
        PageStage::TearDown();
    }

    P000* _page = nullptr;
};

TEST_F(RestaurantSceneTest, EachTripEndsWithTheLandscapeWholeAndTheIslandThirtyShortOfItsLimit) {
    Island* island = _page->getIsland();
    Kitchen* kitchen = _page->getKitch();
    ASSERT_NE(island, nullptr);
    ASSERT_NE(kitchen, nullptr);
    const float kitchenHome = kitchen->getSavedPosition().x;

    // A finger drags the island to the end of its scroll, and the kitchen comes in.
    const float toEdge = island->getMaxX() - island->getPositionX();
    drag(1, Vec2(400, 600), Vec2(400 + toEdge, 600), 20);
    step(kTripFrames);
    ASSERT_EQ(_page->getState(), P000::kStateKitchen);
    EXPECT_FLOAT_EQ(kitchen->getPositionX(), kitchenHome) << "the kitchen stands where it was placed";

    // A quick swipe to the left in the kitchen goes back.
    drag(1, Vec2(900, 400), Vec2(500, 400), 4);
    step(kTripFrames);
    ASSERT_EQ(_page->getState(), P000::kStateIsland);
    EXPECT_NEAR(island->getPositionX(), island->getMaxX() - Island::kInnerBand, 0.01f)
        << "the island lands 30 px short of its limit, at the edge of its inner band";
    step(60);
    EXPECT_NEAR(island->getPositionX(), island->getMaxX() - Island::kInnerBand, 0.01f) << "and no spring pulls it";
}

// The chefs' atlas page and the photo panel's frame are named by no layout: the page's preload asks for them too, so
// that they are decoded beside the layouts' pictures and building the page finds them made.
class RestaurantPreloadTest : public test::PageStage {};

TEST_F(RestaurantPreloadTest, TheChefsAtlasAndThePhotoFrameAreInBeforeThePageIsBuilt) {
    Director::instance().purgeCachedData();
    TextureCache& cache = TextureCache::instance();
    const std::vector<std::string> pictures{"game/skeleton/MC/MC.png", "snapshotBg.png"};
    for (const std::string& picture : pictures)
        ASSERT_EQ(cache.getTextureForKey(TextureCache::keyOf(picture)), nullptr) << picture;
    P000::asyncLoadSceneResource();
    step(30);
    EXPECT_EQ(GXLayerJsonPreload::getInstance()->getTaskCount(), 0);
    for (const std::string& picture : pictures)
        EXPECT_NE(cache.getTextureForKey(TextureCache::keyOf(picture)), nullptr) << picture;
}

}  // namespace
}  // namespace marevo
