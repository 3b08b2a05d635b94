// The players of the practice scene's two steps.
#include "player.h"
#include "session.h"

#include "engine/scene/node.h"

#include <cmath>

namespace marevo::playtest {

namespace {

constexpr float kOnThePlate = 3;       // points between the soup's middle and the plate's once served
constexpr float kClumsyDrop = 0.4f;    // how often a clumsy hand lets go on the way
constexpr float kClumsyDawdle = 0.5f;  // how often it looks away while the soup is ready
constexpr float kLookAgainSeconds = 0.25f;
constexpr float kDawdleSeconds = 2.5f;
constexpr long kWarming = 100, kReady = 200;

bool served(const Eyes& eyes) {
    Node* soup = eyes.find("soup");
    Node* plate = eyes.find("plate");
    if (!soup || !plate) return false;
    const Vec2 gap = Eyes::onScreen(soup).center() - Eyes::onScreen(plate).center();
    return std::hypot(gap.x, gap.y) <= kOnThePlate;
}

bool burnt(const Eyes& eyes) {
    Node* soup = eyes.find("soup");
    return soup && soup->getDisplayedColor().b < 200;
}

// Carry the soup onto the plate.
std::optional<long> serve(Player& player) {
    if (player.tap("resume")) return 0;
    if (served(player.eyes)) return std::nullopt;
    std::optional<Vec2> soup = player.eyes.whereIs("soup"), plate = player.eyes.whereIs("plate");
    if (!soup || !plate) {
        player.hand().wait(kLookAgainSeconds);
    } else if (player.isClumsy() && player.chance(kClumsyDrop)) {
        player.hand().dropHalfway(*soup, *plate);
    } else {
        player.hand().drag(*soup, *plate);
    }
    player.hand().pause();
    return 0;
}

// Wait for the soup to warm and photograph it before it burns; a clumsy hand dawdles and may let it burn.
std::optional<long> photograph(Player& player) {
    if (player.tap("resume")) return kWarming;
    if (player.eyes.sees("scores")) return std::nullopt;
    if (!player.eyes.sees("camera")) {
        player.hand().wait(kLookAgainSeconds);
        return kWarming;
    }
    if (player.isClumsy() && !burnt(player.eyes) && player.chance(kClumsyDawdle))
        player.hand().wait(kDawdleSeconds);
    else
        player.tap("camera");
    return kReady;
}

const ScenePlayerRegistration kServe(SceneKind::Practice, 1, serve);
const ScenePlayerRegistration kPhotograph(SceneKind::Practice, 2, photograph);

}  // namespace

}  // namespace marevo::playtest
