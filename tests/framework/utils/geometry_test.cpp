/*
 * Covers GXUtils' angle, rectangle and point list helpers, its node tree queries, and the helpers
 * that depend on time, random numbers or stored settings. Tests that need a clock install a
 * SteppedTime as the global time source, which moves only when advanced, and set it back to null
 * before that local object ends. Expected values in the node tests follow from the transforms of a
 * parent and child multiplied or added together.
 */
#include "framework/utils/gx_utils.h"

#include <gtest/gtest.h>

#include "engine/base/time_source.h"
#include "engine/io/settings.h"
#include "engine/scene/node.h"
#include "support/paths.h"

namespace marevo {
namespace {

TEST(GXUtilsGeometry, DirectionsGoRoundCounterClockwise) {
    struct Case {
        Vec2 p;
        float radians;
    };
    const Vec2 q(0, 0);
    const Case cases[] = {{{1, 0}, 0},    {{1, 1}, kPi / 4},       {{0, 1}, kPi / 2},      {{-1, 1}, 3 * kPi / 4},
                          {{-1, 0}, kPi}, {{-1, -1}, 5 * kPi / 4}, {{0, -1}, 3 * kPi / 2}, {{1, -1}, 7 * kPi / 4},
                          {{0, 0}, kPi}};
    // Angles are those of p seen from q and run from 0 up to a full turn, so (1, -1) gives 7/4 pi
    // and not -1/4 pi. Two equal points have no direction; this function answers pi for them,
    // while twoPointRadian below answers 0.
    for (const Case& c : cases) {
        EXPECT_NEAR(GXUtils::twoPointRadianNormal(c.p, q), c.radians, 1e-5) << c.p.x << "," << c.p.y;
    }
    EXPECT_NEAR(GXUtils::twoPointDegreeNormal({0, -1}, q), 270, 1e-3);
    EXPECT_FLOAT_EQ(GXUtils::twoPointRadian({0, 0}, q), 0);
}

TEST(GXUtilsGeometry, AngleDifferencesLieInHalfATurn) {
    // The plain difference is 340 degrees; going the other way round is 360 - 340 = 20. The result
    // has no sign, so swapping the arguments changes nothing.
    EXPECT_FLOAT_EQ(GXUtils::subDegree(10, 350), 20);
    EXPECT_FLOAT_EQ(GXUtils::subDegree(350, 10), 20);
    EXPECT_FLOAT_EQ(GXUtils::subDegree(30, 90), 60);
    EXPECT_FLOAT_EQ(GXUtils::subDegree(90, 30), 60);
    EXPECT_FLOAT_EQ(GXUtils::radianToDegree(GXUtils::degreeToRadian(90)), 90.0000f);
}

TEST(GXUtilsGeometry, ZoomingKeepsTheCentre) {
    Rect rect(10, 20, 100, 50);
    GXUtils::zoomRect(rect, 2);
    // The centre stays at (60, 45): the doubled size is 200 by 100, so the origin moves to 60 -
    // 100 = -40 and 45 - 50 = -5.
    EXPECT_EQ(rect, Rect(-40, -5, 200, 100));
}

TEST(GXUtilsGeometry, PointListsAreCopiedDeeply) {
    std::vector<Vec2*> points = {new Vec2(1, 2), new Vec2(3, 4)};
    std::vector<Vec2*>* copy = GXUtils::cloneCcpArray(points);
    // The source is cleared before the copy is read, so a copy that merely shared the pointers
    // would not pass as a deep one.
    GXUtils::clearCcpArray(points);
    ASSERT_EQ(copy->size(), 2u);
    EXPECT_EQ(*(*copy)[1], Vec2(3, 4));
    // The clone is a heap vector with points of its own, and the caller has to hand it back here.
    GXUtils::releaseCcpArray(copy);
    EXPECT_TRUE(points.empty());
}

TEST(GXUtilsNodes, ChangingTheAnchorKeepsTheNodeInPlace) {
    RefPtr<Node> parent = Node::create();
    Node* node = Node::create();
    parent->addChild(node);
    parent->setPosition(50, 50);
    node->setContentSize(Size(100, 40));
    node->setScale(2);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200, 100);
    const Rect before = GXUtils::calculateAABBInWorld(node);
    // Moving the anchor from the middle to the corner has to move the position too, by half the
    // scaled size: from (200, 100) to (100, 60).
    GXUtils::setNodeAnchorPoint(node, Vec2(0, 0));
    EXPECT_EQ(GXUtils::calculateAABBInWorld(node), before);
    // With a rotation the shift must be turned as well, so the second function is checked by a
    // corner's world position instead of the upright box.
    node->setRotation(30);
    const Vec2 corner = node->convertToWorldSpace(Vec2(100, 40));
    GXUtils::setNodeAnchorPoint2(node, Vec2(1, 1));
    EXPECT_NEAR(node->convertToWorldSpace(Vec2(100, 40)).x, corner.x, 1e-3);
    EXPECT_NEAR(node->convertToWorldSpace(Vec2(100, 40)).y, corner.y, 1e-3);
    // The scaled size is 200 by 80 around (200, 100), so the corner is at (100, 60), and the
    // parent adds (50, 50).
    EXPECT_EQ(before, Rect(150, 110, 200, 80));
}

TEST(GXUtilsNodes, SearchesLookAtChildrenBeforeTheirTrees) {
    RefPtr<Node> root = Node::create();
    Node* first = Node::create();
    Node* deep = Node::create();
    Node* second = Node::create();
    root->addChild(first);
    first->addChild(deep);
    root->addChild(second);
    deep->setTag(5), second->setTag(5);
    deep->setName("tray_deep"), second->setName("tray_2");
    // deep hangs under the first child, so a plain depth-first walk would meet it before second;
    // the direct child has to win.
    EXPECT_EQ(GXUtils::findChildByTag(root, 5), second);
    EXPECT_EQ(GXUtils::findChildByTag(root, 6), nullptr);
    EXPECT_EQ(GXUtils::findChildByNameStartWith(root, "tray"), second);
    EXPECT_EQ(GXUtils::findChildByNameStartWith(first, "tray"), deep);
    first->setVisible(false);
    // deep itself is still visible; its hidden parent is what makes the answer false.
    EXPECT_FALSE(GXUtils::isVisibleInParent(deep));
    EXPECT_TRUE(GXUtils::isVisibleInParent(second));
    first->setScale(2), deep->setScaleY(3), first->setRotation(10), deep->setRotationSkewY(5);
    // Scales multiply along the chain: x is 2 * 1 and y is 2 * 3. Rotations add: 10 + 0 on x and
    // 10 + 5 on y, and the single-value call gives the x part.
    EXPECT_EQ(GXUtils::getNodeToWorldScale(deep), Vec2(2, 6));
    EXPECT_FLOAT_EQ(GXUtils::getNodeToWorldRotation(deep), 10);
    EXPECT_EQ(GXUtils::getNodeToWorldRotationXY(deep), Vec2(10, 15));
    second->setContentSize(Size(10, 10));
    // The node list ends with nullptr, which the call needs to know where to stop. deep has no
    // size and lies at the origin, so the box is that of second.
    EXPECT_EQ(GXUtils::combineAABBInWorld(deep, second, nullptr), Rect(0, 0, 10, 10));
}

TEST(GXUtilsTime, ClicksUnderANameWaitTheirTime) {
    SteppedTime time;
    setTimeSource(&time);
    EXPECT_TRUE(GXUtils::canClick("camera", 2000));
    time.advance(1.5f);
    // A refused click does not start the wait anew: the click at 2001 ms is accepted, counted from
    // the one at 0 and not from this one at 1500.
    EXPECT_FALSE(GXUtils::canClick("camera", 2000));
    EXPECT_TRUE(GXUtils::canClick("photos", 2000));  // each name on its own
    time.advance(0.5f);
    EXPECT_FALSE(GXUtils::canClick("camera", 2000));  // exactly 2000 ms after the accepted one
    time.advance(0.001f);
    EXPECT_TRUE(GXUtils::canClick("camera", 2000));
    // A fresh clock starts where the first one did, about two seconds before the last accepted
    // click.
    SteppedTime earlier;
    setTimeSource(&earlier);
    EXPECT_TRUE(GXUtils::canClick("camera", 2000)) << "a clock set back starts the wait again";
    setTimeSource(nullptr);
}

TEST(GXUtilsTime, TheClockAndTheGenerator) {
    SteppedTime time(42);
    setTimeSource(&time);
    EXPECT_EQ(GXUtils::millisecond(), time.nowMicroseconds() / 1000);
    // The stepped clock stands still between calls, so both readings agree.
    EXPECT_EQ(GXUtils::millisecond(), GXUtils::millisecond());
    GXUtils::randomize();
    const long first = GXUtils::randomInt(1000);
    // If this call used up a number, the second draw after reseeding would no longer match.
    EXPECT_EQ(GXUtils::randomInt(0), 0);  // draws nothing
    const long second = GXUtils::randomInt(1000);
    // The clock has not moved, so the seed is the same and the sequence repeats.
    GXUtils::randomize();
    EXPECT_EQ(GXUtils::randomInt(1000), first);
    EXPECT_EQ(GXUtils::randomInt(1000), second);
    // The bound is exclusive, so a bound of 1 leaves only 0.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(GXUtils::randomInt(1), 0);
    EXPECT_EQ(GXUtils::getSystemYMD(), "20240601");
    EXPECT_EQ(GXUtils::getSystemYMDHMS(), "20240601120000");
    // Seeded again a second later, as a scene does on entering, the generator draws anew.
    time.advance(1);
    GXUtils::randomize();
    const long later = GXUtils::randomInt(1000);
    // One equal draw out of 1000 values can happen by chance, so the check fails only if both
    // repeat. The second draw is made only when the first one matched.
    EXPECT_FALSE(later == first && GXUtils::randomInt(1000) == second);
    setTimeSource(nullptr);
}

TEST(GXUtilsStart, TheFirstRunFlagsMoveOnOncePerRun) {
    test::TempFolder folder;
    // A settings file in a new folder holds no flags yet, so both first-run questions start out
    // true.
    Settings::instance().open((folder.path() / "settings").string());
    EXPECT_TRUE(GXUtils::isInstallRun());
    EXPECT_TRUE(GXUtils::isFirstRunAfterInstall());
    GXUtils::start("marevo", 0);
    // Were the flags moved on a second time, isFirstRunAfterInstall would already be false below.
    GXUtils::start("marevo", 0);  // changes nothing
    EXPECT_TRUE(GXUtils::isStarted());
    EXPECT_FALSE(GXUtils::isInstallRun());
    EXPECT_TRUE(GXUtils::isFirstRunAfterInstall());
    // The store reached the disk: a second run reads it back.
    Settings::instance().open((folder.path() / "settings").string());
    EXPECT_FALSE(GXUtils::isInstallRun());
}

}  // namespace
}  // namespace marevo
