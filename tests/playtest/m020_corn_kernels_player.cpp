// Corn kernels: once the cob has come down, rub over it until no kernel is left on it. A patient hand goes from
// kernel to kernel without lifting; a clumsy one scrubs here and there, and sometimes beside the cob.
#include "engine/scene/node.h"
#include "player.h"

#include <cmath>
#include <limits>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 20;
constexpr const char* kCob = "corn";
constexpr const char* kKernelPrefix = "corn_";
constexpr float kLook = 0.3f;
constexpr float kLongestRub = 30;
constexpr float kClumsyReach = 25;
constexpr float kClumsyRub = 0.6f;
constexpr float kClumsyMiss = 0.3f;
constexpr Vec2 kBesideTheCob{0, -160};
constexpr size_t kScatter = 7;

/// The kernels still on the cob, where they are on the screen.
std::vector<Vec2> kernelsOn(Node* cob) {
    std::vector<Vec2> kernels;
    for (Node* kernel : cob->getChildren())
        if (kernel->getName().rfind(kKernelPrefix, 0) == 0 && Eyes::canSee(kernel))
            kernels.push_back(Eyes::onScreen(kernel).center());
    return kernels;
}

std::optional<Vec2> nearest(const std::vector<Vec2>& points, Vec2 to) {
    std::optional<Vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (Vec2 point : points)
        if (const float distance = std::hypot(point.x - to.x, point.y - to.y); distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    return best;
}

std::optional<long> rubKernels(Player& player) {
    Node* cob = player.eyes.find(kCob);
    // The cob comes down from above the screen; it takes no touch until it is there.
    if (!cob || cob->getNumberOfRunningActions() > 0 || !player.eyes.whereIs(kCob)) {
        player.hand().wait(kLook);
        return 0;
    }
    const std::vector<Vec2> kernels = kernelsOn(cob);
    const long progress = static_cast<long>(cob->getChildrenCount() - kernels.size());
    if (kernels.empty()) return std::nullopt;
    if (player.isClumsy()) {
        // Here and there along the cob, never in order.
        const Vec2 at = kernels[static_cast<size_t>(progress) * kScatter % kernels.size()];
        // A rub begins where the finger goes down, on the kernel, and scrubs towards the cob's middle.
        const Vec2 middle = Eyes::onScreen(cob).center();
        const float away = std::hypot(middle.x - at.x, middle.y - at.y);
        const Vec2 reach = away > 1 ? (middle - at) * (kClumsyReach / away) : Vec2(kClumsyReach, 0);
        const Vec2 from = player.chance(kClumsyMiss) ? at + kBesideTheCob : at;
        player.hand().rub(from + reach, reach, kClumsyRub);
        player.hand().wait(kLook);
        return progress;
    }
    player.hand().steer(
        kernels.front(), [cob](Vec2 finger) -> std::optional<Vec2> { return nearest(kernelsOn(cob), finger); },
        kLongestRub);
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kCornKernels(SceneKind::Step, kStep, rubKernels);

}  // namespace
}  // namespace marevo::playtest
