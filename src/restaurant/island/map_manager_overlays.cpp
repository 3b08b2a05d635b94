// The overlays that the piggy bank, the result screen and the story talk give the restaurant manager.
#include "restaurant/island/map_manager.h"

#include "framework/nodes/gx_layer.h"

namespace marevo {

// The piggy bank, its level-up, the result screen and the story talk join these calls as they are built.
void MapManager::showPig() {}
void MapManager::hidePig() {}
void MapManager::updatePig() {}
Vec2 MapManager::getPigPostion() const { return Vec2(); }
void MapManager::showPigLevelUp() {}
NpcTalk* MapManager::showNpcTalk(eGameType /*dish*/, int /*type*/, std::function<void()> /*onEnd*/) { return nullptr; }
void MapManager::showFinish(std::function<void()> /*finishBegin*/, std::function<void()> /*beginProgress*/,
                            std::function<void()> /*endProgress*/, std::function<void()> /*moveOutEnd*/) {}

}  // namespace marevo
