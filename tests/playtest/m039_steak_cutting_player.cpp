// Cutting the steak along lines: watch the knife show each line, then swipe along every line it showed.
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <algorithm>
#include <string>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 39;
constexpr int kAllCuts = 7;      // two sets of two, and one of three
constexpr float kSameSpot = 12;  // a cut's mark lies at its line's middle
constexpr float kLook = 0.1f;
constexpr float kRest = 0.2f;
constexpr float kClumsyRest = 0.8f;
constexpr float kClumsyAcross = 0.25f;
constexpr float kClumsyShort = 0.2f;
constexpr float kIntoTheLine = 10;
constexpr float kGiveUpWaiting = 6;

void collect(Node* node, const std::string& prefix, std::vector<Node*>& out) {
    for (Node* child : node->getChildren()) {
        if (child->getName().rfind(prefix, 0) == 0) out.push_back(child);
        collect(child, prefix, out);
    }
}

Node* named(Node* node, const std::string& name) {
    std::vector<Node*> found;
    collect(node, name, found);
    for (Node* each : found)
        if (each->getName() == name) return each;
    return nullptr;
}

bool isCut(Node* line, Node* marks) {
    const Vec2 middle = Eyes::onScreen(line).center();
    return std::any_of(marks->getChildren().begin(), marks->getChildren().end(),
                       [&](Node* mark) { return Eyes::onScreen(mark).center().distance(middle) < kSameSpot; });
}

// The lines that the knife showed, remembered for the visit in which they were seen.
struct Memory : VisitMemory {
    bool begun = false;
    std::vector<std::string> shown;  // in the order first seen: the order in which the knife showed them
    float waitingSince = 0;
};

std::optional<long> cut(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    Scene* scene = Director::instance().getRunningScene();
    Node* marks = scene ? named(scene, "m039_cut_marks") : nullptr;
    if (!marks) {
        player.hand().wait(kLook);
        return 0;
    }
    static size_t guess = 0;
    if (!memory.begun) memory.begun = true, memory.waitingSince = player.session().gameSeconds();
    std::vector<std::string>& shown = memory.shown;
    float& waitingSince = memory.waitingSince;
    const auto remembered = [&shown](const std::string& name) {
        return std::find(shown.begin(), shown.end(), name) != shown.end();
    };
    const long cuts = static_cast<long>(marks->getChildren().size());
    if (cuts >= kAllCuts) return std::nullopt;

    std::vector<Node*> lines;
    collect(scene, "phy_", lines);
    for (Node* line : lines)
        if (Node* hint = line->getChildByName("hint"); hint && Eyes::canSee(hint) && !remembered(line->getName()))
            shown.push_back(line->getName());
    Node* next = nullptr;
    for (const std::string& name : shown) {
        const auto line = std::find_if(lines.begin(), lines.end(), [&](Node* each) { return each->getName() == name; });
        if (line != lines.end() && !isCut(*line, marks)) {
            next = *line;
            break;
        }
    }
    // Whoever missed the knife and sees no line blink for a while tries every line that has no cut yet, one
    // after another.
    const float now = player.session().gameSeconds();
    if (next || player.eyes.sees("knife_v") || player.eyes.sees("knife_h")) waitingSince = now;
    if (!next && now - waitingSince > kGiveUpWaiting) {
        std::vector<Node*> uncut;
        for (Node* line : lines)
            if (!isCut(line, marks)) uncut.push_back(line);
        if (!uncut.empty()) next = uncut[guess++ % uncut.size()];
    }
    if (!next) {
        player.hand().wait(kLook);
        return cuts;
    }
    // The stroke is taken by the first line that its first step lands on: that step lands just inside this line's
    // end, clear of the lines that cross it there.
    const Rect strip = Eyes::onScreen(next);
    const bool vertical = strip.size.height > strip.size.width;
    const Vec2 direction = vertical ? Vec2(0, 1) : Vec2(1, 0);
    const float length = vertical ? strip.size.height : strip.size.width;
    const Vec2 end = strip.center() - direction * (length / 2 - kIntoTheLine);
    Vec2 from = end - direction * player.hand().pace().pointsPerFrame;
    Vec2 to = end + direction * (length - 2 * kIntoTheLine);
    if (player.isClumsy() && player.chance(kClumsyAcross)) {
        const Vec2 across(direction.y, direction.x);
        from = strip.center() - across * (length / 2);
        to = strip.center() + across * (length / 2);
    } else if (player.isClumsy() && player.chance(kClumsyShort)) {
        to = end + direction * (kIntoTheLine / 2);
    }
    player.hand().drag(from, to);
    player.hand().wait(player.isClumsy() ? kClumsyRest : kRest);
    // The toddler may have left the scene, and the marks with it, during the stroke.
    scene = Director::instance().getRunningScene();
    marks = scene ? named(scene, "m039_cut_marks") : nullptr;
    return marks ? static_cast<long>(marks->getChildren().size()) : 0;
}

const ScenePlayerRegistration kCut(SceneKind::Step, kStep, cut);

}  // namespace
}  // namespace marevo::playtest
