// Boiling pasta: drop the spaghetti into the pot, then hold the fire knob and keep the thermometer's face in the
// green band, sliding the fire down when the face climbs over it and up when it sinks under it.
#include "engine/nodes/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "player.h"

#include <array>
#include <cmath>

namespace marevo::playtest {
namespace {

constexpr int kStep = 12;
constexpr float kDone = 100;
// The knob slides along the groove's fire bar, which takes up 300 of the groove picture's 360 from 30 on.
constexpr float kBarStart = 30.f / 360, kBarLength = 300.f / 360;
// A first guess of the fire that keeps the water in the green band, as a share of the bar.
constexpr float kExpertFire = 0.55f;
constexpr float kClumsyFire = 0.75f;
// How far the finger moves a step when the face leaves the green band, in design points.
constexpr float kNudge = 3;
constexpr float kMostHold = 40;
constexpr float kClumsyDrop = 0.3f;
constexpr float kClumsyHoldsSlack = 0.3f;  // a clumsy hand lets the face stray a third of the band first
// A clumsy child first turns the fire right up and watches the water boil over for a while.
constexpr int kClumsyTooHotFrames = 600;

ProgressTimer* progressBar(Node* node) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == "m012_progress") return dynamic_cast<ProgressTimer*>(child);
        if (ProgressTimer* found = progressBar(child)) return found;
    }
    return nullptr;
}

ProgressTimer* findBar() {
    Scene* scene = Director::instance().getRunningScene();
    return scene ? progressBar(scene) : nullptr;
}

/// Where the face bubble is, whichever face it shows.
std::optional<Vec2> faceAt(Player& player) {
    for (const char* name : {"face_01", "face_02", "face_03"})
        if (Node* face = player.eyes.find(name)) return Eyes::onScreen(face).center();
    return std::nullopt;
}

std::optional<long> dropPasta(Player& player, Vec2 pasta) {
    const std::optional<Vec2> pot = player.eyes.whereIs("pot_water");
    if (!pot) return 0;
    if (player.isClumsy() && player.chance(kClumsyDrop)) {
        player.hand().dropHalfway(pasta, *pot);
    } else {
        player.hand().drag(pasta, *pot);
    }
    player.hand().wait(0.5f);
    return 0;
}

std::optional<long> boil(Player& player) {
    ProgressTimer* bar = findBar();
    if (bar && bar->getPercentage() >= kDone) return std::nullopt;
    if (const std::optional<Vec2> pasta = player.eyes.whereIs("pastaB_icon01")) return dropPasta(player, *pasta);

    Node* knob = player.eyes.find("stove_move");
    Node* track = player.eyes.find("track");
    Node* green = player.eyes.find("03");
    if (!bar || !knob || !track || !green || player.eyes.whereIs("board") || !player.eyes.sees("pasta_raw")) {
        player.hand().wait(0.2f);
        // The toddler may have left the scene, and the bar with it, while the hand waited.
        bar = findBar();
        return bar ? std::lround(bar->getPercentage()) : 0;
    }
    const Rect groove = Eyes::onScreen(track);
    const float rest = groove.origin.x + groove.size.width * kBarStart;
    const float length = groove.size.width * kBarLength;
    const Rect band = Eyes::onScreen(green);
    const bool clumsy = player.isClumsy();
    const float slack = clumsy ? band.size.height * kClumsyHoldsSlack : 0;
    float aim = rest + length * (clumsy ? kClumsyFire : kExpertFire);
    const Vec2 start = Eyes::onScreen(knob).center();
    // Only at the first grab, while the knob still rests at the cold end.
    int tooHot = clumsy && start.x < rest + length * 0.05f ? kClumsyTooHotFrames : 0;
    player.hand().steer(
        start,
        [&](Vec2 finger) -> std::optional<Vec2> {
            ProgressTimer* now = findBar();
            if (!now || now->getPercentage() >= kDone) return std::nullopt;
            // The toddler's back key may have raised the question to leave, which takes every touch: let go and
            // look again rather than hold the knob under it.
            if (player.eyes.sees("no")) return std::nullopt;
            if (tooHot > 0) {
                --tooHot;
                return Vec2(rest + length, finger.y);
            }
            if (const std::optional<Vec2> face = faceAt(player)) {
                if (face->y > band.maxY() + slack) aim -= kNudge;
                if (face->y < band.minY() - slack) aim += kNudge;
            }
            aim = std::clamp(aim, rest, rest + length);
            return Vec2(aim, finger.y);
        },
        kMostHold);
    bar = findBar();
    return bar ? std::lround(bar->getPercentage()) : 0;
}

const ScenePlayerRegistration kBoil(SceneKind::Step, kStep, boil);

}  // namespace
}  // namespace marevo::playtest
