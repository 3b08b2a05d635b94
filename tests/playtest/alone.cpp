#include "alone.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "session.h"

#include <cstdlib>
#include <stdexcept>

namespace marevo::playtest {

std::string caseName(const AloneCase& run) {
    const char* style = run.style == Style::Expert ? "expert" : run.style == Style::Clumsy ? "clumsy" : "toddler";
    return "dish" + std::to_string(run.dish) + "_" + style + "_" + std::to_string(run.width) + "_seed" +
           std::to_string(run.seed);
}

AloneRun playAlone(int step, const std::function<MBase*()>& make, const std::string& name, Style style, long seed,
                   float settle, const AloneStage& stage) {
    Options options;
    options.seed = seed;
    options.width = stage.width;
    options.height = stage.height;
    if (const char* shots = std::getenv("MAREVO_SHOTS")) options.shots = shots;
    Session session(options);
    Player player(session, style);
    Scene* scene = Scene::create();
    MBase* game = make();
    scene->addChild(game);
    game->setVisible(false);
    game->initGame();
    if (stage.prepare) stage.prepare(game);
    int completed = 0;
    game->setOnComplete([&completed] { ++completed; });
    Director::instance().runWithScene(scene);
    session.step();
    game->beginGame();
    session.beginStep(name);
    const ScenePlay* play = ScenePlayers::find(SceneKind::Step, step);
    if (!play) throw std::logic_error("no player plays step " + std::to_string(step));
    playUntilDone(player, *play);
    session.step(static_cast<int>(settle / kStepSeconds));
    session.endStep();
    session.writeContactSheet(name);
    return {game->getScore(), completed, session.gameSeconds(), session.errors()};
}

AloneRun playAlone(int step, const std::function<MBase*(eGameType)>& make, const std::string& game,
                   const AloneCase& run) {
    return playAlone(
        step, [&make, dish = run.dish] { return make(dish); },
        game + "-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, 1,
        AloneStage{run.width, AloneStage{}.height, nullptr});
}

}  // namespace marevo::playtest
