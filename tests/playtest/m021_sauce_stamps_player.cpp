// Sauce stamps: carry a bottle over the food, let it tip over, sweep its nozzle across the food a few times, and
// press the next button once the food wears its sauce.
#include "engine/scene/node.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <cmath>
#include <numbers>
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
// A stroke's wave: how far its middle lies from the dish's middle and how high it swings, as shares of the reach;
// its half-turns across the dish and the points it is drawn through on each way.
constexpr float kBandShift = 0.45f, kWaveHeight = 0.75f, kWaveTurns = 3;
constexpr int kWavePoints = 12;
constexpr float kClumsyBeside = 0.3f;
// The salad's heap lies a little above the middle of its picture, behind the bowl's near wall.
constexpr float kHeapAbove = 0.07f;

struct Memory : VisitMemory {
    float trayX = -1;
    int strokes = 0;
    bool pressedNext = false;
};

// The tossed salad's picture once it lies in its holder, else the plate of the pork or fish, or the mat: whichever
// is drawn. The mat is wider than the salad and lies lower, at the bowl's foot, so a salad is aimed at itself.
std::optional<Rect> dish(Player& player) {
    if (const Node* holder = player.eyes.find("a002_salad"))
        for (const Node* salad : holder->getChildren())
            if (Eyes::canSee(salad)) {
                Rect seen = Eyes::onScreen(salad);
                seen.origin.y += seen.size.height * kHeapAbove;
                return seen;
            }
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
    // A press of the next button between strokes (a mashing toddler's) ends the step as well: the tray leaves.
    if (memory.strokes > 0 && !player.eyes.whereIs("jam_tray") && !player.eyes.whereIs("Button_next"))
        return std::nullopt;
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
    // Each stroke a wave of its own, as a hand swings a bottle: across the middle, then a little above it, then a
    // little below it, each wave's crests where the one before had its troughs, so the stamps spread over the food
    // instead of lying in rows. The bottle tips over well inside the food, then sweeps to one end and back.
    const int band = memory.strokes % kStrokes;
    const float base = band == 1 ? dy * kBandShift : band == 2 ? -dy * kBandShift : 0;
    const float phase = static_cast<float>(band) * std::numbers::pi_v<float> * 2 / 3;
    const auto wave = [&](float share) {
        const float x = dx * share;
        return middle +
               Vec2(x, base + dy * kWaveHeight * std::sin(phase + share * kWaveTurns * std::numbers::pi_v<float>));
    };
    std::vector<Vec2> path{*home, wave(0.3f)};
    for (int i = 0; i <= kWavePoints; ++i) path.push_back(wave(0.3f - 1.3f * static_cast<float>(i) / kWavePoints));
    for (int i = 1; i <= kWavePoints; ++i) path.push_back(wave(-1.f + 2.f * static_cast<float>(i) / kWavePoints));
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
