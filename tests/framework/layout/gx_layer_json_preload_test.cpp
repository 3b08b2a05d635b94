/*
 * Runs layout preload requests from queueing to their answer and checks what is loaded, on which
 * thread and in which order. A test writes small layouts into the stage's folder, queues them
 * mostly with the address of an int as user data, then steps frames while workers parse files and
 * load skeletons. The fixture listens for the start and complete notifications and records the
 * pointers they carry, so requests are told apart by address alone. Callbacks are recorded
 * separately, since nested layouts complete without one. RecordingKinds is shared with the
 * workers, so its list is guarded by a mutex.
 */
#include "framework/layout/gx_layer_json_preload.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/texture_cache.h"
#include "framework/framework_stage.h"
#include "framework/layout/gx_layer_json.h"
#include "layout_files.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace marevo {
namespace {

using test::file2x;
using test::layout2x;
using test::node2x;

// Records the skeleton loads that the workers ask for, and on which thread.
class RecordingKinds final : public GXLayoutNodeKinds {
public:
    // The mutex stays held through the sleep, so with a slowness set two workers' loads run one
    // after the other, not side by side.
    void loadSkeletonData(const std::string& skeleton, const std::string& atlas) override {
        std::lock_guard lock(mutex);
        loads.push_back(skeleton + "|" + atlas);
        onMain = onMain || std::this_thread::get_id() == main;
        std::this_thread::sleep_for(slowness);
    }
    // Read on the worker under the mutex but set by the test without it, so set it before queueing
    // the request.
    std::chrono::milliseconds slowness{0};
    std::mutex mutex;
    std::vector<std::string> loads;
    std::thread::id main = std::this_thread::get_id();
    bool onMain = false;
};

class PreloadTest : public test::FrameworkStage {
protected:
    // The ended-launch test also calls this by hand, so what is tied to a stage is set up here:
    // the preloader pointer is fetched again and the listeners are added again.
    void SetUp() override {
        FrameworkStage::SetUp();
        preload = GXLayerJsonPreload::getInstance();
        EventDispatcher& events = Director::instance().getEventDispatcher();
        events.addCustomEventListener(GXLayerJsonPreload::kStartNotification,
                                      [this](CustomEvent* e) { started.push_back(e->getUserData()); });
        events.addCustomEventListener(GXLayerJsonPreload::kCompleteNotification,
                                      [this](CustomEvent* e) { completed.push_back(e->getUserData()); });
        GXLayerJson::setNodeKinds(kinds);
    }
    void TearDown() override {
        GXLayerJson::setNodeKinds(nullptr);
        FrameworkStage::TearDown();
    }
    // Steps until `count` requests have completed, giving the workers real time; false after five seconds.
    bool stepUntilCompleted(size_t count) {
        // Counts completions since the vector was last cleared, so a second wait in one test
        // passes the running total, 2 after 1.
        for (int i = 0; i < 5000 && completed.size() < count; ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return completed.size() >= count;
    }
    GXPreloadCallback recordCallback() {
        return [this](const std::string& file, void* data) { callbacks.emplace_back(file, data); };
    }

    GXLayerJsonPreload* preload = nullptr;
    std::shared_ptr<RecordingKinds> kinds = std::make_shared<RecordingKinds>();
    // User data of the notifications in the order they arrive. The pointers are compared by
    // address and never followed; null marks a nested layout or a request queued with null.
    std::vector<void*> started, completed;
    std::vector<std::pair<std::string, void*>> callbacks;
    int token = 0;
};

TEST_F(PreloadTest, ALayoutWithNothingToLoadCompletesOnALaterFrame) {
    _folder.write("game/json/empty.json", layout2x({node2x("SpriteObjectData", "s", 2)}));
    preload->asyncPreload("game/json/empty.json", &token, recordCallback());
    EXPECT_THAT(started, testing::ElementsAre(&token)) << "the start is told at once";
    EXPECT_EQ(preload->getTaskCount(), 1);
    EXPECT_TRUE(callbacks.empty());
    ASSERT_TRUE(stepUntilCompleted(1));
    EXPECT_THAT(callbacks, testing::ElementsAre(std::make_pair(std::string("game/json/empty.json"), (void*)&token)));
    EXPECT_THAT(completed, testing::ElementsAre(&token));
    EXPECT_EQ(preload->getTaskCount(), 0);
}

// A run on a stepped clock repeats exactly: however slow the workers are, a request is answered on the same step.
TEST_F(PreloadTest, OnASteppedClockTheAnswerWaitsForASlowWorker) {
    constexpr int kStepsToAnswer = 3;  // parsing, loading the skeletons, the answer
    // The loop below does not sleep, so the count can stay at 3 only when a step itself waits out
    // the worker's 40 ms.
    kinds->slowness = std::chrono::milliseconds(40);
    _folder.write(
        "game/json/hero.json",
        layout2x({node2x("KPSpineObjectData", "hero", 2, R"("JsonFile": )" + file2x("game/skeleton/hero.json"))}));
    preload->asyncPreload("game/json/hero.json", &token, recordCallback());
    int steps = 0;
    while (completed.empty() && steps < 100) step(), ++steps;
    EXPECT_EQ(steps, kStepsToAnswer);
    EXPECT_EQ(callbacks.size(), 1u);
}

// A page queues a dozen layouts: the frame in which one layout's pictures are all in takes the next one.
TEST_F(PreloadTest, OnASteppedClockTheNextLayoutFollowsInTheFrameThePreviousOneEnds) {
    picture("game/a.png", 4, 4, {255, 255, 255, 255});
    picture("game/b.png", 4, 4, {255, 255, 255, 255});
    _folder.write("game/json/a.json",
                  layout2x({node2x("SpriteObjectData", "a", 2, R"("FileData": )" + file2x("game/a.png"))}));
    _folder.write("game/json/b.json",
                  layout2x({node2x("SpriteObjectData", "b", 2, R"("FileData": )" + file2x("game/b.png"))}));
    int other = 0;
    preload->asyncPreload("game/json/a.json", &token, {});
    preload->asyncPreload("game/json/b.json", &other, {});
    // Each: taken with its pictures asked for and answered before the frame is drawn, the layout done in the next.
    std::vector<int> doneAt;
    // Steps are numbered from 1, and a layout is noted under the step that raised its completion;
    // two ending in one step would both get that number.
    for (int steps = 1; steps <= 10 && completed.size() < 2; ++steps) {
        step();
        while (doneAt.size() < completed.size()) doneAt.push_back(steps);
    }
    EXPECT_THAT(completed, testing::ElementsAre(&token, &other));
    // The first layout is taken in step 1 and done in step 2, which also takes the second, done in
    // step 3. Taking the second one frame later would give 2 and 4.
    EXPECT_THAT(doneAt, testing::ElementsAre(2, 3));
    EXPECT_EQ(preload->getTaskCount(), 0);
}

// The two workers parse side by side and a small file is parsed first, yet the answers keep the order asked: which
// worker was quicker must not change a run.
TEST_F(PreloadTest, AnswersComeInTheOrderAskedHoweverLongEachTakes) {
    std::vector<std::string> many;
    // Four thousand nodes keep one worker busy while the other can finish the small files. Action
    // tags start at 2 because the root has 1.
    for (int i = 0; i < 4000; ++i) many.push_back(node2x("SpriteObjectData", "s" + std::to_string(i), i + 2));
    _folder.write("game/json/big.json", layout2x(many));
    _folder.write("game/json/small.json", layout2x({}));
    int big = 0, small1 = 0, small2 = 0, small3 = 0;
    preload->asyncPreload("game/json/big.json", &big, {});
    for (int* small : {&small1, &small2, &small3}) preload->asyncPreload("game/json/small.json", small, {});
    ASSERT_TRUE(stepUntilCompleted(4));
    EXPECT_THAT(completed, testing::ElementsAre(&big, &small1, &small2, &small3));
}

TEST_F(PreloadTest, ALaunchEndedMidRequestLeavesNothingForTheNext) {
    kinds->slowness = std::chrono::milliseconds(40);
    _folder.write(
        "game/json/hero.json",
        layout2x({node2x("KPSpineObjectData", "hero", 2, R"("JsonFile": )" + file2x("game/skeleton/hero.json"))}));
    preload->asyncPreload("game/json/hero.json", &token, recordCallback());
    step();  // parsed; its skeletons are being loaded when the launch ends
    // Ends one launch and starts another within a single test. The test framework's own TearDown
    // at the end then pairs with this second SetUp.
    TearDown();
    SetUp();
    started.clear(), completed.clear(), callbacks.clear();
    EXPECT_EQ(preload->getTaskCount(), 0) << "the ended launch's request is dropped";

    int next = 0;
    _folder.write("game/json/next.json", layout2x({node2x("SpriteObjectData", "s", 2)}));
    preload->asyncPreload("game/json/next.json", &next, recordCallback());
    ASSERT_TRUE(stepUntilCompleted(1)) << "the next launch's request is answered";
    // Three more steps give a late answer to the dropped request the chance to appear before the
    // lists are compared.
    step(3);
    EXPECT_THAT(completed, testing::ElementsAre(&next));
    EXPECT_THAT(callbacks, testing::ElementsAre(std::make_pair(std::string("game/json/next.json"), (void*)&next)));
}

TEST_F(PreloadTest, PicturesSkeletonsAndNestedLayoutsAreFoundAndLoaded) {
    // Neither missing.png nor score.fnt is written: an absent picture must not hold up the
    // request, and the font's picture is found from the font's name with the ending changed to
    // png.
    for (const char* name : {"game/a.png", "game/b.png", "game/c.png", "game/d.png", "fonts/score.png", "game/key.png",
                             "game/skeleton/page1.png", "game/skeleton/page2.png"}) {
        picture(name, 4, 4, {255, 255, 255, 255});
    }
    // The first line of an atlas is never a page: page1 is not preloaded.
    _folder.write("game/skeleton/hero.atlas", "page1.png\nsize: 4,4\n\npage2.png\nsize: 4,4\n");
    _folder.write("game/json/inner1.json", layout2x({}));
    _folder.write("game/json/inner2.json", layout2x({}));
    // Changes the picture of the node with action tag 2, the sprite "a", so key.png is named only
    // by the timeline.
    const std::string timeline =
        test::timeline2x(2, "FileData", {R"({"FrameIndex": 0, "TextureFile": )" + file2x("game/key.png") + "}"});
    _folder.write(
        "game/json/screen.json",
        layout2x({node2x("SpriteObjectData", "a", 2, R"("FileData": )" + file2x("game/a.png")),
                  node2x("SpriteObjectData", "skip", 3, R"("EditorOnly": true, "FileData": )" + file2x("game/c.png")),
                  node2x("ButtonObjectData", "b", 4,
                         R"("NormalFileData": )" + file2x("game/b.png") + R"(, "PressedFileData": )" +
                             file2x("game/d.png") + R"(, "DisabledFileData": )" + file2x("game/missing.png")),
                  node2x("TextBMFontObjectData", "n", 5, R"("LabelBMFontFile_CNB": )" + file2x("fonts/score.fnt")),
                  node2x("KPSpineObjectData", "hero", 6, R"("JsonFile": )" + file2x("game/skeleton/hero.json")),
                  node2x("ProjectNodeObjectData", "n1", 7, R"("FileData": )" + file2x("game/json/inner1.json")),
                  node2x("ProjectNodeObjectData", "n2", 8, R"("FileData": )" + file2x("game/json/inner2.json"))},
                 10, timeline));
    preload->asyncPreload("game/json/screen.json", &token, recordCallback());
    ASSERT_TRUE(stepUntilCompleted(3));
    for (int i = 0; i < 10; ++i) step();
    EXPECT_THAT(started, testing::ElementsAre(&token, nullptr, nullptr)) << "nested layouts start with no data";
    EXPECT_THAT(completed, testing::UnorderedElementsAre(&token, nullptr, nullptr));
    ASSERT_EQ(callbacks.size(), 1u) << "only the caller's own file calls back";
    TextureCache& cache = TextureCache::instance();
    for (const char* name :
         {"game/a.png", "game/b.png", "game/d.png", "fonts/score.png", "game/key.png", "game/skeleton/page2.png"}) {
        EXPECT_NE(cache.getTextureForKey(name), nullptr) << name;
    }
    // c.png is on disk, so null here shows that it was never asked for and that the lookup does
    // not load by itself.
    EXPECT_EQ(cache.getTextureForKey("game/c.png"), nullptr) << "an editor-only sprite is not scanned";
    EXPECT_EQ(cache.getTextureForKey("game/skeleton/page1.png"), nullptr);
    std::lock_guard lock(kinds->mutex);
    // The node names only hero.json; the atlas is the same path with its ending changed to atlas.
    EXPECT_THAT(kinds->loads, testing::ElementsAre("game/skeleton/hero.json|game/skeleton/hero.atlas"));
    EXPECT_FALSE(kinds->onMain) << "skeleton data loads on a worker";
    EXPECT_EQ(preload->getTaskCount(), 0);
}

// The same tree is loaded twice. With a sheet listed, its image paths are not loaded as files;
// with empty lists they are. The skeleton is loaded both times.
TEST_F(PreloadTest, AnOlderLayoutBringsItsSheetsOrItsPictures) {
    for (const char* name : {"game/json/sheet.png", "game/e.png", "game/f.png", "game/skeleton/p.png"}) {
        picture(name, 4, 4, {255, 255, 255, 255});
    }
    // Starts with an empty line because the first line is not taken as a page; p.png on the second
    // line is.
    _folder.write("game/skeleton/s.atlas", "\np.png\n");
    // The custom property is JSON inside a JSON string, hence the escaped quotes. It names the
    // atlas outright instead of leaving it to the skeleton's path.
    const std::string tree = R"("widgetTree": {"classname": "Panel", "options": {}, "children": [
        {"classname": "ImageView", "options": {"fileNameData": {"path": "game/e.png"}}, "children": []},
        {"classname": "Button", "options": {"normalData": {"path": "game/f.png"}}, "children": []},
        {"classname": "KPSpineView", "options": {"customProperty":
            "{\"JsonFile\": \"game/skeleton/s.json\", \"AtlasFile\": \"game/skeleton/s.atlas\"}"}, "children": []}]})";
    _folder.write("game/json/sheets.json",
                  "{" + tree + R"(, "textures": ["sheet.plist"], "texturesPng": ["sheet.png"]})");
    _folder.write("game/json/pictures.json", "{" + tree + R"(, "textures": [], "texturesPng": []})");
    preload->asyncPreload("game/json/sheets.json", nullptr, {});
    ASSERT_TRUE(stepUntilCompleted(1));
    TextureCache& cache = TextureCache::instance();
    EXPECT_NE(cache.getTextureForKey("game/json/sheet.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("game/e.png"), nullptr) << "with sheets, images are frame names";
    preload->asyncPreload("game/json/pictures.json", nullptr, {});
    ASSERT_TRUE(stepUntilCompleted(2));
    EXPECT_NE(cache.getTextureForKey("game/e.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("game/f.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("game/skeleton/p.png"), nullptr);
    std::lock_guard lock(kinds->mutex);
    // One load per request: the second layout asks for the skeleton again although the first
    // already loaded it.
    EXPECT_THAT(kinds->loads, testing::ElementsAre("game/skeleton/s.json|game/skeleton/s.atlas",
                                                   "game/skeleton/s.json|game/skeleton/s.atlas"));
}

TEST_F(PreloadTest, MissingBrokenAndRepeatedRequestsAllComplete) {
    // The first thirty characters open three braces and close none, so the file exists but cannot
    // be parsed.
    _folder.write("game/json/cut.json", layout2x({}).substr(0, 30));
    _folder.write("game/json/ok.json", layout2x({}));
    int errors = 0;
    setLogSink([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
    int a = 0, b = 0, c = 0, d = 0;
    preload->asyncPreload("game/json/none.json", &a, recordCallback());
    preload->asyncPreload("game/json/cut.json", &b, recordCallback());
    preload->asyncPreload("game/json/ok.json", &c, recordCallback());
    preload->asyncPreload("game/json/ok.json", &d, recordCallback());
    // A skeleton request without a layout. It has no callback, so five requests complete but four
    // call back.
    preload->asyncPreloadSpine("game/skeleton/gone.json", "game/skeleton/gone.atlas", &token, {});
    ASSERT_TRUE(stepUntilCompleted(5));
    setLogSink({});
    EXPECT_THAT(completed, testing::ElementsAre(&a, &b, &c, &d, &token));
    EXPECT_EQ(callbacks.size(), 4u) << "each request calls back its own callback";
    EXPECT_EQ(errors, 3) << "one line for the missing file, the cut one and the missing atlas";
    EXPECT_EQ(preload->getTaskCount(), 0);
}

// The worker's load needs frames on the main thread to make the texture, so the test keeps
// stepping instead of joining at once.
TEST_F(PreloadTest, AWorkersAtlasPagesBecomeTexturesOnTheMainThread) {
    picture("game/skeleton/page.png", 8, 4, {255, 0, 0, 255});
    AtlasPage page;
    std::atomic<bool> loaded = false, done = false;
    std::thread worker([&] {
        loaded = GXLayerJsonPreload::workerPageLoader().load(page, "game/skeleton/page.png");
        done = true;
    });
    for (int i = 0; i < 5000 && !done; ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The page is a plain struct filled by the worker, so it is read only after the join.
    worker.join();
    EXPECT_TRUE(loaded);
    EXPECT_NE(page.texture, nullptr);
    EXPECT_EQ(page.width, 8);
    GXLayerJsonPreload::workerPageLoader().unload(page);  // on the main thread: at once
}

}  // namespace
}  // namespace marevo
