// Pineapple eyes: drag the clamp until its tips sit on an eye, hold it there until it bites, then tap the clamp on
// the eye until the eye comes out; seven times.
#include "engine/scene/node.h"
#include "player.h"

#include <cstdio>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 44;
constexpr int kEyes = 7;
constexpr float kLook = 0.15f;
constexpr float kMostHold = 3;
constexpr float kOnTarget = 3;
constexpr float kTremble = 1.5f;
constexpr int kFollowFrames = 12;
constexpr float kStill = 4;
constexpr float kNotFollowing = 0.9f;
constexpr float kClumsyDawdle = 1.6f;
constexpr float kClumsyMiss = 0.3f;
// A clumsy hand lets the clamp go over the cloth, this far left of the pineapple's first eye.
constexpr Vec2 kBesideThePineapple(-330, 0);

std::string eyeName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "eye_%02d", n);
    return name;
}

bool under(const Node* node, const char* parent) { return node->getParent() && node->getParent()->getName() == parent; }

std::optional<long> pullEyes(Player& player) {
    Node* onEye = nullptr;
    Node* firstSpot = nullptr;
    long out = 0;
    for (int n = 1; n <= kEyes; ++n) {
        Node* node = player.eyes.find(eyeName(n));
        if (!node)
            ++out;
        else if (under(node, "pineappleLayer"))
            onEye = node;
        else if (!firstSpot && under(node, "pineapple_eye"))
            firstSpot = node;
    }
    if (out == kEyes) return std::nullopt;
    const long progress = out * 2 + (onEye ? 1 : 0);
    if (player.isClumsy()) player.hand().wait(kClumsyDawdle);

    if (onEye) {
        // The clamp bites the eye: each tap once the tap hint shows wiggles it.
        if (player.eyes.sees("taphint"))
            player.hand().tap(Eyes::onScreen(onEye).center());
        else
            player.hand().wait(kLook);
        return progress;
    }
    const std::optional<Vec2> grip = player.eyes.whereIs("clamp_tool");
    if (!grip || !firstSpot || !player.eyes.sees("phy")) {
        player.hand().wait(kLook);
        return progress;
    }
    // The clamp is taken only once it has come to rest.
    player.hand().wait(kLook);
    const std::optional<Vec2> still = player.eyes.whereIs("clamp_tool");
    if (!still || still->distance(*grip) > kStill) return progress;
    const Vec2 eye = Eyes::onScreen(firstSpot).center();
    if (player.isClumsy() && player.chance(kClumsyMiss)) {
        player.hand().drag(*grip, eye + kBesideThePineapple);
        return progress;
    }
    // The clamp comes to the finger and straightens; the finger then carries its tips onto the eye and stays.
    player.hand().steer(
        *grip,
        [&player, eye, frames = 0, firstOff = 0.0f](Vec2 finger) mutable -> std::optional<Vec2> {
            Node* tip = player.eyes.find("phy");
            if (!tip) return std::nullopt;
            const Vec2 off = eye - Eyes::onScreen(tip).center();
            // A clamp that is still coming in does not follow: let go and look again.
            if (frames++ == 0) firstOff = off.length();
            if (frames == kFollowFrames && off.length() > firstOff * kNotFollowing) return std::nullopt;
            // On the eye the finger keeps trembling a little: the clamp bites only while it is being moved.
            if (off.length() < kOnTarget) return finger + Vec2(player.chance(0.5f) ? kTremble : -kTremble, 0);
            return finger + off;
        },
        kMostHold);
    return progress;
}

const ScenePlayerRegistration kPullEyes(SceneKind::Step, kStep, pullEyes);

}  // namespace
}  // namespace marevo::playtest
