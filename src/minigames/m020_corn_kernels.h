// M020: corn kernels. A cob of corn comes down over a glass bowl and the child rubs it; every kernel the finger
// passes over breaks off and tumbles into the bowl as a small physics body.
#pragma once

#include "engine/base/ref.h"
#include "minigames/base/m_base.h"

#include <vector>

namespace marevo {

class GXLayer;
class GXSprite;
class PhysicsWorld;
struct GXTouchEvent;

/// Rubbing the kernels off a cob. The cob's children are its kernels; each one that a touch or a move lies on comes
/// off once. The game ends, without points, the moment the last kernel is off, while it is still falling. The
/// kernels fall in the physics world of the running scene, inside a static edge chain along the bowl's inside; the
/// game takes its bodies out of that world when it leaves the scene. A finger shows the rubbing when the child waits.
class M020 : public MBase {
public:
    static M020* create(eGameType gameType);
    explicit M020(eGameType gameType);

    bool init() override;
    void beginGame() override;
    void nextSetp() override { raiseComplete(); }
    void update(float dt) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    bool onCornTouchAble(Node* node, GXTouchEvent* event);
    bool onCornWillMoveTo(Node* node, GXTouchEvent* event);
    void onCornTouchEnded(Node* node, GXTouchEvent* event);
    /// Rubs off every kernel still on the cob whose rectangle holds the touch.
    void checkTouchedCornItem(GXTouchEvent* event);
    /// Breaks the kernel off: a falling copy takes its place and the kernel hides.
    void addCornItem(GXSprite* kernel);
    void moduleFinish();

    void startUpdate();
    void showTip();
    void hideTip();

    int getKernelCount() const { return _kernelCount; }
    int getTaken() const { return _taken; }
    bool isHintRunning() const { return _hintRunning; }
    float getIdleLimit() const { return _idleLimit; }
    GXSprite* getCorn() const { return _corn; }
    GXSprite* getFinger() const { return _finger; }
    const std::vector<GXSprite*>& getKernels() const { return _kernels; }
    /// The world that the kernels fall in; null before the first kernel is off.
    PhysicsWorld* getWorld() const { return _world.get(); }

private:
    void initJson();
    void initTip();
    void initCornItem();
    /// The static edge chain through the layout's points "verts01" to "verts11".
    void initBowlOutline();

    GXSprite* _corn = nullptr;
    std::vector<GXSprite*> _kernels;
    int _kernelCount = 0;
    int _taken = 0;
    WeakRef<PhysicsWorld> _world;
    GXLayer* _tipArea = nullptr;
    GXSprite* _finger = nullptr;
    bool _hintRunning = false;
    float _idleTime = 0;
    float _idleLimit = 1;
};

}  // namespace marevo
