/*
 * Plays the decorating game with simulated touches and checks which decoration ends up on the cup,
 * where a rejected one goes, and when the photograph's path is filled in. game() builds and starts
 * a game for one cup and returns once the tray can be touched; carry() then drags an item from the
 * tray to the point cupAt() gives. Checks follow a pause of simulated time where an item has to
 * travel first. The last test also installs a recording host that GXUtils keeps beyond the single
 * game, so it has to be taken out again.
 */
#include "minigames/m032_drink_decorating.h"

#include "base/mg_stage.h"
#include "framework/bridge/recording_host.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/utils/gx_utils.h"
#include "support/paths.h"

#include <filesystem>

namespace marevo {
namespace {

// The tray comes in after a second and takes touches three seconds after it was called.
constexpr float kTrayReady = 3.2f;

class M032Test : public test::MgStage {
protected:
    // The cup is chosen between initGame and beginGame, and the callback is set before an item can
    // be dropped, so _nextAsked misses no request. Waiting kTrayReady here lets callers touch the
    // items at once.
    M032* game(int cup) {
        M032* made = M032::create(70);
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        made->setVisible(false);
        made->initGame();
        made->setCupTypeAndColor(cup, "aniJuice_red");
        made->setOnShowNextButton([this] { ++_nextAsked; });
        made->beginGame();
        made->moveInSlaverLayer(0.5f);
        seconds(kTrayReady);
        return made;
    }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // The 150 points are added after the conversion to world space, so they are screen distance
    // above the cup's position, whatever the scale of the cup's layer.
    static Vec2 cupAt(M032* game) { return worldOf(game->getCupLayer()->getChildByName("cup")) + Vec2(0, 150); }
    // Fifteen equal moves with a frame after each: a drag of 450 points advances 30 a frame and
    // its last move is already at the drop point.
    void carry(Vec2 from, Vec2 to) {
        touchBegin(1, from);
        step();
        for (int i = 1; i <= 15; ++i) {
            touchMove(1, from + (to - from) * (static_cast<float>(i) / 15));
            step();
        }
        touchEnd(1, to);
        step();
    }
    int _nextAsked = 0;
};

TEST_F(M032Test, OnlyOneDecorationSitsOnTheCupAndTheFirstGoesBackToTheTray) {
    M032* decorating = game(2);
    GXSprite* straw = decorating->getItems()[0];
    GXSprite* lemon = decorating->getItems()[2];
    carry(worldOf(straw), cupAt(decorating));
    seconds(0.5f);
    ASSERT_NE(decorating->getPlacedDecoration(), nullptr);
    EXPECT_EQ(decorating->getPlacedDecoration()->getParent(), decorating->getCupLayer());
    // The tray's own sprite is hidden rather than removed, which is what lets it reappear below
    // when the lemon takes its place.
    EXPECT_FALSE(straw->isVisible());
    EXPECT_EQ(_nextAsked, 1);

    carry(worldOf(lemon), cupAt(decorating));
    seconds(0.6f);
    // The user object tells the two states apart: set for the item that is on the cup, null for
    // one lying in the tray.
    EXPECT_EQ(straw->getUserObject(), nullptr);
    EXPECT_TRUE(straw->isVisible());
    EXPECT_FLOAT_EQ(straw->getScale(), 0.5f);
    EXPECT_NE(lemon->getUserObject(), nullptr);
    // Still 1: swapping one decoration for another does not ask for the next button a second time.
    EXPECT_EQ(_nextAsked, 1);
}

// A decoration let go where it was taken, without a move, has no copy in the hand: it goes back like a miss.
TEST_F(M032Test, ATapOrADropBesideTheCupSendsTheDecorationBack) {
    M032* decorating = game(0);
    GXSprite* umbrella = decorating->getItems()[1];
    const Vec2 home = umbrella->getPosition();
    touchBegin(1, worldOf(umbrella));
    step();
    touchEnd(1, worldOf(umbrella));
    seconds(0.4f);
    EXPECT_EQ(decorating->getPlacedDecoration(), nullptr);
    EXPECT_EQ(umbrella->getPosition(), home);
    EXPECT_TRUE(umbrella->isEnabled());

    // Same height as a hit but 450 points to the left, so the sideways distance alone makes this a
    // miss.
    carry(worldOf(umbrella), cupAt(decorating) + Vec2(-450, 0));
    seconds(0.4f);
    EXPECT_EQ(decorating->getPlacedDecoration(), nullptr);
    EXPECT_EQ(umbrella->getPosition(), home);
    EXPECT_EQ(umbrella->getUserObject(), nullptr);
    EXPECT_TRUE(umbrella->isVisible());
    EXPECT_EQ(_nextAsked, 0);
}

TEST_F(M032Test, ThePhotographIsTakenAtTheNextButtonOnly) {
    M032* decorating = game(4);
    EXPECT_TRUE(decorating->getCaptureFullPath().empty());
    carry(worldOf(decorating->getItems()[0]), cupAt(decorating));
    seconds(0.5f);
    decorating->nextSetp();
    EXPECT_NE(decorating->getCaptureFullPath().find("endscreenshot_70.png"), std::string::npos);
    EXPECT_FALSE(decorating->isTouchOn());
}

// The drink scene keeps the path as the dish's picture: a photograph that could not be written leaves it empty.
TEST_F(M032Test, ThePathNamesOnlyAPhotographThatWasWritten) {
    RecordingHost host;
    GXUtils::setHost(&host);
    const test::TempFolder folder;
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable);
        // The "missing" folder is never created, so writing the picture there fails.
        host.answer(40, writable ? folder.path().string() + "/" : (folder.path() / "missing").string() + "/");
        M032* decorating = game(1);
        carry(worldOf(decorating->getItems()[1]), cupAt(decorating));
        seconds(0.5f);
        decorating->nextSetp();
        const std::string path = decorating->getCaptureFullPath();
        EXPECT_EQ(path.empty(), !writable) << path;
        // For the failed photograph the path is empty, and exists() is false for an empty path, so
        // one comparison serves both rounds.
        EXPECT_EQ(std::filesystem::exists(path), writable) << path;
        decorating->removeFromParent();
    }
    GXUtils::releaseLastScreenShot();
    // The host lives on this test's stack; a pointer left behind would dangle for the tests that
    // follow.
    GXUtils::setHost(nullptr);
}

}  // namespace
}  // namespace marevo
