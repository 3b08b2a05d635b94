// The tour's stops in the kitchen: the island is dragged aside until the kitchen shows, a quick swipe right brings
// the wardrobe in, a hat is tapped on and a suit dragged onto the chef, and two quick swipes left close the wardrobe
// and go back to the island, where the chef comes out in what it wears.
#include "tour.h"

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "framework/scroll/gx_scroll_layer.h"
#include "session.h"

#include <algorithm>
#include <array>
#include <cctype>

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
// The garments put on; a chef that already wears them gets the second ones, so that a later launch changes them.
constexpr int kHat = 5, kSuit = 6;
constexpr int kOtherHat = 3, kOtherSuit = 2;
// A slot of each part, and how its garment's number shows in the attachment's name: "cloth/hat/hat/clothboy05_hat".
constexpr std::array<std::pair<const char*, const char*>, 3> kWornSlots{
    {{"hat", "hat"}, {"cloth", "body"}, {"shoe", "shoeLC"}}};
constexpr const char* kIslandChefPath = "mcWay";
constexpr uint8_t kOpaque = 255;
// A list is scrolled this much past the point where a garment shows whole.
constexpr float kScrollSpare = 20;

std::string garment(const Eyes& eyes, const char* part, int index) {
    const std::string number = (index < 10 ? "0" : "") + std::to_string(index);
    for (const char* who : {"boy", "girl"}) {
        std::string name = std::string(who) + "_" + part + number;
        if (eyes.sees(name)) return name;
    }
    return {};
}

// A garment's list, of the gender shown: "girlLayer/clothLayer".
const Node* listOf(const Eyes& eyes, const std::string& garmentName, const char* part) {
    const std::string gender = garmentName.substr(0, garmentName.find('_'));
    const char* list = std::string(part) == "hat"     ? "hatLayer"
                       : std::string(part) == "cloth" ? "clothLayer"
                                                      : "shoesLayer";
    return eyes.findWithin(gender + "Layer", list);
}

// What a list shows of its garments: its window, which stays put in its parent while the list slides under it.
Rect windowOf(const Node* list) {
    const auto* scroll = dynamic_cast<const GXScrollLayer*>(list);
    if (!scroll || !list->getParent()) return Eyes::onScreen(list);
    const Rect window = scroll->getScrollRect();
    const Vec2 low = list->getParent()->convertToWorldSpace(window.origin);
    const Vec2 high = list->getParent()->convertToWorldSpace(Vec2(window.maxX(), window.maxY()));
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Where to touch a garment once all of it shows in its list's window; until then the list is scrolled towards it
// (up or down: only a drag to the right lifts a garment) and nothing is answered.
std::optional<Vec2> garmentInView(Player& player, const std::string& name, const char* part) {
    const Node* item = name.empty() ? nullptr : player.eyes.find(name);
    const Node* list = item ? listOf(player.eyes, name, part) : nullptr;
    if (!item || !list) return std::nullopt;
    const Rect window = windowOf(list), shown = Eyes::onScreen(item);
    const float above = shown.maxY() - window.maxY(), below = window.minY() - shown.minY();
    if (above <= 0 && below <= 0) return shown.center();
    const Vec2 from = window.center();
    const float step = std::min(std::max(above, below) + kScrollSpare, window.size.height / 3);
    player.hand().drag(from, from + Vec2(0, above > 0 ? -step : step));
    return std::nullopt;
}

bool onScreen(const Eyes& eyes, const std::string& name) { return !name.empty() && eyes.whereIs(name).has_value(); }

// The chef in front: of the two chefs, the one on the screen and furthest left.
const Node* frontChef(const Eyes& eyes) {
    const Node* best = nullptr;
    float bestX = 0;
    const Rect visible = Director::instance().getView()->getVisibleRect();
    for (const char* name : {kBoyChef, kGirlChef}) {
        for (const Node* chef : eyes.findAll(name)) {
            const Rect seen = Eyes::onScreen(chef).intersection(visible);
            if (seen.size.width <= 0 || seen.size.height <= 0) continue;
            if (!best || seen.center().x < bestX) best = chef, bestX = seen.center().x;
        }
    }
    return best;
}

// The garment's number in an attachment's name, the two digits before its last "_"; -1 without one.
int garmentNumber(const std::string& attachment) {
    const size_t cut = attachment.rfind('_');
    if (cut == std::string::npos || cut < 2) return -1;
    const char tens = attachment[cut - 2], ones = attachment[cut - 1];
    if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(ones))) return -1;
    return (tens - '0') * 10 + (ones - '0');
}

std::string numbered(const char* part, int index) {
    return std::string(part) + (index >= 0 && index < 10 ? "0" : "") + std::to_string(index);
}

// What a chef wears, part by part: "hat05 cloth06 shoe00".
std::string wornBy(const Node* chef) {
    std::string worn;
    for (const auto& [part, slot] : kWornSlots)
        worn += (worn.empty() ? "" : " ") + numbered(part, garmentNumber(Eyes::attachmentOf(chef, slot)));
    return worn;
}

struct KitchenVisit {
    float wardrobeSince = -1;
    int hat = -1, suit = -1;  // chosen at the first look at the dressed chef
    bool hatOn = false;
    bool suitOn = false;
    bool reopening = false;  // the wardrobe was shut or the kitchen left while dressing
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

// A toddler may swipe the wardrobe shut, drag the island back or go home in the middle of dressing: the kitchen is
// brought back and the wardrobe opened again, and given its time to settle, before the next garment.
bool wardrobeReopened(Player& player) {
    KitchenVisit& state = visit();
    if (!state.reopening && !onScreen(player.eyes, garment(player.eyes, "hat", kHat))) state.reopening = true;
    if (!state.reopening) return true;
    if (!onScreen(player.eyes, kBook) && !onScreen(player.eyes, garment(player.eyes, "hat", kHat))) {
        goToKitchen(player);
        return false;
    }
    if (openWardrobe(player)) return false;
    state.reopening = false;
    return true;
}

std::optional<long> dressChef(Player& player) {
    KitchenVisit& state = visit();
    if (state.hatOn && state.suitOn) return std::nullopt;
    if (state.hat >= 0 && !wardrobeReopened(player)) return (state.hatOn ? 1 : 0) + (state.suitOn ? 1 : 0);
    const Node* chef = frontChef(player.eyes);
    if (state.hat < 0 && chef) {
        const std::string worn = wornBy(chef);
        state.hat = worn.find(numbered("hat", kHat)) != std::string::npos ? kOtherHat : kHat;
        state.suit = worn.find(numbered("cloth", kSuit)) != std::string::npos ? kOtherSuit : kSuit;
    }
    if (state.hat < 0) {
        // No chef in sight yet.
    } else if (!state.hatOn) {
        if (std::optional<Vec2> hat = garmentInView(player, garment(player.eyes, "hat", state.hat), "hat")) {
            player.hand().tap(*hat);
            state.hatOn = true;
        }
    } else {
        std::optional<Vec2> from = garmentInView(player, garment(player.eyes, "cloth", state.suit), "cloth");
        if (from && chef) {
            // Out to the right first, so that the garment is lifted rather than the list scrolled.
            player.hand().drag(*from, Eyes::onScreen(chef).center());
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
    static const std::vector<Stop> kStops{{"wardrobe", openWardrobe}, {"dressing", dressChef}};
    return kStops;
}

const Stop& goToKitchenStop() {
    static const Stop kStop{"kitchen", goToKitchen};
    return kStop;
}

const Stop& backToIslandStop() {
    static const Stop kStop{"island_again", backToIsland};
    return kStop;
}

std::string dressed() {
    const KitchenVisit& state = visit();
    return numbered("hat", state.hatOn ? state.hat : -1) + " " + numbered("cloth", state.suitOn ? state.suit : -1);
}

Stop islandChefStop(const std::string& name, std::string& worn) {
    return {name, [&worn](Player& player) -> std::optional<long> {
                // The island's chef walks out along its path a moment after the island shows.
                for (const char* name : {kBoyChef, kGirlChef}) {
                    const Node* chef = player.eyes.findWithin(kIslandChefPath, name);
                    // It fades in as it sets out; what it wears is read once it shows in full.
                    if (chef && chef->getDisplayedOpacity() == kOpaque) {
                        worn = std::string(name == kBoyChef ? "boy " : "girl ") + wornBy(chef);
                        return std::nullopt;
                    }
                }
                player.hand().wait(kLook);
                return static_cast<long>(player.session().gameSeconds());
            }};
}

}  // namespace marevo::playtest::tour
