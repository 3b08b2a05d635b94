// The whole game from a fresh installation: the opening and the chef selection, then boat after boat on the island
// until every story is won, the piggy bank is full and every dish has been cooked. On the way the game is quit and
// started again on the same saved progress, once between two boats and once in the middle of a dish.
#include "commands.h"

#include "core/boat_guest.h"
#include "core/game_save_data.h"
#include "core/p_base.h"
#include "dish_steps.h"
#include "engine/base/application.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "framework/touch/gx_base.h"
#include "island_reach.h"
#include "player.h"
#include "recipe_steps.h"
#include "tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace marevo::playtest {

namespace {

constexpr int kStories = 7;
constexpr int kFullPig = 8;
// A campaign that has not reached its goal after this many boats never will: the families it waits for do not come.
constexpr int kMostBoats = 120;

/// Progress of one boat, in the order a child sees it happen.
enum Stage : long { kStarting, kBoatIn, kSeated, kMenu, kPage, kCooking, kServing, kPaying };
constexpr const char* kScreens[] = {"arrival", "boat", "seated", "menu", "page", "cooked", "serving", "paying"};

// The figure of progress, from the least weighty: taps that a talk, a gift box or a level-up wants (a bound that they
// never need, so that one that never ends is stuck), a boat's stage, a guest of the boat served, the dishes' recipe
// scenes, the opening, a trip home and back, a boat paid. Serving a guest outweighs every stage, for the next guest's
// order starts the stages again from its wish.
constexpr long kMostTaps = 200;
constexpr long kStageWeight = 1000;
constexpr long kPerGuest = 10'000;
constexpr long kAfterOpening = 1'000'000;
constexpr long kPerTrip = 100'000'000;
constexpr long kPerBoat = 100'000'000'000;
// Trips home in one boat that count as progress: a boat that sends the child home more often than this is stuck.
constexpr int kMostTrips = 100;

constexpr float kLevelUpLook = 0.4f;
constexpr float kTalkLook = 0.3f;

constexpr int kPolaroids = 5;
// Where a tap lands beside the book and its pages: near the left edge, halfway up.
constexpr float kBeside = 0.04f;
constexpr float kSettle = 1;  // seconds for the page or the book to go

/// What the campaign has done over all its launches, and when it quits the game.
struct Journey {
    int boats = 0;     // boats paid
    int launches = 0;  // launches of the game so far
    int mashes = 0;    // the toddler's, over every launch
    int trips = 0;     // from a boat to the home page and back
    int quitBetweenBoatsAfter = 2;
    int quitInDishOfBoat = 7;             // counted from 1
    bool quitInDish = false;              // done
    int mostBoats = 0;                    // 0: to the goal
    std::set<int> cookable;               // the dishes this build can cook
    std::vector<Session::Memory> memory;  // on the island after each boat paid
    bool goalReached = false;
};

/// A part of a node that can be seen, searched for by name below it alone.
const Node* seenPart(const Node* node, const std::string& name) {
    for (const Node* child : node->getChildren()) {
        if (child->getName() == name && Eyes::canSee(child)) return child;
        if (const Node* found = seenPart(child, name)) return found;
    }
    return nullptr;
}

int cookedDishes() {
    int cooked = 0;
    for (const auto& [key, record] : GameSaveData::getInstance()->getFoodSaveData())
        if (record->state == kFoodCooked) ++cooked;
    return cooked;
}

bool goalReached(const Journey& journey) {
    GameSaveData* saved = GameSaveData::getInstance();
    if (saved->getFinishedNum() < kStories || saved->getPiglevel() < kFullPig) return false;
    for (int dish : journey.cookable)
        if (saved->getFoodType(dish) != kFoodCooked) return false;
    return true;
}

/// One launch of the game, looked at once and answered with one gesture. What it reads of the game is what a child
/// sees; what it counts (the boat's guests, stories, the pig's level, the dishes cooked) is the saved progress's own,
/// as the island, the pig and the book show them, and only to know when the journey has reached its goal.
class Launch {
public:
    Launch(Player& player, Journey& journey) : _player(player), _journey(journey), _reach(player) {}

    std::optional<long> look() {
        PBase* page = shownPage();
        if (!page) return pause();
        _player.eyes.lookPast({});
        // A question raised by a stray tap (leave the dish?) is answered by staying; a note (that dish is not open
        // yet) is closed.
        if (_player.tap("no") || _player.tap("ok")) return progress();
        const GameNumber number = page->getGameNumber();
        if (number == kGameNumberOpening) return opening();
        _beyondOpening = true;
        if (number != kGameNumberIsland) return cooking(page, number);
        return island();
    }

    void close() { _player.session().endStep(); }

private:
    std::optional<long> opening() {
        screen("opening");
        if (_beyondOpening) {
            // Home from the middle of a boat (the toddler's back key): its guests are gone, and the next boat starts
            // from its arrival. The toddler calms down a little then.
            _beyondOpening = false;
            _player.calmDown();
            ++_trips;
            ++_journey.trips;
            newBoat();
            _opening = tour::OpeningVisit{.straightOn = true};
        }
        return base() + std::min(tour::towardsIsland(_player, _opening).value_or(0), kAfterOpening - 1);
    }

    std::optional<long> cooking(PBase* page, GameNumber number) {
        const int boat = _journey.boats + 1;
        if (!_journey.quitInDish && boat == _journey.quitInDishOfBoat) {
            // The child quits the game in the middle of a dish.
            _journey.quitInDish = true;
            return std::nullopt;
        }
        std::unique_ptr<RecipeSteps>& recipe = _recipes[static_cast<int>(number)];
        if (!recipe) recipe = std::make_unique<RecipeSteps>(_player, [this](const std::string& name) { screen(name); });
        reach(kCooking);
        recipe->play(page);
        return progress();
    }

    std::optional<long> island() {
        // A guest who has eaten is done with; the other one's wish, menu, page and dish come after it.
        if (const int ended = endedGuests(); ended > _ended) {
            _ended = ended;
            _orderStage = std::min(_orderStage, static_cast<long>(kSeated));
        }
        screen(kScreens[_stage]);
        if (_coinsTaken && _stage >= kPaying && GameSaveData::getInstance()->getGuest().empty()) return boatPaid();
        // The photograph that a stray tap on the camera took: its close button brings the restaurant back.
        if (_player.tap("snapshot_close")) {
            _player.hand().wait(kSettle);
            return progress();
        }
        // A story talk: a tap once a line is whole (its next mark shows) takes the next one in.
        if (_player.eyes.sees("npcLayer") || _player.eyes.sees("mcLayer")) {
            if (_player.tap("next")) ++_taps;
            _player.hand().wait(kTalkLook);
            return progress();
        }
        // A story won: the gift box opens, and its reward scroll, tapped, flies into the book.
        if (_player.eyes.sees("bonus")) {
            if (_player.tap("scroll")) ++_taps;
            _player.hand().wait(kTalkLook);
            return progress();
        }
        if (_player.eyes.sees("box")) {
            if (_player.tap("box")) ++_taps;
            _player.hand().wait(kTalkLook);
            return progress();
        }
        // The piggy bank's level-up: the hammer waits over the pig for taps anywhere, then the reward comes.
        if (_player.eyes.sees("hammer") && _player.eyes.sees("Panel_bg")) {
            if (std::optional<Vec2> pig = _player.eyes.whereIs("pig")) _player.hand().tap(*pig);
            _player.hand().wait(kLevelUpLook);
            ++_taps;
            return progress();
        }
        // The recipe book, opened by a stray tap, and a dish's page opened from it, which has no start button: a
        // tap beside them closes the page, and the next one the book. Until then the book covers the island, and a tap
        // on what lies under it lands on its paper.
        if (_player.eyes.sees("bookBG")) {
            const Rect seen = Director::instance().getView()->getVisibleRect();
            _player.hand().tap(Vec2(seen.origin.x + seen.size.width * kBeside, seen.center().y));
            _player.hand().wait(kSettle);
            return pause();
        }
        if (leaveKitchen(_player)) return pause();
        // The coins, like the cap and the tip, may be scrolled away, or behind the kitchen that a toddler swiped to.
        for (const char* name : {"coins01", "coins02", "coins03", "coins04"}) {
            if (_reach.tap(_player.eyes.find(name))) {
                _coinsTaken = true;
                return reach(kPaying);
            }
        }
        for (const char* name : {"cap_01", "cap_02"})
            if (_reach.tap(_player.eyes.find(name))) return reach(kServing);
        // The tip ends an order that its guest's meal has already counted: it takes the next order no further.
        for (const char* name : {"tip_0", "tip_1"}) {
            if (_reach.tap(_player.eyes.find(name))) {
                _stage = std::max(_stage, static_cast<long>(kServing));
                return progress();
            }
        }
        // A dish's page over the menu: its start button takes touches once it has faded in.
        if (_player.eyes.sees("pageBG") || _player.eyes.sees("scroll")) {
            if (tapDishStart(_player)) return reach(kPage);
            if (_player.eyes.sees("hintTap") && _player.tap("scroll")) return reach(kPage);
            return pause();
        }
        if (_player.eyes.sees("polaroid_1")) {
            if (menuReady(_player) && chooseDish()) return reach(kMenu);
            return pause();
        }
        for (int i = 0; i < 2; ++i) {
            const Node* guest = _player.eyes.find(fmt::format("guest_{}", i));
            const Node* wish = _player.eyes.find(fmt::format("bubble_{}", i));
            if (wish && _reach.tap(wish, guest)) return reach(kSeated);
        }
        if (_player.eyes.sees("hintfinger") && _reach.tap(_player.eyes.find("boat"))) return reach(kBoatIn);
        return pause();
    }

    /// In the guest's menu a child who wants to taste everything picks a dish not cooked yet: one just unlocked
    /// (its cap opens at the first tap), then one available, and only then one cooked before. A locked dish, and one
    /// whose games this build lacks, are passed over.
    bool chooseDish() {
        const Node* best = nullptr;
        int bestRank = 0;
        for (int i = 1; i <= kPolaroids; ++i) {
            const Node* polaroid = _player.eyes.find(fmt::format("polaroid_{}", i));
            const auto* touchable = dynamic_cast<const GXBase*>(polaroid);
            if (!polaroid || !touchable) continue;
            const int dish = std::atoi(touchable->getUserString().c_str());
            if (!_journey.cookable.contains(dish) || seenPart(polaroid, "none")) continue;
            const int rank = seenPart(polaroid, "cap") ? 3 : seenPart(polaroid, "score") ? 1 : 2;
            if (rank > bestRank) best = polaroid, bestRank = rank;
        }
        if (!best) return false;
        const Rect shown = Eyes::onScreen(best).intersection(Director::instance().getView()->getVisibleRect());
        _player.hand().tap(shown.center());
        return true;
    }

    std::optional<long> boatPaid() {
        ++_journey.boats;
        _journey.memory.push_back(Session::memoryNow());
        newBoat();
        _trips = 0;
        if (goalReached(_journey)) _journey.goalReached = true;
        const bool enough = _journey.mostBoats > 0 && _journey.boats >= _journey.mostBoats;
        // The child quits the game between two boats, once.
        if (_journey.goalReached || enough || _journey.boats >= kMostBoats ||
            _journey.boats == _journey.quitBetweenBoatsAfter)
            return std::nullopt;
        return progress();
    }

    /// The boat's guests who have eaten, as the saved progress counts them for its payment.
    static int endedGuests() {
        int ended = 0;
        for (const RefPtr<Node>& guest : GameSaveData::getInstance()->getGuest()) {
            const auto* boat = dynamic_cast<const BoatGuest*>(guest.get());
            if (boat && boat->getIsEnd()) ++ended;
        }
        return ended;
    }

    void newBoat() {
        _stage = kStarting;
        _orderStage = kStarting;
        _ended = 0;
        _coinsTaken = false;
        _taps = 0;
        _recipes.clear();
    }

    std::optional<long> reach(Stage stage) {
        if (stage > _stage) _stage = stage;
        if (stage > _orderStage) _orderStage = stage;
        return progress();
    }

    std::optional<long> pause() {
        _player.hand().pause();
        return progress();
    }

    long base() const { return _journey.boats * kPerBoat + std::min(_trips, kMostTrips) * kPerTrip; }
    long progress() const {
        // A dish's recipe scenes outweigh the island's stages of that order, and keep their weight after it.
        long cooked = 0;
        for (const auto& [family, steps] : _recipes) cooked += steps->progress();
        return base() + kAfterOpening + cooked + _ended * kPerGuest + _orderStage * kStageWeight +
               std::min(_taps, kMostTaps);
    }

    void screen(const std::string& name) { _player.session().stepToScreen(_screen, name); }

    Player& _player;
    Journey& _journey;
    IslandReach _reach;
    long _stage = kStarting;       // the boat's furthest, which names its pictures
    long _orderStage = kStarting;  // the current order's, which counts as progress
    bool _coinsTaken = false;
    long _taps = 0;
    int _ended = 0;  // the boat's guests who have eaten
    int _trips = 0;
    bool _beyondOpening = false;  // a page after the opening has shown since the player was last there
    std::string _screen;
    tour::OpeningVisit _opening{.straightOn = true};
    std::map<int, std::unique_ptr<RecipeSteps>> _recipes;  // a dish family's visits of its recipe scene in this boat
};

std::set<int> cookableDishes() {
    std::set<int> dishes;
    for (const auto& [key, record] : GameSaveData::getInstance()->getFoodSaveData())
        if (missingSteps(record->id).empty()) dishes.insert(record->id);
    return dishes;
}

}  // namespace

int playCampaign(const Options& options, int mostBoats) {
    Journey journey;
    journey.mostBoats = mostBoats;
    Options launchOptions = options;
    bool ownsFolder = false;
    if (launchOptions.data.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "playtest-campaign-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary data folder could be made");
        launchOptions.data = pattern, ownsFolder = true;
    }

    std::optional<Session::Handover> earlier;
    std::string stuck;
    int status = kRunFailed;
    std::set<int> notCookable;
    for (;;) {
        Session session(launchOptions);
        if (earlier) session.carryOn(std::move(*earlier));
        std::unique_ptr<Application> made = Application::createRegistered();
        if (!made) {
            std::fprintf(stderr, "playtest: campaign cannot be played yet: this build has no start-up of the game\n");
            return kCannotRun;
        }
        Application& game = *made;
        session.setApplication(std::move(made));
        if (!game.applicationDidFinishLaunching()) throw std::runtime_error("the game could not start");
        ++journey.launches;
        if (journey.cookable.empty()) {
            journey.cookable = cookableDishes();
            for (const auto& [key, record] : GameSaveData::getInstance()->getFoodSaveData())
                if (!journey.cookable.contains(record->id)) notCookable.insert(record->id);
        }
        Player player(session, *styleNamed(options.player));
        Launch launch(player, journey);
        try {
            playUntilDone(player, [&launch](Player&) { return launch.look(); });
        } catch (const Stuck& error) {
            stuck = error.what();
        }
        launch.close();
        journey.mashes += player.mashes();
        const bool done = journey.goalReached || !stuck.empty() ||
                          (journey.mostBoats > 0 && journey.boats >= journey.mostBoats) || journey.boats >= kMostBoats;
        if (!done) {
            earlier = session.handOver();
            continue;
        }
        GameSaveData* saved = GameSaveData::getInstance();
        if (stuck.empty() && journey.mostBoats == 0 && !journey.goalReached)
            stuck = fmt::format("the goal was not reached in {} boats", kMostBoats);
        JsonLine line;
        line.add("boats", static_cast<long>(journey.boats)).add("player", options.player);
        line.add("stories", static_cast<long>(saved->getFinishedNum()));
        line.add("pig_level", static_cast<long>(saved->getPiglevel()));
        line.add("dishes_cooked", static_cast<long>(cookedDishes()));
        line.add("not_cookable", std::vector<int>(notCookable.begin(), notCookable.end()));
        std::vector<int> notCooked;
        for (int dish : journey.cookable)
            if (saved->getFoodType(dish) != kFoodCooked) notCooked.push_back(dish);
        line.add("not_cooked", notCooked);
        line.add("restarts", static_cast<long>(journey.launches - 1)).add("trips", static_cast<long>(journey.trips));
        std::vector<int> nodes, megabytes;
        if (journey.memory.size() >= 2) {
            for (const Session::Memory& m : {journey.memory[1], journey.memory.back()})
                nodes.push_back(m.nodes), megabytes.push_back(static_cast<int>(std::lround(m.textureMb)));
        }
        line.add("nodes_alive", nodes).add("texture_mb", megabytes);
        status = session.finishRun(line, journey.mashes, "campaign-" + options.player, stuck);
        break;
    }
    if (ownsFolder) std::filesystem::remove_all(launchOptions.data);
    return status;
}

}  // namespace marevo::playtest
