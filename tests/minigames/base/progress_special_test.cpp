/*
 * Checks the gauge whose one or two cursors cross a row of cooking zones in a given time. The bool
 * passed to almost every call picks the cursor, false for the first and true for the second.
 * Cursors are moved either by running the clock or by setPercent, and the answers of all seven
 * zone questions are then compared together, because zones overlap and a wrong neighbour would
 * otherwise go unnoticed.
 */
#include "minigames/base/progress_special.h"

#include "mg_stage.h"

namespace marevo {
namespace {

class GaugeTest : public test::MgStage {
protected:
    ProgressSpecial* gauge(bool two, float time) {
        ProgressSpecial* made = ProgressSpecial::create(scene(), two, time);
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        return made;
    }
};

// One answer for each zone question. Tests name just the ones that should be true; the rest
// default to false.
struct Zones {
    bool operate, notGood, halfGood, good, goodLater, burnt, end;
};

Zones zonesOf(const ProgressSpecial* g) {
    // Filled by position, so the order must match the fields of Zones.
    return {g->isInOperateArea(false),
            g->isInNotGoodArea(false),
            g->isInHalfGoodArea(false),
            g->isInGoodArea(false),
            g->isInGoodLaterArea(false),
            g->isInBurntArea(false),
            g->isEnd(false)};
}

void expectZones(const ProgressSpecial* g, Zones want, const char* when) {
    const Zones got = zonesOf(g);
    EXPECT_EQ(got.operate, want.operate) << when;
    EXPECT_EQ(got.notGood, want.notGood) << when;
    EXPECT_EQ(got.halfGood, want.halfGood) << when;
    EXPECT_EQ(got.good, want.good) << when;
    EXPECT_EQ(got.goodLater, want.goodLater) << when;
    EXPECT_EQ(got.burnt, want.burnt) << when;
    EXPECT_EQ(got.end, want.end) << when;
}

TEST_F(GaugeTest, ACursorCrossesTheZonesAtTheirTimesAndRidesAlongTheBar) {
    ProgressSpecial* g = gauge(false, 60);
    // At 0 % the cursor is in no zone at all, not even the not-good one.
    expectZones(g, {}, "before any advance");
    const float start = g->getMark(false)->getPositionX();
    g->runMark(false);
    // Over 60 s the bounds at 50, 65 and 85 % fall at 30, 39 and 51 s. Each look is 0.1 s to one
    // side of a bound; 29.9 s, for example, is 49.8 %.
    seconds(29.9f);
    expectZones(g, {.notGood = true}, "29.9 s");
    seconds(0.2f);
    expectZones(g, {.operate = true, .halfGood = true}, "30.1 s");
    seconds(9);
    expectZones(g, {.operate = true, .good = true, .goodLater = true}, "39.1 s");
    seconds(12);
    // The good-later zone has no upper end: it begins with the good one at 65 % and still holds in
    // the burnt zone and at the end.
    expectZones(g, {.operate = true, .goodLater = true, .burnt = true}, "51.1 s");
    seconds(9);
    expectZones(g, {.operate = true, .goodLater = true, .burnt = true, .end = true}, "60.1 s");
    EXPECT_FLOAT_EQ(g->getPercent(false), 100);
    EXPECT_FALSE(g->isAdvancing());
    // A full run carries the mark exactly the width of bar_02.
    EXPECT_NEAR(g->getMark(false)->getPositionX() - start,
                g->getLayout()->getSubSprite("bar_02")->getContentSize().width, 0.01f);
}

TEST_F(GaugeTest, TheBoundsBelongToTheUpperZone) {
    ProgressSpecial* g = gauge(false, 60);
    // Exactly on a bound the cursor has already left the lower zone: 65 is good and no longer half
    // good, 85 is burnt and no longer good.
    g->setPercent(65, false);
    expectZones(g, {.operate = true, .good = true, .goodLater = true}, "65 %");
    g->setPercent(85, false);
    expectZones(g, {.operate = true, .goodLater = true, .burnt = true}, "85 %");
    g->setPercent(50, false);
    expectZones(g, {.operate = true, .halfGood = true}, "50 %");
    g->setPercent(140, false);
    EXPECT_FLOAT_EQ(g->getPercent(false), 100);
    g->setPercent(-3, false);
    EXPECT_FLOAT_EQ(g->getPercent(false), 0);
}

TEST_F(GaugeTest, PausingOneOfTwoCursorsKeepsTheOtherGoingAtItsOwnRate) {
    ProgressSpecial* g = gauge(true, 10);
    g->runAllMark();
    seconds(1);
    g->pauseMark(false);
    // The new time changes the rate from here on and keeps the way already made: 10 % after 1 s at
    // 10 s, then 20 % more in 1 s at 5 s, which makes 30 %.
    g->setTime(5, true);
    seconds(1);
    EXPECT_NEAR(g->getPercent(false), 10, 0.01f);
    EXPECT_NEAR(g->getPercent(true), 30, 0.01f);
    EXPECT_TRUE(g->isAdvancing());
    g->pauseMark(true);
    // True while either cursor runs, so it turns false only with the second pause.
    EXPECT_FALSE(g->isAdvancing());
    seconds(1);
    EXPECT_NEAR(g->getPercent(true), 30, 0.01f);
}

TEST_F(GaugeTest, AOneCursorGaugeHidesTheSecondAndIgnoresIt) {
    ProgressSpecial* g = gauge(false, 10);
    EXPECT_FALSE(g->getMark(true)->isVisible());
    // The second cursor of a one-cursor gauge does not run, and asking for it does not start the
    // first instead.
    g->runMark(true);
    seconds(1);
    EXPECT_FLOAT_EQ(g->getPercent(true), 0);
    EXPECT_FLOAT_EQ(g->getPercent(false), 0);
}

}  // namespace
}  // namespace marevo
