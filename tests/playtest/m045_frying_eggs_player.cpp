// Frying an egg: light the stove, tap the egg to crack it into the pan, push it about a little while it fries, and
// switch off once the white has set and the yolk is firm.
#include "engine/scene/node.h"
#include "player.h"

#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 45;
constexpr float kLook = 0.2f;
constexpr float kNudge = 60;

int opacityOf(Player& player, const char* name) {
    Node* stage = player.eyes.find(name);
    return stage ? stage->getDisplayedOpacity() : 0;
}

std::optional<long> fryEgg(Player& player) {
    const bool eggIn = player.eyes.sees("eggLayer");
    // The white sets (2), the edge turns golden (3), and past the good moment the egg browns (4).
    const int set = opacityOf(player, "egg_02");
    const int golden = opacityOf(player, "egg_03");
    const int burnt = opacityOf(player, "egg_04");
    const long progress = 1 + (eggIn ? 1 : 0) + set + golden + burnt;
    if (player.eyes.sees("Button_off")) {
        if (eggIn) return std::nullopt;  // switched off with the egg in the pan: it is done
        player.tap("Button_off");
        return progress;
    }
    if (!eggIn) {
        if (player.eyes.sees("egg")) player.tap("egg");
        player.hand().wait(kLook);
        return progress;
    }
    // In the good zone the set-white look has gone and the golden one shows in full.
    const bool good = golden > 0 && !player.eyes.sees("egg_02");
    if (player.isClumsy()) {
        // A clumsy cook forgets the egg until it browns and smokes.
        if (burnt > 0)
            player.tap("Button_on");
        else
            player.hand().wait(kLook);
        return progress;
    }
    if (good && burnt == 0) {
        player.tap("Button_on");
        return progress;
    }
    if (const std::optional<Vec2> egg = player.eyes.whereIs("eggLayer"); egg && golden == 0) {
        // While it fries the egg may be pushed round the pan.
        player.hand().drag(*egg, *egg + Vec2(kNudge, kNudge / 2));
        player.hand().wait(kLook);
        return progress;
    }
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kFryEgg(SceneKind::Step, kStep, fryEgg);

}  // namespace
}  // namespace marevo::playtest
