#include "minigames/m021_sauce_stamps.h"

#include "base/mg_stage.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"

#include <algorithm>

namespace marevo {
namespace {

class M021Test : public test::MgStage {
protected:
    M021* begun(eGameType dish) {
        M021* game = M021::create(dish);
        if (dish >= 50) game->setSpritePath("game/k09_others/show_other/p050_001.png");
        scene()->addChild(game);
        game->initGame();
        game->setOnShowNextButton([this] { ++_asked; });
        game->beginGame();
        seconds(2);
        return game;
    }
    // Where the finger holds the bottle so that its nozzle lies at the point.
    static Vec2 fingerFor(GXLayer* bottle, Vec2 nozzle) {
        Node* tip = bottle->getChildByName("particle_pos");
        const Vec2 tipWorld = bottle->convertToWorldSpace(tip->getPosition());
        const Vec2 held = bottle->getParent()->convertToWorldSpace(bottle->getPosition());
        return nozzle + (held - tipWorld);
    }
    int _asked = 0;
};

TEST_F(M021Test, Probe) {
    M021* game = begun(50);
    GXLayer* bottle = game->getBottles()[0];
    Node* dish = game->getDishNode();
    const Vec2 centre = dish->getParent()->convertToWorldSpace(dish->getPosition());
    const Vec2 home = bottle->getParent()->convertToWorldSpace(bottle->getPosition());
    touchBegin(1, home);
    step();
    seconds(0.2f);
    for (int i = 0; i < 60; ++i) {
        touchMove(1, fingerFor(bottle, centre + Vec2(static_cast<float>(i * 3 - 90), 0)));
        step();
    }
    fprintf(stderr, "stamps %f asked %d inside %d\n", game->getStampCount(), _asked, game->isClickSteakIn(centre));
    touchEnd(1, home);
    step();
}

}  // namespace
}  // namespace marevo
