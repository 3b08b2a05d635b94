#include "minigames/m021_sauce_stamps.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "support/error_log.h"

#include <functional>
#include <string>
#include <vector>

namespace marevo {
namespace {

constexpr const char* kSalad = "game/k09_others/show_other/p050_001.png";
constexpr float kBottlesArrive = 2;
constexpr float kTurn = 0.5f;  // the bottle's tipping over

class M021Test : public test::MgStage {
protected:
    M021* begun(eGameType dish, const std::string& salad = kSalad) {
        M021* game = M021::create(dish);
        EXPECT_NE(game, nullptr);
        if (dish >= 50) game->setSpritePath(salad);
        scene()->addChild(game);
        game->initGame();
        game->setOnShowNextButton([this] { ++_asked; });
        game->beginGame();
        seconds(kBottlesArrive);
        return game;
    }
    static Vec2 world(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    static Vec2 dishCentre(M021* game) { return world(game->getDishNode()); }
    /// Where the finger holds the bottle so that its nozzle lies at the point.
    static Vec2 fingerFor(GXLayer* bottle, Vec2 nozzle) {
        return nozzle +
               (world(bottle) - bottle->convertToWorldSpace(bottle->getChildByName("particle_pos")->getPosition()));
    }
    /// Picks the bottle up and brings its nozzle over the point.
    GXLayer* pickUpOver(M021* game, Vec2 point) {
        GXLayer* bottle = game->getBottles()[0];
        touchBegin(1, world(bottle));
        seconds(0.15f);  // it flies to the finger
        // A move tests where the nozzle was, then places the bottle: the second one finds it over the point.
        moveNozzle(bottle, point - Vec2(2, 0));
        moveNozzle(bottle, point);
        return bottle;
    }
    void moveNozzle(GXLayer* bottle, Vec2 point) {
        touchMove(1, fingerFor(bottle, point));
        step();
    }
    int _asked = 0;
};

TEST_F(M021Test, SquirtsOnlyOnceTheBottleHasTippedOverAndNotWhileHeldStill) {
    M021* game = begun(13);
    const Vec2 centre = dishCentre(game);
    GXLayer* bottle = pickUpOver(game, centre);
    EXPECT_TRUE(game->isTurning());
    for (int i = 1; i <= 10; ++i) moveNozzle(bottle, centre + Vec2(i * 2.f, 0));
    EXPECT_EQ(game->getStampCount(), 0);
    EXPECT_EQ(_asked, 0);

    seconds(kTurn);
    EXPECT_FALSE(game->isTurning());
    // Each move stamps where the nozzle was before it: here at 20, then at 30.
    moveNozzle(bottle, centre + Vec2(30, 0));
    moveNozzle(bottle, centre + Vec2(31, 0));
    EXPECT_EQ(game->getStampCount(), 1);
    EXPECT_EQ(_asked, 1);
    // A nozzle that moves by less than a stamp's spacing leaves nothing more.
    for (float x : {32.f, 33.f, 34.f}) moveNozzle(bottle, centre + Vec2(x, 0));
    EXPECT_EQ(game->getStampCount(), 1);
    moveNozzle(bottle, centre + Vec2(60, 0));
    moveNozzle(bottle, centre + Vec2(61, 0));
    EXPECT_EQ(game->getStampCount(), 1.5f);
    EXPECT_EQ(game->getStampLayer()->getChildrenCount(), 3u);
    EXPECT_EQ(_asked, 1);

    touchEnd(1, world(bottle));
    seconds(0.5f);
    EXPECT_EQ(bottle->getPosition(), bottle->getSavedPosition());
    game->nextSetp();
    game->endGame();
    EXPECT_TRUE(game->getCaptureFullPath().empty());
}

TEST_F(M021Test, ThePhotographShowsTheStampsAsTheyLookOnceDry) {
    M021* game = begun(52);
    const Vec2 centre = dishCentre(game);
    GXLayer* bottle = pickUpOver(game, centre);
    seconds(kTurn);
    for (int i = 1; i <= 8; ++i) moveNozzle(bottle, centre + Vec2(i * 12.f, 0));
    touchEnd(1, world(bottle));
    ASSERT_GT(game->getStampLayer()->getChildrenCount(), 2u);
    // The child goes on while the last stamps are fresh.
    game->nextSetp();
    ASSERT_FALSE(game->getCaptureFullPath().empty());
    GXLayer* photo = game->getLayerJson()->getSubLayer("layer_saladPhoto");
    std::vector<Node*> stamps;
    std::function<void(Node*)> collect = [&](Node* node) {
        for (Node* child : node->getChildren()) {
            if (child->getName() == "sauce_stamp") stamps.push_back(child);
            collect(child);
        }
    };
    collect(photo);
    ASSERT_EQ(stamps.size(), game->getStampLayer()->getChildrenCount());
    for (Node* stamp : stamps) {
        EXPECT_EQ(stamp->getOpacity(), 153);
        EXPECT_FLOAT_EQ(stamp->getScaleX(), 1);
    }
    // On the screen they dry to the same look.
    seconds(3.5f);
    for (Node* stamp : game->getStampLayer()->getChildren()) EXPECT_EQ(stamp->getOpacity(), 153);
}

struct Edge {
    const char* where;
    float x, y;  // share of the dish's width and height from its bottom left
    bool food;
};

class M021Edges : public M021Test, public ::testing::WithParamInterface<Edge> {};

// The top and right edges of the picture lie one past the last row and column: they are no cell of the grid.
TEST_P(M021Edges, ThePictureEdgesBelongToNoCell) {
    M021* game = begun(GetParam().where[0] == 's' ? 50 : 14);
    Node* dish = game->getDishNode();
    const Size size = dish->getContentSize();
    const Vec2 point = dish->convertToWorldSpace(Vec2(size.width * GetParam().x, size.height * GetParam().y));
    EXPECT_EQ(game->isClickSteakIn(point), GetParam().food) << GetParam().where;
    const float before = game->getStampCount();
    std::vector<int> grid = game->getGrid();
    game->setPumpBubblePath(0);
    game->addPumpBubble(point, grid);
    EXPECT_EQ(game->getStampCount() > before, GetParam().food) << GetParam().where;
}

INSTANTIATE_TEST_SUITE_P(
    Grid, M021Edges,
    ::testing::Values(Edge{"fish, middle", 0.5f, 0.5f, true}, Edge{"fish, right edge", 1, 0.5f, false},
                      Edge{"fish, top edge", 0.5f, 1, false}, Edge{"fish, top right corner", 1, 1, false},
                      Edge{"salad, middle", 0.5f, 0.48f, true}, Edge{"salad, top right corner", 1, 1, false}));

struct Picture {
    const char* what;
    std::string path;
};

class M021Salads : public M021Test, public ::testing::WithParamInterface<Picture> {};

TEST_P(M021Salads, AnUnreadableSaladPictureIsToldAndTheStockPictureStandsIn) {
    test::ErrorLog log;
    M021* game = begun(52, GetParam().path);
    ASSERT_FALSE(log.errors.empty()) << GetParam().what;
    EXPECT_NE(log.errors.back().find("salad picture"), std::string::npos);
    ASSERT_NE(game->getSaladSprite(), nullptr);
    EXPECT_NE(game->getDishNode(), nullptr);
    EXPECT_FALSE(game->getGrid().empty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, M021Salads,
                         ::testing::Values(Picture{"empty", ""}, Picture{"missing", "no/such/salad.png"}));

}  // namespace
}  // namespace marevo
