/*
 * Follows a change of page from the request through the loading scene to the finished page, then
 * the splash at the start and the application's own events. A request fades to a loading layer,
 * which waits, preloads where needed, builds the page through the loader registered for its number
 * and shows it after a shortest time. The tests step the stage until a layer appears and compare
 * times on the stage's clock. TestPage notes each build in a static list and can pretend that
 * building is slow, so the tests clear that list and set the build time between cases.
 */
#include "core/loading.h"

#include "core/common.h"
#include "core/game_application.h"
#include "core/game_save_data.h"
#include "core/splash.h"
#include "data/config_language_setting.h"
#include "engine/input/event_dispatcher.h"
#include "engine/io/settings.h"
#include "engine/scene/view.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "page_stage.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace marevo {
namespace {

using test::Built;
using test::TestPage;

// A second entry of a number is ignored.
const PLoader kSecondIsland(
    kGameNumberIsland, [](void*) -> Node* { return nullptr; }, nullptr);

// The number travels in the bits of the pointer itself. There is nothing behind the pointer, so it
// may be converted back but not dereferenced.
void* datum(intptr_t value) { return reinterpret_cast<void*>(value); }

class LoadingTest : public test::PageStage {
protected:
    /// The time the loading layer was shown, once its entry has finished.
    int64_t untilLoadingShown() {
        // stepUntil answers a negative number when the condition is not met in time, so a check
        // for 0 or more means that it happened.
        EXPECT_GE(stepUntil([] { return shown<Loading>() != nullptr; }), 0);
        return now();
    }
};

TEST_F(LoadingTest, FadesInWaitsAndHandsTheDatumOverNoSoonerThanHalfASecond) {
    const int64_t asked = now();
    Loading::gotoScene(kGameNumberSteak, datum(13));
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_FALSE(KPToolbar::isBackKeyEnabled());
    const int64_t loadingFrom = untilLoadingShown();
    EXPECT_GE(loadingFrom - asked, 800);

    const int frames = stepUntil([] { return !TestPage::built.empty(); });
    // The build waits at least 100 ms and five frames after the loading layer is up, so the layer
    // is drawn before the building holds up the frame.
    EXPECT_GE(now() - loadingFrom, 100);
    EXPECT_GE(frames, 5);
    ASSERT_EQ(TestPage::built.size(), 1u);
    EXPECT_EQ(TestPage::built[0].number, kGameNumberSteak);
    EXPECT_EQ(TestPage::built[0].datum, 13);

    // Quickly built: the fade into the page waits for the half second, and the back key comes back with it.
    EXPECT_GE(stepUntil([] { return !Loading::isLoading(); }), 0);
    // The page was ready early, so the change is held until 500 ms after the loading layer
    // appeared. The tolerance of 17 ms is one frame.
    EXPECT_NEAR(static_cast<double>(now() - loadingFrom), 500, 17);
    EXPECT_TRUE(KPToolbar::isBackKeyEnabled());
    EXPECT_GE(stepUntil([] { return shown<TestPage>() != nullptr; }), 0);
    EXPECT_EQ(shown<TestPage>()->getGameNumber(), kGameNumberSteak);
    EXPECT_EQ(TestPage::built.size(), 1u);
}

TEST_F(LoadingTest, ASlowPageIsShownAsSoonAsItIsBuilt) {
    struct Case {
        int64_t buildMs;
        int64_t shownAfterMs;  // from the start of loading
    };
    // 100 ms pass before building: 20 ms more ends at 120 ms and waits 380 ms; 600 ms ends at 700 ms.
    for (const Case& c : {Case{20, 500}, Case{600, 700}}) {
        // The list and the build time are static and keep their values from the case before, so
        // both are set anew for each one.
        TestPage::built.clear();
        TestPage::buildMs = c.buildMs;
        Loading::gotoScene(kGameNumberSalad, nullptr);
        const int64_t from = untilLoadingShown();
        EXPECT_GE(stepUntil([] { return !Loading::isLoading(); }), 0);
        EXPECT_NEAR(static_cast<double>(now() - from), c.shownAfterMs, 17) << c.buildMs;
        EXPECT_GE(stepUntil([] { return shown<TestPage>() != nullptr; }), 0);
    }
}

TEST_F(LoadingTest, MeasuresItsOwnWorkOnTheWallWithoutTheFramesAroundIt) {
    // Every frame takes 5 ms on the wall: the fades and the half second's wait hold more than a hundred of them.
    constexpr auto kFrameWall = std::chrono::milliseconds(5);
    // Its address is the key under which the slow callback is scheduled; the value is not used.
    // The same address is needed again to unschedule it.
    const int kSlowFrames = 0;
    Director::instance().getScheduler().schedule([=](float) { std::this_thread::sleep_for(kFrameWall); }, &kSlowFrames,
                                                 0, false, "slow frames");
    TestPage::buildWallMs = 40;
    const int before = Loading::lastWork().pages;
    Loading::gotoScene(kGameNumberSalad, nullptr);
    EXPECT_GE(stepUntil([] { return shown<TestPage>() != nullptr; }), 0);
    EXPECT_EQ(Loading::lastWork().pages, before + 1);
    EXPECT_GE(Loading::lastWork().milliseconds, 40);
    // The limit lies between the two possible results: the building alone takes 40 ms, while
    // counting the frames around it would add over a hundred times 5 ms, more than 500.
    EXPECT_LT(Loading::lastWork().milliseconds, 400) << "the frames drawn around the building took 500 ms and more";
    // The scheduler outlives this test and holds the address of a local variable, so the callback
    // has to go before the function returns.
    Director::instance().getScheduler().unschedule("slow frames", &kSlowFrames);
}

TEST_F(LoadingTest, APreloadingPageIsBuiltOnlyWhenTheLastFileIsIn) {
    Loading::gotoScene(kGameNumberRice, nullptr);
    untilLoadingShown();
    // Files are still outstanding here and no page has been built. When one is built, the task
    // count has to be down to 0.
    EXPECT_GE(stepUntil([] { return GXLayerJsonPreload::getInstance()->getTaskCount() > 0; }, 30), 0);
    EXPECT_TRUE(TestPage::built.empty());
    EXPECT_GE(stepUntil([] { return !TestPage::built.empty(); }), 0);
    EXPECT_EQ(GXLayerJsonPreload::getInstance()->getTaskCount(), 0);
    EXPECT_GE(stepUntil([] { return shown<TestPage>() != nullptr; }), 0);
}

TEST_F(LoadingTest, TheNewestChangeWinsAndItsPageIsBuiltOnce) {
    Loading::gotoScene(kGameNumberSteak, datum(11));
    step(10);  // still fading into the first loading scene
    Loading::gotoScene(kGameNumberIsland, datum(7));
    EXPECT_GE(stepUntil([] { return shown<TestPage>() != nullptr; }), 0);
    // Two more seconds give the older request time to build its page by mistake; checked at once,
    // a late second build would be missed.
    step(120);
    ASSERT_EQ(TestPage::built.size(), 1u);
    EXPECT_EQ(TestPage::built[0].number, kGameNumberIsland);
    EXPECT_EQ(TestPage::built[0].datum, 7);
    EXPECT_EQ(shown<TestPage>()->getGameNumber(), kGameNumberIsland);

    // Asked again once the first loading layer runs its wait: the older one still builds nothing.
    TestPage::built.clear();
    Loading::gotoScene(kGameNumberSteak, datum(12));
    untilLoadingShown();
    // Three steps are 50 ms, well inside the 100 ms the loading layer waits before it builds, so
    // the older request is overtaken just before its build.
    step(3);
    Loading::gotoScene(kGameNumberSalad, datum(52));
    EXPECT_GE(stepUntil([] { return shown<TestPage>() != nullptr; }), 0);
    step(120);
    ASSERT_EQ(TestPage::built.size(), 1u);
    EXPECT_EQ(TestPage::built[0].number, kGameNumberSalad);
}

TEST_F(LoadingTest, AnUnregisteredNumberOrAMissingPageIsRefusedWithAnErrorLine) {
    test::ErrorLog log;
    Scene* before = running();
    // A number without a loader is refused on the spot: the scene stays, no loading begins, and
    // the error names the number.
    Loading::gotoScene(kGameNumberBbq, nullptr);
    step(60);
    EXPECT_EQ(running(), before);
    EXPECT_FALSE(Loading::isLoading());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], testing::HasSubstr("40"));

    log.errors.clear();
    // This number has a loader that yields no page, so the failure shows later, when the loading
    // layer tries to build, and the error comes from there.
    Loading::gotoScene(kGameNumberSoup, nullptr);
    EXPECT_GE(stepUntil([&log] { return !log.errors.empty(); }), 0);
    EXPECT_THAT(log.errors[0], testing::HasSubstr("SOUP"));
    step(60);
    // The player is not shut in: the way is open for the next change, and the back key works.
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_TRUE(KPToolbar::isBackKeyEnabled());
    Loading::gotoScene(kGameNumberIsland, nullptr);
    EXPECT_GE(stepUntil([] { return shown<TestPage>() != nullptr; }), 0);
    // The count is still one, so the successful change after the failure logged nothing.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(LoadingTest, TheFirstRegistrationOfANumberStays) {
    const PLoader* entry = PLoader::getLoader(kGameNumberIsland);
    ASSERT_NE(entry, nullptr);
    // The addresses are compared, not the numbers, because both entries carry the same number. Had
    // kSecondIsland won, its builder would answer null and the tests that go to this page would
    // get none.
    EXPECT_EQ(entry, &test::kTestIsland);
    EXPECT_EQ(PLoader::getLoader(kGameNumberBbq), nullptr);
}

TEST_F(LoadingTest, TheFigureCallsForFourVoiceLinesAtMost) {
    // Shown without loading anything, so that the figure hops for as long as the test likes.
    Loading* layer = Loading::create(kGameNumberIsland, nullptr, Loading::kPhaseDirect);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getLayout(), nullptr);
    scene()->addChild(layer);
    EXPECT_EQ(layer->getVoiceCounter(), 0);
    step(60 * 6);  // a hop's voice event every 0.8 s: seven of them
    // Six seconds at 0.8 s a hop bring seven voice events, yet the counter stops at the number of
    // voice lines.
    EXPECT_EQ(layer->getVoiceCounter(), Loading::kVoiceLines);
    EXPECT_TRUE(TestPage::built.empty());
}

class SplashTest : public test::PageStage {};

TEST_F(SplashTest, ShowsTheOpeningThreeSecondsAfterItBeganAndTellsTheHost) {
    // Up to three seconds the build time is hidden in the splash: 0 and 2500 ms both end at 3000.
    // A build of 3500 ms is longer than that and sets the time itself.
    struct Case {
        int64_t buildMs;
        int64_t shownAfterMs;
    };
    for (const Case& c : {Case{0, 3000}, Case{2500, 3000}, Case{3500, 3500}}) {
        TestPage::built.clear();
        TestPage::buildMs = c.buildMs;
        _host.clear();
        Scene* splash = Splash::createScene();
        Director::instance().replaceScene(splash);
        // One step lets the splash become the running scene, so the time is counted from its
        // beginning and not from the request.
        step();
        const int64_t began = now();
        const int built = stepUntil([] { return !TestPage::built.empty(); });
        const int later = stepUntil([] { return shown<TestPage>() != nullptr; }, 400);
        EXPECT_GE(built, 0);
        EXPECT_NEAR(static_cast<double>(now() - began), c.shownAfterMs, 34) << c.buildMs;
        // A build that has used up the shortest time must not be followed by another wait: the
        // page appears within one step.
        if (c.buildMs > Splash::kShortestSplashMs) {
            EXPECT_LE(later, 1);
        }
        ASSERT_EQ(TestPage::built.size(), 1u);
        EXPECT_EQ(TestPage::built[0].number, kGameNumberOpening);
        EXPECT_EQ(TestPage::built[0].datum, 0);
        // The host is told once per start. Its calls are cleared at the top of each case, so they
        // do not add up over the loop.
        EXPECT_EQ(_host.callsOf(Splash::kFirstSceneUpAction).size(), 1u);
    }
}

class GameApplicationTest : public test::PageStage {};

TEST_F(GameApplicationTest, ALongAbsenceStartsANewSessionTwoSecondsLater) {
    constexpr int kMoreGameData = 21;
    GXUtils::start("test", 0);
    struct Case {
        int64_t awayMs;
        bool newSession;
    };
    // The two rows sit on both sides of the limit: 29999 ms still resumes the old session, exactly
    // 30000 ms starts a new one.
    for (const Case& c : {Case{29999, false}, Case{30000, true}}) {
        GameApplication app;
        std::vector<std::string> lines;
        // The sink writes into a vector of this loop round, so it is taken off again below before
        // the vector is gone.
        setLogSink([&lines](LogLevel, const std::string& text) { lines.push_back(text); });
        app.applicationDidEnterBackground();
        _clock.skipMilliseconds(c.awayMs);
        app.applicationWillEnterForeground();
        // Clearing after the return to the foreground leaves just the calls of the next two
        // seconds, which is when the new session reports to the host.
        _host.clear();
        step(60 * 2 + 2);
        setLogSink({});
        const bool said = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("session resume less than: 30000") != std::string::npos;
        });
        EXPECT_EQ(said, !c.newSession) << c.awayMs;
        EXPECT_EQ(_host.callsOf(kMoreGameData).size(), c.newSession ? 1u : 0u) << c.awayMs;
    }
}

TEST_F(GameApplicationTest, StartsOnTheSplashScaledToTheScreenWithTheChineseFolderFirst) {
    Settings::instance().open((_folder.path() / "settings.json").string());
    // Search paths and language belong to shared objects and a launch changes them. They are kept
    // here and put back at the end, so that other tests find them as they were.
    const std::vector<std::string> paths = Files::instance().searchPaths();
    const int language = ConfigLanguageSetting::instance()->getCurLanguage();
    struct Case {
        Size frame;
        float width, height;
    };
    // With no borders a 4:3 screen shows the full height and cuts the sides: the two factors part.
    for (const Case& c : {Case{{1363, 768}, 1.0f, 1.0f}, Case{{1024, 768}, 1024.0f / 1363.0f, 1.0f}}) {
        // Each launch starts from the original paths; otherwise the second would search on top of
        // what the first one set.
        Files::instance().setSearchPaths(paths);
        View::Options screen;
        screen.offscreen = true;
        screen.width = static_cast<int>(c.frame.width);
        screen.height = static_cast<int>(c.frame.height);
        std::unique_ptr<View> view = View::create(screen);
        ASSERT_NE(view, nullptr);
        Director::instance().setView(std::move(view));
        GameApplication app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        // Only the width factor drops on the narrower screen: 1024 / 1363 is about 0.75, while the
        // height is the full 768 in both cases.
        EXPECT_NEAR(TO_SCALE_WIDTH, c.width, 1e-3) << c.frame.width;
        EXPECT_NEAR(TO_SCALE_HEIGHT, c.height, 1e-3) << c.frame.width;
        EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), 1);
        const std::vector<std::string> order = Files::instance().searchOrder();
        ASSERT_FALSE(order.empty());
        EXPECT_TRUE(order.front().ends_with("/zh-cn/")) << order.front();
        EXPECT_EQ(GameSaveData::getInstance()->getFoodSaveData().size(), 35u) << "the progress is loaded";
        step(3);
        EXPECT_NE(shown<Splash>(), nullptr);

        // The host's more-games dialog sounds as it opens, closes and is chosen from; any other word is silent.
        const auto played = [](const char* key) {
            // A key counts as played when it has a state and that state holds a sound id; a state
            // alone could belong to a sound that never started.
            const auto& states = Common::sound.playStates();
            const auto found = states.find(key);
            return found != states.end() && found->second->effectId != kNoSoundId;
        };
        EventDispatcher& events = Director::instance().getEventDispatcher();
        std::string word = "opened";
        // The event carries a bare pointer to the characters, so the string has to stay alive and
        // unchanged while the listeners read it.
        events.dispatchCustomEvent("kpMoreGameEvent", word.data());
        EXPECT_FALSE(played("Common:popup") || played("Common:close") || played("Common:button"));
        for (const auto& [text, key] : {std::pair{"show", "Common:popup"}, std::pair{"close", "Common:close"},
                                        std::pair{"selected", "Common:button"}}) {
            word = text;
            events.dispatchCustomEvent("kpMoreGameEvent", word.data());
            EXPECT_TRUE(played(key)) << text;
        }
        // The sounds of this round are forgotten, or the next round would find them and the check
        // that an unknown word is silent would fail.
        Common::sound.clearAllExcept(nullptr);
    }
    ConfigLanguageSetting::instance()->setCurLanguage(language);
    Files::instance().setSearchPaths(paths);
    // The scale factors are shared as well; the design size brings both back to 1.
    GameApplication::setScaleFactors(GameApplication::kDesignWidth, GameApplication::kDesignHeight);
}

}  // namespace
}  // namespace marevo
