// Peeling a shrimp: wiggle its head up and down until the finger hint says to pull it off to the left, then drag
// along its back and along its belly to the right. What is done shows on the shrimp itself: without its head it is
// much shorter, without its back shell its top lies lower, and without its belly shell its little legs are gone.
#include "engine/scene/node.h"
#include "player.h"
#include "visit_memory.h"

#include <array>
#include <cmath>
#include <limits>

namespace marevo::playtest {
namespace {

constexpr int kStep = 38;
constexpr float kLook = 0.2f;
constexpr float kAfterPeel = 1.2f;
// With its head on, the feelers and the spike make the shrimp wider than this; without it, it is much narrower.
constexpr float kHeadOnWidth = 720;
// Heights of a head swing (beyond the 240 points from one limit to the other) and lengths of a pull and a peel.
constexpr float kSwing = 140;
constexpr int kSwings = 3;
constexpr float kPull = 120;
constexpr float kPeel = 400;
// How far the shrimp's edge moves when a shell has come off: the top lies lower, the legs are gone.
constexpr float kBackGone = 6;
constexpr float kBellyGone = 12;
// A clumsy child sometimes stops halfway, or drags the wrong way first.
constexpr float kClumsyShort = 0.3f;
constexpr float kClumsyWrongWay = 0.2f;

constexpr std::array<const char*, 4> kHints{"tipArea", "tipAreaLeft", "tipAreaUp", "tipAreaDown"};

struct Memory : VisitMemory {
    bool headless = false;  // the head has been seen gone; the shrimp is measured once it has settled
    bool measured = false;  // the headless shrimp's edges, before any shell was touched
    float top = 0;
    float bottom = 0;
    bool sawBellyHint = false;  // the finger shows the belly once the back is peeled
};

/// The hint the finger gives, by the place it starts from: 0 wiggle, 1 pull, 2 back, 3 belly; -1 when none shows.
int hintShown(Player& player) {
    Node* finger = player.eyes.find("hintFinger");
    if (!finger) return -1;
    const Vec2 at = Eyes::onScreen(finger).center();
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < kHints.size(); ++i)
        if (Node* area = player.eyes.find(kHints[i])) {
            const float distance = Eyes::onScreen(area).center().distance(at);
            if (distance < best) best = distance, nearest = static_cast<int>(i);
        }
    return nearest;
}

void wiggle(Player& player, Vec2 head) {
    const int swings = player.isClumsy() && player.chance(kClumsyShort) ? 1 : kSwings;
    std::vector<Vec2> path;
    for (int i = 0; i < swings; ++i) {
        path.push_back(head + Vec2(0, kSwing));
        path.push_back(head - Vec2(0, kSwing));
    }
    path.push_back(head);
    player.hand().drag(head, path);
}

void peel(Player& player, Vec2 area, float width) {
    const Vec2 from = area - Vec2(width / 2 - 30, 0);
    if (player.isClumsy() && player.chance(kClumsyWrongWay)) player.hand().drag(from + Vec2(100, 0), from);
    const float length = player.isClumsy() && player.chance(kClumsyShort) ? kPeel / 2 : kPeel;
    player.hand().drag(from, from + Vec2(length, 0));
    player.hand().wait(kAfterPeel);
}

std::optional<long> peelShrimp(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    Node* shrimp = player.eyes.find("shrimp");
    if (!shrimp || shrimp->getNumberOfRunningActions() > 0 || !player.eyes.whereIs("shrimp")) {
        player.hand().wait(kLook);
        return 0;
    }
    const Rect body = Eyes::onScreen(shrimp);
    const int hint = hintShown(player);
    if (body.size.width > kHeadOnWidth) {
        const std::optional<Vec2> head = player.eyes.whereIs("touchLayerLeft");
        if (!head || hint < 0) {
            player.hand().wait(kLook);
            return 1;
        }
        if (hint == 1) {
            const float pull = player.isClumsy() && player.chance(kClumsyShort) ? kPull / 4 : kPull;
            player.hand().drag(*head, *head - Vec2(pull, 0));
        } else {
            wiggle(player, *head);
        }
        player.hand().wait(kLook);
        return 1 + hint;
    }
    if (!memory.headless) {
        memory.headless = true;
        player.hand().wait(kAfterPeel);
        return 3;
    }
    if (!memory.measured) {
        memory.measured = true;
        memory.top = body.maxY();
        memory.bottom = body.minY();
    }
    memory.sawBellyHint = memory.sawBellyHint || hint == 3;
    const bool backOn = !memory.sawBellyHint && body.maxY() > memory.top - kBackGone;
    const bool bellyOn = body.minY() < memory.bottom + kBellyGone;
    if (!backOn && !bellyOn) return std::nullopt;
    const char* area = backOn ? "touchLayerUp" : "touchLayerDown";
    const std::optional<Vec2> at = player.eyes.whereIs(area);
    if (!at) {
        player.hand().wait(kLook);
        return 3;
    }
    peel(player, *at, Eyes::onScreen(player.eyes.find(area)).size.width);
    return backOn ? 3 : 4;
}

const ScenePlayerRegistration kShrimp(SceneKind::Step, kStep, peelShrimp);

}  // namespace
}  // namespace marevo::playtest
