#include "minigames/m011_stir_frying.h"

#include "base/mg_stage.h"
#include "core/tip_arrow_sprite.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "support/error_log.h"

#include <cmath>
#include <map>

namespace marevo {
namespace {

struct Line {
    const char* text;
    std::vector<sFoodData> records;
};

bool same(const std::vector<sFoodData>& a, const std::vector<sFoodData>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].foodId != b[i].foodId || a[i].start != b[i].start || a[i].length != b[i].length ||
            a[i].extra != b[i].extra)
            return false;
    return true;
}

TEST(StirFryScript, ReadsEveryLineAsOneStepWithTheDefaultsOfMissingFields) {
    const std::vector<Line> lines{
        {"9 2 3", {{9, 2, 3, -1}}},
        {"17 1.5 6 5\n", {{17, 1.5f, 6, 5}}},
        {"9 2 3\n\n17 8 4 2\n", {{9, 2, 3, -1}, {0, 0, 0, -1}, {17, 8, 4, 2}}},
        {"5\t3 4 7 99\r\n6 9 4\r\n", {{5, 3, 4, 7}, {6, 9, 4, -1}}},
        {"x 2 3", {{0, 2, 3, -1}}},
        {"", {}},
    };
    for (const Line& line : lines) EXPECT_TRUE(same(parseFoodData(line.text), line.records)) << line.text;
}

// Twenty points a step; the steps that the dish table counts on.
const std::map<int, size_t> kLines{{20, 8}, {22, 11}, {23, 9}, {24, 11}, {31, 10}, {33, 10}};

class M011Test : public test::MgStage {
protected:
    // Nothing here looks at pictures: the scene is visited every frame but not drawn, which is what makes a minute of
    // play take seconds.
    void SetUp() override {
        MgStage::SetUp();
        Director::instance().setRasterizing(false);
    }
    M011* begun(eGameType dish) { return begin(make<M011>(dish), _completed); }
    static Vec2 worldOf(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    void tapOn(Node* node) {
        const Vec2 at = worldOf(node);
        touchBegin(9, at);
        step();
        touchEnd(9, at);
        step();
    }
    /// The stove on and the oil poured: the bar has run for 1.5 s, 1.5 s before the first window opens.
    M011* lit(eGameType dish) {
        M011* game = begun(dish);
        tapOn(game->getLayerJson()->getSubButton("Button_off"));
        seconds(8);
        return game;
    }
    Vec2 wok(M011* game) { return worldOf(game->getLayerJson()->getSubNode("wok_rect")); }
    int _completed = 0;
};

TEST_F(M011Test, EveryDishScriptHasItsStepsWithAnIconEachAndWindowsApart) {
    for (const auto& [dish, count] : kLines) {
        const std::vector<sFoodData> script = M011::getFoodDataFormTXT(dish);
        ASSERT_EQ(script.size(), count) << dish;
        M011* game = begun(dish);
        const std::vector<sProgressData>& entries = game->getProgress()->getEntries();
        ASSERT_EQ(entries.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_NE(entries[i].icon, nullptr) << dish << " step " << i;
            EXPECT_GE(script[i].length, 3) << dish << " step " << i;
            if (i > 0) {
                EXPECT_GT(script[i].start, script[i - 1].start + script[i - 1].length + 0.5f) << dish;
            }
        }
        game->removeFromParent();
    }
}

TEST_F(M011Test, ADishWithoutAScriptStillLetsTheStoveGoOffAndEnds) {
    test::ErrorLog log;
    M011* game = lit(10);
    EXPECT_EQ(log.errors.size(), 1u);  // the missing script, by name
    EXPECT_EQ(game->getDueFood(), -1);
    GXButton* on = game->getLayerJson()->getSubButton("Button_on");
    ASSERT_TRUE(on->isVisible());
    EXPECT_TRUE(on->isEnabled());
    tapOn(on);
    seconds(2.5f);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
}

TEST_F(M011Test, AFoodThatIsNoneOfTheGamesIsSkippedAndAStirWithoutATargetAsksForOne) {
    _folder.write("game/text/m011_99.txt", "25 2 3\n17 3 4\n");
    test::ErrorLog log;
    M011* game = lit(99);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(game->getStepFoodIds(), std::vector<int>{kStirFood});
    seconds(2.2f);
    EXPECT_EQ(game->getStirsRemaining(), 1);
}

TEST_F(M011Test, LeavingBeforeItBeganNeedsNoWorld) {
    M011* game = make<M011>(20);
    scene()->addChild(game);
    game->initGame();
    step();
    game->removeFromParent();
    step();
    SUCCEED();
}

TEST_F(M011Test, TheStoveCannotGoOffBeforeTheLastStep) {
    M011* game = lit(20);
    tapOn(game->getLayerJson()->getSubButton("Button_on"));
    seconds(3);
    EXPECT_EQ(_completed, 0);
    EXPECT_EQ(game->getDueFood(), 2);
}

TEST_F(M011Test, AMissedWindowScoresTenAndStillPutsThePiecesInOnce) {
    M011* game = lit(20);
    // The lemongrass's window (3 s to 7 s of the bar) passes untouched.
    seconds(6);
    EXPECT_EQ(game->getScore(), 10);
    EXPECT_EQ(game->getPieces().size(), 5u);
    EXPECT_EQ(game->getDueFood(), 0);
}

TEST_F(M011Test, AFoodHeldOverTheWokAsItsWindowClosesOnlyGoesBack) {
    M011* game = lit(20);
    seconds(6);
    const size_t before = game->getPieces().size();
    // The peanuts' window opens at 9 s of the bar; the board is in half a second later.
    seconds(2.2f);
    GXSprite* peanuts = game->getLayerJson()->getSubSprite("Food0");
    const Vec2 from = worldOf(peanuts);
    touchBegin(1, from);
    step();
    for (int i = 1; i <= 10; ++i) {
        touchMove(1, from + (wok(game) - from) * (static_cast<float>(i) / 10) + Vec2(0, 40));
        step();
    }
    seconds(4);
    touchEnd(1, wok(game));
    step();
    EXPECT_EQ(game->getScore(), 20);  // 10 for each missed window
    EXPECT_EQ(game->getPieces().size(), before + 15);
    seconds(1);
    EXPECT_EQ(game->getPieces().size(), before + 15);
}

TEST_F(M011Test, TheDueFoodDroppedInTheWokScoresTwentyWhenItsWindowCloses) {
    M011* game = lit(20);
    seconds(2.2f);  // the lemongrass's window is open and the board has come in
    GXSprite* lemongrass = game->getLayerJson()->getSubSprite("Food2");
    drag(1, worldOf(lemongrass), wok(game), 8);
    step();
    EXPECT_EQ(game->getPieces().size(), 5u);
    seconds(4);
    EXPECT_EQ(game->getScore(), 20);
}

// Each stirring window asks for three stirs of 1200 px of the turner's travel: none scores 10, some 15, all 20.
TEST_F(M011Test, AStirringStepScoresByTheStirsMade) {
    M011* game = lit(20);
    GXSprite* turner = game->getLayerJson()->getSubSprite("truner");
    auto stir = [&](float travel) {
        ASSERT_EQ(game->getDueFood(), kStirFood);
        seconds(2.2f);  // the window is open and the turner has come in
        const Vec2 grip = worldOf(turner);
        touchBegin(1, grip);
        step();
        constexpr float kRadius = 60;
        constexpr int kSteps = 24;
        const float stride = 2 * kRadius * std::sin(3.14159265f / kSteps);
        for (int i = 1; i <= static_cast<int>(travel / stride); ++i) {
            const float angle = 2 * 3.14159265f * static_cast<float>(i) / kSteps;
            touchMove(1, grip + Vec2(std::cos(angle) - 1, std::sin(angle)) * kRadius);
            step();
        }
        touchEnd(1, grip);
        step();
    };
    // The bar's windows: lemongrass 3, peanuts 9, stirring 15, sambal 23, sugar 29, stirring 35, salt 43, stirring 49.
    seconds(12);
    stir(0);
    seconds(21.5f - 15.2f - 0.4f);
    EXPECT_EQ(game->getScore(), 30);
    seconds(35 - 21.5f - 1.3f);
    stir(2500);
    seconds(41.5f - 37.6f);
    EXPECT_EQ(game->getScore(), 30 + 10 + 10 + 15);
    seconds(49 - 41.5f - 1.3f);
    stir(3700);
    seconds(5);
    EXPECT_EQ(game->getScore(), 30 + 10 + 10 + 15 + 10 + 20);
}

// Pieces cook between 3 and 6 s after they fall in. A bottle carried over the wok pours by itself, even when the
// finger goes on and lets go elsewhere; its sauce gives only the looks that exist: the fish turn to their sambal
// look, the lemongrass and the peanuts, which have no later look, stay cooked.
TEST_F(M011Test, PiecesCookWithinSixSecondsAndABottleOverTheWokPoursByItself) {
    M011* game = lit(20);
    const auto stages = [game] {
        std::vector<int> tags;
        for (Node* piece : game->getPieces()) tags.push_back(piece->getTag());
        return tags;
    };
    seconds(2.2f);
    drag(1, worldOf(game->getLayerJson()->getSubSprite("Food2")), wok(game), 8);
    step();
    ASSERT_EQ(game->getPieces().size(), 5u);
    seconds(2.9f);
    EXPECT_EQ(stages(), std::vector<int>(5, 1));
    seconds(3.2f);
    EXPECT_EQ(stages(), std::vector<int>(5, 2));

    // The sambal's window is open from 23 s of the bar; the bar stands near 10 s now.
    seconds(14.8f);
    ASSERT_EQ(game->getDueFood(), 1);
    GXSprite* sambal = game->getLayerJson()->getSubSprite("Food1");
    const Vec2 beside = worldOf(sambal);
    drag(1, beside, wok(game), 10, false);
    for (int i = 0; i < 3; ++i) {
        touchMove(1, beside);
        step();
    }
    touchEnd(1, beside);
    step();
    seconds(3);
    EXPECT_EQ(game->getScore(), 20 + 10 + 0 + 20);  // lemongrass, peanuts missed, the turner never taken, sambal
    seconds(4);
    int sauced = 0;
    for (Node* child : game->getLayerJson()->getChildren())
        if (auto* fish = dynamic_cast<GXSprite*>(child);
            fish && fish->getSpriteFileName() == "game/k03_meat/anchovy_03.png")
            ++sauced;
    EXPECT_EQ(sauced, g_fishNum);
    EXPECT_EQ(game->getPieces().size(), 20u);
    EXPECT_EQ(stages(), std::vector<int>(20, 2));
}

// The stove lit while the game still slides in burns as it would later, and the arrow that invites to light it does
// not come once the game begins.
TEST_F(M011Test, TheStoveLitBeforeTheGameBeginsLeavesNoArrowNudgingAtIt) {
    M011* game = ready(make<M011>(20), _completed);
    game->setVisible(true);
    GXButton* off = game->getLayerJson()->getSubButton("Button_off");
    tapOn(off);
    seconds(0.5f);
    EXPECT_FALSE(off->isVisible());
    game->beginGame();
    for (int i = 0; i < 6; ++i) {
        seconds(0.5f);
        for (Node* child : game->getLayerJson()->getChildren()) {
            if (auto* arrow = dynamic_cast<TipArrowSprite*>(child)) {
                EXPECT_FALSE(arrow->isVisible());
            }
        }
    }
    seconds(4);
    EXPECT_EQ(game->getDueFood(), 2);
    EXPECT_TRUE(game->getLayerJson()->getSubSkeleton(" wok_oil")->isVisible());
}

}  // namespace
}  // namespace marevo
