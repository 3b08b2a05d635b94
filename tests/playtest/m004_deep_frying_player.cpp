// Deep-frying: switch the stove on, nudge the food about the oil while it browns, and once it is golden lift it out
// with the tongs and lay it on the paper.
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/view.h"
#include "player.h"

#include <array>
#include <cmath>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 4;
constexpr std::array<const char*, 3> kFoods{"pork", "fish", "drumstick"};
// A finger on the tongs' arms, this far below the hand's place at their top.
constexpr float kHoldBelowTop = 120;
constexpr float kNudge = 50;
constexpr float kSteerSeconds = 8;
constexpr float kSettleTongs = 0.6f;
constexpr float kClumsyLetGo = 0.35f;
constexpr float kLook = 0.3f;

struct Food {
    Node* layer = nullptr;
    std::string name;
};

Food food(Player& player) {
    for (const char* name : kFoods)
        if (Node* layer = player.eyes.find(std::string(name) + "Layer")) return {layer, name};
    return {};
}

Vec2 placeOf(const Node* node) { return Eyes::onScreen(node).origin; }

bool onThe(const Node* node, const char* parent) { return node->getParent() && node->getParent()->getName() == parent; }

// How far the browning has gone, as the pictures show it.
long browning(Player& player, const Food& seen) {
    long sum = 0;
    for (int i = 2; i <= 4; ++i)
        if (Node* picture = player.eyes.find(seen.name + "_0" + std::to_string(i)))
            sum += picture->getDisplayedOpacity();
    return sum;
}

// Golden through: the light picture has gone. Food left longer than that is taken out at once.
bool golden(Player& player, const Food& seen) { return !player.eyes.sees(seen.name + "_02"); }

// Lifts the food with the tongs and carries it to the paper, looking all the way; a clumsy hand may let go on the way.
void lift(Player& player) {
    Node* tongs = player.eyes.find("jiazi");
    if (!tongs) return;
    const Vec2 grab = placeOf(tongs) - Vec2(0, kHoldBelowTop);
    const bool letGo = player.isClumsy() && player.chance(kClumsyLetGo);
    int settle = static_cast<int>(kSettleTongs * 60);
    player.hand().steer(
        grab,
        [&](Vec2 finger) -> std::optional<Vec2> {
            const Food seen = food(player);
            Node* trigger = player.eyes.find("trigger_layer");
            Node* paper = player.eyes.find("touchLayer");
            if (!seen.layer || !trigger || !paper || onThe(seen.layer, "plateLayer")) return std::nullopt;
            if (!onThe(seen.layer, "jiazi")) return finger + (placeOf(seen.layer) - Eyes::onScreen(trigger).center());
            if (settle-- > 0) return finger;  // the tongs close and turn
            const Vec2 toPaper = Eyes::onScreen(paper).center() - placeOf(seen.layer);
            if (letGo && std::hypot(toPaper.x, toPaper.y) < 250) return std::nullopt;
            return finger + toPaper;
        },
        kSteerSeconds);
}

std::optional<long> fry(Player& player) {
    const Food seen = food(player);
    if (seen.layer && onThe(seen.layer, "plateLayer")) return std::nullopt;
    if (!seen.layer) {
        if (!player.tap("Button_off")) player.hand().pause();
        return 0;
    }
    const long progress = 1 + browning(player, seen) + (onThe(seen.layer, "jiazi") ? 1000 : 0);
    Node* arms = player.eyes.find("tong_01");
    const bool tongs = arms != nullptr;
    // The tongs are ready once they stand whole on the screen.
    const Rect seenArms = arms ? Eyes::onScreen(arms) : Rect();
    const bool tongsHere = arms && seenArms.intersection(Director::instance().getView()->getVisibleRect()).size.width >=
                                       seenArms.size.width - 1;
    // The expert waits for golden; the clumsy one takes the food out as soon as the tongs come.
    if (tongsHere && (player.isClumsy() || golden(player, seen))) {
        lift(player);
        return progress;
    }
    if (!tongs && player.chance(0.3f)) {
        const Vec2 at = placeOf(seen.layer);
        player.hand().drag(at, at + Vec2(player.chance(0.5f) ? kNudge : -kNudge, 0));
    } else {
        player.hand().wait(kLook);
    }
    return progress;
}

const ScenePlayerRegistration kFryer(SceneKind::Step, kStep, fry);

}  // namespace
}  // namespace marevo::playtest
