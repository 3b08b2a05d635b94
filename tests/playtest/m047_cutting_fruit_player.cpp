// Cutting fruit: pull the knife straight down through the fruit, four times.
#include "engine/scene/node.h"
#include "player.h"

#include <cmath>

namespace marevo::playtest {
namespace {

constexpr int kStep = 47;
constexpr float kLook = 0.15f;
constexpr float kTurnPerCut = 45;
// Far enough for a cut; a clumsy pull sometimes stops short and springs back.
constexpr Vec2 kPull(0, -110);
constexpr Vec2 kShortPull(0, -50);
constexpr float kClumsyDawdle = 6;
constexpr float kClumsyShort = 0.3f;

std::optional<long> cut(Player& player) {
    // The knife leaves once the fruit has fallen apart.
    if (player.eyes.sees("fruit_down_01")) return std::nullopt;
    // The fruit turns a little after each cut.
    Node* fruit = player.eyes.find("fruitLayer");
    const long progress = fruit ? std::lround(fruit->getRotation() / kTurnPerCut) : 0;
    const std::optional<Vec2> knife = player.eyes.whereIs("knife_02");
    if (!knife) {
        player.hand().wait(kLook);
        return progress;
    }
    if (player.isClumsy()) {
        player.hand().wait(kClumsyDawdle);
        if (player.chance(kClumsyShort)) {
            player.hand().drag(*knife, *knife + kShortPull);
            return progress;
        }
    }
    player.hand().drag(*knife, *knife + kPull);
    // The knife springs back to its rest before the next pull.
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kCut(SceneKind::Step, kStep, cut);

}  // namespace
}  // namespace marevo::playtest
