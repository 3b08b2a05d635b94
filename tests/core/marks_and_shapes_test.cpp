/*
 * Checks four separate helpers: the colour-tag parser and the label formatting built on it,
 * oriented boxes, particle effects with their sounds, and the motion streak that trails a node.
 * The parser cases are a plain table. The others run on a stage whose scene takes the nodes and
 * whose step() moves time on by frames, so the order of steps and checks matters there. Sound
 * checks read the play states kept in Common::sound, which outlive a single effect and are
 * therefore cleared between cases.
 */
#include "core/motion_streak_ex.h"
#include "core/my_obb.h"
#include "core/particle_system_quad_ex.h"
#include "core/simple_html_parse.h"

#include "core/core_stage.h"
#include "engine/nodes/label.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};

TEST(SimpleHtmlParse, SplitsTheTextIntoColouredRuns) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, Color3>> runs;
    };
    // A tag that opens nothing loses only its opening signs: the stray "</color>" drops "</" and
    // the unknown "<b>" drops "<". What follows becomes a white run of its own, not joined to the
    // text before it. Empty text gives no run at all, rather than one empty run.
    const std::vector<Case> cases{
        {"ab<color=FF0000>cd</color>ef", {{"ab", kWhite}, {"cd", kRed}, {"ef", kWhite}}},
        {"a<color=00FF00>b</color>", {{"a", kWhite}, {"b", kGreen}}},
        {"plain words", {{"plain words", kWhite}}},
        {"", {}},
        {"x</color>y", {{"x", kWhite}, {"color>y", kWhite}}},
        {"1<b>2", {{"1", kWhite}, {"b>2", kWhite}}},
        // Never closed: the rest stays as written instead of running past the end.
        {"ab<color=FF0000>cd", {{"ab", kWhite}, {"<color=FF0000>cd", kWhite}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, Color3>> runs;
        for (const FormatString& s : SimpleHtmlParse::parseString(c.text)) runs.emplace_back(s.text, s.color);
        EXPECT_EQ(runs, c.runs) << c.text;
    }
    // The highest of the three bytes is red and the lowest blue, so 0x12A0FF splits into 0x12,
    // 0xA0 and 0xFF.
    EXPECT_EQ(SimpleHtmlParse::int2ccc3(0x12A0FF), (Color3{0x12, 0xA0, 0xFF}));
}

class MarksTest : public test::CoreStage {};

TEST_F(MarksTest, ALabelShowsTheWordsWithoutTagsInTheirColours) {
    Label* label = Label::createWithTTF("old", "fonts/wqy-microhei.ttc", 30);
    ASSERT_NE(label, nullptr);
    // Formatting must clear the label's earlier children, which the count of zero below shows.
    label->addChild(Node::create());
    SimpleHtmlParse::formatLabelWithColor(label, "ab<color=FF0000>cd</color>ef");
    EXPECT_EQ(label->getString(), "abcdef");
    EXPECT_EQ(label->getChildrenCount(), 0u);
    // One colour for each letter of "abcdef": places 2 and 3 are the "cd" from inside the tag, so
    // the tags themselves take up no places.
    const std::vector<Color3> expected{kWhite, kWhite, kRed, kRed, kWhite, kWhite};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(label->getColorOfCodePoint(i).rgb(), expected[i]) << i;
}

TEST_F(MarksTest, OrientedBoxesOverlapOnlyWhereTheirTurnedOutlinesDo) {
    // With the anchor in the middle, `at` is the square's centre and the rotation turns it about
    // that point.
    const auto square = [&](Vec2 at, float degrees) {
        Node* node = Node::create();
        node->setContentSize({1, 1});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(at);
        node->setRotation(degrees);
        scene()->addChild(node);
        return RefPtr<MYOBB>(MYOBB::getMYOBB(node));
    };
    const RefPtr<MYOBB> home = square({10, 10}, 0);
    // The first box spans 9.5 to 10.5 on x and this one starts at 10.5. A shared edge counts as a
    // hit, while a gap of 0.001 does not.
    EXPECT_TRUE(home->isCollidWithMYOBB(square({11, 10}, 0).get())) << "touching along an edge";
    EXPECT_FALSE(home->isCollidWithMYOBB(square({11.001f, 10}, 0).get()));
    // Turned by 45 degrees, its corner reaches 0.707 from its centre: it misses the square 1.25 away diagonally
    // although their upright bounding rectangles overlap.
    const RefPtr<MYOBB> turned = square({10.9f, 10.9f}, 45);
    // The centres are 0.9 apart on each axis, 1.273 along the diagonal. There the upright square
    // reaches 0.707 with its corner and the turned one 0.5 with its side, 1.207 together, so a gap
    // remains.
    EXPECT_FALSE(home->isCollidWithMYOBB(turned.get()));
    // Here the turned square's left corner lies at 10.9 - 0.707 = 10.193, inside the first box.
    EXPECT_TRUE(home->isCollidWithMYOBB(square({10.9f, 10.2f}, 45).get()));
    EXPECT_EQ(MYOBB::getMYOBB(nullptr), nullptr);
}

TEST_F(MarksTest, AParticleFileSoundsTheEffectOfItsName) {
    particleFile("particles/correct01.plist");
    particleFile("correct01.plist");
    ParticleSystemQuadEx* quiet = ParticleSystemQuadEx::create("particles/correct01.plist", false);
    ASSERT_NE(quiet, nullptr);
    EXPECT_FALSE(Common::sound.playStates().contains("Effect:correct01"));
    ASSERT_NE(ParticleSystemQuadEx::create("particles/correct01.plist", true), nullptr);
    EXPECT_TRUE(Common::sound.isPlaying("Effect:correct01"));
    Common::sound.stop("Effect:correct01");

    // Nothing is exempted, so the play states start empty and the next checks see only what their
    // own calls add.
    Common::sound.clearAllExcept(nullptr);
    ASSERT_NE(ParticleSystemQuadEx::create("correct01.plist", true), nullptr);
    EXPECT_TRUE(Common::sound.playStates().empty()) << "a path without a folder sounds nothing";
    ParticleSystemQuadEx::playSoundEffect("particles/unknown.plist");
    EXPECT_TRUE(Common::sound.playStates().empty()) << "a name without a row sounds nothing";

    test::ErrorLog log;
    EXPECT_EQ(ParticleSystemQuadEx::create("particles/absent.plist", true), nullptr);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("absent.plist")));
}

TEST_F(MarksTest, AStreakFollowsItsNodeFromStartToEnd) {
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    scene()->addChild(holder);
    MotionStreakEx* trail = MotionStreakEx::createStreak(0.5f, 2, 10, kRed, "");
    scene()->addChild(trail);
    Node* knife = Node::create();
    holder->addChild(knife);
    trail->followNode(knife);
    trail->setParticle("spark", 0.2f);
    EXPECT_EQ(trail->getParticleName(), "spark");
    EXPECT_EQ(trail->getStreak(), nullptr) << "no streak before the start";

    trail->start();
    ASSERT_NE(trail->getStreak(), nullptr);
    for (int i = 0; i < 10; ++i) {
        knife->setPosition(i * 10.f, 0);
        step();
    }
    step();  // the streak lays the head it was given in the step before
    // The last pass puts the knife at 90 inside a holder at 100, so the point is 190 in the
    // scene's space, not the knife's own 90.
    EXPECT_EQ(trail->getStreak()->getPoints().back().position, Vec2(190, 50)) << "the knife's place on screen";
    EXPECT_GE(trail->getStreak()->getPoints().size(), 5u);

    trail->end();
    EXPECT_EQ(trail->getStreak(), nullptr);
    EXPECT_EQ(trail->getChildrenCount(), 0u);
    trail->start();
    EXPECT_EQ(trail->getStreak()->getPoints().size(), 0u) << "a new streak after an end";
}

TEST_F(MarksTest, AStreakThatHasLeftIsNotTouchedAgain) {
    MotionStreakEx* trail = MotionStreakEx::createStreak(0.5f, 2, 10, kRed, "");
    scene()->addChild(trail);
    Node* knife = Node::create();
    scene()->addChild(knife);
    trail->followNode(knife);
    trail->start();
    step(3);
    // A weak reference, so that the test itself does not keep the streak alive.
    WeakRef<MotionStreakEx::MotionStreakCustom> streak = trail->getStreak();
    streak->removeFromParent();  // as it does itself once faded
    step(3);
    EXPECT_EQ(trail->getStreak(), nullptr);
    // References waiting in the pool must go first, or the streak would still be alive at the
    // check.
    drainAutoreleasePool();
    EXPECT_EQ(streak.get(), nullptr) << "nothing keeps a departed streak";
    // The followed node now leaves while the trail still follows it, and both further steps and
    // end() have to cope with that.
    knife->removeFromParent();
    step(2);
    trail->end();
}

}  // namespace
}  // namespace marevo
