// Grilling: when a bubble over a skewer asks for a tool, carry that tool over the food and work it there: brush the
// oil back and forth, or hold a shaker's cap over the food and jiggle it until three shakes have fallen.
#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/nodes/gx_sprite.h"
#include "player.h"
#include "visit_memory.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 16;
constexpr float kStroke = 170;  // either side of the food's middle
constexpr int kStrokes = 20;
constexpr int kClumsyStrokes = 8;
constexpr float kClumsyDrops = 0.25f;
constexpr float kOnTarget = 8;
constexpr float kJiggle = 7;
constexpr float kMostShaking = 6;
constexpr float kLook = 0.2f;
constexpr uint8_t kOpaque = 255;

struct Memory : VisitMemory {
    // Every orb seen in this visit, held weakly: a new orb may be built where a gone one was.
    std::vector<WeakRef<const Node>> orbs;
};

void orbsIn(Node* node, std::vector<Node*>& out) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m016_orb" && Eyes::canSee(child)) out.push_back(child);
        orbsIn(child, out);
    }
}

/// The tool that a bubble shows, by its picture.
std::string toolOf(Node* orb) {
    auto* icon = dynamic_cast<GXSprite*>(orb->getChildByName("brush_icon"));
    const std::string picture = icon ? icon->getSpriteFileName() : "";
    if (picture.find("orb_brush") != std::string::npos) return "brush_item";
    if (picture.find("orb_salt") != std::string::npos) return "saltBottle_icon";
    if (picture.find("orb_pepper") != std::string::npos) return "pepperBottle_icon";
    return "";
}

/// The food nearest the bubble, on the screen.
std::optional<Rect> foodBeside(const Eyes& eyes, Node* orb) {
    // The bubble is where its picture is.
    Node* picture = orb->getChildByName("brush_icon");
    const float y = Eyes::onScreen(picture ? picture : orb).center().y;
    std::optional<Rect> best;
    for (const char* name : {"skewer01", "skewer02", "skewer03"}) {
        Node* item = eyes.find(name);
        if (!item) continue;
        const Rect seen = Eyes::onScreen(item);
        if (!best || std::fabs(seen.center().y - y) < std::fabs(best->center().y - y)) best = seen;
    }
    return best;
}

void brush(Player& player, Vec2 from, Rect food) {
    const Vec2 middle = food.center();
    std::vector<Vec2> path{middle};
    const int strokes = player.isClumsy() ? kClumsyStrokes : kStrokes;
    for (int i = 0; i < strokes; ++i) path.push_back(middle + Vec2(i % 2 ? kStroke : -kStroke, 0));
    player.hand().drag(from, path);
}

/// Carries the shaker so that its cap stands over the food's middle, then jiggles it there until the bubble goes.
void shake(Player& player, const std::string& tool, Vec2 from, Rect food, Node* seen) {
    int frame = 0;
    // The bubble goes once the food is seasoned, or with the whole scene when the child leaves it.
    const WeakRef<Node> bubble(seen);
    player.hand().steer(
        from,
        [&](Vec2 finger) -> std::optional<Vec2> {
            Node* orb = bubble.get();
            if (!orb || !Eyes::canSee(orb) || orb->getDisplayedOpacity() < kOpaque) return std::nullopt;
            Node* bottle = player.eyes.find(tool);
            Node* cap = bottle ? bottle->getChildByName("checkPos") : nullptr;
            if (!cap) return std::nullopt;
            const Vec2 off = food.center() - Eyes::onScreen(cap).center();
            if (off.length() > kOnTarget) return finger + off;
            return finger + Vec2(0, ++frame % 2 ? kJiggle : -kJiggle);
        },
        kMostShaking);
}

std::optional<long> grill(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    if (player.eyes.sees("m016_deck") && !player.eyes.sees("layer_board")) return std::nullopt;
    Scene* scene = Director::instance().getRunningScene();
    std::vector<Node*> orbs;
    if (scene) orbsIn(scene, orbs);
    for (Node* orb : orbs) {
        if (std::none_of(memory.orbs.begin(), memory.orbs.end(), [orb](const auto& seen) { return seen.get() == orb; }))
            memory.orbs.emplace_back(orb);
    }
    const long progress = 1 + static_cast<long>(memory.orbs.size());
    for (Node* orb : orbs) {
        if (orb->getDisplayedOpacity() < kOpaque) continue;
        const std::string tool = toolOf(orb);
        const std::optional<Vec2> at = tool.empty() ? std::nullopt : player.eyes.whereIs(tool);
        const std::optional<Rect> food = foodBeside(player.eyes, orb);
        if (!at || !food) continue;
        if (player.isClumsy() && player.chance(kClumsyDrops)) {
            player.hand().dropHalfway(*at, food->center());
        } else if (tool == "brush_item") {
            brush(player, *at, *food);
        } else {
            shake(player, tool, *at, *food, orb);
        }
        return progress;
    }
    player.hand().wait(kLook);
    return progress;
}

const ScenePlayerRegistration kGrilling(SceneKind::Step, kStep, grill);

}  // namespace
}  // namespace marevo::playtest
