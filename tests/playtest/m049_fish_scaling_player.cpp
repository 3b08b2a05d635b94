// Scaling a fish: a short stroke across one full scale at a time, until the fish slides away; three sides. A clumsy
// child strokes too short now and then, or beside the fish.
#include "engine/scene/node.h"
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <cstdio>

namespace marevo::playtest {
namespace {

constexpr int kStep = 49;
constexpr int kSides = 3;
constexpr int kMaxScales = 99;
constexpr uint8_t kSwept = 85;  // a scale this thin goes at the next rub
constexpr float kStroke = 14;   // either side of the scale's middle: more than the 20 px a rub needs
constexpr float kShortStroke = 6;
constexpr float kRest = 0.04f;  // with the stroke itself, more than the 100 ms between two rubs
constexpr float kClumsyShort = 0.25f;
constexpr float kLastSideGone = 1;  // seconds: longer than the way from one side to the next

struct Memory : VisitMemory {
    int sides = 0;
    bool away = false;
    float awaySince = -1;
};

std::optional<long> scale(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    const float now = player.session().gameSeconds();
    Node* fish = player.eyes.find("fish");
    const bool away = !fish || Eyes::onScreen(fish).maxX() < 0;
    if (away && !memory.away) {
        ++memory.sides;
        memory.awaySince = now;
    }
    memory.away = away;
    if (away && (memory.sides >= kSides || now - memory.awaySince > kLastSideGone)) return std::nullopt;
    int full = 0;
    Node* target = nullptr;
    Node* thin = nullptr;  // the last scale left, thinned: it takes a rub of its own
    for (int n = 1; fish && n <= kMaxScales; ++n) {
        char name[24];
        std::snprintf(name, sizeof name, "fish_scales%02d", n);
        Node* scale = fish->getChildByName(name);
        if (!scale) break;
        if (!scale->isVisible()) continue;
        if (scale->getDisplayedOpacity() < kSwept) {
            if (!thin) thin = scale;
            continue;
        }
        ++full;
        if (!target) target = scale;
    }
    if (!target) target = thin;
    const long progress = memory.sides * 100 + (kMaxScales - full);
    if (away || !target) {
        player.hand().pause();
        return progress;
    }
    const Vec2 middle = Eyes::onScreen(target).center();
    const float reach = player.isClumsy() && player.chance(kClumsyShort) ? kShortStroke : kStroke;
    player.hand().drag(middle - Vec2(reach, 0), middle + Vec2(reach, 0));
    player.hand().wait(kRest);
    return progress;
}

const ScenePlayerRegistration kScaling(SceneKind::Step, kStep, scale);

}  // namespace
}  // namespace marevo::playtest
