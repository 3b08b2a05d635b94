// Chopping: whenever the knife stands still at a mark above the food, pull it straight down through the food; once a
// shrimp lies cut on the board, swipe its head off to the left and its shell off to the right.
#include "player.h"

#include <cmath>
#include "session.h"
#include "visit_memory.h"

namespace marevo::playtest {
namespace {

constexpr int kStep = 9;
constexpr float kStroke = 320;  // longer than any cut: the game ends the touch where the cut ends
constexpr float kSwipe = 140;   // the game takes 50 px
constexpr float kStill = 0.5f;  // the knife has not moved by more than this since the last look
constexpr float kLook = 0.15f;
constexpr float kDoneAfter = 3;  // longer than the knife ever rests at home between two foods
constexpr float kRest = 0.2f;
constexpr float kClumsyRest = 0.9f;
constexpr float kClumsyTap = 0.3f;
constexpr float kClumsyAside = 0.25f;
constexpr float kClumsyShortSwipe = 0.3f;

struct Seen : VisitMemory {
    Vec2 knife;        // where the knife was at the last look
    Vec2 resting;      // where it last stood still
    long changes = 0;  // how often it came to rest somewhere new, and how many shrimp parts came off
    bool head = false, shell = false;
    bool done = false;
    float idleSince = 0;  // since when the knife has lain at home with nothing to do
};

std::optional<long> chop(Player& player) {
    Seen& seen = visitMemory<Seen>(player);
    // The game ends while its closing sparkle dies away.
    if (player.eyes.sees("m009_done")) {
        seen.done = true;
        player.hand().wait(kLook);
        return seen.changes + 1;
    }
    if (seen.done) return std::nullopt;

    Node* knife = player.eyes.find("a003_knife");
    Node* board = player.eyes.find("board");
    if (!knife || !board) {
        player.hand().wait(kLook);
        return seen.changes;
    }
    // The shrimp's parts count as they come off.
    const bool head = player.eyes.sees("shrimpsHead"), shell = player.eyes.sees("shrimpsShell");
    if (seen.head && !head) ++seen.changes;
    if (seen.shell && !shell) ++seen.changes;
    seen.head = head, seen.shell = shell;

    const Rect blade = Eyes::onScreen(knife);
    const Vec2 at = blade.center();
    const bool still = at.distance(seen.knife) <= kStill;
    seen.knife = at;
    if (!still) {
        player.hand().wait(kLook);
        return seen.changes;
    }
    if (at.distance(seen.resting) > kStill) seen.resting = at, ++seen.changes;

    const Rect onBoard = Eyes::onScreen(board);
    const bool knifeAtMark = blade.minY() > onBoard.minY();
    Node* shellNode = player.eyes.find("shrimpsShell");
    const float now = player.session().gameSeconds();
    const bool shrimpOnBoard = shellNode && onBoard.contains(Eyes::onScreen(shellNode).center());
    if (knifeAtMark || shrimpOnBoard || player.eyes.sees("food")) seen.idleSince = now;
    if (!knifeAtMark && shrimpOnBoard) {
        const Vec2 middle = Eyes::onScreen(shellNode).center();
        const float reach = player.isClumsy() && player.chance(kClumsyShortSwipe) ? kSwipe / 4 : kSwipe;
        player.hand().drag(middle, middle + Vec2(head ? -reach : reach, 0));
        player.hand().wait(player.isClumsy() ? kClumsyRest : kRest);
        return seen.changes;
    }
    if (!knifeAtMark) {
        // The sparkle may have gone by while the hand was busy: a knife that lies at home for a while, with nothing
        // left to cut or peel, means the board is done.
        if (now - seen.idleSince >= kDoneAfter) return std::nullopt;
        player.hand().wait(kLook);
        return seen.changes;
    }
    if (player.isClumsy() && player.chance(kClumsyTap)) {
        player.hand().tap(at);
    } else {
        // A clumsy hand wanders sideways on the way down; the knife keeps to its line.
        const float aside = player.isClumsy() && player.chance(kClumsyAside) ? kSwipe : 0;
        player.hand().drag(at, {at + Vec2(aside, -kStroke / 2), at + Vec2(0, -kStroke)});
    }
    player.hand().wait(player.isClumsy() ? kClumsyRest : kRest);
    return seen.changes;
}

const ScenePlayerRegistration kChop(SceneKind::Step, kStep, chop);

}  // namespace
}  // namespace marevo::playtest
