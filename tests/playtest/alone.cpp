/*
 * Runs one mini-game from its making to its final score on a scene built just for it, with a
 * simulated player giving the touches. The main `playAlone` sets up the session, scene and game,
 * applies the hooks of the `AloneStage`, and hands control to the player registered for the step
 * until that player is done. The other overload turns an `AloneCase` into such a call, and
 * `everyPlayer` lists the usual cases.
 */
#include "alone.h"

#include "engine/input/touch.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "session.h"

#include <cstdlib>
#include <stdexcept>

namespace marevo::playtest {
namespace {

constexpr int kButtonZ = 1000;
constexpr float kButtonInset = 12;

// The recipe scene's next button in the top right corner of the visible area, under the name the players look for.
void addNextButton(Scene* scene, MBase* game, const std::function<void(MBase*)>& next) {
    GXSprite* button = GXSprite::create("button/next.png");
    // Without its picture there is no button, and the game's show and hide hooks stay unset.
    if (!button) return;
    const Director& director = Director::instance();
    const Vec2 corner =
        director.getVisibleOrigin() + Vec2(director.getVisibleSize().width, director.getVisibleSize().height);
    const Size size = button->getContentSize();
    button->setName("Button_next");
    // Half the size plus the inset keeps the whole button inside the corner: one 100 px wide has
    // its middle 62 px from the right edge.
    button->setPosition(corner - Vec2(size.width / 2 + kButtonInset, size.height / 2 + kButtonInset));
    button->setVisible(false);
    button->setOnClick([button, game, next](Node*, GXTouchEvent*) {
        if (!button->isVisible()) return;
        // Hidden before `next` runs, so that a show requested during `next` is not undone, and a
        // second tap meets the check above.
        button->setVisible(false);
        next(game);
    });
    scene->addChild(button, kButtonZ);
    // Both hooks hold a plain pointer to the button, which the scene owns, so they must not be
    // called once the scene has let it go.
    game->setOnShowNextButton([button] { button->setVisible(true); });
    game->setOnHideNextButton([button] { button->setVisible(false); });
}

}  // namespace

std::string caseName(const AloneCase& run) {
    const char* style = run.style == Style::Expert ? "expert" : run.style == Style::Clumsy ? "clumsy" : "toddler";
    return "dish" + std::to_string(run.dish) + "_" + style + "_" + std::to_string(run.width) + "_seed" +
           std::to_string(run.seed);
}

std::vector<AloneCase> everyPlayer(eGameType dish) {
    return {{dish, Style::Expert, 1, kWideScreen},  {dish, Style::Expert, 2, kFourThreeScreen},
            {dish, Style::Clumsy, 3, kWideScreen},  {dish, Style::Clumsy, 4, kFourThreeScreen},
            {dish, Style::Toddler, 5, kWideScreen}, {dish, Style::Toddler, 6, kFourThreeScreen}};
}

AloneRun playAlone(int step, const std::function<MBase*()>& make, const std::string& name, Style style, long seed,
                   float settle, const AloneStage& stage) {
    Options options;
    options.seed = seed;
    options.width = stage.width;
    options.height = stage.height;
    if (const char* shots = std::getenv("MAREVO_SHOTS")) options.shots = shots;
    // The session comes before the scene and the game, since `make` may rely on the view existing.
    Session session(options);
    Player player(session, style);
    Scene* scene = Scene::create();
    // As every scene of the game has, for the games whose pieces fall and bounce.
    scene->setPhysics(PhysicsWorld::create());
    MBase* game = make();
    Node* host = stage.host ? stage.host(scene) : scene;
    host->addChild(game);
    game->setVisible(false);
    game->initGame();
    if (stage.prepare) stage.prepare(game);
    int completed = 0;
    // The counter is a local captured by reference, so the callback is valid only until this
    // function returns.
    game->setOnComplete([&completed] { ++completed; });
    // Added before `beginGame`, so the hooks are in place when the game first asks for the button.
    if (stage.next) addNextButton(scene, game, stage.next);
    Director::instance().runWithScene(scene);
    session.step();
    game->beginGame();
    if (stage.enter) stage.enter(game);
    session.beginStep(name);
    const ScenePlay* play = ScenePlayers::find(SceneKind::Step, step);
    if (!play) throw std::logic_error("no player plays step " + std::to_string(step));
    // If the player gets stuck this throws, and the settling, the end of the step and the contact
    // sheet below are skipped.
    playUntilDone(player, *play);
    // The cast cuts off fractions, so a `settle` shorter than one step adds no steps.
    session.step(static_cast<int>(settle / kStepSeconds));
    session.endStep();
    session.writeContactSheet(name);
    return {game->getScore(), completed, session.gameSeconds(), session.errors()};
}

AloneRun playAlone(int step, const std::function<MBase*(eGameType)>& make, const std::string& game,
                   const AloneCase& run, float settle) {
    return playAlone(
        step, [&make, dish = run.dish] { return make(dish); },
        game + "-" + std::to_string(run.dish) + "-" + std::to_string(run.width), run.style, run.seed, settle,
        AloneStage{.width = run.width});
}

}  // namespace marevo::playtest
