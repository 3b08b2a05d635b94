/*
 * Reads the state of the rhythm bar from node names and visibility alone, without touching the
 * game's own logic or changing anything.
 */
#include "rhythm_bar.h"

#include "engine/scene/node.h"

#include <charconv>
#include <string>

namespace marevo::playtest::rhythm_bar {

int framed(Player& player, std::string_view prefix) {
    Node* frame = player.eyes.find("item");
    if (!frame) return -1;
    for (Node* child : frame->getChildren()) {
        const std::string& name = child->getName();
        if (!name.starts_with(prefix)) continue;
        int number = -1;
        const char* digits = name.data() + prefix.size();
        // Reads the digits right after the prefix and ignores what follows them; a name with no
        // digits there is passed over and the search goes on.
        if (std::from_chars(digits, name.data() + name.size(), number).ec == std::errc()) return number;
    }
    return -1;
}

bool windowOpen(Player& player) { return player.eyes.sees("music_icon_02"); }

// Counts only children without a name that are hidden; named ones never count, and a missing panel
// gives 0.
long passed(Player& player) {
    Node* panel = player.eyes.find("Panel_pergress");
    long count = 0;
    if (!panel) return count;
    for (Node* child : panel->getChildren())
        if (child->getName().empty() && !child->isVisible()) ++count;
    return count;
}

}  // namespace marevo::playtest::rhythm_bar
