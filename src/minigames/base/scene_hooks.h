// What a recipe scene may ask of a game besides the protocol: the photograph of the finished dish, a tray that slides
// in once the game has reached its place, a hand that brings the food in, and what the rice scene hands from the
// steamer to the plate. A game implements only what it has.
#pragma once

#include <functional>
#include <string>

namespace marevo {

class Node;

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

/// The steaming game as the rice scene sees it: how the rice came out, and the way to take the scene's next button
/// away again.
class RiceSteaming {
public:
    virtual ~RiceSteaming() = default;
    /// 0 steamed well, 1 under- or half-done, 2 burnt.
    virtual int getState() const = 0;
    virtual void setCloseNextButton(std::function<void()> callback) = 0;
};

/// The plating game as the rice scene sees it before it builds the plate: the steamed rice's state, and the layer of
/// fried drumsticks whose pictures the plate takes.
class RicePlating {
public:
    virtual ~RicePlating() = default;
    virtual void setRiceState(int state) = 0;
    virtual void setRiceDrumstick(Node* layer) = 0;
};

}  // namespace marevo
