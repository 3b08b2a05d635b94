/*
 * Builds the opening page behind the splash and swaps it in after a minimum time. init notes the
 * start, the finished entry schedules onCreateNextScene, and that calls onGotoNextScene at once or
 * schedules it for the time still left.
 */
#include "core/splash.h"

#include "core/loading.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "framework/utils/gx_utils.h"

namespace marevo {

Scene* Splash::createScene() {
    Scene* scene = Scene::create();
    scene->setPhysics(PhysicsWorld::create());
    if (Splash* layer = create()) scene->addChild(layer);
    return scene;
}

Splash* Splash::create() {
    auto* layer = new Splash();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Splash::init() {
    if (!Layer::init()) return false;
    _startTime = GXUtils::millisecond();
    return true;
}

void Splash::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    Director::instance().getScheduler().scheduleOnce([this](float dt) { onCreateNextScene(dt); }, this, 0,
                                                     "onCreateNextScene");
}

void Splash::onCreateNextScene(float) {
    // Built the way its registry entry builds it for a null datum, without the loading scene.
    Scene* next = Loading::createNextScene(kGameNumberOpening, nullptr);
    if (!next) return;  // the error line names what is missing
    // Holds a reference to the built scene, which no director runs yet, until the switch.
    _nextScene = next;
    // Building counts towards the minimum: 1200 ms after the start, 1800 ms remain and the switch
    // comes in 1.8 s; after 3000 ms or more it is immediate.
    const int64_t wait = _startTime + kShortestSplashMs - GXUtils::millisecond();
    if (wait > 0) {
        Director::instance().getScheduler().scheduleOnce([this](float dt) { onGotoNextScene(dt); }, this,
                                                         static_cast<float>(wait) / 1000.0f, "onGotoNextScene");
    } else {
        onGotoNextScene(0);
    }
}

void Splash::onGotoNextScene(float) {
    // The pointer is cleared after the switch, so a second call does nothing.
    if (!_nextScene) return;
    const RefPtr<Splash> keep(this);  // the replacement lets go of this layer's scene
    Director::instance().replaceScene(_nextScene.get());
    GXUtils::callaction_void(kFirstSceneUpAction, "");
    _nextScene = nullptr;
}

}  // namespace marevo
