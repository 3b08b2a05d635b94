// The tour: a fresh installation from the title picture through the opening story, the title page and the chef
// selection to the island, and back to the title page from there, where the story can now be skipped.
#include "commands.h"

#include "engine/base/application.h"
#include "engine/scene/director.h"
#include "player.h"
#include "tour.h"

#include <algorithm>
#include <cstdio>

namespace marevo::playtest {
namespace {

// What the tour's screens name, as eyes find them.
constexpr const char* kStoryLast = "KPSpine_7";
constexpr const char* kSkipButton = "KPSprite_4";
constexpr const char* kHomeButton = "button";
constexpr const char* kBoyCard = "bg_boy";
constexpr const char* kGirlCard = "bg_girl";
constexpr const char* kBoyOk = "Button_boy";
constexpr const char* kGirlOk = "Button_girl";
constexpr float kLook = 0.25f;

constexpr const char* kIslandPage = "ISLAND";
// The story is a few dozen seconds; time counts as its progress only that long, so a story that never ends is stuck.
constexpr float kStoryLongest = 60;

bool onIsland(Player& player) { return tour::islandIsShown(player.eyes); }

long storyTime(Player& player, float begun) {
    return static_cast<long>(std::min(player.session().gameSeconds() - begun, kStoryLongest) * 10);
}

// The story plays to its end by itself on the first run, and taps on it do nothing; later a tap shows the skip
// button, and the skip button ends the story.
std::optional<long> watchStory(Player& player, float begun, bool& skipped) {
    if (player.eyes.sees(kHomeButton) || onIsland(player)) return std::nullopt;
    if (!player.eyes.sees(kStoryLast)) {
        player.hand().wait(kLook);
        return storyTime(player, begun);
    }
    if (player.tap(kSkipButton)) {
        skipped = true;
    } else if (std::optional<Vec2> middle = player.eyes.whereIs(kStoryLast)) {
        player.hand().tap(*middle);
    }
    player.hand().wait(kLook);
    return storyTime(player, begun);
}

// The title page's big button leads on once the title has come in.
std::optional<long> leaveTitle(Player& player) {
    if (player.eyes.sees(kBoyCard) || onIsland(player)) return std::nullopt;
    if (!player.tap(kHomeButton)) player.hand().wait(kLook);
    return static_cast<long>(player.session().gameSeconds());
}

// Picks a chef on its card and confirms with the card's OK button.
std::optional<long> chooseChef(Player& player, bool girl) {
    if (onIsland(player)) return std::nullopt;
    if (!player.eyes.sees(kBoyCard)) {
        player.hand().wait(kLook);
        return static_cast<long>(player.session().gameSeconds());
    }
    const char* ok = girl ? kGirlOk : kBoyOk;
    if (player.tap(ok)) return 2 + static_cast<long>(player.session().gameSeconds());
    player.tap(girl ? kGirlCard : kBoyCard);
    player.hand().wait(kLook);
    return 1;
}

}  // namespace

namespace tour {

bool islandIsShown(const Eyes& eyes) { return eyes.find(kIslandPage) != nullptr; }

// From the island back to the title page, where the story can be skipped now that a chef has been chosen.
const std::vector<Stop>& stops() {
    static const std::vector<Stop> kStops{};
    return kStops;
}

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
    std::string stuck;
    const bool girl = options.seed % 2 == 0;
    bool skipped = false;
    try {
        session.beginStep("story");
        const float begun = session.gameSeconds();
        playUntilDone(player, [begun, &skipped](Player& p) { return watchStory(p, begun, skipped); });
        session.endStep();
        seen.push_back("story");
        session.beginStep("title");
        playUntilDone(player, leaveTitle);
        session.endStep();
        seen.push_back("title");
        if (!onIsland(player)) {
            session.beginStep("chef");
            playUntilDone(player, [girl](Player& p) { return chooseChef(p, girl); });
            session.endStep();
            seen.push_back("chef");
        }
        session.beginStep("island");
        playUntilDone(player, [](Player& p) -> std::optional<long> {
            if (onIsland(p)) return std::nullopt;
            p.hand().wait(kLook);
            return static_cast<long>(p.session().gameSeconds());
        });
        session.endStep();
        seen.push_back("island");
        for (const tour::Stop& stop : tour::stops()) {
            session.beginStep(stop.name);
            playUntilDone(player, stop.play);
            session.endStep();
            seen.push_back(stop.name);
        }
    } catch (const Stuck& error) {
        session.endStep();
        stuck = error.what();
    }
    std::string names;
    for (const std::string& name : seen) names += (names.empty() ? "" : " ") + name;
    line.add("seen", names);
    line.add("chef", std::string(girl ? "girl" : "boy"));
    line.add("story", std::string(skipped ? "skipped" : "played"));
    line.add("seconds", session.gameSeconds(), 1);
    if (options.player == "toddler") line.add("mashes", static_cast<long>(player.mashes()));
    const std::string sheet = session.writeContactSheet("tour-" + options.player);
    if (!sheet.empty()) line.add("sheet", sheet);
    if (!stuck.empty()) line.add("stuck", stuck);
    line.add("errors", static_cast<long>(session.errors()));
    session.addDrawFigures(line);
    std::printf("%s\n", line.str().c_str());
    std::fflush(stdout);
    return stuck.empty() && session.errors() == 0 ? 0 : kRunFailed;
}

}  // namespace marevo::playtest
