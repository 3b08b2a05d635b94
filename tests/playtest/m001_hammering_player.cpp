// Tenderising: tap the meat all over, one blow at a time, each on a new part of it.
#include "engine/nodes/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"

#include <array>
#include <cmath>

namespace marevo::playtest {
namespace {

constexpr int kStep = 1;
constexpr float kDone = 100;
// A lattice of 6 x 4 points over the meat puts each blow on a part of its own.
constexpr int kColumns = 6, kRows = 4;
constexpr float kReachX = 0.3f, kReachY = 0.25f;  // of the meat's size, either side of its middle
// The hammer needs a moment before it can strike again.
constexpr float kRest = 0.55f;
constexpr float kClumsyRest = 1.2f;
constexpr float kClumsyBeside = 0.2f;

// The bar leaves the screen once it is full, so it is looked for even when faded out.
ProgressTimer* progressBar(Node* node) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m001_progress") return dynamic_cast<ProgressTimer*>(child);
        if (ProgressTimer* found = progressBar(child)) return found;
    }
    return nullptr;
}

std::optional<long> hammer(Player& player) {
    static int blows = 0;
    Scene* scene = Director::instance().getRunningScene();
    ProgressTimer* bar = scene ? progressBar(scene) : nullptr;
    if (bar && bar->getPercentage() >= kDone) return std::nullopt;
    const std::optional<Vec2> board = player.eyes.whereIs("board");
    if (!bar || !board || !(player.eyes.sees("steak") || player.eyes.sees("pork"))) {
        player.hand().pause();
        return 0;
    }
    const Rect seen = Eyes::onScreen(player.eyes.find(player.eyes.sees("steak") ? "steak" : "pork"));
    const int spot = blows++ % (kColumns * kRows);
    Vec2 at = seen.center() + Vec2(seen.size.width * kReachX * (2.f * (spot % kColumns) / (kColumns - 1) - 1),
                                   seen.size.height * kReachY * (2.f * (spot / kColumns) / (kRows - 1) - 1));
    if (player.isClumsy() && player.chance(kClumsyBeside)) at.x += seen.size.width * kReachX * 3;
    player.hand().tap(at);
    player.hand().wait(player.isClumsy() ? kClumsyRest : kRest);
    // The toddler may have left the scene during the blow: look for the bar again.
    scene = Director::instance().getRunningScene();
    bar = scene ? progressBar(scene) : nullptr;
    return bar ? std::lround(bar->getPercentage()) : 0;
}

const ScenePlayerRegistration kHammer(SceneKind::Step, kStep, hammer);

}  // namespace
}  // namespace marevo::playtest
