// Grating papaya: once the papaya hangs over the blades, rub it from side to side, within the machine's reach, until
// it has sunk into the blades and its picture fades.
#include "engine/render/render_texture.h"
#include "engine/scene/node.h"
#include "minigames/base/rv_render.h"
#include "player.h"

#include <cmath>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 22;
constexpr long kWhole = 1000000;  // more pixels than the window has
// The papaya slides less than this to either side of where it hangs, so a rub this wide counts all the way.
constexpr float kReach = 110;
constexpr int kStrokes = 8;
constexpr float kLook = 0.3f;
// A clumsy child rubs in short bursts and looks away in between, and sometimes rubs far past the machine's reach.
constexpr int kClumsyStrokes = 2;
constexpr float kClumsyRest = 4;
constexpr float kClumsyWide = 0.3f;
constexpr float kClumsyReach = 260;

/// Down on the papaya, then from side to side of it: the papaya follows the finger, so it swings about where it hangs.
void rub(Player& player, Vec2 at, float reach, int strokes) {
    std::vector<Vec2> path;
    for (int i = 0; i < strokes; ++i) path.push_back(at + Vec2(i % 2 ? reach : -reach, 0));
    path.push_back(at);
    player.hand().drag(at, path);
}

RenderTexture* windowOf(Node* layout) {
    for (Node* child : layout->getChildren())
        if (auto* window = dynamic_cast<RenderTexture*>(child)) return window;
    return nullptr;
}

std::optional<long> grate(Player& player) {
    Node* touch = player.eyes.find("layerTouch");
    RenderTexture* window = touch ? windowOf(touch->getParent()) : nullptr;
    if (!window) {
        player.hand().wait(kLook);
        return 0;
    }
    // The picture in the window fades once the papaya is grated.
    if (window->getSprite() && window->getSprite()->getOpacity() < 255) return std::nullopt;
    // Whole, the papaya itself hangs there; once rubbed, what is left of it shows through the window above the blades.
    const long sunk = player.eyes.sees("papaya") ? 0 : kWhole - RVRender::getNotAlphaPixelCount(window);
    const std::optional<Vec2> at = player.eyes.whereIs("layerTouch");
    if (!at) {
        player.hand().wait(kLook);
        return sunk;
    }
    if (player.isClumsy()) {
        const float reach = player.chance(kClumsyWide) ? kClumsyReach : kReach;
        rub(player, *at, reach, kClumsyStrokes);
        player.hand().wait(kClumsyRest);
    } else {
        rub(player, *at, kReach, kStrokes);
        player.hand().wait(kLook);
    }
    return sunk;
}

const ScenePlayerRegistration kPapaya(SceneKind::Step, kStep, grate);

}  // namespace
}  // namespace marevo::playtest
