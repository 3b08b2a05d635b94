// Cooking dishes: the real game from its own start-up, played by touches alone from the restaurant into a dish's
// recipe scene and on to the stored result. Each dish is a run of its own, with its own view and saved progress.
#include "commands.h"

#include "core/game_save_data.h"
#include "core/loading.h"
#include "core/p_base.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "minigames/base/m_base.h"
#include "player.h"
#include "restaurant/recipes/recipe_games.h"
#include "restaurant/stand_in_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

namespace marevo::playtest {

namespace {

constexpr int kVariants = 10;  // a dish id is its family x 10 + its variant
// Progress of a run: every new visit to the recipe scene and every step begun count above the step's own figure.
constexpr long kPerEntry = 1'000'000;
constexpr long kPerStep = 10'000;
constexpr long kMostStepProgress = kPerStep - 1;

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

/// The steps of a dish as its list file has them, to say before a run which of them this build cannot play; with
/// `family`, those of every dish of its family, whose games its recipe scene loads for each of them.
std::set<int> listedSteps(int dish, bool family) {
    const std::optional<std::string> text = Files::instance().read(fmt::format("game/text/0{}0.txt", dish / kVariants));
    std::set<int> steps;
    if (!text) return steps;
    std::istringstream lines(*text);
    std::string line;
    for (int variant = 0; std::getline(lines, line); ++variant) {
        if (!family && variant != dish % kVariants) continue;
        std::istringstream numbers(line);
        for (int step; numbers >> step;) steps.insert(step);
    }
    return steps;
}

/// Whether the dish's recipe scene makes each game only when its step is due, so that it needs no other dish's
/// games: the barbecue and salad families.
bool makesGamesWhenDue(int dish) { return dish / kVariants == 4 || dish / kVariants == 5; }
/// Whether the dish's recipe scene loads only the games that the build has: the drinks.
bool loadsOnlyItsOwnGames(int dish) { return dish / kVariants == 7; }

/// One look at the game and one gesture, for the whole way from start-up to the stored dish. It learns where it is as
/// a child would: which page is shown, and which of the recipe scene's games stands in front.
class DishCook {
public:
    DishCook(Player& player, int dish) : _player(player), _dish(dish) {}

    std::optional<long> look();

    const std::vector<int>& steps() const { return _steps; }
    /// Each step's points, as the scene's running total rose between one step and the next; the last step's from
    /// the stored result, and none for it without one.
    std::vector<int> scores(std::optional<int> storedTotal) const;
    /// Takes the last picture of the page or step on the screen; the next one that shows begins anew.
    void closeScreen() { _player.session().endStep(); }

private:
    PBase* page() const;
    MBase* gameInFront(PBase* page) const;
    std::optional<long> playRecipe(PBase* page);
    void onScreen(const std::string& name);
    bool stored() const;
    long progress() const { return _entries * kPerEntry + static_cast<long>(_steps.size()) * kPerStep + _stepProgress; }

    Player& _player;
    int _dish;
    std::string _screen;
    const PBase* _recipe = nullptr;  // the visit of the recipe scene now under way, only compared
    int _entries = 0;
    std::vector<int> _steps;
    std::vector<int> _totals;  // the scene's running total when each step came in front
    std::set<int> _finished;   // steps whose player has seen its goal reached in this visit, pictured once
    long _stepProgress = 0;
    std::optional<std::chrono::steady_clock::time_point> _loadingSince;
};

PBase* DishCook::page() const {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene || dynamic_cast<TransitionScene*>(scene)) return nullptr;
    for (Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<PBase*>(child)) return found;
    return nullptr;
}

// The game that stands in the middle of the screen: the one a slide has brought in, not the one it pushed out.
MBase* DishCook::gameInFront(PBase* page) const {
    const Rect seen = Director::instance().getView()->getVisibleRect();
    MBase* front = nullptr;
    float nearest = seen.size.width / 2;
    for (Node* child : page->getChildren()) {
        auto* game = dynamic_cast<MBase*>(child);
        if (!game || !Eyes::canSee(game)) continue;
        const float away = std::abs(game->convertToWorldSpace({0, 0}).x);
        if (away < nearest) nearest = away, front = game;
    }
    return front;
}

void DishCook::onScreen(const std::string& name) {
    if (name == _screen) return;
    Session& session = _player.session();
    session.endStep();
    session.beginStep(name);
    _screen = name;
}

bool DishCook::stored() const {
    const sFoodSaveData* result = GameSaveData::getInstance()->getTmpData();
    return result && result->id == _dish && _recipe;
}

std::optional<long> DishCook::look() {
    PBase* shown = page();
    // Loading, a change of page or the splash: nothing to touch.
    if (!shown) {
        if (!_loadingSince) _loadingSince = std::chrono::steady_clock::now();
        _player.hand().pause();
        return progress();
    }
    if (_loadingSince) {
        // From the page that was left to the next one shown: its files loaded and the page built.
        _player.session().noteLoadMilliseconds(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *_loadingSince).count());
        _loadingSince.reset();
    }
    _player.eyes.lookPast({});
    const GameNumber number = shown->getGameNumber();
    if (number == kGameNumberIsland && stored()) {
        onScreen("restaurant");
        return std::nullopt;
    }
    // A question that the toddler raised (leave the dish?) is answered by staying.
    if (_player.tap("no")) return progress();
    if (number == gRestaurant.next) return playRecipe(shown);
    onScreen(number == kGameNumberIsland ? "restaurant" : fmt::format("page{}", static_cast<int>(number)));
    if (const ScenePlay* play = ScenePlayers::find(SceneKind::Page, number)) {
        if (!(*play)(_player)) _player.hand().pause();
    } else if (_player.tap("go")) {
        closeScreen();  // the page's last picture is the tap that leads on
    } else {
        _player.hand().pause();
    }
    return progress();
}

std::optional<long> DishCook::playRecipe(PBase* page) {
    if (page != _recipe) {
        // Back in after leaving: the dish is cooked again from its first step.
        _recipe = page;
        ++_entries;
        _player.beginVisit();
        _steps.clear();
        _totals.clear();
        _finished.clear();
        _stepProgress = 0;
    }
    MBase* game = gameInFront(page);
    const int step = game ? std::atoi(game->getName().c_str() + 1) : 0;
    if (!step || !ScenePlayers::find(SceneKind::Step, step)) {
        _player.hand().pause();
        return progress();
    }
    // The games that stand aside (slid out, or waiting hidden) are not looked at while this one is played.
    std::set<const Node*> aside;
    for (Node* child : page->getChildren())
        if (child != game && dynamic_cast<MBase*>(child)) aside.insert(child);
    _player.eyes.lookPast(std::move(aside));
    if (_steps.empty() || _steps.back() != step) {
        _steps.push_back(step);
        _totals.push_back(page->getScore());
        _stepProgress = 0;
        onScreen(game->getName());
    }
    // The step's player looks every time, as the toddler may undo what it did: once it sees its goal reached, the
    // scene's next button, when it shows, closes the step.
    const std::optional<long> seen = (*ScenePlayers::find(SceneKind::Step, step))(_player);
    if (seen) {
        _stepProgress = std::clamp(*seen, 0L, kMostStepProgress);
        return progress();
    }
    if (_finished.insert(step).second) closeScreen();  // the step's last picture shows its goal reached
    if (!_player.tap("Button_next")) _player.hand().pause();
    return progress();
}

std::vector<int> DishCook::scores(std::optional<int> storedTotal) const {
    std::vector<int> points;
    for (size_t i = 0; i + 1 < _totals.size(); ++i) points.push_back(_totals[i + 1] - _totals[i]);
    if (storedTotal && !_totals.empty()) points.push_back(*storedTotal - _totals.back());
    return points;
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
    std::vector<int> missing;
    const std::set<int> listed = listedSteps(dish, false);
    for (int step :
         listed.empty() || makesGamesWhenDue(dish) || loadsOnlyItsOwnGames(dish) ? listed : listedSteps(dish, true))
        if (!RecipeGames::has(static_cast<eM_GameStep>(step)) || !ScenePlayers::find(SceneKind::Step, step))
            missing.push_back(step);
    // Before the game's application is made, which registers the game's own plain stand-ins.
    offerDish(dish);
    std::unique_ptr<Application> made = Application::createRegistered();
    if (listed.empty() || !missing.empty() || !made) {
        std::string why = !made            ? "no start-up of the game"
                          : listed.empty() ? "no steps for it"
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
