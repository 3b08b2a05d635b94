/*
 * Drives the kitchen scene through the playtest tour and checks what the save data holds
 * afterwards. One helper builds the scene, replays the tour's stops in order with the given style
 * and seed, and gathers the outcome in a small record. The tests differ in how strictly they judge
 * that record: exact garments for the expert, only getting through for the toddler.
 */
#include "tour.h"

#include "core/game_save_data.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "restaurant/kitchen/kitchen.h"
#include "restaurant/people/chef.h"
#include "session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace marevo::playtest {
namespace {

// The kitchen on a scene of its own, played by the tour's kitchen stops from the moment its chef has run in.
struct KitchenRun {
    int hat = -1, clothes = -1;
    int backToIsland = 0;
    bool stuck = false;
    int errors = 0;
};

KitchenRun playKitchen(Style style, long seed) {
    Options options;
    options.seed = seed;
    // Without the variable, the default of the options stands.
    if (const char* shots = std::getenv("MAREVO_SHOTS")) options.shots = shots;
    Session session(options);
    GameSaveData::getInstance()->init();
    KitchenRun run;
    Scene* scene = Scene::create();
    Kitchen* kitchen = Kitchen::create();
    // The callback writes into the local record through a reference, so it must not fire once this
    // function has returned.
    kitchen->setChangeFunction([&run] { ++run.backToIsland; });
    scene->addChild(kitchen);
    Director::instance().runWithScene(scene);
    session.step();
    kitchen->resetPos();
    kitchen->saveCurrentPosition();
    kitchen->reInit();
    session.step(200);
    Player player(session, style);
    try {
        std::vector<tour::Stop> stops = tour::kitchenStops();
        // Going back comes last, after the stops that need the kitchen.
        stops.push_back(tour::backToIslandStop());
        for (const tour::Stop& stop : stops) {
            session.beginStep(stop.name);
            playUntilDone(player, stop.play);
            session.endStep();
        }
    } catch (const Stuck&) {
        // Being stuck abandons the remaining stops and skips endStep for the current one, yet the
        // results below are still collected.
        run.stuck = true;
    }
    session.step(60);
    const bool boy = GameSaveData::getInstance()->getCurChefIsBoy();
    // Garments are saved per chef, so they are read for whoever is current at the end.
    run.hat = GameSaveData::getInstance()->getSaveCloth(kClothHat, boy);
    run.clothes = GameSaveData::getInstance()->getSaveCloth(kClothClothes, boy);
    run.errors = session.errors();
    return run;
}

TEST(KitchenPlayer, OpensTheWardrobeDressesTheChefByATapAndADragAndGoesBack) {
    const KitchenRun run = playKitchen(Style::Expert, 1);
    EXPECT_FALSE(run.stuck);
    EXPECT_EQ(run.hat, 5) << "the tapped hat";
    EXPECT_EQ(run.clothes, 6) << "the suit dragged onto the chef";
    EXPECT_EQ(run.backToIsland, 1);
    EXPECT_EQ(run.errors, 0);
}

// Mashing may put other garments on or swap the chefs; the toddler still gets through the kitchen without an error.
TEST(KitchenPlayer, TheToddlerGetsThroughTheKitchenToo) {
    const KitchenRun run = playKitchen(Style::Toddler, 3);
    EXPECT_FALSE(run.stuck);
    EXPECT_GE(run.backToIsland, 1);
    EXPECT_EQ(run.errors, 0);
}

}  // namespace
}  // namespace marevo::playtest
