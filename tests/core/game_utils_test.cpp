/*
 * Checks the helpers of GameUtils in three groups: integer lists as text and in the settings,
 * signed random numbers, and the geometry and movement of nodes on a stage. The list tests write
 * through one helper and read back through another, with the shared Settings object in between.
 * The node tests put squares of known place and size into the scene, call a helper, step the clock
 * where actions run, and compare with positions worked out by hand. The plist test writes its
 * input into the stage's folder first, because those helpers take file names.
 */
#include "core/game_utils.h"

#include "core/core_stage.h"
#include "engine/actions/actions.h"
#include "engine/io/settings.h"
#include "engine/scene/layer.h"
#include "framework/nodes/gx_sprite.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using testing::ElementsAre;

constexpr const char* kList = "test_list";

class GameUtilsListTest : public testing::Test {
protected:
    // Settings is one shared object, so it has to be opened on the fixture's own file before a
    // test saves a list; otherwise the lists would go to whatever was opened before.
    void SetUp() override { Settings::instance().open((_folder.path() / "settings.json").string()); }
    test::TempFolder _folder;
};

TEST_F(GameUtilsListTest, IntListsRoundTripThroughBothTextForms) {
    // The bar form ends each number with a bar, and reading it accepts text with or without the
    // last one. The form stored under a key uses commas instead.
    EXPECT_EQ(GameUtils::getStringFromVector({3, 5}), "3|5|");
    EXPECT_THAT(GameUtils::getVectorFromString("3|5|"), ElementsAre(3, 5));
    EXPECT_THAT(GameUtils::getVectorFromString("3|5"), ElementsAre(3, 5));
    EXPECT_THAT(GameUtils::getVectorFromString(""), testing::IsEmpty());
    EXPECT_THAT(GameUtils::getListByKey(kList), testing::IsEmpty());
    GameUtils::saveListByKey(kList, {4, 7, 9});
    EXPECT_EQ(Settings::instance().getString(kList), "4,7,9");
    EXPECT_THAT(GameUtils::getListByKey(kList), ElementsAre(4, 7, 9));
    // The order after a shuffle is not known, so the result is sorted before comparing: the check
    // is that no number is lost or doubled.
    std::vector<int> shuffled = GameUtils::getListByString("1,2,3,4,5,6", true);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_THAT(shuffled, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(GameUtilsListTest, StoredListsChangeOnlyWhereTheyHaveAPlace) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<int> after;
    };
    // Each row starts from 4, 7, 9. Adding 1 at index 2 turns 9 into 10. An update at index 3 or
    // -1 is dropped, whereas an insert at -1 appends and a removal is pulled to the nearest end:
    // 10 takes the 9 away and -3 takes the 4.
    const std::vector<Case> cases{
        {"set", [] { GameUtils::updateListByKey(kList, 1, 8, false); }, {4, 8, 9}},
        {"add to", [] { GameUtils::updateListByKey(kList, 2, 1, true); }, {4, 7, 10}},
        {"index past the end", [] { GameUtils::updateListByKey(kList, 3, 1, false); }, {4, 7, 9}},
        {"negative index", [] { GameUtils::updateListByKey(kList, -1, 1, false); }, {4, 7, 9}},
        {"insert", [] { GameUtils::addDataToListByKey(kList, 5, 1); }, {4, 5, 7, 9}},
        {"append", [] { GameUtils::addDataToListByKey(kList, 5, -1); }, {4, 7, 9, 5}},
        {"remove past the end", [] { GameUtils::removeDataFromListByKey(kList, 10); }, {4, 7}},
        {"remove negative", [] { GameUtils::removeDataFromListByKey(kList, -3); }, {7, 9}},
    };
    for (const Case& c : cases) {
        GameUtils::saveListByKey(kList, {4, 7, 9});
        c.change();
        EXPECT_EQ(GameUtils::getListByKey(kList), c.after) << c.what;
    }
    Settings::instance().remove(kList);
    // With the key gone, an update and a removal must leave it gone: neither may store an empty
    // list in its place.
    GameUtils::updateListByKey(kList, 0, 1, false);
    GameUtils::removeDataFromListByKey(kList, 0);
    EXPECT_FALSE(Settings::instance().has(kList)) << "an empty list stays empty";
}

TEST(GameUtilsRandom, SignedNumbersStayInTheirRanges) {
    // The fixed seed makes the draws repeatable, so the check that both signs turn up cannot fail
    // by chance in one run and pass in the next.
    seedRandom(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int n = GameUtils::randomInt(5);
        EXPECT_LT(std::abs(n), 5);
        negative |= n < 0;
        positive |= n > 0;
        const Vec2 p = GameUtils::randomPostion(10, 20);
        // The limits apply to the size of each coordinate, whatever its sign: 10 and -15 are
        // allowed, 0 and 20 are not.
        for (float v : {p.x, p.y}) {
            EXPECT_GE(std::fabs(v), 10);
            EXPECT_LT(std::fabs(v), 20);
        }
    }
    EXPECT_TRUE(negative && positive);
}

class GameUtilsNodeTest : public test::CoreStage {
protected:
    // The anchor is set to zero so that `at` is the lower left corner in the parent's space. A
    // square then covers `at` to `at` plus `side`, and the numbers in the tests below rest on
    // that.
    GXSprite* square(Vec2 at, float side, Node* parent = nullptr) {
        picture("square.png", static_cast<int>(side), static_cast<int>(side), {0, 200, 0, 255});
        GXSprite* sprite = GXSprite::create("square.png");
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(at);
        (parent ? parent : scene())->addChild(sprite);
        return sprite;
    }
};

TEST_F(GameUtilsNodeTest, TouchAndOverlapTestsUseTheScaledRectangle) {
    GXSprite* box = square(Vec2(), 100);
    // The factors shrink the rectangle about its centre. Half of 0 to 100 is 25 to 75, so (50, 50)
    // is inside and (10, 10) is not; shrunk towards the corner it would still hold (10, 10).
    EXPECT_TRUE(GameUtils::isPointInsideNode(Vec2(50, 50), box, Size(0.5f, 0.5f)));
    EXPECT_FALSE(GameUtils::isPointInsideNode(Vec2(10, 10), box, Size(0.5f, 0.5f)));
    EXPECT_TRUE(GameUtils::isPointInsideNode(Vec2(10, 10), box));
    RefPtr<Touch> finger = Touch::create(1, Vec2(60, 40), Vec2());
    EXPECT_TRUE(GameUtils::isTouchInsideNode(finger.get(), box, Size(0.5f, 0.5f)));
    EXPECT_TRUE(GameUtils::TouchInNode(box, finger.get()));
    EXPECT_EQ(GameUtils::getCollideRectInNode(nullptr, nullptr), Rect());
    EXPECT_FALSE(GameUtils::isPointInsideNode(Vec2(), nullptr));

    Layer* shifted = Layer::create();
    shifted->setPosition(200, 0);
    scene()->addChild(shifted);
    GXSprite* other = square(Vec2(-150, 20), 100, shifted);  // at x 50 on screen
    EXPECT_TRUE(GameUtils::isNodeIntersectOtherNode(box, other));
    // At a fifth of their size the squares part: the box keeps x 40 to 60, the other one, which
    // spans 50 to 150, keeps 90 to 110.
    EXPECT_FALSE(GameUtils::isNodeIntersectOtherNode(box, other, Size(0.2f, 0.2f), Size(0.2f, 0.2f)));
    EXPECT_TRUE(GameUtils::isNodeInsideOtherNode(other, box)) << "its corner lies in the box";
    EXPECT_TRUE(GameUtils::isNodeCloseToOtherNode(box, other, 60));
    EXPECT_FALSE(GameUtils::isNodeCloseToOtherNode(box, other, 50));
    // The corners are 50 and 20 apart, about 53.9 in a straight line, which is within 60 but not
    // within 50. The answer is the squared distance, 2900, or -1 when the nodes are too far apart.
    EXPECT_FLOAT_EQ(GameUtils::getNodeCloseToOtherNode(box, other, 60), 50 * 50 + 20 * 20);
    EXPECT_EQ(GameUtils::getNodeCloseToOtherNode(box, other, 10), -1);
    EXPECT_TRUE(GameUtils::isCollideForRotateRect(box, other));
}

TEST_F(GameUtilsNodeTest, AMovedNodeKeepsItsPlaceAndItsActionsAndTheDelayHoldsBothNodes) {
    Layer* from = Layer::create();
    from->setPosition(100, 100);
    scene()->addChild(from);
    GXSprite* piece = square(Vec2(10, 10), 20, from);
    piece->runAction(MoveBy::create(1, Vec2(60, 0)));
    {
        RefPtr<Layer> to = Layer::create();
        to->setPosition(400, 0);
        scene()->addChild(to.get());
        GameUtils::layerChange(piece, to.get(), 0);
        EXPECT_EQ(piece->getParent(), to.get());
        // The piece stood at 100 + 10 = 110 on both axes of the screen; less the new parent's
        // (400, 0) that is (-290, 110). Half of the 60 point move then brings x to -260.
        EXPECT_EQ(piece->getPosition(), Vec2(-290, 110)) << "the same place on screen";
        step(30);
        EXPECT_NEAR(piece->getPositionX(), -260, 1) << "its move runs on";
    }
    WeakRef<Node> target;
    // Weak references watch the two nodes without keeping them alive, so the test sees whether
    // layerChange itself holds them during the delay.
    WeakRef<Node> moved = piece;
    {
        RefPtr<Layer> later = Layer::create();
        target = later.get();
        GameUtils::layerChange(piece, later.get(), 0.5f);  // and nothing else holds the new parent
    }
    // Draining drops the references the pool still has on the new layer. Without this the layer
    // could outlive its block for that reason alone and the check would prove nothing.
    drainAutoreleasePool();
    step(10);
    ASSERT_TRUE(target.get()) << "the new parent is held through the delay";
    scene()->addChild(target.get());
    step(30);
    ASSERT_TRUE(moved.get());
    EXPECT_EQ(moved->getParent(), target.get());
}

TEST_F(GameUtilsNodeTest, TheChosenItemStepsOutOfItsRowAndAnOverlayCoversANode) {
    std::vector<GXSprite*> items;
    for (int i = 0; i < 3; ++i) {
        GXSprite* item = square(Vec2(100, 100 + 120 * i), 100);
        // The home place is saved before the item is shifted by 30, so a return to x 100 shows
        // that the saved place is used and not the current one. The chosen item ends 50 to the
        // right of its saved place, at 150.
        item->saveCurrentProperties();
        item->setPosition(item->getPosition() + Vec2(30, 0));
        items.push_back(item);
    }
    GameUtils::moveOutSelectItem(1, items);
    step(19);
    EXPECT_EQ(items[0]->getPosition(), Vec2(100, 100));
    EXPECT_EQ(items[1]->getPosition(), Vec2(150, 220));
    EXPECT_EQ(items[2]->getPosition(), Vec2(100, 340));

    items[0]->setTag(7);
    ColorLayer* overlay = GameUtils::createLayerColor(items[0], scene());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getTag(), 100007);
    EXPECT_EQ(overlay->getLocalZOrder(), 99999);
    EXPECT_EQ(overlay->getPosition(), Vec2(100, 100));
    EXPECT_EQ(overlay->getContentSize(), Size(100, 100));
    EXPECT_EQ(overlay->getDisplayedOpacity(), 50);
}

TEST_F(GameUtilsNodeTest, PhysicsOutlinesAndDrawnPathsAreReadFromTheirFiles) {
    _folder.write("game/physicsBody/pan.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>bodies</key><dict>
 <key>pan</key><dict><key>fixtures</key><array>
  <dict><key>polygons</key><array>
   <array><string>{0,0}</string><string>{10,0}</string><string>{10,5}</string></array>
   <array><string>{1,1}</string><string>{2,2}</string><string>{3,1}</string><string>{2,0}</string></array>
  </array></dict></array></dict>
 <key>lid</key><dict><key>fixtures</key><array>
  <dict><key>polygons</key><array><array><string>{-4,2.5}</string><string>{4,2}</string><string>{0,9}</string></array></array></dict>
 </array></dict>
</dict></dict></plist>)");
    std::vector<std::vector<Vec2>> polygons;
    GameUtils::getPhysicalVec2WithFile("game/physicsBody/pan.plist", polygons);
    ASSERT_EQ(polygons.size(), 3u);
    std::vector<size_t> sizes;
    for (const auto& polygon : polygons) sizes.push_back(polygon.size());
    // The sizes are compared in any order because the bodies come from a dictionary. Two outlines
    // of the pan and one of the lid end up in one flat list.
    EXPECT_THAT(sizes, testing::UnorderedElementsAre(3, 4, 3));
    bool foundLid = false;
    for (const auto& polygon : polygons) foundLid |= polygon.front() == Vec2(-4, 2.5f);
    EXPECT_TRUE(foundLid);

    // Each point is an anchor followed by two handles, and the curve lists indexes into the
    // points. The whole path is shifted to begin on the node: from (100, 100) to (40, 60) is -60
    // and -40, so the last anchor (300, 100) becomes (240, 60).
    _folder.write("path.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>points</key><array><string>{100,100}|{90,100}|{110,100}</string><string>{200,150}|{190,150}|{210,150}</string>
<string>{300,100}|{290,100}|{310,100}</string></array>
<key>curves</key><array><string>0,1,2</string></array></dict></plist>)");
    Node* board = Node::create();  // no size: the path starts on the node itself
    scene()->addChild(board);
    Node* spoon = Node::create();
    spoon->setPosition(40, 60);
    board->addChild(spoon);
    auto curves = GameUtils::readBezierAction(spoon, "path.plist", 0.5f, false);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0].size(), 3u);
    spoon->runAction(Sequence::create(curves[0]));
    step();
    EXPECT_LT(spoon->getPosition().distance(Vec2(40, 60)), 3) << "the first anchor lands on the node";
    step(61);
    EXPECT_NEAR(spoon->getPositionX(), 240, 0.5f);
    EXPECT_NEAR(spoon->getPositionY(), 60, 0.5f);
    // Closed, the last move goes home in place of the move to the last point, as the framework's own path reader.
    spoon->setPosition(40, 60);
    auto closed = GameUtils::readBezierAction(spoon, "path.plist", 0.5f, true);
    ASSERT_EQ(closed[0].size(), 3u);
    spoon->runAction(Sequence::create(closed[0]));
    step(62);
    EXPECT_NEAR(spoon->getPositionX(), 40, 0.5f) << "closed goes home";
    EXPECT_NEAR(spoon->getPositionY(), 60, 0.5f);

    test::ErrorLog log;
    std::vector<std::vector<Vec2>> none;
    // An absent file leaves the output list empty and logs a single error.
    GameUtils::getPhysicalVec2WithFile("game/physicsBody/absent.plist", none);
    EXPECT_TRUE(none.empty());
    EXPECT_THAT(log.errors, testing::SizeIs(1));
}

}  // namespace
}  // namespace marevo
