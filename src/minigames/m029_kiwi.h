// M029: peeling kiwi. A hand holds the kiwi, and the knife drawn down over it takes the skin away.
#pragma once

#include "engine/base/ref.h"
#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"

#include <array>
#include <vector>

namespace marevo {

class GXCanvas;
class GXSprite;
class RenderTexture;
class Touch;
struct GXTouchEvent;

/// Peeling kiwi for the kiwi drink. The skin of each side of each fruit is a picture in a render texture; the knife,
/// dragged downwards, erases it under its blade tip through a canvas whose pen clears what it covers. When 95 % of a
/// side is bare and the finger lifts, the hand takes the fruit away and brings it back turned over. A clock of two
/// turns, started at the first touch, decides the score.
class M029 : public MBase {
public:
    /// Two sides for each of at most three fruits.
    static constexpr int kSides = 6;
    static constexpr float kPeeled = 95;

    static M029* create(eGameType gameType);
    explicit M029(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override;

    /// Brings the hand with the fruit in after `delay` seconds, then the knife.
    void moveInHand(float delay);
    void setFruitArray();
    void initRender(const std::vector<GXSprite*>& fruits);
    void showRender();
    void moveInKnife();
    void playKnifeTip(float delay);
    void stopKnifeTip();
    /// Erases the skin of the texture where the canvas holds the knife's stroke.
    void render(RenderTexture* texture, GXCanvas* canvas, GXSprite* fruit);
    /// The bare share of a side, in percent.
    float peeledShare(int side) const;
    /// Every 0.5 s: sparkles once when the side being peeled is bare enough.
    void updateRV(float seconds);
    void goNextStep();

    bool onKnifeTouchAble(Node* node, GXTouchEvent* event);
    bool onKnifeWillMoveTo(Node* node, GXTouchEvent* event);
    void onKnifeTouchEnded(Node* node, GXTouchEvent* event);

    const std::vector<GXSprite*>& getFruits() const { return _fruits; }
    Node* getKnife() const { return _knife; }
    RenderTexture* getSkin(int side) const { return _skins[static_cast<size_t>(side)]; }
    int getSide() const { return _side; }
    bool isKnifeReady() const { return _knifeReady; }
    bool isSideDone() const { return _sideDone; }
    Clock* getClock() const { return _clock; }

private:
    void addGameScore();
    /// The blade tip's place on the screen, carried by the touch that the canvas draws with.
    void getPhyTouch(GXTouchEvent* event);
    void moveOutAndInHand(float out, float in, float wait, float pause);
    void knifeHome(std::function<void()> then);

    Clock* _clock = nullptr;
    GXLayer* _knife = nullptr;
    Node* _phy = nullptr;
    Node* _fruitLayer = nullptr;
    std::vector<GXSprite*> _fruits;
    GXSprite* _peeled = nullptr;
    std::array<RenderTexture*, kSides> _skins{};
    std::array<GXCanvas*, kSides> _pens{};
    std::array<int, kSides> _fullCounts{};
    int _side = 0;
    bool _firstTouch = true;
    bool _knifeReady = false;
    bool _strokePending = true;
    bool _sideDone = false;
    bool _finished = false;
    Vec2 _lastKnife;
    Vec2 _knifeRest;  // where the knife rests between strokes, once it has come in
    // The canvas draws under the blade, not under the finger: this touch carries the blade tip.
    RefPtr<Touch> _bladeTouch;
};

}  // namespace marevo
