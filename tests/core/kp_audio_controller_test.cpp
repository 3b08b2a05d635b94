/*
 * Drives the sound controller with a small table of its own and checks what it plays, refuses,
 * stops and forgets. Calls to play either start a file at once or leave the key waiting, and a
 * tick of 0.1 s then counts delays and durations down as the tests step the stage. The tests read
 * the outcome in three places: the play state kept for a key, the effect id in the audio engine,
 * and the count of file uses. Tone files of known length stand behind the keys, so that a cut
 * sound can be told from one that ended by itself.
 */
#include "core/kp_audio_controller.h"

#include "engine/audio/audio.h"
#include "engine/audio/tones.h"
#include "framework/framework_stage.h"
#include "support/error_log.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace marevo {

/// A sound table of the test's own, so that every play mode and blocking rule has a row to show it.
struct TestSound {
    std::string key;
    // Several files are separated by colons, and the play mode decides which of them comes next.
    std::string files;
    std::string playMode = "NoRepetitionRandom";
    float volume = 1;
    // A duration above zero replaces the length of the file in both directions: T:timed cuts a 2 s
    // file at 0.4 s, while T:end counts as playing for 1.3 s with a 0.2 s file.
    float duration = 0;
    float delay = 0;
    bool loop = false;
    // A comma separated list of keys that may not sound together with this one. A trailing comma,
    // a key without a row and the row's own key can all appear in it.
    std::string exclusiveKeys;

    static void InitData() {
        ConfigDataTemplate<TestSound>::load(false, [](bool) {
            return std::vector<TestSound>{
                {.key = "T:delayed", .files = "ding.mp3", .delay = 0.5f},
                {.key = "T:timed", .files = "long.mp3", .duration = 0.4f},
                {.key = "T:step", .files = "long.mp3", .duration = 3.3f, .exclusiveKeys = "T:end,T:other,"},
                {.key = "T:end", .files = "ding.mp3", .duration = 1.3f, .exclusiveKeys = "T:step,T:other,"},
                {.key = "T:self", .files = "long.mp3", .exclusiveKeys = "T:self"},
                {.key = "T:order", .files = "o1.mp3:o2.mp3:o3.mp3", .playMode = "Order"},
                {.key = "T:pair", .files = "o1.mp3:o2.mp3"},
                {.key = "T:single", .files = "o1.mp3"},
                {.key = "T:silent", .files = ""},
                {.key = "T:lost", .files = "nowhere.mp3"},
                {.key = "C:button", .files = "ding.mp3:o1.mp3"},
            };
        });
    }
};

namespace {

using Controller = KPAudioControllerT<TestSound>;
constexpr int kTickSteps = 6;  // 0.1 s of 1/60 s steps

class AudioControllerTest : public test::FrameworkStage {
protected:
    void SetUp() override {
        // SDL reads this variable when it opens the audio device, so it is set before the stage is
        // built. The dummy driver lets the tests run on a machine without sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        FrameworkStage::SetUp();
        // The lengths matter: 0.2 s is shorter than the durations given to ding.mp3, and 2 s is
        // longer than that of T:timed.
        test::writeTone(_folder, "ding", 0.2);
        test::writeTone(_folder, "long", 2.0);
        for (const char* name : {"o1", "o2", "o3"}) test::writeTone(_folder, name, 0.2);
    }
    void TearDown() override {
        // The controller is shut down first, while the effects and the audio engine it uses are
        // still there; the stage goes last.
        _sound.shutdown();
        GXUtils::clearAllEffect();
        Audio::instance().end();
        FrameworkStage::TearDown();
    }
    const ConParam& state(const std::string& key) { return *_sound.getFreeConParam(key); }
    /// Steps until the condition holds, at most `limit` steps; answers the steps taken, or -1.
    template <class Condition>
    int stepsUntil(Condition condition, int limit) {
        // The condition is tested before a step is taken, so one that holds already answers 0. A
        // -1 becomes a negative time in seconds(), which fails the lower bound its callers check.
        for (int i = 0; i <= limit; ++i) {
            if (condition()) return i;
            step();
        }
        return -1;
    }
    float seconds(int steps) const { return steps * kStepSeconds; }

    Controller _sound;
};

TEST_F(AudioControllerTest, ADelayedKeyAnswersItsPreviousIdAndStartsAtTheTickThatCountsTheDelayOut) {
    EXPECT_EQ(_sound.play("T:delayed"), kNoSoundId) << "no previous sound yet";
    EXPECT_EQ(state("T:delayed").state, ConParam::kWaiting);
    const int waited = stepsUntil([&] { return state("T:delayed").effectId != kNoSoundId; }, 60);
    // The tick counts 0.1 s at a time: the start comes with the first tick at or after 0.5 s.
    EXPECT_GE(seconds(waited), 0.5f - 1e-4f);
    EXPECT_LT(seconds(waited), 0.5f + 0.1f + 1e-4f);
    EXPECT_EQ(state("T:delayed").state, ConParam::kDone);
    EXPECT_TRUE(GXUtils::isEffectPlaying(state("T:delayed").effectId));

    const int first = state("T:delayed").effectId;
    // The new sound has no id until its delay has run out, so the call can only answer with the id
    // left by the last start.
    EXPECT_EQ(_sound.play("T:delayed"), first) << "a delayed request answers the id of the sound before it";
}

TEST_F(AudioControllerTest, ATimedKeyPlaysAtOnceAndIsStoppedByTheFirstTickPastItsTime) {
    const int id = _sound.play("T:timed");
    ASSERT_NE(id, kNoSoundId);
    EXPECT_EQ(state("T:timed").state, ConParam::kTimed);
    const int lasted = stepsUntil([&] { return !_sound.isPlaying("T:timed"); }, 120);
    // The controller looks at the time once per tick, so the sound ends on the first tick after
    // 0.4 s, at most 0.1 s late.
    EXPECT_GT(seconds(lasted), 0.4f);
    EXPECT_LT(seconds(lasted), 0.4f + 0.1f + 1e-4f);
    EXPECT_EQ(state("T:timed").state, ConParam::kDone);
    EXPECT_EQ(Audio::instance().state(id), SoundState::Unknown) << "the 2 s file was cut";
}

TEST_F(AudioControllerTest, ATimedKeyCountsAsPlayingAfterItsFileHasEnded) {
    const Controller::Table::Map& rows = Controller::Table::mapdata();
    ASSERT_TRUE(rows.contains("T:end"));
    const int id = _sound.play("T:end");  // a 0.2 s file played for 1.3 s
    // After 30 steps, 0.5 s, the file is over but the key's 1.3 s are not. Sixty more make 1.5 s,
    // which is past the duration and the tick that notices it.
    step(30);
    EXPECT_EQ(Audio::instance().state(id), SoundState::Unknown);
    EXPECT_TRUE(_sound.isPlaying("T:end"));
    step(60);
    EXPECT_FALSE(_sound.isPlaying("T:end"));
}

TEST_F(AudioControllerTest, AKeyIsRefusedWhileABlockingKeySoundsAndPlaysOnceItHasBeenStopped) {
    ASSERT_NE(_sound.play("T:step"), kNoSoundId);
    EXPECT_EQ(_sound.play("T:end"), kNoSoundId);
    EXPECT_FALSE(_sound.playStates().contains("T:end")) << "a refused key changes nothing";
    // The block lasts for the 3.3 s of the key's duration, although its file is silent after 2 s.
    // The limit of 300 steps, 5 s, leaves room for that.
    const int lasted = stepsUntil([&] { return !_sound.isPlaying("T:step"); }, 300);
    EXPECT_GT(seconds(lasted), 3.3f);
    EXPECT_NE(_sound.play("T:end"), kNoSoundId);

    ASSERT_NE(_sound.play("T:self"), kNoSoundId);
    EXPECT_EQ(_sound.play("T:self"), kNoSoundId) << "a key that lists itself waits for its own sound";
    _sound.stop("T:self");
    EXPECT_NE(_sound.play("T:self"), kNoSoundId);
}

TEST_F(AudioControllerTest, PlayModesPickTheirFiles) {
    std::vector<std::string> order;
    // Asking for a path moves the order on even though nothing is played, so the fourth call wraps
    // round to the first file.
    for (int i = 0; i < 4; ++i) order.push_back(_sound.getSoundFilePath("T:order"));
    EXPECT_THAT(order, testing::ElementsAre("o1.mp3", "o2.mp3", "o3.mp3", "o1.mp3"));
    // The list of keys to keep ends with a null pointer, so a null pointer alone keeps none.
    _sound.clearAllExcept(nullptr);
    EXPECT_EQ(_sound.getSoundFilePath("T:order"), "o1.mp3") << "a clear starts the order again";

    std::string last = _sound.getSoundFilePath("T:pair");
    for (int i = 0; i < 10; ++i) {
        const std::string next = _sound.getSoundFilePath("T:pair");
        // Leaving out the last pick from two files leaves one choice, hence the strict
        // alternation. With a single file there is nothing else to pick, and it is repeated.
        EXPECT_NE(next, last) << "two files alternate strictly";
        last = next;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(_sound.getSoundFilePath("T:single"), "o1.mp3");
}

TEST_F(AudioControllerTest, FilesAreRegisteredOnceAndAClearKeepsOnlyTheListedKeys) {
    _sound.preloadOne("C:button");
    _sound.play("T:delayed");  // shares ding.mp3
    _sound.play("T:order");
    // Two keys hold ding.mp3: the preloaded C:button and T:delayed, which counts although it is
    // still waiting to start.
    EXPECT_EQ(_sound.fileUses().at("ding.mp3"), 2);
    EXPECT_GE(GXUtils::getEffectIndexByKey("ding"), 0);

    _sound.clearAllExcept("C:button", nullptr);
    EXPECT_THAT(_sound.playStates(), testing::SizeIs(1));
    EXPECT_TRUE(_sound.playStates().contains("C:button"));
    EXPECT_GE(GXUtils::getEffectIndexByKey("ding"), 0);
    // T:order is forgotten, but its o1.mp3 also belongs to the kept C:button and has to stay
    // registered. Its o2.mp3 has no kept key and goes.
    EXPECT_GE(GXUtils::getEffectIndexByKey("o1"), 0);
    EXPECT_LT(GXUtils::getEffectIndexByKey("o2"), 0) << "a file of a forgotten key is unregistered";
    EXPECT_TRUE(_sound.fileUses().empty());
}

TEST_F(AudioControllerTest, KeysWithoutARowOrAFileAreSilentAndNoError) {
    test::ErrorLog log;
    EXPECT_EQ(_sound.play("T:nothing"), kNoSoundId);
    EXPECT_EQ(_sound.play("T:silent"), kNoSoundId);
    EXPECT_EQ(state("T:silent").state, ConParam::kDone) << "it still passes through its states";
    _sound.stop("T:nothing");
    EXPECT_FALSE(_sound.isPlaying("T:nothing"));
    _sound.playBackgroundMusic("T:nothing", -1);
    // One whole tick passes so that errors raised by the controller's timed work would be caught
    // too, not just those of the calls.
    step(kTickSteps);
    EXPECT_THAT(log.errors, testing::IsEmpty());

    EXPECT_EQ(_sound.play("T:lost"), kNoSoundId);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("nowhere.mp3"))) << "a lost file is named once";
}

TEST_F(AudioControllerTest, AFadeWaitsForItsDelayThenStopsTheKeyAndCallsBack) {
    _sound.play("T:self", 0, 0, true, nullptr, 1);
    const int id = state("T:self").effectId;
    step();
    bool called = false;
    // The fade takes 0.5 s to reach zero and starts after a delay of 0.5 s. At 30 steps the volume
    // is still full, at 50 it is falling, and at 70, about 1.17 s, the key has stopped and the
    // callback has run.
    _sound.setVolumeFadeTo("T:self", 0.5f, 0, 0.5f, true, [&] { called = true; });
    step(30);
    EXPECT_NEAR(Audio::instance().volume(id), 1, 0.05f) << "the fade's third value is a delay";
    step(20);
    EXPECT_LT(Audio::instance().volume(id), 0.8f);
    EXPECT_FALSE(called);
    step(20);
    EXPECT_TRUE(called);
    EXPECT_EQ(state("T:self").state, ConParam::kDone);
    EXPECT_EQ(Audio::instance().state(id), SoundState::Unknown);

    bool unknownCalled = false;
    // The callback must come even for a key that never played, or a caller that waits for the fade
    // before going on would wait for ever.
    _sound.setVolumeFadeTo("T:nothing", 0.1f, 0, 0, true, [&] { unknownCalled = true; });
    step(20);
    EXPECT_TRUE(unknownCalled) << "a key without a play state only runs the end steps";
}

TEST_F(AudioControllerTest, StoppingEveryKeyMarksThemDoneAndSparesTheMusic) {
    _sound.playBackgroundMusic("T:self", 0.5f);
    step();
    const int music = GXUtils::getBackgroundMusicId();
    ASSERT_NE(music, kNoSoundId);
    EXPECT_FLOAT_EQ(Audio::instance().volume(music), 0.5f);
    EXPECT_FALSE(_sound.playStates().contains("T:self")) << "the music has no play state";
    _sound.play("T:step");
    _sound.play("T:delayed");
    _sound.stopAll();
    EXPECT_EQ(state("T:step").state, ConParam::kDone);
    EXPECT_EQ(state("T:delayed").state, ConParam::kDone);
    // One second is twice the delay of T:delayed, so a start that stopAll had failed to cancel
    // would have shown by now.
    step(60);
    EXPECT_EQ(state("T:delayed").effectId, kNoSoundId) << "a stopped delay never starts";
    EXPECT_TRUE(GXUtils::isEffectPlaying(music));
    // The music is stopped by its own call because stopAll leaves it running.
    GXUtils::stopBackgroundMusic();
}

TEST(AudioControllerSplit, KeepsEveryPieceTheLastOneToo) {
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    };
    // A text with n separators gives n + 1 pieces, empty ones included: "a:b:" has two separators
    // and three pieces, and an empty text gives one empty piece.
    const std::vector<Case> cases{
        {"", {""}}, {"a", {"a"}}, {"a:b", {"a", "b"}}, {"a:b:", {"a", "b", ""}}, {":a", {"", "a"}}};
    for (const Case& c : cases) {
        std::vector<std::string> parts;
        Controller::split(c.text, ":", parts);
        EXPECT_EQ(parts, c.parts) << c.text;
    }
}

}  // namespace
}  // namespace marevo
