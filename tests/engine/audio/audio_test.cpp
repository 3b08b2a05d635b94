/*
 * Plays sounds through a silent output on a clock that moves only when a test steps it, so the end
 * of a sound can be predicted to the step. A step advances the clock and then updates the module,
 * which is also when finished decoding lands and finish callbacks are made. Most tests follow a
 * sound by its id through loading, playing, paused and unknown, the state of an id that has ended
 * or was not given out. Preloading a file first takes the loading state out of the picture. Errors
 * sent to the log are collected, to check their number and the file they name.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/time_source.h"
#include "tones.h"

namespace marevo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// The silent output on a stepped clock: every test runs in a process of its own, so the module starts fresh.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before a test first plays something, because SDL reads this variable when its audio
        // starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The module is handed a pointer to a member of this fixture, and the log sink captures
        // the fixture too; TearDown has to take both back.
        setTimeSource(&_time);
        setLogSink([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) errors.push_back(text);
        });
        half = test::writeTone(folder, "half", 0.5);                 // 22050 frames at 44100 Hz
        longer = test::writeTone(folder, "longer", 1.25, 22050, 2);  // 27562 frames at 22050 Hz
    }
    void TearDown() override {
        // The module is ended first, while the clock and the sink are still in place; after that
        // nothing refers to the fixture any more.
        audio.end();
        setLogSink({});
        setTimeSource(nullptr);
    }

    /// One step of the game, as the director takes it.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Time moves before the update, so a sound whose length is reached by this step ends
            // in it and not in the next one.
            _time.advance(kStepSeconds);
            audio.update();
        }
    }
    // Relies on a single update delivering the result. The callback writes to a local variable, so
    // it must not come after this function has returned. A failed assertion leaves only this
    // helper; the calling test goes on.
    void preload(const std::string& file) {
        bool loaded = false;
        audio.preload(file, [&](bool ok) { loaded = ok; });
        audio.update();
        ASSERT_TRUE(loaded) << file;
    }

    // One instance serves the whole process, so what a test leaves in it is cleared by TearDown
    // and not by the fixture's destructor.
    Audio& audio = Audio::instance();
    test::TempFolder folder;
    std::string half, longer;
    std::vector<std::string> errors;

private:
    SteppedTime _time;
};

// The numbering goes on across end(): three sounds get n, n + 1 and n + 2 although the module was
// shut down before the third. An id kept from earlier therefore can't come to mean a newer sound.
TEST_F(AudioTest, IdsCountFromOneAndAreNeverGivenTwice) {
    EXPECT_EQ(audio.state(kNoSoundId), SoundState::Unknown);
    EXPECT_EQ(audio.state(0), SoundState::Unknown);
    const int first = audio.play(half);
    const int second = audio.play(half, true);
    audio.stop(first);
    audio.end();
    // Starts the module again by itself; no separate call is needed after end().
    const int third = audio.play(longer);
    EXPECT_GE(first, 1);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    EXPECT_EQ(audio.state(first), SoundState::Unknown);
    EXPECT_EQ(audio.state(second), SoundState::Unknown);
    EXPECT_TRUE(audio.isSilent());
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, ASoundEndsInTheFirstStepThatPassesItsLength) {
    struct Case {
        std::string file;
        int steps;  // 0.5 s is 30 steps; 27562 frames at 22050 Hz are 1.24998 s, passed in the 75th step
    };
    for (const Case& each : {Case{half, 30}, Case{longer, 75}}) {
        SCOPED_TRACE(each.file);
        // Decoded beforehand, so the sound starts with the call to play and its steps count from
        // there.
        preload(each.file);
        std::vector<std::pair<int, std::string>> finished;
        const int id = audio.play(each.file);
        audio.setFinishCallback(id, [&](int ended, const std::string& file) { finished.emplace_back(ended, file); });
        EXPECT_EQ(audio.state(id), SoundState::Playing);
        step(each.steps - 1);
        EXPECT_EQ(audio.state(id), SoundState::Playing);
        EXPECT_TRUE(finished.empty());
        step();
        EXPECT_EQ(audio.state(id), SoundState::Unknown);
        EXPECT_THAT(finished, ElementsAre(std::pair{id, each.file}));
        // A further second shows that the callback is made once and not again in later steps.
        step(60);
        EXPECT_EQ(finished.size(), 1u);
    }
}

// The step that lands the decoding starts the sound but uses up none of its length: 30 more steps
// follow, 31 in total, against 30 for a preloaded file.
TEST_F(AudioTest, APlayBeforeTheDecodingStartsInTheStepThatLandsIt) {
    const int id = audio.play(half);
    EXPECT_EQ(audio.state(id), SoundState::Loading);
    bool finished = false;
    audio.setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    step();  // lands and starts here
    EXPECT_EQ(audio.state(id), SoundState::Playing);
    step(29);
    EXPECT_FALSE(finished);
    step();
    EXPECT_TRUE(finished);
}

// 10 steps before the pause and 20 after it make up the 30 of the sound. The 100 steps in between
// are longer than the whole sound and must not end it.
TEST_F(AudioTest, PausedTimeDoesNotCount) {
    preload(half);
    const int id = audio.play(half);
    bool finished = false;
    audio.setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    step(10);
    audio.pause(id);
    EXPECT_EQ(audio.state(id), SoundState::Paused);
    step(100);
    EXPECT_EQ(audio.state(id), SoundState::Paused);
    audio.resume(id);
    EXPECT_EQ(audio.state(id), SoundState::Playing);
    step(19);
    EXPECT_FALSE(finished);
    step();
    EXPECT_TRUE(finished);
}

TEST_F(AudioTest, ALoopingSoundNeverEnds) {
    preload(half);
    const int id = audio.play(half, true);
    bool finished = false;
    audio.setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    // Ten seconds, or twenty times the length of the sound.
    step(600);
    EXPECT_EQ(audio.state(id), SoundState::Playing);
    EXPECT_FALSE(finished);
}

// Stopping counts as forgetting, not as finishing. The 60 steps afterwards go past the point where
// the sound would have ended, to show that no late callback comes.
TEST_F(AudioTest, AStoppedSoundIsForgottenWithoutItsFinishCallback) {
    preload(half);
    const int id = audio.play(half);
    bool finished = false;
    audio.setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    step(5);
    audio.stop(id);
    EXPECT_EQ(audio.state(id), SoundState::Unknown);
    step(60);
    EXPECT_FALSE(finished);
}

// Both sounds end in step 30, and their callbacks come in the order they were played. The first
// one calls back into the module while it is still working through the ended sounds, so that list
// has to survive a stop and a new play.
TEST_F(AudioTest, FinishCallbacksMayPlayAndStopSoundsThatEndedWithThem) {
    preload(half);
    const int first = audio.play(half);
    const int second = audio.play(half);
    std::vector<int> order;
    int next = kNoSoundId;
    audio.setFinishCallback(first, [&](int id, const std::string&) {
        order.push_back(id);
        audio.stop(second);  // ended in the same step: stopping it changes nothing
        // Begins at the end of this step, so it is still playing when the step is over and has its
        // own 30 steps to run.
        next = audio.play(half);
    });
    audio.setFinishCallback(second, [&](int id, const std::string&) { order.push_back(id); });
    step(30);
    EXPECT_THAT(order, ElementsAre(first, second));
    EXPECT_EQ(audio.state(next), SoundState::Playing);
    step(30);
    EXPECT_EQ(audio.state(next), SoundState::Unknown);
}

// The audible volume is the sound's own volume times the master volume, unless the sound was
// started or set as absolute, which the last argument says. No step is taken here, so these
// volumes must be right even while the files are still being decoded.
TEST_F(AudioTest, TheMasterVolumeSparesOneIdAndAbsoluteVolumesBypassIt) {
    const int music = audio.play(longer, true, 0.8f, true);
    const int loud = audio.play(half, false, 1);
    const int soft = audio.play(half, false, 0.5f);

    // Halves what the two ordinary sounds give, 1 to 0.5 and 0.5 to 0.25, and leaves the named id
    // at 0.8. The sound's own volume, as volume() reports it, stays at 0.5.
    audio.setAllVolume(0.5f, music);
    EXPECT_FLOAT_EQ(audio.audibleVolume(music), 0.8f);
    EXPECT_FLOAT_EQ(audio.audibleVolume(loud), 0.5f);
    EXPECT_FLOAT_EQ(audio.audibleVolume(soft), 0.25f);
    EXPECT_FLOAT_EQ(audio.volume(soft), 0.5f);

    // Played and set against the master volume, or bypassing it.
    const int later = audio.play(half, false, 0.6f);
    // 0.6 times the master volume of 0.5. Setting the same 0.6 as absolute then leaves the factor
    // out.
    EXPECT_FLOAT_EQ(audio.audibleVolume(later), 0.3f);
    audio.setVolume(later, 0.6f, true);
    EXPECT_FLOAT_EQ(audio.audibleVolume(later), 0.6f);
    // A sound's own volume is clamped to 1 as well.
    audio.setVolume(music, 1.5f, true);
    EXPECT_FLOAT_EQ(audio.volume(music), 1);

    // Clamped, and sparing nothing: the absolute music too.
    audio.setAllVolume(1.1f, kNoSoundId);
    EXPECT_FLOAT_EQ(audio.volumeAll(), 1);
    audio.setAllVolume(0, kNoSoundId);
    EXPECT_FLOAT_EQ(audio.audibleVolume(music), 0);
    EXPECT_FLOAT_EQ(audio.audibleVolume(loud), 0);

    // Stored only: what plays keeps its volume, what starts next hears it.
    audio.setAllVolume(1, kNoSoundId);
    // Changes the stored factor without touching sounds that exist: loud stays at 1, the next
    // ordinary sound gets 1 * 0.25, and an absolute one keeps its 0.5.
    audio.setAllVolumeValue(0.25f);
    EXPECT_FLOAT_EQ(audio.audibleVolume(loud), 1);
    EXPECT_FLOAT_EQ(audio.audibleVolume(audio.play(half)), 0.25f);
    EXPECT_FLOAT_EQ(audio.audibleVolume(audio.play(half, false, 0.5f, true)), 0.5f);
}

// Before the module has started, setAllVolume has no effect and doesn't start it either. The
// variant that only stores the value does last, and the first sound is heard at 0.3.
TEST_F(AudioTest, TheMasterVolumeWaitsForTheModuleToStart) {
    audio.setAllVolume(0.3f, kNoSoundId);
    EXPECT_FALSE(audio.isStarted());
    EXPECT_FLOAT_EQ(audio.volumeAll(), 1);
    audio.setAllVolumeValue(0.3f);
    EXPECT_FLOAT_EQ(audio.audibleVolume(audio.play(half)), 0.3f);
}

TEST_F(AudioTest, PauseResumeAndStopAllButOneOrAList) {
    preload(half);
    // Three looping sounds of the same file: the calls below must tell them apart by id and not by
    // file.
    const int a = audio.play(half, true), b = audio.play(half, true), c = audio.play(half, true);
    auto states = [&] { return std::vector{audio.state(a), audio.state(b), audio.state(c)}; };
    using enum SoundState;

    audio.pauseAllExcept(b);
    EXPECT_THAT(states(), ElementsAre(Paused, Playing, Paused));
    // The exception stays as it is and is not paused or resumed: a was paused by the call before
    // and remains so, while c plays again.
    audio.resumeAllExcept(a);
    EXPECT_THAT(states(), ElementsAre(Paused, Playing, Playing));
    audio.resumeAll();
    audio.pauseAll();
    EXPECT_THAT(states(), ElementsAre(Paused, Paused, Paused));
    audio.resumeAll();
    audio.stopAllExcept(std::vector{a, c});
    EXPECT_THAT(states(), ElementsAre(Playing, Unknown, Playing));
    audio.stopAllExcept(c);
    EXPECT_THAT(states(), ElementsAre(Unknown, Unknown, Playing));
    // An empty list spares nothing, just as kNoSoundId does further down.
    audio.stopAllExcept(std::vector<int>{});
    EXPECT_THAT(states(), ElementsAre(Unknown, Unknown, Unknown));

    const int d = audio.play(half);
    audio.stopAllExcept(kNoSoundId);
    EXPECT_EQ(audio.state(d), Unknown);
}

// A pause during loading outranks the decoding: when the file lands within the 40 steps the sound
// stays paused. Resuming then starts it at once from its beginning, so the full 30 steps follow.
TEST_F(AudioTest, ASoundPausedWhileLoadingStartsOnlyWhenResumed) {
    const int id = audio.play(half);
    audio.pauseAll();
    step(40);
    EXPECT_EQ(audio.state(id), SoundState::Paused);
    bool finished = false;
    audio.setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    audio.resumeAll();
    EXPECT_EQ(audio.state(id), SoundState::Playing);
    step(30);
    EXPECT_TRUE(finished);
}

TEST_F(AudioTest, AMissingOrGarbledFileLogsAnErrorThatNamesIt) {
    const std::string missing = (folder.path() / "absent.mp3").string();
    const std::string garbled = folder.write("garbled.mp3", "this is not a sound\n");

    // A missing file is noticed at the call itself, so no id is handed out and the error is there
    // without a step.
    EXPECT_EQ(audio.play(missing), kNoSoundId);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(missing));

    // Its decoding fails on the worker: the waiting sound is dropped when that lands.
    const int waiting = audio.play(garbled);
    bool preloaded = true;
    audio.preload(garbled, [&](bool ok) { preloaded = ok; });
    step();
    EXPECT_EQ(audio.state(waiting), SoundState::Unknown);
    EXPECT_FALSE(preloaded);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[1], HasSubstr(garbled));

    // The failure is remembered: this time the call refuses at once, without a step, and logs an
    // error of its own.
    EXPECT_EQ(audio.play(garbled), kNoSoundId);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[2], HasSubstr(garbled));
}

// Unloading one file ends its sounds, looping ones included, and leaves those of other files
// playing. Its decoded data is gone too, so the next play goes through Loading again, although the
// file had been preloaded.
TEST_F(AudioTest, UnloadStopsTheFilesSoundsAndDecodesItAgainWhenAsked) {
    preload(half);
    const int kept = audio.play(longer, true);
    const int dropped = audio.play(half, true);
    step();
    audio.unload(half);
    EXPECT_EQ(audio.state(dropped), SoundState::Unknown);
    EXPECT_EQ(audio.state(kept), SoundState::Playing);
    const int again = audio.play(half);
    EXPECT_EQ(audio.state(again), SoundState::Loading);
    step();
    EXPECT_EQ(audio.state(again), SoundState::Playing);

    audio.unloadAll();
    EXPECT_EQ(audio.state(kept), SoundState::Unknown);
    EXPECT_EQ(audio.state(again), SoundState::Unknown);
    // Ending sounds by unloading their files is ordinary use and must not be logged as an error.
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace marevo
