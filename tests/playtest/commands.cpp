/*
 * Plays the practice scene, one mini-game or an island command, and answers with an exit status.
 * playPractice drives its scene itself: the Session moves the game on, the Player plays each step,
 * and finishRun closes the run and gives the status. playGame leaves the playing to playUnusedGame
 * and prints its own line of JSON from the figures it gets back. A request that cannot be matched
 * goes through cannotRun, which writes to the error stream and so leaves standard output to the
 * JSON.
 */
#include "commands.h"

#include "engine/base/application.h"
#include "engine/scene/director.h"
#include "player.h"
#include "practice_scene.h"
#include "unused_games.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace marevo::playtest {

namespace {

constexpr int kPracticeSteps = 2;
constexpr const char* kPracticeStepNames[kPracticeSteps] = {"serve", "photograph"};

// Stops at the first thing that is no number: "3 5" gives 3 and 5, "3 x 5" gives 3 alone, and an
// empty text gives no scores.
std::vector<int> readScores(const std::string& shown) {
    std::vector<int> scores;
    std::istringstream in(shown);
    for (int score; in >> score;) scores.push_back(score);
    return scores;
}

// The game's own start-up registers its application; until it and the players of its scenes are here, a command
// that needs them says which is missing.
int cannotRun(const std::string& what) {
    // The application made here just answers whether one is registered; it is gone again at the
    // end of the line.
    const char* missing = Application::createRegistered() ? "players for its scenes" : "start-up of the game";
    std::fprintf(stderr, "playtest: %s cannot be played yet: this build has no %s\n", what.c_str(), missing);
    return kCannotRun;
}

}  // namespace

int playPractice(const Options& options, const std::string& fault) {
    const PracticeScene::Fault made = fault == "refuses" ? PracticeScene::Fault::PlateRefuses
                                      : fault == "error" ? PracticeScene::Fault::LogsError
                                                         : PracticeScene::Fault::None;
    Session session(options);
    Player player(session, *styleNamed(options.player));

    // The clock runs until the first step is over, so the load time covers building the scene and
    // its first frame.
    const auto start = std::chrono::steady_clock::now();
    Director::instance().runWithScene(PracticeScene::create(made));
    session.step();
    session.noteLoadMilliseconds(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

    JsonLine line;
    line.add("practice", fault).add("player", options.player);
    std::vector<int> steps;
    std::string stuck;
    try {
        for (int step = 1; step <= kPracticeSteps; ++step) {
            session.beginStep(kPracticeStepNames[step - 1]);
            playUntilDone(player, *ScenePlayers::find(SceneKind::Practice, step));
            session.endStep();
            // Reached only when the step was played to its end: a player stuck in step 2 leaves
            // just 1 in the list.
            steps.push_back(step);
        }
    } catch (const Stuck& error) {
        // The throw skipped the endStep above, so the step that is still open is closed here.
        session.endStep();
        stuck = error.what();
    }
    // Read after a stuck run too, so that the scores made until then are reported; with no label
    // to be seen the total is 0.
    const std::vector<int> scores = readScores(player.eyes.read("scores"));
    int total = 0;
    for (int score : scores) total += score;
    line.add("steps", steps).add("scores", scores).add("score", static_cast<long>(total));
    return session.finishRun(line, player.mashes(), "practice-" + options.player, stuck);
}

int playGame(const Options& options, int game) {
    const std::optional<eGameType> dish = unusedGameDish(game);
    const std::optional<Style> style = styleNamed(options.player);
    // Must come before both optionals are dereferenced below.
    if (!dish || !style) return cannotRun("mini-game " + std::to_string(game));
    // The run's pictures go where the alone runs keep theirs.
    if (!options.shots.empty()) setenv("MAREVO_SHOTS", options.shots.c_str(), 1);
    const AloneRun run = playUnusedGame(game, *dish, *style, options.seed, options.width, options.height);
    JsonLine line;
    line.add("game", static_cast<long>(game)).add("dish", static_cast<long>(*dish)).add("player", options.player);
    line.add("completed", static_cast<long>(run.completed)).add("score", static_cast<long>(run.score));
    line.add("seconds", static_cast<double>(run.seconds), 1).add("errors", static_cast<long>(run.errors));
    std::printf("%s\n", line.str().c_str());
    // Both must hold: a completed game that logged one error still answers 1.
    return run.completed == 1 && run.errors == 0 ? 0 : 1;
}

int playIsland(const Options& options, const std::string& what) {
    if (what == "tour") return playTour(options);
    if (what == "boat") return playBoat(options);
    return cannotRun(what);
}

}  // namespace marevo::playtest
