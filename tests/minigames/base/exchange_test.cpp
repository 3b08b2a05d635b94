/*
 * Taps the exchange button and records which stages it reports to the game and in which frame. One
 * tap sets off a turn that reports 0 at once, 1 shortly after and 2 near the end, and taps during
 * the turn are dropped. Other tests cover a button with no handler, a hidden one and one placed
 * from a layout.
 */
#include "minigames/base/exchange.h"

#include "mg_stage.h"

namespace marevo {
namespace {

constexpr Vec2 kPlace{600, 400};

class ExchangeTest : public test::MgStage {
protected:
    // Waits 0.6 s so that the entrance is over and taps at kPlace reach the button.
    Exchange* button(bool withHandler = true) {
        Exchange* made = Exchange::create(scene());
        EXPECT_NE(made, nullptr);
        made->setPosition(kPlace);
        scene()->addChild(made);
        if (withHandler)
            made->setOnExchangeCallBack([this](void* stage) {
                // The stage arrives packed in a pointer, and stageOf turns it back into a number.
                stages.push_back(Exchange::stageOf(stage));
                frames.push_back(static_cast<int>(Director::instance().getTotalFrames()));
            });
        made->showExchange();
        seconds(0.6f);
        return made;
    }
    std::vector<int> stages, frames;
};

TEST_F(ExchangeTest, ATapSpinsTheButtonAndTellsTheGameThreeTimes) {
    Exchange* swap = button();
    EXPECT_TRUE(asked("Common:toolIn"));
    const int tapped = static_cast<int>(Director::instance().getTotalFrames());
    tap(1, kPlace);
    EXPECT_TRUE(swap->isBusy());
    seconds(0.05f);
    // If this tap counted, the list below would hold more than three stages.
    tap(1, kPlace);  // during the turn: dropped
    seconds(2);
    ASSERT_EQ(stages, (std::vector<int>{0, 1, 2}));
    // Stage 0 is reported within the tap itself, before another frame runs.
    EXPECT_EQ(frames[0], tapped);
    // At 60 frames a second, 60 / 12 = 5.
    EXPECT_EQ(frames[1] - frames[0], 5);   // 1/12 s
    // 1.58 s x 60 is 94.8 frames, hence fewer than 95.
    EXPECT_LT(frames[2] - frames[0], 95);  // the turn ends before 1.58 s
    EXPECT_FALSE(swap->isBusy());
    EXPECT_TRUE(asked("Common:005"));
    tap(1, kPlace);
    // Once the turn is over, the button starts again from the first stage.
    EXPECT_EQ(stages.back(), 0);
}

TEST_F(ExchangeTest, WithoutAHandlerTheButtonStillTurns) {
    Exchange* swap = button(false);
    tap(1, kPlace);
    EXPECT_TRUE(swap->isBusy());
    seconds(2);
    EXPECT_FALSE(swap->isBusy());
}

TEST_F(ExchangeTest, TheHiddenButtonLiesOffScreenAndShowingDuringItsExitIsIgnored) {
    Exchange* swap = button();
    swap->hideExchange();
    swap->showExchange();  // ignored
    seconds(1);
    EXPECT_FALSE(swap->isAnimating());
    tap(1, kPlace);
    // A tap where the button stood now reaches nothing.
    EXPECT_TRUE(stages.empty());
    Node* layerNode = swap->getLayout()->getSubNode("exchangeLayer");
    // The layer's position is relative to its parent, so it is converted before it is compared
    // with the window.
    const Vec2 layer = layerNode->getParent()->convertToWorldSpace(layerNode->getPosition());
    EXPECT_TRUE(layer.y < 0 || layer.y > window().height || layer.x < 0 || layer.x > window().width);
}

TEST_F(ExchangeTest, AtTheRightEdgeItStandsAtTheLayoutsSwapHeightAndTellsTheGame) {
    GXLayerJson* layout = GXLayerJson::create("game/json/m006.json");
    ASSERT_NE(layout, nullptr);
    scene()->addChild(layout);
    Exchange* swap = Exchange::addAtRightEdge(scene(), layout, 7,
                                              [this](void* stage) { stages.push_back(Exchange::stageOf(stage)); });
    ASSERT_NE(swap, nullptr);
    const Director& director = Director::instance();
    EXPECT_EQ(swap->getParent(), layout);
    EXPECT_EQ(swap->getLocalZOrder(), 7);
    // The visible area need not start at zero, so its origin is part of the right edge.
    EXPECT_FLOAT_EQ(swap->getPositionX(), director.getVisibleOrigin().x + director.getVisibleSize().width - 230);
    EXPECT_FLOAT_EQ(swap->getPositionY(), layout->getSubNode("exchange_pos")->getPositionY());
    // Reports a stage directly, without a tap, to show that the handler passed to addAtRightEdge
    // is connected.
    swap->exchangeCallback(1);
    EXPECT_EQ(stages, std::vector<int>{1});
}

}  // namespace
}  // namespace marevo
