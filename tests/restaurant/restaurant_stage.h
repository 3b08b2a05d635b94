// A stage for the restaurant's screens that want a camera: the people's stage with a restaurant layer of its own,
// which the map manager is bound to as the restaurant scene binds it.
#pragma once

#include "core/game_save_data.h"
#include "framework/nodes/gx_layer.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/people/people_stage.h"

namespace marevo::test {

class RestaurantStage : public PeopleStage {
protected:
    void SetUp() override {
        PeopleStage::SetUp();
        _restaurant = GXLayer::create();
        scene()->addChild(_restaurant);
        MapManager::getInstance()->init(_restaurant);
    }
    void TearDown() override {
        GameSaveData::getInstance()->getGuest().clear();
        MapManager::destroyInstance();
        PeopleStage::TearDown();
    }

    GXLayer* _restaurant = nullptr;
};

}  // namespace marevo::test
