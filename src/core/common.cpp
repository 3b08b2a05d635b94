/*
 * Looks page numbers up in one fixed table of names, in both directions, and falls back to the
 * letter P and digits for pages outside it. Preloading and shutdown work on the one static sound
 * controller, and shutdown frees the saved progress as well, so it has to be the last call made
 * here.
 */
#include "core/common.h"

#include "core/game_save_data.h"

#include <cstdlib>
#include <map>

namespace marevo {
namespace {

constexpr int kShowSignInAction = 115;
constexpr int kHideSignInAction = 116;
constexpr int kNameDigits = 3;

const std::map<int, std::string>& gameNames() {
    static const std::map<int, std::string> names{
        {kGameNumberSteak, "STEAK"}, {kGameNumberRice, "RICE"},     {kGameNumberPasta, "PASTA"},
        {kGameNumberBbq, "BBQ"},     {kGameNumberSalad, "SALAD"},   {kGameNumberSoup, "SOUP"},
        {kGameNumberDrink, "DRINK"}, {kGameNumberIsland, "ISLAND"}, {kGameNumberOpening, "Opening"},
    };
    return names;
}

// isEqualOldType changes this as it answers, so asking for 71 twice gives false, then true.
int lastGameNumber = -1;

}  // namespace

KPAudioController Common::sound;

std::string Common::getGameName(GameNumber number) {
    const auto found = gameNames().find(number);
    if (found != gameNames().end()) return found->second;
    return GXUtils::stringAddInt("P", number, kNameDigits);
}

GameNumber Common::getGameNumber(const std::string& name) {
    for (const auto& [number, text] : gameNames()) {
        if (text == name) return static_cast<GameNumber>(number);
    }
    // Skipping the first character turns "P080" into "080", which atoi reads as decimal 80; text
    // without digits there gives 0. Empty text is caught first, as it has no character to skip.
    return static_cast<GameNumber>(name.empty() ? 0 : std::atoi(name.c_str() + 1));
}

bool Common::isEqualOldType(GameNumber number) {
    if (number == lastGameNumber) return true;
    lastGameNumber = number;
    return false;
}

void Common::loadCommonEffect() {
    // The list is shared with every other lookup of the table: walk a copy.
    const std::vector<const SoundTemplate*> rows = ConfigDataTemplate<SoundTemplate>::Lis("Common");
    for (const SoundTemplate* row : rows) sound.preloadOne(row->key);
}

void Common::showHuaweiSignInButton() { GXUtils::callaction_void(kShowSignInAction, ""); }

void Common::hideHuaweiSignInButton() { GXUtils::callaction_void(kHideSignInAction, ""); }

void Common::shutdown() {
    sound.shutdown();
    GameSaveData::destroy();
}

}  // namespace marevo
