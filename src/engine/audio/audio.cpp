/*
 * Plays sounds by id, linking each id to a file's decoded clip and, once started, to a voice of
 * the output. play records the sound and starts it at once if its clip is ready; otherwise land
 * starts it from a later update, and deliverEnds removes the sounds whose voice has run out.
 * _sounds maps ids to sounds and _voiceOwners maps voices back to ids, so the two must change
 * together. Callbacks may call back into this class, so code that runs after one must not rely on
 * what it saw before.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/audio/audio_output.h"
#include "engine/audio/clip_cache.h"
#include "engine/base/log.h"
#include "engine/base/time_source.h"

namespace marevo {
namespace {

float clampVolume(float volume) { return std::clamp(volume, 0.f, 1.f); }

bool silenceAsked() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

}  // namespace

Audio& Audio::instance() {
    static auto* audio = new Audio;  // static destructors may still stop sounds
    return *audio;
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::start() {
    if (_output) return;
    // Without a device _output stays null here and the silent output takes its place, so the
    // callers of start can count on an output.
    if (!silenceAsked()) _output = makeDeviceOutput();
    if (!_output) _output = makeSilentOutput();
    _clips = std::make_unique<ClipCache>(*_output);
}

void Audio::end() {
    if (!_output) return;
    // The order matters: voices stop before their clips are released, and the clip cache goes
    // before the output it holds a reference to.
    stopAll();
    _clips.reset();
    _output.reset();
    _volumeAll = 1;
}

bool Audio::isSilent() const { return !_output || _output->isSilent(); }

int Audio::play(const std::string& file, bool loop, float volume, bool absolute) {
    start();
    if (!_clips->request(file)) return kNoSoundId;
    // request also accepts a known file whose decoding failed earlier, so that case is caught
    // here, before an id is used up.
    if (_clips->status(file) == ClipCache::Status::Failed) {
        logError("sound file cannot be decoded: {}", file);
        return kNoSoundId;
    }
    const int id = _nextId++;
    Sound& sound = _sounds[id];
    sound.file = file;
    sound.loop = loop;
    sound.volume = clampVolume(volume);
    sound.gain = absolute ? sound.volume : sound.volume * _volumeAll;
    startIfReady(id, sound);
    return id;
}

void Audio::startIfReady(int id, Sound& sound) {
    // play, resume and land all call this, so it may come too early or again: a sound that is
    // paused, already has a voice or is still decoding is left as it is.
    if (sound.paused || sound.voice >= 0) return;
    SoundClip* clip = _clips->clip(sound.file);
    if (!clip) return;
    sound.voice = _output->start(*clip, sound.loop, sound.gain);
    if (sound.voice >= 0) _voiceOwners[sound.voice] = id;
}

void Audio::setVolume(int id, float volume, bool absolute) {
    Sound* sound = find(id);
    if (!sound) return;
    sound->volume = clampVolume(volume);
    // With a master volume of 0.4, a volume of 0.5 is heard at 0.2, or at 0.5 when absolute. A
    // sound without a voice keeps the gain for its start.
    sound->gain = absolute ? sound->volume : sound->volume * _volumeAll;
    if (sound->voice >= 0) _output->setGain(sound->voice, sound->gain);
}

float Audio::volume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->volume : 0;
}

float Audio::audibleVolume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->gain : 0;
}

SoundState Audio::state(int id) const {
    const Sound* sound = find(id);
    if (!sound) return SoundState::Unknown;
    if (sound->paused) return SoundState::Paused;
    return sound->voice >= 0 ? SoundState::Playing : SoundState::Loading;
}

void Audio::setFinishCallback(int id, FinishCallback callback) {
    if (Sound* sound = find(id)) sound->onFinish = std::move(callback);
}

void Audio::pause(int id) {
    Sound* sound = find(id);
    if (!sound || sound->paused) return;
    // For a sound still loading the flag alone holds it back: startIfReady passes over it when the
    // clip lands.
    sound->paused = true;
    if (sound->voice >= 0) _output->pause(sound->voice);
}

void Audio::resume(int id) {
    Sound* sound = find(id);
    if (!sound || !sound->paused) return;
    sound->paused = false;
    if (sound->voice >= 0) {
        _output->resume(sound->voice);
    } else {
        // The clip may have landed during the pause; if it has not, land starts the sound later.
        startIfReady(id, *sound);
    }
}

void Audio::stop(int id) {
    if (Sound* sound = find(id)) forget(id, *sound);
}

// Stops the voice and drops both map entries. The erase destroys the Sound, its finish callback
// included, so the reference is dead afterwards, and a caller looping over _sounds must step its
// iterator on first.
void Audio::forget(int id, Sound& sound) {
    if (sound.voice >= 0) {
        _output->stop(sound.voice);
        _voiceOwners.erase(sound.voice);
    }
    _sounds.erase(id);
}

void Audio::pauseAllExcept(int id) {
    for (auto& [each, sound] : _sounds) {
        if (each != id) pause(each);
    }
}

void Audio::resumeAllExcept(int id) {
    for (auto& [each, sound] : _sounds) {
        if (each != id) resume(each);
    }
}

void Audio::stopAllExcept(int id) { stopAllExcept(id == kNoSoundId ? std::vector<int>{} : std::vector<int>{id}); }

void Audio::stopAllExcept(const std::vector<int>& ids) {
    for (auto it = _sounds.begin(); it != _sounds.end();) {
        const int id = (it++)->first;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) stop(id);
    }
}

void Audio::setAllVolume(float volume, int exceptId) {
    if (!_output) return;
    _volumeAll = clampVolume(volume);
    for (auto& [id, sound] : _sounds) {
        if (id == exceptId) continue;
        // Whether a volume was set as absolute is not stored with the sound, so the master volume
        // applies to absolute sounds here too.
        sound.gain = sound.volume * _volumeAll;
        if (sound.voice >= 0) _output->setGain(sound.voice, sound.gain);
    }
}

void Audio::setAllVolumeValue(float volume) { _volumeAll = clampVolume(volume); }

void Audio::preload(const std::string& file, PreloadCallback callback) {
    start();
    if (!_clips->request(file)) {
        if (callback) callback(false);
        return;
    }
    switch (_clips->status(file)) {
        case ClipCache::Status::Loading:
            if (callback) _clips->whenLanded(file, std::move(callback));
            break;
        case ClipCache::Status::Ready:
            if (callback) callback(true);
            break;
        default:
            if (callback) callback(false);
            break;
    }
}

void Audio::unload(const std::string& file) {
    if (!_clips) return;
    for (auto it = _sounds.begin(); it != _sounds.end();) {
        const int id = it->first;
        Sound& sound = (it++)->second;
        // The voices of this file must stop before the cache releases the clip they play.
        if (sound.file == file) forget(id, sound);
    }
    _clips->unload(file);
}

void Audio::unloadAll() {
    if (!_clips) return;
    stopAll();
    _clips->unloadAll();
}

void Audio::update() {
    if (!_output) return;
    land();
    // A preload callback may have ended the module.
    if (_output) deliverEnds();
}

void Audio::land() {
    for (ClipCache::Landed& landed : _clips->land(timeSource().isStepped())) {
        // A callback for the previous file may have called end, which destroys the cache; the list
        // being walked is a separate vector and lives on.
        if (!_clips) return;
        for (auto it = _sounds.begin(); it != _sounds.end();) {
            const int id = it->first;
            Sound& sound = (it++)->second;
            if (sound.file != landed.file) continue;
            if (landed.loaded) {
                startIfReady(id, sound);
            } else {
                forget(id, sound);
            }
        }
        // A callback may play, stop or unload anything, this file too.
        for (auto& callback : landed.callbacks) callback(landed.loaded);
    }
}

void Audio::deliverEnds() {
    struct Ended {
        int id;
        std::string file;
        FinishCallback onFinish;
    };
    std::vector<Ended> ended;
    for (const int voice : _output->takeEnded()) {
        const auto owner = _voiceOwners.find(voice);
        if (owner == _voiceOwners.end()) continue;
        const int id = owner->second;
        _voiceOwners.erase(owner);
        const auto found = _sounds.find(id);
        if (found == _sounds.end()) continue;
        // File and callback are taken out before the erase destroys the Sound. The loop that calls
        // them touches only this local list, so a callback may even call end.
        ended.push_back({id, found->second.file, std::move(found->second.onFinish)});
        _sounds.erase(found);
    }
    // The ids are gone before any callback runs, so a callback sees every ended sound as ended.
    for (Ended& each : ended) {
        if (each.onFinish) each.onFinish(each.id, each.file);
    }
}

Audio::Sound* Audio::find(int id) {
    const auto found = _sounds.find(id);
    return found == _sounds.end() ? nullptr : &found->second;
}

const Audio::Sound* Audio::find(int id) const {
    const auto found = _sounds.find(id);
    return found == _sounds.end() ? nullptr : &found->second;
}

}  // namespace marevo
