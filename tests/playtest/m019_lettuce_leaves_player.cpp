// Lettuce leaves: pull the next leaf of the head, odd leaves to the right and even ones to the left; a patient hand
// takes hold first and pulls, a hasty one tears the leaf.
#include "engine/scene/node.h"
#include "player.h"

#include <cstdio>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 19;
constexpr int kMostLeaves = 20;
constexpr const char* kHead = "lettuce";
// Far past the pull that takes a leaf off, and the little way the finger goes first to take hold.
constexpr float kPull = 170;
constexpr float kTakeHold = 20;
constexpr float kHoldFor = 0.2f;
constexpr float kAfterPull = 0.4f;
constexpr float kLook = 0.3f;
constexpr float kClumsyHaste = 0.6f;
constexpr float kClumsyTooShort = 0.2f;

std::string leafName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "leavel%02d", number);
    return name;
}

std::optional<long> pull(Player& player) {
    // The next leaf is the first still on the head; pulled leaves lie in the bowl.
    int leaves = 0;
    int next = 0;
    for (int n = 1; n <= kMostLeaves; ++n) {
        Node* leaf = player.eyes.find(leafName(n));
        if (!leaf) break;
        leaves = n;
        if (!next && leaf->getParent() && leaf->getParent()->getName() == kHead) next = n;
    }
    if (leaves > 0 && !next) return std::nullopt;
    const std::optional<Vec2> head = player.eyes.whereIs(kHead);
    const std::optional<Vec2> at = next ? player.eyes.whereIs(leafName(next)) : std::nullopt;
    if (!head || !at) {
        player.hand().wait(kLook);
        return leaves - next;
    }
    const float direction = next % 2 == 1 ? 1.f : -1.f;
    if (player.isClumsy() && player.chance(kClumsyHaste)) {
        player.hand().swipe(*at, Vec2(direction * kPull, 0));
    } else if (player.isClumsy() && player.chance(kClumsyTooShort)) {
        // Only tilts the leaf, which turns back.
        player.hand().drag(*at, *at + Vec2(direction * kTakeHold * 3, 0));
    } else {
        player.hand().carryAlong({*at, *at + Vec2(direction * kTakeHold, 0), *at + Vec2(direction * kPull, 0)},
                                 kHoldFor);
    }
    player.hand().wait(kAfterPull);
    return next;
}

const ScenePlayerRegistration kLettuceLeaves(SceneKind::Step, kStep, pull);

}  // namespace
}  // namespace marevo::playtest
