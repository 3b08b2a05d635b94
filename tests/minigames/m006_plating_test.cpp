/*
 * Plays M006 on a test stage through simulated touches and button calls, then checks the score,
 * the next button, the tray's boards and the end of the game. The dish number picks the rules
 * under test: 10 fills three rings, 12 wants one special piece first, 20 wants two, and 30 scores
 * a single drop by itself. Most steps rest on begun, which returns once the tray has arrived, and
 * on drag, which waits after the release. Positions are read from the live nodes just before each
 * drag, so a test has to wait out a board swap before it reaches for the next piece.
 */
#include "minigames/m006_plating.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include <string>
#include <vector>

namespace marevo {
namespace {

constexpr float kTrayArrives = 2.5f;  // the slide's wait, its move and the overshoot
constexpr float kBoardSwap = 2;       // out, a pause, back

class M006Test : public test::MgStage {
protected:
    // The callbacks are set before beginGame so that no call is missed, and they write to the
    // fixture's own fields. The tray's slide is started here by hand; a piece's position read
    // before the wait is over would be that of a moving tray.
    M006* begun(eGameType dish) {
        M006* made = M006::create(dish);
        EXPECT_NE(made, nullptr);
        scene()->addChild(made);
        made->initGame();
        made->setOnComplete([this] { ++_completed; });
        made->setOnShowNextButton([this] { _nextShown = true; });
        made->setOnHideNextButton([this] { _nextShown = false; });
        made->beginGame();
        made->moveInSlaverLayer(0.5f);
        seconds(kTrayArrives);
        return made;
    }
    // A node's position is relative to its parent, so the parent does the conversion; the node
    // must therefore have one, be it the tray or the plate.
    static Vec2 onScreen(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // Ten equal moves with a frame after each, so the game sees a path and not a jump. The closing
    // half second lets the released piece settle, and callers that need longer add their own wait.
    void drag(Vec2 from, Vec2 to) {
        touchBegin(1, from);
        step();
        for (int i = 1; i <= 10; ++i) {
            touchMove(1, from + (to - from) * (i / 10.f));
            step();
        }
        touchEnd(1, to);
        seconds(0.5f);
    }
    void dragPiece(Node* piece, Vec2 to) { drag(onScreen(piece), to); }
    static Vec2 ring(M006* game, size_t index) { return onScreen(game->getHintCircles()[index]); }
    /// Over the plate but in no ring: on the meat.
    static Vec2 onTheFood(M006* game) { return onScreen(game->getDoneness().first); }

    int _completed = 0;
    // Holds the latest of the two button callbacks. It starts false, so a false value can also
    // mean that neither has been called yet.
    bool _nextShown = false;
};

struct Placing {
    const char* what;
    std::vector<int> rings;  // the ring each of the three pieces goes to, -1: on the food
    // A ring holding at least one piece gives 30 and an empty one 15. With {1, 1, 1} that is 30 +
    // 15 + 15 = 60: the second and third piece in the same ring add nothing.
    int score;
};

class M006Scores : public M006Test, public ::testing::WithParamInterface<Placing> {};

TEST_P(M006Scores, CountsEachRingOnceAndTheEmptyOnesAtHalf) {
    M006* game = begun(10);
    // The three pointers are copied before the first drag, so index i keeps meaning the same piece
    // whatever the drags do to the game's own list.
    const std::vector<GXSprite*> pieces(game->getPieces().begin(), game->getPieces().begin() + 3);
    for (size_t i = 0; i < GetParam().rings.size(); ++i) {
        // The sign has to be tested before the cast: -1 as a size_t would be a huge index. An
        // empty list of rings skips the loop, so endGame scores an untouched plate.
        const int target = GetParam().rings[i];
        dragPiece(pieces[i], target < 0 ? onTheFood(game) : ring(game, static_cast<size_t>(target)));
    }
    game->endGame();
    EXPECT_EQ(game->getScore(), GetParam().score) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Dish10, M006Scores,
                         ::testing::Values(Placing{"one piece in each ring", {0, 1, 2}, 90},
                                           Placing{"all three in one ring", {1, 1, 1}, 60},
                                           Placing{"all on the food", {-1, -1, -1}, 45},
                                           Placing{"nothing placed", {}, 45}));

TEST_F(M006Test, TheNextButtonFollowsThePiecesOnThePlate) {
    M006* game = begun(10);
    GXSprite* first = game->getPieces()[0];
    for (size_t i = 0; i < 3; ++i) dragPiece(game->getPieces()[i], ring(game, i));
    EXPECT_TRUE(_nextShown);
    EXPECT_EQ(game->getPlacedPieces().size(), 3u);

    // Taken off the plate, it is back on its dish on the tray at once, and the button goes.
    drag(onScreen(first), Vec2(100, 100));
    EXPECT_FALSE(_nextShown);
    EXPECT_FALSE(game->isOnPlate(first));
    // The parent is checked along with the position because positions are local: the same numbers
    // under the plate would be another place.
    EXPECT_EQ(first->getParent(), game->getTray());
    EXPECT_EQ(first->getPosition(), first->getSavedPosition());
    EXPECT_TRUE(first->isVisible());

    // Let go beside the plate, a piece from the tray flies home.
    dragPiece(first, Vec2(100, 100));
    EXPECT_FALSE(game->isOnPlate(first));
    EXPECT_EQ(first->getPosition(), first->getSavedPosition());
}

TEST_F(M006Test, TheSwapButtonTurnsTheTrayThroughItsThreeBoards) {
    M006* game = begun(10);
    ASSERT_NE(game->getExchange(), nullptr);
    const auto shownKinds = [game] {
        std::string kinds;
        // Gives one character per piece: a dot when hidden, otherwise its tag divided by three.
        // Tags 3, 4 and 5 all give '1', so the second board alone reads "...111...".
        for (GXSprite* piece : game->getPieces()) kinds += piece->isVisible() ? '0' + piece->getTag() / 3 : '.';
        return kinds;
    };
    EXPECT_EQ(shownKinds(), "000......");
    for (const char* expected : {"...111...", "......222", "000......"}) {
        // The click comes in numbered phases, with the number passed in place of a pointer. Touch
        // must be locked as soon as phase 0 returns and be free again once the swap is over.
        game->onExchangeButtonClick(reinterpret_cast<void*>(intptr_t{0}));
        EXPECT_FALSE(game->isTouchAllowed());
        game->onExchangeButtonClick(reinterpret_cast<void*>(intptr_t{1}));
        seconds(kBoardSwap);
        EXPECT_EQ(shownKinds(), expected);
        EXPECT_TRUE(game->isTouchAllowed());
    }
}

TEST_F(M006Test, PorkAsksForOneSpecialPieceThenForThreeMore) {
    M006* game = begun(12);
    GXSprite* mint = game->getSpecialPieces()[0];
    GXSprite* lemon = game->getSpecialPieces()[1];
    dragPiece(mint, ring(game, 0));
    EXPECT_TRUE(game->isSpecialsClosed());
    seconds(kBoardSwap);
    EXPECT_FALSE(lemon->isVisible());
    EXPECT_TRUE(game->getPieces()[0]->isVisible());
    // The mint already fills ring 0, so the pieces go to rings 1 and 2 here and to ring 3 below;
    // only the last of them may bring up the button.
    for (size_t i = 0; i < 2; ++i) dragPiece(game->getPieces()[i], ring(game, i + 1));
    EXPECT_FALSE(_nextShown);  // four rings: the mint and three pieces
    dragPiece(game->getPieces()[2], ring(game, 3));
    EXPECT_TRUE(_nextShown);

    // A placed special taken off once the tray has turned flies back to its place on the plate.
    const Vec2 placed = mint->getPosition();
    drag(onScreen(mint), Vec2(100, 100));
    seconds(1);
    EXPECT_TRUE(game->isOnPlate(mint));
    EXPECT_EQ(mint->getPosition(), placed);
    game->endGame();
    // Four filled rings at 30 each make 120, so the mint still counts after its flight back.
    EXPECT_EQ(game->getScore(), 120);
}

TEST_F(M006Test, RiceTurnsTheTrayOnlyOnceBothSpecialsLieOnThePlate) {
    M006* game = begun(20);
    GXSprite* egg = game->getSpecialPieces()[0];
    GXSprite* fish = game->getSpecialPieces()[1];
    // Read while the egg still lies on the tray, so it can be compared directly once the tray is
    // its parent again.
    const Vec2 eggHome = egg->getPosition();
    dragPiece(egg, ring(game, 0));
    EXPECT_FALSE(game->isSpecialsClosed());

    // Taken back before the tray turns: to its own dish.
    drag(onScreen(egg), Vec2(100, 100));
    EXPECT_FALSE(game->isOnPlate(egg));
    EXPECT_EQ(egg->getParent(), game->getTray());
    EXPECT_EQ(egg->getPosition(), eggHome);
    EXPECT_TRUE(game->getPlacedSpecials().empty());

    // Taking the egg back emptied the list of placed specials, so it has to be laid down again
    // before the fish can complete the pair.
    dragPiece(egg, ring(game, 0));
    dragPiece(fish, ring(game, 1));
    EXPECT_TRUE(game->isSpecialsClosed());
    seconds(kBoardSwap);
    EXPECT_TRUE(game->getPieces()[0]->isVisible());
    EXPECT_FALSE(game->getBigCircles().empty());
}

struct Serving {
    bool inRing;
    int score;
};

class M006BeefOnion : public M006Test, public ::testing::WithParamInterface<Serving> {};

TEST_P(M006BeefOnion, ScoresByWhereItLandsAndEndsTwoSecondsLater) {
    M006* game = begun(30);
    GXSprite* circle = game->getHintCircles()[0];
    const Vec2 ringAt = onScreen(circle);
    // The miss is aimed 1.2 ring heights above the ring's position: for a ring 100 high, 120 up,
    // well past its edge.
    const Vec2 to = GetParam().inRing ? ringAt : ringAt + Vec2(0, circle->getContentSize().height * 1.2f);
    touchBegin(1, onScreen(game->getTray()->getChildByName("food_25")));
    step();
    touchMove(1, to);
    step();
    touchEnd(1, to);
    step();
    // The score is there a frame after the release, without a call to endGame. The waits that
    // follow bracket the two seconds, with no completion after about 1.9 and exactly one after
    // about 2.1.
    EXPECT_EQ(game->getScore(), GetParam().score);
    seconds(1.9f);
    EXPECT_EQ(_completed, 0);
    seconds(0.2f);
    EXPECT_EQ(_completed, 1);
    EXPECT_FALSE(_nextShown);
}

INSTANTIATE_TEST_SUITE_P(Pasta, M006BeefOnion, ::testing::Values(Serving{true, 30}, Serving{false, 15}));

TEST_F(M006Test, PiecesOnThePlateAreFreedWithTheGame) {
    M006* game = begun(10);
    // A weak reference does not own the piece, so the test itself cannot keep it alive; it turns
    // null only when the last real owner has let go.
    WeakRef<Node> piece = game->getPieces()[0];
    dragPiece(game->getPieces()[0], ring(game, 0));
    ASSERT_TRUE(game->isOnPlate(static_cast<GXSprite*>(piece.get())));
    game->removeFromParent();
    step();
    EXPECT_EQ(piece.get(), nullptr);
}

TEST_F(M006Test, TheDrumstickTakesTheFriedPicturesOpacities) {
    M006* game = M006::create(21);
    scene()->addChild(game);
    game->initGame();
    RefPtr<Node> fried = Node::create();
    // The opacities 60, 120, 180 and 240 all differ, so a swapped picture would show, and they
    // stay within the 255 that a uint8_t can hold.
    for (int i = 1; i <= 4; ++i) {
        Node* picture = Node::create();
        picture->setName("drumstick_0" + std::to_string(i));
        picture->setOpacity(static_cast<uint8_t>(i * 60));
        fried->addChild(picture);
    }
    game->setP020RiceDrumstick(fried.get());
    Node* drumstick = game->getLayerJson()->getSubNode("drumstick");
    ASSERT_NE(drumstick, nullptr);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(drumstick->getChildByName("drumstick_0" + std::to_string(i))->getOpacity(), i * 60);
}

}  // namespace
}  // namespace marevo
