#include <map>

#include "engine/audio/audio_output.h"
#include "engine/base/time_source.h"

namespace marevo {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

class SilentOutput final : public AudioOutput {
public:
    bool isSilent() const override { return true; }
    bool needsSamples() const override { return false; }
    bool prepare(SoundClip&) override { return true; }
    void release(SoundClip&) override {}

    int start(SoundClip& clip, bool loop, float) override {
        const int voice = _nextVoice++;
        _voices[voice] = {.frames = clip.frames, .rate = clip.rate, .loop = loop, .since = now()};
        return voice;
    }
    void setGain(int, float) override {}

    void pause(int voice) override {
        const auto found = _voices.find(voice);
        if (found == _voices.end() || found->second.paused) return;
        Voice& paused = found->second;
        paused.played += now() - paused.since;
        paused.paused = true;
    }
    void resume(int voice) override {
        const auto found = _voices.find(voice);
        if (found == _voices.end() || !found->second.paused) return;
        found->second.since = now();
        found->second.paused = false;
    }
    void stop(int voice) override { _voices.erase(voice); }

    std::vector<int> takeEnded() override {
        // Voices that end in the same step are reported in the order of their ends, earlier starts first.
        std::multimap<int64_t, int> ended;
        const int64_t time = now();
        for (auto it = _voices.begin(); it != _voices.end();) {
            const Voice& voice = it->second;
            const int64_t heard = voice.played + (voice.paused ? 0 : time - voice.since);
            // In whole numbers, so that a clip of 22050 frames at 22050 Hz ends exactly one second after its start.
            if (!voice.loop && !voice.paused && heard * voice.rate >= voice.frames * kMicrosecondsPerSecond) {
                const int64_t endedAt = time - (heard - voice.frames * kMicrosecondsPerSecond / voice.rate);
                ended.emplace(endedAt, it->first);
                it = _voices.erase(it);
            } else {
                ++it;
            }
        }
        std::vector<int> voices;
        for (const auto& [time, voice] : ended) voices.push_back(voice);
        return voices;
    }

private:
    struct Voice {
        int64_t frames = 0;
        int rate = 0;
        bool loop = false;
        bool paused = false;
        int64_t played = 0;  // microseconds heard before the last pause
        int64_t since = 0;   // when it last started or resumed
    };

    static int64_t now() { return timeSource().nowMicroseconds(); }

    std::map<int, Voice> _voices;
    int _nextVoice = 1;
};

}  // namespace

std::unique_ptr<AudioOutput> makeSilentOutput() { return std::make_unique<SilentOutput>(); }

}  // namespace marevo
