// What the drink scene may ask of a fruit game besides the protocol: the peeling game's hand, which comes in once
// the game has begun. A game without one implements nothing.
#pragma once

namespace marevo {

class HandIntro {
public:
    virtual ~HandIntro() = default;
    virtual void moveInHand(float seconds) = 0;
};

}  // namespace marevo
