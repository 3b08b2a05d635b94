// Blender speed: switch the blender on, then tap each ingredient that comes in while the blender stands still.
#include "player.h"

namespace marevo::playtest {
namespace {

constexpr int kStep = 25;
constexpr int kFoods = 6;
constexpr float kLook = 0.15f;
constexpr float kClumsyDawdle = 0.8f;
constexpr float kClumsyRash = 0.3f;  // a clumsy hand taps while the blender still whirls

std::string foodName(int n) { return "food_0" + std::to_string(n); }

std::optional<long> fill(Player& player) {
    // The last drop of either drink shows its own top: chocolate or strawberry.
    if (player.eyes.sees("level_06") || player.eyes.sees("level_08")) return std::nullopt;
    long progress = 0;
    for (int n = 1; n <= 8; ++n)
        if (player.eyes.sees("level_0" + std::to_string(n))) ++progress;
    if (!player.eyes.sees("blender_level_01")) {
        // Not switched on yet.
        if (const std::optional<Vec2> button = player.eyes.whereIs("Button"))
            player.hand().tap(*button);
        else
            player.hand().wait(kLook);
        return progress;
    }
    if (player.isClumsy()) player.hand().wait(kClumsyDawdle);
    const bool stopped = !player.eyes.sees("blender_level_02");
    for (int n = 1; n <= kFoods; ++n) {
        const std::optional<Vec2> food = player.eyes.whereIs(foodName(n));
        if (!food) continue;
        // The ingredient must have come in and stopped before it takes a tap.
        player.hand().wait(kLook);
        const std::optional<Vec2> still = player.eyes.whereIs(foodName(n));
        if (!still || still->distance(*food) > 1) return progress;
        if (stopped || (player.isClumsy() && player.chance(kClumsyRash))) player.hand().tap(*still);
        return progress;
    }
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kFill(SceneKind::Step, kStep, fill);

}  // namespace
}  // namespace marevo::playtest
