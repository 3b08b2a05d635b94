/*
 * Runs the player against the practice scene from start to finish and checks the scores, the game
 * time and the bouts of mashing, then checks how JsonLine writes its values. The helper builds a
 * fresh Session and Player for each run, so runs share no choices and a seed can be compared with
 * itself.
 */
#include "player.h"

#include "engine/scene/director.h"
#include "json_line.h"
#include "practice_scene.h"
#include "session.h"

#include <gtest/gtest.h>

namespace marevo::playtest {
namespace {

// The defaulted comparison includes the seconds as an exact float, so two equal outcomes also took
// precisely the same game time.
struct Outcome {
    std::string scores;
    float seconds;
    int mashes;
    bool operator==(const Outcome&) const = default;
};

// Plays both steps of the practice scene; `before` may do something to the scene first, by hand.
Outcome playPractice(Style style, long seed, const std::function<void(Player&)>& before = {}) {
    Options options;
    options.seed = seed;
    Session session(options);
    Player player(session, style);
    Director::instance().runWithScene(PracticeScene::create(PracticeScene::Fault::None));
    session.step();
    if (before) before(player);
    for (int step = 1; step <= 2; ++step) playUntilDone(player, *ScenePlayers::find(SceneKind::Practice, step));
    EXPECT_EQ(session.errors(), 0);
    return {player.eyes.read("scores"), session.gameSeconds(), player.mashes()};
}

TEST(Player, TheExpertTakesOverFromThePauseAndPlaysForTheFullScore) {
    const Outcome outcome = playPractice(Style::Expert, 1, [](Player& player) {
        // Back raises the pause veil before play begins. Both step players tap resume first
        // whenever they see it, which is how the run gets going again.
        player.hand().press(KeyCode::Back);
        ASSERT_TRUE(player.eyes.sees("resume"));
    });
    EXPECT_EQ(outcome.scores, "100 100");
}

TEST(Player, TheClumsyStillFinishesButSlowerAndSometimesWorse) {
    const Outcome expert = playPractice(Style::Expert, 1);
    bool lostPoints = false;
    // A miss is a matter of chance, so one seed proves little: every seed must finish and be
    // slower than the expert, but only one of the eight has to lose points.
    for (long seed = 1; seed <= 8; ++seed) {
        const Outcome clumsy = playPractice(Style::Clumsy, seed);
        EXPECT_FALSE(clumsy.scores.empty()) << "seed " << seed;
        EXPECT_GT(clumsy.seconds, expert.seconds) << "seed " << seed;
        lostPoints |= clumsy.scores != "100 100";
    }
    EXPECT_TRUE(lostPoints) << "a clumsy player drops the soup or lets it burn now and then";
}

TEST(Player, ASeedRepeatsTheToddlersRunExactly) {
    const Outcome first = playPractice(Style::Toddler, 5), again = playPractice(Style::Toddler, 5);
    EXPECT_EQ(first, again);
    // Without at least one bout of mashing, the equality above would say nothing about the
    // toddler.
    EXPECT_GE(first.mashes, 1);
    EXPECT_EQ(first.scores, "100 100");
}

TEST(JsonLine, WritesMembersInOrderAndQuotesTexts) {
    JsonLine line;
    line.add("dish", 10L).add("scores", std::vector<int>{100, 0}).add("ms", 1.25, 1).add("picture", "a\"b\\c\n\x01");
    EXPECT_EQ(line.str(), R"({"dish":10,"scores":[100,0],"ms":1.2,"picture":"a\"b\\c\n\u0001"})");
}

}  // namespace
}  // namespace marevo::playtest
