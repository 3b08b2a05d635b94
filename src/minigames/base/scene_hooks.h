// What a recipe scene may ask of a game besides the protocol: the photograph of the finished dish, and a tray that
// slides in once the game has reached its place. A game that has neither implements neither.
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

}  // namespace marevo
