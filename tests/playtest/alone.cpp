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
                   float settle, int width, int height) {
    Options options;
    options.seed = seed;
    options.width = width;
    options.height = height;
    if (const char* shots = std::getenv("MAREVO_SHOTS")) options.shots = shots;
    Session session(options);
    Player player(session, style);
    Scene* scene = Scene::create();
    MBase* game = make();
    scene->addChild(game);
    game->setVisible(false);
    game->initGame();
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

}  // namespace marevo::playtest
