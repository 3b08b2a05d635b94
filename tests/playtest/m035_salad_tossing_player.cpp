// Tossing the salad: drag each ingredient from its plate into the bowl, wait for the oil, then take the turner and
// stir round and round inside the bowl until the bar is full.
#include "engine/nodes/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "visit_memory.h"

#include <array>
#include <cmath>
#include <numbers>

namespace marevo::playtest {
namespace {

constexpr int kStep = 35;
constexpr std::array<const char*, 3> kFoods{"food01", "food02", "food03"};
constexpr const char* kBowl = "wareSala";
constexpr const char* kTurner = "woodtruner01";
constexpr float kFull = 100;
// Round the bowl's middle, well inside its rim: the share of its half-width and half-height.
constexpr float kReachX = 0.2f, kReachY = 0.12f;
constexpr float kStirSeconds = 12;
constexpr float kClumsyStirSeconds = 3;
constexpr float kTurnsPerSecond = 1.2f;
constexpr float kAfterDrop = 0.5f;
constexpr float kLook = 0.3f;
constexpr float kClumsyHalfway = 0.3f;

struct Memory : VisitMemory {
    float turnerX = -1;
    int drops = 0;
};

ProgressTimer* progressBar(Node* node) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m035_progress") return dynamic_cast<ProgressTimer*>(child);
        if (ProgressTimer* found = progressBar(child)) return found;
    }
    return nullptr;
}

float percentage() {
    Scene* scene = Director::instance().getRunningScene();
    ProgressTimer* bar = scene ? progressBar(scene) : nullptr;
    return bar ? bar->getPercentage() : 0;
}

std::optional<long> toss(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    const float done = percentage();
    if (done >= kFull) return std::nullopt;
    const long progress = memory.drops + std::lround(done);
    const std::optional<Vec2> bowl = player.eyes.whereIs(kBowl);
    if (!bowl) {
        player.hand().wait(kLook);
        return progress;
    }
    for (const char* name : kFoods) {
        const std::optional<Vec2> food = player.eyes.whereIs(name);
        if (!food) continue;
        if (player.isClumsy() && player.chance(kClumsyHalfway)) {
            player.hand().dropHalfway(*food, *bowl);
        } else {
            player.hand().drag(*food, *bowl);
            ++memory.drops;
        }
        player.hand().wait(kAfterDrop);
        return progress + 1;
    }
    // The turner comes once the oil is in; it is taken when it has come to rest.
    const std::optional<Vec2> turner = player.eyes.whereIs(kTurner);
    const float turnerX = turner ? turner->x : -1;
    const bool settled = turner && turnerX == memory.turnerX && player.eyes.sees("m035_progress");
    memory.turnerX = turnerX;
    if (!settled) {
        player.hand().wait(kLook);
        return progress;
    }
    const Rect seen = Eyes::onScreen(player.eyes.find(kBowl));
    const Vec2 middle = seen.center();
    const float rx = seen.size.width * kReachX, ry = seen.size.height * kReachY;
    const float seconds = player.isClumsy() ? kClumsyStirSeconds : kStirSeconds;
    float angle = 0;
    bool arrived = false;
    player.hand().steer(
        *turner,
        [&](Vec2 finger) -> std::optional<Vec2> {
            if (percentage() >= kFull) return std::nullopt;
            const Vec2 point(middle.x + rx * std::cos(angle), middle.y + ry * std::sin(angle));
            if (!arrived) {
                arrived = finger.distance(point) < 1;
                return point;
            }
            angle += 2 * std::numbers::pi_v<float> * kTurnsPerSecond / 60;
            return Vec2(middle.x + rx * std::cos(angle), middle.y + ry * std::sin(angle));
        },
        seconds);
    player.hand().wait(kLook);
    return memory.drops + std::lround(percentage()) + 1;
}

const ScenePlayerRegistration kSaladTossing(SceneKind::Step, kStep, toss);

}  // namespace
}  // namespace marevo::playtest
