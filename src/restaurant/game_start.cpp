// Starts the game: the host makes its application here, and the pages that are not written yet stand in plainly.
#include "core/game_application.h"
#include "core/loading.h"
#include "restaurant/stand_in_page.h"

#include <cstdint>
#include <memory>

namespace marevo {
namespace {

constexpr StandInPage::Kind kSteak{kGameNumberSteak, "game/json/stand_in_recipe.json", kGameNumberIsland, 0};

// Registered when the program starts, after every page's own entry: a real page of the number always wins.
void registerStandIns() {
    static const PLoader steak(
        kSteak.number, [](void* datum) { return StandInPage::create(kSteak, datum); }, nullptr);
}

const bool registered = [] {
    Application::registerFactory([] {
        registerStandIns();
        return std::make_unique<GameApplication>();
    });
    return true;
}();

}  // namespace
}  // namespace marevo
