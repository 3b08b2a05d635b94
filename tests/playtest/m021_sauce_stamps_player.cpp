// Sauce stamps: carry a bottle over the food, let it tip over, sweep its nozzle across the food a few times, and
// press the next button once the food wears its sauce.
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <string>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 21;
constexpr int kBottles = 4;
constexpr int kStrokes = 3;
// The nozzle's tip lies this share of the bottle's box below the box's middle once the bottle has tipped over.
constexpr float kNozzleBelow = 125.f / 300.f;
// The bottle needs a moment to tip over before it squirts.
constexpr float kTipOver = 0.7f;
constexpr float kAfterStroke = 0.5f;
// The sweep's reach over the dish, as shares of the dish's size either side of its middle.
constexpr float kReachX = 0.28f, kReachY = 0.16f;
constexpr float kClumsyBeside = 0.3f;

struct Memory : VisitMemory {
    float trayX = -1;
    int strokes = 0;
    bool pressedNext = false;
};

// The plate of the pork or fish, or the mat under the salad bowl: whichever is drawn.
std::optional<Rect> dish(Player& player) {
    std::optional<Rect> best;
    for (const char* name : {"a001_plate", "a001_pos_saladware"}) {
        if (!player.eyes.sees(name)) continue;
        const Rect seen = Eyes::onScreen(player.eyes.find(name));
        if (!best || seen.size.width > best->size.width) best = seen;
    }
    return best;
}

std::optional<long> squirt(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    const long progress = memory.strokes + (memory.pressedNext ? 1 : 0);
    if (memory.pressedNext) return std::nullopt;
    const int strokes = player.isClumsy() ? 2 : kStrokes;
    if (memory.strokes >= strokes) {
        if (std::optional<Vec2> next = player.eyes.whereIs("Button_next")) {
            player.hand().tap(*next);
            memory.pressedNext = true;
            return progress + 1;
        }
    }
    // Bottles are taken only once the tray has come to rest.
    const std::optional<Vec2> tray = player.eyes.whereIs("jam_tray");
    const float trayX = tray ? Eyes::onScreen(player.eyes.find("jam_tray")).minX() : -1;
    const bool settled = tray && trayX == memory.trayX;
    memory.trayX = trayX;
    const std::string bottle = "jam_0" + std::to_string(memory.strokes % kBottles + 1);
    const std::optional<Vec2> home = player.eyes.whereIs(bottle);
    const std::optional<Rect> food = dish(player);
    if (!settled || !home || !food) {
        player.hand().wait(kAfterStroke);
        return progress;
    }

    const Vec2 nozzle(0, Eyes::onScreen(player.eyes.find(bottle)).size.height * kNozzleBelow);
    Vec2 middle = food->center();
    const float dx = food->size.width * kReachX, dy = food->size.height * kReachY;
    if (player.isClumsy() && player.chance(kClumsyBeside)) middle.y += food->size.height * 0.6f;
    // Each stroke a band of its own: across the middle, then above it, then below it; the bottle tips over well
    // inside the food, then sweeps to one end and the other.
    const int band = memory.strokes % kStrokes;
    const float y = band == 1 ? dy : band == 2 ? -dy : 0;
    std::vector<Vec2> path{*home, middle + Vec2(dx * 0.3f, y), middle + Vec2(-dx, y), middle + Vec2(dx, y)};
    for (size_t i = 1; i < path.size(); ++i) path[i] += nozzle;
    player.hand().carryAlong(path, kTipOver);
    player.hand().wait(kAfterStroke);
    // Until the dish has come in whole, the bottles take no touch: a stroke counts once sauce has landed.
    if (!player.eyes.sees("sauce_stamp")) return progress;
    ++memory.strokes;
    return progress + 1;
}

const ScenePlayerRegistration kSauceStamps(SceneKind::Step, kStep, squirt);

}  // namespace
}  // namespace marevo::playtest
