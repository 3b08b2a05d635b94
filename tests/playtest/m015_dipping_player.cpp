// Dipping skewers: watch the skewer sink into the sauce and swipe it up as soon as every piece has gone under and
// shines with sauce. A clumsy child lifts it before it has reached the sauce, up to three times a skewer.
#include "engine/scene/node.h"
#include "player.h"
#include "visit_memory.h"

#include <algorithm>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 15;
constexpr int kSkewers = 3;
constexpr int kSlots = 6;
constexpr uint8_t kOpaque = 255;
constexpr float kLift = 90;
constexpr float kLook = 1.0f / 30;
constexpr int kClumsyEarlyLifts = 3;
constexpr float kSinking = 30;
constexpr float kClumsyImpatience = 0.03f;

struct Memory : VisitMemory {
    int icons = -1;
    int earlyLifts = 0;
    float restY = -1e9f;  // the skewer's height at rest, above the bowl
};

int iconsSeen(const Eyes& eyes) {
    int seen = 0;
    for (int n = 1; n <= kSkewers; ++n)
        if (eyes.sees("prod_icon0" + std::to_string(n))) ++seen;
    return seen;
}

/// How many pieces of the skewer shine with sauce, and how many it holds.
std::pair<int, int> sauced(Node* rail) {
    int glazed = 0, pieces = 0;
    for (int n = 1; n <= kSlots; ++n) {
        Node* dip = rail->getChildByName("front_0" + std::to_string(n) + "_dip");
        if (!dip || !dip->isVisible()) continue;
        ++pieces;
        if (dip->getDisplayedOpacity() >= kOpaque) ++glazed;
    }
    return {glazed, pieces};
}

std::optional<long> dip(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    const int icons = iconsSeen(player.eyes);
    if (icons != memory.icons) {
        memory.icons = icons;
        memory.earlyLifts = 0;
    }
    Node* rail = player.eyes.find("layer_bbq");
    Node* stick = rail ? rail->getChildByName("prod_item") : nullptr;
    const bool railGone = !stick || Eyes::onScreen(stick).maxX() < 0;
    if (icons == 0 && railGone && player.eyes.sees("m015_deck")) return std::nullopt;
    const std::optional<Vec2> handle = player.eyes.whereIs("prod_item");
    if (!rail || !handle) {
        player.hand().wait(kLook);
        return 1 + kSkewers - icons;
    }
    const auto [glazed, pieces] = sauced(rail);
    const long progress = 1 + 10 * (kSkewers - icons) + glazed;
    memory.restY = std::max(memory.restY, handle->y);
    const bool sinking = handle->y < memory.restY - kSinking;
    const bool impatient = player.isClumsy() && memory.earlyLifts < kClumsyEarlyLifts && glazed == 0 && sinking &&
                           player.chance(kClumsyImpatience);
    if ((pieces > 0 && glazed == pieces) || impatient) {
        if (glazed < pieces) ++memory.earlyLifts;
        player.hand().swipe(*handle, Vec2(0, kLift));
        return progress;
    }
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kDipping(SceneKind::Step, kStep, dip);

}  // namespace
}  // namespace marevo::playtest
