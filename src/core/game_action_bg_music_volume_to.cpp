/*
 * Takes the starting volume when the action begins to run, not when it is created, so a clone run
 * later slides from the volume it finds then.
 */
#include "core/game_action_bg_music_volume_to.h"

#include "framework/utils/gx_utils.h"

namespace marevo {

GameActionBgMusicVolumeTo* GameActionBgMusicVolumeTo::create(float duration, float volume) {
    return makeInit<GameActionBgMusicVolumeTo>(duration, volume);
}

bool GameActionBgMusicVolumeTo::init(float duration, float volume) {
    _target = volume;
    return initWithDuration(duration);
}

GameActionBgMusicVolumeTo* GameActionBgMusicVolumeTo::clone() const { return create(_duration, _target); }

void GameActionBgMusicVolumeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    _start = GXUtils::getBackgroundMusicVolume();
}

void GameActionBgMusicVolumeTo::update(float progress) {
    // Going from 0.8 to 0.2, a progress of 0.5 gives 0.8 - 0.6 x 0.5 = 0.5.
    GXUtils::setBackgroundMusicVolume(_start + (_target - _start) * progress);
}

}  // namespace marevo
