// Cream and cake: spread the cream over the whole cake, drag each knife along its track, then lift the cake out with
// the server in three slices, slowly enough that none breaks.
#include "player.h"
#include "visit_memory.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace marevo::playtest {
namespace {

constexpr int kStep = 36;
constexpr int kCuts = 4;
constexpr int kStrips = 3;
constexpr float kLook = 0.2f;

// The cream: rows across the cake, close enough that the dabs meet.
constexpr float kRowGap = 50;
constexpr float kRimMargin = 12;
constexpr float kClumsySkipRow = 0.3f;

// The knives: far enough along the track to reach its end whatever the screen. A clumsy hand lets go on the way.
constexpr float kKnifePush = 900;
constexpr float kClumsyLetGo = 0.3f;

// The server: below the cake, then straight up in small steps, beyond the cake's top.
constexpr float kBelowCake = 45;
constexpr float kBeyondTop = 30;
constexpr float kRiseStep = 12;
constexpr float kClumsyRiseStep = 24;  // too quick now and then: the slice refuses to come
constexpr float kClumsyRush = 0.3f;
constexpr float kLiftSeconds = 12;
constexpr int kStalledFrames = 20;  // a loaded server does not go sideways
constexpr int kProbeFrames = 12;

struct Memory : VisitMemory {
    int passes = 0;
    int sweeps = 0;
    std::array<bool, kStrips> lifted{};
};

std::optional<long> cutWithKnife(Player& player, int cut) {
    const std::optional<Vec2> knife = player.eyes.whereIs("cut" + std::to_string(cut) + "_1");
    if (!knife) return std::nullopt;
    const Vec2 along = cut <= 2 ? Vec2(kKnifePush, 0) : Vec2(0, -kKnifePush);
    if (player.isClumsy() && player.chance(kClumsyLetGo))
        player.hand().dropHalfway(*knife, *knife + along);
    else
        player.hand().drag(*knife, *knife + along);
    player.hand().wait(kLook);
    return 0;
}

void spreadCream(Player& player, Memory& memory, const Rect& cake) {
    const Vec2 centre = cake.center();
    const float radius = cake.size.width / 2 - kRimMargin;
    const float shift = (memory.passes % 2) * kRowGap / 2;
    std::vector<Vec2> path;
    bool rightward = true;
    for (float dy = -radius + kRowGap / 2 + shift; dy < radius; dy += kRowGap) {
        if (player.isClumsy() && player.chance(kClumsySkipRow)) continue;
        const float half = std::sqrt(radius * radius - dy * dy);
        const Vec2 a(centre.x - half, centre.y + dy), b(centre.x + half, centre.y + dy);
        path.push_back(rightward ? a : b);
        path.push_back(rightward ? b : a);
        rightward = !rightward;
    }
    ++memory.passes;
    if (path.size() < 2) return;
    const Vec2 from = path.front();
    path.erase(path.begin());
    player.hand().drag(from, path);
}

int stripAt(const Rect& square, float x) {
    const int strip = static_cast<int>((x - square.minX()) / (square.size.width / kStrips));
    return std::clamp(strip, 0, kStrips - 1);
}

// Lifts the slice of one strip, or of wherever a loaded server stands; marks the strip that held no more cake.
void liftStrip(Player& player, Memory& memory, const Rect& square, float x) {
    const std::optional<Vec2> handle = player.eyes.whereIs("scraper_01");
    if (!handle || !player.eyes.whereIs("scraperTouchLayer_02")) {
        player.hand().wait(kLook);
        return;
    }
    const Vec2 below(x, square.minY() - kBelowCake);
    const float top = square.maxY() + kBeyondTop;
    // A server that carries a slice already moves only up and down.
    bool placed = player.eyes.sees("m036_piece");
    bool carried = false;
    bool gone = false;
    float nearest = 1e9f;
    int stalled = 0;
    Vec2 last;
    player.hand().steer(
        *handle,
        [&](Vec2 finger) -> std::optional<Vec2> {
            const std::optional<Vec2> now = player.eyes.whereIs("scraperTouchLayer_02");
            if (!now) return std::nullopt;
            last = *now;
            const bool piece = player.eyes.sees("m036_piece");
            if (piece) carried = true;
            if (carried && !piece) {
                gone = true;
                return std::nullopt;
            }
            if (!placed) {
                const float distance = now->distance(below);
                stalled = distance < nearest - 1 ? 0 : stalled + 1;
                nearest = std::min(nearest, distance);
                if (distance > 2 && stalled < kStalledFrames) return finger + (below - *now);
                placed = true;
            }
            if (now->y >= top) return std::nullopt;
            const float step = player.isClumsy() && player.chance(kClumsyRush) ? kClumsyRiseStep : kRiseStep;
            return finger + Vec2(0, step);
        },
        kLiftSeconds);
    player.hand().wait(kLook);
    // Rising through the strip brought nothing, or took its slice: it holds no more cake.
    if (gone || (placed && !carried && last.y >= top))
        memory.lifted[static_cast<size_t>(stripAt(square, last.x))] = true;
}

// Whether the server still answers a touch: held, it shines. After the last slice it no longer does.
bool serverAnswers(Player& player) {
    const std::optional<Vec2> handle = player.eyes.whereIs("scraper_01");
    if (!handle) return true;
    bool shone = false;
    int frames = 0;
    player.hand().steer(
        *handle,
        [&](Vec2 finger) -> std::optional<Vec2> {
            shone = shone || player.eyes.sees("scraper_02");
            if (shone || ++frames > kProbeFrames) return std::nullopt;
            return finger;
        },
        kLiftSeconds);
    return shone;
}

std::optional<long> play(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    long progress = memory.passes;
    for (int cut = 1; cut <= kCuts; ++cut) {
        if (player.eyes.sees("cut" + std::to_string(cut) + "_2")) {
            const std::optional<long> cutting = cutWithKnife(player, cut);
            return cutting ? std::optional<long>(progress + 100 * cut) : progress;
        }
    }
    Node* hint = player.eyes.find("hint_cube");
    if (!hint) {
        player.hand().wait(kLook);
        return progress;
    }
    const Rect square = Eyes::onScreen(hint);
    if (player.eyes.sees("scraperTouchLayer_02") && player.eyes.whereIs("scraperTouchLayer_02")) {
        const auto strip = std::find(memory.lifted.begin(), memory.lifted.end(), false);
        if (strip == memory.lifted.end()) {
            if (!serverAnswers(player)) return std::nullopt;
            // A slice is left somewhere: sweep the strips again.
            memory.lifted = {};
            ++memory.sweeps;
            return 1000 + 10 * memory.sweeps;
        }
        const int index = static_cast<int>(strip - memory.lifted.begin());
        const float width = square.size.width / kStrips;
        liftStrip(player, memory, square, square.minX() + width * (static_cast<float>(index) + 0.5f));
        return 1000 + 10 * memory.sweeps +
               static_cast<long>(std::count(memory.lifted.begin(), memory.lifted.end(), true));
    }
    Node* cake = player.eyes.find("board_cream");
    if (cake && (player.eyes.sees("syrup_01") || player.eyes.sees("syrup_02"))) {
        spreadCream(player, memory, Eyes::onScreen(cake));
        return progress;
    }
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kPlay(SceneKind::Step, kStep, play);

}  // namespace
}  // namespace marevo::playtest
