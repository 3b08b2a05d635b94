// The overlays that the piggy bank, its level-up, the result screen and the story talk give the restaurant manager.
#include "restaurant/island/map_manager.h"

#include "core/game_save_data.h"
#include "engine/scene/director.h"
#include "framework/nodes/gx_layer.h"
#include "restaurant/piggy/pig.h"
#include "restaurant/piggy/pig_level_up.h"
#include "restaurant/result/finish.h"
#include "restaurant/story/npc_talk.h"

namespace marevo {

// A dish id divided by this gives its family, the remainder being dropped: dish 34 belongs to
// family 3.
constexpr int kDishesPerFamily = 10;

// Called from init once _layer is known to be set; it does not check that again. The pig sits
// below the menu, and the level-up above the book and the page.
void MapManager::initPig() {
    const Director& director = Director::instance();
    const Vec2 corner =
        director.getVisibleOrigin() + Vec2(director.getVisibleSize().width, director.getVisibleSize().height);
    _pig = Pig::create();
    if (_pig) {
        _pig->setVisible(false);
        _pig->setPosition(corner);
        _layer->addChild(_pig, kPigZ);
    }
    _levelUp = PigLevelUp::create();
    if (_levelUp) {
        _levelUp->setVisible(false);
        _layer->addChild(_levelUp, kLevelUpZ);
    }
}

void MapManager::showPig() {
    if (_pig) _pig->show();
}

void MapManager::hidePig() {
    if (_pig) _pig->hide();
}

void MapManager::updatePig() {
    if (_pig) _pig->updateProgress();
}

// World space, so convert it before placing a child node. Without a pig it is the zero vector,
// which a caller cannot tell from a real position.
Vec2 MapManager::getPigPostion() const { return _pig ? _pig->getPigCenterPositionInWorld() : Vec2(); }

void MapManager::showPigLevelUp() {
    if (_levelUp) _levelUp->show();
}

NpcTalk* MapManager::showNpcTalk(eGameType dish, int type, std::function<void()> onEnd) {
    // Dish -1 is what getStoryGameType gives for a free visit. Whenever null is returned, onEnd is
    // dropped without being called, so the caller has to go on by itself.
    if (dish == -1 || !_layer) return nullptr;
    _talk = NpcTalk::create(dish, static_cast<eTalkType>(type));
    if (!_talk) return nullptr;
    _layer->addChild(_talk, kTalkZ);
    if (onEnd) _talk->setEndCallback(std::move(onEnd));
    return _talk;
}

void MapManager::showFinish(std::function<void()> finishBegin, std::function<void()> beginProgress,
                            std::function<void()> endProgress, std::function<void()> moveOutEnd) {
    // Runs before the checks below, so it is called even when no result screen follows; the other
    // three callbacks are then never called.
    if (finishBegin) finishBegin();
    const sFoodSaveData* result = GameSaveData::getInstance()->getTmpData();
    if (!result || !_layer) return;
    Finish* finish = Finish::create(result->id, result->score, result->id / kDishesPerFamily);
    if (!finish) return;
    _layer->addChild(finish, kFinishZ);
    finish->setBeginProgressCAllBack(std::move(beginProgress));
    finish->setEndProgressCAllBack(std::move(endProgress));
    finish->setMoveOutEndCallBack(std::move(moveOutEnd));
    // finishBegin may be moved away only here, after its direct call at the top, since a
    // moved-from function must not be relied on.
    finish->setFinishBeingCAllBack(std::move(finishBegin));
    // Started last, so that the callbacks are in place before the screen begins to move.
    finish->moveScoreIn();
}

}  // namespace marevo
