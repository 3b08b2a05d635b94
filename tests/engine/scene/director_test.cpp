/*
 * Drives the director through stepped frames and checks when scenes change hands, what a fade does
 * to touches, and what pausing, stopping and capturing do. A requested scene takes over at the end
 * of a step, not inside the call, so tests request, look, step and look again. A step is a
 * sixtieth of a second, which turns fade lengths into step counts. Weak references show whether a
 * scene has been destroyed without keeping it alive. The remaining tests cover the view's scaling
 * and signals, deferred settings writes and the counts of living nodes and texture bytes.
 */
#include "engine/scene/director.h"

#include "engine/input/event_dispatcher.h"
#include "engine/io/settings.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transition.h"
#include "support/engine_stage.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace marevo {
namespace {

using test::EngineStage;

// A scene that tells when it enters, and whether the scene before it was already gone.
class Page : public Scene {
public:
    static Page* create(std::function<void()> onEnter) {
        Page* page = make<Page>();
        page->init();
        page->_onEnter = std::move(onEnter);
        return page;
    }
    void onEnter() override {
        // The base class runs first, so the callback finds the scene already entered. The check
        // guards against an empty function, whose call would throw.
        Scene::onEnter();
        if (_onEnter) _onEnter();
    }

private:
    std::function<void()> _onEnter;
};

class DirectorTest : public EngineStage {
protected:
    Director& director() { return Director::instance(); }
};

TEST_F(DirectorTest, ReplacementWaitsForTheEndOfTheStepAndTheOldSceneGoesFirst) {
    WeakRef<Scene> old(scene());
    // The fixture's own reference has to go, or the old scene would outlive its replacement and
    // the callback would find it still there. The weak reference is taken first and does not
    // prolong its life.
    _scene.reset();
    bool oldGoneOnEnter = false;
    Page* next = Page::create([&] { oldGoneOnEnter = old.get() == nullptr; });
    director().replaceScene(next);
    EXPECT_EQ(director().getRunningScene(), old.get());
    bool stillOldDuringStep = false;
    // This callback runs inside the step, between the request and the takeover. Its flag starts as
    // false, so the check below fails as well if the callback does not run at all.
    director().getScheduler().schedule([&](float) { stillOldDuringStep = director().getRunningScene() == old.get(); },
                                       this, 0, 0, 0, false, "look");
    step(1);
    EXPECT_TRUE(stillOldDuringStep);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_TRUE(oldGoneOnEnter) << "the old scene is destroyed before the next one enters";
}

TEST_F(DirectorTest, FadeTakesNoTouchesAndHandsOverAfterItsDuration) {
    int touches = 0;
    Scene* next = Scene::create();
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        // Returning false leaves the touch unclaimed, so each new touch is offered afresh and the
        // counter counts offers.
        return false;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, next);
    director().replaceScene(FadeTransition::create(0.8f, next));
    step(1);
    ASSERT_TRUE(director().isInTransition());
    // 0.8 s is 48 steps after the step in which the fade began; black in the middle.
    for (int i = 0; i < 47; ++i) {
        touchBegin(i + 1, {10, 10});
        step(1);
        if (i == 23) {
            std::optional<Image> middle = director().captureScreen();
            ASSERT_TRUE(middle);
            EXPECT_EQ(test::pixelAt(*middle, 600, 300)[3], 255) << "the curtain is closed";
            EXPECT_EQ(test::pixelAt(*middle, 600, 300)[0], 0);
        }
    }
    EXPECT_TRUE(director().isInTransition());
    step(1);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(director().getRunningScene(), next);
    // The same kind of touch now reaches the listener without a further step, which shows that the
    // fade had held the earlier ones back and that the listener itself works.
    touchBegin(100, {10, 10});
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, FingerClaimedBeforeAFadeIsStillLiftedDuringIt) {
    std::vector<std::string> heard;
    auto* listener = TouchOneByOneListener::create();
    // The comma expression notes the call and then returns true, claiming the finger, so that its
    // later moves and its end belong to this listener.
    listener->onTouchBegan = [&](Touch*, Event*) { return heard.push_back("began"), true; };
    listener->onTouchMoved = [&](Touch*, Event*) { heard.push_back("moved"); };
    listener->onTouchEnded = [&](Touch*, Event*) { heard.push_back("ended"); };
    director().getEventDispatcher().addEventListenerWithFixedPriority(listener, -1);
    touchBegin(1, {5, 5});
    director().replaceScene(FadeTransition::create(0.8f, Scene::create()));
    step(2);
    touchMove(1, {6, 6});
    touchEnd(1, {6, 6});
    // The move is dropped by the fade but the end gets through. Without that end, a listener that
    // had claimed the finger would go on treating it as pressed.
    EXPECT_THAT(heard, ::testing::ElementsAre("began", "ended"));
}

TEST_F(DirectorTest, ReplacementDuringAFadeWinsAtTheEndOfThatStep) {
    Scene* faded = Scene::create();
    WeakRef<Scene> fadedWatch(faded);
    director().replaceScene(FadeTransition::create(0.8f, faded));
    // Ten steps are well short of the 48 a 0.8 s fade takes, so the replacement below meets it
    // halfway.
    step(10);
    Scene* other = Scene::create();
    director().replaceScene(other);
    step(1);
    EXPECT_EQ(director().getRunningScene(), other);
    EXPECT_FALSE(director().isInTransition());
    // The scene the fade was leading to was held by the fade, and it must go with it instead of
    // lingering unseen.
    EXPECT_EQ(fadedWatch.get(), nullptr);
    EXPECT_FALSE(other->isRunning() == false);
    int touches = 0;
    auto* listener = TouchOneByOneListener::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches, false; };
    director().getEventDispatcher().addEventListenerWithFixedPriority(listener, -1);
    touchBegin(1, {5, 5});
    EXPECT_EQ(touches, 1) << "touches are back";
}

TEST_F(DirectorTest, AFadeReplacedByAnotherFadeNeverHandsOverItsOwnScene) {
    Scene* first = Scene::create();
    WeakRef<Scene> firstWatch(first);
    director().replaceScene(FadeTransition::create(0.8f, first));
    step(24);
    Scene* second = Scene::create();
    director().replaceScene(FadeTransition::create(0.8f, second));
    // 120 steps are 2 s, more than both fades together. Had the first one still been running, its
    // handover would have happened by now.
    step(120);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(firstWatch.get(), nullptr) << "the first page left with the fade that was replaced";
}

TEST_F(DirectorTest, NoBorderPolicyCoversTheFrameAndCropsTheRest) {
    View* view = director().getView();
    EXPECT_EQ(view->getDesignResolutionSize(), (Size(1363, 768)));
    EXPECT_FLOAT_EQ(view->getScaleX(), 1);
    View::Options square;
    square.offscreen = true;
    square.width = square.height = 1000;
    std::unique_ptr<View> other = View::create(square);
    ASSERT_TRUE(other);
    other->setDesignResolutionSize(kDesignSize, ResolutionPolicy::NoBorder);
    // Covering a 1000 x 1000 frame takes the larger of 1000 / 1363 = 0.73 and 1000 / 768 = 1.30.
    // The height then fits exactly and the width becomes about 1775, so 1000 / 1.30 = 768 design
    // units stay visible, starting at (1363 - 768) / 2 = 297.5. The viewport begins about 387
    // pixels left of the frame.
    const float scale = 1000.f / 768;
    EXPECT_FLOAT_EQ(other->getScaleX(), scale);
    EXPECT_NEAR(other->getVisibleSize().width, 768, 0.01f);
    EXPECT_NEAR(other->getVisibleSize().height, 768, 0.01f);
    EXPECT_NEAR(other->getVisibleOrigin().x, (1363 - 768) / 2.f, 0.01f);
    EXPECT_NEAR(other->getViewPortRect().minX(), (1000 - 1363 * scale) / 2, 0.01f);
    // The middle of the frame is the middle of the design area.
    EXPECT_NEAR(other->toDesign(Vec2(500, 500)).x, 1363 / 2.f, 0.01f);
    EXPECT_NEAR(other->toDesign(Vec2(500, 500)).y, 768 / 2.f, 0.01f);
    // The stage's view is made current again, so that what follows works on it and not on the
    // second view created here.
    director().getView()->makeCurrent();
}

TEST(ViewSignalsTest, ATerminationEndsAProcessWhoseViewIsOffTheScreen) {
    // Nobody closes such a view: a runner that stops it must not be left waiting on a quit event nobody reads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a child process. Exit code 2 means that no view could be made and 0 that
    // the signal was survived; neither counts as death by SIGTERM, so both fail the test.
    EXPECT_EXIT(
        {
            View::Options options;
            options.offscreen = true;
            std::unique_ptr<View> view = View::create(options);
            if (!view) std::_Exit(2);
            std::raise(SIGTERM);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}

TEST_F(DirectorTest, StoppedLoopDoesNothingAndPausedGameOnlyDraws) {
    int runs = 0;
    director().getScheduler().schedule([&](float) { ++runs; }, this, 0, false, "tick");
    director().stopAnimation();
    step(3);
    EXPECT_EQ(runs, 0);
    director().startAnimation();
    director().pause();
    // Frames are counted from here because a paused game still draws: two steps must add two
    // frames while the scheduled callback stays silent. In the stopped loop above, the callback
    // stayed silent too.
    const uint64_t frames = director().getTotalFrames();
    step(2);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(director().getTotalFrames(), frames + 2);
    director().resume();
    step(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(DirectorTest, SteppedClockAdvancesOneStepAFrame) {
    const int64_t before = timeSource().nowMicroseconds();
    step(60);
    // Sixty steps make one second, or 1,000,000 microseconds. A step of 16,666.67 does not fit
    // whole microseconds: cut to 16,666 it would lose 40 over the run, so the tolerance allows one
    // microsecond a step.
    EXPECT_NEAR(static_cast<double>(timeSource().nowMicroseconds() - before), 1e6, 60);
}

TEST_F(DirectorTest, SettingsAskedToBeKeptDuringAStepReachTheDiskAtItsEnd) {
    test::TempFolder folder;
    const auto file = folder.path() / "settings.txt";
    Settings::instance().open(file);
    Settings::instance().setInt("level", 3);
    // flush() here only notes the wish to save. The second value is set after the first flush, and
    // both must be in the file after the one step.
    Settings::instance().flush();
    Settings::instance().setInt("coins", 12);
    Settings::instance().flush();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written in the middle of a step";
    step(1);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Opening the file again before reading aims the two checks at what reached the disk.
    Settings::instance().open(file);
    EXPECT_EQ(Settings::instance().getInt("level"), 3);
    EXPECT_EQ(Settings::instance().getInt("coins"), 12);
}

TEST_F(DirectorTest, ACaptureBlendsAsTheScreenDoesInARunThatNeverRasterises) {
    director().setRasterizing(false);
    scene()->addChild(ColorLayer::create(Color4{0, 0, 0, 255}));
    scene()->addChild(ColorLayer::create(Color4{255, 255, 255, 128}));
    step(2);
    std::optional<Image> picture = director().captureScreen();
    ASSERT_TRUE(picture);
    const auto pixel = test::pixelAt(*picture, 600, 300);
    EXPECT_NEAR(pixel[0], 128, 2) << "the white veil is blended over the black, not written over it";
    // A veil that merely replaced the pixel would leave its own alpha of 128; blending over the
    // opaque black must give more.
    EXPECT_GT(pixel[3], 128);
}

TEST_F(DirectorTest, NodesAndTexturePixelsAliveAreCountedUntilTheyGo) {
    const size_t nodes = Node::aliveCount(), bytes = Texture::bytesAlive();
    {
        RefPtr<Node> holder = Node::create();
        holder->addChild(Node::create());
        RefPtr<Texture> texture = Texture::createEmpty(64, 32, PixelFormat::RGBA8888);
        RefPtr<Texture> small = Texture::createEmpty(16, 16, PixelFormat::RGBA4444);
        // The pool's pending references would keep the objects alive beyond the block. Once
        // drained, the holder lives by its RefPtr and the child by its parent, so the closing
        // brace frees them all without another drain.
        drainAutoreleasePool();
        EXPECT_EQ(Node::aliveCount(), nodes + 2);
        // Four bytes a pixel give 64 * 32 * 4 = 8192, two bytes give 16 * 16 * 2 = 512: the count
        // follows the pixel format, not just the size.
        EXPECT_EQ(Texture::bytesAlive(), bytes + 64 * 32 * 4 + 16 * 16 * 2);
    }
    EXPECT_EQ(Node::aliveCount(), nodes);
    EXPECT_EQ(Texture::bytesAlive(), bytes);
}

}  // namespace
}  // namespace marevo
