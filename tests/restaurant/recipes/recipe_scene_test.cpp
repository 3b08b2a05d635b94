/*
 * Runs whole dishes through the steak scene, and through a small scene that makes its games one at
 * a time, to check order, timing, scores, stored results and the food handed from game to game.
 * The makers put scripted games under the step numbers and record them in a static map, so a test
 * can finish whichever game is in front. Completion or the next button moves the scene on; the
 * test then steps frames until the following game begins. Some tests write their own step lists
 * into the game's text folder, which must happen before the scene is created.
 */
#include "restaurant/recipes/p010.h"

#include "core/game_save_data.h"
#include "core/page_stage.h"
#include "engine/scene/director.h"
#include "framework/nodes/gx_sprite.h"
#include "minigames/base/json_transition_slide_in.h"
#include "restaurant/recipes/recipe_games.h"
#include "minigames/base/steak_food.h"

#include <gmock/gmock.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <map>

namespace marevo {
namespace {

// A mini-game that finishes when the test tells it, over a small layout of its own, with a piece of food on a board
// and what a steak game lends its scene.
class Cook : public MBase, public SteakFood {
public:
    // Holds the plating game too, under step 6. The references are weak, so a game freed by the
    // scene reads as null.
    static inline std::map<int, WeakRef<Cook>> made;
    static constexpr int kBoxZ = 3;
    static constexpr int kSlices = 5;

    explicit Cook(eGameType dish, int step) : MBase(dish, static_cast<eM_GameStep>(step)) {
        _layerJson = GXLayerJson::create("game/json/progressDefault.json");
        addChild(_layerJson);
        // All the food parts hang on this board at fixed depths: box 3, done 5, burnt 6. A node
        // placed at 4 therefore lies above the food and below both doneness sprites.
        board = GXLayer::create();
        _layerJson->addChild(board);
        box = GXSprite::create("dot.png");
        box->setPosition(Vec2(40, 30));
        board->addChild(box, kBoxZ);
        splash = GXLayer::create();
        board->addChild(splash);
        marks = RVClippingNode::create("dot.png", false);
        board->addChild(marks);
        done = GXSprite::create("dot.png");
        burnt = GXSprite::create("dot.png");
        done->setPosition(Vec2(100, 50));
        board->addChild(done, 5);
        board->addChild(burnt, 6);
        for (int n = 0; n < kSlices; ++n) {
            GXSprite* slice = GXSprite::create("dot.png");
            // The slices start hidden, at x 0, 10, 20, 30 and 40, so a test can tell whether each
            // was shown and kept its own place.
            slice->setVisible(false);
            slice->setPosition(Vec2(10.0f * n, 0));
            board->addChild(slice);
            slices.push_back(slice);
        }
    }
    void beginGame() override {
        MBase::beginGame();
        ++begun;
    }
    void endGame() override {
        MBase::endGame();
        ++ended;
    }
    void nextSetp() override { ++nexts; }
    // The seasoning game begins itself when a swap brings it in.
    void transition_1_in(float) override {
        // Limited to step 2 because the scene begins the other games itself; beginning them here
        // as well would count them twice.
        if (getGameStep() == 2) beginGame();
    }
    void finish(int points) {
        addScore(points);
        raiseComplete();
    }
    void offerNext() { raiseShowNextButton(); }

    GXBase* getSplashLayer() override { return splash; }
    GXSprite* getMeatBox() override { return box; }
    RVClippingNode* getMarks() override { return marks; }
    void setCarriedMarks(RVClippingNode* carried) override { carriedMarks = carried; }
    std::pair<Node*, Node*> getDoneness() override { return {done, burnt}; }
    std::vector<Node*> getSlices() override { return slices; }
    // Copies the opacities at the moment of the call, so a test can tell whether the doneness had
    // been set before the rendering was asked for. The starting pair of -1 means it was never
    // asked for.
    void initRender() override { renderedWith = {done->getOpacity(), burnt->getOpacity()}; }

    int begun = 0, ended = 0, nexts = 0;
    GXLayer* board = nullptr;
    GXSprite* box = nullptr;
    GXLayer* splash = nullptr;
    RVClippingNode* marks = nullptr;
    GXSprite* done = nullptr;
    GXSprite* burnt = nullptr;
    std::vector<Node*> slices;
    RVClippingNode* carriedMarks = nullptr;
    std::pair<int, int> renderedWith{-1, -1};
};

// Only the plate offers a picture and a tray. Both values are static, so a test can set the
// picture before the scene has made the plate, and SetUp has to reset them between tests.
class Plating final : public Cook, public DishCapture, public SlaverTray {
public:
    static inline std::string capture;
    static inline int trays = 0;
    explicit Plating(eGameType dish) : Cook(dish, 6) {}
    std::string getCaptureFullPath() override { return capture; }
    void moveInSlaverLayer(float) override { ++trays; }
};

template <class Game, class... Args>
MBase* makeCook(int step, Args... args) {
    auto* game = new Game(args...);
    // The pool gives up this reference later and the map holds only a weak one, so the game lives
    // on only if the scene keeps it.
    game->autorelease();
    Cook::made[step] = game;
    return game;
}

const bool kMakers = [] {
    // The step is captured for the map and also passed to the constructor, so the key and the
    // game's own step agree. Plating fixes its step at 6 itself and takes only the dish.
    for (int step : {1, 2, 3, 4, 5, 21, 31, 39, 48, 7, 9})
        RecipeGames(static_cast<eM_GameStep>(step),
                    [step](eGameType dish) { return makeCook<Cook>(step, dish, step); });
    RecipeGames(static_cast<eM_GameStep>(6), [](eGameType dish) { return makeCook<Plating>(6, dish); });
    return true;
}();

void* datum(intptr_t value) { return reinterpret_cast<void*>(value); }

class RecipeTest : public test::PageStage {
protected:
    void SetUp() override {
        PageStage::SetUp();
        GameSaveData::getInstance()->init();
        Cook::made.clear();
        Plating::capture.clear();
        Plating::trays = 0;
    }
    void TearDown() override {
        Cook::made.clear();
        // The transition and the save data are shared singletons; destroying them here keeps one
        // test's slide or stored dish out of the next.
        JsonTransitionSlideIn::destroy();
        GameSaveData::destroy();
        PageStage::TearDown();
    }
    /// The steak scene of the dish in the stage's scene, past its entry.
    P010* steak(eGameType dish) {
        auto* made = static_cast<P010*>(P010::createSceneNode(datum(dish)));
        scene()->addChild(made);
        // Two frames let the scene enter before a test looks at its games.
        step(2);
        return made;
    }
    void seconds(float time) { step(static_cast<int>(std::lround(time * 60))); }
    // Null both for a step that was never made and for a game already freed; the contains check
    // keeps the lookup from adding empty entries.
    static Cook* cook(int step) { return Cook::made.contains(step) ? Cook::made[step].get() : nullptr; }
    static bool backHome() {
        for (const test::Built& built : test::TestPage::built)
            if (built.number == kGameNumberIsland) return true;
        return false;
    }
};

// A scene that makes its games one at a time, as the barbecue, salad and soup scenes do.
class OneByOne final : public RecipeScene {
public:
    // The list names the steps this scene can play. The test below asks for 7, 8 and 9, and 8,
    // which is not in it, is passed over.
    OneByOne() : RecipeScene(Building::OneAtATime, {7, 9}) {}
    GameNumber getGameNumber() override { return kGameNumberBbq; }

protected:
    void wireGame(MBase* game, int) override {
        // Without this hook a finished game would not move the scene on. The game is not told to
        // end, which is why its ended count stays at 0.
        game->setOnComplete([this] { endGame(); });
    }
};

TEST_F(RecipeTest, TheBeefSteakPlaysItsStepsInOrderAndStoresTheDishWithThePlatePicture) {
    P010* scene = steak(10);
    EXPECT_EQ(Cook::made.size(), 5u);  // every game is made before play
    Cook* hammer = cook(1);
    ASSERT_NE(hammer, nullptr);
    EXPECT_TRUE(hammer->isVisible());
    // The first game begins two seconds after entry: 1.9 seconds are too few and 2.1 enough.
    seconds(1.9f);
    EXPECT_EQ(hammer->begun, 0);
    seconds(0.2f);
    EXPECT_EQ(hammer->begun, 1);

    // Counted before the finish, because the particle is added to the layout during that call.
    const size_t decorations = hammer->getLayerJson()->getChildrenCount();
    hammer->finish(100);
    EXPECT_EQ(hammer->ended, 1);                                         // the praise check
    EXPECT_GT(hammer->getLayerJson()->getChildrenCount(), decorations);  // and the step particle
    EXPECT_EQ(scene->getStepIndex(), 1);
    Cook* seasoning = cook(2);
    seconds(1.9f);
    EXPECT_NE(scene->getGame(1), nullptr);
    seconds(0.7f);  // the wait, then the swap, which frees the hammering game
    EXPECT_EQ(seasoning->begun, 1);
    // The swap has freed the hammering game, so the pointer kept above must not be used from here
    // on; the check goes through the scene.
    EXPECT_EQ(scene->getGame(1), nullptr);
    seasoning->offerNext();
    seconds(1);
    GXSprite* next = scene->getNextButton();
    ASSERT_TRUE(next->isVisible());
    const Size size = next->getContentSize();
    // A real touch on the middle of the button, turned into world coordinates, so the touch
    // handling is tested too. Later steps call the click handler directly.
    tap(1, next->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    step(2);
    EXPECT_EQ(seasoning->ended, 1);

    Cook* pan = cook(3);
    // A slide takes longer than a swap: the pan has not begun after 3.1 seconds but has after 3.6.
    seconds(3.1f);
    EXPECT_EQ(pan->begun, 0);  // still sliding in
    seconds(0.5f);
    EXPECT_EQ(pan->begun, 1);
    scene->onNextButtonClick();  // the pan does not use the button: it is only hidden
    EXPECT_EQ(pan->nexts, 0);
    EXPECT_EQ(scene->getStepIndex(), 2);
    pan->finish(80);

    Cook* pump = cook(5);
    seconds(3.6f);
    EXPECT_EQ(pump->begun, 1);
    EXPECT_NE(scene->getGame(2), nullptr);  // a slide leaves the earlier game in the scene
    pump->finish(60);

    // The cast holds because step 6 is registered with Plating alone.
    auto* plate = static_cast<Plating*>(cook(6));
    seconds(1.9f);
    EXPECT_EQ(plate->begun, 0);
    seconds(0.2f);
    EXPECT_EQ(plate->begun, 1);
    seconds(0.6f);
    // The plate came in by a swap, which frees the game before it, unlike the slide from the pan
    // to step 5.
    EXPECT_EQ(scene->getGame(5), nullptr);
    const std::filesystem::path picture = _folder.path() / "endscreenshot_10.png";
    // The file has to exist before the plate is closed, as a path without a file is not stored.
    std::ofstream(picture) << "png";
    Plating::capture = picture.string();
    plate->offerNext();
    scene->onNextButtonClick();
    EXPECT_EQ(plate->ended, 1);

    // 100 + 80 + 60; the seasoning and the plate add nothing.
    EXPECT_EQ(scene->getScore(), 240);
    GameSaveData* progress = GameSaveData::getInstance();
    ASSERT_FALSE(progress->isTmpDataEmpty());
    const sFoodSaveData* result = progress->getTmpData();
    EXPECT_EQ(result->id, 10);
    EXPECT_EQ(result->score, 240);
    EXPECT_EQ(result->state, kFoodCooked);
    EXPECT_EQ(result->fileName, picture.string());
    // The result for the restaurant and the lasting record of the dish must carry the same grade.
    EXPECT_EQ(progress->getSaveDateGameType(10)->grade, result->grade);
    EXPECT_NE(result->grade, kScoreNone);

    // The return home takes five seconds: not yet at 4.9, then within the 120 frames allowed
    // below.
    seconds(4.9f);
    EXPECT_FALSE(backHome());
    EXPECT_GE(stepUntil([] { return backHome(); }, 120), 0);
}

TEST_F(RecipeTest, EveryDishOfTheFamilyHandsEachGameOverToTheNext) {
    struct Case {
        eGameType dish;
        std::vector<int> steps;
        int trays;
    };
    for (const Case& c : {Case{11, {39, 2, 3, 5, 6}, 0}, Case{12, {1, 2, 3, 48, 6}, 1}, Case{13, {1, 31, 4, 21, 6}, 0},
                          Case{14, {2, 31, 4, 21, 6}, 0}}) {
        // The map and the tray count are static and the cases share one test, so leftovers from
        // the dish before would give false matches.
        Cook::made.clear();
        Plating::trays = 0;
        P010* scene = steak(c.dish);
        EXPECT_EQ(scene->getGameTypeList(), c.steps);
        for (int step : c.steps) {
            Cook* game = cook(step);
            ASSERT_NE(game, nullptr) << c.dish << " " << step;
            ASSERT_GE(stepUntil([game] { return game->begun > 0; }, 400), 0) << c.dish << " " << step;
            // Ten points in each of five steps make the 50 checked below, however the step is
            // ended.
            game->addScore(10);
            // The seasoning and the plate are closed with the next button; the other games move
            // the scene on by completing.
            if (step == 2 || step == 6) {
                game->offerNext();
                scene->onNextButtonClick();
            } else {
                game->finish(0);
            }
        }
        EXPECT_EQ(Plating::trays, c.trays) << c.dish;
        EXPECT_EQ(scene->getScore(), 50) << c.dish;
        ASSERT_FALSE(GameSaveData::getInstance()->isTmpDataEmpty()) << c.dish;
        // The temporary result is not reset between cases, so the id is what proves that this dish
        // stored its own.
        EXPECT_EQ(GameSaveData::getInstance()->getTmpData()->id, c.dish);
        scene->removeFromParent();
    }
}

TEST_F(RecipeTest, ADishOfOneStepEndsWhenItCompletesAndOneWithoutStepsGoesBackStoringNothing) {
    // Each line holds the steps of one dish: the first gives dish 10 the single step 1, and the
    // empty second line leaves dish 11 without any.
    _folder.write("game/text/010.txt", "1\n\n");
    P010* single = steak(10);
    seconds(2.1f);
    ASSERT_EQ(cook(1)->begun, 1);
    cook(1)->finish(70);
    ASSERT_FALSE(GameSaveData::getInstance()->isTmpDataEmpty());
    EXPECT_EQ(GameSaveData::getInstance()->getTmpData()->score, 70);
    // Removed well before its own five seconds are up, so the return seen below belongs to dish
    // 11.
    single->removeFromParent();

    // The first half has left a result behind, which would make the last check fail.
    GameSaveData::getInstance()->resetTmpData();
    steak(11);
    EXPECT_GE(stepUntil([] { return backHome(); }, 120), 0);
    EXPECT_TRUE(GameSaveData::getInstance()->isTmpDataEmpty());
}

TEST_F(RecipeTest, WithoutASavedPhotographTheDishKeepsItsPictureAndAPackPictureIsStored) {
    _folder.write("game/text/010.txt", "6\n");
    GameSaveData* progress = GameSaveData::getInstance();
    const std::string key = GameSaveData::getKeyByGameType(10);
    // Neither capture leads to a photograph on disk, so both times the name stored beforehand has
    // to survive in the result and in the record.
    for (const std::string& capture : {std::string(), (_folder.path() / "never_saved.png").string()}) {
        // Set anew in each round, so that the second does not depend on what the first left.
        progress->setFileName(key.c_str(), "earlier.png", false);
        Plating::capture = capture;
        P010* scene = steak(10);
        cook(6)->offerNext();
        scene->onNextButtonClick();
        ASSERT_FALSE(progress->isTmpDataEmpty());
        EXPECT_EQ(progress->getTmpData()->fileName, "earlier.png") << capture;
        EXPECT_EQ(progress->getSaveDateGameType(10)->fileName, "earlier.png") << capture;
        scene->removeFromParent();
    }
    // A picture of the pack is found on the search paths and stored as it stands.
    Plating::capture = "game/k01_ui/hint_finger.png";
    P010* scene = steak(10);
    cook(6)->offerNext();
    scene->onNextButtonClick();
    ASSERT_FALSE(progress->isTmpDataEmpty());
    EXPECT_EQ(progress->getTmpData()->fileName, Plating::capture);
}

TEST_F(RecipeTest, TheDeepFryerWithoutTheCoatingGameBeforeItIsNotHandedOver) {
    // Dishes 13 and 14 reach step 4 from step 31. Here it follows step 2 directly.
    _folder.write("game/text/010.txt", "2 4\n");
    P010* scene = steak(10);
    Cook* seasoning = cook(2);
    EXPECT_EQ(seasoning->begun, 1);  // a first seasoning step begins at once
    seasoning->offerNext();
    scene->onNextButtonClick();
    seconds(5);
    // The scene has moved on to the fryer, yet five seconds later the game has still not been
    // begun.
    EXPECT_EQ(scene->getStepIndex(), 1);
    EXPECT_EQ(cook(4)->begun, 0);
}

TEST_F(RecipeTest, AOneAtATimeSceneMakesEachGameWhenDueAndPassesOverAStepItCannotPlay) {
    _folder.write("game/text/040.txt", "7 8 9\n");
    auto* scene = static_cast<OneByOne*>(RecipeScene::createScene<OneByOne>(datum(40)));
    // The local variable hides the fixture's scene(), so the call needs this.
    this->scene()->addChild(scene);
    step(2);
    ASSERT_NE(cook(7), nullptr);
    // Not made in advance, unlike the games of the steak scene; it appears during the finish of
    // step 7 below.
    EXPECT_EQ(cook(9), nullptr);
    EXPECT_GE(stepUntil([] { return cook(7)->begun > 0; }, 10), 0);
    cook(7)->finish(30);
    ASSERT_NE(cook(9), nullptr);
    // Index 0 was step 7 and index 1 the skipped step 8, so step 9 stands at 2.
    EXPECT_EQ(scene->getStepIndex(), 2);
    // This scene starts a following game after one second: 0.9 is too early, 1.1 is enough.
    seconds(0.9f);
    EXPECT_EQ(cook(9)->begun, 0);
    seconds(0.2f);
    EXPECT_EQ(cook(9)->begun, 1);
    EXPECT_EQ(cook(7)->begun, 1);  // the finished game is not played again
    EXPECT_EQ(cook(7)->ended, 0);  // these scenes leave the praise to their games
    cook(9)->finish(40);
    ASSERT_FALSE(GameSaveData::getInstance()->isTmpDataEmpty());
    EXPECT_EQ(GameSaveData::getInstance()->getTmpData()->score, 70);
    seconds(4.9f);
    EXPECT_FALSE(backHome());
    EXPECT_GE(stepUntil([] { return backHome(); }, 120), 0);
}

TEST_F(RecipeTest, TheFoodCarriesItsSplashesMarksAndDonenessIntoTheNextGames) {
    steak(10);  // 1 2 3 5 6
    seconds(2.1f);
    Cook* seasoning = cook(2);
    const size_t onBoard = seasoning->board->getChildrenCount();
    cook(1)->finish(0);
    // Exactly one node arrives, and during the completion call itself, before any frame has
    // passed.
    ASSERT_EQ(seasoning->board->getChildrenCount(), onBoard + 1);
    // Read at once, while the node just added is still the last child.
    Node* splashes = seasoning->board->getChildren().back();
    // At -10 the splashes lie beneath everything else on the board, and they sit where the food
    // does, at (40, 30).
    EXPECT_EQ(splashes->getLocalZOrder(), -10);
    EXPECT_EQ(splashes->getPosition(), seasoning->box->getPosition());

    // Long enough for the wait and the swap, so the seasoning game is in front when its button is
    // pressed.
    seconds(2.7f);
    seasoning->offerNext();
    P010* scene = static_cast<P010*>(seasoning->getParent());
    scene->onNextButtonClick();
    Cook* pan = cook(3);
    ASSERT_NE(pan->carriedMarks, nullptr);
    EXPECT_EQ(pan->carriedMarks->getParent(), pan->board);
    // 3 + 1 = 4: above the food itself but under the doneness sprites at 5 and 6.
    EXPECT_EQ(pan->carriedMarks->getLocalZOrder(), Cook::kBoxZ + 1);

    ASSERT_GE(stepUntil([pan] { return pan->begun > 0; }, 300), 0);
    // Set after the pan has begun and before it finishes, since the scene reads the values on
    // completion. The two differ, so a mix-up of done and burnt would show.
    pan->done->setOpacity(120);
    pan->burnt->setOpacity(30);
    pan->finish(0);
    // No frame passes in between: the finish passes the doneness to the next game and to the
    // plate, two steps ahead, in one go. That works because all games of this scene exist from the
    // start.
    for (Cook* later : {cook(5), cook(6)}) {
        EXPECT_EQ(later->done->getOpacity(), 120);
        EXPECT_EQ(later->burnt->getOpacity(), 30);
    }
}

TEST_F(RecipeTest, SawnPorkTakesThePansDonenessAndItsSlicesLieOnThePlate) {
    P010* scene = steak(12);  // 1 2 3 48 6
    for (int step : {1, 2}) {
        ASSERT_GE(stepUntil([step] { return cook(step)->begun > 0; }, 400), 0);
        if (step == 2) {
            cook(2)->offerNext();
            scene->onNextButtonClick();
        } else {
            cook(step)->finish(0);
        }
    }
    Cook* pan = cook(3);
    ASSERT_GE(stepUntil([pan] { return pan->begun > 0; }, 400), 0);
    pan->done->setOpacity(200);
    pan->burnt->setOpacity(10);
    pan->finish(0);
    Cook* sawing = cook(48);
    // The opacities must reach the saw before it is told to render. In the other order this pair
    // would hold the old values.
    EXPECT_EQ(sawing->renderedWith, (std::pair<int, int>{200, 10}));

    ASSERT_GE(stepUntil([sawing] { return sawing->begun > 0; }, 400), 0);
    // The sawn meat lies elsewhere on its board than the whole piece on the plate.
    sawing->done->setPosition(Vec2(200, 80));
    std::vector<Vec2> fromMeat;
    // Offsets from the meat, taken before the hand-over changes the positions. With the meat at
    // (200, 80), slice 0 gives (-200, -80) and slice 4 gives (-160, -80).
    for (Node* slice : sawing->slices) fromMeat.push_back(slice->getPosition() - sawing->done->getPosition());
    sawing->finish(0);
    Cook* plate = cook(6);
    // The slices change boards three seconds after the sawing ends: still on the saw's board at
    // 2.9, on the plate's at 3.1.
    seconds(2.9f);
    EXPECT_EQ(sawing->slices[0]->getParent(), sawing->board);
    seconds(0.2f);
    // The slices take the place of the whole piece, which would otherwise show among them at the
    // same depth.
    EXPECT_FALSE(plate->done->isVisible());
    for (size_t n = 0; n < sawing->slices.size(); ++n) {
        Node* slice = sawing->slices[n];
        EXPECT_EQ(slice->getParent(), plate->board);
        EXPECT_TRUE(slice->isVisible());
        EXPECT_EQ(slice->getLocalZOrder(), plate->done->getLocalZOrder());
        // Each slice keeps its offset from the meat, not its old position: with the plate's piece
        // at (100, 50), slice 0 lands at (-100, -30) and slice 4 at (-60, -30).
        EXPECT_EQ(slice->getPosition(), plate->done->getPosition() + fromMeat[n]) << "slice " << n;
    }
    ASSERT_GE(stepUntil([plate] { return plate->begun > 0; }, 60), 0);
    EXPECT_EQ(Plating::trays, 1);
}

}  // namespace
}  // namespace marevo
