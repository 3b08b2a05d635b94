// Skewering: watch the pieces fly and tap just before one passes over the skewer's tip, so that every thrust
// catches. A clumsy player also taps at nothing now and then.
#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <map>
#include <string>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 14;
constexpr int kSkewers = 3;
// What a player learns of the thrust: the tip goes 260 up in 0.2 s, and only then does it catch.
constexpr float kThrust = 260;
constexpr float kThrustSeconds = 0.2f;
constexpr int kThrustLooks = 12;
// The catch is planned inside the tip's box narrowed by this much on each side, so that a piece is not grazed.
constexpr float kMargin = 22;
constexpr float kFrame = 1.0f / 60;
constexpr float kClumsyWildTap = 0.03f;
constexpr float kClumsyMissesChance = 0.3f;
constexpr float kClumsyLate = 0.3f;
constexpr float kRestTolerance = 1;

struct Memory : VisitMemory {
    float restY = 1e9f;
    struct Sighting {
        WeakRef<const Node> piece;  // a new piece may be built where a gone one was
        float when = 0;
        Vec2 at;
    };
    std::map<const Node*, Sighting> seen;  // when and where each piece was last seen
};

std::vector<Node*> piecesIn(Node* node, std::vector<Node*>& out) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m014_piece" && Eyes::canSee(child)) out.push_back(child);
        piecesIn(child, out);
    }
    return out;
}

bool seesAnyIcon(const Eyes& eyes) {
    for (int n = 1; n <= kSkewers; ++n)
        if (eyes.sees("prod_icon_0" + std::to_string(n))) return true;
    return false;
}

/// Whether a thrust made now meets the piece, from where it is and how fast it goes.
bool thrustMeets(Rect tip, Vec2 at, Vec2 velocity, Size piece) {
    for (int k = 1; k <= kThrustLooks; ++k) {
        const float t = static_cast<float>(k) * kFrame;
        const float rise = kThrust * std::min(t / kThrustSeconds, 1.0f);
        if (t > kThrustSeconds) break;
        Rect box(tip.origin.x + kMargin, tip.origin.y + rise + kMargin, tip.size.width - 2 * kMargin,
                 tip.size.height - 2 * kMargin);
        const Vec2 centre = at + velocity * t;
        if (box.intersects(Rect::around(centre, piece))) return true;
    }
    return false;
}

std::optional<long> skewer(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    Node* stick = player.eyes.find("prod_item_layer");
    const bool icons = seesAnyIcon(player.eyes);
    if (!stick && !icons && player.eyes.sees("m014_deck")) return std::nullopt;
    long progress = 1;
    for (int n = 1; n <= 6; ++n)
        if (player.eyes.sees("tips_get0" + std::to_string(n))) ++progress;
    progress += 10 * (kSkewers - (icons ? 1 : 0));
    Node* tipNode = player.eyes.find("layer_prod_touch");
    if (!stick || !tipNode || stick->getRotation() != 0 || stick->getScale() != 1) {
        player.hand().wait(kFrame);
        return progress;
    }
    const Rect tip = Eyes::onScreen(tipNode);
    memory.restY = std::min(memory.restY, tip.origin.y);
    const bool atRest = tip.origin.y <= memory.restY + kRestTolerance;

    Scene* scene = Director::instance().getRunningScene();
    std::vector<Node*> pieces;
    if (scene) piecesIn(scene, pieces);
    const float now = player.session().gameSeconds();
    bool meets = false;
    for (Node* piece : pieces) {
        const Rect seen = Eyes::onScreen(piece);
        const Vec2 at = seen.center();
        auto before = memory.seen.find(piece);
        if (before != memory.seen.end() && before->second.piece.get() == piece && now > before->second.when) {
            const Vec2 velocity = (at - before->second.at) / (now - before->second.when);
            // A piece is seen whole only once it has turned square again; its picture is about 100 wide.
            meets = meets || thrustMeets(tip, at, velocity, Size(90, 90));
        }
        memory.seen[piece] = {piece, now, at};
    }
    const Size screen = Director::instance().getWinSize();
    const Vec2 tapAt(screen.width * 0.62f, screen.height * 0.15f);
    if (atRest && player.isClumsy() && player.chance(kClumsyWildTap)) {
        player.hand().tap(tapAt);
        return progress;
    }
    if (atRest && meets && player.isClumsy() && player.chance(kClumsyMissesChance)) {
        player.hand().wait(kClumsyLate);
        return progress;
    }
    if (atRest && meets) {
        player.hand().tap(tapAt);
        return progress;
    }
    player.hand().wait(kFrame);
    return progress;
}

const ScenePlayerRegistration kSkewering(SceneKind::Step, kStep, skewer);

}  // namespace
}  // namespace marevo::playtest
