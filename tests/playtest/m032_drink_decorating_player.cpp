// Decorating the drink: carry a decoration from the tray onto the cup, turn the tray to its other board, put another
// one on in its place (and, for a decoration of the first board, turn back and put that one on), and press the next
// button.
#include "player.h"
#include "session.h"
#include "visit_memory.h"

#include <array>
#include <optional>
#include <vector>

namespace marevo::playtest {
namespace {

constexpr int kStep = 32;
constexpr std::array<const char*, 6> kItems{"food_01", "food_02", "food_03", "food_04", "food_05", "food_06"};
// The swap button's touch area: its picture shares its name with the button's layout.
constexpr const char* kSwapButton = "touchTrigger";

// The tray comes in a second after the game begins and takes touches two seconds later; a placed decoration
// sparkles; a board change takes a second and a half.
constexpr float kLookAgain = 0.4f;
constexpr float kAfterDrop = 0.6f;
constexpr float kAfterSwap = 2;
constexpr float kAfterNext = 2;
// A clumsy child drops a decoration beside the cup, or lets go of it where it lay.
constexpr float kClumsyBeside = 0.3f;
constexpr float kClumsyLetGo = 0.2f;

/// The decoration that the expert leaves on each drink, as near as the tray comes to the drink's picture on the
/// menu: an orange wheel on the grapefruit juice, the umbrella on the pineapple juice, a kiwi wheel on the kiwi
/// juice, the straw in the chocolate smoothie and a strawberry on the fruit smoothie.
constexpr std::array<size_t, 5> kPictureDecorations{3, 1, 5, 0, 4};
constexpr int kFirstDrink = 70;
constexpr size_t kBoardSize = 3;
constexpr size_t kUsualLast = 4;

/// The decorations put on in turn: one from the first board, one from the second in its place, and, when the one
/// wanted lies on the first board, that one after turning back to it.
struct Plan {
    std::vector<size_t> items;
};

Plan planFor(Player& player, const Node* cup) {
    const size_t drink = static_cast<size_t>(Eyes::dishOf(cup) - kFirstDrink);
    const size_t last =
        player.isClumsy() || drink >= kPictureDecorations.size() ? kUsualLast : kPictureDecorations[drink];
    const size_t first = last == 1 ? 2 : 1;
    if (last >= kBoardSize) return {{first, last}};
    return {{first, kUsualLast, last}};
}

struct Memory : VisitMemory {
    int drops = 0;
    int swaps = 0;
    bool pressedNext = false;
    std::optional<float> trayX;
};

/// A decoration lying on the tray: inside the tray's picture.
std::optional<Vec2> onTray(Player& player, const char* item) {
    const std::optional<Vec2> at = player.eyes.whereIs(item);
    Node* tray = player.eyes.find("tray");
    if (!at || !tray || !Eyes::onScreen(tray).contains(*at)) return std::nullopt;
    return at;
}

std::optional<long> decorate(Player& player) {
    Memory& memory = visitMemory<Memory>(player);
    Hand& hand = player.hand();
    const long progress = memory.drops + memory.swaps;
    if (memory.pressedNext) {
        hand.wait(kAfterNext);
        return std::nullopt;
    }
    const Plan plan = planFor(player, player.eyes.find("cup"));
    const int drops = static_cast<int>(plan.items.size());
    if (std::optional<Vec2> next = player.eyes.whereIs("Button_next"); next && memory.drops >= drops) {
        hand.tap(*next);
        memory.pressedNext = true;
        return progress + 1;
    }
    // The tray is used once it has come to rest.
    const std::optional<Vec2> tray = player.eyes.whereIs("tray");
    const bool settled = tray && memory.trayX && std::abs(tray->x - *memory.trayX) < 0.5f;
    memory.trayX = tray ? std::optional<float>(tray->x) : std::nullopt;
    const std::optional<Vec2> cup = player.eyes.whereIs("cup");
    if (!settled || !cup) {
        hand.wait(kLookAgain);
        return progress;
    }
    // After the first decoration the tray turns to its other board, and one from there takes the first's place.
    if ((memory.drops == 1 && memory.swaps == 0) || (memory.drops == 2 && memory.swaps == 1 && drops > 2)) {
        if (player.tap(kSwapButton)) {
            ++memory.swaps;
            hand.wait(kAfterSwap);
            return progress + 1;
        }
        hand.wait(kLookAgain);
        return progress;
    }
    std::optional<Vec2> from;
    if (memory.drops < drops) from = onTray(player, kItems[plan.items[static_cast<size_t>(memory.drops)]]);
    for (const char* item : kItems)
        if (!from) from = onTray(player, item);
    if (!from) {
        hand.wait(kLookAgain);
        return progress;
    }
    if (player.isClumsy() && player.chance(kClumsyLetGo)) {
        hand.tap(*from);
        hand.wait(kAfterDrop);
        return progress;
    }
    if (player.isClumsy() && player.chance(kClumsyBeside)) {
        hand.drag(*from, *cup + Vec2(-420, 0));
        hand.wait(kAfterDrop);
        return progress;
    }
    hand.drag(*from, *cup);
    hand.wait(kAfterDrop);
    ++memory.drops;
    return progress + 1;
}

const ScenePlayerRegistration kDecorating(SceneKind::Step, kStep, decorate);

}  // namespace
}  // namespace marevo::playtest
