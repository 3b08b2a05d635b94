// Pomelo segments: pull each pink segment that hangs from the pomelo down until it tears off, pomelo after pomelo,
// until twelve pieces lie in the bowl.
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "minigames/base/mg_widget.h"
#include "player.h"

#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 33;
constexpr int kSegments = 4;
constexpr int kPieces = 12;
// Well past the pull that tears a segment, and the short tug of a clumsy hand, which only stretches it.
constexpr float kPull = 90;
constexpr float kTug = 30;
constexpr float kClumsyTug = 0.3f;
constexpr float kAfterPull = 0.3f;
constexpr float kLook = 0.3f;

std::string segmentName(int number) { return numberedName("pomelo_%02d", number); }

/// The torn pieces lie in the layout beside the pomelo, under the names of the segments they were.
int piecesIn(Node* layout) {
    int pieces = 0;
    for (Node* child : layout->getChildren())
        for (int n = 1; n <= kSegments; ++n)
            if (child->getName() == segmentName(n)) ++pieces;
    return pieces;
}

std::optional<long> pull(Player& player) {
    Node* pomelo = player.eyes.find("pomelo_back");
    if (!pomelo || !pomelo->getParent()) {
        player.hand().wait(kLook);
        return 0;
    }
    const int pieces = piecesIn(pomelo->getParent());
    if (pieces >= kPieces) return std::nullopt;
    for (int n = 1; n <= kSegments; ++n) {
        Node* segment = pomelo->getChildByName(segmentName(n));
        if (!segment || !Eyes::canSee(segment)) continue;
        const Rect seen = Eyes::onScreen(segment).intersection(Director::instance().getView()->getVisibleRect());
        // Not yet in: the pomelo is still coming down.
        if (seen.size.width < Eyes::onScreen(segment).size.width * 0.9f ||
            seen.size.height < Eyes::onScreen(segment).size.height * 0.9f)
            break;
        // Held by its plump middle, the segment is pulled straight down.
        const Vec2 at = seen.center();
        const bool tug = player.isClumsy() && player.chance(kClumsyTug);
        player.hand().drag(at, at - Vec2(0, tug ? kTug : kPull));
        player.hand().wait(kAfterPull);
        return pieces;
    }
    player.hand().wait(kLook);
    return pieces;
}

const ScenePlayerRegistration kPomelo(SceneKind::Step, kStep, pull);

}  // namespace
}  // namespace marevo::playtest
