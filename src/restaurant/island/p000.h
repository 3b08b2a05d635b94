// The restaurant scene: the island and, left of it, the kitchen, scrolled as one landscape.
#pragma once

#include "core/p_base.h"

namespace marevo {

class Island;
class Kitchen;

/// The page of the restaurant (71). It binds the restaurant manager to itself, then holds the island and the kitchen
/// side by side; only one of them takes touches at a time, and the other follows it. Entered fresh it brings a new
/// boat; entered back from a recipe scene it rebuilds the island around the waiting guests and serves the dish.
class P000 final : public PBase {
public:
    enum State : int { kStateNone = 0, kStateIsland = 1, kStateKitchen = 2 };
    static constexpr int kKitchenZ = 0;
    static constexpr int kIslandZ = 1;

    static Node* createSceneNode(void* datum);
    static void asyncLoadSceneResource();
    ~P000() override;

    bool init() override;
    void initSceneJson(const char* file) override;
    GameNumber getGameNumber() override { return kGameNumberIsland; }
    void onSnapshotBefore() override;
    void onSnapshotAfter() override;
    void onSnapshotClosed() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void benginGame();
    void goKitchen();
    void goIsland();

    Island* getIsland() const { return _island; }
    Kitchen* getKitch() const { return _kitchen; }
    int getState() const { return _state; }

private:
    int _state = kStateNone;
    Island* _island = nullptr;
    GXLayerJson* _islandLayout = nullptr;
    Kitchen* _kitchen = nullptr;
    GXLayerJson* _kitchenLayout = nullptr;
    Vec2 _kitchenOffset;
};

}  // namespace marevo
