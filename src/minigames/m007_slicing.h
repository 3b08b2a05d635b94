// M007: slicing in the air. Vegetables are tossed up one after another and the child slices each by swiping across
// it; five seconds after the first cut the cuts are counted.
#pragma once

#include "engine/base/ref.h"
#include "minigames/base/m_base.h"

#include <vector>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
class GXSprite;
class MotionStreakEx;
class PhysicsWorld;
class Touch;
struct GXTouchEvent;

/// The grade of a vegetable that burst: how many pieces it flies apart into.
enum cuttedState { kCutFine = 0, kCutGood = 1, kCutRough = 2 };

/// Slicing a tossed vegetable. Each vegetable flies as a body of the scene's physics world; a swipe across it is a
/// cut, and the first cut holds it in the air for five seconds. Eight cuts or more burst it into pieces and earn
/// points; fewer toss it again. The points reach the score when the last vegetable is done.
class M007 : public MBase {
public:
    /// The vegetables that the dish tosses, as indexes into the layout's vegetables; `chosen` is what the salad
    /// scene hands over, or null when the game is not in one.
    static std::vector<int> vegetablesOf(eGameType dish, const std::vector<int>* chosen);
    /// The points and the grade of a toss with that many cuts; no grade for a miss.
    static int pointsFor(int cuts);
    static int gradeFor(int cuts);

    explicit M007(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void endGame() override;
    void nextSetp() override;
    void onExit() override;
    void update(float seconds) override;

    void initFoodByGameType();
    // The bowl beside the board shows the vegetables of this toss, one in each of its slots.
    void fillBasket();
    void beginVegetableUp();
    void vegetableUp();
    void resetState();

    bool layerTouchBegin(Node* node, GXTouchEvent* event);
    bool layerTouchMove(Node* node, GXTouchEvent* event);
    void layerTouchEnd(Node* node, GXTouchEvent* event);

    void createDot(size_t vegetable);
    void playParticlesAndEffect(Vec2 position, const std::string& particle, const char* sound);
    void resetNumLabel(GXSkeletonAnimation* vegetable, bool flourish);
    void createCut(GXSkeletonAnimation* vegetable, GXSprite* piece, cuttedState grade);
    void playCutDoneAnimate(GXSkeletonAnimation* vegetable, cuttedState grade);
    float showMissTip();
    void showFingerTip(GXSkeletonAnimation* vegetable);
    void hideFingerTip();

    int getPoints() const { return _points; }
    int getCuts() const { return _cuts; }
    size_t getCurrentIndex() const { return _current; }
    const std::vector<RefPtr<GXSkeletonAnimation>>& getVegetables() const { return _vegetables; }
    bool isWindowOpen() const { return _windowOpen; }
    bool isTossOver() const { return _tossOver; }

private:
    GXSkeletonAnimation* currentVegetable() const;
    /// The world's gravity, once the world is known.
    void setGravity(float y);
    /// Ends the touch in progress, as the game does when a toss closes under the finger.
    void endCurrentTouch();
    /// The cut: counter, juice, and on the first of a toss the window opens and the vegetable hovers.
    void cut(GXSkeletonAnimation* vegetable);
    void closeWindow(GXSkeletonAnimation* vegetable);
    void stopCutting();

    std::vector<RefPtr<GXSkeletonAnimation>> _vegetables;
    std::vector<GXSprite*> _dots;
    std::vector<GXSprite*> _pieces;
    std::vector<size_t> _indexes;  // of each tossed vegetable among the layout's, for its dot and piece
    int _dotLimit = 0;
    int _dotsInFlight = 0;
    size_t _current = 0;
    int _points = 0;

    MotionStreakEx* _streak = nullptr;
    std::vector<RefPtr<MotionStreakEx>> _streaks;
    std::vector<RefPtr<Node>> _streakPoints;

    float _tossSpeed = 0;
    float _risingGravity = 0;
    float _fallingGravity = 0;
    bool _fallingGravitySet = false;
    Touch* _touch = nullptr;
    bool _rising = true;
    Vec2 _apex;
    bool _windowOpen = false;
    float _windowTime = 0;
    bool _tossOver = false;
    bool _fellOut = false;
    int _cuts = 0;
    RefPtr<PhysicsWorld> _world;
    int _lastDirection = 0;
    bool _cutting = false;
    bool _inside = false;

    GXSkeletonAnimation* _missTip = nullptr;
    GXSprite* _bit = nullptr;
    GXLayer* _numLayer = nullptr;
    GXSkeletonAnimation* _badge = nullptr;
    GXLayer* _fingerLayer = nullptr;
    Node* _finger = nullptr;
    Vec2 _fingerLayerHome;
    Vec2 _fingerHome;
    Node* _foodArea = nullptr;
    bool _fingerTipAllowed = true;
};

}  // namespace marevo
