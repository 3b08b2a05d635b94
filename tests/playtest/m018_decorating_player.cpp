// Decorating shells and fish: carry a garnish from the board to the hint circle each time, until the board leaves.
// A clumsy child now and then drops one beside the plate, or a little off the circle.
#include "engine/scene/node.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <fmt/format.h>

#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 18;
constexpr int kWares = 6;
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
    // A different garnish each time, from the bowls the board shows.
    std::vector<Node*> items;
    if (Node* board = player.eyes.find("boardmeant"))
        for (int n = 1; n <= kWares; ++n)
            if (Node* ware = board->getChildByName(fmt::format("ware{:02d}", n)); ware && ware->isVisible())
                if (Node* each = ware->getChildByName("decoItem"); each && each->isVisible()) items.push_back(each);
    Node* item = items.empty() ? nullptr : items[static_cast<size_t>(memory.drops) % items.size()];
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
