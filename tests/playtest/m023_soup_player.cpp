// Cooking soup: light the stove; for each step that the bar brings into its zone, carry the food it shows from the
// tray to the pot, or stir the pot round with a finger; when the bar has gone, turn the stove off.
#include "engine/scene/node.h"
#include "player.h"
#include "rhythm_bar.h"

#include <cstdio>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 23;
constexpr int kStirFood = 3;
constexpr float kStirRadius = 110;
// Three counted turns of the pot take six circles of the finger; half a circle more leaves no doubt.
constexpr float kStirCircles = 6.5f;
constexpr float kClumsyCircles = 2.2f;
constexpr float kLook = 0.2f;
constexpr float kClumsyMiss = 0.3f;
constexpr float kClumsyWrong = 0.3f;

// The food of the step now due, as the bar's frame shows it; -1 when the frame is empty.
int dueFood(Player& player) {
    const int shown = rhythm_bar::framed(player, "Food");
    return shown < 0 ? -1 : shown - 1;
}

std::string wareName(int food) {
    char name[32];
    std::snprintf(name, sizeof name, "mode%02d", food + 1);
    return name;
}

// A ware on the tray, once the tray stands still.
std::optional<Vec2> onTray(Player& player, int food) {
    Node* tray = player.eyes.find("salverLayer");
    if (!tray || tray->getNumberOfRunningActions() > 0) return std::nullopt;
    return player.eyes.whereIs(wareName(food));
}

// Another food on the tray than the due one.
std::optional<Vec2> wrongOnTray(Player& player, int due) {
    Node* tray = player.eyes.find("salverLayer");
    if (!tray) return std::nullopt;
    for (int food = 0; food < 22; ++food)
        if (food != due && food != kStirFood)
            if (std::optional<Vec2> at = onTray(player, food)) return at;
    return std::nullopt;
}

std::optional<long> cookSoup(Player& player) {
    const long progress = 1 + 2 * rhythm_bar::passed(player) + (rhythm_bar::windowOpen(player) ? 1 : 0);
    if (player.eyes.sees("Button_fire_off")) {
        // The bar waits above the screen until the stove is lit, and has gone once it is turned off again.
        if (!player.eyes.sees("Panel_pergress")) return std::nullopt;
        player.tap("Button_fire_off");
        return progress;
    }
    if (!player.eyes.sees("Panel_pergress") && player.eyes.sees("Button_fire_on")) {
        player.hand().wait(kLook);
        player.tap("Button_fire_on");
        return progress + 100;
    }
    const std::optional<Vec2> pot = player.eyes.whereIs("pot_back");
    const int food = dueFood(player);
    if (!rhythm_bar::windowOpen(player) || food < 0 || !pot) {
        player.hand().wait(kLook);
        return progress;
    }
    if (food == kStirFood) {
        player.hand().stir(*pot, kStirRadius, player.isClumsy() ? kClumsyCircles : kStirCircles);
        player.hand().wait(kLook);
        return progress;
    }
    const std::optional<Vec2> from = onTray(player, food);
    if (!from) {
        player.hand().wait(kLook);
        return progress;
    }
    if (player.isClumsy() && player.chance(kClumsyMiss)) {
        // A clumsy cook looks away and lets the window pass.
        player.hand().wait(4);
        return progress;
    }
    if (player.isClumsy() && player.chance(kClumsyWrong)) {
        if (const std::optional<Vec2> wrong = wrongOnTray(player, food)) {
            player.hand().drag(*wrong, *pot);
            player.hand().wait(1);
            return progress;
        }
    }
    player.hand().drag(*from, *pot);
    // The pour of a jug or a shaker takes its time before the step ends.
    player.hand().wait(1);
    return progress;
}

const ScenePlayerRegistration kSoup(SceneKind::Step, kStep, cookSoup);

}  // namespace
}  // namespace marevo::playtest
