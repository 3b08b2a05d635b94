/*
 * Sends touches to menus on a test stage and checks which items answer. Item callbacks append to
 * the list "heard", so a test sees both which items were called and in what order. An item is
 * selected when the finger goes down or slides onto it, and is called back when the finger lifts
 * over it.
 */
#include "engine/nodes/menu.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/listeners.h"
#include "engine/nodes/font_atlas.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "support/engine_stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::EngineStage;
using ::testing::ElementsAre;

class MenuTest : public EngineStage {
protected:
    void TearDown() override {
        FontAtlas::purgeAll();
        EngineStage::TearDown();
    }
    MenuItemLabel* text(const std::string& name, Vec2 at) {
        // The callback holds its own copy of the name, since it runs after this method has
        // returned.
        MenuItemLabel* item = MenuItemLabel::create(Label::createWithSystemFont(name, "Arial", 25),
                                                    [this, name](Ref*) { heard.push_back(name); });
        item->setPosition(at);
        return item;
    }
    Sprite* square(std::array<uint8_t, 4> rgba) {
        // The cache key is made from the red value alone, so squares need different reds to get
        // textures of their own; the two used here have 255 and 0.
        const std::string key = fmt::format("square {}", rgba[0]);
        Texture* texture = TextureCache::instance().addImage(test::solidImage(40, 40, rgba), key);
        return Sprite::createWithTexture(texture);
    }
    void tap(Vec2 at) {
        touchBegin(1, at);
        touchEnd(1, at);
    }
    std::vector<std::string> heard;
};

TEST_F(MenuTest, CallsBackTheItemUnderTheLiftedFinger) {
    MenuItemLabel* steak = text("STEAK_1", {300, 400});
    MenuItemLabel* rice = text("RICE_1", {500, 400});
    Menu* menu = Menu::create({steak, rice});
    // With the menu at the origin, item positions are also the points to tap.
    menu->setPosition(0, 0);
    scene()->addChild(menu);
    step(1);
    EXPECT_GT(steak->getContentSize().width, 60);

    tap({300, 400});
    tap({500, 405});
    tap({400, 400});  // between the two
    EXPECT_THAT(heard, ElementsAre("STEAK_1", "RICE_1"));

    // A finger slid from one item to another selects the second and calls it back; slid off, nothing.
    heard.clear();
    touchBegin(1, {300, 400});
    // Pressing selects the item; the callback waits for the finger to lift.
    EXPECT_TRUE(steak->isSelected());
    EXPECT_FLOAT_EQ(steak->getScale(), MenuItemLabel::kSelectedZoom);
    touchMove(1, {500, 400});
    EXPECT_FALSE(steak->isSelected());
    EXPECT_FLOAT_EQ(steak->getScale(), 1);
    EXPECT_TRUE(rice->isSelected());
    touchEnd(1, {500, 400});
    touchBegin(1, {300, 400});
    touchMove(1, {300, 600});
    touchEnd(1, {300, 600});
    EXPECT_THAT(heard, ElementsAre("RICE_1"));
    EXPECT_EQ(menu->getSelectedItem(), nullptr);

    // Disabled items, a disabled menu and a hidden one take no taps.
    heard.clear();
    steak->setEnabled(false);
    EXPECT_EQ(steak->getLabel()->getColor(), MenuItemLabel::kDisabledColor);
    tap({300, 400});
    menu->setEnabled(false);
    tap({500, 400});
    // The menu is enabled again before it is hidden, so being hidden is the one reason left for
    // the last tap to fail.
    menu->setEnabled(true);
    menu->setVisible(false);
    tap({500, 400});
    EXPECT_TRUE(heard.empty());
}

TEST_F(MenuTest, KeepsItsFingerFromTheNodesBelowAndSurvivesACallbackThatRemovesIt) {
    int below = 0;
    auto* listener = TouchOneByOneListener::create();
    // Counts the touch and returns true to claim it. Any touch the menu lets through would show in
    // the counter.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++below, true; };
    Node* ground = Node::create();
    scene()->addChild(ground, -1);
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, ground);

    Menu* menu = Menu::create();
    Sprite* normal = square({255, 0, 0, 255});
    Sprite* pressed = square({0, 255, 0, 255});
    MenuItemSprite* back = MenuItemSprite::create(normal, pressed, nullptr, [&](Ref* sender) {
        // The sender has to be compared before the next line, while the item is still among the
        // menu's children.
        heard.push_back(sender == menu->getChildren().front() ? "back" : "?");
        // The menu leaves the scene while it is still handling the lifted finger, so it must stay
        // valid until that handling ends.
        menu->removeFromParent();
    });
    back->setPosition(200, 200);
    menu->addItem(back);
    scene()->addChild(menu);
    step(1);

    // 5 points off the centre of a square 40 wide, so well inside it.
    touchBegin(1, {205, 195});
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    touchEnd(1, {205, 195});
    step(1);
    EXPECT_THAT(heard, ElementsAre("back"));
    // The menu claimed the finger, so the node below heard neither the press nor the lift.
    EXPECT_EQ(below, 0);
    tap({205, 195});  // the menu is gone: the ground hears it now
    EXPECT_EQ(below, 1);
}

}  // namespace
}  // namespace marevo
