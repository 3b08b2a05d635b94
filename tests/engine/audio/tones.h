// Small MP3 files for the sound tests, made on the spot from a sine tone.
#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "support/paths.h"

namespace marevo::test {

/// Encodes `seconds` of a tone at that rate and channel count into an MP3 in the folder, and returns its full path.
inline std::string writeTone(const TempFolder& folder, const std::string& name, double seconds, int rate = 44100,
                             int channels = 1) {
    const std::string wave = (folder.path() / (name + ".wav")).string();
    const std::string mp3 = (folder.path() / (name + ".mp3")).string();
    const std::string command =
        fmt::format("sox -n -r {} -c {} -b 16 '{}' synth {} sine 440 vol 0.5 && lame --quiet '{}' '{}'", rate, channels,
                    wave, seconds, wave, mp3);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make a tone: " + command);
    return mp3;
}

}  // namespace marevo::test
