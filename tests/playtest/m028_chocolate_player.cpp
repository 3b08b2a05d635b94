// Crushing chocolate: knock each piece until it lies in crumbs, one piece after another.
#include "framework/nodes/gx_sprite.h"
#include "player.h"

#include <fmt/format.h>

#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 28;
constexpr int kPieces = 8;
constexpr int kKnocks = 3;
constexpr float kRest = 0.25f;
constexpr float kClumsyRest = 1.8f;
constexpr float kClumsyBeside = 0.2f;
constexpr float kBeside = 120;

// How crushed a piece looks: its picture is the stage it has reached.
int stageOf(Node* node) {
    auto* piece = dynamic_cast<GXSprite*>(node);
    if (!piece) return 0;
    const std::string& file = piece->getSpriteFileName();
    for (int stage = kKnocks; stage > 0; --stage)
        if (file.ends_with(fmt::format("{:03d}.png", stage))) return stage;
    return 0;
}

std::optional<long> crush(Player& player) {
    long crushed = 0;
    std::optional<Vec2> next;
    for (int i = 1; i <= kPieces; ++i) {
        const std::string name = fmt::format("chocolate_{:02d}", i);
        Node* piece = player.eyes.find(name);
        // A piece that is not found adds nothing, so the total cannot reach 8 * 3 = 24 and end the
        // step before all eight are there.
        if (!piece) continue;
        const int stage = stageOf(piece);
        crushed += stage;
        // The first unfinished piece with a visible place is kept, so knocks stay on it until it
        // reaches stage 3.
        if (stage < kKnocks && !next) next = player.eyes.whereIs(name);
    }
    if (crushed == kPieces * kKnocks) return std::nullopt;
    if (!next) {
        player.hand().pause();
        return crushed;
    }
    Vec2 at = *next;
    // The shifted tap may knock nothing; progress is counted from the pictures, so the piece
    // simply comes up again on the next call.
    if (player.isClumsy() && player.chance(kClumsyBeside)) at.y += kBeside;
    player.hand().tap(at);
    player.hand().wait(player.isClumsy() ? kClumsyRest : kRest);
    return crushed;
}

const ScenePlayerRegistration kCrush(SceneKind::Step, kStep, crush);

}  // namespace
}  // namespace marevo::playtest
