/*
 * Knocks chocolate pieces to crumbs by touch and checks their pictures, the clock and the score.
 * chocolate() starts the game, knock() is one touch and release on a piece, and crushAll() repeats
 * that over the whole set of pieces.
 */
#include "minigames/m028_chocolate.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_sprite.h"
#include "support/error_log.h"

namespace marevo {
namespace {

class M028Test : public test::MgStage {
protected:
    M028* chocolate(eGameType dish) {
        Director::instance().setRasterizing(false);
        return begin(M028::create(dish), _completed);
    }
    void knock(GXSprite* piece) {
        const Vec2 at = piece->getParent()->convertToWorldSpace(piece->getPosition());
        touchBegin(1, at);
        step();
        touchEnd(1, at);
        step();
    }
    // Gives each piece the full number of knocks, whatever it has had before; knocks beyond its
    // last change nothing.
    void crushAll(M028* game) {
        for (GXSprite* piece : game->getPieces())
            for (int i = 0; i < M028::kKnocks; ++i) knock(piece);
    }
    int _completed = 0;
};

TEST_F(M028Test, ADishWithoutChocolateSaysSoAndEndsWithoutPoints) {
    test::ErrorLog log;
    M028* game = chocolate(72);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("dish 72"), std::string::npos) << log.errors[0];
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
}

// Time alone does not start the clock: three seconds pass before the first knock and it still
// stands. The user tag counts the knocks and stays at 3 when a fourth one lands.
TEST_F(M028Test, EachKnockCrushesAPieceFurtherAndAThirdIsItsLast) {
    M028* game = chocolate(73);
    ASSERT_EQ(game->getPieces().size(), 8u);
    seconds(3);
    EXPECT_FALSE(game->getClock()->isRunning());
    GXSprite* piece = game->getPieces().front();
    const std::string whole = piece->getSpriteFileName();
    knock(piece);
    EXPECT_EQ(piece->getUserTag(), 1);
    EXPECT_NE(piece->getSpriteFileName(), whole);
    knock(piece);
    knock(piece);
    const std::string crumbs = piece->getSpriteFileName();
    EXPECT_EQ(piece->getUserTag(), 3);
    knock(piece);
    EXPECT_EQ(piece->getUserTag(), 3);
    EXPECT_EQ(piece->getSpriteFileName(), crumbs);
    EXPECT_FALSE(piece->isEnabled());
    seconds(2);
    EXPECT_TRUE(game->getClock()->isRunning());
    EXPECT_EQ(_completed, 0);
}

// Crushed after this long from the first knock, the chocolate scores by the clock's turn.
struct Late {
    float seconds;
    int score;
};
class M028Clock : public M028Test, public ::testing::WithParamInterface<Late> {};

// The first knock sets the clock going, the wait lets it turn, and crushAll() then ends the game.
// Each knock takes two steps, which come on top of the wait.
TEST_P(M028Clock, ScoresByTheTurnInWhichTheLastPieceCrumbles) {
    M028* game = chocolate(73);
    knock(game->getPieces().front());
    seconds(GetParam().seconds);
    crushAll(game);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), GetParam().score);
    EXPECT_FALSE(game->isTouchOn());
    // A knock after the end must neither complete the game twice nor change the score.
    knock(game->getPieces().back());
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(Turns, M028Clock, ::testing::Values(Late{1, 100}, Late{45, 80}, Late{90, 60}));

}  // namespace
}  // namespace marevo
