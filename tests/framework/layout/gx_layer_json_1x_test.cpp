/*
 * Checks the older layout format, in which a tree of widgets carries its own action lists instead
 * of a timeline. node1x and file1x assemble the JSON, and load writes it and insists on the older
 * layer type. Playing an animation puts a separate action on each listed node, marked with that
 * node's ActionTag, and stopping goes by the same tags. Time is counted in unittime per frame, so
 * the tests turn frame numbers into seconds and then into steps of 1/60 s.
 */
#include "framework/layout/gx_layer_json_1x.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/sprite_frame.h"
#include "framework/framework_stage.h"
#include "framework/nodes/gx_button.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

// The kind is written twice, on the node and in its options, because the reader compares the two.
// Options and children are passed as arguments and not as part of the format string, so their
// braces need no doubling.
std::string node1x(const std::string& kind, const std::string& name, const std::string& options,
                   const std::vector<std::string>& children = {}) {
    std::string list;
    for (size_t i = 0; i < children.size(); ++i) list += (i ? ", " : "") + children[i];
    return fmt::format(
        R"({{"classname": "{0}", "options": {{"classname": "{0}", "name": "{1}"{2}}}, "children": [{3}]}})", kind, name,
        options.empty() ? "" : ", " + options, list);
}

std::string file1x(const std::vector<std::string>& children, const std::string& animations,
                   const std::string& sheets = R"("textures": [], "texturesPng": [])") {
    return fmt::format(
        R"({{"widgetTree": {}, "animation": {{"actionlist": [{}]}}, {}}})",
        node1x("Panel", "root", R"("width": 1363, "height": 768, "anchorPointX": 0, "anchorPointY": 0)", children),
        animations, sheets);
}

// "pic" moves right by 50 over frames 0 to 10 with back-out easing, then back over frames 10 to 30.
const std::string kHop = R"({"name": "hop", "unittime": 0.1, "actionnodelist": [{"name": "pic", "ActionTag": 5,
    "actionframelist": [{"frameid": 0}, {"frameid": 10, "positionx": 50, "tweenType": 23}, {"frameid": 30}]}]})";

class Layout1xTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        picture("game/red.png", 20, 10, {255, 0, 0, 255});
        picture("game/blue.png", 20, 10, {0, 0, 255, 255});
    }
    GXLayerJson1x* load(const std::string& text, const std::string& name = "game/json/old.json") {
        _folder.write(name, text);
        // The cast gives null for a rejected file and also for a layer of another format, so a
        // non-null result proves which format was chosen.
        auto* layer = dynamic_cast<GXLayerJson1x*>(GXLayerJson::create(name));
        if (layer) scene()->addChild(layer);
        return layer;
    }
    // The panel names no anchor and the picture no position. The picture therefore lands on the
    // panel's default anchor, its middle, at (100, 50), and it starts out turned by 45 degrees,
    // which the animation tests rely on.
    std::string panelWithPicture() {
        return node1x("Panel", "panel", R"("width": 200, "height": 100, "x": 300, "y": 200)",
                      {node1x("ImageView", "pic", R"("fileNameData": {"path": "game/red.png"}, "rotation": 45)")});
    }
};

TEST_F(Layout1xTest, AWidgetTreeMakesTheOlderFormatAndPositionsCountFromTheParentsAnchor) {
    std::string text = file1x({panelWithPicture(), node1x("Button", "go", R"("normalData": {"path": "game/red.png"},
                                      "pressedData": {"path": "game/blue.png"}, "opacity": 100)"),
                               node1x("Mystery", "lost", ""),
                               R"({"classname": "KPSpineView", "options": {"classname": "ImageView", "name": "odd"},
                                   "children": []})"},
                              kHop);
    // Position 1 is just behind the opening brace, so the file now holds the outer keys of both
    // formats.
    text.insert(1, R"("Content": {"Content": {}}, )");  // a widget tree decides whatever else there is
    GXLayerJson1x* layer = load(text);
    ASSERT_NE(layer, nullptr);
    Node* pic = layer->getSubNode("pic");
    EXPECT_EQ(pic->getPosition(), Vec2(100, 50)) << "(0, 0) is the middle of a 200 x 100 panel";
    EXPECT_EQ(layer->getSubNode("panel")->getPosition(), Vec2(300, 200)) << "the root's anchor is its corner";
    EXPECT_EQ(layer->getSubSprite("pic")->getSavedPosition(), Vec2(100, 50));
    GXButton* go = layer->getSubButton("go");
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->getClickEffect()) << "a pressed picture switches the press effect off";
    EXPECT_EQ(go->getOpacity(), 100);
    EXPECT_EQ(layer->getSubNode("lost"), nullptr);
    EXPECT_EQ(layer->getSubNode("odd"), nullptr) << "a node whose two kinds disagree is left out";
    // The three are panel, pic and go. The root is not counted, and neither are the two nodes that
    // were left out.
    EXPECT_EQ(layer->getSubNodeCount(), 3);
}

TEST_F(Layout1xTest, AnimationsStepFromFrameToFrameWithTheirEasingAndDefaults) {
    GXLayerJson1x* layer = load(file1x({panelWithPicture()}, kHop));
    // The last frame id counts, not the number of frames: 30 * 0.1 s = 3 s, or 180 steps.
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("hop"), 3) << "frames 0, 10, 30 at 0.1 s";
    EXPECT_FALSE(layer->isAnimationLoop("hop"));
    int called = 0;
    // The loop argument is true here, yet the animation ends after one pass below. For this format
    // the file's own "loop" decides.
    EXPECT_EQ(layer->playAnimation("hop", false, true, nullptr, [&](GXActionTimeline*) { ++called; }), nullptr);
    EXPECT_TRUE(layer->isAnimationPlaying("hop"));
    Node* pic = layer->getSubNode("pic");
    step();
    EXPECT_FLOAT_EQ(pic->getRotation(), 0) << "the first key, at frame 0, turns to 0 at once";
    step(29);
    // Thirty steps make 0.5 s, half of the one-second stretch from frame 0 to 10, so the easing is
    // taken at 0.5. The tolerance absorbs rounding from the summed steps.
    EXPECT_NEAR(pic->getPositionX(), 100 + 50 * ease(Easing::BackOut, 0.5f), 0.01) << "tween type 23 is back out";
    // These 150 steps complete the 180. The last frame gives no values, so each property goes to
    // its default: offset 0, rotation 0, scale 1 and opacity 255. The picture does not turn back
    // to its 45 degrees.
    step(150);
    EXPECT_FLOAT_EQ(pic->getPositionX(), 100);
    EXPECT_FLOAT_EQ(pic->getRotation(), 0);
    EXPECT_FLOAT_EQ(pic->getScaleX(), 1);
    EXPECT_EQ(pic->getOpacity(), 255);
    EXPECT_FALSE(layer->isAnimationPlaying("hop"));
    EXPECT_EQ(called, 0) << "the older format has no timeline to hand over";
}

TEST_F(Layout1xTest, ALaterAnimationOfTheSameNameWinsAndPlaysLeaveOtherActionsAlone) {
    const std::string later = R"({"name": "hop", "loop": true, "actionnodelist": [{"name": "pic", "ActionTag": 6,
        "actionframelist": [{"frameid": 0}, {"frameid": 10, "positiony": 40}]}]})";
    // Both animations are called "hop" and the second differs in its loop flag and its axis, so
    // either one shows which of them was kept.
    GXLayerJson1x* layer = load(file1x({panelWithPicture()}, kHop + ", " + later));
    EXPECT_TRUE(layer->isAnimationLoop("hop"));
    Node* pic = layer->getSubNode("pic");
    pic->runAction(RotateBy::create(10, 90));
    layer->playAnimation("hop", false, false, nullptr, {});
    step(60);
    // Sixty steps are the full second up to frame 10: the resting Y of 50 plus 40. The play asked
    // for no loop but the file does, so its action is still counted next to the RotateBy.
    EXPECT_FLOAT_EQ(pic->getPositionY(), 90);
    EXPECT_EQ(pic->getNumberOfRunningActions(), 2u) << "the game's own action runs on";
    // Stopping others clears the RotateBy together with the earlier play, and the one action left
    // is the new play's.
    layer->playAnimation("hop", true, false, nullptr, {});
    EXPECT_EQ(pic->getNumberOfRunningActions(), 1u) << "stopping others stops everything the node runs";
    layer->stopAllAnimation();
    EXPECT_FALSE(layer->isAnimationPlaying("hop"));
}

TEST_F(Layout1xTest, EachNodeOfAnAnimationIsStoppedByItsOwnActionTag) {
    // The tags 5 and 9 differ on purpose. Stopping both nodes with the first tag would leave the
    // panel moving.
    const std::string both = R"({"name": "both", "actionnodelist": [
        {"name": "pic", "ActionTag": 5, "actionframelist": [{"frameid": 0}, {"frameid": 100, "positionx": 50}]},
        {"name": "panel", "ActionTag": 9, "actionframelist": [{"frameid": 0}, {"frameid": 100, "positiony": 40}]}]})";
    GXLayerJson1x* layer = load(file1x({panelWithPicture()}, both));
    Node* pic = layer->getSubNode("pic");
    Node* panel = layer->getSubNode("panel");
    layer->playAnimation("both", false, false, nullptr, {});
    step(10);
    EXPECT_NE(pic->getActionByTag(5), nullptr);
    EXPECT_NE(panel->getActionByTag(9), nullptr);
    layer->stopAnimation("both");
    EXPECT_EQ(pic->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u) << "the first node's tag is not the second's";
    EXPECT_FALSE(layer->isAnimationPlaying("both"));
    layer->playAnimation("both", false, false, nullptr, {});
    // The second play does not ask to stop others, so the count of one shows that a play first
    // removes its own earlier action by tag.
    layer->playAnimation("both", false, false, nullptr, {});
    EXPECT_EQ(panel->getNumberOfRunningActions(), 1u) << "a replay restarts the node's own action, not a second one";
}

TEST_F(Layout1xTest, SpriteSheetsMakeImagesIntoFrameNames) {
    // The sheet lies beside the layout, which names it without a folder. No file left.png is
    // written, so the name can be found only as a frame of the sheet.
    _folder.write("game/json/sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>left.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
</dict></dict></plist>)");
    picture("game/json/sheet.png", 20, 10, {0, 255, 0, 255});
    GXLayerJson1x* layer = load(file1x({node1x("ImageView", "pic", R"("fileNameData": {"path": "left.png"})")}, "",
                                       R"("textures": ["sheet.plist"], "texturesPng": ["sheet.png"])"),
                                "game/json/sheet.json");
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(SpriteFrameCache::instance().getSpriteFrameByName("left.png"), nullptr);
    // The frame is the left half of a 20 x 10 picture; a size of 20 x 10 would mean the whole
    // picture was used.
    EXPECT_EQ(layer->getSubSprite("pic")->getContentSize(), Size(10, 10));
}

TEST_F(Layout1xTest, ABrokenFileOrSkeletonIsRejectedWithOneErrorLine) {
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    // In turn: a root without children, a file without animations, a sheet without a list of
    // pictures, a child with empty options, and a text cut off after 40 characters.
    const std::string broken[] = {
        R"({"widgetTree": {"classname": "Panel", "options": {}}, "animation": {"actionlist": []}, "textures": []})",
        R"({"widgetTree": {"classname": "Panel", "options": {}, "children": []}, "textures": []})",
        R"({"widgetTree": {"classname": "Panel", "options": {}, "children": []}, "animation": {"actionlist": []},
            "textures": ["a.plist"]})",
        file1x({R"({"classname": "ImageView", "options": {}, "children": []})"}, ""),
        file1x({}, "").substr(0, 40),
    };
    for (const auto& text : broken) {
        // Clearing before each load makes the count belong to one file. Exactly one line means
        // that a failure found deep in the tree is not reported again on the way up.
        errors.clear();
        EXPECT_EQ(load(text), nullptr) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
    errors.clear();
    // The custom property is JSON inside a JSON string, hence the escaped quotes. It names the
    // skeleton file but no atlas.
    GXLayerJson1x* layer =
        load(file1x({node1x("KPSpineView", "spine", R"("customProperty": "{\"JsonFile\": \"a.json\"}")")}, ""));
    ASSERT_NE(layer, nullptr) << "a skeleton without its atlas is left out, not the layout";
    EXPECT_EQ(layer->getSubNode("spine"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    setLogSink({});
}

}  // namespace
}  // namespace marevo
