// One boat on the island, from the game's own start-up: the boat comes in, the guests sit and wish, each wish is
// opened, cooked in its recipe scene, served under its cloche, and the coins go into the piggy bank.
#include "commands.h"

#include "core/game_save_data.h"
#include "core/p_base.h"
#include "engine/base/application.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "island_reach.h"
#include "player.h"
#include "recipe_steps.h"
#include "tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace marevo::playtest {

namespace {

/// Progress of a boat, in the order a child sees it happen.
enum Stage : long {
    kStarting = 0,
    kBoatIn = 1,
    kSeated = 2,
    kMenu = 3,
    kPage = 4,
    kCooking = 5,
    kServing = 6,
    kPaying = 7,
    kPaid = 8,
};

// What each stage is called, in the pictures and on the command line.
constexpr const char* kScreens[] = {"arrival", "boat", "seated", "menu", "page", "cooked", "serving", "paying", "paid"};

constexpr long kStageWeight = 1000;
// The opening's own progress stays below the boat's.
constexpr long kAfterOpening = 1'000'000;
// A trip home and back counts above all that the boat before it reached.
constexpr long kPerTrip = 100'000'000;
// The level-up takes a few blows and a reward: its taps count as progress, up to a bound that it never needs.
constexpr float kLevelUpLook = 0.4f;
constexpr long kMostLevelUpTaps = 200;
// A story's talks and its gift box count their taps in the same way.
constexpr long kMostTalkTaps = 200;

/// Looks once and makes one gesture. What it reads of the game is what a child sees on the screen; the coins it
/// counts are the piggy bank's own, as the pig shows them.
class BoatPlayer {
public:
    /// With `homeAt`, the player leaves for the home page once, by the device's back key, as soon as the boat has
    /// reached that stage on the island, and then plays the next boat to its end.
    BoatPlayer(Player& player, std::optional<Stage> homeAt) : _player(player), _reach(player), _homeAt(homeAt) {}

    std::optional<long> look() {
        PBase* page = shownPage();
        if (!page) return pause();
        // What a recipe scene's games set aside is forgotten with every look: those nodes may be gone.
        _player.eyes.lookPast({});
        // A question raised by a stray tap (leave the dish?) is answered by staying; a note (that dish is not open
        // yet) is closed.
        if (_player.tap("no") || _player.tap("ok")) return progress();
        const GameNumber number = page->getGameNumber();
        if (number != kGameNumberIsland) return elsewhere(page, number);
        _onIsland = true;
        screen(overlay().value_or(kScreens[_stage]));
        if (_homeAt && !_leaving && _trips == 0 && _stage >= *_homeAt) {
            _player.hand().press(KeyCode::Back);
            _player.hand().pause();
            _leaving = true;
            return progress();
        }
        if (_coinsTaken && _stage >= kPaying && GameSaveData::getInstance()->getGuest().empty()) {
            _stage = kPaid;
            return std::nullopt;
        }
        // A story guest's talk: each line is read to its end, and its next mark tapped.
        if (_player.eyes.sees("talk")) {
            if (_player.tap("next")) return progress() + std::min(++_talkTaps, kMostTalkTaps);
            return pause();
        }
        // A story won on the result screen: the gift box is opened, and the reward scroll that comes out of it is
        // tapped into the book.
        if ((_player.eyes.sees("bonus") && _player.tap("scroll")) || _player.tap("box"))
            return progress() + std::min(++_talkTaps, kMostTalkTaps);
        // The piggy bank's level-up: the hammer waits over the pig for taps anywhere, then the reward comes.
        if (_player.eyes.sees("hammer") && _player.eyes.sees("Panel_bg")) {
            if (std::optional<Vec2> pig = _player.eyes.whereIs("pig")) _player.hand().tap(*pig);
            _player.hand().wait(kLevelUpLook);
            return progress() + std::min(++_levelUpTaps, kMostLevelUpTaps);
        }
        if (leaveKitchen(_player)) return pause();
        // The coins, like the cap and the tip, may be scrolled away, or behind the kitchen that a toddler swiped to.
        for (const char* name : {"coins01", "coins02", "coins03", "coins04"}) {
            if (_reach.tap(_player.eyes.find(name))) {
                _coinsTaken = true;
                return reach(kPaying);
            }
        }
        for (const char* name : {"tip_0", "tip_1", "cap_01", "cap_02"}) {
            if (_reach.tap(_player.eyes.find(name))) return reach(kServing);
        }
        // A dish's page over the menu: opened by a tap on its rolled scroll, left by its start button. Its veil fades
        // in, but its scroll shows at once: the page is there from then on, whatever shows through the veil.
        if (_player.eyes.sees("pageBG") || _player.eyes.sees("scroll")) {
            // The start button takes touches once it has faded in; a tap before that lands on the veil, which
            // closes the page.
            if (tapDishStart(_player)) return reach(kPage);
            if (_player.eyes.sees("hintTap") && _player.tap("scroll")) return reach(kPage);
            return pause();
        }
        if (_player.eyes.sees("polaroid_1")) {
            if (!menuReady(_player)) return pause();
            for (const char* name : {"polaroid_1", "polaroid_2", "polaroid_3", "polaroid_4", "polaroid_5"}) {
                if (_player.tap(name)) return reach(kMenu);
            }
        }
        for (const char* name : {"bubble_0", "bubble_1"}) {
            if (_reach.tap(_player.eyes.find(name))) return reach(kSeated);
        }
        if (_player.eyes.sees("hintfinger") && _reach.tap(_player.eyes.find("boat"))) return reach(kBoatIn);
        return pause();
    }

    void close() { _player.session().endStep(); }
    long stage() const { return _stage; }
    int dishes() const { return static_cast<int>(_cooked.size()); }
    int trips() const { return _trips; }

private:
    std::optional<long> elsewhere(PBase* page, GameNumber number) {
        if (number == kGameNumberOpening) {
            // The story (to its end, or skipped once a chef was chosen), the title's big button, a chef's card: the
            // tour's own way through, straight on. Its progress counts below the boat's.
            screen("opening");
            if (_onIsland) {
                // Home from the middle of a boat: its guests are gone, and the next boat starts from its arrival.
                // The toddler's own back key leads there too, and then the toddler calms down a little.
                if (!_leaving) _player.calmDown();
                _leaving = false;
                _onIsland = false;
                ++_trips;
                _stage = kStarting;
                _coinsTaken = false;
                _levelUpTaps = 0;
                _talkTaps = 0;
                _opening = tour::OpeningVisit{.straightOn = true};
            }
            return _trips * kPerTrip + std::min(tour::towardsIsland(_player, _opening).value_or(0), kAfterOpening - 1);
        }
        // A recipe scene: each mini-game is played by its step's own player, as a dish run plays it.
        _cooked.insert(static_cast<int>(number));
        if (_cooked.size() > _recipes.size())
            _recipes.push_back(
                std::make_unique<RecipeSteps>(_player, [this](const std::string& name) { screen(name); }));
        reach(kCooking);
        _recipes.back()->play(page);
        // Each dish's own figure starts again from nothing: the dishes cooked before it keep theirs, or a second dish
        // would stay below the first one's peak until far into its games and be taken for stuck.
        long cooked = 0;
        for (const std::unique_ptr<RecipeSteps>& recipe : _recipes) cooked += recipe->progress();
        return progress() + cooked;
    }

    /// The screen shown over the island, for the pictures: a story's talk, the result screen and its gift, or the
    /// level-up.
    std::optional<std::string> overlay() const {
        const Eyes& eyes = _player.eyes;
        if (eyes.sees("talk")) return "talk";
        if (eyes.sees("hammer") || eyes.sees("GainLayer")) return "levelup";
        if (eyes.sees("box") || eyes.sees("bonus")) return "gift";
        if (eyes.sees("score_bg") || eyes.sees("photo")) return "result";
        return std::nullopt;
    }

    std::optional<long> reach(Stage stage) {
        if (stage > _stage) _stage = stage;
        return progress();
    }

    std::optional<long> pause() {
        _player.hand().pause();
        return progress();
    }

    long progress() const { return _trips * kPerTrip + kAfterOpening + _stage * kStageWeight; }

    void screen(const std::string& name) { _player.session().stepToScreen(_screen, name); }

    Player& _player;
    IslandReach _reach;
    long _stage = kStarting;
    bool _coinsTaken = false;
    long _levelUpTaps = 0;
    long _talkTaps = 0;
    std::optional<Stage> _homeAt;
    bool _leaving = false;   // the back key was pressed to leave for the home page, which has not shown yet
    bool _onIsland = false;  // the island has shown since the game started or last went home
    int _trips = 0;
    std::string _screen;
    tour::OpeningVisit _opening{.straightOn = true};
    std::set<int> _cooked;
    std::vector<std::unique_ptr<RecipeSteps>> _recipes;  // one for each dish's visits of its recipe scene
};

/// The saved figures that a boat's end changes.
struct StoryProgress {
    long finished, countdown, pigLevel, coins;
};

StoryProgress storyProgress() {
    const GameSaveData* saved = GameSaveData::getInstance();
    return {saved->getFinishedNum(), saved->getNextStoryNeed(), saved->getPiglevel(), saved->getGoldNum()};
}

std::optional<Stage> stageNamed(const std::string& name) {
    for (long stage = kStarting; stage <= kPaid; ++stage)
        if (name == kScreens[stage]) return static_cast<Stage>(stage);
    return std::nullopt;
}

}  // namespace

int playBoat(const Options& options, const std::string& homeAt) {
    Session session(options);
    std::unique_ptr<Application> made = Application::createRegistered();
    if (!made) {
        std::fprintf(stderr, "playtest: boat cannot be played yet: this build has no start-up of the game\n");
        return kCannotRun;
    }
    Application& game = *made;
    session.setApplication(std::move(made));
    std::optional<Stage> leaveAt;
    if (!homeAt.empty() && !(leaveAt = stageNamed(homeAt)))
        throw std::runtime_error("no stage of a boat is called " + homeAt);
    Player player(session, *styleNamed(options.player));
    BoatPlayer boat(player, leaveAt);
    if (!game.applicationDidFinishLaunching()) throw std::runtime_error("the game could not start");
    // What the game read back from its data folder: a second launch on the same folder shows what the first saved.
    const StoryProgress found = storyProgress();

    std::string stuck;
    try {
        playUntilDone(player, [&boat](Player&) { return boat.look(); });
    } catch (const Stuck& error) {
        stuck = error.what();
    }
    boat.close();
    GameSaveData* saved = GameSaveData::getInstance();
    JsonLine line;
    line.add("boat", static_cast<long>(1)).add("player", options.player).add("stage", boat.stage());
    line.add("dishes", static_cast<long>(boat.dishes())).add("coins", static_cast<long>(saved->getGoldNum()));
    line.add("pig_level", static_cast<long>(saved->getPiglevel()));
    // A boat with a story guest comes when the countdown to the next story has run out; its dish won the story
    // when the count of finished stories rose.
    const StoryProgress now = storyProgress();
    const char* story = found.countdown != 0 ? "none" : now.finished > found.finished ? "won" : "lost";
    line.add("story", story).add("stories", now.finished).add("next_story", now.countdown);
    line.add("found", std::vector<int>{static_cast<int>(found.finished), static_cast<int>(found.countdown),
                                       static_cast<int>(found.pigLevel), static_cast<int>(found.coins)});
    if (leaveAt) line.add("home_at", homeAt);
    line.add("trips", static_cast<long>(boat.trips()));
    return session.finishRun(line, player.mashes(), "boat-" + options.player, stuck);
}

}  // namespace marevo::playtest
