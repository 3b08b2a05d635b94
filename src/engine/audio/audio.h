// The game's sounds: every sound effect and the music are played, changed and stopped by an id.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace marevo {

class AudioOutput;
class ClipCache;

/// The id that no sound has: what a play that cannot start answers.
inline constexpr int kNoSoundId = -1;

/// What a sound id is doing. An id whose sound has ended or been stopped, and an id never given, read as Unknown.
enum class SoundState { Unknown = -1, Loading = 0, Playing = 1, Paused = 2 };

/// Plays MP3 files by name through the search paths. Ids count from 1 and are never given twice. Each sound has its own
/// volume; unless it was set as absolute, what is heard is that volume times the master effect volume, which can be
/// changed for every sound but one spared id (the music). Files are decoded on a worker thread, so a play never waits:
/// a sound whose file is still decoding starts when the decoding lands, in a later `update`, unless the file was
/// preloaded. Without a sound device, or with SDL_AUDIODRIVER=dummy, nothing is heard and everything else is the same:
/// a sound ends when the game's clock has passed its length. Main thread only.
class Audio {
public:
    using FinishCallback = std::function<void(int id, const std::string& file)>;
    using PreloadCallback = std::function<void(bool loaded)>;

    static Audio& instance();

    /// Plays a file once or looping. Starts the module on first use. The id, or kNoSoundId with an error line when the
    /// file is missing or cannot be decoded.
    int play(const std::string& file, bool loop = false, float volume = 1, bool absolute = false);
    /// The volume is clamped to 0 to 1 and becomes the sound's own; it is heard times the master volume unless
    /// absolute.
    void setVolume(int id, float volume, bool absolute = false);
    /// The sound's own volume, or 0 for an unknown id.
    float volume(int id) const;
    /// What is heard of the sound, master volume included, or 0 for an unknown id.
    float audibleVolume(int id) const;
    SoundState state(int id) const;
    /// Called from `update` when the sound has played to its end; not when it is stopped. A looping sound never ends.
    void setFinishCallback(int id, FinishCallback callback);

    void pause(int id);
    void resume(int id);
    /// The id is forgotten at once; its finish callback is not called.
    void stop(int id);
    void pauseAll() { pauseAllExcept(kNoSoundId); }
    void resumeAll() { resumeAllExcept(kNoSoundId); }
    void stopAll() { stopAllExcept(kNoSoundId); }
    /// Pauses every sound but that id (kNoSoundId spares none). Sounds still loading stay unstarted until resumed.
    void pauseAllExcept(int id);
    void resumeAllExcept(int id);
    void stopAllExcept(int id);
    /// An empty list stops every sound.
    void stopAllExcept(const std::vector<int>& ids);

    /// When the module has started: the master effect volume, clamped to 0 to 1, is stored, and every sound but
    /// exceptId (kNoSoundId spares none) is heard at its own volume times it from now on, absolute ones too. Before
    /// the module has started it does nothing.
    void setAllVolume(float volume, int exceptId);
    /// Stores the master volume for the sounds played from now on; those playing keep their volume.
    void setAllVolumeValue(float volume);
    float volumeAll() const { return _volumeAll; }

    /// Decodes a file ahead of its first play. The callback, if any, hears whether it worked: at once when the file
    /// is known, else from a later `update`.
    void preload(const std::string& file, PreloadCallback callback = {});
    /// Stops the sounds of that file and forgets its decoding.
    void unload(const std::string& file);
    void unloadAll();

    /// The director calls this once a step: decodings that have finished land (with a stepped clock it waits for
    /// them, so that a run repeats exactly), waiting sounds start, and the finish callbacks of ended sounds run.
    void update();

    /// Whether the module has started, and then whether it is heard.
    bool isStarted() const { return _output != nullptr; }
    bool isSilent() const;
    /// Stops every sound, forgets every decoding, closes the device and sets the master volume back to 1; the next
    /// play starts the module again. Ids go on counting.
    void end();

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

private:
    struct Sound {
        std::string file;
        bool loop = false;
        bool paused = false;
        float volume = 1;  // its own
        float gain = 1;    // what is heard
        int voice = -1;    // none until it starts
        FinishCallback onFinish;
    };

    Audio();
    ~Audio();
    void start();
    void startIfReady(int id, Sound& sound);
    void land();
    void deliverEnds();
    void forget(int id, Sound& sound);
    Sound* find(int id);
    const Sound* find(int id) const;

    std::unique_ptr<AudioOutput> _output;
    std::unique_ptr<ClipCache> _clips;
    std::map<int, Sound> _sounds;
    std::map<int, int> _voiceOwners;
    float _volumeAll = 1;
    int _nextId = 1;
};

}  // namespace marevo
