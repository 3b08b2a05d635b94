/*
 * Drives the page frame through its buttons, dialogs and snapshot layer and looks at which page is
 * asked for next. Each request for a test page is noted in TestPage::built with its number and
 * datum. The page() helper empties that record after building its own page, so whatever appears
 * later comes from the action under test. Tests then step frames until the record fills. Fixed
 * step counts in between give dialogs and buttons time to arrive before they are tapped.
 */
#include "core/p_base.h"

#include "core/base_popup.h"
#include "core/game_save_data.h"
#include "core/test_game_menu.h"
#include "engine/nodes/label.h"
#include "engine/nodes/menu.h"
#include "framework/dialogs/kp_snapshot_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "page_stage.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

using test::TestPage;

// The number travels in the pointer value itself and TestPage::create casts it back, so the result
// must not be dereferenced.
void* datum(intptr_t value) { return reinterpret_cast<void*>(value); }

class PBaseTest : public test::PageStage {
protected:
    /// A page of the number in the stage's scene, past its entry.
    TestPage* page(GameNumber number, intptr_t value = 0) {
        // The page number is a template argument of create and has to be known at compile time,
        // hence the choice between two instances. A number other than the island's builds the
        // steak page.
        auto* built =
            static_cast<TestPage*>((number == kGameNumberIsland ? &TestPage::create<kGameNumberIsland>
                                                                : &TestPage::create<kGameNumberSteak>)(datum(value)));
        scene()->addChild(built);
        step(2);
        // Cleared last, so that this page's own building does not satisfy a later wait for a new
        // page.
        TestPage::built.clear();
        return built;
    }
    // Taps are given in world coordinates, so the middle of the node's content is converted
    // through its parents.
    static Vec2 centreOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // Looks only at direct children and stops at the first dialog. The result is null without a
    // dialog, and also when the dialog's content is not a BasePopup.
    static BasePopup* popupOf(Node* parent) {
        for (Node* child : parent->getChildren()) {
            if (auto* dialog = dynamic_cast<KPModalDialogEx*>(child))
                return dynamic_cast<BasePopup*>(dialog->getContentNode());
        }
        return nullptr;
    }
};

TEST_F(PBaseTest, ReadsTheStepsOfADishFromItsFamilysLine) {
    // The tens digit of a dish picks the file and the units digit the line, counted from 0: dish
    // 20 reads "1 2" and dish 24 reads "7 8x y", where "y" has no digits and gives 0.
    _folder.write("game/text/020.txt", "1 2\n3 4 5\n6\n1 2 3 16\n7 8x y\n");
    struct Case {
        eGameType dish;
        std::vector<int> steps;
    };
    // Dish 23 is the fourth line of the rice list; a piece counts its leading digits; 25 lies past the end.
    for (const Case& c : {Case{23, {1, 2, 3, 16}}, Case{24, {7, 8, 0}}, Case{25, {}}, Case{20, {1, 2}}}) {
        // Each case needs a new page, because reading a second dish adds to the list instead of
        // replacing it.
        TestPage* recipe = page(kGameNumberSteak);
        recipe->getGameTypeListByText(c.dish);
        EXPECT_EQ(recipe->getGameTypeList(), c.steps) << c.dish;
        recipe->removeFromParent();
    }
    TestPage* recipe = page(kGameNumberSteak);
    recipe->getGameTypeListByText(20);
    recipe->getGameTypeListByText(23);
    EXPECT_EQ(recipe->getGameTypeList(), (std::vector<int>{1, 2, 1, 2, 3, 16}));

    test::ErrorLog log;
    recipe->getGameTypeListByText(91);  // there is no family 9
    // A missing family adds nothing and leaves the six steps already read in place.
    EXPECT_EQ(recipe->getGameTypeList().size(), 6u);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PBaseTest, TheBackButtonAsksAndNoGivesItBackWhileYesLeavesTheDish) {
    TestPage* recipe = page(kGameNumberSteak, 13);
    GXSprite* back = recipe->getBackButton();
    ASSERT_NE(back, nullptr);
    tap(1, centreOf(back));
    step(40);
    BasePopup* popup = popupOf(recipe);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(back->isEnabled());
    key(KeyCode::Back);  // the back key goes to the question now, which says no
    step(60);
    EXPECT_TRUE(back->isEnabled());

    // Clicks are debounced by time, so the clock moves on before the same button is tapped again.
    _clock.skipMilliseconds(1000);
    // Something has to be saved first, or the final check for empty data would hold without the
    // page clearing it.
    GameSaveData::getInstance()->saveTmpDataByGameType(10, "", 200);
    tap(1, centreOf(back));
    step(40);
    popup = popupOf(recipe);
    ASSERT_NE(popup, nullptr);
    tap(1, centreOf(popup->getButton("yes")));
    // stepUntil gives -1 when the condition has not come true within its 600 frames, so a result
    // of 0 or more means a page was built.
    EXPECT_GE(stepUntil([] { return !TestPage::built.empty(); }), 0);
    EXPECT_EQ(TestPage::built[0].number, kGameNumberIsland);
    EXPECT_TRUE(GameSaveData::getInstance()->isTmpDataEmpty());
}

TEST_F(PBaseTest, RestartingAPageKeepsItsDish) {
    TestPage* recipe = page(kGameNumberSteak, 13);
    recipe->restartPage();
    EXPECT_GE(stepUntil([] { return !TestPage::built.empty(); }), 0);
    EXPECT_EQ(TestPage::built[0].number, kGameNumberSteak);
    // The 13 went in as scene data when the page was made, and the restart has to hand it to the
    // new page.
    EXPECT_EQ(TestPage::built[0].datum, 13);
}

TEST_F(PBaseTest, ASnapshotOfAPictureThatCannotBeLoadedTakesTheScreenInstead) {
    TestPage* island = page(kGameNumberIsland);
    ASSERT_NE(island->getSnapshotLayer(), nullptr);
    // Counted beforehand, to show that the failed picture leaves no extra child on the page.
    const size_t children = island->getChildrenCount();
    test::ErrorLog log;
    island->showSnapshot("pictures/missing.png");
    EXPECT_EQ(log.errors.size(), 2u);  // the texture cache's line and the snapshot's own
    EXPECT_THAT(log.errors.back(), testing::HasSubstr("pictures/missing.png"));
    EXPECT_TRUE(island->getSnapshotLayer()->isVisible());
    EXPECT_EQ(island->getChildrenCount(), children);
}

TEST_F(PBaseTest, ASharedSnapshotGoesToTheSocialApplication) {
    TestPage* island = page(kGameNumberIsland);
    island->showSnapshot(nullptr);
    Node* share = island->getSnapshotLayer()->getChildByTag(PBase::kTagShare);
    ASSERT_NE(share, nullptr);
    island->onSnapshotClick(share, nullptr);
    constexpr int kSharePhoto = 8;
    const auto shared = _host.callsOf(kSharePhoto);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_THAT(shared[0].text, testing::StartsWith("com.example.social|"));
}

TEST_F(PBaseTest, TheNextButtonAdvancesOnlyWhenReleasedOnIt) {
    // The base handler still runs, so the count adds to the real behaviour instead of replacing
    // it.
    struct CountingPage : PBase {
        GameNumber getGameNumber() override { return kGameNumberSteak; }
        void onNextButtonClick() override {
            PBase::onNextButtonClick();
            ++clicks;
        }
        int clicks = 0;
    };
    auto* recipe = new CountingPage();
    // The page is made by hand here, so it goes to the pool, and the scene holds it once added.
    recipe->autorelease();
    ASSERT_TRUE(recipe->init());
    scene()->addChild(recipe);
    recipe->initNextButton();
    GXSprite* next = recipe->getNextButton();
    ASSERT_NE(next, nullptr);
    step(2);
    recipe->showNextButton();
    step(60);
    ASSERT_TRUE(next->isEnabled());
    const Vec2 middle = centreOf(next);
    // The press starts on the button but ends 300 away on both axes, which must not count as a
    // click and must leave the button at its normal size.
    drag(1, middle, middle + Vec2(-300, -300));
    step(4);
    EXPECT_EQ(recipe->clicks, 0);
    EXPECT_FLOAT_EQ(next->getScale(), 1.0f);
    tap(1, middle);
    step(4);
    EXPECT_EQ(recipe->clicks, 1);
    // The button is off after one click, so a second tap cannot advance again.
    EXPECT_FALSE(next->isEnabled());
}

TEST_F(PBaseTest, TheDevelopersMenuSendsADishItsIdAsTheDatum) {
    TestGameMenu::show();
    step(40);
    MenuItemLabel* salad3 = nullptr;
    int items = 0;
    // The lambda calls itself to reach items at any depth, which needs a named std::function type,
    // as an auto variable cannot be used in its own initialiser.
    std::function<void(Node*)> find = [&](Node* node) {
        for (Node* child : node->getChildren()) {
            if (auto* item = dynamic_cast<MenuItemLabel*>(child)) {
                ++items;
                if (item->getLabel()->getString() == "SALAD_3") salad3 = item;
            }
            find(child);
        }
    };
    find(running());
    EXPECT_EQ(items, 35 + 2 + 1);  // the dishes, the restaurant and the opening, and "Back"
    ASSERT_NE(salad3, nullptr);
    tap(1, centreOf(salad3));
    EXPECT_GE(stepUntil([] { return !TestPage::built.empty(); }), 0);
    EXPECT_EQ(TestPage::built[0].number, kGameNumberSalad);
    // The page is chosen by the dish's family, and the datum says which dish of it is meant.
    EXPECT_EQ(TestPage::built[0].datum, 52);
}

}  // namespace
}  // namespace marevo
