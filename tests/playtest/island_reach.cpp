#include "island_reach.h"

#include "core/p_base.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "restaurant/island/food_menu.h"

#include <cmath>

namespace marevo::playtest {

namespace {

// A drag that brings a scrolled-away part of the island back runs over half the screen, at two thirds of its height,
// and the island glides a moment after it. The island stands still when it moved less than a point since the last
// look, and a part is on the screen when most of its width is.
constexpr float kScrollReach = 0.5f;
constexpr float kScrollHeight = 0.66f;
constexpr float kSettle = 1;
constexpr float kStill = 1;
constexpr float kWhole = 0.8f;
constexpr uint8_t kOpaque = 255;
// The kitchen, beside the island, shows once its wardrobe covers half the screen's width; a quick swipe left shuts
// the wardrobe when it is open, and the next one brings the island back. It runs along the wall under the shelf, above
// the chefs, who would take a touch that starts on them.
constexpr const char* kWardrobe = "chestLayer";
constexpr float kKitchenShows = 0.5f;
constexpr Vec2 kKitchenSwipeFrom{0.75f, 0.69f};  // of the visible area
constexpr float kKitchenSwipe = 0.27f;           // of its width
constexpr float kReach = 0.2f;  // seconds from seeing the start button whole to touching it

}  // namespace

PBase* shownPage() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene || dynamic_cast<TransitionScene*>(scene)) return nullptr;
    for (Node* child : scene->getChildren())
        if (auto* page = dynamic_cast<PBase*>(child)) return page;
    return nullptr;
}

bool tapDishStart(Player& player) {
    const Node* start = player.eyes.find("gogame");
    if (!start || start->getDisplayedOpacity() != kOpaque) return false;
    player.hand().wait(kReach);
    return player.tap("gogame");
}

bool menuReady(Player& player) {
    for (const Node* node = player.eyes.find("polaroid_1"); node; node = node->getParent())
        if (const auto* menu = dynamic_cast<const FoodMenu*>(node)) return menu->isReady();
    return false;
}

bool leaveKitchen(Player& player) {
    const Node* wardrobe = player.eyes.find(kWardrobe);
    if (!wardrobe) return false;
    const Rect at = Eyes::onScreen(wardrobe);
    const Rect seen = Director::instance().getView()->getVisibleRect();
    const float shown = std::min(at.maxX(), seen.maxX()) - std::max(at.minX(), seen.minX());
    if (shown < seen.size.width * kKitchenShows) return false;
    const Vec2 from(seen.origin.x + seen.size.width * kKitchenSwipeFrom.x,
                    seen.origin.y + seen.size.height * kKitchenSwipeFrom.y);
    player.calmDown();
    player.hand().swipe(from, Vec2(-seen.size.width * kKitchenSwipe, 0));
    player.hand().wait(kSettle);
    return true;
}

bool IslandReach::tap(const Node* part, const Node* instead) {
    // The restaurant's page and its island layer go by the same name: the layer, under the page, is what scrolls.
    const Node* island = _player.eyes.findWithin("ISLAND", "ISLAND");
    if (!part || !island) return false;
    const float islandAt = island->convertToWorldSpace({0, 0}).x;
    const bool still = _islandAt && std::abs(*_islandAt - islandAt) < kStill;
    _islandAt = islandAt;
    if (!still) {
        // Moved since: by the drag, which then did its work, or by a swipe to the kitchen and back. A drag made
        // before that tells nothing of where the island's scroll ends now.
        _draggedAt.reset();
        return false;
    }
    const Rect at = Eyes::onScreen(part);
    const Rect seen = Director::instance().getView()->getVisibleRect();
    const Rect shown = at.intersection(seen);
    if (shown.size.width >= at.size.width * kWhole) {
        _draggedAt.reset();
        // By its name where it has one, as a clumsy hand aims, sometimes beside it.
        if (!part->getName().empty()) return _player.tap(part->getName());
        _player.hand().tap(shown.center());
        return true;
    }
    if (_draggedAt && std::abs(*_draggedAt - islandAt) < kStill && instead) {
        const Rect other = Eyes::onScreen(instead).intersection(seen);
        if (other.size.width > 0 && other.size.height > 0) {
            _draggedAt.reset();
            _player.hand().tap(other.center());
            return true;
        }
    }
    const float towards = at.center().x > seen.center().x ? -1.f : 1.f;
    // The drag runs across the sky, clear of the buttons and of the people on the sand.
    const Vec2 from(seen.center().x - towards * seen.size.width * kScrollReach / 2,
                    seen.origin.y + seen.size.height * kScrollHeight);
    _player.hand().drag(from, from + Vec2(towards * seen.size.width * kScrollReach, 0));
    _player.hand().wait(kSettle);
    _draggedAt = islandAt;
    return false;
}

}  // namespace marevo::playtest
