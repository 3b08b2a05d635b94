// Drink mixing: tap the ice bucket, then each jug of juice, choose a cup on the belt, press the next button, and
// hold the colour buttons until the drink stops rising: two together for orange, or one at a time with one hand.
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 42;
constexpr std::array<const char*, 5> kBeltCups{"cup_01", "cup_02", "cup_03", "cup_04", "cup_05"};
constexpr std::array<const char*, 5> kPlacedCups{"cup_1", "cup_2", "cup_3", "cup_4", "cup_5"};
// The jugs carry their colour on a label; the colour buttons have the same names, among the mixing things.
constexpr std::array<const char*, 3> kColours{"icon_01", "icon_02", "icon_03"};
constexpr const char* kMixing = "mixLayer";

constexpr float kLookAgain = 0.3f;
constexpr float kAfterTap = 0.5f;
constexpr float kHoldSeconds = 1.4f;
constexpr float kAfterFull = 2.6f;
// A clumsy child holds one button, lets go and takes another.
constexpr float kClumsyShort = 0.6f;

struct Memory : VisitMemory {
    int moves = 0;
    bool iceGrew = false;
    std::optional<Rect> seenAt;  // where a thing that should settle was at the last look
};

/// The first node of that name that can be seen and whose parent has the other name; names repeat in this scene.
Node* findIn(Node* node, const std::string& name, const std::function<bool(const std::string&)>& parentIs) {
    if (!node) return nullptr;
    for (Node* child : node->getChildren()) {
        if (child->getName() == name && parentIs(node->getName()) && Eyes::canSee(child)) return child;
        if (Node* found = findIn(child, name, parentIs)) return found;
    }
    return nullptr;
}

Node* seen(const std::string& name, const std::string& parent) {
    return findIn(Director::instance().getRunningScene(), name,
                  [&parent](const std::string& p) { return p == parent; });
}

/// A jug of juice: the belt's cups have the same names.
Node* jugNamed(const std::string& name) {
    return findIn(Director::instance().getRunningScene(), name, [](const std::string& p) { return p != "cupLayer"; });
}

bool sameRect(const Rect& a, const Rect& b) {
    return std::fabs(a.origin.x - b.origin.x) < 0.5f && std::fabs(a.origin.y - b.origin.y) < 0.5f &&
           std::fabs(a.size.width - b.size.width) < 0.5f && std::fabs(a.size.height - b.size.height) < 0.5f;
}

/// Whether the thing stands where it stood at the last look.
bool settled(Memory& memory, Node* node) {
    const std::optional<Rect> now = node ? std::optional<Rect>(Eyes::onScreen(node)) : std::nullopt;
    const bool still = now && memory.seenAt && sameRect(*now, *memory.seenAt);
    memory.seenAt = now;
    return still;
}

bool onScreen(Node* node) {
    const Rect seen = Eyes::onScreen(node);
    const Director& director = Director::instance();
    const Rect visible(director.getVisibleOrigin(), director.getVisibleSize());
    return visible.contains(seen.center());
}

Node* colourButton(size_t index) { return seen(kColours[index], kMixing); }

std::optional<Vec2> cupToTake() {
    std::optional<Vec2> best;
    const Director& director = Director::instance();
    const float middle = director.getVisibleOrigin().x + director.getVisibleSize().width / 2;
    const Rect visible(director.getVisibleOrigin(), director.getVisibleSize());
    for (const char* cup : kBeltCups) {
        Node* node = seen(cup, "cupLayer");
        if (!node) continue;
        const Vec2 at = Eyes::onScreen(node).center();
        if (visible.contains(at) && (!best || std::abs(at.x - middle) < std::abs(best->x - middle))) best = at;
    }
    return best;
}

// What is to be done is read from the screen each time, so that the player can take over in any state.
std::optional<long> pourOrChoose(Player& player, Memory& memory) {
    Hand& hand = player.hand();
    if (std::optional<Vec2> next = player.eyes.whereIs("Button_next")) {
        hand.tap(*next);
        return ++memory.moves;
    }
    for (const char* cup : kPlacedCups)
        if (player.eyes.sees(cup)) {
            hand.wait(kLookAgain);
            return memory.moves;
        }
    if (const std::optional<Vec2> cup = cupToTake()) {
        hand.tap(*cup);
        hand.wait(kAfterTap);
        return ++memory.moves;
    }
    // The bucket, then the jugs, once each stands still on the screen.
    Node* still = nullptr;
    for (const std::string name : {"cup_ice", "cup_01", "cup_02", "cup_03"}) {
        Node* holder = jugNamed(name);
        if (holder && onScreen(holder)) {
            still = holder;
            break;
        }
    }
    if (!still || !settled(memory, still)) {
        hand.wait(kLookAgain);
        return memory.moves;
    }
    hand.tap(Eyes::onScreen(still).center());
    memory.seenAt.reset();
    hand.wait(kAfterTap);
    return ++memory.moves;
}

std::optional<long> mixColours(Player& player, Memory& memory) {
    std::array<Node*, 3> buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = colourButton(i);
        if (!buttons[i] || buttons[i]->getOpacity() < 255) {
            player.hand().wait(kLookAgain);
            return memory.moves;
        }
    }
    Node* ice = player.eyes.find("sk_ice");
    const std::optional<Rect> before = ice ? std::optional<Rect>(Eyes::onScreen(ice)) : std::nullopt;
    if (player.isClumsy()) {
        const size_t one = static_cast<size_t>(memory.moves) % buttons.size();
        player.hand().hold(Eyes::onScreen(buttons[one]).center(), player.chance(0.5f) ? kClumsyShort : kHoldSeconds);
    } else {
        player.hand().holdTogether({Eyes::onScreen(buttons[0]).center(), Eyes::onScreen(buttons[1]).center()},
                                   kHoldSeconds);
    }
    ice = player.eyes.find("sk_ice");
    const std::optional<Rect> after = ice ? std::optional<Rect>(Eyes::onScreen(ice)) : std::nullopt;
    const bool grew = before && after && !sameRect(*before, *after);
    // Once the ice has been seen to rise, a hold that moves it no more means the cup is full.
    if (memory.iceGrew && !grew && before && after) {
        player.hand().wait(kAfterFull);
        return std::nullopt;
    }
    memory.iceGrew = memory.iceGrew || grew;
    return ++memory.moves;
}

std::optional<long> mixDrink(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    if (colourButton(0)) return mixColours(player, memory);
    return pourOrChoose(player, memory);
}

const ScenePlayerRegistration kMixingPlayer(SceneKind::Step, kStep, mixDrink);

}  // namespace
}  // namespace marevo::playtest
