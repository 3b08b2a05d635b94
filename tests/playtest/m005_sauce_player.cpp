// Sauce pump: take a pump from the tray, hold its spout over the food and move it about until the food is covered.
#include "engine/nodes/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "player.h"

#include <array>
#include <cmath>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 5;
constexpr float kDone = 100;
constexpr std::array<const char*, 7> kPumps{"ware_bpepper", "ware_mushroom",    "ware_coco",      "ware_curry",
                                            "ware_claret",  "ware_TomatoSauce", "ware_PepperBeef"};
constexpr std::array<const char*, 3> kFoods{"steak_done", "noodle_done", "pork_done"};
// The spout goes round a small loop of points over the middle of the food, one every so often.
constexpr int kSpots = 6;
constexpr float kReach = 0.25f;  // of the food's size, either side of its middle
constexpr int kFramesAtSpot = 30;
constexpr float kMostHold = 12;
constexpr float kClumsyOff = 0.3f;
constexpr float kClumsyLetGo = 0.25f;

ProgressTimer* progressBar(Node* node) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m005_progress") return dynamic_cast<ProgressTimer*>(child);
        if (ProgressTimer* found = progressBar(child)) return found;
    }
    return nullptr;
}

Vec2 centreOf(const Node* node) { return Eyes::onScreen(node).center(); }

// A pump that stands whole on the screen, at rest on the tray.
Node* pumpToTake(Player& player) {
    const Rect screen = Director::instance().getView()->getVisibleRect();
    std::vector<Node*> seen;
    for (const char* name : kPumps) {
        Node* pump = player.eyes.find(name);
        if (!pump || !pump->getParent() || pump->getParent()->getName() != "salverLayer") continue;
        const Rect place = Eyes::onScreen(pump->getChildByName("collision_pos"));
        if (!screen.contains(place.center())) continue;
        seen.push_back(pump);
    }
    if (seen.empty()) return nullptr;
    // Anyone would take a pump of their liking; the eyes pick one by chance.
    return seen[static_cast<size_t>(player.chance(0.5f) ? 0 : seen.size() - 1)];
}

// The bar's percent in the scene shown now, 0 without one.
long progressSeen() {
    Scene* scene = Director::instance().getRunningScene();
    const ProgressTimer* bar = scene ? progressBar(scene) : nullptr;
    return bar ? std::lround(bar->getPercentage()) : 0;
}

std::optional<long> pump(Player& player) {
    Scene* scene = Director::instance().getRunningScene();
    ProgressTimer* bar = scene ? progressBar(scene) : nullptr;
    if (bar && bar->getPercentage() >= kDone) return std::nullopt;
    Node* food = nullptr;
    for (const char* name : kFoods)
        if ((food = player.eyes.find(name))) break;
    Node* chosen = pumpToTake(player);
    if (!bar || !food || !chosen) {
        player.hand().wait(0.2f);
        // The toddler may have left the scene, and the bar with it, while the hand waited.
        return progressSeen();
    }
    const std::string name = chosen->getName();
    const Rect meat = Eyes::onScreen(food);
    const bool clumsy = player.isClumsy();
    const bool letGo = clumsy && player.chance(kClumsyLetGo);
    const Vec2 outside = meat.center() + Vec2(0, meat.size.height);
    int frame = 0;
    player.hand().steer(
        Eyes::onScreen(chosen).origin + Vec2(30, -30),
        [&](Vec2 finger) -> std::optional<Vec2> {
            // The toddler may leave the scene, and the bar with it, while the pump is held.
            Scene* shown = Director::instance().getRunningScene();
            bar = shown ? progressBar(shown) : nullptr;
            if (!bar || bar->getPercentage() >= kDone) return std::nullopt;
            Node* held = player.eyes.find(name);
            Node* spout = held ? held->getChildByName("collision_pos") : nullptr;
            if (!spout) return std::nullopt;
            const int spot = frame++ / kFramesAtSpot;
            if (letGo && spot == kSpots / 2) return std::nullopt;
            Vec2 goal = meat.center() + Vec2(meat.size.width * kReach * std::cos(spot * 2.1f),
                                             meat.size.height * kReach * std::sin(spot * 2.1f));
            if (clumsy && spot % 4 == 3 && player.chance(kClumsyOff)) goal = outside;
            return finger + (goal - centreOf(spout));
        },
        kMostHold);
    return progressSeen();
}

const ScenePlayerRegistration kSauce(SceneKind::Step, kStep, pump);

}  // namespace
}  // namespace marevo::playtest
