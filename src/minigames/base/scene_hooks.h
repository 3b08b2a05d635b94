// What a recipe scene may ask of a game besides the protocol: the photograph of the finished dish, a tray that
// slides in once the game has reached its place, a hand that brings the food in. A game that has none implements none.
#pragma once

#include <string>

namespace marevo {

/// A game that photographs the finished dish: the path of the saved picture, empty when none was saved.
class DishCapture {
public:
    virtual ~DishCapture() = default;
    virtual std::string getCaptureFullPath() = 0;
};

/// A game with a tray that slides in once the game has reached its place.
class SlaverTray {
public:
    virtual ~SlaverTray() = default;
    virtual void moveInSlaverLayer(float seconds) = 0;
};

/// A game whose hand brings the food in once the game is on screen, after a delay that its scene chooses.
class HandMoveIn {
public:
    virtual ~HandMoveIn() = default;
    virtual void moveInHand(float delay) = 0;
};

}  // namespace marevo
