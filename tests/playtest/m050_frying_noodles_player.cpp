// Deep-frying noodles: switch the stove on, carry each portion from the tray into the oil, swipe the fryer upwards
// whenever its arrow asks for a stir, and switch the stove off when its arrow shows at the end.
#include "engine/scene/node.h"
#include "player.h"

#include <array>

namespace marevo::playtest {
namespace {

constexpr int kStep = 50;
constexpr std::array<const char*, 4> kPortions{"noodle01", "noodle02", "noodle03", "noodle04"};
constexpr float kStirSwipe = 70;        // upwards, well past what the fryer needs
constexpr float kClumsyStirSwipe = 10;  // too short: nothing happens
constexpr float kClumsyMiss = 0.3f;
constexpr float kLook = 0.2f;

/// What the eyes see of the cooking: the stove on, the oil in, the noodles in, and every piece in and fried.
long progressSeen(Player& player) {
    long seen = player.eyes.sees("button_on") ? 1 : 0;
    if (Node* oil = player.eyes.find("ani_oilcap"); oil && oil->getScale() > 0.99f) ++seen;
    if (Node* nest = player.eyes.find("noodle"); nest && nest->getScale() > 0) {
        seen += 2;
        for (Node* piece : nest->getChildren()) seen += piece->isVisible() && piece->getOpacity() > 250 ? 1 : 0;
    }
    return seen;
}

bool cooked(Player& player) {
    Node* nest = player.eyes.find("noodle");
    return nest && nest->getScale() > 0 && player.eyes.sees("button_off");
}

std::optional<long> fry(Player& player) {
    if (cooked(player)) return std::nullopt;
    Node* nest = player.eyes.find("noodle");
    const bool started = nest && nest->getScale() > 0;
    const bool clumsy = player.isClumsy();
    // The stove: off at first; on, its own arrow asks for it to be switched off at the end.
    if (!started && player.eyes.sees("button_off") && !player.eyes.sees("ani_oilcap_full")) {
        if (Node* oil = player.eyes.find("ani_oilcap"); !oil || oil->getScale() <= 0) {
            player.tap("button_off");
            player.hand().wait(0.5f);
            return progressSeen(player);
        }
    }
    if (player.eyes.sees("button_arrow") && player.eyes.sees("button_on") && started) {
        player.tap("button_on");
        player.hand().wait(0.5f);
        return progressSeen(player);
    }
    if (player.eyes.whereIs("board")) {
        const std::optional<Vec2> oil = player.eyes.whereIs("ani_oilcap");
        for (const char* name : kPortions) {
            const std::optional<Vec2> portion = player.eyes.whereIs(name);
            if (!portion || !oil) continue;
            if (clumsy && player.chance(kClumsyMiss)) {
                player.hand().dropHalfway(*portion, *oil);
            } else {
                player.hand().drag(*portion, *oil);
            }
            player.hand().wait(0.6f);
            return progressSeen(player);
        }
    }
    if (player.eyes.sees("fryer_arrow")) {
        if (const std::optional<Vec2> fryer = player.eyes.whereIs("a001_fryer")) {
            const float reach = clumsy && player.chance(kClumsyMiss) ? kClumsyStirSwipe : kStirSwipe;
            player.hand().swipe(*fryer, Vec2(0, reach));
            player.hand().wait(1.2f);
            return progressSeen(player);
        }
    }
    player.hand().wait(kLook);
    return progressSeen(player);
}

const ScenePlayerRegistration kFry(SceneKind::Step, kStep, fry);

}  // namespace
}  // namespace marevo::playtest
