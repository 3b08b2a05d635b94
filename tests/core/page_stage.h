// A stage for the start-up, the change of page and the page frame: the core stage with a recording host, and plain
// pages registered for the restaurant, the opening and a few recipes, which count what they were built with.
#pragma once

#include "core/loading.h"
#include "core/p_base.h"
#include "core_stage.h"
#include "engine/input/events.h"
#include "framework/bridge/recording_host.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/layout/gx_layer_json_preload.h"
#include "framework/utils/gx_utils.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace marevo::test {

/// What the test pages were asked to build, in order: their number and datum.
struct Built {
    GameNumber number;
    intptr_t datum;
};

/// A page frame with no page of its own.
class TestPage final : public PBase {
public:
    static inline std::vector<Built> built;
    /// How long building takes, on the stage's clock.
    static inline int64_t buildMs = 0;
    /// How long building takes on the wall.
    static inline int64_t buildWallMs = 0;
    static inline ManualTime* clock = nullptr;

    explicit TestPage(GameNumber number) : _number(number) {}
    GameNumber getGameNumber() override { return _number; }

    template <GameNumber N>
    static Node* create(void* datum) {
        built.push_back({N, reinterpret_cast<intptr_t>(datum)});
        if (clock) clock->skipMilliseconds(buildMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(buildWallMs));
        auto* page = new TestPage(N);
        page->setSceneData(datum);
        page->autorelease();
        page->init();
        return page;
    }

private:
    GameNumber _number;
};

// The pages of the game core's tests. 60 cannot be built, 20 preloads a layout first, 40 has no page at all.
inline const PLoader kTestIsland(kGameNumberIsland, &TestPage::create<kGameNumberIsland>, nullptr, PLoader::kReplaces);
inline const PLoader kTestOpening(kGameNumberOpening, &TestPage::create<kGameNumberOpening>, nullptr);
inline const PLoader kTestSteak(kGameNumberSteak, &TestPage::create<kGameNumberSteak>, nullptr);
inline const PLoader kTestSalad(kGameNumberSalad, &TestPage::create<kGameNumberSalad>, nullptr);
inline const PLoader kTestBroken(
    kGameNumberSoup, [](void*) -> Node* { return nullptr; }, nullptr);
inline const PLoader kTestPreloaded(kGameNumberRice, &TestPage::create<kGameNumberRice>, [] {
    GXLayerJsonPreload::getInstance()->asyncPreload("game/json/p106_popup.json", nullptr, {});
});

class PageStage : public CoreStage {
protected:
    // Far apart from the last test's clock, as back-key presses and click debouncing are timed process-wide.
    static constexpr int64_t kTestSpacingMs = 60'000;

    void SetUp() override {
        CoreStage::SetUp();
        static int runs = 0;
        _clock.skipMilliseconds(kTestSpacingMs * ++runs);
        GXUtils::setHost(&_host);
        TestPage::built.clear();
        TestPage::buildMs = 0;
        TestPage::buildWallMs = 0;
        TestPage::clock = &_clock;
        KPToolbar::setBackKeyEnabled(true);
        step();
    }
    void TearDown() override {
        TestPage::clock = nullptr;
        CoreStage::TearDown();
        GXUtils::setHost(nullptr);
    }

    static Scene* running() { return Director::instance().getRunningScene(); }
    /// The first child of the running scene of that class, once no transition runs.
    template <class T>
    static T* shown() {
        if (Director::instance().isInTransition()) return nullptr;
        Scene* scene = running();
        if (!scene) return nullptr;
        for (Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    /// Steps until the condition holds, at most `limit` frames; the frames it took, or -1.
    template <class Condition>
    int stepUntil(Condition condition, int limit = 600) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (condition()) return frames;
            step();
        }
        return -1;
    }
    int64_t now() const { return GXUtils::millisecond(); }
    /// A press and release of a key, as the window sends it.
    static void key(KeyCode code) {
        Director::instance().getView()->handleKey(code, true);
        Director::instance().getView()->handleKey(code, false);
    }

    RecordingHost _host;
};

}  // namespace marevo::test
