// The opening: press the big button to begin and, on the first run, choose a chef and confirm.
#include "player.h"

#include <array>

namespace marevo::playtest {
namespace {

constexpr int kOpening = 72;
// The confirm button of a chosen chef, the two chefs' panels, the title page's button, then the opening's own begin
// button.
constexpr std::array kInOrder{"Button_girl", "Button_boy", "bg_girl", "button", "KPSprite_4"};

std::optional<long> open(Player& player) {
    for (const char* name : kInOrder)
        if (player.tap(name)) return 0;
    player.hand().pause();
    return 0;
}

const ScenePlayerRegistration kOpen(SceneKind::Page, kOpening, open);

}  // namespace
}  // namespace marevo::playtest
