// Peeling kiwi: take the knife and draw it down the fruit column by column until its skin is gone, then the other
// side once the hand has turned the fruit over.
#include "engine/render/render_texture.h"
#include "minigames/base/rv_render.h"
#include "player.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 29;
constexpr int kSides = 2;
constexpr float kBare = 0.95f;   // bare enough for the hand to turn the fruit
constexpr float kColumn = 40;    // the blade's stroke is wider than this
constexpr float kOverhang = 14;  // strokes start above the fruit and end below it
constexpr float kLook = 0.4f;
constexpr float kClumsyLook = 1.5f;
constexpr float kClumsyMiss = 0.2f;  // a clumsy stroke goes upwards, which peels nothing

// What the eyes see of the fruit: the side shown, how much skin is left on it, and the fruit's place.
struct Fruit {
    Node* fruits = nullptr;
    RenderTexture* side = nullptr;
    Rect place;
    int skin = 0;
};

std::optional<Fruit> lookAtFruit(Player& player) {
    Node* fruits = player.eyes.find("wikiLayer");
    Node* flesh = player.eyes.find("wiki_02");
    if (!fruits || !flesh) return std::nullopt;
    for (Node* child : fruits->getChildren()) {
        auto* skin = dynamic_cast<RenderTexture*>(child);
        if (skin && Eyes::canSee(skin))
            return Fruit{fruits, skin, Eyes::onScreen(flesh), RVRender::getNotAlphaPixelCount(skin)};
    }
    return std::nullopt;
}

std::optional<long> peel(Player& player) {
    // Each side comes with all its skin, so the most skin seen on a side is the whole of it; the hand turns the
    // fruit over only once a side is bare. What is seen holds for the fruit, whatever else happens in the scene.
    // Held weakly: the next fruit may be built where a gone one was.
    static WeakRef<const Node> fruitsSeen;
    static std::map<const RenderTexture*, int> wholeSkin;
    static int column = 0;
    const std::optional<Fruit> fruit = lookAtFruit(player);
    if (fruit && fruit->fruits != fruitsSeen.get()) fruitsSeen = fruit->fruits, wholeSkin.clear(), column = 0;
    Node* knife = player.eyes.find("knife");
    Node* tip = player.eyes.find("phy");
    if (!fruit || !knife || !tip) {
        player.hand().wait(kLook);
        return 0;
    }
    int& whole = wholeSkin[fruit->side];
    whole = std::max(whole, fruit->skin);
    const float share = whole > 0 ? 1 - static_cast<float>(fruit->skin) / static_cast<float>(whole) : 0;
    const long sidesBefore = static_cast<long>(wholeSkin.size()) - 1;
    if (sidesBefore + 1 == kSides && share >= kBare) return std::nullopt;
    const long progress = sidesBefore * 100 + std::lround(share * 100);
    if (share >= kBare) {
        // Lifted, the knife goes home and the hand turns the fruit over.
        player.hand().wait(kLook);
        return progress;
    }

    // Held by its handle, the knife stands upright with its blade tip this far below the finger.
    const Vec2 below = tip->getPosition();
    const std::optional<Vec2> grip = player.eyes.whereIs("knife");
    if (!grip) {
        player.hand().wait(kLook);
        return progress;
    }
    const Rect& place = fruit->place;
    const float left = place.origin.x, right = left + place.size.width;
    const float top = place.origin.y + place.size.height + kOverhang, bottom = place.origin.y - kOverhang;
    std::vector<Vec2> path;
    if (player.isClumsy()) {
        // One column at a time, round and round the fruit; now and then the stroke goes up, which peels nothing.
        const int columns = static_cast<int>((place.size.width - kColumn / 2) / kColumn) + 1;
        const float x = left + kColumn / 2 + kColumn * static_cast<float>(column++ % columns);
        const bool upwards = player.chance(kClumsyMiss);
        path = {Vec2(x, upwards ? bottom : top) - below, Vec2(x, upwards ? top : bottom) - below};
    } else {
        for (float x = left + kColumn / 2; x < right; x += kColumn)
            path.insert(path.end(), {Vec2(x, top) - below, Vec2(x, bottom) - below});
    }
    player.hand().drag(*grip, path);
    player.hand().wait(player.isClumsy() ? kClumsyLook : kLook);
    return progress;
}

const ScenePlayerRegistration kPeel(SceneKind::Step, kStep, peel);

}  // namespace
}  // namespace marevo::playtest
