// Opening shellfish: when a shell has landed, carry the knife onto it; once the knife is in its gap, tap the knife
// fast until the gauge is full and the lid lifts. A clumsy child sometimes drops the knife beside the shell and
// stops tapping for a moment, so the gauge drains.
#include "engine/nodes/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <cmath>

namespace marevo::playtest {
namespace {

constexpr int kStep = 17;
constexpr int kShells = 3;
constexpr float kFull = 100;
// The knife is in the gap when its middle has come this close to the shell's right side.
constexpr float kInGapReach = 80;
constexpr float kStill = 2;  // pixels: a shell that has moved less between two looks has landed
constexpr float kTapRest = 0;
constexpr float kClumsyTapRest = 0.15f;
constexpr float kClumsyBeside = 0.3f;
constexpr float kClumsyPause = 0.08f;
constexpr float kClumsyPauseTime = 1.5f;
constexpr float kBesideBelow = 260;
constexpr float kLastShellGone = 1.5f;  // seconds: longer than the way from one shell to the next

struct Memory : VisitMemory {
    int opened = 0;
    bool full = false;
    float lastShellY = -1e9f;
    float goneSince = -1;
};

// The bar leaves the screen between shells, so it is looked for even when hidden.
ProgressTimer* progressBar(Node* node) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m017_progress") return dynamic_cast<ProgressTimer*>(child);
        if (ProgressTimer* found = progressBar(child)) return found;
    }
    return nullptr;
}

std::optional<long> openShells(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    Scene* scene = Director::instance().getRunningScene();
    ProgressTimer* bar = scene ? progressBar(scene) : nullptr;
    const float percent = bar ? bar->getPercentage() : 0;
    if (percent >= kFull && !memory.full) ++memory.opened;
    memory.full = percent >= kFull;
    const long progress = memory.opened * 1000 + std::lround(percent);
    Node* knife = player.eyes.find("a003_knifeLayer");
    Node* shell = player.eyes.find("ani_shell_front");
    // A shell that has slid away to the left comes back from above within a second, unless it was the last one:
    // then the game ends a moment later. (A toddler's mashing may hide the full gauge from the player.)
    const float now = player.session().gameSeconds();
    if (!shell || Eyes::onScreen(shell).maxX() < 0) {
        if (memory.goneSince < 0) memory.goneSince = now;
        if (memory.opened >= kShells || now - memory.goneSince > kLastShellGone) return std::nullopt;
    } else {
        memory.goneSince = -1;
    }
    if (!bar || !knife || !shell || memory.full) {
        player.hand().pause();
        return progress;
    }
    const Rect shellSeen = Eyes::onScreen(shell);
    const Vec2 knifeAt = Eyes::onScreen(knife).center();
    const bool landed = std::fabs(shellSeen.center().y - memory.lastShellY) < kStill;
    memory.lastShellY = shellSeen.center().y;
    if (!landed || shellSeen.maxX() < 0) {
        player.hand().pause();
        return progress;
    }
    if (knifeAt.x < shellSeen.maxX() + kInGapReach) {
        if (player.isClumsy() && player.chance(kClumsyPause)) player.hand().wait(kClumsyPauseTime);
        player.hand().tap(knifeAt);
        player.hand().wait(player.isClumsy() ? kClumsyTapRest : kTapRest);
        return progress;
    }
    Vec2 onto = shellSeen.center();
    if (player.isClumsy() && player.chance(kClumsyBeside)) onto.y += kBesideBelow;
    player.hand().drag(knifeAt, onto);
    player.hand().pause();
    return progress;
}

const ScenePlayerRegistration kShellfish(SceneKind::Step, kStep, openShells);

}  // namespace
}  // namespace marevo::playtest
