// M038: peeling a shrimp. A shrimp drops onto the board and is peeled in three gestures over three invisible areas,
// one after the other: wiggle the head up and down until it is loose and pull it off to the left, drag along the
// back to peel it, drag along the belly to open it. The finger only bends groups of the shrimp's bones, each within
// 20 degrees of its rest; the step scores nothing and ends by itself.
#pragma once

#include "minigames/base/m_base.h"

#include <vector>

namespace marevo {

class GXBase;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// One group of skeleton bones that the finger bends together: the group bone turns within its limits, and each
/// child turns from its own rest by its ratio of the group's turn.
struct boneRotationInfo {
    static constexpr float kReach = 20;  // degrees either side of the rest rotation

    explicit boneRotationInfo(float rest = 0)
        : upperLimit(rest + kReach), lowerLimit(rest - kReach), current(rest), returnTarget(upperLimit + lowerLimit) {}

    /// Adds `delta` to the turn, held at the limits; the flag tells which limit the change reached.
    void setRotation(float delta);
    void addRatio(float ratio, float baseRotation);
    /// 0 when there is no such child.
    float getRatio(int index) const;
    float getBRotation(int index) const;
    /// Where the child stands for the group's current turn.
    float childRotation(int index) const { return getBRotation(index) + getRatio(index) * current; }
    int childCount() const { return static_cast<int>(ratios.size()); }
    float rest() const { return (upperLimit + lowerLimit) / 2; }

    float upperLimit;
    float lowerLimit;
    float current;
    float returnTarget;  // twice the rest rotation, as the record was written; the head returns to its rest
    std::vector<float> baseRotations;
    std::vector<float> ratios;
    int limitFlag = 0;  // 1 at the upper limit, -1 at the lower, 0 between
};

class M038 : public MBase {
public:
    /// The three drag areas, opened one after the other.
    enum touchArea { kLeft = 0, kUp = 1, kDown = 2 };
    static constexpr float kLooseAfter = 3;  // shakes, half a shake for each limit reached in turn

    explicit M038(eGameType gameType);
    /// Built and hidden; null when it cannot be built.
    static M038* create(eGameType gameType);
    bool init() override;

    void beginGame() override;
    void onEnterTransitionDidFinish() override;
    virtual void initTouchLayer();

    void shirmpInAction();
    bool onLayerLeftTouchAble(Node* node, GXTouchEvent* event);
    bool onLayerLeftWillMoveTo(Node* node, GXTouchEvent* event);
    void onLayerLeftTouchEnded(Node* node, GXTouchEvent* event);
    bool onLayerUpTouchAble(Node* node, GXTouchEvent* event);
    bool onLayerUpWillMoveTo(Node* node, GXTouchEvent* event);
    void onLayerUpTouchEnded(Node* node, GXTouchEvent* event);
    bool onLayerDownTouchAble(Node* node, GXTouchEvent* event);
    bool onLayerDownWillMoveTo(Node* node, GXTouchEvent* event);
    void onLayerDownTouchEnded(Node* node, GXTouchEvent* event);
    void touchDone(int area);
    void setTipInfo(int step);
    void showFingerTip();
    void hideFingerTip();
    void moduleFinish();

    GXSkeletonAnimation* getShrimp() const { return _shrimp; }
    const boneRotationInfo& getHead() const { return _head; }
    const boneRotationInfo& getBack() const { return _back; }
    const boneRotationInfo& getBelly() const { return _belly; }
    float getShakeCount() const { return _shakeCount; }
    bool isHeadLoose() const { return _headLoose; }
    bool isAreaEnabled(int area) const;
    int tipStep() const { return _tipStep; }
    bool isIdleRunning() const { return _idleRunning; }
    bool isHeadReturning() const { return _headReturning; }

private:
    void initJson();
    void initShirmp();
    void initTip();
    void initGroup(boneRotationInfo& group, const char* bone, int children, float ratio);
    /// Poses the group's bone and its children for the record's current turn.
    void poseGroup(const boneRotationInfo& group, const char* bone);
    /// How a drag to the right peels one of the shells.
    struct ShellRule {
        int area;
        const char* sound;
        const char* bone;
        float turn;      // 1 turns the group down to its lower limit, -1 up to its upper
        int finishedAt;  // the limit flag that peels it
        const char* animation;
        const char* place;  // of the particles
    };
    bool shellTouchAble(int area, GXTouchEvent* event);
    bool shellWillMoveTo(const ShellRule& rule, boneRotationInfo& group, Node* node, GXTouchEvent* event);
    void startHeadReturn();
    void stopHeadReturn();
    void headReturnUpdate();
    void startIdle();
    void stopIdle();
    void idleUpdate(float seconds);
    void playParticleAt(const char* place, const char* particle, int z);
    /// A one-shot animation of the shrimp; `done` runs when it completes.
    void playShrimp(const char* animation, std::function<void()> done);

    GXSkeletonAnimation* _shrimp = nullptr;
    Vec2 _shrimpRest;
    GXBase* _areas[3] = {nullptr, nullptr, nullptr};
    bool _enabled[3] = {false, false, false};
    boneRotationInfo _head;
    boneRotationInfo _back;
    boneRotationInfo _belly;
    Vec2 _previous;
    float _shakeCount = 0;
    bool _upperReached = false;
    bool _lowerReached = false;
    bool _headLoose = false;
    bool _headReturning = false;
    int _tipStep = 0;
    Node* _tipArea = nullptr;
    GXSprite* _finger = nullptr;
    bool _idleRunning = false;
    float _idleTime = 0;
    float _idleThreshold = 0;
    bool _finished = false;
};

}  // namespace marevo
