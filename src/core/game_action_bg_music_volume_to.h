// GameActionBgMusicVolumeTo: an action that slides the background music's volume to a target.
#pragma once

#include "engine/actions/action.h"

namespace marevo {

/// Reads the music's volume when it starts and moves it in a straight line to the target over its duration.
class GameActionBgMusicVolumeTo : public IntervalAction {
public:
    static GameActionBgMusicVolumeTo* create(float duration, float volume);
    bool init(float duration, float volume);

    GameActionBgMusicVolumeTo* clone() const override;
    GameActionBgMusicVolumeTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float _start = 0;
    float _target = 0;
};

}  // namespace marevo
