/*
 * Checks how the newer layout format becomes a tree of nodes and how the layer's registry finds,
 * replaces and removes them by name. The helpers from layout_files.h compose the JSON, load writes
 * it to the stage's folder and creates the layer from it, and the tests then read values back from
 * the nodes. SetUp provides two pictures of 20 x 10, and several expected sizes, scales and
 * centres are worked out from that. Broken files have to give no layer and one error line each.
 */
#include "framework/layout/gx_layer_json_2x.h"
#include "engine/base/log.h"
#include "engine/nodes/label.h"
#include "engine/nodes/tmx_tiled_map.h"
#include "engine/scene/layer.h"
#include "framework/framework_stage.h"
#include "framework/nodes/gx_button.h"
#include "layout_files.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::file2x;
using test::layout2x;
using test::node2x;

class Layout2xTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        picture("game/red.png", 20, 10, {255, 0, 0, 255});
        picture("game/blue.png", 20, 10, {0, 0, 255, 255});
    }
    // Gives the base type, so tests work through the interface common to the formats. A null layer
    // is passed back without touching the scene, and the tests on broken files count on that.
    GXLayerJson* load(const std::string& text, const std::string& name = "game/json/screen.json") {
        _folder.write(name, text);
        GXLayerJson* layer = GXLayerJson::create(name);
        if (layer) scene()->addChild(layer);
        return layer;
    }
};

TEST_F(Layout2xTest, NodesAreRegisteredDepthFirstAndFoundByTheirFirstName) {
    const std::string sprite = R"("FileData": )" + file2x("game/red.png");
    // The file holds nine nodes. "unknown" and its child "lost" are dropped, and so is "editor",
    // which leaves six. The name "dup" occurs twice, at different depths, so that order of
    // registration and lookup by name can be told apart.
    GXLayerJson* layer = load(layout2x({
        node2x("PanelObjectData", "panel", 2, "", {node2x("SpriteObjectData", "dup", 3, sprite)}),
        node2x("SpriteObjectData", "dup", 4, sprite),
        node2x("ButtonObjectData", "go", 5, R"("NormalFileData": )" + file2x("game/blue.png")),
        node2x("NoSuchObjectData", "unknown", 6, "", {node2x("SpriteObjectData", "lost", 7)}),
        node2x("SpriteObjectData", "plain", 8, R"("LayoutOnly": true)", {node2x("SpriteObjectData", "kid", 9)}),
        node2x("SpriteObjectData", "editor", 10, R"("EditorOnly": true)"),
    }));
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(dynamic_cast<GXLayerJson2x*>(layer), nullptr);
    ASSERT_EQ(layer->getSubNodeCount(), 6);
    const char* order[] = {"panel", "dup", "dup", "go", "plain", "kid"};
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(layer->getSubKeyByIndex(i), order[i]);
    EXPECT_EQ(layer->getSubNode("dup")->getParent(), layer->getSubNode("panel")) << "the first in the file wins";
    // Both ends are tested: -1 and the count itself, which is one past the last valid index of 5,
    // give null.
    EXPECT_EQ(layer->getSubNodeByIndex(-1), nullptr);
    EXPECT_EQ(layer->getSubNodeByIndex(layer->getSubNodeCount()), nullptr);
    // The child of an unknown kind is not handed up to the grandparent; it disappears together
    // with its parent.
    EXPECT_EQ(layer->getSubNode("lost"), nullptr) << "an unknown kind is left out with its subtree";
    EXPECT_EQ(layer->getSubNode("editor"), nullptr);
    EXPECT_EQ(layer->getSubSprite("go"), layer->getSubButton("go")) << "a button is a sprite too";
    EXPECT_EQ(layer->getSubSprite("plain"), nullptr) << "a layout-only sprite is a plain node";
    EXPECT_EQ(layer->getSubNode("kid")->getParent(), layer->getSubNode("plain"));
    // The steps count among siblings: panel gets 10, the outer dup 20 and go 30.
    EXPECT_EQ(layer->getSubLayer("panel")->getLocalZOrder(), 10);
    EXPECT_EQ(layer->getSubNode("go")->getLocalZOrder(), 30) << "z steps of 10 in the order of the file";
    // The fifth node's third argument comes back here. It is the number by which timelines find
    // the node, separate from its ordinary tag.
    EXPECT_EQ(layer->getSubBase("go")->getAnimationActionTag(), 5);
    EXPECT_STREQ(layer->getSubKeyByNode(layer->getSubNode("go")), "go");
    EXPECT_EQ(layer->getSubKeyByNode(layer), nullptr) << "the layer itself is never registered";

    Node* first = layer->getSubNode("dup");
    // Removal takes only the first entry of that name. Its node is detached from the panel, and
    // the next lookup falls through to the dup that sits directly in the layer.
    layer->removeSubNode("dup", true);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(layer->getSubNode("dup")->getParent(), layer) << "the second of the name is left";
}

TEST_F(Layout2xTest, TheRegistryForgetsNodesThatAreGoneAndReplacesInPlace) {
    GXLayerJson* layer = load(layout2x(
        {node2x("SpriteObjectData", "a", 2, R"("Position": {"X": 5, "Y": 6})"), node2x("SpriteObjectData", "b", 3)}));
    ASSERT_NE(layer, nullptr);
    layer->getSubNode("b")->removeFromParent();
    // Removing the node takes it from its parent, and draining the pool gives up what is left of
    // it. Without the drain the node could still be alive, and the lookup would not prove much.
    drainAutoreleasePool();
    EXPECT_EQ(layer->getSubNode("b"), nullptr) << "removed by other means: null, not a dangling node";

    Node* old = layer->getSubNode("a");
    // Replacing a node with itself must leave it in place. Removing the old one first and then
    // adding the new one would lose it.
    layer->replaceSubNode("a", old, true);
    EXPECT_EQ(layer->getSubNode("a"), old);
    GXSprite* fresh = GXSprite::create();
    // The new sprite has no values of its own. It takes over parent, position, z order and name
    // from the old one, so code that looks up "a" notices no difference.
    layer->replaceSubNode("a", fresh, true);
    EXPECT_EQ(layer->getSubNode("a"), fresh);
    EXPECT_EQ(fresh->getParent(), layer);
    EXPECT_EQ(fresh->getPosition(), Vec2(5, 6));
    EXPECT_EQ(fresh->getLocalZOrder(), 10);
    EXPECT_EQ(fresh->getName(), "a");

    int clicks = 0;
    // A name without a node gives null and sets nothing up, so callers can test the result.
    EXPECT_EQ(layer->setSubNodeOnClick(
                  "missing", [&](Node*, GXTouchEvent*) { ++clicks; }, 0, 0, true),
              nullptr);
    // For an existing name the node comes back as its GXBase, here with the press effect off and
    // touches passed on.
    GXBase* base = layer->setSubNodeOnClick(
        "a", [&](Node*, GXTouchEvent*) { ++clicks; }, 0, 5, false);
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->getClickEffect());
    EXPECT_FALSE(base->isTouchSwallowsTouches());
}

TEST_F(Layout2xTest, GeneralKeysAreCutToHundredthsAndNearlyEqualSkewsBecomeOne) {
    const struct {
        float x, skewX, skewY;
        float wantX, wantSkewY;
    } cases[] = {{10.129f, 30, 30.2f, 10.12f, 30}, {-0.005f, 30, 31, 0, 31}, {3.999f, -10, -10.24f, 3.99f, -10}};
    for (const auto& c : cases) {
        GXLayerJson* layer = load(
            layout2x({node2x("SpriteObjectData", "s", 2,
                             fmt::format(R"("Position": {{"X": {}, "Y": 1}}, "RotationSkewX": {}, "RotationSkewY": {},
                         "Scale": {{"ScaleX": 0.5}}, "Alpha": 511, "Tag": 12, "UserData": "hi")",
                                         c.x, c.skewX, c.skewY))}));
        ASSERT_NE(layer, nullptr);
        GXSprite* s = layer->getSubSprite("s");
        EXPECT_FLOAT_EQ(s->getPositionX(), c.wantX) << c.x;
        EXPECT_FLOAT_EQ(s->getRotationSkewY(), c.wantSkewY) << c.skewY;
        EXPECT_FLOAT_EQ(s->getScaleX(), 0.5f);
        EXPECT_FLOAT_EQ(s->getScaleY(), 1) << "a missing scale member is 1";
        // 511 is 0x1FF, and its low 8 bits are 0xFF = 255.
        EXPECT_EQ(s->getOpacity(), 255) << "the low 8 bits";
        // The node's tag comes from the "Tag" key; the 2 passed to node2x is its action tag and
        // does not show here.
        EXPECT_EQ(s->getTag(), 12);
        EXPECT_EQ(s->getUserString(), "hi");
        EXPECT_EQ(s->getSavedPosition(), s->getPosition()) << "framework nodes save the layout's values";
        // Each case loads a fresh layer under the same file name, so the old one is taken out of
        // the scene first.
        layer->removeFromParent();
    }
}

TEST_F(Layout2xTest, KindsTakeTheirOwnKeys) {
    // Each node here has one or two keys that only its kind reads. The two buttons differ in their
    // pressed picture: "same" repeats the normal one and "other" has its own, which is what
    // decides on the press effect.
    GXLayerJson* layer = load(layout2x({
        node2x("PanelObjectData", "panel", 2,
               R"("Size": {"X": 100, "Y": 50}, "ComboBoxIndex": 1,
               "SingleColor": {"R": 10, "G": 20, "B": 30}, "BackColorAlpha": 128, "ClipAble": true,
               "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5}, "FileData": )" +
                   file2x("game/red.png")),
        node2x("TextObjectData", "label", 3, R"("LabelText": "Hello", "CColor": {"R": 255, "G": 0, "B": 0},
               "HorizontalAlignmentType": "HT_Center", "FontSize": 30)"),
        node2x("ButtonObjectData", "same", 4,
               R"("NormalFileData": )" + file2x("game/red.png") + R"(, "PressedFileData": )" + file2x("game/red.png")),
        node2x("ButtonObjectData", "other", 5,
               R"("NormalFileData": )" + file2x("game/red.png") + R"(, "PressedFileData": )" + file2x("game/blue.png") +
                   R"(, "DisplayState": false)"),
        node2x("SpriteObjectData", "tap", 6, R"("CallBackName": "onTap", "FileData": )" + file2x("game/red.png")),
        node2x("SingleNodeObjectData", "group", 7),
    }));
    ASSERT_NE(layer, nullptr);
    GXLayer* panel = layer->getSubLayer("panel");
    EXPECT_FALSE(panel->isIgnoreAnchorPointForPosition()) << "an anchored panel places itself by its anchor";
    EXPECT_TRUE(panel->isClipAreaEnabled());
    std::vector<Node*> backgrounds;
    // Backgrounds live under the protected node, apart from the panel's ordinary children, and are
    // recognised by their tag. Their order in the list is also the order in which they are
    // stacked.
    for (Node* child : panel->getProtectedNode()->getChildren()) {
        if (child->getTag() == kLayoutBackgroundTag) backgrounds.push_back(child);
    }
    ASSERT_EQ(backgrounds.size(), 2u);
    EXPECT_NE(dynamic_cast<ColorLayer*>(backgrounds[0]), nullptr) << "the colour under the picture";
    // The opacity comes from "BackColorAlpha", which belongs to the colour background.
    EXPECT_EQ(backgrounds[0]->getOpacity(), 128);
    // The picture is centred in the 100 x 50 panel.
    EXPECT_EQ(backgrounds[1]->getPosition(), Vec2(50, 25));

    Label* label = layer->getSubLabel("label");
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getTextColor(), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(label->getColor(), (Color3{255, 255, 255})) << "a label's colour is its text's, not its node's";
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Center);
    // Only the horizontal alignment is given in the file, so this one is the default.
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::Top);

    EXPECT_TRUE(layer->getSubButton("same")->getClickEffect()) << "the same pressed picture keeps the press effect";
    EXPECT_FALSE(layer->getSubButton("other")->getClickEffect());
    // "DisplayState": false disables the button; it does not keep it from being created.
    EXPECT_FALSE(layer->getSubButton("other")->isEnabled());

    GXSprite* tap = layer->getSubSprite("tap");
    // A callback name alone makes the sprite clickable. The touch area then covers the picture, 20
    // x 10 from the sprite's own corner, and touches are swallowed.
    EXPECT_TRUE(tap->isClickAble());
    EXPECT_TRUE(tap->isTouchSwallowsTouches());
    EXPECT_EQ(tap->getCustomizeTouchRect(), Rect(0, 0, 20, 10));
    EXPECT_NE(layer->getSubLayer("group"), nullptr);
}

TEST_F(Layout2xTest, PicturesGradientsAndButtonTitlesTakeTheirKeys) {
    // The two image views show the two ways to fill a size: "stretched" scales its picture, while
    // "sliced" has Scale9Enable and keeps its corners. The panel's "ComboBoxIndex" of 2 selects a
    // gradient, where 1 selected a single colour.
    GXLayerJson* layer = load(layout2x({
        node2x("KPSpriteObjectData", "kp", 2,
               R"("FlipX": true, "BlendFunc": {"Src": 770, "Dst": 1}, "FileData": )" + file2x("game/red.png")),
        node2x("ImageViewObjectData", "stretched", 3, R"("Size": {"X": 40, "Y": 30}, "FileData": )" +
                                                          file2x("game/red.png")),
        node2x("ImageViewObjectData", "sliced", 4,
               R"("Size": {"X": 60, "Y": 20}, "Scale9Enable": true, "Scale9OriginX": 2, "Scale9OriginY": 3,
               "Scale9Width": 4.567, "Scale9Height": 5, "FileData": )" +
                   file2x("game/red.png")),
        node2x("PanelObjectData", "sky", 5,
               R"("Size": {"X": 80, "Y": 40}, "ComboBoxIndex": 2, "FirstColor": {"R": 10}, "EndColor": {"G": 20},
               "BackColorAlpha": 100, "ColorVector": {"ScaleX": 0, "ScaleY": -1})"),
        node2x("ButtonObjectData", "go", 6,
               R"("ButtonText": "Go", "FontSize": 22, "TextColor": {"R": 1, "G": 2, "B": 3}, "NormalFileData": )" +
                   file2x("game/blue.png")),
        node2x("ButtonObjectData", "mute", 7, R"("NormalFileData": )" + file2x("game/blue.png")),
    }));
    ASSERT_NE(layer, nullptr);
    GXSprite* kp = layer->getSubSprite("kp");
    ASSERT_NE(kp, nullptr) << "the kit's sprite is a sprite";
    EXPECT_EQ(kp->getSpriteFileName(), "game/red.png");
    EXPECT_TRUE(kp->isFlippedX());
    // "FlipY" is not in the file, and a missing flag means no flip.
    EXPECT_FALSE(kp->isFlippedY());
    EXPECT_EQ(kp->getBlendFunc().src, 770u);
    EXPECT_EQ(kp->getBlendFunc().dst, 1u);

    GXSpriteImageView* stretched = layer->getSubImageView("stretched");
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(stretched->getContentSize(), Size(40, 30));
    EXPECT_FALSE(stretched->isScale9Enabled());
    // Scale is size over picture, for each axis by itself: 40 / 20 = 2 and 30 / 10 = 3.
    EXPECT_FLOAT_EQ(stretched->getNineSlice()->getScaleX(), 2) << "the 20 x 10 picture is stretched to the size";
    EXPECT_FLOAT_EQ(stretched->getNineSlice()->getScaleY(), 3);
    GXSpriteImageView* sliced = layer->getSubImageView("sliced");
    EXPECT_TRUE(sliced->isScale9Enabled());
    // The hundredths rule for general keys does not hold here, as it would turn 4.567 into 4.56.
    EXPECT_EQ(sliced->getCapInsets(), Rect(2, 3, 4.567f, 5)) << "insets are read unrounded";
    // A sliced view hands its size to the nine-slice as content size, where the stretched one
    // above uses scale.
    EXPECT_EQ(sliced->getNineSlice()->getContentSize(), Size(60, 20));

    std::vector<Node*> backgrounds;
    for (Node* child : layer->getSubLayer("sky")->getProtectedNode()->getChildren()) {
        if (child->getTag() == kLayoutBackgroundTag) backgrounds.push_back(child);
    }
    // The panel has no picture, so the gradient is its only background.
    ASSERT_EQ(backgrounds.size(), 1u);
    auto* gradient = dynamic_cast<GradientLayer*>(backgrounds[0]);
    ASSERT_NE(gradient, nullptr);
    // The first colour gives only red and the end colour only green. The other channels are filled
    // with 255, not 0, so a colour that is only partly given turns out light.
    EXPECT_EQ(gradient->getStartColor(), (Color3{10, 255, 255})) << "a missing channel is 255";
    EXPECT_EQ(gradient->getEndColor(), (Color3{255, 20, 255}));
    // One alpha from the file serves both ends of the gradient.
    EXPECT_EQ(gradient->getStartOpacity(), 100);
    EXPECT_EQ(gradient->getEndOpacity(), 100);
    EXPECT_EQ(gradient->getVector(), Vec2(0, -1));
    EXPECT_EQ(gradient->getContentSize(), Size(80, 40));
    // The background is placed by its middle, half of 80 x 40.
    EXPECT_EQ(gradient->getPosition(), Vec2(40, 20));

    Label* title = layer->getSubButton("go")->getTitleControl();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Go");
    EXPECT_TRUE(title->isVisible());
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 22);
    EXPECT_EQ(title->getTextColor(), (Color4{1, 2, 3, 255}));
    EXPECT_EQ(title->getPosition(), Vec2(10, 5)) << "in the middle of the 20 x 10 button";
    // The title control exists even without text and is merely hidden, so callers get a label and
    // not null.
    Label* silent = layer->getSubButton("mute")->getTitleControl();
    ASSERT_NE(silent, nullptr);
    EXPECT_FALSE(silent->isVisible()) << "no text, no title";
}

TEST_F(Layout2xTest, ATileMapNodeShowsItsMap) {
    // The map is 2 x 1 tiles of 20 x 10, which gives the 40 x 10 checked below. Its picture is
    // named relative to the map file, so both have to lie in game/.
    _folder.write("game/map.tmx", R"(<?xml version="1.0"?>
<map orientation="orthogonal" width="2" height="1" tilewidth="20" tileheight="10">
 <tileset firstgid="1" name="t" tilewidth="20" tileheight="10" tilecount="1" columns="1">
  <image source="red.png" width="20" height="10"/></tileset>
 <layer name="ground" width="2" height="1"><data encoding="csv">1,1</data></layer>
</map>)");
    GXLayerJson* layer =
        load(layout2x({node2x("GameMapObjectData", "map", 2,
                              R"("FileData": )" + file2x("game/map.tmx") + R"(, "Position": {"X": 30, "Y": 40})")}));
    ASSERT_NE(layer, nullptr);
    TMXTiledMap* map = layer->getSubTMXTiledMap("map");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), Size(40, 10));
    EXPECT_EQ(map->getPosition(), Vec2(30, 40));
    // The map is not a framework node with an action tag field, so the number itself is stored in
    // the user data pointer. It must be read back as an integer and never followed as an address.
    EXPECT_EQ(reinterpret_cast<intptr_t>(map->getUserData()), 2) << "a plain node keeps its action tag as user data";
}

TEST_F(Layout2xTest, BoolsAreOnlyTheLiteralTrue) {
    auto doc = JsonDocument::parse(R"({"a": 1, "b": "true", "c": true, "d": false})");
    const JsonValue root = doc->root();
    // The default applies only when the key is missing. A value that is present but not a literal
    // true, such as 1 or "true", gives false even where the default is true.
    EXPECT_FALSE(GXLayerJson::Json_getBool(root, "a", true));
    EXPECT_FALSE(GXLayerJson::Json_getBool(root, "b", true));
    EXPECT_TRUE(GXLayerJson::Json_getBool(root, "c", false));
    EXPECT_FALSE(GXLayerJson::Json_getBool(root, "d", true));
    EXPECT_TRUE(GXLayerJson::Json_getBool(root, "missing", true));
    // The object has four members, 0 to 3, so index 4 is the first one past the end. It gives a
    // value that does not exist instead of failing.
    EXPECT_FALSE(GXLayerJson::Json_getItemAt(root, 4).exists());
}

// Cut-off, garbled and incomplete copies of a good file: each gives no layer and one error line naming the file.
TEST_F(Layout2xTest, ABrokenFileIsRejectedWithOneErrorLine) {
    // A complete layout with a picture, a timeline and a range, so that the cuts below fall into
    // different sections of the text.
    const std::string good =
        layout2x({node2x("SpriteObjectData", "s", 2, R"("FileData": )" + file2x("game/red.png"))}, 10,
                 test::timeline2x(2, "Position", {R"({"FrameIndex": 0, "X": 1, "Y": 2})"}), test::range2x("a", 0, 10));
    std::vector<std::string> broken;
    // The cuts run from a single opening brace to a text that lacks just its last two characters.
    for (size_t cut : {size_t(1), good.size() / 3, good.size() / 2, good.size() - 2})
        broken.push_back(good.substr(0, cut));
    // The length is given because the text starts with a zero byte; without it the string would
    // end there and be empty.
    broken.push_back(std::string("\x00\xff{]", 4));
    broken.push_back(R"({"Content": {"Content": {"Animation": {}}}})");  // no nodes
    // This one has its nodes but no "Animation" section, the reverse of the case before.
    broken.push_back(R"({"Content": {"Content": {"ObjectData": {"ctype": "LayerObjectData", "Name": "r"}}}})");
    broken.push_back(layout2x({R"({"Name": "no kind"})"}));
    broken.push_back(layout2x({node2x("SpriteObjectData", "s", 2)}, 10, R"({"ActionTag": 2})"));  // no property
    broken.push_back(R"({"Content": {"Content": {"Animation": {"Duration": 5, "Timelines": []},
                      "ObjectData": {"ctype": "LayerObjectData", "Name": "r"}}}})");              // no ranges
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    for (size_t i = 0; i < broken.size(); ++i) {
        errors.clear();
        // The same file name is written again for each case, and the error line has to name it, so
        // that a bad layout can be found from the log alone.
        EXPECT_EQ(load(broken[i], "game/json/broken.json"), nullptr) << i;
        ASSERT_EQ(errors.size(), 1u) << i;
        EXPECT_THAT(errors[0], testing::HasSubstr("broken.json")) << i;
    }
    errors.clear();
    // A file that does not exist is reported like a broken one: null and a single error line.
    EXPECT_EQ(GXLayerJson::create("game/json/missing.json"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    setLogSink({});
    // The uncut text still loads after all the failures. This shows that the copies were rejected
    // for their damage and that a rejected file leaves nothing behind to spoil the next load.
    EXPECT_NE(load(good), nullptr);
}

}  // namespace
}  // namespace marevo
