/*
 * Plays clips through SDL_mixer, with a mixer channel number serving as the voice. A clip's
 * samples are converted once to the format the device was opened with, then wrapped in a chunk at
 * the first start. Ends arrive through a callback that only queues channel numbers; takeEnded
 * drains the queue, and that is where a channel becomes free again. The queue is global to the
 * file because the mixer's callback takes a plain function.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"

namespace marevo {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;
constexpr int kFirstMixerChannels = 32;

// The mixer reports ends on its own thread; they wait here for the main thread.
std::mutex endedLock;
std::vector<int> endedChannels;

// Runs inside the mixer, where its functions must not be called, so it only notes the number.
// Halting a channel also leads here, so endedLock must not be held around mixer calls.
void onChannelFinished(int channel) {
    const std::lock_guard lock(endedLock);
    endedChannels.push_back(channel);
}

class DeviceOutput final : public AudioOutput {
public:
    DeviceOutput(int rate, Uint16 format, int channels) : _rate(rate), _format(format), _channels(channels) {
        Mix_ChannelFinished(onChannelFinished);
        grow(kFirstMixerChannels);
    }
    ~DeviceOutput() override {
        // The callback goes first, so the halts below queue nothing. The queue outlives this
        // object and is emptied last, or a later output would take old numbers for its own.
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        const std::lock_guard lock(endedLock);
        endedChannels.clear();
    }

    bool isSilent() const override { return false; }
    bool needsSamples() const override { return true; }

    bool prepare(SoundClip& clip) override {
        SDL_AudioCVT conversion;
        const int built = SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.rate,
                                            _format, static_cast<Uint8>(_channels), _rate);
        if (built < 0) return false;
        // Zero means the samples already fit the device and stay untouched.
        if (built == 0) return true;
        conversion.len = static_cast<int>(clip.samples.size());
        // The conversion works in place and may need len_mult times the room on the way, so the
        // buffer grows before its address is taken. Mono at 22050 Hz for a stereo device at 44100
        // Hz ends about four times as long; frames and rate still describe the clip as decoded.
        clip.samples.resize(clip.samples.size() * static_cast<size_t>(conversion.len_mult));
        conversion.buf = clip.samples.data();
        if (SDL_ConvertAudio(&conversion) < 0) return false;
        clip.samples.resize(static_cast<size_t>(conversion.len_cvt));
        clip.samples.shrink_to_fit();
        return true;
    }

    void release(SoundClip& clip) override {
        // Freeing a chunk also halts the channels that still play it.
        if (clip.handle) Mix_FreeChunk(static_cast<Mix_Chunk*>(clip.handle));
        clip.handle = nullptr;
    }

    int start(SoundClip& clip, bool loop, float gain) override {
        if (!clip.handle) {
            // The chunk points into the samples without copying them, so they must not be moved or
            // resized until release.
            clip.handle = Mix_QuickLoad_RAW(clip.samples.data(), static_cast<Uint32>(clip.samples.size()));
            if (!clip.handle) return -1;
        }
        const int channel = freeChannel();
        if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip.handle), loop ? -1 : 0) < 0) {
            logWarning("the sound device refused a sound: {}", Mix_GetError());
            return -1;
        }
        // Marked only once playing has begun: a refused sound leaves its channel free.
        _busy[channel] = _owned[channel] = true;
        setGain(channel, gain);
        return channel;
    }

    void setGain(int voice, float gain) override {
        // Adding a half rounds to the nearest step: with a maximum of 128, a gain of 0.5 gives 64.
        if (owns(voice)) Mix_Volume(voice, static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f));
    }
    void pause(int voice) override {
        if (owns(voice)) Mix_Pause(voice);
    }
    void resume(int voice) override {
        if (owns(voice)) Mix_Resume(voice);
    }
    void stop(int voice) override {
        if (!owns(voice)) return;
        // The channel stays busy until its end has been reported, so that a late report cannot hit a new sound.
        _owned[voice] = false;
        Mix_HaltChannel(voice);
    }

    std::vector<int> takeEnded() override {
        std::vector<int> channels;
        {
            const std::lock_guard lock(endedLock);
            channels.swap(endedChannels);
        }
        std::vector<int> voices;
        for (const int channel : channels) {
            if (channel < 0 || channel >= static_cast<int>(_busy.size())) continue;
            // A stopped voice is no longer owned, so its channel is freed here without being
            // reported.
            if (_owned[channel]) voices.push_back(channel);
            _busy[channel] = _owned[channel] = false;
        }
        return voices;
    }

private:
    bool owns(int voice) const { return voice >= 0 && voice < static_cast<int>(_owned.size()) && _owned[voice]; }

    int freeChannel() {
        for (size_t channel = 0; channel < _busy.size(); ++channel) {
            if (!_busy[channel]) return static_cast<int>(channel);
        }
        // With all 32 channels busy, the count doubles to 64 and channel 32 is returned, the first
        // new one.
        const int first = static_cast<int>(_busy.size());
        grow(first * 2);
        return first;
    }

    void grow(int count) {
        Mix_AllocateChannels(count);
        _busy.resize(static_cast<size_t>(count), false);
        _owned.resize(static_cast<size_t>(count), false);
    }

    int _rate;
    Uint16 _format;
    int _channels;
    std::vector<bool> _busy;   // playing, or ended and not yet reported
    std::vector<bool> _owned;  // playing a sound of ours that has not been stopped
};

}  // namespace

std::unique_ptr<AudioOutput> makeDeviceOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        logWarning("no sound system ({}); the game plays silently", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) < 0) {
        logWarning("no sound device ({}); the game plays silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with other values than those asked for; prepare converts to what it
    // really uses.
    Mix_QuerySpec(&rate, &format, &channels);
    return std::make_unique<DeviceOutput>(rate, format, channels);
}

}  // namespace marevo
