// Steaming: hold the rice paddle over the leaf in the steamer until the first cursor stands in the good zone, then the
// topping the same way, and press next; then fold the leaf the way the arrow points, four times.
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <cmath>
#include <string>

namespace marevo::playtest {
namespace {

constexpr int kStep = 10;
// The good zone runs from 65 to 85 % of the gauge; the clumsy player overdoes the rice and skimps the topping.
constexpr float kAim = 75;
constexpr float kClumsyRice = 92;
constexpr float kClumsyTopping = 55;
constexpr float kWobble = 45;      // the spoon goes round over the leaf, so that the rice spreads
constexpr float kWobbleSpeed = 3;  // radians a second
constexpr float kMostHold = 8;
constexpr float kFoldReach = 220;
constexpr float kLook = 0.15f;
constexpr float kRest = 0.3f;
constexpr float kClumsyRest = 1;
constexpr float kAfterSparkle = 2.5f;  // the scene hears of the end a little after the sparkle

struct Seen : VisitMemory {
    long progress = 0;
    bool done = false;
};

// How far a cursor of the gauge stands, in percent.
float percentOf(Player& player, const char* cursor) {
    Node* bar = player.eyes.find("bar_02");
    Node* mark = player.eyes.find(cursor);
    if (!bar || !mark) return -1;
    const Rect along = Eyes::onScreen(bar);
    return (Eyes::onScreen(mark).center().x - along.minX()) / along.size.width * 100;
}

// Holds a spoon over the target until its cursor reaches the aim.
void pour(Player& player, Node* tool, const char* cursor, float aim) {
    Node* target = player.eyes.find("touchRect");
    Node* tip = tool->getChildByName("rect");
    if (!target || !tip) return;
    // The spoons slide in from the right before they can be taken.
    const Director& director = Director::instance();
    if (Eyes::onScreen(tool).maxX() > director.getVisibleOrigin().x + director.getVisibleSize().width) return;
    const Vec2 middle = Eyes::onScreen(target).center();
    const float start = player.session().gameSeconds();
    player.hand().steer(
        Eyes::onScreen(tool).center(),
        [&](Vec2 finger) -> std::optional<Vec2> {
            if (percentOf(player, cursor) >= aim) return std::nullopt;
            const float t = (player.session().gameSeconds() - start) * kWobbleSpeed;
            const Vec2 goal = middle + Vec2(std::cos(t), std::sin(t)) * kWobble;
            return finger + (goal - Eyes::onScreen(tip).center());
        },
        kMostHold);
}

std::optional<long> steam(Player& player) {
    Seen& seen = visitMemory<Seen>(player);
    if (player.eyes.sees("m010_done")) seen.done = true;
    if (seen.done) {
        player.hand().wait(kAfterSparkle);
        return std::nullopt;
    }

    // Folding: the arrow turns to show each fold.
    if (Node* arrow = player.eyes.find("m010_leaf_arrow")) {
        Node* hint = player.eyes.find("touchRect");
        const Vec2 from = hint ? Eyes::onScreen(hint).center() : Eyes::onScreen(arrow).center();
        const int turn = static_cast<int>(std::lround(std::fmod(arrow->getRotation() + 360, 360)));
        const Vec2 way = turn == 270 ? Vec2(0, -1) : turn == 180 ? Vec2(1, 0) : turn == 90 ? Vec2(0, 1) : Vec2(-1, 0);
        player.hand().drag(from, from + way * kFoldReach);
        player.hand().wait(player.isClumsy() ? kClumsyRest : kRest);
        return seen.progress = std::max(seen.progress, 300L + turn);
    }
    if (player.eyes.sees("KP_up")) {
        player.hand().wait(kLook);
        return seen.progress;
    }

    // Filling: the rice first, then the topping, then the next button once both stand in the good zone.
    const float rice = percentOf(player, "youbiao_01");
    const float topping = percentOf(player, "youbiao_02");
    if (rice < 0 || topping < 0) {
        player.hand().wait(kLook);
        return seen.progress;
    }
    seen.progress = std::max(seen.progress, std::lround(rice + topping));
    const float riceAim = player.isClumsy() ? kClumsyRice : kAim;
    const float toppingAim = player.isClumsy() ? kClumsyTopping : kAim;
    Node* paddle = player.eyes.find("sk_shovel");
    Node* spoon = player.eyes.find("sk_coco");
    if (!spoon) spoon = player.eyes.find("sk_jam");
    if (rice < riceAim && paddle) {
        pour(player, paddle, "youbiao_01", riceAim);
    } else if (topping < toppingAim && spoon) {
        pour(player, spoon, "youbiao_02", toppingAim);
    } else if (player.eyes.sees("Button_next")) {
        player.tap("Button_next");
    } else {
        player.hand().wait(kLook);
    }
    player.hand().wait(player.isClumsy() ? kClumsyRest : kRest);
    return seen.progress;
}

const ScenePlayerRegistration kSteam(SceneKind::Step, kStep, steam);

}  // namespace
}  // namespace marevo::playtest
