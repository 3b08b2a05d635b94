/*
 * Starts the dish-showing game on the stage and checks which dish is visible, when the capture
 * path is set and that completion is counted once, both for a dish the game can show and for one
 * it cannot.
 */
#include "minigames/m040_showcase.h"

#include "base/mg_stage.h"
#include "support/error_log.h"

namespace marevo {
namespace {

class M040Test : public test::MgStage {
protected:
    int _completed = 0;
};

TEST_F(M040Test, ShowsOnlyTheDishAndPhotographsItHalfASecondAfterTheBeginning) {
    M040* game = begin(M040::create(23, nullptr), _completed);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getShownDish(), nullptr);
    EXPECT_EQ(game->getShownDish()->getName(), "p020_004");
    for (Node* dish : game->getShownDish()->getParent()->getChildren())
        EXPECT_EQ(dish->isVisible(), dish == game->getShownDish()) << dish->getName();
    EXPECT_EQ(game->getCaptureFullPath(), "");
    // The waits of 0.4 and 0.2 seconds bracket the half second: nothing at 0.4, done by 0.6.
    seconds(0.4f);
    EXPECT_EQ(_completed, 0);
    EXPECT_EQ(game->getCaptureFullPath(), "");
    seconds(0.2f);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getScore(), 0);
    // The name is set whether or not the picture could be written.
    const std::string path = game->getCaptureFullPath();
    EXPECT_TRUE(path.ends_with("P002_04.png")) << path;
}

TEST_F(M040Test, ADishItDoesNotShowIsReportedAndStillCompletes) {
    // Must exist before the game does, because the error is already expected when begin returns.
    test::ErrorLog log;
    M040* game = begin(M040::create(11, nullptr), _completed);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getShownDish(), nullptr);
    // Asserted, since the next check reads errors[0].
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("p010_002"), std::string::npos);
    seconds(0.6f);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(game->getCaptureFullPath(), "");
}

}  // namespace
}  // namespace marevo
