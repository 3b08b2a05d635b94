#include "alone.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "session.h"

#include <cstdlib>
#include <stdexcept>

namespace marevo::playtest {

AloneRun playAlone(int step, const std::function<MBase*()>& make, const std::string& name, Style style, long seed,
                   float settle, int width) {
    Options options;
    options.seed = seed;
    options.width = width;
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

AloneRun playAlone(int step, const std::function<MBase*(eGameType)>& make, const std::string& game,
                   const AloneCase& run) {
    return playAlone(
        step, [&make, dish = run.dish] { return make(dish); },
        game + "-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, 1, run.width);
}

}  // namespace marevo::playtest
