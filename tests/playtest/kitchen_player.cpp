// The tour's stops in the kitchen: the island is dragged aside until the kitchen shows, a quick swipe right brings
// the wardrobe in, a hat is tapped on and a suit dragged onto the chef, and two quick swipes left close the wardrobe
// and go back to the island.
#include "tour.h"

#include "session.h"

#include <algorithm>

namespace marevo::playtest::tour {
namespace {

constexpr const char* kWardrobe = "chestLayer";
constexpr const char* kBook = "KPBook";
constexpr const char* kBoyChef = "chef_boy";
constexpr const char* kGirlChef = "chef_girl";
constexpr float kLook = 0.25f;
// The wardrobe slides in and shows each list's whole length once before its garments can be taken.
constexpr float kWardrobeSettles = 3.6f;
constexpr Vec2 kSwipeFrom{520, 420};
constexpr float kSwipeLength = 360;
constexpr Vec2 kDragIslandFrom{300, 420}, kDragIslandTo{1100, 420};
constexpr int kHat = 5, kSuit = 6;

std::string garment(const Eyes& eyes, const char* part, int index) {
    const std::string number = (index < 10 ? "0" : "") + std::to_string(index);
    for (const char* who : {"boy", "girl"}) {
        std::string name = std::string(who) + "_" + part + number;
        if (eyes.sees(name)) return name;
    }
    return {};
}

bool onScreen(const Eyes& eyes, const std::string& name) { return !name.empty() && eyes.whereIs(name).has_value(); }

// Where the chef in front stands: of the two chefs, the one on the screen and furthest left.
std::optional<Vec2> frontChef(const Eyes& eyes) {
    std::optional<Vec2> best;
    for (const char* place : {kBoyChef, kGirlChef}) {
        std::optional<Vec2> at = eyes.whereIs(place);
        if (at && (!best || at->x < best->x)) best = at;
    }
    return best;
}

struct KitchenVisit {
    float wardrobeSince = -1;
    bool hatOn = false;
    bool suitOn = false;
    int leftSwipes = 0;
};

KitchenVisit& visit() {
    static KitchenVisit state;
    return state;
}

std::optional<long> goToKitchen(Player& player) {
    if (onScreen(player.eyes, kBook)) return std::nullopt;
    player.hand().drag(kDragIslandFrom, kDragIslandTo);
    player.hand().wait(kLook);
    return static_cast<long>(player.session().gameSeconds());
}

std::optional<long> openWardrobe(Player& player) {
    KitchenVisit& state = visit();
    const float now = player.session().gameSeconds();
    if (onScreen(player.eyes, garment(player.eyes, "hat", kHat))) {
        if (state.wardrobeSince < 0) state.wardrobeSince = now;
        if (now - state.wardrobeSince >= kWardrobeSettles) return std::nullopt;
        player.hand().wait(kLook);
        return static_cast<long>(now);
    }
    state.wardrobeSince = -1;
    player.hand().swipe(kSwipeFrom, Vec2(kSwipeLength, 0));
    player.hand().wait(kLook);
    return static_cast<long>(now);
}

std::optional<long> dressChef(Player& player) {
    KitchenVisit& state = visit();
    if (state.hatOn && state.suitOn) return std::nullopt;
    if (!state.hatOn) {
        if (player.tap(garment(player.eyes, "hat", kHat))) state.hatOn = true;
    } else {
        const std::string suit = garment(player.eyes, "cloth", kSuit);
        std::optional<Vec2> from = player.eyes.whereIs(suit), to = frontChef(player.eyes);
        if (from && to) {
            // Out to the right first, so that the garment is lifted rather than the list scrolled.
            player.hand().drag(*from, *to);
            state.suitOn = true;
        }
    }
    player.hand().wait(kLook);
    return (state.hatOn ? 1 : 0) + (state.suitOn ? 1 : 0);
}

// The first swipe closes the wardrobe, the second asks for the island; a kitchen on its own stays where it is.
std::optional<long> backToIsland(Player& player) {
    KitchenVisit& state = visit();
    if (state.leftSwipes > 0 && !onScreen(player.eyes, kBook)) return std::nullopt;
    if (state.leftSwipes >= 2 && !onScreen(player.eyes, garment(player.eyes, "hat", kHat))) return std::nullopt;
    player.hand().swipe(kSwipeFrom + Vec2(kSwipeLength, 0), Vec2(-kSwipeLength, 0));
    ++state.leftSwipes;
    player.hand().wait(1.0f);
    return state.leftSwipes;
}

}  // namespace

bool hasKitchen(const Eyes& eyes) { return eyes.find(kWardrobe) != nullptr; }

const std::vector<Stop>& kitchenStops() {
    visit() = KitchenVisit{};  // a new visit of the kitchen
    static const std::vector<Stop> kStops{
        {"wardrobe", openWardrobe}, {"dressing", dressChef}, {"island_again", backToIsland}};
    return kStops;
}

const Stop& goToKitchenStop() {
    static const Stop kStop{"kitchen", goToKitchen};
    return kStop;
}

}  // namespace marevo::playtest::tour
