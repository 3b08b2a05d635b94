/*
 * Checks how GXUtils turns Bezier handles, given directly or in a plist of points and curves, into
 * evenly spaced points or into actions that move a node. The plist tests build their text with
 * pathFile, write it to a temporary folder and read it back, so parsing and curve arithmetic are
 * covered together. A curve is a list of indices into the shared point list. The last test swaps
 * the global log sink to see which inputs are reported.
 */
#include "framework/utils/gx_utils.h"

#include <gtest/gtest.h>

#include "engine/actions/action.h"
#include "engine/actions/basic_actions.h"
#include "engine/base/log.h"
#include "support/engine_stage.h"
#include "support/paths.h"

namespace marevo {
namespace {

// Wraps the strings as they are, without XML escaping, so a point or curve must not contain
// characters such as < or &.
std::string pathFile(const std::vector<std::string>& points, const std::vector<std::string>& curves) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>points</key><array>)";
    for (const std::string& p : points) xml += "<string>" + p + "</string>";
    xml += "</array><key>curves</key><array>";
    for (const std::string& c : curves) xml += "<string>" + c + "</string>";
    return xml + "</array></dict></plist>";
}

// Three points on a line, each with its handles at a third of the way to its neighbours.
const std::vector<std::string> kLine = {"{0,0}|{0,0}|{33.333333,0}", "{100,0}|{66.666667,0}|{133.333333,0}",
                                        "{200,0}|{166.666667,0}|{200,0}"};

TEST(GXUtilsBezier, AStraightSegmentGivesEvenlySpacedPoints) {
    std::vector<Vec2> out;
    // The nine points lie 100/9 apart from t = 0 to t = 8/9; the end anchor is not among them.
    GXUtils::getPointVector(out, Vec2(0, 0), Vec2(100.f / 3, 0), Vec2(200.f / 3, 0), Vec2(100, 0), 10, 1000);
    ASSERT_EQ(out.size(), 9u);  // the measured length is 99.9
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i].x, 100.f / 9 * i, 1e-3) << i;
    out.clear();
    GXUtils::getPointVector(out, Vec2(0, 0), Vec2(0, 0), Vec2(5, 0), Vec2(5, 0), 10, 1000);
    EXPECT_TRUE(out.empty());  // shorter than the spacing
    GXUtils::getPointVector(out, Vec2(0, 0), Vec2(1, 0), Vec2(2, 0), Vec2(3, 0), 0, 0);
    EXPECT_EQ(out.size(), 1u);  // spacing 1 and two samples at the least: t 0 and 1/2, length 1.5
}

TEST(GXUtilsBezier, CurvesOfAPathFileBecomePointsAndMoves) {
    test::TempFolder folder;
    // Each point string reads anchor, incoming handle, outgoing handle. The curve "0,1" joins the
    // first two points, "2" names a single point, and "0,1,2" runs through all three.
    const std::string file = folder.write("path.plist", pathFile(kLine, {"0,1", "2", "0,1,2"}));
    const auto curves = GXUtils::preReadBezierPlist(file);
    ASSERT_EQ(curves.size(), 3u);
    ASSERT_EQ(curves[2].size(), 3u);
    EXPECT_EQ(curves[2][1].anchor, Vec2(100, 0));
    EXPECT_NEAR(curves[2][1].in.x, 66.666667f, 1e-4);
    EXPECT_NEAR(curves[2][1].out.x, 133.333333f, 1e-4);

    const auto points = GXUtils::readBezierPonitsFromPlist(file, 10, 1000);
    ASSERT_EQ(points.size(), 3u);
    ASSERT_EQ(points[0].size(), 10u);  // nine, then the end anchor
    EXPECT_EQ(points[0].back(), Vec2(100, 0));
    EXPECT_TRUE(points[1].empty());  // one point is no curve
    // Two segments give nine points each, and the end anchor is added once: 9 + 9 + 1.
    EXPECT_EQ(points[2].size(), 19u);
}

TEST(GXUtilsBezier, AClosedPathEndsWithAMoveBackToTheFirstPoint) {
    test::TempFolder folder;
    const std::string file = folder.write("path.plist", pathFile(kLine, {"0,1,2"}));
    const auto open = GXUtils::readBezierActionPlist(file, 1, false);
    const auto closed = GXUtils::readBezierActionPlist(file, 1, true);
    ASSERT_EQ(open.size(), 1u);
    ASSERT_EQ(closed[0].size(), 3u);
    RefPtr<Node> node = Node::create();
    // Runs an action straight to its end. The node first goes to (7, 7), a place no path touches,
    // so an action that moves nothing cannot pass for one that reached its anchor.
    auto endOf = [&](FiniteTimeAction* action) {
        RefPtr<FiniteTimeAction> held = action;
        node->setPosition(7, 7);
        action->startWithTarget(node);
        action->update(1);
        return node->getPosition();
    };
    EXPECT_EQ(endOf(open[0][0]), Vec2(0, 0));  // placed at the first anchor at once
    EXPECT_FLOAT_EQ(open[0][0]->getDuration(), 0);
    EXPECT_EQ(endOf(open[0][2]), Vec2(200, 0));
    EXPECT_EQ(endOf(closed[0][1]), Vec2(100, 0));
    // The closed path has three actions, and the one at index 2 ends at the first anchor, where
    // the open path's ends at (200, 0).
    EXPECT_EQ(endOf(closed[0][2]), Vec2(0, 0));
}

TEST(GXUtilsBezier, ABrokenFileOrCurveIsNamedAndLeftOut) {
    test::TempFolder folder;
    // Only "0,1" can be used: with three points the indices run from 0 to 2, so 7 is too high and
    // -1 too low.
    const std::string file = folder.write("path.plist", pathFile(kLine, {"0,1", "1,7", "-1,0"}));
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) errors.push_back(text);
    });
    const auto curves = GXUtils::preReadBezierPlist(file);
    const auto none = GXUtils::preReadBezierPlist(folder.write("bad.plist", "<plist><dict>"));
    const auto missing = GXUtils::readBezierActionPlist((folder.path() / "absent.plist").string(), 1, true);
    // A well-formed file with no points and no curves gives an empty result and logs no error,
    // which is why the count below is four.
    const auto wrong =
        GXUtils::readBezierPonitsFromPlist(folder.write("wrong.plist", pathFile({}, {})).substr(0), 1, 2);
    // The sink captures the local vector by reference, so it is taken out before the first ASSERT
    // that could leave the test.
    setLogSink(nullptr);
    EXPECT_EQ(curves.size(), 1u);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(wrong.empty());
    ASSERT_EQ(errors.size(), 4u);  // two curves, the damaged file, the missing one
    EXPECT_NE(errors[0].find("path.plist"), std::string::npos);
    EXPECT_NE(errors[2].find("bad.plist"), std::string::npos);
    EXPECT_NE(errors[3].find("absent.plist"), std::string::npos);
}

}  // namespace
}  // namespace marevo
