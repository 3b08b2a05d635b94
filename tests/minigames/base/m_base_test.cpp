/*
 * Checks what MBase gives every mini-game: a centred layout, the intro voice, praise at the end
 * and the completion callback. The tests call the game directly and then read which voice keys the
 * sound controller was asked for, so most need no stepping of the clock. Praise depends on the
 * score held and on a threshold chosen by step and dish, which a parameterised test covers row by
 * row.
 */
#include "minigames/base/m_base.h"

#include "mg_stage.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

class MBaseTest : public test::MgStage {
protected:
    MBase* game(eGameType dish, int step) {
        auto* made = make<MBase>(dish, static_cast<eM_GameStep>(step));
        scene()->addChild(made);
        return made;
    }
    // Any of the five praise voices counts, since the test does not depend on which one is picked.
    static bool praised() {
        for (int voice = 116; voice <= 120; ++voice)
            if (asked("Mc:" + std::to_string(voice))) return true;
        return false;
    }
};

// The using-declaration makes loadCentredLayout callable from the test.
class LayoutGame : public MBase {
public:
    LayoutGame() : MBase(10, static_cast<eM_GameStep>(1)) {}
    using MBase::loadCentredLayout;
};

TEST_F(MBaseTest, ACentredLayoutHasItsMiddleOnTheWindowsMiddle) {
    auto* mini = make<LayoutGame>();
    scene()->addChild(mini);
    // A missing file gives false and leaves the game able to load another layout.
    EXPECT_FALSE(mini->loadCentredLayout("game/json/none.json"));
    ASSERT_TRUE(mini->loadCentredLayout("game/json/m038.json"));
    GXLayerJson* layout = mini->getLayerJson();
    EXPECT_EQ(layout->getParent(), mini);
    const Size box = layout->getContentSize();
    // Compared in world space, so the check holds whatever anchor or position the layout uses to
    // get there.
    const Vec2 middle = layout->convertToWorldSpace(Vec2(box.width / 2, box.height / 2));
    const Size window = Director::instance().getWinSize();
    EXPECT_FLOAT_EQ(middle.x, window.width / 2);
    EXPECT_FLOAT_EQ(middle.y, window.height / 2);
}

TEST_F(MBaseTest, BeginGamePlaysTheStepsIntroVoiceAndShowsTheGame) {
    for (int step : {1, 50}) {
        MBase* mini = game(10, step);
        mini->setVisible(false);
        mini->beginGame();
        EXPECT_TRUE(mini->isVisible());
    }
    // The step is padded to three digits, 1 to "001" and 50 to "050"; the bare "Mc:1" is never
    // asked for.
    EXPECT_TRUE(asked("Mc:001"));
    EXPECT_TRUE(asked("Mc:050"));
    EXPECT_FALSE(asked("Mc:1"));
}

struct PraiseCase {
    eGameType dish;
    int step;
    int score;
    bool praised;
};

// The fixture already brings in the test base class, so only the parameter interface is added
// here.
class PraiseTest : public MBaseTest, public ::testing::WithParamInterface<PraiseCase> {};

TEST_P(PraiseTest, EndGamePraisesAScoreAtTheDishsOwnThresholdOrElseTheStepsOne) {
    const PraiseCase& c = GetParam();
    MBase* mini = game(c.dish, c.step);
    mini->addScore(c.score);
    mini->endGame();
    // Reaching the threshold is enough: dish 23 at step 7 is praised at 180 and not at 179, while
    // 150 is praised for dish 20, whose threshold is 120.
    EXPECT_EQ(praised(), c.praised);
}

// 7-23 has its own row (180); 7-20 falls back to 7-00 (120); 2-00 is -1; 32-00 is 999.
INSTANTIATE_TEST_SUITE_P(Thresholds, PraiseTest,
                         ::testing::Values(PraiseCase{23, 7, 150, false}, PraiseCase{20, 7, 150, true},
                                           PraiseCase{23, 7, 180, true}, PraiseCase{23, 7, 179, false},
                                           PraiseCase{10, 2, 0, true}, PraiseCase{30, 32, 300, false}));

TEST_F(MBaseTest, PraiseJudgesTheScoreHeldWhenEndGameRuns) {
    MBase* mini = game(10, 1);  // threshold 60
    mini->addScore(40);
    mini->endGame();
    // The total of 100 would pass 60, but the game was judged at 40.
    mini->addScore(60);
    EXPECT_FALSE(praised());
    EXPECT_EQ(mini->getScore(), 100);
}

TEST_F(MBaseTest, ASecondCallbackReplacesTheFirst) {
    struct Raising : MBase {
        using MBase::MBase;
        // Opens raiseComplete to the test.
        void finish() { raiseComplete(); }
    };
    auto* mini = make<Raising>(10, static_cast<eM_GameStep>(1));
    int first = 0, second = 0;
    mini->finish();  // not set: nothing happens
    mini->setOnComplete([&] { ++first; });
    mini->setOnComplete([&] { ++second; });
    mini->finish();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(mini->getPosition(), Vec2());
    EXPECT_EQ(mini->getContentSize().width, 0);
}

}  // namespace
}  // namespace marevo
