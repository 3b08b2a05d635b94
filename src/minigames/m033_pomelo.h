// M033: pomelo segments. A peeled pomelo swings in with four pink segments hanging from it; the child pulls each one
// down until it tears off and drops into the bowl below.
#pragma once

#include "minigames/base/m_base.h"

#include <array>

namespace marevo {

class GXSprite;
class PhysicsWorld;
struct GXTouchEvent;

/// Pomelo segments. A segment pulled down stretches, up to a Y scale of 1.3, and tears at 50 px during the move;
/// the torn piece falls as a box body of the running scene's physics world into the bowl, whose outline is a chain
/// of eleven points of the layout. Four segments make a pomelo; after the third pomelo the game ends, without points.
class M033 : public MBase {
public:
    static constexpr int kSegments = 4;
    static constexpr int kPomelos = 3;
    static constexpr float kTearPull = 50;
    static constexpr float kMostStretch = 0.3f;

    static M033* create(eGameType gameType);
    explicit M033(eGameType gameType);

    bool init() override;
    void beginGame() override;
    /// The step's points: none.
    void nextSetp() override { addScore(0); }

    void initJson();
    void initPomeloItem();
    void addPomeloItem(GXSprite* segment);
    void updatePomeloItem();
    void moduleFinish();

    bool onPomeloItemTouchAble(Node* node, GXTouchEvent* event);
    bool onPomeloItemWillMoveTo(Node* node, GXTouchEvent* event);
    void onPomeloItemTouchEnded(Node* node, GXTouchEvent* event);

    GXSprite* getPomeloBody() const { return _pomeloBody; }
    GXSprite* getSegment(int number) const { return _segments[static_cast<size_t>(number - 1)]; }
    Node* getBowl() const { return _bowl; }
    int getPomelosDone() const { return _pomelosDone; }
    int getSegmentsTorn() const { return _segmentsTorn; }
    bool isTorn() const { return _torn; }
    PhysicsWorld* getWorld() const { return _world; }

private:
    GXSprite* _pomeloBody = nullptr;
    std::array<GXSprite*, kSegments> _segments{};
    Node* _bowl = nullptr;
    Vec2 _touchStart;
    bool _torn = false;
    int _pomelosDone = 0;
    int _segmentsTorn = 0;
    bool _finished = false;
    PhysicsWorld* _world = nullptr;
};

}  // namespace marevo
