/*
 * Drives scroll lists with made-up touches, a clock moved by hand and single frames, then checks
 * positions, pages, tags, selection and what is shown. row() builds a list and puts it into the
 * scene, and swipe() drags a finger over it and lets the movement run out. The layer itself moves:
 * it stands at kLayerAt at its start and goes left as the list scrolls on, until the content's
 * right edge meets the viewport's. A fling depends on the clock's milliseconds, while animations
 * need step() to advance.
 */
#include "framework/scroll/gx_scroll_layer.h"

#include "engine/input/touch.h"
#include "framework/framework_stage.h"
#include "framework/nodes/gx_sprite.h"

#include <gtest/gtest.h>

namespace marevo::test {
namespace {

// One step is a sixtieth of a second, so step(kStepsPerSecond) runs one second.
constexpr int kStepsPerSecond = 60;
// Four items fill the viewport, so a page is four items.
constexpr float kItemWidth = 100;
constexpr Vec2 kLayerAt{100, 300};  // the first page's position; the viewport is 400 x 100 from there
constexpr float kViewport = 400;

class ScrollLayerTest : public FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        picture("item.png", static_cast<int>(kItemWidth), 100, {200, 0, 0, 255});
        picture("dot.png", 10, 10, {255, 255, 255, 255});
        picture("dot_on.png", 10, 10, {0, 0, 255, 255});
    }
    /// A row of `count` sprites side by side, read as a layout reads a list: children first, then the set-up.
    GXHScrollLayer* row(int count, bool pages = false) {
        GXHScrollLayer* layer = GXHScrollLayer::create();
        layer->setContentSize({kViewport, 100});
        layer->setPosition(kLayerAt);
        for (int i = 0; i < count; ++i) {
            GXSprite* item = GXSprite::create("item.png");
            // Centres at 50, 150, 250 and so on, so that each item begins where the one before it
            // ends.
            item->setPosition({kItemWidth / 2 + kItemWidth * i, 50});
            // The list grows with each call of row() and is not cleared, so its indexes match a
            // layer's only for the first row in a test.
            items.push_back(item);
            layer->addChild(item);
        }
        layer->setPageMode(pages);
        layer->initWithSubNodes(true);
        scene()->addChild(layer);
        step();
        return layer;
    }
    /// A drag of the finger that lasts `milliseconds`, then a second of frames.
    void swipe(Vec2 from, Vec2 to, int64_t milliseconds, int frames = kStepsPerSecond) {
        touchBegin(1, from);
        // Four equal moves. The division drops the rest: 90 milliseconds become 4 x 22 = 88, and
        // 250 become 248.
        for (int i = 1; i <= 4; ++i) {
            _clock.skipMilliseconds(milliseconds / 4);
            touchMove(1, from + (to - from) * (i / 4.f));
        }
        // No time passes between the last move and the release, so the finger leaves at full
        // speed.
        touchEnd(1, to);
        step(frames);
    }
    // Plain pointers that keep nothing alive: a test that removes an item and still needs it must
    // hold it in a RefPtr.
    std::vector<GXSprite*> items;
};

TEST_F(ScrollLayerTest, BuildsItemsFromItsChildrenAndCountsPages) {
    GXHScrollLayer* layer = row(5);
    ASSERT_EQ(layer->getItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(layer->getItem(i)->getContentBase(), items[i]);
        // The set-up writes each item's index into its tag, replacing whatever was there.
        EXPECT_EQ(items[i]->getTag(), i);
        EXPECT_FLOAT_EQ(layer->getItem(i)->getWidth(), kItemWidth);
        // An item that kept touches to itself would hide from the list a drag that begins on it.
        EXPECT_FALSE(items[i]->isTouchSwallowsTouches());
    }
    EXPECT_FLOAT_EQ(layer->getContentLength(), 500);
    EXPECT_FLOAT_EQ(layer->getPageCount(), 2);  // 1.25 viewports
    // The end of the list is at 100 + 400 - 500 = 0 and its start at 100.
    EXPECT_FLOAT_EQ(layer->getMinPosition(), 0);
    EXPECT_FLOAT_EQ(layer->getMaxPosition(), 100);
    // The last page ends with the content, at 0. A full page's step from 100 would give -300 and
    // leave most of the viewport empty.
    EXPECT_EQ(layer->getLastPagePosition(), Vec2(0, 300));

    // 2.04 viewports make 2 pages, 2.06 make 3.
    for (const auto& [edge, pages] : {std::pair{816.f, 2.f}, std::pair{824.f, 3.f}}) {
        GXHScrollLayer* measured = GXHScrollLayer::create();
        measured->setContentSize({kViewport, 100});
        GXSprite* item = GXSprite::create("item.png");
        // Sets the centre half a width before `edge`, so that this one item ends at `edge` and
        // makes the content that long.
        item->setPosition({edge - kItemWidth / 2, 50});
        measured->addChild(item);
        measured->initWithSubNodes(false);
        EXPECT_FLOAT_EQ(measured->getPageCount(), pages) << edge;
    }

    // A column lists its items from the top.
    GXVScrollLayer* column = GXVScrollLayer::create();
    column->setContentSize({100, 250});
    std::vector<GXSprite*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(GXSprite::create("item.png"));
        cells.back()->setPosition({50, 50 + 100.f * i});
        column->addChild(cells.back());
    }
    column->initWithSubNodes(false);
    // The cells' centres are at 50, 150 and 250, so the one added last is on top and becomes item
    // 0.
    EXPECT_EQ(column->getItem(0)->getContentBase(), cells[2]);
    EXPECT_FLOAT_EQ(column->getItem(0)->getHeight(), 250 - 200);  // from the layer's top to the gap below
    EXPECT_FLOAT_EQ(column->getItem(2)->getHeight(), 100);
    // The heights 50 + 100 + 100 add up to the layer's own 250, so the part of the top cell that
    // sticks out is not counted.
    EXPECT_FLOAT_EQ(column->getContentLength(), 250);
}

TEST_F(ScrollLayerTest, FlingsOnByTheSpeedOfTheDragAndBouncesBackFromItsEnds) {
    GXHScrollLayer* layer = row(10);  // 1000 points: positions from -500 to 100
    int stops = 0;
    layer->setOnScrollStoped([&stops](GXScrollLayer*) { ++stops; });
    swipe({300, 350}, {260, 350}, 90);  // 200 / 90 = 2: 80 points more
    // The speed is the whole number 2 and is multiplied by the drag of 40, which gives 80. The
    // layer ends at 100 - 40 - 80 = -20.
    EXPECT_NEAR(layer->getPositionX(), kLayerAt.x - 40 - 80, 1e-3);
    EXPECT_EQ(stops, 1);
    swipe({300, 350}, {260, 350}, 250);  // 200 / 250 = 0: no more
    // Starts from -20 and moves by the drag of 40 alone, to -60.
    EXPECT_NEAR(layer->getPositionX(), kLayerAt.x - 80 - 80, 1e-3);
    EXPECT_FLOAT_EQ(layer->getPositionY(), kLayerAt.y);  // along its axis only

    // Past an end the layer follows the finger ever more slowly, then goes back to the end.
    layer->setPosition(kLayerAt);
    touchBegin(1, {300, 350});
    for (int i = 1; i <= 4; ++i) {
        _clock.skipMilliseconds(100);
        touchMove(1, {300.f + 10 * i, 350});
    }
    // 10, then 10 x 50 / 60, 10 x 50 / 68.3 and 10 x 50 / 75.7 points.
    EXPECT_NEAR(layer->getPositionX(), kLayerAt.x + 32.26, 0.05);
    touchEnd(1, {340, 350});
    step(kStepsPerSecond / 4);
    EXPECT_NEAR(layer->getPositionX(), kLayerAt.x, 1e-3);

    // A fast fling past the start overshoots by 50 and settles on the end.
    layer->setPosition({-400, kLayerAt.y});
    // The drag brings the layer to -500, and 200 / 40 = 5 times 100 would carry it 500 further,
    // but it is held to 50 past the end. Just 7 frames run, to catch it while it is still outside.
    swipe({300, 350}, {200, 350}, 40, 7);
    EXPECT_LT(layer->getPositionX(), -500);
    EXPECT_GE(layer->getPositionX(), -550 - 1e-3);
    step(kStepsPerSecond / 2);
    EXPECT_NEAR(layer->getPositionX(), -500, 1e-3);
}

TEST_F(ScrollLayerTest, PageViewsTurnAPageForALongDragAndShowTheirPageOnTheDots) {
    GXHScrollLayer* layer = row(12, true);  // 3 pages
    GXTrackBar* dots = GXTrackBar::create();
    // The last two numbers are the selected dot and the gap: two dots of 10 with 5 between them
    // are 25 wide.
    dots->setSpriteFile("dot.png", "dot_on.png", 1, 5);
    dots->setCount(2);
    EXPECT_EQ(dots->getSelectedIndex(), 1);
    EXPECT_EQ(dots->getContentSize(), Size(25, 10));
    // Handing the bar over makes the layer its master: the count of 2 and the selection of 1
    // become 3 pages and page 0.
    layer->setPageChangedTrackbar(dots);
    EXPECT_EQ(dots->getCount(), 3);
    EXPECT_EQ(dots->getSelectedIndex(), 0);
    EXPECT_TRUE(dots->isVisible());
    std::vector<std::pair<int, int>> changes;
    layer->setOnPageChange([&changes](GXScrollLayer*, int now, int before) { changes.emplace_back(now, before); });

    // 150 of the 400 points are enough to turn the page. At 500 milliseconds 200 / 500 is 0, so
    // the distance decides and not the speed.
    swipe({400, 350}, {250, 350}, 500);
    EXPECT_FLOAT_EQ(layer->getCurrentPage(), 1);
    EXPECT_NEAR(layer->getPositionX(), kLayerAt.x - kViewport, 1e-3);
    EXPECT_EQ(dots->getSelectedIndex(), 1);
    // 80 points are too few, so the layer goes back to page 1. It reports no change, which is why
    // `changes` holds two entries after three drags.
    swipe({400, 350}, {320, 350}, 500);
    EXPECT_FLOAT_EQ(layer->getCurrentPage(), 1);
    EXPECT_NEAR(layer->getPositionX(), kLayerAt.x - kViewport, 1e-3);
    swipe({250, 350}, {400, 350}, 500);
    EXPECT_FLOAT_EQ(layer->getCurrentPage(), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}));

    // Before the first page: the first with dragging, the last without.
    layer->showPage(-1, false, false);
    EXPECT_FLOAT_EQ(layer->getCurrentPage(), 0);
    layer->setIsPageScrollAni(false);
    layer->showPage(-1, false, false);
    EXPECT_FLOAT_EQ(layer->getCurrentPage(), 2);
    // Wraps at the other end as well: page 3 of 3 is page 0 again.
    layer->showPage(3, false, false);
    EXPECT_FLOAT_EQ(layer->getCurrentPage(), 0);

    // An empty list stays on page 0 and hides its dots.
    GXHScrollLayer* empty = row(0, true);
    // Neither -1 nor the last page exists in a list with no pages; both calls have to end at 0.
    empty->showPage(-1, true, false);
    empty->showLast(true, false);
    EXPECT_FLOAT_EQ(empty->getCurrentPage(), 0);
    EXPECT_EQ(empty->getCurrentPageFirstItem(), nullptr);
    GXTrackBar* none = GXTrackBar::create();
    empty->setPageChangedTrackbar(none);
    EXPECT_FALSE(none->isVisible());
}

TEST_F(ScrollLayerTest, RemovedAndInsertedItemsSlideTheOthersAndRetagThem) {
    GXHScrollLayer* layer = row(5);
    int called = 0;
    float lengthAtCallback = 0;
    RefPtr<GXSprite> removed(items[2]);  // the list lets go of it
    layer->removeItem(2, 0.2f, true, [&](GXScrollLayer* done) {
        ++called;
        // Read inside the callback, to show that the list has already been measured again when the
        // caller is told.
        lengthAtCallback = done->getContentLength();
    });
    // The tags move up at once, before any frame has run; only the positions slide.
    EXPECT_EQ(items[3]->getTag(), 2);
    EXPECT_EQ(items[4]->getTag(), 3);
    EXPECT_EQ(removed->getParent(), nullptr);
    // 0.2 seconds are 12 frames. After 11 the callback has not run yet, and the two frames below
    // go past the end.
    step(kStepsPerSecond / 5 - 1);
    EXPECT_EQ(called, 0);
    step(2);
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(lengthAtCallback, 400);
    // Items 3 and 4 each move one width to the left, from 350 and 450 to 250 and 350.
    EXPECT_NEAR(items[3]->getPositionX(), 250, 1e-3);
    EXPECT_NEAR(items[4]->getSavedPosition().x, 350, 1e-3);

    GXSprite* added = GXSprite::create("item.png");
    added->setPosition({0, 50});
    // The new item starts out in the scene, and the list takes it over as its own child by the
    // time the insertion is done.
    scene()->addChild(added);
    // Returns the place the item will have, the centre of slot 1 at 150, before the item has
    // arrived there.
    const Vec2 at = layer->insertItem(1, GXScrollItem::create(added, kItemWidth, 100), 0.2f, nullptr, 0.1f);
    EXPECT_EQ(at, Vec2(150, 50));
    EXPECT_EQ(added->getTag(), 1);
    EXPECT_EQ(items[1]->getTag(), 2);
    // The two times follow each other: 0.2 + 0.1 seconds are 18 frames, and one more makes sure of
    // the end.
    step(kStepsPerSecond * 3 / 10 + 1);
    EXPECT_EQ(added->getParent(), layer);
    EXPECT_EQ(added->getPosition(), at);
    EXPECT_NEAR(items[1]->getPositionX(), 250, 1e-3);
    EXPECT_FLOAT_EQ(layer->getContentLength(), 500);

    // Out of range: nothing.
    layer->removeItem(9, 0.2f, true, nullptr);
    EXPECT_EQ(layer->getItemCount(), 5);
}

TEST_F(ScrollLayerTest, ScrollsAndFindsItemsWhenASceneHasReusedTheirTags) {
    GXHScrollLayer* layer = row(10);
    // A scene may use tags for its own ends. With all of them alike, an index read from the tag
    // would be 7 for every item, so the list has to look for the node itself.
    for (GXSprite* item : items) item->setTag(7);
    EXPECT_EQ(layer->getItemIndex(items[4]), 4);
    swipe({300, 350}, {260, 350}, 90);
    EXPECT_NEAR(layer->getPositionX(), kLayerAt.x - 120, 1e-3);
    layer->removeItem(items[4], 0, true, nullptr);
    // With a time of 0 the item is gone when the call returns, and no frame is needed.
    EXPECT_EQ(layer->getItemCount(), 9);
    EXPECT_EQ(layer->getItemIndex(items[5]), 4);
}

TEST_F(ScrollLayerTest, SelectsOnlyItemsThatExist) {
    GXHScrollLayer* layer = row(5);
    layer->setSelectedItem(1);
    EXPECT_TRUE(items[1]->isSelected());
    layer->setSelectedItem(7);  // out of range: the old one loses its state, nothing else is touched
    EXPECT_FALSE(items[1]->isSelected());
    // The number is kept as given even when no item has it, so a caller must check it before using
    // it as an index.
    EXPECT_EQ(layer->getSelectedItem(), 7);
    EXPECT_EQ(layer->getPreSelectedItem(), 1);
    layer->setSelectedItem(-1);
    layer->setSelectedItem(3);
    EXPECT_TRUE(items[3]->isSelected());
    EXPECT_EQ(layer->getPreSelectedItem(), -1);
}

TEST_F(ScrollLayerTest, HitTestsByItsTouchRectangleInItsParentOrTheWorldElseByItsContent) {
    // Moves the parent 50 to the right, so that parent and world coordinates differ and a mix-up
    // of the two is noticed.
    Node* holder = Node::create();
    holder->setPosition({50, 0});
    scene()->addChild(holder);
    GXHScrollLayer* layer = GXHScrollLayer::create();
    layer->setContentSize({kViewport, 100});
    layer->setPosition(kLayerAt);
    layer->initWithSubNodes(false);
    holder->addChild(layer);
    EXPECT_FLOAT_EQ(layer->getPositionX(), kLayerAt.x);  // an empty list shows its start where it stands
    layer->setPositionX(kLayerAt.x - 300);               // scrolled far: the viewport stays where it was
    auto hits = [&](Vec2 world) { return layer->containsTouchLocation(Touch::create(1, world, world)); };
    // World x is 100 + 50 + 10 = 160, which is 110 in the holder and so just inside the viewport.
    const Vec2 insideViewport{kLayerAt.x + 50 + 10, kLayerAt.y + 10};
    EXPECT_TRUE(hits(insideViewport));
    // World x 110 is 60 in the holder, 40 short of the viewport's left edge at 100.
    EXPECT_FALSE(hits({kLayerAt.x + 10, kLayerAt.y + 10}));  // left of the viewport in the parent's space

    layer->setCustomizeTouchRect({0, 0, 100, 100}, false);  // in world space
    EXPECT_TRUE(hits({90, 90}));
    EXPECT_FALSE(hits(insideViewport));

    layer->cancelCustomizeTouchRect();  // the layer's own content, wherever it has scrolled to
    // The layer now begins at world x 100 - 300 + 50 = -150, so this point is at -140: the content
    // answers even where it has left the viewport.
    const Vec2 content = layer->convertToWorldSpace({10, 10});
    EXPECT_TRUE(hits(content));
    EXPECT_FALSE(hits(layer->convertToWorldSpace({kViewport + 10, 10})));
}

TEST_F(ScrollLayerTest, APausedListRefusesTouchesUntilATenthOfASecondAfterResuming) {
    GXHScrollLayer* layer = row(10);
    layer->pauseScroll();
    EXPECT_TRUE(layer->isScrollPaused());
    swipe({300, 350}, {200, 350}, 500);
    EXPECT_FLOAT_EQ(layer->getPositionX(), kLayerAt.x);
    layer->resumeScroll();
    // Three frames are 0.05 seconds, half of the wait. The swipe that follows runs a single frame,
    // so it too begins and ends within the tenth.
    step(3);
    swipe({300, 350}, {200, 350}, 500, 1);
    EXPECT_FLOAT_EQ(layer->getPositionX(), kLayerAt.x);
    // Six more frames bring the total to ten, about 0.17 seconds, which is past the wait.
    step(kStepsPerSecond / 10);
    EXPECT_FALSE(layer->isScrollPaused());
    swipe({300, 350}, {200, 350}, 500);
    EXPECT_NEAR(layer->getPositionX(), kLayerAt.x - 100, 1e-3);
}

TEST_F(ScrollLayerTest, LimitedListsStopAtTheirEndsAndLockedBackgroundsStayStill) {
    GXHScrollLayer* layer = row(10);
    layer->setLimitScroll(true, 0, 0);
    touchBegin(1, {300, 350});
    // The finger goes 100 points past the start. Without the limit the layer would follow it part
    // of the way.
    for (int i = 1; i <= 4; ++i) touchMove(1, {300.f + 25 * i, 350});
    EXPECT_FLOAT_EQ(layer->getPositionX(), kLayerAt.x);  // no rubber band past the start
    touchEnd(1, {400, 350});
    step(kStepsPerSecond);
    EXPECT_FLOAT_EQ(layer->getPositionX(), kLayerAt.x);
    layer->setLimitScroll(false, 0, 0);

    // A layout panel's background stays in the middle of the viewport while the items scroll.
    Node* background = Node::create();
    // The tag is how the list finds its background, so it is set and the node added before the
    // lock is asked for.
    background->setTag(GXScrollLayer::kBackgroundTag);
    layer->getProtectedNode()->addChild(background);
    layer->lockLayerJsonBackground();
    swipe({400, 350}, {200, 350}, 500);
    EXPECT_NEAR(layer->getPositionX(), kLayerAt.x - 200, 1e-3);
    // The layer has gone 200 to the left, so the background must have moved 200 to the right
    // inside it to stay at world x 300.
    EXPECT_EQ(layer->convertToWorldSpace(background->getPosition()), Vec2(kLayerAt.x + kViewport / 2, 350));
}

TEST_F(ScrollLayerTest, LazyListsShowOnlyItemsNearThePageAndItemListsLayTheirItemsOut) {
    GXHScrollLayer* layer = GXHScrollLayer::create();
    std::vector<RefPtr<GXScrollItem>> list = GXScrollItem::create(std::vector<std::string>(12, "item.png"), 0, 350, 1);
    ASSERT_EQ(list.size(), 12u);
    int clicked = -1;
    layer->setOnItemClick([&clicked, layer](Node* node, GXTouchEvent*) { clicked = layer->getItemIndex(node); });
    layer->initWithItems(list, {100, 300, kViewport, 100}, nullptr, true, 255, {255, 255, 255}, true, false, true, 0,
                         0);
    EXPECT_FLOAT_EQ(layer->getPageCount(), 3);
    // The centre of item 3 is 350 points into the row, and the rectangle's left edge adds 100:
    // these items are placed from the rectangle, not from 0.
    EXPECT_NEAR(list[3]->getContentNode()->getPositionX(), 100 + 350, 1e-3);
    scene()->addChild(layer);
    layer->showPage(0, true, false);
    // A page holds four items. The page shown and its neighbours are visible: items 0 to 7 on page
    // 0, and 4 to 11 on page 2.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(list[i]->getContentNode()->isVisible(), i < 8) << i;
    layer->showPage(2, true, false);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(list[i]->getContentNode()->isVisible(), i >= 4) << i;
    layer->showPage(0, true, false);
    step();
    // Clipped to the viewport: item 4 is shown but lies beyond it.
    const auto screen = Director::instance().captureScreen();
    ASSERT_TRUE(screen);
    // The viewport runs from 100 to 500. Item 3 is drawn at 450, while item 4 at 550 is visible as
    // a node but cut off by the clipping.
    EXPECT_EQ(pixelAt(*screen, 450, screen->height - 1 - 350), (std::array<uint8_t, 4>{200, 0, 0, 255}));
    EXPECT_TRUE(list[4]->getContentNode()->isVisible());
    EXPECT_EQ(pixelAt(*screen, 550, screen->height - 1 - 350), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    // 250 points into the viewport is the middle of the third item, index 2.
    tap(1, {100 + 250, 350});
    step();
    EXPECT_EQ(clicked, 2);
    // The viewport ends at a height of 400, so this tap is 50 points above it.
    tap(1, {100 + 250, 450});  // outside the touch area
    step();
    EXPECT_EQ(clicked, 2);
}

}  // namespace
}  // namespace marevo::test
