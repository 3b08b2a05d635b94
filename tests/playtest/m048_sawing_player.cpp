// Sawing pork: saw the knife up and down where it stands, until the meat lies in five slices.
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"

namespace marevo::playtest {
namespace {

constexpr int kStep = 48;
constexpr long kAllSlices = 5;
constexpr float kReach = 45;  // either side of the knife's middle: its line allows 50
constexpr float kSawing = 1.5f;
constexpr float kClumsySawing = 3;
constexpr float kClumsySideways = 0.25f;
constexpr float kLook = 0.2f;

long slicesSeen(Node* node) {
    long seen = 0;
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m048_slice" && Eyes::canSee(child)) ++seen;
        seen += slicesSeen(child);
    }
    return seen;
}

std::optional<long> saw(Player& player) {
    Scene* scene = Director::instance().getRunningScene();
    const long slices = scene ? slicesSeen(scene) : 0;
    if (slices >= kAllSlices) return std::nullopt;
    const std::optional<Vec2> knife = player.eyes.whereIs("cutknife");
    if (!knife) {
        player.hand().wait(kLook);
        return slices;
    }
    // The knife stands on its line; the hand holds its blade and saws up and down.
    const bool sideways = player.isClumsy() && player.chance(kClumsySideways);
    player.hand().rub(*knife, sideways ? Vec2(kReach, 0) : Vec2(0, kReach),
                      player.isClumsy() ? kClumsySawing : kSawing);
    player.hand().wait(kLook);
    return slices;
}

const ScenePlayerRegistration kSaw(SceneKind::Step, kStep, saw);

}  // namespace
}  // namespace marevo::playtest
