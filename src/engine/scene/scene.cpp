/*
 * Builds a scene that takes the director's window size, with a middle anchor that positioning
 * ignores.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace marevo {

Scene* Scene::create() { return makeInit<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(kAnchorMiddle);
    setContentSize(Director::instance().getWinSize());
    return true;
}

}  // namespace marevo
