// The game's sounds: one background music, the effects registered by key, the player's two switches and fades.
#include "framework/bridge/gx_utils_timer.h"
#include "framework/nodes/gx_effects.h"
#include "framework/utils/gx_utils.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cstdarg>
#include <memory>

namespace marevo {
namespace {

// The settings keys under which the player's switches are stored. Renaming one would make an
// existing choice read as its default, off.
constexpr const char* kMusicMuteKey = "isBGMusicMute";
constexpr const char* kEffectMuteKey = "isEffectMute";
constexpr const char* kFadeKeyPrefix = "_effectTimer";
// A cached switch is 0 or 1, so -1 can stand for one that has not been fetched from the settings.
constexpr int kNotRead = -1;
// A fade that has not read the sound's volume yet.
constexpr float kNoStartVolume = -1;

// The state that the functions below share. `s_bgMusicEffectId` is `kNoSoundId` while there is no
// music, and code tests for that before it touches the music.
struct GameSound {
    int s_bgMusicEffectId = kNoSoundId;
    std::string s_currentBGMusic;
    // The volume the music should have when it is not muted. It is kept up to date during a mute,
    // so that switching back on can restore it.
    float s_bgMusicVolume = 1;
    bool s_bgMusicIsPlaying = false;
    int s_bgMusicMute = kNotRead;
    int s_effectMute = kNotRead;
    // Entry i of the effect files belongs to key i.
    std::vector<std::string> s_effectKeyVector;
    // Grows and shrinks together with `s_effectKeyVector`. A change to one alone would make keys
    // play the wrong files.
    std::vector<std::string> s_effectVector;
    // Only counts up, so that no two fades share a scheduler key.
    int fadeCount = 0;
};

GameSound& sound() {
    static GameSound state;
    return state;
}

// The settings are asked once per switch and the cache answers from then on. A stored value other
// than 1 counts as off.
bool readOnce(int& cached, const char* key) {
    if (cached == kNotRead) cached = Settings::instance().getInt(key, 0) == 1 ? 1 : 0;
    return cached == 1;
}

// False when the switch already stood there.
bool writeThrough(int& cached, const char* key, bool mute) {
    // The cache has to be filled before the comparison. With 1 stored but not yet read, a request
    // to switch the mute off would find -1, take it for "already off" and be dropped.
    readOnce(cached, key);
    if ((cached == 1) == mute) return false;
    cached = mute ? 1 : 0;
    Settings& settings = Settings::instance();
    settings.setInt(key, cached);
    settings.flush();
    settings.flushPending();
    return true;
}

// The progress of one fade. The scheduled callback owns it and `fadeStep` updates it from step to
// step.
struct Fade {
    float start = kNoStartVolume;
    int id = kNoSoundId;
    float elapsed = 0;
    float duration = 0;
    float target = 0;
    bool stopAtEnd = false;
    std::function<void()> done;
    std::string key;
};

// One step of a fade; answers true when the fade has ended.
bool fadeStep(Fade& fade, float dt) {
    GameSound& state = sound();
    Audio& audio = Audio::instance();
    // Compared anew at each step, because the music can change while a fade runs. The first test
    // keeps a fade without a sound from matching the absence of music.
    const bool music = fade.id != kNoSoundId && fade.id == state.s_bgMusicEffectId;
    // The player's switch wins over any fade of the music.
    const bool silent = music && GXUtils::getIsBGMusicMute();
    // The first step only reads the volume and counts no time, so a delayed fade starts from the
    // volume found at that step and not from the one at the time of the request.
    if (fade.start == kNoStartVolume) {
        fade.start = audio.volume(fade.id);
    } else {
        fade.elapsed += dt;
    }
    if (fade.elapsed < fade.duration) {
        if (fade.id != kNoSoundId && !silent) {
            // Linear from start to target: from 1 to 0 over 2 seconds, 0.5 seconds in, gives 1 +
            // (0 - 1) * 0.5 / 2 = 0.75.
            audio.setVolume(fade.id, fade.start + (fade.target - fade.start) * fade.elapsed / fade.duration);
        }
        return false;
    }
    if (fade.id != kNoSoundId) {
        // The last step usually lands past the duration, so the target is set exactly instead of
        // being calculated.
        if (!silent) audio.setVolume(fade.id, fade.target);
        // Recorded even while the music is muted, so that unmuting brings it to the faded volume.
        if (music) state.s_bgMusicVolume = fade.target;
        if (fade.stopAtEnd) {
            if (music) {
                // Goes through the music's own stop, which also resets the id, the name and the
                // playing flag. Stopping the sound alone would leave them pointing at ended music.
                GXUtils::stopBackgroundMusic();
            } else {
                audio.stop(fade.id);
            }
        }
    }
    return true;
}

// Takes the list by value because it adds the music to it: stopping effects must not stop the
// music.
void stopAllBut(std::vector<int> ids) {
    ids.push_back(sound().s_bgMusicEffectId);
    Audio::instance().stopAllExcept(ids);
}

// Framework nodes and actions play through the registry.
class RegistryEffects final : public GXEffectPlayer {
public:
    int playEffect(const std::string& key, bool loop, float volume) override {
        return GXUtils::playEffect(key, loop, volume);
    }
    void stopEffect(unsigned soundId) override { GXUtils::stopEffect(static_cast<int>(soundId)); }
};

}  // namespace

// ---- The music ----

int GXUtils::playBackgroundMusic(const std::string& file, float volume) {
    GameSound& state = sound();
    Audio& audio = Audio::instance();
    // Asking for the music that is already there changes nothing: it is not restarted, a paused
    // one stays paused and `volume` is not applied.
    if (file == state.s_currentBGMusic && audio.state(state.s_bgMusicEffectId) != SoundState::Unknown)
        return state.s_bgMusicEffectId;
    state.s_currentBGMusic = file;
    state.s_bgMusicIsPlaying = true;
    state.s_bgMusicVolume = volume;
    // The old music is stopped while its id is still known, since the next statement overwrites
    // it.
    if (state.s_bgMusicEffectId != kNoSoundId) audio.stop(state.s_bgMusicEffectId);
    // Muted music is started all the same, at volume 0. Unmuting then needs only a change of
    // volume.
    state.s_bgMusicEffectId =
        getIsBGMusicMute() ? audio.play(file, true, 0, true) : audio.play(file, true, volume, true);
    return state.s_bgMusicEffectId;
}

void GXUtils::stopBackgroundMusic() {
    GameSound& state = sound();
    if (state.s_bgMusicEffectId != kNoSoundId) Audio::instance().stop(state.s_bgMusicEffectId);
    state.s_bgMusicEffectId = kNoSoundId;
    state.s_bgMusicIsPlaying = false;
    // With the name cleared, a later request for the same file starts it again.
    state.s_currentBGMusic.clear();
}

// Remembers the volume even when the music is muted or absent. The next `playBackgroundMusic` that
// starts a file replaces it with its own.
void GXUtils::setBackgroundMusicVolume(float volume) {
    GameSound& state = sound();
    state.s_bgMusicVolume = volume;
    if (!getIsBGMusicMute() && state.s_bgMusicEffectId != kNoSoundId)
        Audio::instance().setVolume(state.s_bgMusicEffectId, volume, true);
}

float GXUtils::getBackgroundMusicVolume() { return sound().s_bgMusicVolume; }

void GXUtils::pauseBackgroundMusic() {
    if (sound().s_bgMusicEffectId != kNoSoundId) Audio::instance().pause(sound().s_bgMusicEffectId);
}

void GXUtils::resumeBackgroundMusic() {
    if (sound().s_bgMusicEffectId != kNoSoundId) Audio::instance().resume(sound().s_bgMusicEffectId);
}

int GXUtils::getBackgroundMusicId() { return sound().s_bgMusicEffectId; }

// ---- The player's switches ----

bool GXUtils::getIsBGMusicMute() { return readOnce(sound().s_bgMusicMute, kMusicMuteKey); }

void GXUtils::setIsBGMusicMute(bool mute) {
    GameSound& state = sound();
    // A switch that already stands as asked leaves the volume alone.
    if (!writeThrough(state.s_bgMusicMute, kMusicMuteKey, mute)) return;
    if (state.s_bgMusicIsPlaying && state.s_bgMusicEffectId != kNoSoundId) {
        // With a remembered volume of 0.6, muting sets 0 and unmuting sets 0.6 again.
        Audio::instance().setVolume(state.s_bgMusicEffectId, mute ? 0 : state.s_bgMusicVolume, true);
    }
}

bool GXUtils::getIsEffectMute() { return readOnce(sound().s_effectMute, kEffectMuteKey); }

void GXUtils::setIsEffectMute(bool mute) {
    if (!writeThrough(sound().s_effectMute, kEffectMuteKey, mute)) return;
    // The music has a switch of its own, so its id is passed along with the effects' new volume.
    Audio::instance().setAllVolume(mute ? 0 : 1, sound().s_bgMusicEffectId);
}

// Silences by volume and does not pause playback. The switches and the remembered music volume
// stay untouched, and `resumeGameSound` works from them.
void GXUtils::pauseGameSound() { Audio::instance().setAllVolume(0, kNoSoundId); }

// Looks at both switches, so that what the player muted stays silent. The music returns to its
// remembered volume, the effects to 1 whatever volume they were started with.
void GXUtils::resumeGameSound() {
    const GameSound& state = sound();
    if (!getIsBGMusicMute() && state.s_bgMusicEffectId != kNoSoundId) {
        Audio::instance().setVolume(state.s_bgMusicEffectId, state.s_bgMusicVolume, true);
    }
    if (!getIsEffectMute()) Audio::instance().setAllVolume(1, state.s_bgMusicEffectId);
}

void GXUtils::pauseSound3x() { Audio::instance().pauseAll(); }

void GXUtils::resumeSound() { Audio::instance().resumeAll(); }

// ---- The registry ----

void GXUtils::addEffect(const std::string& key, const std::string& path) {
    if (!Files::instance().exists(path)) {
        logError("{}: WARNING addEffect: Not found sound file: {}", "GXUtils", path);
        return;
    }
    // Keys are not checked for repeats. A second entry under the same key is stored, but a lookup
    // by key keeps finding the first.
    sound().s_effectKeyVector.push_back(key);
    sound().s_effectVector.push_back(path);
    Audio::instance().preload(path);
}

void GXUtils::addEffect(const std::string& path) { addEffect(getEffectKeyByFileName(path), path); }

// Compares by key, so "a/click.mp3" and "b/click.mp3" count as the same effect and only the first
// is registered.
void GXUtils::addEffectOnce(const std::string& path) {
    if (getEffectIndexByKey(getEffectKeyByFileName(path)) < 0) addEffect(path);
}

// The file name without directory and extension: in "sound/click.mp3" the name begins at 6 and the
// dot is at 11, which gives "click".
std::string GXUtils::getEffectKeyByFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t begin = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: "v1.2/click" gives "click".
    const size_t end = dot == std::string::npos || dot < begin ? path.size() : dot;
    return path.substr(begin, end - begin);
}

// Answers the first match, or -1. An index holds only until `clearAllEffectExcept` removes
// entries, which moves the later ones down.
int GXUtils::getEffectIndexByKey(const std::string& key) {
    const std::vector<std::string>& keys = sound().s_effectKeyVector;
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

std::string GXUtils::getEffectFileNameByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? std::string() : sound().s_effectVector[index];
}

// ---- Effects ----

int GXUtils::playEffect(const std::string& key, bool loop, float volume) {
    // Muting does not skip the effect: it is still started and the caller still gets its id. The
    // volume is set to 0 beforehand. The "Force" variants leave out this check.
    if (getIsEffectMute()) Audio::instance().setAllVolumeValue(0);
    return playEffectForce(key, loop, volume);
}

int GXUtils::playEffectForce(const std::string& key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int GXUtils::playEffectByIndex(int index, bool loop, float volume) {
    if (getIsEffectMute()) Audio::instance().setAllVolumeValue(0);
    return playEffectForceByIndex(index, loop, volume);
}

int GXUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    // Also catches the -1 of an unknown key, so playing an unregistered effect quietly yields
    // `kNoSoundId`.
    if (index < 0 || index >= static_cast<int>(sound().s_effectVector.size())) return kNoSoundId;
    return Audio::instance().play(sound().s_effectVector[index], loop, volume, false);
}

void GXUtils::stopEffect(int id) { Audio::instance().stop(id); }

void GXUtils::pauseEffect(int id) { Audio::instance().pause(id); }

void GXUtils::resumeEffect(int id) { Audio::instance().resume(id); }

void GXUtils::stopAllEffect() { Audio::instance().stopAllExcept(sound().s_bgMusicEffectId); }

void GXUtils::pauseAllEffect() { Audio::instance().pauseAllExcept(sound().s_bgMusicEffectId); }

void GXUtils::resumeAllEffect() { Audio::instance().resumeAllExcept(sound().s_bgMusicEffectId); }

void GXUtils::stopAllEffectExcept(const std::vector<int>& ids) { stopAllBut(ids); }

// The list of ids must end with 0, which is the only thing that stops the loop. A first argument
// of 0 keeps nothing but the music.
void GXUtils::stopAllEffectExcept(int first, ...) {
    std::vector<int> ids;
    va_list rest;
    va_start(rest, first);
    for (int id = first; id != 0; id = va_arg(rest, int)) ids.push_back(id);
    va_end(rest);
    stopAllBut(std::move(ids));
}

bool GXUtils::isEffectPlaying(int id) {
    const SoundState state = Audio::instance().state(id);
    // A sound that is still loading counts as playing, so a check right after the start does not
    // take it for finished.
    return state == SoundState::Loading || state == SoundState::Playing;
}

bool GXUtils::isEffectPaused(int id) { return Audio::instance().state(id) == SoundState::Paused; }

bool GXUtils::isEffectPlayingOrPaused(int id) { return Audio::instance().state(id) != SoundState::Unknown; }

void GXUtils::releaseEffect(const std::string& path) { Audio::instance().unload(path); }

void GXUtils::releaseEffectByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    if (index >= 0) releaseEffect(sound().s_effectVector[index]);
}

// `keep` holds file paths, not keys.
void GXUtils::clearAllEffectExcept(const std::vector<std::string>& keep) {
    GameSound& state = sound();
    size_t i = 0;
    while (i < state.s_effectVector.size()) {
        if (std::find(keep.begin(), keep.end(), state.s_effectVector[i]) != keep.end()) {
            ++i;
            continue;
        }
        // The path is read from the entry, so the release has to come before the erase. Erasing
        // moves the next entry to `i`, which is why `i` does not advance here.
        releaseEffect(state.s_effectVector[i]);
        state.s_effectVector.erase(state.s_effectVector.begin() + static_cast<std::ptrdiff_t>(i));
        state.s_effectKeyVector.erase(state.s_effectKeyVector.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The arguments must be C strings closed by a null pointer, which ends the loop.
void GXUtils::clearAllEffectExcept(const char* first, ...) {
    std::vector<std::string> keep;
    va_list rest;
    va_start(rest, first);
    for (const char* path = first; path; path = va_arg(rest, const char*)) keep.emplace_back(path);
    va_end(rest);
    clearAllEffectExcept(keep);
}

void GXUtils::clearEffect() { clearAllEffectExcept(std::vector<std::string>{}); }

void GXUtils::clearAllEffect() { clearAllEffectExcept(std::vector<std::string>{}); }

// ---- Fades ----

std::string GXUtils::setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                           std::function<void()> done) {
    // Shared, because the scheduled callback has to keep the same record from one step to the next
    // after this function has returned.
    auto fade = std::make_shared<Fade>();
    fade->id = id;
    fade->duration = duration;
    fade->target = target;
    fade->stopAtEnd = stopAtEnd;
    fade->done = std::move(done);
    // The first fade gets "_effectTimer1". This key is what `breakEffectVolumeFade` expects.
    fade->key = stringAddInt(kFadeKeyPrefix, ++sound().fadeCount, 1);
    GXUtilsTimer* timer = GXUtilsTimer::shared();
    // Interval 0 with endless repeats: the callback itself ends the schedule once `fadeStep`
    // reports the end.
    Director::instance().getScheduler().schedule(
        [fade, timer](float dt) {
            if (!fadeStep(*fade, dt)) return;
            // The record lives in this callback: keep it until the callback has returned.
            const std::shared_ptr<Fade> keep = fade;
            // Taken off the scheduler before `done` runs, so `done` can start another fade with
            // this one already over.
            Director::instance().getScheduler().unschedule(keep->key, timer);
            if (keep->done) keep->done();
        },
        timer, 0, kRepeatForever, delay, false, fade->key);
    return fade->key;
}

std::string GXUtils::stopEffectFadeOut(int id, float duration, float delay, std::function<void()> done) {
    return setEffectVolumeFadeTo(id, duration, 0, delay, true, std::move(done));
}

// The sound stays at the volume it has reached. Neither the stop at the end nor `done` happens.
void GXUtils::breakEffectVolumeFade(const std::string& key) {
    Director::instance().getScheduler().unschedule(key, GXUtilsTimer::shared());
}

void GXUtils::installEffectPlayer() {
    // Static, because the installed pointer must remain valid after this call.
    static RegistryEffects registry;
    GXEffectPlayer::install(&registry);
}

}  // namespace marevo
