#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "tones.h"

namespace marevo {
namespace {

std::vector<int16_t> samplesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
}

// SDL's disk driver is a real device that writes what it mixes to a file at the pace of playback.
TEST(DeviceOutput, PlaysTheToneAndReportsItsEndOnTheMainThread) {
    const test::TempFolder folder;
    const std::string recording = (folder.path() / "heard.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const int errorsBefore = loggedErrorCount();
    const std::string tone = test::writeTone(folder, "tone", 0.2);

    Audio& audio = Audio::instance();
    const int id = audio.play(tone, false, 1);
    ASSERT_NE(id, kNoSoundId);
    ASSERT_FALSE(audio.isSilent());
    const std::thread::id mainThread = std::this_thread::get_id();
    int finished = 0;
    audio.setFinishCallback(id, [&](int, const std::string&) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++finished;
    });
    const auto started = std::chrono::steady_clock::now();
    while (finished == 0 && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
        audio.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(audio.state(id), SoundState::Unknown);
    EXPECT_GE(seconds, 0.15);
    audio.end();

    // Half of full scale was mixed into the recording.
    int peak = 0;
    for (const int16_t sample : samplesOf(recording)) peak = std::max(peak, std::abs(int{sample}));
    EXPECT_GT(peak, 12000);
    EXPECT_EQ(loggedErrorCount(), errorsBefore);
}

TEST(DeviceOutput, ALoopGoesRoundWithoutAGapAndStopsWhenAsked) {
    const test::TempFolder folder;
    const std::string recording = (folder.path() / "heard.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // 22 whole waves, so that the seam of the loop is smooth.
    const std::string tone = test::writeTone(folder, "tone", 0.05);

    Audio& audio = Audio::instance();
    const int id = audio.play(tone, true);
    bool finished = false;
    audio.setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    for (int i = 0; i < 60; ++i) {
        audio.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(audio.state(id), SoundState::Playing);
    audio.pause(id);
    EXPECT_EQ(audio.state(id), SoundState::Paused);
    audio.resume(id);
    audio.stop(id);
    audio.update();
    EXPECT_EQ(audio.state(id), SoundState::Unknown);
    EXPECT_FALSE(finished);
    // The stopped channel is free again for the next sound.
    const int next = audio.play(tone);
    audio.update();
    EXPECT_EQ(audio.state(next), SoundState::Playing);
    audio.end();

    // Between the first and the last loud sample the tone never rests: a gap at the seam would be a run of quiet
    // samples, where the sine wave only passes zero for a sample or two per channel.
    constexpr int kQuiet = 500;
    const std::vector<int16_t> heard = samplesOf(recording);
    auto loud = [&](int16_t sample) { return std::abs(int{sample}) >= kQuiet; };
    const auto first = std::find_if(heard.begin(), heard.end(), loud);
    const auto last = std::find_if(heard.rbegin(), heard.rend(), loud).base();
    ASSERT_GT(last - first, 44100 / 4);  // more than a few rounds of the 0.05 s loop
    int run = 0, longestRun = 0;
    for (auto it = first; it != last; ++it) {
        run = loud(*it) ? 0 : run + 1;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_LE(longestRun, 4);
}

TEST(DeviceOutput, TheDeviceHearsTheOwnVolumeTimesTheMaster) {
    const test::TempFolder folder;
    const std::string recording = (folder.path() / "heard.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const std::string tone = test::writeTone(folder, "tone", 0.1);

    Audio& audio = Audio::instance();
    audio.setAllVolumeValue(0.5f);
    const int id = audio.play(tone, false, 0.5f);
    bool finished = false;
    audio.setFinishCallback(id, [&](int, const std::string&) { finished = true; });
    const auto started = std::chrono::steady_clock::now();
    while (!finished && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
        audio.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(finished);
    audio.end();

    // The tone is at half of full scale; a quarter of that is heard.
    int peak = 0;
    for (const int16_t sample : samplesOf(recording)) peak = std::max(peak, std::abs(int{sample}));
    EXPECT_NEAR(peak, 16384 / 4, 600);
}

}  // namespace
}  // namespace marevo
