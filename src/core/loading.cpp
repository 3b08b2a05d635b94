/*
 * Changes the page by way of a loading scene. A request looks its page up in the registry, builds
 * a Loading layer and fades to it; once that fade is over, the layer frees old resources, preloads
 * new ones, builds the page and fades on to it. Requests are numbered, and a layer whose number is
 * no longer the latest gives up at its next step. The static loading flag and the toolbar's back
 * key are switched together, from the request until the page is handed over or fails to build.
 */
#include "core/loading.h"

#include "core/common.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/listeners.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transition.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/skeleton/gx_skeleton_data_cache.h"
#include "framework/utils/gx_utils.h"

#include <fmt/core.h>

namespace marevo {
namespace {

constexpr const char* kStartEvent = "AsyncPreloadStartNotification";
constexpr const char* kCompleteEvent = "AsyncPreloadCompleteNotification";
constexpr const char* kRunnerLayer = "loadingLayer";
constexpr const char* kRunner = "loading";
constexpr const char* kVoiceFormat = "P107:00{}";
constexpr int kChangeThroughLoading = 2;

// The content becomes a child of the scene, which then keeps it alive. Each page gets a physics
// world of its own.
Scene* sceneWithWorld(Node* content) {
    Scene* scene = Scene::create();
    scene->setPhysics(PhysicsWorld::create());
    scene->addChild(content);
    return scene;
}

std::string voiceKey(int line) { return fmt::format(kVoiceFormat, line); }

constexpr const char* kWaitForFade = "Loading::waitForFade";
// Only its address matters: with the name above it identifies the waiting callback to the
// scheduler.
const int kWaitTarget = 0;
// Holds the scene that waits for a running fade; nothing else owns it in that time. There is one
// place, so the newest request wins.
RefPtr<Scene> waitingScene;

// A fade that a newer one replaces halfway still hands its own scene to the director when it ends, so a change asked
// for during a fade starts once that fade is over.
void fadeInto(Scene* scene) {
    Director& director = Director::instance();
    Scheduler& scheduler = director.getScheduler();
    // Drops an earlier waiter first, or its scene could still be shown after this newer one.
    scheduler.unschedule(kWaitForFade, &kWaitTarget);
    waitingScene = nullptr;
    if (!director.isInTransition()) {
        director.replaceScene(FadeTransition::create(Loading::kFadeSeconds, scene));
        return;
    }
    waitingScene = scene;
    // An interval of 0 checks on every frame until the director is free.
    scheduler.schedule(
        [](float) {
            Director& director = Director::instance();
            if (director.isInTransition()) return;
            director.getScheduler().unschedule(kWaitForFade, &kWaitTarget);
            // Moving the scene out empties the shared slot, while the local reference keeps the
            // scene alive until the director has it.
            const RefPtr<Scene> next = std::move(waitingScene);
            director.replaceScene(FadeTransition::create(Loading::kFadeSeconds, next.get()));
        },
        &kWaitTarget, 0, false, kWaitForFade);
}

}  // namespace

// ---- the registry ----

std::map<GameNumber, const PLoader*>& PLoader::registry() {
    // Made at first use, so a loader constructed during the static initialisation of another
    // source file finds the map ready. It holds plain pointers, so a registered loader must stay
    // alive.
    static std::map<GameNumber, const PLoader*> entries;
    return entries;
}

PLoader::PLoader(GameNumber number, CreateFunction create, PreloadFunction preload, Entry entry)
    : _number(number), _create(create), _preload(preload) {
    // A replacing entry overwrites, while an ordinary one never displaces what is there. The
    // replacement therefore wins whichever of the two registers first.
    if (entry == kReplaces) {
        registry()[number] = this;
    } else {
        registry().emplace(number, this);
    }
}

const PLoader* PLoader::getLoader(GameNumber number) {
    const auto found = registry().find(number);
    return found == registry().end() ? nullptr : found->second;
}

// ---- the change of page ----

bool Loading::s_isLoading = false;
int Loading::s_loadingType = kChangeThroughLoading;
int Loading::s_lastRequest = 0;
Loading::Work Loading::s_lastWork;

void Loading::gotoScene(GameNumber number, void* datum) {
    // Marking the states matters as well as stopping the sounds: a key still waiting for its delay
    // would otherwise be started by the controller's tick during the change.
    for (const auto& [key, state] : Common::sound.playStates()) {
        state->paused = false;
        state->state = ConParam::kDone;
    }
    GXUtils::stopAllEffect();
    GXUtils::stopBackgroundMusic();
    s_loadingType = kChangeThroughLoading;
    gotoPhase(number, datum, kPhasePreload);
}

void Loading::gotoPhase(GameNumber number, void* datum, Phase phase) {
    // Refused before anything changes: a page that does not exist would leave the player on a loading scene.
    if (!PLoader::getLoader(number)) {
        logError("no page is registered under the number {}", static_cast<int>(number));
        return;
    }
    // Only a direct change waits for the one under way; a change through the loading scene replaces it.
    if (phase == kPhaseDirect && s_isLoading) return;
    // From here until showNextScene, or until the page fails to build, direct changes are refused
    // and the back key is off.
    s_isLoading = true;
    KPToolbar::setBackKeyEnabled(false);
    Loading* layer = create(number, datum, phase);
    if (!layer) return;
    fadeInto(sceneWithWorld(layer));
}

// Null means that the number has no create function or that the function built nothing; both are
// logged, and callers must check.
Node* Loading::createNextSceneNode(GameNumber number, void* datum) {
    const PLoader* loader = PLoader::getLoader(number);
    if (!loader || !loader->getCreateSceneSelector()) {
        logError("no page is registered under the number {}", static_cast<int>(number));
        return nullptr;
    }
    Node* node = loader->getCreateSceneSelector()(datum);
    if (!node) logError("the page {} could not be built", Common::getGameName(number));
    return node;
}

Scene* Loading::createNextScene(GameNumber number, void* datum) {
    Node* node = createNextSceneNode(number, datum);
    return node ? sceneWithWorld(node) : nullptr;
}

// ---- the loading layer ----

Loading* Loading::create(GameNumber number, void* datum, Phase phase) {
    // The layer is released by the autorelease pool unless a parent takes it, so the caller must
    // add it to a scene at once.
    auto* layer = new Loading();
    if (layer->init(number, datum, phase)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Loading::init(GameNumber number, void* datum, Phase phase) {
    if (!GXLayer::init()) return false;
    _number = number;
    _datum = datum;
    _phase = phase;
    _startTime = 0;
    _voiceCounter = 0;
    _voiceFlag = true;
    // Taking the next number makes this layer the current one; a layer still at work for an
    // earlier request finds itself outdated at its next check.
    _request = ++s_lastRequest;

    // While it is shown, no touch reaches anything beneath it.
    const Size window = Director::instance().getWinSize();
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect(Rect(0, 0, window.width, window.height), true);

    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) {
        logError("the loading scene has no layout {}", kLayoutFile);
        return true;  // the change goes on without the figure
    }
    // Without this the anchor would not shift the layout, and it would not stand centred on the
    // window's bottom edge.
    _layout->setIgnoreAnchorPointForPosition(false);
    _layout->setAnchorPoint(Vec2(0.5f, 0));
    _layout->setPosition(Vec2(window.width * 0.5f, 0));
    const Vec2 origin = Director::instance().getVisibleOrigin();
    const Size visible = Director::instance().getVisibleSize();
    if (GXLayer* runnerLayer = _layout->getSubLayer(kRunnerLayer)) {
        // With a visible area that begins at 100 and is 800 wide, the runner's layer is put at x =
        // 900 in the layout.
        runnerLayer->setPosition(Vec2(origin.x + visible.width, 0));
    } else {
        logError("{} has no layer {}", kLayoutFile, kRunnerLayer);
    }
    _skeleton = _layout->getSubSkeleton(kRunner);
    if (_skeleton) {
        _skeleton->setListener(AnimationEventType::Event, [this](const AnimationEvent&) { onSkeletonEvent(); });
    } else {
        // Without the skeleton no events come and no voice line is spoken, but the change of page
        // does not depend on it.
        logError("{} has no skeleton {}", kLayoutFile, kRunner);
    }
    addChild(_layout);
    return true;
}

void Loading::onSkeletonEvent() {
    if (_voiceCounter < kVoiceLines && _voiceFlag) {
        const std::string key = voiceKey(_voiceCounter + 1);
        if (ConfigDataTemplate<SoundTemplate>::Tem(key)) Common::sound.play(key);
        ++_voiceCounter;
    }
}

void Loading::onEnterTransitionDidFinish() {
    GXLayer::onEnterTransitionDidFinish();
    // Waiting for the end of the fade keeps the heavy work out of the animation.
    if (_phase == kPhasePreload) doLoading();
}

void Loading::doLoading() {
    // The shortest display time counts from here, while the measured work starts only after the
    // release delay.
    _startTime = GXUtils::millisecond();
    runAction(Sequence::create({DelayTime::create(kReleaseDelay), CallFunc::create([this] {
                                    // A newer request may have come in during the delay; its own
                                    // layer then does the work.
                                    if (!isCurrentRequest()) return;
                                    _workStart = std::chrono::steady_clock::now();
                                    // Releasing must come before loading, or the purge could throw
                                    // out what was just preloaded.
                                    releaseResources();
                                    loadNextSceneResources();
                                    loadNextSceneSound();
                                })}));
}

void Loading::purgeUnusedData() {
    GXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    Director::instance().purgeCachedData();
}

void Loading::releaseResources() {
    GXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    GXUtils::releaseLastScreenShot();
    Director::instance().purgeCachedData();
    // The null ends the key list at once, so no key is kept: every play state and registered file
    // is dropped.
    Common::sound.clearAllExcept(nullptr);
}

void Loading::loadNextSceneResources() {
    const PLoader* loader = PLoader::getLoader(_number);
    if (loader && loader->getAsyncLoadSceneSelector()) {
        _pendingTasks = 0;
        EventDispatcher& events = Director::instance().getEventDispatcher();
        // Leftover listeners would count each event twice.
        removeListeners();
        // Both listeners must be in place before the preload is called, as it may send its first
        // events during that call. Two starts raise the count to 2, and the second completion
        // brings it to 0 and builds the page.
        _startListener = events.addCustomEventListener(kStartEvent, [this](CustomEvent*) { ++_pendingTasks; });
        _completeListener = events.addCustomEventListener(kCompleteEvent, [this](CustomEvent*) {
            // Counted without looking at the data: every preload heard while loading counts.
            if (--_pendingTasks == 0) createAndShowNextScene();
        });
        loader->getAsyncLoadSceneSelector()();
        // With tasks still open, the completion listener carries on. Otherwise the page is built
        // right away, which also covers a page without a preload.
        if (GXLayerJsonPreload::getInstance()->getTaskCount() > 0) return;
    }
    createAndShowNextScene();
}

// Runs after releaseResources, which has emptied the sound controller, common sounds included.
void Loading::loadNextSceneSound() { Common::loadCommonEffect(); }

void Loading::createAndShowNextScene() {
    // One page per change, and none for a change that a newer one has replaced.
    if (_pageBuilt || !isCurrentRequest()) return;
    // Set before the page is built, so a completion event that arrives meanwhile, or the direct
    // call after the preload, cannot build a second one.
    _pageBuilt = true;
    // The reference, copied into the delayed callback below, keeps the page alive while it has no
    // parent.
    RefPtr<Node> node(createNextSceneNode(_number, _datum));
    const std::chrono::duration<double, std::milli> work = std::chrono::steady_clock::now() - _workStart;
    // Covers releasing, preloading and building, in milliseconds; a page that failed to build
    // counts too.
    s_lastWork = {s_lastWork.pages + 1, work.count()};
    if (!node) {
        // Nothing to show: leave the way open for the next change.
        s_isLoading = false;
        KPToolbar::setBackKeyEnabled(true);
        return;
    }
    const int64_t elapsed = GXUtils::millisecond() - _startTime;
    if (elapsed >= kShortestLoadingMs) {
        showNextScene(node.get());
        return;
    }
    // The rest of the shortest display time, in seconds: with 700 ms still to go the wait is 0.7.
    const float wait = static_cast<float>(_startTime + kShortestLoadingMs - GXUtils::millisecond()) / 1000.0f;
    runAction(
        Sequence::create({DelayTime::create(wait), CallFunc::create([this, node] { showNextScene(node.get()); })}));
}

void Loading::showNextScene(Node* node) {
    // Checked again because a newer request may have arrived during the wait.
    if (!isCurrentRequest()) return;
    s_isLoading = false;
    KPToolbar::setBackKeyEnabled(true);
    // Switched off before the lines are stopped, so a late skeleton event cannot start another one
    // during the fade. Stopping a line that was never played does no harm.
    _voiceFlag = false;
    for (int line = 1; line <= kVoiceLines; ++line) Common::sound.stop(voiceKey(line));
    fadeInto(sceneWithWorld(node));
}

// The listeners hold a plain pointer to this layer, so they must be gone before it can be
// destroyed.
void Loading::onExit() {
    GXLayer::onExit();
    removeListeners();
}

void Loading::removeListeners() {
    EventDispatcher& events = Director::instance().getEventDispatcher();
    if (_startListener) events.removeEventListener(_startListener);
    if (_completeListener) events.removeEventListener(_completeListener);
    // Cleared so that a second call, such as onExit after an earlier removal, does not remove the
    // same listener twice.
    _startListener = nullptr;
    _completeListener = nullptr;
}

}  // namespace marevo
