#include "engine/audio/sound_clip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tones.h"

namespace marevo {
namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct Tone {
    double seconds;
    int rate, channels;
    int64_t frames;
};

TEST(SoundClip, DecodesExactlyTheEncodedFramesSoThatLoopsHaveNoGap) {
    const test::TempFolder folder;
    for (const Tone tone : {Tone{0.5, 44100, 1, 22050}, Tone{1.25, 22050, 2, 27562}, Tone{0.1, 48000, 2, 4800}}) {
        SCOPED_TRACE(fmt::format("{} s at {} Hz", tone.seconds, tone.rate));
        const std::string bytes = bytesOf(test::writeTone(folder, "tone", tone.seconds, tone.rate, tone.channels));

        const auto samples = decodeMp3(bytes, true);
        ASSERT_TRUE(samples);
        EXPECT_EQ(samples->rate, tone.rate);
        EXPECT_EQ(samples->channels, tone.channels);
        EXPECT_EQ(samples->frames, tone.frames);
        EXPECT_EQ(samples->samples.size(), static_cast<size_t>(tone.frames * tone.channels * 2));

        // Only the headers: the silent output learns the same length, so sounds end at the same moment.
        const auto length = decodeMp3(bytes, false);
        ASSERT_TRUE(length);
        EXPECT_EQ(length->frames, tone.frames);
        EXPECT_TRUE(length->samples.empty());
    }
}

TEST(SoundClip, TheToneIsHeardFromItsFirstFrame) {
    const test::TempFolder folder;
    const auto clip = decodeMp3(bytesOf(test::writeTone(folder, "tone", 0.5)), true);
    ASSERT_TRUE(clip);
    const auto* samples = reinterpret_cast<const int16_t*>(clip->samples.data());
    // 440 Hz at half scale: within the first 2 ms the wave has left zero and reached well past a tenth of full scale.
    int peak = 0;
    for (int i = 0; i < 88; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    EXPECT_GT(peak, 3000);
}

TEST(SoundClip, RefusesWhatIsNotAnMp3) {
    for (const std::string& bytes : {std::string(), std::string("not a sound at all\n"), std::string(4096, '\0')}) {
        EXPECT_FALSE(decodeMp3(bytes, false));
        EXPECT_FALSE(decodeMp3(bytes, true));
    }
}

}  // namespace
}  // namespace marevo
