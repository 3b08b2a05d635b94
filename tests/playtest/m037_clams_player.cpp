// Steaming clams: drag the plate of clams and the wine bottle from the board into the pot, light the stove, and turn
// it off again when the arrow comes back to the button, which is when the clams are done.
#include "engine/scene/node.h"
#include "player.h"

namespace marevo::playtest {
namespace {

constexpr int kStep = 37;
constexpr float kLook = 0.2f;
constexpr float kClumsyEarly = 0.5f;

std::optional<long> steamClams(Player& player) {
    const bool shell = player.eyes.sees("shell");
    const bool wine = player.eyes.sees("wineLayer");
    const bool lit = player.eyes.sees("Button_fire_on");
    const long progress = 1 + (shell ? 0 : 1) + (wine ? 0 : 1) + (lit ? 1 : 0);
    const std::optional<Vec2> pot = player.eyes.whereIs("pot_back");
    Node* board = player.eyes.find("layer_salver");
    const bool boardMoving = board && board->getNumberOfRunningActions() > 0;
    if (!pot) {
        player.hand().wait(kLook);
        return progress;
    }
    if ((shell || wine) && !boardMoving) {
        if (const std::optional<Vec2> from = player.eyes.whereIs(shell ? "shell" : "wineLayer")) {
            if (player.isClumsy() && player.chance(0.3f))
                player.hand().dropHalfway(*from, *pot);
            else
                player.hand().drag(*from, *pot);
        }
        player.hand().wait(kLook);
        return progress;
    }
    if (lit) {
        // The arrow comes back to the button when the clams are just right; a clumsy cook does not wait for it.
        if (player.eyes.sees("buttonArrow") || (player.isClumsy() && player.chance(kClumsyEarly)))
            player.tap("Button_fire_on");
        else
            player.hand().wait(kLook);
        return progress;
    }
    if (player.eyes.sees("Button_fire_off")) {
        if (boardMoving || shell || wine) {
            player.hand().wait(kLook);
            return progress;
        }
        // The gauge shows until the fire is lit and hides once it is off: then the clams are done.
        if (!player.eyes.whereIs("youbiao_01")) return std::nullopt;
        player.tap("Button_fire_off");
        return progress;
    }
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kClams(SceneKind::Step, kStep, steamClams);

}  // namespace
}  // namespace marevo::playtest
