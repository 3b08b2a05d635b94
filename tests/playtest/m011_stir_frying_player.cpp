// Stir-frying: light the stove, then for each ingredient that the bar brings into its zone drag it from the board into
// the wok, or stir with the turner as often as the bar's number asks; when the bar has gone, switch the stove off.
#include "engine/scene/node.h"
#include "player.h"
#include "rhythm_bar.h"

#include <cmath>
#include <numbers>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 11;
constexpr int kStirFood = 17;
// The turner's blade in the turner's own picture.
constexpr Vec2 kBlade{100, 460};
constexpr float kStirRadius = 100;
constexpr float kStirStep = std::numbers::pi_v<float> / 8;
constexpr float kNearEnough = 20;
constexpr float kMostStirSeconds = 7;
constexpr float kLook = 0.2f;
constexpr float kClumsyMiss = 0.3f;
constexpr float kClumsyWrong = 0.25f;

// The ingredient now due, as the bar's frame shows it; -1 when the frame is empty.
int dueFood(Player& player) { return rhythm_bar::framed(player, "Foodicon"); }

// A plate on the board that can be reached, holding this food.
std::optional<Vec2> onBoard(Player& player, int food) {
    Node* sprite = player.eyes.find("Food" + std::to_string(food));
    if (!sprite) return std::nullopt;
    const std::optional<Vec2> at = player.eyes.whereIs("Food" + std::to_string(food));
    if (!at) return std::nullopt;
    // Only once the board has come in and stands still under it.
    Node* board = player.eyes.find("salverLayer");
    if (board && board->getNumberOfRunningActions() > 0) return std::nullopt;
    return at;
}

std::optional<Vec2> wokMiddle(Player& player) { return player.eyes.whereIs("a001_wok"); }

void stir(Player& player, Vec2 wok) {
    Node* turner = player.eyes.find("truner");
    const std::optional<Vec2> grip = player.eyes.whereIs("truner");
    if (!turner || !grip) return;
    float angle = 0;
    player.hand().steer(
        *grip,
        [&player, turner, wok, &angle](Vec2 finger) -> std::optional<Vec2> {
            if (!rhythm_bar::windowOpen(player) || player.eyes.read("num") == "0") return std::nullopt;
            const Vec2 blade = turner->convertToWorldSpace(kBlade);
            const Vec2 goal = wok + Vec2(std::cos(angle), std::sin(angle)) * kStirRadius;
            if (blade.distance(goal) < kNearEnough) angle += kStirStep;
            return finger + (goal - blade);
        },
        player.isClumsy() ? kMostStirSeconds / 3 : kMostStirSeconds);
}

std::optional<long> stirFry(Player& player) {
    const bool oil = player.eyes.sees(" wok_oil");
    const long progress = 1 + (oil ? 1 : 0) + 2 * rhythm_bar::passed(player) + (rhythm_bar::windowOpen(player) ? 1 : 0);
    if (player.eyes.sees("Button_off")) {
        if (oil) return std::nullopt;  // switched off again: the dish is fried
        player.tap("Button_off");
        return progress;
    }
    if (!player.eyes.sees("Panel_pergress") && player.eyes.sees("Button_on") && oil) {
        player.tap("Button_on");
        return progress;
    }
    const std::optional<Vec2> wok = wokMiddle(player);
    const int food = dueFood(player);
    if (!rhythm_bar::windowOpen(player) || food < 0 || !wok) {
        player.hand().wait(kLook);
        return progress;
    }
    if (food == kStirFood) {
        if (player.eyes.read("num") == "0") {
            player.hand().wait(kLook);
            return progress;
        }
        stir(player, *wok);
        return progress;
    }
    const std::optional<Vec2> from = onBoard(player, food);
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
        player.hand().dropHalfway(*from, *wok);
        return progress;
    }
    player.hand().drag(*from, *wok);
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kStirFry(SceneKind::Step, kStep, stirFry);

}  // namespace
}  // namespace marevo::playtest
