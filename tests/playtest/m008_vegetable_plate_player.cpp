// Toppings on the pasta: drag a topping from the tray into each free ring, turning the tray's board once on the way,
// then drag the cheese onto the small ring in the middle.
#include "visit_memory.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 8;
constexpr std::array<const char*, 2> kWares{"ware_01", "ware_02"};
constexpr std::array<const char*, 4> kRings{"hint_circle_00", "hint_circle_01", "hint_circle_02", "hint_circle_03"};
constexpr const char* kCheese = "food_chesse";
constexpr const char* kCheeseWare = "ware2_01";
constexpr const char* kCheeseRing = "hint_circle_04";
constexpr const char* kServed = "ani_chesse";
constexpr const char* kTray = "salverLayer";
constexpr const char* kSwapButton = "touchTrigger";

// A piece lands a moment after the finger lets go; the tray needs a moment to settle after it slides.
constexpr float kAfterDrop = 0.4f;
// A clumsy child sometimes lets go on the way, drops a piece beside the rings, or drags one off the dish again.
constexpr float kClumsyHalfway = 0.25f;
constexpr float kClumsyBeside = 0.4f;
constexpr float kClumsyTakeOff = 0.15f;

struct Memory : VisitMemory {
    float trayX = -1;
    int drops = 0;
    int swaps = 0;
    std::vector<int> filled;  // rings that hold a topping
};

Rect seen(Player& player, const char* name) { return Eyes::onScreen(player.eyes.find(name)); }

/// The toppings on the tray lie on its little plates; a copy of one on the dish shares its name, so the plates are
/// what the eyes go by.
std::vector<Vec2> toppingsOnTray(Player& player) {
    std::vector<Vec2> out;
    if (!player.eyes.sees("salver")) return out;
    for (const char* ware : kWares)
        if (std::optional<Vec2> at = player.eyes.whereIs(ware)) out.push_back(*at);
    return out;
}

std::optional<long> top(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    const long progress = memory.drops + memory.swaps;
    if (player.eyes.sees(kServed)) return std::nullopt;

    const std::optional<Vec2> tray = player.eyes.whereIs(kTray);
    const float trayX = tray ? seen(player, kTray).minX() : -1;
    const bool settled = tray && trayX == memory.trayX;
    memory.trayX = trayX;
    if (!settled) {
        player.hand().wait(kAfterDrop);
        return progress;
    }

    if (std::optional<Vec2> cheese = player.eyes.whereIs(kCheeseWare); cheese && player.eyes.sees(kCheese)) {
        std::optional<Vec2> ring = player.eyes.whereIs(kCheeseRing);
        if (!ring) {
            player.hand().wait(kAfterDrop);
            return progress;
        }
        if (player.isClumsy() && player.chance(kClumsyBeside)) *ring += Vec2(0, seen(player, kCheeseRing).size.height);
        player.hand().drag(*cheese, *ring);
        player.hand().wait(kAfterDrop);
        return progress + 1;
    }

    std::vector<int> free;
    for (int ring = 0; ring < static_cast<int>(kRings.size()); ++ring)
        if (player.eyes.sees(kRings[static_cast<size_t>(ring)]) &&
            std::find(memory.filled.begin(), memory.filled.end(), ring) == memory.filled.end())
            free.push_back(ring);
    const std::vector<Vec2> onTray = toppingsOnTray(player);
    if (free.empty() && !onTray.empty()) {
        // Every ring was filled and still the tray offers toppings: some were taken off the dish again (a small
        // hand can drag them off), so the rings are looked at afresh.
        memory.filled.clear();
        player.hand().wait(kAfterDrop);
        return progress;
    }
    if (onTray.empty()) {
        player.hand().wait(kAfterDrop);
        return progress;
    }
    // Halfway, the board turns to show the other toppings.
    if (memory.drops == 2 && memory.swaps == 0 && player.tap(kSwapButton)) {
        ++memory.swaps;
        player.hand().wait(kAfterDrop);
        return progress + 1;
    }
    const Vec2 from = onTray[static_cast<size_t>(memory.drops) % onTray.size()];
    const int ring = free.front();
    const Rect circle = seen(player, kRings[static_cast<size_t>(ring)]);
    if (player.isClumsy() && player.chance(kClumsyHalfway)) {
        player.hand().dropHalfway(from, circle.center());
        player.hand().wait(kAfterDrop);
        return progress;
    }
    if (player.isClumsy() && !memory.filled.empty() && memory.drops < 3 && player.chance(kClumsyTakeOff)) {
        // Drags a topping it laid off the dish again: it is thrown away and its ring is free once more.
        const int last = memory.filled.back();
        const Rect placed = seen(player, kRings[static_cast<size_t>(last)]);
        player.hand().drag(placed.center(), Vec2(placed.center().x, placed.minY() - placed.size.height * 2));
        memory.filled.pop_back();
        --memory.drops;
        player.hand().wait(kAfterDrop);
        return progress;
    }
    Vec2 to = circle.center();
    if (player.isClumsy() && player.chance(kClumsyBeside)) {
        // On the pasta, but between the rings.
        to = Vec2(circle.center().x, (circle.center().y + seen(player, "a001_plate").center().y) / 2);
    } else {
        memory.filled.push_back(ring);
    }
    player.hand().drag(from, to);
    player.hand().wait(kAfterDrop);
    ++memory.drops;
    return progress + 1;
}

const ScenePlayerRegistration kVegetablePlate(SceneKind::Step, kStep, top);

}  // namespace
}  // namespace marevo::playtest
