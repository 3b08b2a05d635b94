// The tour: a fresh installation from the title picture through the opening story, the title page and the chef
// selection to the island, and on to the kitchen and its wardrobe where the restaurant has them.
#include "commands.h"

#include "engine/base/application.h"
#include "engine/scene/director.h"
#include "player.h"
#include "tour.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace marevo::playtest {
namespace {

// What the tour's screens name, as eyes find them.
constexpr const char* kStoryLast = "KPSpine_7";
constexpr const char* kSkipButton = "KPSprite_4";
constexpr const char* kHomeButton = "button";
constexpr const char* kBoyCard = "bg_boy";
constexpr const char* kInfoButton = "info";
constexpr const char* kMusicButton = "music";
constexpr const char* kDialogClose = "close";
constexpr const char* kGirlCard = "bg_girl";
constexpr const char* kBoyOk = "Button_boy";
constexpr const char* kGirlOk = "Button_girl";
constexpr float kLook = 0.25f;

constexpr const char* kIslandPage = "ISLAND";
// Time in a stage counts as progress only this long, so a story or a screen that never ends is stuck.
constexpr float kStoryLongest = 60;
constexpr long kStageWeight = 10000;
// The stops after the opening count above all of its stages.
constexpr long kStopsBase = 10 * kStageWeight;
constexpr long kStopWeight = 1000000;

bool onIsland(Player& player) { return tour::islandIsShown(player.eyes); }

// The album's picture as the line shows it: its file name when it holds a picture, "missing" or "empty" when not.
std::string keptPicture(const std::string& path) {
    if (path.empty()) return "none";
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error) return "missing";
    if (bytes == 0) return "empty";
    return std::filesystem::path(path).filename().string();
}

// Where the opening stands, as the eyes see it. A toddler can send the game back a stage (the island's menu leads
// home), so every look starts from what is on the screen.
using tour::Stage, tour::kStory, tour::kTitle, tour::kChef, tour::kIsland;
using Visit = tour::OpeningVisit;

Stage stageOf(Player& player) {
    if (onIsland(player)) return kIsland;
    if (player.eyes.sees(kBoyCard)) return kChef;
    if (player.eyes.sees(kHomeButton)) return kTitle;
    return kStory;
}

constexpr int kMusicTapsDone = 2;  // off and on again

// The story plays to its end by itself on the first run, and taps on it do nothing; later a tap shows the skip
// button, and the skip button ends the story.
void watchStory(Player& player, Visit& visit) {
    if (player.tap(kSkipButton)) {
        visit.skipped = true;
    } else if (std::optional<Vec2> middle = player.eyes.whereIs(kStoryLast)) {
        player.hand().tap(*middle);
    }
}

// On the title page the information dialog opens from its button and the back key closes it; the music button is
// switched off and on again; then the big button leads on.
void leaveTitle(Player& player, Visit& visit) {
    if (visit.straightOn) {
        player.tap(kHomeButton);
    } else if (!visit.dialogClosed) {
        if (player.eyes.sees(kDialogClose)) {
            visit.dialogSeen = true;
            player.hand().press(KeyCode::Back);
        } else if (visit.dialogSeen) {
            visit.dialogClosed = true;
        } else {
            player.tap(kInfoButton);
        }
    } else if (visit.musicTaps < kMusicTapsDone) {
        if (player.tap(kMusicButton)) ++visit.musicTaps;
    } else {
        player.tap(kHomeButton);
    }
}

// Picks a chef on its card and confirms with the card's OK button.
void chooseChef(Player& player, const Visit& visit) {
    if (!player.tap(visit.girl ? kGirlOk : kBoyOk)) player.tap(visit.girl ? kGirlCard : kBoyCard);
}

// One look and one gesture towards `goal`. The progress is the stage reached and the time spent in it, which counts
// only for a while: a stage that never ends gets stuck.
std::optional<long> towards(Player& player, Visit& visit, Stage goal) {
    const Stage stage = stageOf(player);
    const float now = player.session().gameSeconds();
    if (stage != visit.stage) visit.stage = stage, visit.stageSince = now;
    if (stage >= goal) return std::nullopt;
    switch (stage) {
        case kStory: watchStory(player, visit); break;
        case kTitle: leaveTitle(player, visit); break;
        case kChef: chooseChef(player, visit); break;
        case kIsland: break;
    }
    player.hand().wait(kLook);
    return stage * kStageWeight + static_cast<long>(std::min(now - visit.stageSince, kStoryLongest) * 10);
}

// A stop's play, once the restaurant shows: a toddler who went home through the menu is first brought back, this
// time straight past the title page. The run's progress only ever rises, so each stop's own counts above the
// opening's and the stops' before it; the trip back is no progress of the stop's own, so a stop that keeps being left
// still gets stuck.
ScenePlay inRestaurant(const ScenePlay& play, Visit& visit, int stop) {
    const long base = kStopsBase + stop * kStopWeight;
    return [play, &visit, base](Player& player) -> std::optional<long> {
        if (!onIsland(player)) {
            visit.straightOn = true;
            towards(player, visit, kIsland);
            return base;
        }
        const std::optional<long> progress = play(player);
        if (!progress) return std::nullopt;
        return base + std::clamp(*progress, 0L, kStopWeight - 1);
    };
}

}  // namespace

namespace tour {

bool islandIsShown(const Eyes& eyes) { return eyes.find(kIslandPage) != nullptr; }

std::optional<long> towardsIsland(Player& player, OpeningVisit& visit) { return towards(player, visit, kIsland); }

}  // namespace tour

int playTour(const Options& options) {
    Session session(options);
    std::unique_ptr<Application> game = Application::createRegistered();
    if (!game) {
        std::fprintf(stderr, "playtest: tour cannot be played yet: this build has no start-up of the game\n");
        return kCannotRun;
    }
    if (!game->applicationDidFinishLaunching()) throw std::runtime_error("the game did not start");
    session.setApplication(std::move(game));
    Player player(session, *styleNamed(options.player));

    JsonLine line;
    line.add("tour", options.player);
    std::vector<std::string> seen;
    std::string stuck, wornBefore, worn;
    Visit visit;
    visit.girl = options.seed % 2 == 0;
    const bool girl = visit.girl;
    try {
        // Each screen of the opening is a step of its own for the pictures; a later launch has no chef selection.
        const std::pair<const char*, Stage> screens[] = {
            {"story", kTitle}, {"title", kChef}, {"chef", kIsland}, {"island", kIsland}};
        for (const auto& [name, next] : screens) {
            if (next == kIsland && std::string(name) == "chef" && stageOf(player) == kIsland) continue;
            session.beginStep(name);
            if (std::string(name) == "island") {
                playUntilDone(player, [&visit](Player& p) { return towards(p, visit, kIsland); });
            } else {
                // A step ends once the screen after it shows (or any screen beyond).
                playUntilDone(player, [&visit, next](Player& p) { return towards(p, visit, next); });
            }
            session.endStep();
            seen.push_back(name);
        }
        // The restaurant's kitchen, where the page has one: the book and a dish's page, the wardrobe, a photograph
        // of the dressed chef, and back to the island, where the chef comes out in its new clothes.
        if (tour::hasKitchen(player.eyes)) {
            std::vector<tour::Stop> stops{tour::islandChefStop("island_chef", wornBefore), tour::goToKitchenStop()};
            for (const tour::Stop& stop : tour::bookStops()) stops.push_back(stop);
            for (const tour::Stop& stop : tour::kitchenStops()) stops.push_back(stop);
            stops.push_back(tour::snapshotStop());
            stops.push_back(tour::backToIslandStop());
            stops.push_back(tour::islandChefStop("worn", worn));
            for (size_t i = 0; i < stops.size(); ++i) {
                const tour::Stop& stop = stops[i];
                session.beginStep(stop.name);
                playUntilDone(player, inRestaurant(stop.play, visit, static_cast<int>(i)));
                session.endStep();
                seen.push_back(stop.name);
            }
        }
    } catch (const Stuck& error) {
        session.endStep();
        stuck = error.what();
    }
    std::string names;
    for (const std::string& name : seen) names += (names.empty() ? "" : " ") + name;
    line.add("seen", names);
    line.add("chef", std::string(girl ? "girl" : "boy"));
    line.add("story", std::string(visit.skipped ? "skipped" : "played"));
    line.add("dialog", static_cast<long>(visit.dialogClosed ? 1 : 0)).add("music", static_cast<long>(visit.musicTaps));
    const tour::BookFindings book = tour::bookFindings();
    line.add("page", static_cast<long>(book.pageRead ? 1 : 0)).add("page_start", static_cast<long>(book.startShown));
    line.add("album", keptPicture(book.album));
    line.add("worn_before", wornBefore).add("dressed", tour::dressed()).add("worn", worn);
    return session.finishRun(line, player.mashes(), "tour-" + options.player, stuck);
}

}  // namespace marevo::playtest
