// playtest: plays the real game by touches alone, off the screen, and tells in one line of JSON how it went.
#include "commands.h"
#include "player.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

using namespace marevo::playtest;

// Turns the command line into Options plus one subcommand, and returns that subcommand's result as
// the exit code. The environment is set first, so that it is in place before any command can start
// SDL.
int main(int argc, char** argv) {
    // Off the screen and silent, whatever the machine has.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument decides who wins: the 0 above keeps a video driver already set in the
    // environment, while the 1 here replaces whatever audio driver was set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    CLI::App app{"Plays the game by touches alone, off the screen."};
    // Exactly one subcommand must be given. The dispatch at the end relies on this when it takes
    // practice as the only case left.
    app.require_subcommand(1);
    Options options;
    std::string size;
    app.add_option("--player", options.player, "expert, clumsy or toddler")
        ->check(CLI::IsMember({"expert", "clumsy", "toddler"}));
    app.add_option("--seed", options.seed, "the run's seed: the same seed plays the same run");
    app.add_option("--size", size, "the screen's pixels, WxH");
    app.add_option("--data", options.data, "the folder of saved progress; a fresh temporary one by default");
    app.add_option("--shots", options.shots, "write pictures of every step and a contact sheet here");
    app.add_flag("--draw", options.draw, "rasterise and time every frame");

    std::vector<int> dishes;
    CLI::App* dish = app.add_subcommand("dish", "cook these dishes, each from its recipe scene to the stored result");
    dish->add_option("numbers", dishes)->required();
    int gameNumber = 0;
    CLI::App* game = app.add_subcommand("game", "play a mini-game that no recipe uses");
    game->add_option("number", gameNumber)->required();
    CLI::App* boat = app.add_subcommand("boat", "one boat on the island: arrival, two dishes, serving, payment");
    std::string homeAt;
    boat->add_option("--home-at", homeAt, "first leave a boat for the home page at this stage, then play the next");
    CLI::App* tour = app.add_subcommand("tour", "opening, chef selection, book, kitchen, dressing room, snapshot");
    CLI::App* campaign = app.add_subcommand("campaign", "a fresh installation to every story and every dish");
    int mostBoats = 0;
    campaign->add_option("--boats", mostBoats, "stop after this many boats")->check(CLI::PositiveNumber);
    std::string fault = "none";
    CLI::App* practice = app.add_subcommand("practice", "the player's own practice scene, to prove the player");
    practice->add_option("--fault", fault, "none, refuses (the plate never takes the soup) or error")
        ->check(CLI::IsMember({"none", "refuses", "error"}));
    // This macro returns from main by itself on a parsing error or a request for help, so nothing
    // below it runs with half-read options.
    CLI11_PARSE(app, argc, argv);

    // An empty size leaves the width and height that Options starts with. Both numbers must be
    // read: "1920x1080" converts two and passes, "1920" converts one and ends here with
    // kCannotRun.
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "playtest: --size wants WxH, such as 1920x1080\n");
        return kCannotRun;
    }
    try {
        // A subcommand tests true once it has been parsed, so only the chosen branch runs.
        if (*dish) return playDishes(options, dishes);
        if (*game) return playGame(options, gameNumber);
        if (*boat) return playBoat(options, homeAt);
        if (*tour) return playIsland(options, "tour");
        if (*campaign) return playCampaign(options, mostBoats);
        return playPractice(options, fault);
    } catch (const std::exception& error) {
        // An exception that escapes a command becomes one line on stderr and kRunFailed, which
        // keeps stdout free of it and tells a failed run from unusable arguments.
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return kRunFailed;
    }
}
