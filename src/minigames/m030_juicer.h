// M030: the juicer. The dish's pieces tumble into the jar, the lid comes down, and the child holds the button to
// shake the machine while the juice rises behind the glass.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"
#include "minigames/base/progress_bars.h"

#include <array>
#include <vector>

namespace marevo {

class CallFunc;
class GXSkeletonAnimation;
class GXSprite;
class ParticleSystem;
class PhysicsWorld;
class TipArrowSprite;
struct GXTouchEvent;

/// The juicer of the drinks and of the two blended soups. Pieces fall one after another into the jar under the
/// scene's physics, the lid closes, and each hold of the button shakes the machine harder (levels 1 to 3 by the
/// seconds held) while the gauge fills and the juice climbs behind the glass; a hold of 6 s shakes the lid off, and
/// the child drags it back before shaking on. Releasing with the gauge full ends the game; a clock of two turns,
/// started at the first press, decides the score.
class M030 : public MBase {
public:
    /// Juice, drop and splash pictures exist for seven kinds.
    static constexpr int kJuiceKinds = 7;
    static constexpr int kDropPictures = 3;

    static M030* create(eGameType gameType);
    explicit M030(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override;

    // ---- Set-up, pieces and juice ----
    /// Takes the dish's pieces out of their container into the juicer layer, hidden; and the dish's juice tiles.
    void initBox2dSprite();
    /// The jar's outline and one falling body for each piece, each let go after the one before.
    void initBox2d();
    /// After `delay`, the pieces fall; 3 s later the lid comes down.
    void startGame(float delay);
    /// The juice behind the glass: a jar-shaped mask bound to the cup's shaking bone, holding the pieces, the drops
    /// and two juice tiles that scroll sideways.
    void initStencil();
    /// Every 0.01 s while shaking: the juice's surface climbs towards the gauge's level.
    void updateFruit(float seconds);
    /// Splashes of juice on the screen when the lid flies off.
    void addRandJuicerToLayer(Node* layer);
    /// Drops of juice running down the glass.
    void addRandJuicerToLayer2(Node* layer);

    // ---- Shaking, lid and end ----
    void capIn(CallFunc* then);
    void updateRate(float seconds);
    /// The level value while held: the seconds held.
    void addV(float seconds);
    /// The level value after a release: it falls by the ticks counted since, never below 0.
    void subV(float amount);
    /// 1 to 3 by the seconds held, 4 from 6 s on.
    static int getShackLevel(float value);
    void playShackAnimation(int level);
    void playShackSound(int level);
    void stopShackSound();
    void moveFurit();
    void playHintWrongAni();
    void playButtonArrowTip(float delay);
    void stopButtonArrowTip();
    void update(float seconds) override;

    bool onButtonTouchAble(Node* node, GXTouchEvent* event);
    bool onButtonWillMoveTo(Node* node, GXTouchEvent* event);
    void onButtonTouchEnded(Node* node, GXTouchEvent* event);
    bool onCapTouchAble(Node* node, GXTouchEvent* event);
    bool onCapWillMoveTo(Node* node, GXTouchEvent* event);
    void onCapTouchEnded(Node* node, GXTouchEvent* event);
    void setCapCompleteListener(int track, int loopCount);

    const std::vector<GXSprite*>& getPieces() const { return _pieces; }
    int getJuiceKind() const { return _juiceKind; }
    ProgressVertical* getGauge() const { return _gauge; }
    Clock* getClock() const { return _clock; }
    GXSkeletonAnimation* getLid() const { return _lid; }
    GXSprite* getButton() const { return _button; }
    GXLayer* getPieceLayer() const { return _pieceLayer; }
    GXLayer* getJuiceLayer1() const { return _juiceLayer1; }
    GXLayer* getJuiceLayer2() const { return _juiceLayer2; }
    GXSprite* getJuiceTile() const { return _juiceTile1; }
    float getLevelValue() const { return _levelValue; }
    int getShownLevel() const { return _shownLevel; }
    bool isLidOff() const { return _lidOff; }
    bool isFinished() const { return _finished; }
    bool isPressing() const { return _pressing; }
    bool hasLandingSounds() const { return _landingSounds; }

private:
    void addGameScore();
    void finish();
    void loopAll(const char* animation);
    void lidBack();
    void playFingerHint();
    Vec2 pointInJar(Vec2 point) const;

    GXLayer* _screenLayer = nullptr;
    ProgressVertical* _gauge = nullptr;
    Clock* _clock = nullptr;
    GXLayer* _juicerLayer = nullptr;
    GXLayer* _fruitLayer = nullptr;
    GXSprite* _jar = nullptr;
    Node* _jarFrame = nullptr;
    GXSkeletonAnimation* _cup = nullptr;
    GXSkeletonAnimation* _juicer = nullptr;
    GXSkeletonAnimation* _lid = nullptr;
    Node* _shake = nullptr;
    GXSprite* _button = nullptr;
    TipArrowSprite* _arrow = nullptr;
    GXSprite* _finger = nullptr;
    Vec2 _fingerStart, _fingerEnd;
    GXSkeletonAnimation* _hintWrong = nullptr;
    GXSkeletonAnimation* _hintRelease = nullptr;
    ParticleSystem* _sparkle = nullptr;
    GXSkeletonAnimation* _pourer = nullptr;
    Node* _powder = nullptr;

    std::vector<GXSprite*> _pieces;
    int _pieceCount = 0;
    int _juiceKind = 0;
    std::array<std::array<GXSprite*, kDropPictures>, kJuiceKinds> _dropPictures{};
    std::array<GXSprite*, kJuiceKinds> _splashPictures{};
    GXSprite* _juiceTile1 = nullptr;
    GXSprite* _juiceTile2 = nullptr;
    Node* _clip = nullptr;
    GXLayer* _pieceLayer = nullptr;
    GXLayer* _backDrops = nullptr;
    GXLayer* _frontDrops = nullptr;
    GXLayer* _juiceLayer1 = nullptr;
    GXLayer* _juiceLayer2 = nullptr;
    std::vector<GXSprite*> _drops;
    PhysicsWorld* _world = nullptr;

    bool _landingSounds = true;
    bool _pressing = false;
    bool _firstPress = true;
    bool _finished = false;
    bool _lidOff = false;
    bool _soundOn = true;
    float _holdTicks = 0;
    float _levelValue = 0;
    int _shownLevel = 0;
};

}  // namespace marevo
