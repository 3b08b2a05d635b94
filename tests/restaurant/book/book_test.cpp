/*
 * Drives the recipe book and a dish's page by taps and frame steps, then checks what is visible
 * and what the saved records hold. Each test writes the records it needs before it creates the
 * book or lets the page in, adds the node to the test's layer, starts the entrance and steps until
 * it has settled, since taps are aimed at where the nodes then stand. Tabs and pictures count from
 * 0 while dishes count from 10: tab 0 holds dishes 10, 11 and 12, and tab 2 starts at 30.
 */
#include "restaurant/book/book.h"
#include "restaurant/book/page.h"

#include "core/base_popup.h"
#include "core/game_save_data.h"
#include "engine/io/settings.h"
#include "engine/nodes/label.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/recipes/p010.h"

#include "restaurant/island_stage.h"

#include <gmock/gmock.h>

namespace marevo {
namespace {

constexpr int kSettleFrames = 90;    // the book's entrance and the pictures' pop-in
constexpr int kOpeningFrames = 150;  // the flower, the scroll, the photograph, the pin and the start button
constexpr int kLoadingFrames = 240;  // the loading scene's fade and its shortest stay

/// The recipe book and the dish page over a scene of their own, on a fresh installation's saved progress.
class BookTest : public test::IslandStage {
protected:
    // The middle is worked out in the node's own coordinates and then converted, so the parents'
    // positions and scales are already in the point handed to tap.
    static Vec2 middleOf(Node* node) {
        const Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    /// Taps a picture of the book's current page on its polaroid.
    void tapPicture(Book* book, int variant) {
        tap(1, middleOf(book->getPicture(book->getCurrentTab(), variant)->getChildByName("polaroid")));
        step(2);
    }
    // Searches depth first and counts the node itself, so a popup is found at whatever depth it
    // was added.
    static bool holdsPopup(Node* node) {
        if (dynamic_cast<BasePopup*>(node)) return true;
        for (Node* child : node->getChildren())
            if (holdsPopup(child)) return true;
        return false;
    }
    template <class T>
    static const T* findIn(Node* node) {
        // Lets a caller pass the running scene unchecked; the search then ends in null and the
        // caller's assertion reports it.
        if (!node) return nullptr;
        if (auto* found = dynamic_cast<const T*>(node)) return found;
        for (Node* child : node->getChildren())
            if (const T* found = findIn<T>(child)) return found;
        return nullptr;
    }
    static bool shows(Node* picture, const char* child) { return picture->getChildByName(child)->isVisible(); }
};

TEST_F(BookTest, EachPictureShowsItsDishsStateFromTheSavedRecords) {
    _saved->setFoodType(eGameType{10}, kFoodCooked, false);
    _saved->setScoreType("10", kScoreA, false);
    // Dish 12 gets no record here, so the third picture shows the state that a fresh save gives
    // it, which is locked.
    _saved->setFoodType(eGameType{11}, kFoodNew, false);
    Book* book = Book::create();
    ASSERT_NE(book, nullptr);
    _layer->addChild(book);
    book->moveIn();
    step(kSettleFrames);
    ASSERT_EQ(book->getCurrentTab(), 0);
    Node* cooked = book->getPicture(0, 0);
    Node* unlocked = book->getPicture(0, 1);
    Node* locked = book->getPicture(0, 2);
    EXPECT_TRUE(cooked->isVisible());
    EXPECT_TRUE(shows(cooked, "score"));
    EXPECT_EQ(dynamic_cast<GXSprite*>(cooked->getChildByName("score"))->getSpriteFileName(),
              "game/p101_book/score_a.png");
    EXPECT_FALSE(shows(cooked, "cap"));
    EXPECT_TRUE(shows(unlocked, "cap"));
    EXPECT_TRUE(shows(unlocked, "shinyEffect"));
    EXPECT_TRUE(shows(unlocked, "new")) << "its page has not been seen";
    EXPECT_TRUE(shows(locked, "cap"));
    EXPECT_TRUE(shows(locked, "none"));
    EXPECT_FALSE(shows(locked, "new"));
}

TEST_F(BookTest, TheFirstTouchLiftsANewDishsCapAndALockedDishOnlySaysSo) {
    _saved->setFoodType(eGameType{11}, kFoodNew, false);
    Book* book = Book::create();
    _layer->addChild(book);
    book->moveIn();
    step(kSettleFrames);
    tapPicture(book, 1);
    // Two frames after the tap the record has already gone from new to open; it does not wait for
    // an animation to end.
    EXPECT_EQ(_saved->getFoodType("11"), kFoodOpen);
    EXPECT_FALSE(shows(book->getPicture(0, 1), "shinyEffect"));
    tapPicture(book, 2);  // dish 12 is locked
    step(kSettleFrames);
    // The search starts at the scene, not at the book, so the test does not depend on which node
    // the popup hangs from.
    EXPECT_TRUE(holdsPopup(scene()));
    EXPECT_EQ(_saved->getFoodType("12"), kFoodLocked);
}

TEST_F(BookTest, ATabShowsItsFamilyAndTheBackdropClosesTheBook) {
    Book* book = Book::create();
    _layer->addChild(book);
    // A counter, not a flag, so that a close reported twice fails the test as well.
    int closed = 0;
    MapManager::getInstance()->setBookHideCallBack([&closed] { ++closed; });
    book->moveIn();
    step(kSettleFrames);
    GXLayerJson* layout = dynamic_cast<GXLayerJson*>(book->getChildren().front());
    ASSERT_NE(layout, nullptr);
    // The tabs' names count from 1, so "tag_03" is tab 2. Once chosen, its plain picture gives way
    // to "tag2_03".
    tap(1, middleOf(layout->getSubSprite("tag_03")));
    step(kSettleFrames);
    EXPECT_EQ(book->getCurrentTab(), 2);
    EXPECT_EQ(book->getPicture(2, 0)->getUserString(), "30");
    EXPECT_TRUE(layout->getSubSprite("tag2_03")->isVisible());
    EXPECT_FALSE(layout->getSubSprite("tag_03")->isVisible());
    tap(1, Vec2(30, 30));  // outside the paper
    step(kSettleFrames);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(book->isVisible());
}

TEST_F(BookTest, AFirstPageWaitsForTheScrollThenOffersTheStartThatCooksTheDish) {
    Page* page = Page::create();
    ASSERT_NE(page, nullptr);
    _layer->addChild(page);
    // The dish is open but its page has not been shown yet, which is what makes the page stop at
    // the rolled scroll and hint at a tap.
    _saved->setFoodType(eGameType{11}, kFoodOpen, false);
    // Family 1, variant 1 is dish 11. The third argument is true here and the start button
    // appears; the next test passes false and it stays hidden.
    page->pageIn(1, 1, true, false, nullptr);
    step(kSettleFrames);
    GXLayerJson* layout = page->getLayout();
    EXPECT_TRUE(layout->getSubNode("hintTap")->isVisible());
    EXPECT_FALSE(page->isPageIn());
    auto* name = dynamic_cast<Label*>(layout->getSubNode("p010_002")->getChildByName("text_01"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), _saved->getSaveDateGameType(11)->name);

    tap(1, middleOf(layout->getSubNode("scroll_flower")));  // on the rolled scroll
    step(kOpeningFrames);
    // Opening the scroll is what marks the page as seen in the saved record, so the next visit
    // takes the shorter way.
    EXPECT_TRUE(_saved->getSaveDateGameType(11)->shown);
    EXPECT_TRUE(page->isPageIn());
    GXSprite* start = layout->getSubSprite("gogame");
    ASSERT_TRUE(start->isVisible());
    EXPECT_FALSE(layout->getSubSprite("score")->isVisible()) << "not cooked yet";

    tap(1, middleOf(start));
    step(kLoadingFrames);
    // Starting the dish changes the running scene, so the search asks the director for it and not
    // the test's own scene.
    const P010* steak = findIn<P010>(Director::instance().getRunningScene());
    ASSERT_NE(steak, nullptr) << "the steak scene cooks the dish";
    EXPECT_EQ(steak->getGameType(), 11);
}

TEST_F(BookTest, APageSeenBeforeUnrollsAtOnceAndFromTheBookOffersNoStart) {
    // Guards the premise: if the record said unseen, the page would wait for a tap on the scroll
    // and the steps below would test something else.
    ASSERT_TRUE(_saved->getSaveDateGameType(10)->shown) << "a family's first dish comes with its page seen";
    Page* page = Page::create();
    _layer->addChild(page);
    page->pageIn(1, 0, false, false, nullptr);
    step(2);
    // This early tap must be ignored. The same tap at the same point closes the page further down,
    // once isPageIn holds.
    tap(1, Vec2(30, 30));  // the backdrop, before the pin has come
    step(2);
    EXPECT_TRUE(page->isVisible());
    step(kOpeningFrames);
    EXPECT_TRUE(page->isPageIn());
    EXPECT_FALSE(page->getLayout()->getSubNode("hintTap")->isVisible());
    EXPECT_FALSE(page->getLayout()->getSubSprite("gogame")->isVisible());
    tap(1, Vec2(30, 30));
    step(2);
    EXPECT_FALSE(page->isVisible());
}

}  // namespace
}  // namespace marevo
