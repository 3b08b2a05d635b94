// Pan-frying: light the stove, press the meat with the turner until it has browned, and switch off before it burns.
#include "engine/scene/node.h"
#include "player.h"

#include <array>
#include <string>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 3;
constexpr std::array kMeats{"steak", "pork"};
constexpr uint8_t kOpaque = 255;
// The expert presses the meat until it is nearly brown, then lets the last of it cook by itself, which is slow
// enough to switch off at the right moment.
constexpr uint8_t kNearlyBrown = 190;
constexpr int kStrokes = 6;
constexpr float kReach = 0.25f;  // of the meat's size, either side of its middle
constexpr float kLookAgain = 0.2f;
constexpr float kClumsyDawdle = 0.5f;
constexpr float kDawdle = 2.5f;

// How brown and how burnt the meat looks, from 0 to 255 each; nothing while the meat cannot be seen.
struct Look {
    Node* meat = nullptr;
    int brown = 0;
    int burnt = 0;
};

Look lookAtMeat(const Eyes& eyes) {
    Look look;
    for (const char* name : kMeats) {
        if (Node* meat = eyes.find(name)) {
            look.meat = meat;
            Node* done = eyes.find(std::string(name) + "_done");
            Node* bad = eyes.find(std::string(name) + "_done_bad");
            look.brown = done ? done->getDisplayedOpacity() : 0;
            look.burnt = bad ? bad->getDisplayedOpacity() : 0;
        }
    }
    return look;
}

std::optional<long> fry(Player& player) {
    const Look look = lookAtMeat(player.eyes);
    const long progress = 1 + look.brown + look.burnt;
    const bool off = player.eyes.sees("button_off");
    // The switch stands off again once the meat has begun to cook: it is done.
    if (off && look.brown > 0) return std::nullopt;
    if (!look.meat) {
        player.hand().wait(kLookAgain);
        return 0;
    }
    if (off) {
        player.tap("button_off");
        return progress;
    }
    if (look.brown >= kOpaque) {
        // A clumsy cook looks away until the meat smokes, and may look away even then.
        if (player.isClumsy() && (look.burnt == 0 || player.chance(kClumsyDawdle))) {
            player.hand().wait(kDawdle);
            return progress;
        }
        player.tap("button_on");
        return progress;
    }
    const std::optional<Vec2> turner = player.eyes.whereIs("truner");
    if (look.brown >= kNearlyBrown || !turner) {
        player.hand().wait(kLookAgain);
        return progress;
    }
    const Rect seen = Eyes::onScreen(look.meat);
    const Vec2 middle = seen.center();
    std::vector<Vec2> path;
    for (int i = 0; i < kStrokes; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        path.push_back(middle + Vec2(side * seen.size.width * kReach, side * seen.size.height * kReach * 0.5f));
    }
    player.hand().drag(*turner, path);
    // The turner goes home before it can be taken again.
    player.hand().wait(0.3f);
    return progress;
}

const ScenePlayerRegistration kFry(SceneKind::Step, kStep, fry);

}  // namespace
}  // namespace marevo::playtest
