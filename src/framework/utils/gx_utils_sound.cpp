// The game's sounds as the host silences and restores them.
#include "framework/utils/gx_utils.h"

#include "engine/audio/audio.h"
#include "engine/io/settings.h"

namespace marevo {
namespace {

constexpr const char* kMusicMuteKey = "isBGMusicMute";
constexpr const char* kEffectMuteKey = "isEffectMute";
constexpr int kNotRead = -1;

struct GameSound {
    int musicId = kNoSoundId;
    float musicVolume = 1;
    int musicMute = kNotRead;
    int effectMute = kNotRead;
};

GameSound& sound() {
    static GameSound state;
    return state;
}

bool readOnce(int& cached, const char* key) {
    if (cached == kNotRead) cached = Settings::instance().getInt(key, 0) == 1 ? 1 : 0;
    return cached == 1;
}

}  // namespace

int GXUtils::getBackgroundMusicId() { return sound().musicId; }

float GXUtils::getBackgroundMusicVolume() { return sound().musicVolume; }

bool GXUtils::getIsBGMusicMute() { return readOnce(sound().musicMute, kMusicMuteKey); }

bool GXUtils::getIsEffectMute() { return readOnce(sound().effectMute, kEffectMuteKey); }

void GXUtils::pauseGameSound() { Audio::instance().setAllVolume(0, kNoSoundId); }

void GXUtils::resumeGameSound() {
    const GameSound& state = sound();
    if (!getIsBGMusicMute() && state.musicId != kNoSoundId) {
        Audio::instance().setVolume(state.musicId, state.musicVolume, true);
    }
    if (!getIsEffectMute()) Audio::instance().setAllVolume(1, state.musicId);
}

}  // namespace marevo
