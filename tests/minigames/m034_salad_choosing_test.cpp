/*
 * Chooses three salad ingredients from two boards by dragging them into the bowl, and checks the
 * resulting list, the requests for the next button and the single hand-over to the scene. begun()
 * hangs the game under a SaladHost, which records what it is handed, while the callbacks append
 * "show" and "hide" to _next in the order they come. place() drags from a cell of the board now
 * showing to a place in the bowl, and swapBoard() brings in the other board. Both wait for the
 * movement to finish, unless a test passes place() a shorter wait to act during the flight.
 */
#include "minigames/m034_salad_choosing.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/salad_choice.h"

#include <string>
#include <vector>

namespace marevo {
namespace {

// The board slides in at once and takes half a second; an ingredient flies into the bowl in 0.3 s.
constexpr float kBoardIn = 1;
// Longer than the 0.3 s flight, so a piece has landed before the next check or drag.
constexpr float kLanding = 0.5f;
constexpr float kSwap = 1.2f;

/// The salad scene as the choosing game sees it.
class SaladHost final : public Node, public SaladChoice {
public:
    std::vector<int> getM034FoodIdxVec() const override { return chosen; }
    void setM034FoodIdxVec(std::vector<int> list) override {
        chosen = std::move(list);
        ++handed;
    }
    // Starts with a list that differs from the {0, 6, 8} expected later, so that check cannot pass
    // without a real hand-over.
    std::vector<int> chosen{0, 1, 2};
    // Counts calls, because a second hand-over of the same list would not show in `chosen`.
    int handed = 0;
};

class M034Test : public test::MgStage {
protected:
    M034* begun(eGameType dish = 50) {
        _host = make<SaladHost>();
        scene()->addChild(_host);
        M034* game = M034::create(dish);
        EXPECT_NE(game, nullptr);
        if (!game) return nullptr;
        _host->addChild(game);
        game->setOnComplete([this] { ++_completed; });
        game->setOnShowNextButton([this] { _next.push_back("show"); });
        game->setOnHideNextButton([this] { _next.push_back("hide"); });
        game->beginGame();
        seconds(kBoardIn);
        return game;
    }
    static Vec2 onScreen(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // Holds still for 0.2 s, then makes six moves, the last one at `to`. With `after` at 0 the
    // caller goes on while the piece is still in the air.
    void drag(Vec2 from, Vec2 to, float after = kLanding) {
        touchBegin(1, from);
        seconds(0.2f);
        for (int n = 1; n <= 6; ++n) {
            touchMove(1, from + (to - from) * (n / 6.f));
            step();
        }
        touchEnd(1, to);
        seconds(after);
    }
    void place(M034* game, int cell, int place, float after = kLanding) {
        drag(onScreen(game->getCell(cell)), onScreen(game->getPlace(place)), after);
    }
    void swapBoard(M034* game) {
        game->onExchangeButtonClick(nullptr);
        seconds(kSwap);
    }

    SaladHost* _host = nullptr;
    int _completed = 0;
    std::vector<std::string> _next;
};

TEST_F(M034Test, TheChoiceIsInBoardOrderAndReachesTheSceneOnce) {
    M034* game = begun(52);
    ASSERT_NE(game, nullptr);
    swapBoard(game);
    place(game, 2, 1);  // board 2, cell 2: mango
    swapBoard(game);
    place(game, 3, 2);  // board 1, cell 3: pineapple
    EXPECT_EQ(_next.back(), "hide");
    place(game, 1, 3);  // board 1, cell 1: cucumber
    EXPECT_EQ(_next.back(), "show");
    // Dropped as mango, pineapple, cucumber, yet the cucumber's 0 comes first: the list follows
    // the boards and cells, not the order of the drops.
    EXPECT_EQ(game->getChosen(), (std::vector<int>{0, 6, 8}));
    EXPECT_FALSE(game->getCell(1)->isVisible());

    game->nextSetp();
    // The repeated call must change nothing: one completion and one hand-over are expected below.
    game->nextSetp();
    seconds(3);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(_host->handed, 1);
    EXPECT_EQ(_host->chosen, (std::vector<int>{0, 6, 8}));
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(M034Test, ADropOnAFullPlaceTradesTheIngredients) {
    M034* game = begun(50);
    ASSERT_NE(game, nullptr);
    for (int n = 1; n <= 3; ++n) place(game, n, n);
    swapBoard(game);
    // Forgets the requests from filling the bowl, so what remains comes from the trade alone.
    _next.clear();
    place(game, 1, 2);  // red pepper over the carrot
    // Pepper 3 stands where carrot 1 was, between 0 and 2; the list is not sorted by ingredient
    // number.
    EXPECT_EQ(game->getChosen(), (std::vector<int>{0, 3, 2}));
    EXPECT_EQ(_next, (std::vector<std::string>{"show"}));
    // The carrot went back to the cell the pepper came from.
    EXPECT_EQ(game->ingredientAt(2, 1), 1);
    EXPECT_FALSE(game->isUsed(2, 1));
    EXPECT_TRUE(game->getCell(1)->isVisible());
}

TEST_F(M034Test, AnIngredientLetGoBesideTheBowlGoesHomeAndTouchWaits) {
    M034* game = begun(50);
    ASSERT_NE(game, nullptr);
    const Vec2 home = game->getCell(1)->getPosition();
    // Checks 0.2 s after the release, while the piece is on its way home and touch is still off;
    // another 0.2 s later touch is back.
    drag(onScreen(game->getCell(1)), onScreen(game->getCell(1)) + Vec2(0, -200), 0.2f);
    EXPECT_FALSE(game->isTouchOn());
    seconds(0.2f);
    EXPECT_TRUE(game->isTouchOn());
    EXPECT_TRUE(game->getCell(1)->isVisible());
    EXPECT_NEAR(game->getCell(1)->getPosition().distance(home), 0, 1);
    EXPECT_TRUE(game->getChosen().empty());
}

// Going on while the third ingredient is still flying must not offer the next button again, nor finish twice.
TEST_F(M034Test, APieceLandingAfterTheNextButtonOffersNothing) {
    M034* game = begun(53);
    ASSERT_NE(game, nullptr);
    place(game, 1, 1);
    place(game, 2, 2);
    // No wait after the release, so the third piece has not landed when nextSetp() is called.
    place(game, 3, 3, 0);
    _next.clear();
    game->nextSetp();
    seconds(3);
    EXPECT_TRUE(_next.empty());
    EXPECT_EQ(_completed, 1);
}

}  // namespace
}  // namespace marevo
