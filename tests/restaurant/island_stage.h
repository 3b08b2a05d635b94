// A stage for the island's pages and overlays: a scene of its own with a layer that the island's map manager owns,
// on a fresh installation's saved progress.
#pragma once

#include "core/game_save_data.h"
#include "core/page_stage.h"
#include "engine/io/settings.h"
#include "framework/nodes/gx_layer.h"
#include "restaurant/island/island.h"
#include "restaurant/island/map_manager.h"

namespace marevo::test {

/// An island in the middle of `layer`, as the restaurant scene places it, with its clock running from the next step.
inline Island* placeIsland(Node* layer) {
    Island* made = Island::create();
    made->setIgnoreAnchorPointForPosition(false);
    made->setAnchorPoint(Vec2(0.5f, 0.5f));
    made->setPosition(Vec2(681.5f, 384));
    layer->addChild(made, 1);
    made->resetPos();
    made->scheduleUpdate();
    return made;
}

class IslandStage : public PageStage {
protected:
    void SetUp() override {
        PageStage::SetUp();
        Settings::instance().open((_folder.path() / "settings.json").string());
        _saved = GameSaveData::getInstance();
        _saved->init();
        _layer = GXLayer::create();
        scene()->addChild(_layer);
        MapManager::getInstance()->init(_layer);
    }
    void TearDown() override {
        MapManager::destroyInstance();
        GameSaveData::destroy();
        PageStage::TearDown();
    }

    GameSaveData* _saved = nullptr;
    GXLayer* _layer = nullptr;
};

}  // namespace marevo::test
