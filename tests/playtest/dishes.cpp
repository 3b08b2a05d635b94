// Cooking dishes: the real game from its own start-up, played by touches alone from the restaurant into a dish's
// recipe scene and on to the stored result. Each dish is a run of its own, with its own view and saved progress.
#include "commands.h"

#include "core/game_save_data.h"
#include "core/loading.h"
#include "core/p_base.h"
#include "dish_steps.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "minigames/base/m_base.h"
#include "player.h"
#include "recipe_steps.h"
#include "stand_in_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace marevo::playtest {

namespace {

constexpr int kVariants = 10;  // a dish id is its family x 10 + its variant

// A dish run cooks the dish it was asked for: in place of the island, whose guests wish as they please, a plain
// restaurant page offers that dish.
StandInPage::Kind gRestaurant{kGameNumberIsland, "game/json/stand_in_island.json", kGameNumberSteak, kGameNumberSteak};

void offerDish(int dish) {
    gRestaurant.next = static_cast<GameNumber>(dish / kVariants * kVariants);
    gRestaurant.nextDatum = dish;
    static const PLoader restaurant(
        kGameNumberIsland, [](void* datum) { return StandInPage::create(gRestaurant, datum); }, nullptr,
        PLoader::kReplaces);
}

/// One look at the game and one gesture, for the whole way from start-up to the stored dish. It learns where it is as
/// a child would: which page is shown, and which of the recipe scene's games stands in front.
class DishCook {
public:
    DishCook(Player& player, int dish)
        : _player(player), _dish(dish), _recipe(player, [this](const std::string& name) { onScreen(name); }) {}

    std::optional<long> look();

    const std::vector<int>& steps() const { return _recipe.steps(); }
    std::vector<int> scores(std::optional<int> storedTotal) const { return _recipe.scores(storedTotal); }
    /// Takes the last picture of the page or step on the screen; the next one that shows begins anew.
    void closeScreen() { _player.session().endStep(); }

private:
    PBase* page() const;
    void onScreen(const std::string& name);
    bool stored() const;

    Player& _player;
    int _dish;
    std::string _screen;
    RecipeSteps _recipe;
    std::optional<std::chrono::steady_clock::time_point> _loadingSince;
    bool _onRestaurant = false;
};

PBase* DishCook::page() const {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene || dynamic_cast<TransitionScene*>(scene)) return nullptr;
    for (Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<PBase*>(child)) return found;
    return nullptr;
}

void DishCook::onScreen(const std::string& name) { _player.session().stepToScreen(_screen, name); }

bool DishCook::stored() const {
    const sFoodSaveData* result = GameSaveData::getInstance()->getTmpData();
    return result && result->id == _dish && _recipe.visited();
}

std::optional<long> DishCook::look() {
    PBase* shown = page();
    // Loading, a change of page or the splash: nothing to touch.
    if (!shown) {
        if (!_loadingSince) _loadingSince = std::chrono::steady_clock::now();
        _player.hand().pause();
        return _recipe.progress();
    }
    if (_loadingSince) {
        // From the page that was left to the next one shown: its files loaded and the page built.
        _player.session().noteLoadMilliseconds(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *_loadingSince).count());
        _loadingSince.reset();
    }
    _player.eyes.lookPast({});
    const GameNumber number = shown->getGameNumber();
    // The toddler's own back key leads home from the restaurant, and then the toddler calms down a little, so that
    // it taps the dish before the key once.
    if (number == kGameNumberOpening && _onRestaurant) _player.calmDown();
    _onRestaurant = number == kGameNumberIsland;
    if (number == kGameNumberIsland && stored()) {
        onScreen("restaurant");
        return std::nullopt;
    }
    // A question that the toddler raised (leave the dish?) is answered by staying.
    if (_player.tap("no")) return _recipe.progress();
    if (number == gRestaurant.next) {
        _recipe.play(shown);
        return _recipe.progress();
    }
    onScreen(number == kGameNumberIsland ? "restaurant" : fmt::format("page{}", static_cast<int>(number)));
    if (const ScenePlay* play = ScenePlayers::find(SceneKind::Page, number)) {
        if (!(*play)(_player)) _player.hand().pause();
    } else if (_player.tap("go")) {
        closeScreen();  // the page's last picture is the tap that leads on
    } else {
        _player.hand().pause();
    }
    return _recipe.progress();
}

// The dish's photograph beside the run's pictures: the saved progress it lies in may be a temporary folder.
void keepPhotograph(const std::string& picture, const std::string& shots, int dish) {
    std::error_code failed;
    std::string path = Files::instance().writablePath() + picture;
    if (!std::filesystem::is_regular_file(path, failed)) path = Files::instance().fullPath(picture);
    if (path.empty() || !std::filesystem::is_regular_file(path, failed)) return;
    std::filesystem::copy_file(path, fmt::format("{}/dish{}-photograph.png", shots, dish),
                               std::filesystem::copy_options::overwrite_existing, failed);
    if (failed) logError("playtest: the photograph {} could not be kept: {}", path, failed.message());
}

int cookDish(const Options& options, int dish) {
    Session session(options);
    bool listed = false;
    const std::vector<int> missing = missingSteps(dish, &listed);
    // Before the game's application is made, which registers the game's own plain stand-ins.
    offerDish(dish);
    std::unique_ptr<Application> made = Application::createRegistered();
    if (!listed || !missing.empty() || !made) {
        std::string why = !made     ? "no start-up of the game"
                          : !listed ? "no steps for it"
                                    : "no game or player for its family's step";
        for (int step : missing) why += " " + std::to_string(step);
        std::fprintf(stderr, "playtest: dish %d cannot be played yet: this build has %s\n", dish, why.c_str());
        return kCannotRun;
    }
    Application& game = *made;
    session.setApplication(std::move(made));
    Player player(session, *styleNamed(options.player));
    DishCook cook(player, dish);

    JsonLine line;
    line.add("dish", static_cast<long>(dish)).add("player", options.player);
    std::string stuck;
    if (!game.applicationDidFinishLaunching()) throw std::runtime_error("the game could not start");
    try {
        playUntilDone(player, [&cook](Player&) { return cook.look(); });
    } catch (const Stuck& error) {
        stuck = error.what();
    }
    cook.closeScreen();
    const sFoodSaveData* result = stuck.empty() ? GameSaveData::getInstance()->getTmpData() : nullptr;
    const int total = result ? result->score : 0;
    line.add("steps", cook.steps())
        .add("scores", cook.scores(result ? std::optional(total) : std::nullopt))
        .add("score", static_cast<long>(total));
    line.add("grade", static_cast<long>(result ? result->grade : kScoreNone));
    line.add("picture", result ? result->fileName : std::string());
    if (result && !options.shots.empty()) keepPhotograph(result->fileName, options.shots, dish);
    return session.finishRun(line, player.mashes(), fmt::format("dish{}-{}", dish, options.player), stuck);
}

}  // namespace

int playDishes(const Options& options, const std::vector<int>& dishes) {
    int status = 0;
    for (int dish : dishes) status = std::max(status, cookDish(options, dish));
    return status;
}

}  // namespace marevo::playtest
