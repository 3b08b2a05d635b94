/*
 * Checks both directions of the bridge between the game and its host: the numbered calls with
 * packed texts that go out, and the answers that come back through receiveAnswer. The recording
 * host keeps each call and can be given answers or replies to send. Some answers are handled
 * inside receiveAnswer; others wait in a single place until a frame hands them to the one
 * registered callback. Host and callback are static state of GXUtils, so the fixture sets the host
 * before a test and clears both after it.
 */
#include "framework/bridge/gx_utils_timer.h"
#include "framework/bridge/kp_local_notification.h"
#include "framework/bridge/recording_host.h"
#include "framework/utils/gx_utils.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scheduler.h"
#include "support/engine_stage.h"

#include <optional>

namespace marevo {
namespace {

// Keeps its own copy of the text, so the checks don't depend on how long the callback's pointer
// stays valid.
struct Answer {
    int value;
    std::string text;
};

class Bridge : public test::EngineStage {
protected:
    void SetUp() override {
        EngineStage::SetUp();
        GXUtils::setHost(&host);
    }
    // The host is a member of the fixture and the callback captures the fixture, so GXUtils has to
    // let go of both before the fixture is destroyed.
    void TearDown() override {
        GXUtils::setHost(nullptr);
        GXUtils::clearActionCallback();
        EngineStage::TearDown();
    }
    // Registers a callback that keeps what reaches it.
    void listen(int action = 3) {
        // The action number given here does not filter answers: a callback registered under 3 also
        // receives an answer that arrives under 30.
        GXUtils::callaction_void_callback(action, 0, "", [this](int value, const char* text) {
            heard.push_back({value, text});
        });
    }
    bool quitAsked() const { return Director::instance().getView()->shouldQuit(); }

    RecordingHost host;
    std::vector<Answer> heard;
};

TEST_F(Bridge, AnUnhandledAnswerReachesTheCallbackAtTheNextFrameAndAgainLater) {
    listen();
    GXUtils::receiveAnswer(1, "yes", 3);
    EXPECT_TRUE(heard.empty());
    step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].value, 1);
    EXPECT_EQ(heard[0].text, "yes");
    // The callback stays registered.
    GXUtils::receiveAnswer(2, "again", 3);
    step();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].text, "again");
}

// Three steps are run, not one, so that a queued first answer would have time to show up.
TEST_F(Bridge, OfTwoAnswersBeforeAFrameTheLaterOneWins) {
    listen();
    GXUtils::receiveAnswer(1, "first", 3);
    GXUtils::receiveAnswer(2, "second", 3);
    step(3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].value, 2);
    EXPECT_EQ(heard[0].text, "second");
}

TEST_F(Bridge, AHandledAnswerInBetweenLeavesTheWaitingAnswerWhole) {
    listen();
    GXUtils::receiveAnswer(7, "a picture of the soup", 30);
    // This answer has value 0 and an empty text. If it were stored before being recognised, it
    // would wipe the 7 and the text that are still waiting.
    GXUtils::receiveAnswer(0, "", 94);  // handled at once
    step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].value, 7);
    EXPECT_EQ(heard[0].text, "a picture of the soup");
}

TEST_F(Bridge, WithoutACallbackAnAnswerIsDropped) {
    // The order is the point: the answer comes before anyone listens, and a callback registered
    // afterwards must not receive it.
    GXUtils::receiveAnswer(1, "nobody", 3);
    listen();
    step(2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Bridge, AMessageBoxDropsTheWaitingCallback) {
    listen();
    GXUtils::showMessage("hello");
    GXUtils::receiveAnswer(1, "late", 3);
    step(2);
    EXPECT_TRUE(heard.empty());
    // 7 is the action number under which showMessage goes to the host, so the box has replaced the
    // type left by listen().
    EXPECT_EQ(GXUtils::getLastActionCallbackType(), 7);
}

TEST_F(Bridge, ValueFifteenOnlyDropsUnusedTextures) {
    listen();
    TextureCache::instance().addImage(test::solidImage(4, 4, {255, 0, 0, 255}), "unused");
    // The step lets temporary references go. The check after it proves that a frame alone does not
    // evict the texture, so the later removal is the work of the answer.
    step();  // nothing but the cache holds it now
    ASSERT_NE(TextureCache::instance().getTextureForKey("unused"), nullptr);
    // Under action 16 the value decides: 15 purges textures within the call, while 0 asks the
    // program to quit.
    GXUtils::receiveAnswer(15, "", 16);
    EXPECT_EQ(TextureCache::instance().getTextureForKey("unused"), nullptr);
    step(2);
    EXPECT_FALSE(quitAsked());
    EXPECT_TRUE(heard.empty());
}

TEST_F(Bridge, QuitAndTheSoundAnswersAreHandledAtOnce) {
    listen();
    for (int action : {94, 76, 95}) GXUtils::receiveAnswer(0, "", action);
    EXPECT_FALSE(quitAsked());
    GXUtils::receiveAnswer(0, "", 16);
    EXPECT_TRUE(quitAsked());
    step(2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Bridge, ANamedEventIsRelayedWithItsValue) {
    struct Case {
        const char* text;
        std::optional<std::string> posted;  // the value that "alpha" hears
    };
    // The text is split at its first comma, name before and value after, so later commas stay in
    // the value. An empty value still posts the event, while a missing comma or an empty name
    // posts nothing to this listener. The optional keeps an empty value apart from no event.
    const Case cases[] = {{"alpha,beta,gamma", "beta,gamma"}, {"alpha,", ""}, {",alpha", {}}, {"alpha", {}}};
    for (const Case& c : cases) {
        std::optional<std::string> posted;
        CustomListener* listener = Director::instance().getEventDispatcher().addCustomEventListener(
            "alpha", [&](CustomEvent* event) { posted = *static_cast<std::string*>(event->getUserData()); });
        GXUtils::receiveAnswer(0, c.text, 56);
        // The listener refers to a variable of this loop round and must go before the round ends.
        // No step is needed first, as the event is posted within receiveAnswer.
        Director::instance().getEventDispatcher().removeEventListener(listener);
        EXPECT_EQ(posted, c.posted) << c.text;
    }
}

TEST_F(Bridge, MoreGameAnswersPostTheirEventATenthOfASecondLater) {
    std::vector<std::string> events;
    // The user data is a plain character pointer here, unlike the string object that the relayed
    // named events carry.
    Director::instance().getEventDispatcher().addCustomEventListener(
        "kpMoreGameEvent", [&](CustomEvent* event) { events.emplace_back(static_cast<char*>(event->getUserData())); });
    GXUtils::receiveAnswer(0, "", 68);
    GXUtils::receiveAnswer(0, "", 69);
    GXUtils::receiveAnswer(0, "", 70);
    // Five steps are about 0.083 s and seven about 0.117 s, on either side of the 0.1 s delay.
    step(5);  // 5/60 s
    EXPECT_TRUE(events.empty());
    step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "close", "selected"}));
}

TEST_F(Bridge, DelayedCallsAreNumberedFromOne) {
    // The counter is shared by the whole process, so the test counts on from its current value.
    // Separate keys let two pending calls with the same delay both run instead of one replacing
    // the other.
    const int before = GXUtilsTimer::delayCount();
    EXPECT_EQ(GXUtilsTimer::delayKey(1), "_utilsTimer1");
    int ran = 0;
    GXUtils::delayExecute(1, [&](float) { ++ran; });
    GXUtils::delayExecute(1, [&](float) { ++ran; });
    Scheduler& scheduler = Director::instance().getScheduler();
    EXPECT_TRUE(scheduler.isScheduled(GXUtilsTimer::delayKey(before + 1), GXUtilsTimer::shared()));
    EXPECT_TRUE(scheduler.isScheduled(GXUtilsTimer::delayKey(before + 2), GXUtilsTimer::shared()));
    step(61);
    EXPECT_EQ(ran, 2);
}

TEST_F(Bridge, AScriptedReplyArrivesAtTheNextStep) {
    host.reply(3, {1, "yes", 3});
    // The 9 travels as the call's value, and title and question are joined by a bar into one text.
    GXUtils::showMessageYesNo("Title", "Cook again?", 9, [this](int value, const char* text) {
        heard.push_back({value, text});
    });
    ASSERT_EQ(host.callsOf(3).size(), 1u);
    EXPECT_EQ(host.callsOf(3)[0].value, 9);
    EXPECT_EQ(host.callsOf(3)[0].text, "Title|Cook again?");
    step();  // the reply lands
    EXPECT_TRUE(heard.empty());
    step();  // and reaches the callback a frame later
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].text, "yes");
}

TEST_F(Bridge, QuestionsWithoutAnAnswerGiveTheEmptyText) {
    EXPECT_EQ(GXUtils::callaction_retstr(18, nullptr), "");
    EXPECT_EQ(host.calls().back().text, "");  // a null text goes as the empty one
    host.answer(18, "1.0.0");
    EXPECT_EQ(GXUtils::callaction_retstr(18, ""), "1.0.0");
    // With no host set, a question must still return an empty text rather than fail.
    GXUtils::setHost(nullptr);
    EXPECT_EQ(GXUtils::callaction_retstr(18, ""), "");
    EXPECT_EQ(GXUtils::answerQuestion(5), "");
}

// An empty answer is not kept, so the second question goes to the host again. The first real
// answer is kept: the later change to Android is not seen, and the host counts two questions in
// all.
TEST_F(Bridge, TheDeviceTypeIsAskedUntilItIsKnown) {
    EXPECT_FALSE(GXUtils::isSmallScreen());
    host.answer(33, "iPhone6");
    EXPECT_TRUE(GXUtils::isSmallScreen());
    host.answer(33, "Android");
    EXPECT_EQ(GXUtils::getDeviceType(), "iPhone6");
    EXPECT_EQ(host.callsOf(33).size(), 2u);
}

TEST_F(Bridge, ServicesSendTheirTextsInTheirFormats) {
    // The expected sizes use the same conversion as the call, because the pixel count depends on
    // the current view.
    const int width = GXUtils::design2RuntimeW(74), height = GXUtils::design2RuntimeH(74);
    struct Case {
        std::function<void()> call;
        int action;
        std::string text;
    };
    // Null parts are treated differently by format. In the mail and notification texts they stay
    // as empty fields with their separators, while a trailing null in the analytics event or the
    // three-button box disappears along with its separator. Flags are written as 0 or 1, and
    // floats with six decimals.
    const Case cases[] = {
        {[] { GXUtils::checkRatingOnStartup(nullptr, "Rate us", "store://x", false); }, 22, ",Rate us,store://x,0"},
        {[] { GXUtils::showMoreGameButton(-1, -1, 74, 74, "cfg", "search", 0, '1'); }, 19,
         "-1,-1," + std::to_string(width) + "," + std::to_string(height) + ",1,cfg,search"},
        {[] { GXUtils::sharePhoto("/p/shot.jpg", "", nullptr); }, 8, "|/p/shot.jpg|"},
        {[] { GXUtils::sharePhoto("/p/shot.jpg", "hi", "app"); }, 8, "app|/p/shot.jpg|hi"},
        {[] { GXUtils::umengEvent("pigLevel", "3", "x", nullptr); }, 43, "pigLevel,3,x"},
        {[] { GXUtils::umengEvent1("story", "2"); }, 43, "story,2"},
        {[] { GXUtils::sendEMail("a@b", nullptr, "body", nullptr); }, 2, "a@b||body|"},
        {[] { GXUtils::showMessage("Oops", "slot"); }, 7, "Oops|slot"},
        {[] { GXUtils::showMessage3Button(nullptr, "Keep?", "Yes", "No", nullptr, 0, {}); }, 27, "|Keep?|Yes|No"},
        {[] { GXUtils::selectPhotoFromDeviceAlbum(0, {}, true); }, 30, "|0|0|0|0|0|OPEN_ALBUM,1"},
        {[] { GXUtils::talkingStartRecord(1, 2.5f, 3, true, 4, 0, {}); }, 45, "1.000000,2.500000,3.000000,1,4.000000"},
        {[] { GXUtils::addLocalNotification("Dinner!", 60, false, nullptr); }, 50, "Dinner!|60.000000|0|"},
        {[] { GXUtils::showForParentDialog("id", "url"); }, 63, "id|url"},
        {[] { GXUtils::showMoreGameDialog("a", "b"); }, 25, "a,b"},
        {[] { KPLocalNotification::registerForNotifications(); }, 123, ""},
    };
    for (const Case& c : cases) {
        // Clearing makes front() the first call of this case. Later calls are not compared, since
        // a service may send more than one, as the rating prompt does.
        host.clear();
        c.call();
        ASSERT_FALSE(host.calls().empty()) << c.text;
        EXPECT_EQ(host.calls().front().action, c.action) << c.text;
        EXPECT_EQ(host.calls().front().text, c.text);
    }
}

TEST_F(Bridge, ARatingPromptIsFollowedByItsAnalyticsEvent) {
    GXUtils::promptForRating(nullptr, "m", "l", true);
    ASSERT_EQ(host.calls().size(), 2u);
    EXPECT_EQ(host.calls()[0].action, 23);
    EXPECT_EQ(host.calls()[0].text, ",m,l,1");
    EXPECT_EQ(host.calls()[1].action, 43);
    EXPECT_EQ(host.calls()[1].text, "initiativeRate");
}

TEST_F(Bridge, MoreGameDataNeedsAnApplicationIdAndAStart) {
    GXUtils::updateMoreGameData("", true, "debug_appid");
    ASSERT_EQ(host.callsOf(7).size(), 1u);
    EXPECT_EQ(host.callsOf(7)[0].text, "ERROR|please set APPID");
    EXPECT_TRUE(host.callsOf(21).empty());  // not started: the program ends instead
    EXPECT_TRUE(quitAsked());
    GXUtils::start("marevo", 0);
    // Once start() has run, the same empty first argument is accepted, and the null last one
    // becomes an empty field.
    GXUtils::updateMoreGameData("", true, nullptr);
    ASSERT_EQ(host.callsOf(21).size(), 1u);
    EXPECT_EQ(host.callsOf(21)[0].text, ",1,");
}

TEST_F(Bridge, DesignPointsBecomeDevicePixelsByAlignment) {
    View::Options options;
    options.offscreen = true;
    options.width = 1024;  // narrower than the design: the no-border viewport starts left of the frame
    options.height = 768;
    Director::instance().setView(View::create(options));
    const View* view = Director::instance().getView();
    ASSERT_NE(view, nullptr);
    const float origin = view->getViewPortRect().origin.x;
    // With an origin of 0 the three alignments would give equal results and the checks below would
    // prove nothing.
    ASSERT_LT(origin, 0);
    // Alignment 0 adds the viewport origin once, 1 leaves it out and 2 adds it twice. The cast
    // covers the whole sum, because truncating the parts separately could be a pixel off.
    EXPECT_EQ(GXUtils::design2RuntimeX(100, 0), static_cast<int>(100 * view->getScaleX() + origin));
    EXPECT_EQ(GXUtils::design2RuntimeX(100, 1), static_cast<int>(100 * view->getScaleX()));
    EXPECT_EQ(GXUtils::design2RuntimeX(100, 2), static_cast<int>(100 * view->getScaleX() + 2 * origin));
    EXPECT_FLOAT_EQ(GXUtils::runtime2DesignW(static_cast<float>(GXUtils::design2RuntimeW(200))), 200);
}

}  // namespace
}  // namespace marevo
