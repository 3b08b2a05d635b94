// Choosing the salad: drag an ingredient from the tray into each empty ring of the bowl, turning the tray now and
// then to see the other three, and press the next button once the bowl is full.
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "visit_memory.h"

#include <array>
#include <string>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 34;
constexpr std::array<const char*, 3> kPlaces{"a001_ware01", "a002_ware02", "a003_ware03"};
constexpr std::array<const char*, 3> kCells{"choose01", "choose02", "choose03"};
constexpr const char* kPiece = "m034_piece";
constexpr const char* kTray = "layer_frame";
constexpr const char* kSwapButton = "touchTrigger";
constexpr const char* kNext = "Button_next";

// A piece flies into the bowl in 0.3 s; the tray turns in about a second.
constexpr float kAfterDrop = 0.45f;
constexpr float kLook = 0.3f;
constexpr float kSwapLikelihood = 0.3f;
// A clumsy child lets go on the way now and then, or drops onto a ring that is already full.
constexpr float kClumsyHalfway = 0.25f;
constexpr float kClumsyOnFull = 0.3f;

struct Memory : VisitMemory {
    float trayX = -1;
    int gestures = 0;
};

void collect(Node* node, const std::string& name, std::vector<Node*>& out) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == name && Eyes::canSee(child)) out.push_back(child);
        collect(child, name, out);
    }
}

/// The rings that no ingredient lies in.
std::vector<Rect> emptyPlaces(Player& player, std::vector<Rect>& full) {
    std::vector<Node*> pieces;
    if (Scene* scene = Director::instance().getRunningScene()) collect(scene, kPiece, pieces);
    std::vector<Rect> empty;
    for (const char* name : kPlaces) {
        Node* place = player.eyes.find(name);
        if (!place) continue;
        const Rect ring = Eyes::onScreen(place);
        bool taken = false;
        for (Node* piece : pieces) taken = taken || ring.contains(Eyes::onScreen(piece).center());
        (taken ? full : empty).push_back(ring);
    }
    return empty;
}

/// The middles of the tray's plates that still hold an ingredient.
std::vector<Vec2> cellsWithFood(Player& player) {
    std::vector<Vec2> out;
    for (const char* name : kCells) {
        Node* cell = player.eyes.find(name);
        Node* food = cell ? cell->getChildByName("food") : nullptr;
        if (food && Eyes::canSee(food)) out.push_back(Eyes::onScreen(cell).center());
    }
    return out;
}

std::optional<long> choose(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    const long progress = memory.gestures;
    std::vector<Rect> full;
    const std::vector<Rect> empty = emptyPlaces(player, full);
    // The bowl is full and the child went on: the tray has left, and the next button with it.
    if (full.size() == kPlaces.size() && !player.eyes.sees(kNext) && !player.eyes.whereIs(kTray)) return std::nullopt;

    const float trayX = player.eyes.sees(kTray) ? Eyes::onScreen(player.eyes.find(kTray)).minX() : -1;
    const bool settled = trayX >= 0 && trayX == memory.trayX;
    memory.trayX = trayX;
    if (!settled) {
        player.hand().wait(kLook);
        return progress;
    }
    if (empty.empty()) {
        if (player.tap(kNext)) return progress + ++memory.gestures;
        player.hand().wait(kLook);
        return progress;
    }
    const std::vector<Vec2> cells = cellsWithFood(player);
    if ((cells.empty() || player.chance(kSwapLikelihood)) && player.tap(kSwapButton)) {
        player.hand().wait(kAfterDrop);
        return progress + ++memory.gestures;
    }
    if (cells.empty()) {
        player.hand().wait(kLook);
        return progress;
    }
    const Vec2 from = cells[static_cast<size_t>(memory.gestures) % cells.size()];
    Rect ring = empty.front();
    if (player.isClumsy() && !full.empty() && player.chance(kClumsyOnFull)) ring = full.front();
    if (player.isClumsy() && player.chance(kClumsyHalfway)) {
        player.hand().dropHalfway(from, ring.center());
    } else {
        player.hand().drag(from, ring.center());
    }
    player.hand().wait(kAfterDrop);
    return progress + ++memory.gestures;
}

const ScenePlayerRegistration kSaladChoosing(SceneKind::Step, kStep, choose);

}  // namespace
}  // namespace marevo::playtest
