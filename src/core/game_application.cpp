/*
 * Brings the game up in a fixed order and follows it into the background and back. Start-up sizes
 * the view, fixes the language, runs the first scene, and then loads sounds and progress. The
 * start and each long absence book a delayed task on the session timer, which asks the store
 * through the framework's utilities. The destructor withdraws pending tasks first, then ends sound
 * and progress, then lets go of the timer.
 */
#include "game_application.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "core/splash.h"
#include "data/common_template.h"
#include "data/config_language_setting.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/events.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/view.h"
#include "framework/utils/gx_utils.h"

#include <string>

namespace marevo {

float TO_SCALE_WIDTH = 1.0f;
float TO_SCALE_HEIGHT = 1.0f;

namespace {

constexpr const char* kPackage = "com.marevo.cooking";
constexpr int kPackageNumber = 0;
constexpr int kChinese = 1;
constexpr const char* kChineseFolder = "zh-cn/";
constexpr const char* kSilentStore = "Huawei_InTouch";
constexpr const char* kAppIdKey = "Google:THIS_APP_ID";
constexpr const char* kStoreUrlKey = "Google:THIS_APP_STORE_URL";
constexpr const char* kRatingMessage = "If you like this game please rate it to keep free updates coming. Thanks!";
constexpr const char* kMoreGameEvent = "kpMoreGameEvent";
constexpr const char* kLogTag = "GXUtils";

std::string storeValue(const char* key) {
    // A key without a row gives empty text, so the callers need no check for null.
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::Tem(key);
    return row ? row->value : std::string();
}

// The event carries its word as a C string. A missing word, or one outside the three below, plays
// nothing.
void onMoreGameEvent(CustomEvent* event) {
    const char* text = static_cast<const char*>(event->getUserData());
    if (!text) return;
    const std::string what = text;
    if (what == "show") {
        Common::sound.play("Common:popup");
    } else if (what == "close") {
        Common::sound.play("Common:close");
    } else if (what == "selected") {
        Common::sound.play("Common:button");
    }
}

}  // namespace

// ---- session tasks ----

void SessionTimer::sessionStart() {
    // The callback holds a plain pointer to this timer, so the task must be withdrawn before the
    // timer is freed; the application's destructor does that by target.
    Director::instance().getScheduler().schedule([this](float dt) { onSessionStartTimer(dt); }, this, 0, 0, kDelay,
                                                 false, "onSessionStartTimer");
}

void SessionTimer::sessionResume() {
    Director::instance().getScheduler().schedule([this](float dt) { onSessionResumeTimer(dt); }, this, 0, 0, kDelay,
                                                 false, "onSessionResumeTimer");
}

void SessionTimer::onSessionStartTimer(float) { askTheStore(); }

void SessionTimer::onSessionResumeTimer(float) { askTheStore(); }

void SessionTimer::askTheStore() {
    // On this store neither the more-games data nor the rating is asked for.
    if (GXUtils::getPlatformStoreName() == kSilentStore) return;
    const std::string appId = storeValue(kAppIdKey);
    GXUtils::updateMoreGameData("", true, appId.c_str());
    GXUtils::checkRatingOnStartup(nullptr, kRatingMessage, storeValue(kStoreUrlKey), false);
}

// ---- the application ----

GameApplication::GameApplication() : _sessionTimer(new SessionTimer()) { _sessionTimer->release(); }

GameApplication::~GameApplication() {
    // The static sound controller and the singletons go before the engine does.
    Director::instance().getScheduler().unscheduleAllForTarget(_sessionTimer.get());
    Common::shutdown();
    _sessionTimer = nullptr;
}

void GameApplication::setScaleFactors(float visibleWidth, float visibleHeight) {
    // A visible width of 1024 gives 1024 / 1363, about 0.75, while a visible height of 768 gives
    // 1. The two factors are independent, so a layout that uses both can stretch.
    TO_SCALE_WIDTH = visibleWidth / kDesignWidth;
    TO_SCALE_HEIGHT = visibleHeight / kDesignHeight;
}

bool GameApplication::applicationDidFinishLaunching() {
    Director& director = Director::instance();
    View* view = director.getView();
    // Nothing has been started yet at this point, so refusing leaves nothing to undo.
    if (!view) {
        logError("the game has no view to start in");
        return false;
    }
    // The engine draws in 2-D only and steps 60 times a second, and shows no statistics.
    view->setDesignResolutionSize(Size(kDesignWidth, kDesignHeight), ResolutionPolicy::NoBorder);
    // Read after the design resolution is set, because the visible size depends on that resolution
    // and its policy.
    const Size visible = director.getVisibleSize();
    setScaleFactors(visible.width, visible.height);

    ConfigLanguageSetting::instance()->setCurLanguage(kChinese);
    // The language is read back, so the Chinese folder is searched only when the setting took.
    if (ConfigLanguageSetting::instance()->getCurLanguage() == kChinese) {
        Files::instance().addSearchPrefix(kChineseFolder);
    }

    director.runWithScene(Splash::createScene());
    GXUtils::start(kPackage, kPackageNumber);
    GXUtils::randomize();
    _sessionTimer->sessionStart();
    Common::loadCommonEffect();
    GameSaveData::getInstance()->init();

    GXUtils::setMoreGameEventCallbackEnabled();
    director.getEventDispatcher().addCustomEventListener(kMoreGameEvent, onMoreGameEvent);
    logDebug("{}: {}: {}", kLogTag, "applicationDidFinishLaunching", "-- APP TARGET Google --");
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
    GXUtils::pauseSound3x();
    _backgroundTime = GXUtils::millisecond();
}

void GameApplication::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    GXUtils::resumeSound();
    const int64_t elapsed = GXUtils::millisecond() - _backgroundTime;
    // An absence of 30000 ms is already a new session, one of 29999 ms is not. Only the first
    // books another store task; the framework is told of the return in both cases.
    if (elapsed >= kSessionResumeMs) {
        _sessionTimer->sessionResume();
        GXUtils::onAppResume(true);
    } else {
        logDebug("{}: {}: {} {}", kLogTag, "applicationWillEnterForeground",
                 "session resume less than:", kSessionResumeMs);
        GXUtils::onAppResume(false);
    }
}

}  // namespace marevo
