/*
 * Plays the pasta boiling game through simulated touches and checks that cooking is driven by the
 * water's temperature. The pasta has to be in the pot before the knob is used, so the longer tests
 * start from a helper that drops it there. The knob sets the fire, the fire moves the temperature,
 * and the temperature's band sets both the face shown and how much is cooked each frame. Other
 * tests check the band edges, rates and fire levels directly, without playing.
 */
#include "minigames/m012_boiling.h"

#include "base/mg_stage.h"
#include "engine/nodes/progress_timer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <array>

namespace marevo {
namespace {

class M012Test : public test::MgStage {
protected:
    M012* begun() {
        M012* game = begin(M012::create(30), _completed);
        seconds(2);  // the tray has come in
        return game;
    }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // A frame runs after each touch event, so the game can react to it before the next one comes.
    // The last move lands exactly on the target, and the touch ends there.
    void drag(Vec2 from, Vec2 to, int steps = 10) {
        touchBegin(1, from);
        step();
        for (int i = 1; i <= steps; ++i) {
            touchMove(1, from + (to - from) * (static_cast<float>(i) / steps));
            step();
        }
        touchEnd(1, to);
        step();
    }
    /// The pasta dropped into the pot, the tray gone and the knob free.
    M012* withPastaIn() {
        M012* game = begun();
        drag(worldOf(game->getPasta()), worldOf(game->getLayerJson()->getSubNode("pot_water")));
        seconds(1.5f);
        return game;
    }
    /// Holds the knob at a share of its bar for a while, keeping the finger down.
    void holdKnob(M012* game, float share, float time) {
        const float width = game->getLayerJson()->getSubNode("stove_switch")->getContentSize().width;
        // The target is measured from the knob's saved position, not from where it stands now, so
        // a share means the same place on every call: 0 brings the knob back after an earlier 1.
        // The finger still has to go down on the knob's present position to take hold of it.
        const Vec2 rest = game->getKnob()->getParent()->convertToWorldSpace(game->getKnob()->getSavedPosition());
        const Vec2 from = worldOf(game->getKnob());
        const Vec2 to = rest + Vec2(width * share * game->getKnob()->getParent()->getScaleX(), 0);
        touchBegin(2, from);
        step();
        for (int i = 1; i <= 10; ++i) {
            touchMove(2, from + (to - from) * (i / 10.f));
            step();
        }
        for (int frame = 0; frame < static_cast<int>(time * kFramesPerSecond); ++frame) {
            touchMove(2, to);
            step();
        }
        touchEnd(2, to);
        step();
    }
    // Handed to the stage when the game begins; the last test expects exactly 1, even after the
    // knob is tried again.
    int _completed = 0;
};

TEST_F(M012Test, TheBandsAreTheThermometersPicturesSummedFromTheBottom) {
    begun();
    const std::array<float, 5> edges = M012::bandEdges();
    for (size_t i = 1; i < edges.size(); ++i) EXPECT_GT(edges[i], edges[i - 1]);
    // The middle band holds the water at a steady fire of about half the bar.
    EXPECT_LT(edges[1] / edges[4] * 100, 40.f);
    EXPECT_GT(edges[2] / edges[4] * 100, 66.f);
}

struct Band {
    float temperature;
    float rate;
    const char* face;
};

TEST_F(M012Test, EachBandCooksAtItsRateAndShowsItsFace) {
    M012* game = begun();
    const std::array<float, 5>& edges = M012::bandEdges();
    // Rescales a band edge to the 0 to 100 of the temperature, with the topmost edge as 100.
    auto edge = [&](size_t i) { return edges[i] / edges[4] * 100; };
    // A temperature exactly on the first edge still belongs to the band below it. The rates mirror
    // each other around the middle: 0.01, 0.03, 0.1, 0.03, 0.01.
    for (const Band& band :
         {Band{0, 0.01f, "face_01"}, Band{edge(0), 0.01f, "face_01"}, Band{edge(0) + 1, 0.03f, "face_02"},
          Band{(edge(1) + edge(2)) / 2, 0.1f, "face_03"}, Band{edge(2) + 1, 0.03f, "face_02"},
          Band{edge(3) + 1, 0.01f, "face_01"}, Band{100, 0.01f, "face_01"}}) {
        game->showFace(band.temperature);
        EXPECT_FLOAT_EQ(game->getCookRate(), band.rate) << band.temperature;
        int shown = 0;
        // The same game goes through all the cases, so this also proves that the face of the
        // previous case was hidden.
        for (Node* face : game->getFaces()) shown += face->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(game->getLayerJson()->getSubNode(band.face)->isVisible()) << band.temperature;
    }
}

TEST_F(M012Test, TheFireLevelsFollowTheKnobsStrength) {
    // Pairs such as 5.9 and 6 stand on either side of a threshold. The change from level 2 to 3 is
    // only known to lie between 15.5 and 26.4.
    for (auto [fire, level] :
         {std::pair{0.f, 0}, std::pair{5.9f, 0}, std::pair{6.f, 1}, std::pair{15.4f, 1}, std::pair{15.5f, 2},
          std::pair{26.4f, 3}, std::pair{36.1f, 3}, std::pair{36.2f, 4}, std::pair{40.f, 4}})
        EXPECT_EQ(M012::getCurFireSize(fire), level) << fire;
}

TEST_F(M012Test, PastaDroppedBesideThePotGoesBackToTheTrayAndCanBeTakenAgain) {
    M012* game = begun();
    const Vec2 home = game->getPasta()->getPosition();
    drag(worldOf(game->getPasta()), Vec2(60, 60));
    seconds(0.5f);
    EXPECT_TRUE(game->getPasta()->isVisible());
    EXPECT_EQ(game->getPasta()->getPosition(), home);
    EXPECT_FALSE(game->getLayerJson()->getSubNode("pasta_raw")->isVisible());
    drag(worldOf(game->getPasta()), worldOf(game->getLayerJson()->getSubNode("pot_water")));
    seconds(0.5f);
    EXPECT_FALSE(game->getPasta()->isVisible());
    EXPECT_TRUE(game->getLayerJson()->getSubNode("pasta_raw")->isVisible());
    EXPECT_TRUE(asked("P030:001"));
}

TEST_F(M012Test, FullFireKeepsTheWaterNearBoilingAndBackToNoFireColdAndSlow) {
    M012* game = withPastaIn();
    holdKnob(game, 1, 0.2f);
    EXPECT_FLOAT_EQ(game->getFire(), 40);
    EXPECT_GE(game->getKnobBar()->getPercentage(), 100.f);
    // Started at the opposite ends of the scale, so that the first frame's temperature replaces
    // both.
    float lowest = 100, highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        step();
        lowest = std::min(lowest, game->getTemperature());
        highest = std::max(highest, game->getTemperature());
    }
    EXPECT_GE(lowest, 80.f);
    EXPECT_LE(highest, 100.f);
    EXPECT_GT(highest - lowest, 5.f);  // it wobbles
    EXPECT_TRUE(sounding("P030:005"));

    holdKnob(game, 0, 0.2f);
    EXPECT_FLOAT_EQ(game->getFire(), 0);
    EXPECT_FLOAT_EQ(game->getKnobBar()->getPercentage(), 5);  // never below 5 once moved
    const float before = game->getPercent();
    step();
    EXPECT_FLOAT_EQ(game->getTemperature(), 0);
    // The rate is added once a frame: 0.01 here, while the middle band's 0.1 would need 1000
    // frames to reach 100.
    EXPECT_NEAR(game->getPercent() - before, 0.01f, 1e-4f);
    EXPECT_FALSE(sounding("P030:005"));
}

TEST_F(M012Test, CookedInTheFirstTurnScoresOnceAndRefusesTheKnobAfter) {
    M012* game = withPastaIn();
    // A steady fire of a little over half the bar keeps the water mostly in the middle band.
    holdKnob(game, 0.55f, 20);
    while (_completed == 0 && game->getPercent() < 100) seconds(1);
    seconds(0.5f);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 100);
    EXPECT_FLOAT_EQ(game->getPercent(), 100);
    EXPECT_FALSE(game->isPlaying());
    EXPECT_EQ(game->getCookedPasta()->getOpacity(), 255);
    const Vec2 knob = game->getKnob()->getPosition();
    holdKnob(game, 0.1f, 0.2f);
    EXPECT_EQ(game->getKnob()->getPosition(), knob);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 100);
}

}  // namespace
}  // namespace marevo
