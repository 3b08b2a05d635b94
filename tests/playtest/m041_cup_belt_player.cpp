// Cup belt: tap a cup on the belt (or carry it up onto the coaster), press the next button, then carry the jug over
// the cup and hold it there until it pours.
#include "engine/scene/director.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <array>
#include <cmath>
#include <optional>

namespace marevo::playtest {
namespace {

constexpr int kStep = 41;
constexpr std::array<const char*, 5> kBeltCups{"cup_01", "cup_02", "cup_03", "cup_04", "cup_05"};
constexpr std::array<const char*, 5> kPlacedCups{"cup_1", "cup_2", "cup_3", "cup_4", "cup_5"};

// A cup lands with a sparkle; the jug needs a moment over the cup before it pours.
constexpr float kAfterPlacing = 0.6f;
constexpr float kHoldOverCup = 0.6f;
constexpr float kLookAgain = 0.3f;
constexpr float kPourAndLeave = 3.5f;
// A cup comes off the belt only when the finger first goes straight up.
constexpr float kLiftFirst = 90;
// A clumsy child drags the belt, drops a cup beside the coaster, or lets go of the jug too early.
constexpr float kClumsyRoll = 0.3f;
constexpr float kClumsyMiss = 0.3f;
constexpr float kClumsyEarly = 0.4f;

struct Memory : VisitMemory {
    int moves = 0;
    bool pressedNext = false;
    bool poured = false;
    std::optional<Vec2> jugSeen;
    // Where the jug stood when it was taken: found there again after the pour's time, it never poured.
    std::optional<Vec2> jugHome;
};

bool cupPlaced(Player& player) {
    for (const char* cup : kPlacedCups)
        if (player.eyes.sees(cup)) return true;
    return false;
}

/// The cup of each drink's picture on the menu, from the grapefruit juice to the fruit smoothie: the tumbler, the
/// hurricane glass, the goblet, the mug and the jar, as the belt carries them.
constexpr std::array<size_t, 5> kPictureCups{0, 3, 1, 4, 2};
constexpr int kFirstDrink = 70;

/// The cup that the expert makes the drink in: the one of the drink's picture, where the belt shows one whole;
/// else, and for everyone else, the belt cup nearest the middle of the screen.
std::optional<Vec2> cupToTake(Player& player) {
    const Director& director = Director::instance();
    const Rect screen(director.getVisibleOrigin(), director.getVisibleSize());
    const float middle = screen.center().x;
    std::optional<Vec2> best;
    for (const char* cup : kBeltCups) {
        const std::optional<Vec2> at = player.eyes.whereIs(cup);
        if (at && (!best || std::abs(at->x - middle) < std::abs(best->x - middle))) best = at;
    }
    const Node* seen = nullptr;
    for (const char* cup : kBeltCups)
        if (!seen) seen = player.eyes.find(cup);
    const size_t drink = static_cast<size_t>(Eyes::dishOf(seen) - kFirstDrink);
    if (player.isClumsy() || drink >= kPictureCups.size()) return best;
    std::optional<Vec2> wanted;
    for (const Node* cup : player.eyes.findAll(kBeltCups[kPictureCups[drink]])) {
        // Only a cup that can be seen: the belt keeps cups hidden or veiled that no tap reaches.
        if (!Eyes::canSee(cup)) continue;
        const Rect box = Eyes::onScreen(cup);
        if (box.minX() < screen.minX() || box.maxX() > screen.maxX()) continue;
        const Vec2 at = box.center();
        if (!wanted || std::abs(at.x - middle) < std::abs(wanted->x - middle)) wanted = at;
    }
    return wanted ? wanted : best;
}

std::optional<long> cupBelt(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    Hand& hand = player.hand();
    if (memory.poured) {
        const std::optional<Vec2> jug = player.eyes.whereIs("juicer_cup");
        if (!jug) {
            hand.wait(1.5f);
            return std::nullopt;
        }
        // A touch that came while the jug flew home after a tap is refused: the jug is back and waits to be taken.
        if (!memory.jugHome || (*jug - *memory.jugHome).length() >= 1) {
            hand.wait(kLookAgain);
            return memory.moves;
        }
        memory.poured = false;
    }
    if (std::optional<Vec2> next = player.eyes.whereIs("Button_next")) {
        hand.tap(*next);
        memory.pressedNext = true;
        return ++memory.moves;
    }
    if (!memory.pressedNext) {
        if (cupPlaced(player)) {
            hand.wait(kLookAgain);
            return memory.moves;
        }
        const std::optional<Vec2> cup = cupToTake(player);
        const std::optional<Vec2> slot = player.eyes.whereIs("slot_mat");
        if (!cup || !slot) {
            hand.wait(kLookAgain);
            return memory.moves;
        }
        if (player.isClumsy() && player.chance(kClumsyRoll)) {
            hand.drag(*cup, *cup + Vec2(player.chance(0.5f) ? 160 : -160, 0));
        } else if (player.isClumsy()) {
            const Vec2 target = player.chance(kClumsyMiss) ? *slot + Vec2(330, 0) : *slot;
            hand.drag(*cup, {*cup + Vec2(0, kLiftFirst), target});
        } else {
            hand.tap(*cup);
        }
        hand.wait(kAfterPlacing);
        return ++memory.moves;
    }

    // The jug comes in from the right; it is taken once it stands still.
    const std::optional<Vec2> jug = player.eyes.whereIs("juicer_cup");
    const std::optional<Vec2> over = player.eyes.whereIs("juicer_cup_trigger");
    const bool still = jug && memory.jugSeen && (*jug - *memory.jugSeen).length() < 1;
    memory.jugSeen = jug;
    if (!still || !over) {
        hand.wait(kLookAgain);
        return memory.moves;
    }
    if (player.isClumsy() && player.chance(kClumsyEarly)) {
        hand.dropHalfway(*jug, *over);
        hand.wait(kAfterPlacing);
        return ++memory.moves;
    }
    hand.carryAlong({*jug, *over, *over + Vec2(0, 12)}, kHoldOverCup);
    memory.poured = true;
    memory.jugHome = jug;
    hand.wait(kPourAndLeave);
    return ++memory.moves;
}

const ScenePlayerRegistration kCupBelt(SceneKind::Step, kStep, cupBelt);

}  // namespace
}  // namespace marevo::playtest
