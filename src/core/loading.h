// Changing pages: the registry of page scenes and the loading scene that every change after the first goes through.
#pragma once

#include "core/game_types.h"
#include "framework/nodes/gx_layer.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace marevo {

class CustomListener;
class GXLayerJson;
class SkeletonNode;
class Scene;

/// One page scene in the registry: its number, how to build it for a datum and how to queue its files on the
/// preloader. Each page's source file holds one static entry; the first entry of a number stays, unless a later one
/// is made to replace it (a test tool that plays one page alone).
class PLoader {
public:
    enum Entry { kFirstStays, kReplaces };
    /// Builds the page for the datum: constructed, given the datum, initialised and autoreleased.
    using CreateFunction = Node* (*)(void* datum);
    /// Queues the page's layouts and skeletons on the preloader; may be null.
    using PreloadFunction = void (*)();

    PLoader(GameNumber number, CreateFunction create, PreloadFunction preload, Entry entry = kFirstStays);

    /// Null when the number has no entry.
    static const PLoader* getLoader(GameNumber number);

    GameNumber getGameNumber() const { return _number; }
    CreateFunction getCreateSceneSelector() const { return _create; }
    PreloadFunction getAsyncLoadSceneSelector() const { return _preload; }

private:
    static std::map<GameNumber, const PLoader*>& registry();

    GameNumber _number;
    CreateFunction _create;
    PreloadFunction _preload;
};

/// The loading scene: a fade through black into a figure that runs across the screen with a few voice lines,
/// while caches are freed and the next page's files load on the preloader; then a fade into the page, no sooner
/// than half a second after loading began. It takes every touch while it is shown. When a change is asked for while
/// another is under way, the newest one is carried out and the older loading scene builds nothing.
class Loading final : public GXLayer {
public:
    enum Phase { kPhaseDirect = 0, kPhasePreload = 1 };

    static constexpr const char* kLayoutFile = "game/json/p107_loading.json";
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kReleaseDelay = 0.1f;
    static constexpr int64_t kShortestLoadingMs = 500;
    static constexpr int kVoiceLines = 4;

    /// Changes to the page of the number, handing it the datum. Returns at once.
    static void gotoScene(GameNumber number, void* datum);
    static void gotoPhase(GameNumber number, void* datum, Phase phase);

    /// The page of the number built for the datum, or null (with an error line) when there is none.
    static Node* createNextSceneNode(GameNumber number, void* datum);
    /// That page in a new scene with a physics world; null when there is no page.
    static Scene* createNextScene(GameNumber number, void* datum);

    /// Drops the skeleton data and the engine's cached data that nothing uses now.
    static void purgeUnusedData();

    static bool isLoading() { return s_isLoading; }

    /// What the loading scene itself spent on the last change of page: the time on the wall from freeing the caches
    /// to the next page built, its files preloaded, without the fades and frames around it. `pages` counts the
    /// changes measured so.
    struct Work {
        int pages = 0;
        double milliseconds = 0;
    };
    static Work lastWork() { return s_lastWork; }
    static int loadingType() { return s_loadingType; }

    static Loading* create(GameNumber number, void* datum, Phase phase);
    bool init(GameNumber number, void* datum, Phase phase);

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    GameNumber getTargetNumber() const { return _number; }
    int getPendingTasks() const { return _pendingTasks; }
    int getVoiceCounter() const { return _voiceCounter; }
    GXLayerJson* getLayout() const { return _layout; }

private:
    void doLoading();
    void releaseResources();
    void loadNextSceneResources();
    void loadNextSceneSound();
    void createAndShowNextScene();
    void showNextScene(Node* node);
    void onSkeletonEvent();
    void removeListeners();
    /// False once a newer change has begun: this loading scene then builds and shows nothing.
    bool isCurrentRequest() const { return _request == s_lastRequest; }

    static bool s_isLoading;
    static int s_loadingType;
    static int s_lastRequest;
    static Work s_lastWork;

    GameNumber _number = kGameNumberOpening;
    void* _datum = nullptr;
    Phase _phase = kPhasePreload;
    int64_t _startTime = 0;
    std::chrono::steady_clock::time_point _workStart;
    int _pendingTasks = 0;
    CustomListener* _startListener = nullptr;
    CustomListener* _completeListener = nullptr;
    GXLayerJson* _layout = nullptr;     // a child
    SkeletonNode* _skeleton = nullptr;  // inside the layout
    int _voiceCounter = 0;
    bool _voiceFlag = true;
    int _request = 0;
    bool _pageBuilt = false;
};

}  // namespace marevo
