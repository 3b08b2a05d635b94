// A sound file decoded into what an output needs: its length always, its samples when they are to be heard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marevo {

struct SoundClip {
    int rate = 0;
    int channels = 0;
    /// Sample frames, without the silence that the encoder puts before and after the sound, so that a loop has no gap.
    int64_t frames = 0;
    /// Interleaved signed 16-bit samples as decoded; an output may convert them to its own format in place.
    std::vector<uint8_t> samples;
    /// What the output made of the samples (for the device: its chunk); owned and freed by that output.
    void* handle = nullptr;

    double seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0; }
};

/// Decodes an MP3 held in memory. Without samples only the frame headers are read, which is enough to know the length.
/// Nothing when the bytes are not a sound that can be decoded.
std::optional<SoundClip> decodeMp3(const std::string& bytes, bool withSamples);

}  // namespace marevo
