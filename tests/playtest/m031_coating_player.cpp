// Flour coating: tap the meat all over, a row of taps at a time, until the gauge is full.
#include "engine/nodes/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"

#include <algorithm>
#include <cmath>

namespace marevo::playtest {
namespace {

constexpr int kStep = 31;
constexpr float kDone = 100;
// A tap dusts a round patch about this wide; the taps lie closer than that, so that the patches overlap.
constexpr float kSpacing = 95;
constexpr float kInset = 18;  // from the food's edge, where its picture is still meat
constexpr float kRest = 0.25f;
constexpr float kClumsyRest = 0.9f;
constexpr float kClumsyBeside = 0.2f;

// The bar leaves the screen once it is full, so it is looked for even when faded out.
ProgressTimer* progressBar(Node* node) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m031_progress") return dynamic_cast<ProgressTimer*>(child);
        if (ProgressTimer* found = progressBar(child)) return found;
    }
    return nullptr;
}

// The n-th point of a lattice over the rectangle; every second pass lies half a step off the first.
Vec2 latticePoint(const Rect& food, int n) {
    const int columns = std::max(2, static_cast<int>(std::ceil((food.size.width - 2 * kInset) / kSpacing)) + 1);
    const int rows = std::max(2, static_cast<int>(std::ceil((food.size.height - 2 * kInset) / kSpacing)) + 1);
    const int spot = n % (columns * rows);
    const float shift = (n / (columns * rows)) % 2 ? 0.5f : 0;
    const float dx = (food.size.width - 2 * kInset) / static_cast<float>(columns - 1);
    const float dy = (food.size.height - 2 * kInset) / static_cast<float>(rows - 1);
    const float x =
        std::min(food.maxX() - kInset, food.minX() + kInset + dx * (static_cast<float>(spot % columns) + shift));
    const float y =
        std::min(food.maxY() - kInset, food.minY() + kInset + dy * (static_cast<float>(spot / columns) + shift));
    return Vec2(x, y);
}

std::optional<long> coat(Player& player) {
    static int taps = 0;
    Scene* scene = Director::instance().getRunningScene();
    ProgressTimer* bar = scene ? progressBar(scene) : nullptr;
    if (bar && bar->getPercentage() >= kDone) return std::nullopt;
    Node* food = player.eyes.find("pork_01");
    if (!food) food = player.eyes.find("fish_01");
    if (!bar || !food) {
        player.hand().pause();
        return 0;
    }
    Vec2 at = latticePoint(Eyes::onScreen(food), taps++);
    if (player.isClumsy() && player.chance(kClumsyBeside)) at.y += kSpacing * 3;
    player.hand().tap(at);
    player.hand().wait(player.isClumsy() ? kClumsyRest : kRest);
    // The toddler may have left the scene during the tap, and the bar with it: look for it again.
    scene = Director::instance().getRunningScene();
    bar = scene ? progressBar(scene) : nullptr;
    return bar ? std::lround(bar->getPercentage()) : 0;
}

const ScenePlayerRegistration kCoat(SceneKind::Step, kStep, coat);

}  // namespace
}  // namespace marevo::playtest
