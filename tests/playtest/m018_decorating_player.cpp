// Decorating shells and fish: carry a garnish from the board to the hint circle each time, until the board leaves.
// A clumsy child now and then drops one beside the plate, or a little off the circle.
#include "engine/scene/node.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

namespace marevo::playtest {
namespace {

constexpr int kStep = 18;
constexpr float kClumsyBeside = 0.2f;
constexpr float kClumsyOff = 0.4f;
constexpr float kOff = 40;
constexpr float kBesideBelow = 330;
constexpr float kSettle = 0.4f;
constexpr float kBoardGone = 1;  // seconds without board or circle: the plate is done

struct Memory : VisitMemory {
    int drops = 0;
    bool begun = false;
    float goneSince = -1;
};

std::optional<long> decorate(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    const float now = player.session().gameSeconds();
    Node* circle = player.eyes.find("m018_hint");
    Node* item = player.eyes.find("decoItem");
    const bool onScreen = item && Eyes::onScreen(item).minX() < Eyes::onScreen(player.eyes.find("ground")).maxX();
    if (circle && onScreen) {
        memory.begun = true;
        memory.goneSince = -1;
    } else if (memory.begun) {
        if (memory.goneSince < 0) memory.goneSince = now;
        if (now - memory.goneSince > kBoardGone) return std::nullopt;
    }
    if (!circle || !onScreen) {
        player.hand().pause();
        return memory.drops;
    }
    Vec2 to = Eyes::onScreen(circle).center();
    if (player.isClumsy() && player.chance(kClumsyBeside))
        to.y -= kBesideBelow;
    else if (player.isClumsy() && player.chance(kClumsyOff))
        to.x += kOff;
    player.hand().drag(Eyes::onScreen(item).center(), to);
    player.hand().wait(kSettle);
    return ++memory.drops;
}

const ScenePlayerRegistration kDecorating(SceneKind::Step, kStep, decorate);

}  // namespace
}  // namespace marevo::playtest
