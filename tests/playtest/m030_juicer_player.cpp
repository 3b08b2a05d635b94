// The juicer: hold the button a few seconds at a time until the gauge is full, and put the lid back when it flies off.
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"

#include <cmath>

namespace marevo::playtest {
namespace {

constexpr int kStep = 30;
// Held under 6 s the lid stays on; a trembling finger holds a third longer than it means to. A clumsy child sometimes
// holds on far too long, or lets go of the lid on the way back.
constexpr float kHold = 3.6f;
constexpr float kClumsyShort = 2.5f;
constexpr float kClumsyLong = 7.5f;
constexpr float kClumsyTooLong = 0.35f;
constexpr float kClumsyLetGo = 0.4f;
constexpr float kRest = 1;
constexpr float kClumsyRest = 2.5f;
constexpr float kLook = 0.5f;
constexpr float kFull = 1;
constexpr float kPercent = 100;

// The gauge's fill grows upwards from its foot: its height is how full it is.
Node* gaugeFill(Player& player) { return player.eyes.find("bar_v"); }

std::optional<long> juice(Player& player) {
    Node* fill = gaugeFill(player);
    if (!fill) {
        player.hand().wait(kLook);
        return 0;
    }
    const long progress = std::lround(fill->getScaleY() * kPercent);
    if (fill->getScaleY() >= kFull) return std::nullopt;

    // A lid that is not on the jar's mouth lies on the cloth: carry it back first.
    Node* lid = player.eyes.find("juicer_cap");
    Node* mouth = player.eyes.find("trigerLayer");
    if (lid && mouth) {
        const Rect seen = Eyes::onScreen(lid);
        const Rect target = Eyes::onScreen(mouth);
        const Vec2 middle = seen.center();
        if (!target.contains(middle)) {
            const Vec2 goal = target.center();
            if (player.isClumsy() && player.chance(kClumsyLetGo))
                player.hand().dropHalfway(middle, goal);
            else
                player.hand().drag(middle, goal);
            player.hand().wait(kRest);
            return progress;
        }
    }
    const std::optional<Vec2> button = player.eyes.whereIs("Button");
    if (!button) {
        player.hand().wait(kLook);
        return progress;
    }
    float hold = kHold;
    if (player.isClumsy()) hold = player.chance(kClumsyTooLong) ? kClumsyLong : kClumsyShort;
    player.hand().hold(*button, hold);
    player.hand().wait(player.isClumsy() ? kClumsyRest : kRest);
    return progress;
}

const ScenePlayerRegistration kJuice(SceneKind::Step, kStep, juice);

}  // namespace
}  // namespace marevo::playtest
