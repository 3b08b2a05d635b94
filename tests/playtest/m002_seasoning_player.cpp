// Seasoning: shake salt and pepper over the meat, then brush it with each liquid, until the bar is full.
#include "engine/nodes/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 2;
constexpr float kDone = 100;
constexpr std::array kMeats{"steak", "pork", "fish"};
constexpr std::array kTools{"p_salt",       "p_pepper",  "brush_water",  "brush_oil",
                            "brush_claret", "brush_egg", "brush_peameal"};

// A tipped shaker's grains land below and left of the hand; a brush's bristles hang below it.
const Vec2 kShakerReach{54, 121};
const Vec2 kBrushReach{0, 90};
// A shaker is shaken a little over the meat; a brush strokes to and fro across its middle.
constexpr float kShake = 14;
constexpr int kShakes = 4;
constexpr int kStrokes = 9;
constexpr float kStrokeWidth = 0.32f, kStrokeHeight = 0.28f;  // of the meat's size, either side of its middle
constexpr float kClumsyDrop = 0.25f;

ProgressTimer* progressBar(Node* node) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m002_progress") return dynamic_cast<ProgressTimer*>(child);
        if (ProgressTimer* found = progressBar(child)) return found;
    }
    return nullptr;
}

Node* meatSeen(const Eyes& eyes) {
    for (const char* name : kMeats)
        if (Node* meat = eyes.find(name)) return meat;
    return nullptr;
}

std::optional<long> season(Player& player) {
    static size_t turn = 0;
    Scene* scene = Director::instance().getRunningScene();
    ProgressTimer* bar = scene ? progressBar(scene) : nullptr;
    if (bar && bar->getPercentage() >= kDone) return std::nullopt;
    Node* meat = meatSeen(player.eyes);
    std::vector<std::string> tools;
    for (const char* name : kTools)
        if (player.eyes.sees(name)) tools.emplace_back(name);
    if (!bar || !meat || tools.empty()) {
        player.hand().pause();
        return 0;
    }
    const std::string tool = tools[turn++ % tools.size()];
    const std::optional<Vec2> from = player.aimAt(tool);
    if (!from) {
        player.hand().pause();
        return std::lround(bar->getPercentage());
    }
    const Rect seen = Eyes::onScreen(meat);
    const Vec2 middle = seen.center();
    std::vector<Vec2> path;
    if (tool.starts_with("p_")) {
        const Vec2 over = middle + kShakerReach;
        for (int i = 0; i < kShakes; ++i) path.push_back(over + Vec2(i % 2 ? -kShake : kShake, 0));
    } else {
        const float dx = seen.size.width * kStrokeWidth, dy = seen.size.height * kStrokeHeight;
        for (int i = 0; i < kStrokes; ++i) {
            const float row = dy * (2.f * static_cast<float>(i) / (kStrokes - 1) - 1);
            path.push_back(middle + kBrushReach + Vec2(i % 2 ? dx : -dx, row));
        }
    }
    if (player.isClumsy() && player.chance(kClumsyDrop))
        player.hand().dropHalfway(*from, path.front());
    else
        player.hand().drag(*from, path);
    // The tool flies home before it can be taken again.
    player.hand().wait(0.3f);
    // The toddler may have left the scene during the stroke: look for the bar again.
    scene = Director::instance().getRunningScene();
    bar = scene ? progressBar(scene) : nullptr;
    return bar ? std::lround(bar->getPercentage()) : 0;
}

const ScenePlayerRegistration kSeason(SceneKind::Step, kStep, season);

}  // namespace
}  // namespace marevo::playtest
