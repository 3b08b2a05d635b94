// The road to the host: calls out by action number, answers in, and the work that they defer to the main thread.
#include "framework/bridge/gx_host.h"
#include "framework/bridge/gx_utils_timer.h"
#include "framework/utils/gx_utils.h"

#include "engine/input/event_dispatcher.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

#include <optional>
#include <utility>

namespace marevo {
namespace {

// An answer with this value, whatever its action, asks for the unused textures to be dropped.
constexpr int kPurgeTexturesValue = 15;

enum Answer {
    kAnswerQuit = 16,
    kAnswerRelayEvent = 56,
    kAnswerMoreGameShow = 68,
    kAnswerMoreGameClose = 69,
    kAnswerMoreGameSelected = 70,
    kAnswerResumeSound = 76,
    kAnswerPauseSound = 94,
    kAnswerResumeSound2 = 95,
};

constexpr float kEventDelay = 0.1f;
constexpr const char* kMoreGameEvent = "kpMoreGameEvent";
constexpr const char* kAnswerTimerKey = "_utilsTimerAnswer";

struct Bridge {
    GXHost* host = nullptr;
    GXJavaCallback pending;
    int lastCallbackAction = 0;
    // The answer that the dispatcher looks at.
    int lastValue = 0;
    int lastAction = 0;
    std::string lastText;
    // The answer that waits for the next frame's callback owns its copy: an answer handled in between cannot take it.
    std::optional<std::pair<int, std::string>> waiting;
    GXUtilsTimer* timer = nullptr;  // lives as long as the process
    int delayCount = 0;
};

Bridge& bridge() {
    static Bridge state;
    return state;
}

void postMoreGameEvent(const char* what) {
    GXUtils::delayExecute(kEventDelay, [what](float) {
        Director::instance().getEventDispatcher().dispatchCustomEvent(kMoreGameEvent, const_cast<char*>(what));
    });
}

// "name,value": the value may hold further commas. Without a name, nothing is posted.
void relayEvent(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0) return;
    std::string value = text.substr(comma + 1);
    Director::instance().getEventDispatcher().dispatchCustomEvent(text.substr(0, comma), &value);
}

}  // namespace

// ---- The timer ----

GXUtilsTimer* GXUtilsTimer::shared() {
    Bridge& state = bridge();
    if (!state.timer) state.timer = new GXUtilsTimer;  // its one reference is never given back
    return state.timer;
}

void GXUtilsTimer::delayExecute(float delay, Work work) { shared()->execute(delay, std::move(work)); }

void GXUtilsTimer::execute(float delay, Work work) {
    const int n = ++bridge().delayCount;
    Director::instance().getScheduler().schedule(std::move(work), this, 0, 0, delay, false, delayKey(n));
}

void GXUtilsTimer::start() {
    Director::instance().getScheduler().scheduleOnce([this](float seconds) { onTimer(seconds); }, this, 0,
                                                     kAnswerTimerKey);
}

void GXUtilsTimer::onTimer(float) {
    Bridge& state = bridge();
    std::optional<std::pair<int, std::string>> answer = std::exchange(state.waiting, std::nullopt);
    if (!answer || !state.pending) return;
    // The callback may register another one while it runs.
    const GXJavaCallback callback = state.pending;
    callback(answer->first, answer->second.c_str());
}

std::string GXUtilsTimer::delayKey(int n) { return GXUtils::stringAddInt("_utilsTimer", n, 1); }

int GXUtilsTimer::delayCount() { return bridge().delayCount; }

// ---- Calls out ----

void GXUtils::setHost(GXHost* host) { bridge().host = host; }

void GXUtils::callaction_void(int action, const std::string& text) {
    if (GXHost* host = bridge().host) host->actionVoid(action, text);
}

void GXUtils::callaction_void_callback(int action, int value, const std::string& text, GXJavaCallback callback) {
    Bridge& state = bridge();
    state.pending = std::move(callback);
    state.lastCallbackAction = action;
    if (state.host) state.host->actionVoidCallback(action, value, text);
}

std::string GXUtils::callaction_retstr(int action, const char* text) {
    GXHost* host = bridge().host;
    if (!host) return {};
    return host->actionRetString(action, text ? text : "").value_or("");
}

void GXUtils::clearActionCallback() { bridge().pending = nullptr; }

int GXUtils::getLastActionCallbackType() { return bridge().lastCallbackAction; }

// ---- Answers in ----

void GXUtils::receiveAnswer(int value, const std::string& text, int action) {
    if (value == kPurgeTexturesValue) {
        TextureCache::instance().removeUnusedTextures();
        return;
    }
    if (action == kAnswerRelayEvent) {
        relayEvent(text);
        return;
    }
    Bridge& state = bridge();
    state.lastValue = value;
    state.lastAction = action;
    state.lastText = text;
    if (handleActionCallback()) {
        state.lastText.clear();
        return;
    }
    if (!state.pending) return;  // nobody waits for it
    // Of two answers before the next frame, the later one reaches the callback.
    state.waiting.emplace(value, std::move(state.lastText));
    state.lastText.clear();
    GXUtilsTimer::shared()->start();
}

std::string GXUtils::answerQuestion(int) { return {}; }

bool GXUtils::handleActionCallback() {
    switch (bridge().lastAction) {
        case kAnswerQuit:
            if (View* view = Director::instance().getView()) view->requestQuit();
            return true;
        case kAnswerMoreGameShow: postMoreGameEvent("show"); return true;
        case kAnswerMoreGameClose: postMoreGameEvent("close"); return true;
        case kAnswerMoreGameSelected: postMoreGameEvent("selected"); return true;
        case kAnswerResumeSound:
        case kAnswerResumeSound2: resumeGameSound(); return true;
        case kAnswerPauseSound: pauseGameSound(); return true;
        default: return false;
    }
}

void GXUtils::delayExecute(float delay, std::function<void(float)> work) {
    GXUtilsTimer::delayExecute(delay, std::move(work));
}

// ---- Design points and device pixels ----

namespace {

float alignedPixel(float design, float scale, float origin, int alignment) {
    switch (alignment) {
        case kGXAlignmentOrigin: return design * scale + origin;
        case kGXAlignmentTwice: return design * scale + 2 * origin;
        default: return design * scale;
    }
}

}  // namespace

int GXUtils::design2RuntimeX(float x, int alignment) {
    const View* view = Director::instance().getView();
    if (!view) return static_cast<int>(x);
    return static_cast<int>(alignedPixel(x, view->getScaleX(), view->getViewPortRect().origin.x, alignment));
}

int GXUtils::design2RuntimeY(float y, int alignment) {
    const View* view = Director::instance().getView();
    if (!view) return static_cast<int>(y);
    return static_cast<int>(alignedPixel(y, view->getScaleY(), view->getViewPortRect().origin.y, alignment));
}

int GXUtils::design2RuntimeW(float w) {
    const View* view = Director::instance().getView();
    return static_cast<int>(view ? w * view->getScaleX() : w);
}

int GXUtils::design2RuntimeH(float h) {
    const View* view = Director::instance().getView();
    return static_cast<int>(view ? h * view->getScaleY() : h);
}

float GXUtils::runtime2DesignW(float w) {
    const View* view = Director::instance().getView();
    return view ? w / view->getScaleX() : w;
}

float GXUtils::runtime2DesignH(float h) {
    const View* view = Director::instance().getView();
    return view ? h / view->getScaleY() : h;
}

}  // namespace marevo
