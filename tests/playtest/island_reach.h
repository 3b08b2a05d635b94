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

/// Taps the start button of a dish's page once it has wholly faded in, a moment after it was seen whole, as a child
/// reaches for it: a touch in the very frame that it shows whole can land on the page's backdrop, which closes the
/// page. True when it tapped.
bool tapDishStart(Player& player);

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
