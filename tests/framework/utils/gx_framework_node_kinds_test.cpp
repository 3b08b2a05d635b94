/*
 * Builds layouts from JSON with the framework's own node kinds installed and checks that the right
 * classes come out, wired to shared skeleton data and to paging. The kinds are registered globally
 * with GXLayerJson before each test and removed after it. The first test follows a layout from its
 * file through node creation to a real touch drag; the second loads skeleton data in the
 * background through the same cache.
 */
#include "framework/utils/gx_framework_node_kinds.h"

#include "framework/layout/gx_layer_json_preload.h"
#include "framework/layout/layout_files.h"
#include "framework/scroll/gx_scroll_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/skeleton/skeleton_files.h"

#include <gtest/gtest.h>

namespace marevo::test {
namespace {

class FrameworkNodeKindsTest : public SkeletonStage {
protected:
    void SetUp() override {
        SkeletonStage::SetUp();
        // Must run before a layout is created, because GXLayerJson looks up the node kinds while
        // it builds.
        GXFrameworkNodeKinds::install();
        picture("game/card.png", 100, 100, {0, 0, 200, 255});
    }
    void TearDown() override {
        // The registration is global and would otherwise carry over into other tests.
        GXLayerJson::setNodeKinds(nullptr);
        SkeletonStage::TearDown();
    }
};

std::string card(const std::string& name, int tag, float x) {
    // Doubled braces are fmt's way to print a single one; only the x position and the picture
    // reference are filled in.
    return node2x("SpriteObjectData", name, tag,
                  fmt::format(R"("Position": {{"X": {}, "Y": 50}}, "FileData": {})", x, file2x("game/card.png")));
}

TEST_F(FrameworkNodeKindsTest, LayoutsBuildSkeletonNodesOnCachedDataAndPagedScrollLayers) {
    // The cards stand 400 points apart, the width of the page view, so three cards make three
    // pages.
    _folder.write(
        "game/json/book.json",
        layout2x(
            {node2x("KPSpineObjectData", "chef", 10,
                    R"("Position": {"X": 200, "Y": 300}, "Animation": "wave", "JsonFile": )" + file2x("chef.json")),
             node2x("PageViewObjectData", "pages", 20,
                    R"("Position": {"X": 100, "Y": 500}, "Size": {"X": 400, "Y": 100}, "ClipAble": true)",
                    {card("a", 21, 50), card("b", 22, 450), card("c", 23, 850)})}));
    GXLayerJson* layout = GXLayerJson::create("game/json/book.json");
    ASSERT_TRUE(layout);
    scene()->addChild(layout);
    step();
    auto* chef = dynamic_cast<GXSkeletonAnimation*>(layout->getSubNode("chef"));
    ASSERT_TRUE(chef);
    // The same pointer as in the cache shows that the node shares the loaded data and did not
    // parse its own copy.
    EXPECT_EQ(chef->getSharedData(), GXSkeletonDataCache::getInstance()->getSkeletonData("chef.json"));
    EXPECT_EQ(chef->getPlayingAnimationName(0), "wave");

    auto* pages = dynamic_cast<GXScrollLayer*>(layout->getSubNode("pages"));
    ASSERT_TRUE(pages);
    EXPECT_TRUE(pages->isHScrollbox());
    EXPECT_TRUE(pages->isPageMode());
    EXPECT_EQ(pages->getItemCount(), 3);
    EXPECT_FLOAT_EQ(pages->getPageCount(), 3);
    // A real drag turns the page.
    touchBegin(1, {400, 550});
    // The finger goes from 400 to 240 in four moves. That is 160 points, or 0.4 of a page, inside
    // the view that spans x 100 to 500 and y 500 to 600.
    for (int i = 1; i <= 4; ++i) touchMove(1, {400.f - 40 * i, 550});
    touchEnd(1, {240, 550});
    // The page turn is animated, so frames must pass before the page number and position are
    // final.
    step(30);
    EXPECT_FLOAT_EQ(pages->getCurrentPage(), 1);
    // The second page starts with the second card (its left edge at 450, the cards anchored at their corner),
    // whose share of the row begins half way from the first card's right edge, at 300.
    int first = -1, last = -1;
    float at = 0;
    pages->getPageItems(1, first, last, at);
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(at, 300 - pages->getFirstPagePosition().x, 1e-3);
    // The layer moves left by the page's start, hence the minus sign.
    EXPECT_NEAR(pages->getPositionX(), -at, 1e-3);
}

TEST_F(FrameworkNodeKindsTest, TheCacheLoadsThroughThePreloadersWorkers) {
    std::string loaded;
    void* given = nullptr;
    // Only its address matters: the cache hands the pointer back to the callback untouched.
    int token = 0;
    GXSkeletonDataCache::getInstance()->addSkeletonDataAsync(
        "chef.json", "chef.atlas", &token, [&](const std::string& file, const std::string& atlas, void* data) {
            loaded = file + "|" + atlas;
            given = data;
        });
    // Stepping lets the finished load be delivered, and the sleep gives the worker time. The limit
    // of 5000 rounds turns a callback that never comes into a failed check instead of an endless
    // wait.
    for (int i = 0; i < 5000 && loaded.empty(); ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(loaded, "chef.json|chef.atlas");
    EXPECT_EQ(given, &token);
    EXPECT_TRUE(GXSkeletonDataCache::getInstance()->getSkeletonData("chef.json"));
}

}  // namespace
}  // namespace marevo::test
