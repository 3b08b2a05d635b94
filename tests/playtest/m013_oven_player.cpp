// Baking in the oven: turn the dial round clockwise, a small circle under the finger, until its pointer stands in
// the red window; press the blinking switch, and watch the timer count down.
#include "engine/scene/node.h"
#include "player.h"

#include <cmath>
#include <numbers>

namespace marevo::playtest {
namespace {

constexpr int kStep = 13;
constexpr float kWindowFrom = 190, kWindowTo = 290;
constexpr float kAim = 240;        // the middle of the window
constexpr float kClumsyAim = 300;  // past it: the clumsy hand must come back
constexpr float kClumsyOvershoot = 0.5f;
constexpr float kCircle = 24;       // the finger's circle round the dial's middle, inside the dial
constexpr float kStepAngle = 0.5f;  // radians the finger goes on round the circle each frame
constexpr float kMostTurn = 20;
// Progress as the eyes see it: the dial's angle, then the switch pressed, then the seconds the timer has run.
constexpr long kPressed = 400;

long bakedSeconds(const std::string& timer) {
    if (timer.size() < 5) return 0;
    return 5 - std::atol(timer.c_str() + 3);
}

/// Turns the dial round until its angle passes `aim`, clockwise when it lies below the aim, else back.
void turnDial(Player& player, Node* dial, float aim) {
    const Vec2 centre = Eyes::onScreen(dial).center();
    const bool clockwise = dial->getRotation() < aim;
    float angle = std::numbers::pi_v<float> / 2;
    const Vec2 start = centre + Vec2(std::cos(angle), std::sin(angle)) * kCircle;
    player.hand().steer(
        start,
        [&](Vec2) -> std::optional<Vec2> {
            Node* seen = player.eyes.find("turn");
            if (!seen) return std::nullopt;
            if (clockwise ? seen->getRotation() >= aim : seen->getRotation() <= aim) return std::nullopt;
            // In the screen's space y points up: clockwise is a falling angle.
            angle += clockwise ? -kStepAngle : kStepAngle;
            return centre + Vec2(std::cos(angle), std::sin(angle)) * kCircle;
        },
        kMostTurn);
}

std::optional<long> bake(Player& player) {
    const std::string timer = player.eyes.read("time");
    if (timer == "00:00") return std::nullopt;
    Node* dial = player.eyes.find("turn");
    if (!dial || !player.eyes.whereIs("plate")) {
        player.hand().wait(0.2f);
        return 0;
    }
    const float rotation = dial->getRotation();
    const bool lit = player.eyes.sees("ovenSwitch_blink");
    if (bakedSeconds(timer) > 0 || (!player.eyes.sees("switch") && !lit)) {
        player.hand().wait(0.3f);
        return kPressed + bakedSeconds(timer);
    }
    if (rotation > kWindowFrom && rotation < kWindowTo) {
        if (!player.tap(lit ? "ovenSwitch_blink" : "switch")) player.hand().wait(0.1f);
        player.hand().wait(0.5f);
        return std::lround(rotation);
    }
    const float aim = rotation >= kWindowTo                                  ? kAim
                      : player.isClumsy() && player.chance(kClumsyOvershoot) ? kClumsyAim
                                                                             : kAim;
    turnDial(player, dial, aim);
    return std::lround(dial->getRotation());
}

const ScenePlayerRegistration kBake(SceneKind::Step, kStep, bake);

}  // namespace
}  // namespace marevo::playtest
