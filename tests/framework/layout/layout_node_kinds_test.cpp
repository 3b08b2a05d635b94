#include "engine/base/log.h"
#include "framework/framework_stage.h"
#include "framework/layout/gx_layer_json_1x.h"
#include "framework/layout/gx_layer_json_2x.h"
#include "framework/scroll/gx_scroll_layer.h"
#include "layout_files.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::file2x;
using test::layout2x;
using test::node2x;

// Stands in for the rooms that own skeletons and scroll layers: plain nodes and layers that remember what they heard.
class StandInKinds final : public GXLayoutNodeKinds {
public:
    Node* createSkeleton(const std::string& skeleton, const std::string& atlas) override {
        heard.push_back("skeleton " + skeleton + " " + atlas);
        return Node::create();
    }
    void setSkeletonSkin(Node*, const std::string& skin) override { heard.push_back("skin " + skin); }
    void playSkeletonAnimation(Node*, const std::string& name, bool loop) override {
        heard.push_back("play " + name + (loop ? " looping" : " once"));
    }
    GXLayer* createScrollLayer(int type, bool horizontal) override {
        heard.push_back(fmt::format("scroll {} {}", type, horizontal ? "across" : "down"));
        return GXLayer::create();
    }
    // The count is taken at the moment of the call, so "finish 2" proves that both items were
    // already in the layer.
    void finishScrollLayer(GXLayer* scroll, bool clip) override {
        heard.push_back(fmt::format("finish {} {}", scroll->getChildrenCount(), clip ? "clipped" : "open"));
    }
    void lockScrollBackground(GXLayer*) override { heard.push_back("lock"); }
    void setScrollPageMode(GXLayer*, bool pages) override { heard.push_back(pages ? "pages" : "free"); }
    std::vector<std::string> heard;
};

class LayoutNodeKindsTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        GXLayerJson::setNodeKinds(kinds);
    }
    void TearDown() override {
        GXLayerJson::setNodeKinds(nullptr);
        FrameworkStage::TearDown();
    }
    // A null layer is returned as it is, without being added to the scene, so that the caller's
    // ASSERT_NE reports it.
    GXLayerJson* load(const std::string& text) {
        _folder.write("game/json/kinds.json", text);
        GXLayerJson* layer = GXLayerJson::create("game/json/kinds.json");
        if (layer) scene()->addChild(layer);
        return layer;
    }
    std::shared_ptr<StandInKinds> kinds = std::make_shared<StandInKinds>();
};

// The node "hero" gives neither AutoPlay nor Loop and still plays looping; "still" turns AutoPlay
// off and gets no play call; "once" turns Loop off. The skin is set before the animation starts,
// and a node without Skin causes no skin call.
TEST_F(LayoutNodeKindsTest, SkeletonsComeFromTheirFileAndAtlasWithSkinAndAnimation) {
    GXLayerJson* layer = load(layout2x({
        node2x("KPSpineObjectData", "hero", 2,
               R"("JsonFile": )" + file2x("game/skeleton/hero.json") + R"(, "Skin": "gold", "Animation": "aniIdle")"),
        node2x("KPSpineObjectData", "still", 3,
               R"("JsonFile": )" + file2x("game/skeleton/b.json") + R"(, "Animation": "aniIdle", "AutoPlay": false)"),
        node2x("KPSpineObjectData", "once", 4,
               R"("JsonFile": )" + file2x("game/skeleton/c.json") + R"(, "Animation": "aniHit", "Loop": false)"),
    }));
    ASSERT_NE(layer, nullptr);
    EXPECT_THAT(kinds->heard,
                testing::ElementsAre("skeleton game/skeleton/hero.json game/skeleton/hero.atlas", "skin gold",
                                     "play aniIdle looping", "skeleton game/skeleton/b.json game/skeleton/b.atlas",
                                     "skeleton game/skeleton/c.json game/skeleton/c.atlas", "play aniHit once"));
    EXPECT_NE(layer->getSubNode("hero"), nullptr);
}

// The first list differs from the empty one by ComboBoxIndex 1, which brings the lock call, and by
// ClipAble. The page view names no direction and goes across. The scroll view takes its direction
// from ScrollDirectionType and ignores DirectionType, which holds "x" here.
TEST_F(LayoutNodeKindsTest, ScrollLayersTakeTheirDirectionPagesAndBackground) {
    // With anchor 0 the position is the item's lower left corner, so its top is at y plus the
    // height of 40: 90 + 40 = 130 against a list 100 high.
    const std::string item = R"("Size": {"X": 100, "Y": 40}, "AnchorPoint": {"ScaleX": 0, "ScaleY": 0})";
    GXLayerJson* layer = load(layout2x({
        node2x("ListViewObjectData", "list", 2,
               R"("DirectionType": "Vertical", "Size": {"X": 100, "Y": 100}, "ClipAble": true, "ComboBoxIndex": 1)",
               {node2x("PanelObjectData", "top", 3, item + R"(, "Position": {"X": 0, "Y": 90})"),
                node2x("PanelObjectData", "next", 4, item + R"(, "Position": {"X": 0, "Y": 50})")}),
        node2x("ListViewObjectData", "empty", 5, R"("DirectionType": "Vertical", "Size": {"X": 100, "Y": 100})"),
        node2x("PageViewObjectData", "pages", 6, R"("Size": {"X": 100, "Y": 100})"),
        node2x("ScrollViewObjectData", "scroll", 7, R"("ScrollDirectionType": "Vertical", "DirectionType": "x")"),
    }));
    ASSERT_NE(layer, nullptr);
    EXPECT_THAT(kinds->heard, testing::ElementsAre("scroll 8 down", "lock", "free", "finish 2 clipped", "scroll 8 down",
                                                   "free", "finish 0 open", "scroll 9 across", "pages", "finish 0 open",
                                                   "scroll 7 down", "free", "finish 0 open"));
    // The first item's top stood 30 above the list: every item moves down by that much.
    EXPECT_FLOAT_EQ(layer->getSubNode("top")->getPositionY(), 60);
    EXPECT_FLOAT_EQ(layer->getSubNode("next")->getPositionY(), 20);
    // The saved position has to follow the shift as well, or it would still hold the file's 50.
    EXPECT_FLOAT_EQ(layer->getSubLayer("next")->getSavedPosition().y, 20);
}

// The older format: its lists take "direction" 1 for down, its skeletons come from a custom property.
TEST_F(LayoutNodeKindsTest, OlderListsAndSkeletonsTakeTheirOwnKeys) {
    // Builds one node of the older format. The kind is written twice, on the node and in its
    // options, and the options text must not be empty because a comma stands before it.
    auto node1x = [](const std::string& kind, const std::string& name, const std::string& options,
                     const std::vector<std::string>& children) {
        std::string list;
        for (size_t i = 0; i < children.size(); ++i) list += (i ? ", " : "") + children[i];
        return fmt::format(
            R"({{"classname": "{0}", "options": {{"classname": "{0}", "name": "{1}", {2}}}, "children": [{3}]}})",
            kind, name, options, list);
    };
    // No x is given, and y is set per item, counted from the middle of the list: 40 becomes 50 +
    // 40 = 90 at the item's foot.
    const std::string item = R"("width": 100, "height": 40, "anchorPointX": 0, "anchorPointY": 0)";
    const std::string tree = node1x(
        "Panel", "root", R"("width": 1363, "height": 768, "anchorPointX": 0, "anchorPointY": 0)",
        {node1x("ListView", "list", R"("direction": 1, "width": 100, "height": 100, "editorClipAble": true)",
                {node1x("Panel", "top", item + R"(, "y": 40)", {}), node1x("Panel", "next", item + R"(, "y": 0)", {})}),
         node1x("PageView", "pages", R"("width": 100, "height": 100)", {}),
         node1x("KPSpineView", "hero",
                R"("customProperty": "{\"JsonFile\": \"s/hero.json\", \"AtlasFile\": \"s/hero.atlas\", \"Skin\": \"gold\", \"Animation\": \"idle\", \"AniLoop\": true}")",
                {}),
         node1x("KPSpineView", "lost", R"("customProperty": "{\"JsonFile\": \"s/lost.json\"}")", {})});
    test::ErrorLog log;
    GXLayerJson* layer = load(fmt::format(
        R"({{"widgetTree": {}, "animation": {{"actionlist": []}}, "textures": [], "texturesPng": []}})", tree));
    ASSERT_NE(layer, nullptr);
    // Nothing is heard for "lost": in this format the atlas is not worked out from the skeleton's
    // path, so without AtlasFile no skeleton is created. The list here does not ask for a lock.
    EXPECT_THAT(kinds->heard, testing::ElementsAre("scroll 8 down", "free", "finish 2 clipped", "scroll 9 across",
                                                   "pages", "finish 0 open", "skeleton s/hero.json s/hero.atlas",
                                                   "skin gold", "play idle looping"));
    // Items count from the list's middle (50, 50): the first one's top stood at 130, 30 above the list.
    EXPECT_FLOAT_EQ(layer->getSubNode("top")->getPositionY(), 60);
    EXPECT_FLOAT_EQ(layer->getSubNode("next")->getPositionY(), 20);
    EXPECT_FLOAT_EQ(layer->getSubLayer("next")->getSavedPosition().y, 20);
    EXPECT_EQ(layer->getSubNode("lost"), nullptr) << "a skeleton without its atlas is left out";
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(LayoutNodeKindsTest, KindsWithoutScrollLayersLeaveTheListOutWithAnErrorLine) {
    GXLayerJson::setNodeKinds(std::make_shared<GXLayoutNodeKinds>());
    int errors = 0;
    setLogSink([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
    GXLayerJson* layer = load(layout2x({node2x("ListViewObjectData", "list", 2), node2x("SpriteObjectData", "s", 3)}));
    // The sink refers to a local counter, so it goes before the check that may return early.
    setLogSink({});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSubNode("list"), nullptr);
    EXPECT_NE(layer->getSubNode("s"), nullptr);
    EXPECT_EQ(errors, 1);
}

TEST_F(LayoutNodeKindsTest, ByDefaultAListBecomesTheFrameworksScrollLayer) {
    GXLayerJson::setNodeKinds(nullptr);
    GXLayerJson* layer = load(layout2x({node2x("ListViewObjectData", "list", 2)}));
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->getSubScrollLayer("list"), nullptr);
}

}  // namespace
}  // namespace marevo
