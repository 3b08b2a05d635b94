// What the island's players share: the page on the screen, a tap on a part of the island that may be scrolled
// away, and the start button of a dish's page.
#pragma once

#include "player.h"

#include <optional>

namespace marevo {
class Node;
class PBase;
}  // namespace marevo

namespace marevo::playtest {

/// The page shown, or null while the screen changes from one page to another.
PBase* shownPage();

/// Taps the start button of a dish's page once it has wholly faded in (until then a touch on it reaches the page's
/// backdrop, which closes the page), a moment after it was seen whole, as a child reaches for it. The moment also lets
/// a toddler's bout that is due come before the look that aims the tap: the hand mashes first and then touches where
/// it was sent, so a tap aimed before the bout lands where the button was, on a page that a stray touch of the bout
/// may have closed. True when it tapped.
bool tapDishStart(Player& player);

/// Whether a guest's menu is shown and has unfolded, so that it takes a touch on a dish: until then it lets every
/// touch pass, and a child waits for the pictures to open before it reaches for one.
bool menuReady(Player& player);

/// Swipes the kitchen away when a toddler's swipe has brought it in, as a child who wants the island back does: the
/// kitchen does not follow a slow drag, so nothing on the island can be dragged into view from it. A first swipe shuts
/// an open wardrobe, the next one leaves. The toddler, whose mashing took it out of what it was doing, calms down a
/// little each time. True when it swiped.
bool leaveKitchen(Player& player);

/// Taps a part of the island once the island stands still: a touch on the island while it glides (scrolling by
/// itself, or flung by the toddler) is a drag and taps nothing. When the part is partly or wholly scrolled away, drags
/// the island towards it, as a child looking for it would.
class IslandReach {
public:
    explicit IslandReach(Player& player) : _player(player) {}

    /// True when it tapped. Where the island cannot scroll any further towards the part, it taps `instead` when given:
    /// what else leads there, such as the guest under a wish at the edge of the screen.
    bool tap(const Node* part, const Node* instead = nullptr);

private:
    Player& _player;
    std::optional<float> _islandAt;   // where the island was scrolled to at the last look
    std::optional<float> _draggedAt;  // where it was when it was last dragged towards a part
};

}  // namespace marevo::playtest
