// Plating: drag each piece from the tray into a free ring on the plate, turn the tray's board when it runs out, and
// press the next button once the plate is full.
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <array>
#include <string>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 6;
const std::array<const char*, 22> kPieceNames{"food_01",   "food_02",    "food_03",   "food_04", "food_05", "food_06",
                                              "food_07",   "food_08",    "food_09",   "food_10", "food_11", "food_12",
                                              "food_13",   "food_20",    "food_21",   "food_22", "food_23", "food_24",
                                              "food_mint", "food_lemon", "drumstick", "food_25"};
// The swap button's touch area: its picture shares its name with the button's layout.
constexpr const char* kSwapButton = "touchTrigger";
constexpr std::array<const char*, 4> kRingNames{"hint_00", "hint_01", "hint_02", "hint_03"};

// A piece lands a moment after the finger lets go; the tray needs a moment to settle after it slides.
constexpr float kAfterDrop = 0.4f;
constexpr float kServedWait = 2.5f;
// A clumsy child sometimes lets go on the way, drops a piece on the plate beside the rings, or takes one off again.
constexpr float kClumsyHalfway = 0.25f;
constexpr float kClumsyBeside = 0.3f;
constexpr float kClumsyTakeOff = 0.15f;

struct Memory : VisitMemory {
    float trayX = -1;
    bool sawTray = false;
    bool pressedNext = false;
    int drops = 0;
    int swaps = 0;
};

Rect seen(Player& player, const char* name) { return Eyes::onScreen(player.eyes.find(name)); }

std::vector<std::string> visiblePieces(Player& player) {
    std::vector<std::string> out;
    for (const char* name : kPieceNames)
        if (player.eyes.whereIs(name)) out.emplace_back(name);
    return out;
}

bool onPlate(Player& player, const std::string& piece) {
    const std::optional<Vec2> plate = player.eyes.whereIs("plate");
    const std::optional<Vec2> at = player.eyes.whereIs(piece);
    if (!plate || !at) return false;
    return seen(player, "plate").contains(*at);
}

// The game is over once the tray, seen before, has slid away and neither a ring nor the next button shows: the next
// button was pressed, by this player or by a child mashing the screen.
bool ended(Player& player, const Memory& memory) {
    if (!memory.sawTray || player.eyes.whereIs("salverLayer") || player.eyes.sees("Button_next")) return false;
    for (const char* ring : kRingNames)
        if (player.eyes.sees(ring)) return false;
    return true;
}

std::optional<long> plate(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    const long progress = memory.drops + memory.swaps + (memory.pressedNext ? 1 : 0);
    if (ended(player, memory)) return std::nullopt;
    if (player.eyes.sees("ani_beafOnion")) {
        // The beef with onion is served: the game ends by itself.
        player.hand().wait(kServedWait);
        return std::nullopt;
    }
    if (std::optional<Vec2> next = player.eyes.whereIs("Button_next")) {
        player.hand().tap(*next);
        memory.pressedNext = true;
        return progress + 1;
    }
    // Pieces are picked up only once the tray has come to rest.
    const std::optional<Vec2> tray = player.eyes.whereIs("salverLayer");
    const float trayX = tray ? seen(player, "salverLayer").minX() : -1;
    const bool settled = tray && trayX == memory.trayX;
    memory.trayX = trayX;
    memory.sawTray = memory.sawTray || tray;
    // A press of the next button that the game took slides the tray away; one that missed leaves it at rest.
    if (settled) memory.pressedNext = false;
    if (!settled || memory.pressedNext) {
        player.hand().wait(kAfterDrop);
        return progress;
    }

    const std::vector<std::string> pieces = visiblePieces(player);
    std::vector<std::string> onTray, placed;
    for (const std::string& piece : pieces) (onPlate(player, piece) ? placed : onTray).push_back(piece);
    std::vector<Vec2> freeRings;
    for (const char* ring : kRingNames) {
        const std::optional<Vec2> at = player.eyes.whereIs(ring);
        if (!at) continue;
        const Rect box = seen(player, ring);
        bool taken = false;
        for (const std::string& piece : placed) taken = taken || box.contains(*player.eyes.whereIs(piece));
        if (!taken) freeRings.push_back(*at);
    }

    if (player.isClumsy() && !placed.empty() && player.chance(kClumsyTakeOff)) {
        const Vec2 from = *player.eyes.whereIs(placed.front());
        player.hand().drag(from, Vec2(seen(player, "plate").minX() - 60, from.y));
        player.hand().wait(kAfterDrop);
        return progress;
    }
    if (freeRings.empty() || onTray.empty()) {
        // An empty board while rings wait: turn the tray to the next board.
        if (!freeRings.empty() && player.tap(kSwapButton)) {
            ++memory.swaps;
            player.hand().wait(kAfterDrop);
            return progress + 1;
        }
        player.hand().wait(kAfterDrop);
        return progress;
    }
    // The expert turns the board once on the way, to use a piece of another kind.
    if (memory.drops == 1 && memory.swaps == 0 && freeRings.size() > 1 && player.eyes.sees(kSwapButton) &&
        player.tap(kSwapButton)) {
        ++memory.swaps;
        player.hand().wait(kAfterDrop);
        return progress + 1;
    }

    const Vec2 from = *player.eyes.whereIs(onTray.front());
    Vec2 to = freeRings.front();
    if (player.isClumsy() && player.chance(kClumsyHalfway)) {
        player.hand().dropHalfway(from, to);
        player.hand().wait(kAfterDrop);
        return progress;
    }
    if (player.isClumsy() && player.chance(kClumsyBeside)) {
        // On the plate, but not in a ring: above the food near the rim.
        const Rect dish = seen(player, "plate");
        to = Vec2(dish.center().x - dish.size.width * 0.3f, dish.maxY() - dish.size.height * 0.25f);
    }
    player.hand().drag(from, to);
    player.hand().wait(kAfterDrop);
    ++memory.drops;
    return progress + 1;
}

const ScenePlayerRegistration kPlating(SceneKind::Step, kStep, plate);

}  // namespace
}  // namespace marevo::playtest
