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
#include "player.h"
#include "recipe_steps.h"
#include "tour.h"

#include <fmt/core.h>

#include <algorithm>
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

constexpr long kStageWeight = 1000;
// The opening's own progress stays below the boat's.
constexpr long kAfterOpening = 1'000'000;
constexpr uint8_t kOpaque = 255;
// The level-up takes a few blows and a reward: its taps count as progress, up to a bound that it never needs.
constexpr float kLevelUpLook = 0.4f;
constexpr long kMostLevelUpTaps = 200;

PBase* shownPage() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene || dynamic_cast<TransitionScene*>(scene)) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* page = dynamic_cast<PBase*>(child)) return page;
    }
    return nullptr;
}

/// Looks once and makes one gesture. What it reads of the game is what a child sees on the screen; the coins it
/// counts are the piggy bank's own, as the pig shows them.
class BoatPlayer {
public:
    explicit BoatPlayer(Player& player) : _player(player) {}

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
        static const char* const kScreens[] = {"arrival", "boat",    "seated", "menu", "page",
                                               "cooked",  "serving", "paying", "paid"};
        screen(kScreens[_stage]);
        if (_coinsTaken && _stage >= kPaying && GameSaveData::getInstance()->getGuest().empty()) {
            _stage = kPaid;
            return std::nullopt;
        }
        // The piggy bank's level-up: the hammer waits over the pig for taps anywhere, then the reward comes.
        if (_player.eyes.sees("hammer") && _player.eyes.sees("Panel_bg")) {
            if (std::optional<Vec2> pig = _player.eyes.whereIs("pig")) _player.hand().tap(*pig);
            _player.hand().wait(kLevelUpLook);
            return progress() + std::min(++_levelUpTaps, kMostLevelUpTaps);
        }
        for (const char* name : {"coins01", "coins02", "coins03", "coins04"}) {
            if (_player.tap(name)) {
                _coinsTaken = true;
                return reach(kPaying);
            }
        }
        for (const char* name : {"tip_0", "tip_1"}) {
            if (_player.tap(name)) return reach(kServing);
        }
        for (const char* name : {"cap_01", "cap_02"}) {
            if (_player.tap(name)) return reach(kServing);
        }
        // A dish's page over the menu: opened by a tap on its rolled scroll, left by its start button. Its veil fades
        // in, but its scroll shows at once: the page is there from then on, whatever shows through the veil.
        if (_player.eyes.sees("pageBG") || _player.eyes.sees("scroll")) {
            // The start button takes touches once it has faded in; a tap before that lands on the veil, which
            // closes the page.
            const Node* start = _player.eyes.find("gogame");
            if (start && start->getDisplayedOpacity() == kOpaque && _player.tap("gogame")) return reach(kPage);
            if (_player.eyes.sees("hintTap") && _player.tap("scroll")) return reach(kPage);
            return pause();
        }
        if (_player.eyes.sees("polaroid_1")) {
            for (const char* name : {"polaroid_1", "polaroid_2", "polaroid_3", "polaroid_4", "polaroid_5"}) {
                if (_player.tap(name)) return reach(kMenu);
            }
        }
        for (const char* name : {"bubble_0", "bubble_1"}) {
            if (_player.tap(name)) return reach(kSeated);
        }
        if (_player.eyes.sees("hintfinger") && _player.tap("boat")) return reach(kBoatIn);
        return pause();
    }

    void close() { _player.session().endStep(); }
    long stage() const { return _stage; }
    int dishes() const { return static_cast<int>(_cooked.size()); }

private:
    std::optional<long> elsewhere(PBase* page, GameNumber number) {
        if (number == kGameNumberOpening) {
            // The story (to its end, or skipped once a chef was chosen), the title's big button, a chef's card: the
            // tour's own way through, straight on. Its progress counts below the boat's.
            screen("opening");
            return std::min(tour::towardsIsland(_player, _opening).value_or(0), kAfterOpening - 1);
        }
        // A recipe scene: each mini-game is played by its step's own player, as a dish run plays it.
        _cooked.insert(static_cast<int>(number));
        if (_cooked.size() > _recipes.size())
            _recipes.push_back(std::make_unique<RecipeSteps>(_player, [this](const std::string& name) { screen(name); }));
        reach(kCooking);
        _recipes.back()->play(page);
        return progress() + _recipes.back()->progress();
    }

    std::optional<long> reach(Stage stage) {
        if (stage > _stage) _stage = stage;
        return progress();
    }

    std::optional<long> pause() {
        _player.hand().pause();
        return progress();
    }

    long progress() const { return kAfterOpening + _stage * kStageWeight; }

    void screen(const std::string& name) {
        if (name == _screen) return;
        _player.session().endStep();
        _player.session().beginStep(name);
        _screen = name;
    }

    Player& _player;
    long _stage = kStarting;
    bool _coinsTaken = false;
    long _levelUpTaps = 0;
    std::string _screen;
    tour::OpeningVisit _opening{.straightOn = true};
    std::set<int> _cooked;
    std::vector<std::unique_ptr<RecipeSteps>> _recipes;  // one for each dish's visits of its recipe scene
};

}  // namespace

int playBoat(const Options& options) {
    Session session(options);
    std::unique_ptr<Application> made = Application::createRegistered();
    if (!made) {
        std::fprintf(stderr, "playtest: boat cannot be played yet: this build has no start-up of the game\n");
        return kCannotRun;
    }
    Application& game = *made;
    session.setApplication(std::move(made));
    Player player(session, *styleNamed(options.player));
    BoatPlayer boat(player);
    if (!game.applicationDidFinishLaunching()) throw std::runtime_error("the game could not start");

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
    return session.finishRun(line, player.mashes(), "boat-" + options.player, stuck);
}

}  // namespace marevo::playtest
