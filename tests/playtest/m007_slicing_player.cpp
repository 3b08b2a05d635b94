// Slicing in the air: wait until the tossed vegetable tops out, then rub the finger back and forth across it until
// the counter shows enough cuts.
#include "player.h"
#include "visit_memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 7;
// Everything the game can toss, by the names it shows them under.
constexpr std::array<const char*, 13> kVegetables{"cucumber", "carrot",    "tomato",    "redPepper", "greenPepper",
                                                  "onion",    "pineapple", "mango",     "banana",    "orange",
                                                  "kiwi",     "pumpkin",   "strawberry"};
constexpr const char* kCounter = "num";
constexpr const char* kEnd = "m007_end";

// The best grade needs 30 cuts; a few more make sure of it. A clumsy hand rubs slower, and sometimes stops early or
// misses the vegetable altogether, which tosses it again.
constexpr int kEnoughCuts = 32;
constexpr int kClumsyFewest = 6;
constexpr int kClumsyMost = 22;
constexpr float kClumsyMiss = 0.25f;
constexpr float kStrokeShare = 0.3f;  // of the vegetable's width, either side of its middle
constexpr float kLongestStroke = 60;  // either side of the middle
constexpr float kTurnAround = 6;      // this close to the end of a stroke the finger turns back
constexpr float kMostRubSeconds = 6;
// A vegetable below this height of the screen is still on its way up, too low to reach comfortably.
constexpr float kLowest = 200;

struct Seen : VisitMemory {
    std::string name;
    float y = 0;
    long tosses = 0;
};

std::optional<Vec2> middleOf(const Eyes& eyes, const std::string& name) {
    Node* node = eyes.find(name);
    if (!node) return std::nullopt;
    return Eyes::onScreen(node).center();
}

int cutsShown(const Eyes& eyes) { return eyes.sees(kCounter) ? std::atoi(eyes.read(kCounter).c_str()) : 0; }

std::optional<long> slice(Player& player) {
    Seen& seen = visitMemory<Seen>(player);
    if (player.eyes.sees(kEnd)) return std::nullopt;

    std::string name;
    for (const char* vegetable : kVegetables)
        if (player.eyes.sees(vegetable)) name = vegetable;
    if (name.empty()) {
        seen.name.clear();
        player.hand().pause();
        return seen.tosses * 100;
    }
    const Rect box = Eyes::onScreen(player.eyes.find(name));
    const float y = box.center().y;
    if (name != seen.name) {
        seen.name = name;
        seen.y = y;
        ++seen.tosses;
        player.hand().pause();
        return seen.tosses * 100;
    }
    // Still rising: wait for the top of the toss.
    const bool rising = y > seen.y + 1 || y < kLowest;
    seen.y = y;
    if (rising) {
        player.hand().pause();
        return seen.tosses * 100;
    }

    int goal = kEnoughCuts;
    if (player.isClumsy()) {
        goal = kClumsyFewest + static_cast<int>(player.chance(0.5f)) * (kClumsyMost - kClumsyFewest);
        if (player.chance(kClumsyMiss)) {
            player.hand().wait(1);  // looked away: the vegetable falls past
            return seen.tosses * 100;
        }
    }
    bool right = true;
    const Vec2 start = box.center() - Vec2(box.size.width * kStrokeShare, 0);
    player.hand().steer(
        start,
        [&](Vec2 finger) -> std::optional<Vec2> {
            const std::optional<Vec2> middle = middleOf(player.eyes, name);
            if (!middle || cutsShown(player.eyes) >= goal) return std::nullopt;
            const float reach =
                std::min(kLongestStroke, Eyes::onScreen(player.eyes.find(name)).size.width * kStrokeShare);
            const Vec2 target = *middle + Vec2(right ? reach : -reach, 0);
            if (std::abs(finger.x - target.x) <= kTurnAround) right = !right;
            return *middle + Vec2(right ? reach : -reach, 0);
        },
        kMostRubSeconds);
    return seen.tosses * 100 + cutsShown(player.eyes);
}

const ScenePlayerRegistration kSlicing(SceneKind::Step, kStep, slice);

}  // namespace
}  // namespace marevo::playtest
