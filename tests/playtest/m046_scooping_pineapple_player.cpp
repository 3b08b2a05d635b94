// Scooping pineapple: shake each spoon that comes over the pineapple until its chunk flies into the bowl.
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"

#include <functional>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 46;
constexpr int kSpoons = 6;
constexpr float kLook = 0.15f;
constexpr float kClumsyDawdle = 1.8f;
constexpr float kClumsyMiss = 0.3f;
constexpr float kMissBeside = 160;

std::string spoonName(int n) { return "spoon_0" + std::to_string(n); }

// The spoons still in the scene, seen or not: a scooped one is gone.
int spoonsLeft() {
    int left = 0;
    std::function<void(Node*)> visit = [&](Node* node) {
        for (int n = 1; n <= kSpoons; ++n)
            if (node->getName() == spoonName(n)) ++left;
        for (Node* child : node->getChildren()) visit(child);
    };
    if (Node* scene = Director::instance().getRunningScene()) visit(scene);
    return left;
}

std::optional<long> scoop(Player& player) {
    const int left = spoonsLeft();
    if (left == 0) return std::nullopt;
    const long progress = 1 + kSpoons - left;
    for (int n = 1; n <= kSpoons; ++n) {
        const std::optional<Vec2> spoon = player.eyes.whereIs(spoonName(n));
        if (!spoon) continue;
        if (player.isClumsy()) {
            player.hand().wait(kClumsyDawdle);
            if (player.chance(kClumsyMiss)) {
                player.hand().tap(*spoon + Vec2(kMissBeside, kMissBeside));
                return progress;
            }
        }
        player.hand().tap(*spoon);
        return progress;
    }
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kScoop(SceneKind::Step, kStep, scoop);

}  // namespace
}  // namespace marevo::playtest
