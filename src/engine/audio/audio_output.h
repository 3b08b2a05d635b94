// Where sounds go: the sound device, or nowhere at the pace of the game's clock. Both sides keep the same voices, so
// that ids, states and the moments at which sounds end do not depend on whether a device is there.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace marevo {

/// A voice is one sound being played; the output numbers its voices itself. Main thread, except `prepare`.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// True when nothing is heard.
    virtual bool isSilent() const = 0;
    /// Whether clips must be decoded to samples; a silent output needs only their length.
    virtual bool needsSamples() const = 0;
    /// On the decoding thread: turns a decoded clip into what the output plays. False when it cannot.
    virtual bool prepare(SoundClip& clip) = 0;
    /// Frees what `prepare` and `start` made; no voice plays the clip any more.
    virtual void release(SoundClip& clip) = 0;

    /// Starts the clip at once at that gain (0 to 1); a looping voice goes round without a gap and never ends. A voice
    /// number, or -1.
    virtual int start(SoundClip& clip, bool loop, float gain) = 0;
    virtual void setGain(int voice, float gain) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    /// Ends the voice; it is not reported by `takeEnded`.
    virtual void stop(int voice) = 0;
    /// The voices that have come to their end since the last call, in the order they ended.
    virtual std::vector<int> takeEnded() = 0;
};

/// The sound device through SDL, or null (with the reason logged) when there is none.
std::unique_ptr<AudioOutput> makeDeviceOutput();
/// Plays nothing; a voice ends when the game's clock has passed the clip's length.
std::unique_ptr<AudioOutput> makeSilentOutput();

}  // namespace marevo
