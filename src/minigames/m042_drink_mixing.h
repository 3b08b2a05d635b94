// M042: mixing a drink. The child pours ice and three juices (red, yellow, blue) into funnels, picks a cup from the
// belt, and then holds the colour buttons, one, two or all three at once: their mixed colour flows through the pipe
// into the cup in layers until the ice floats at the top.
#pragma once

#include "minigames/base/cup_belt.h"

#include <array>
#include <string>
#include <vector>

namespace marevo {

class GXSprite;
class RVClippingNode;

/// Colour numbers of the drink: the three juices and what two of them make.
enum DrinkColour { kNoColour = 0, kRed = 1, kYellow = 2, kBlue = 3, kOrange = 4, kGreen = 5, kPurple = 6 };

/// Animation names by colour number - 1: what the pipe's outflow and the ice show.
extern const std::array<const char*, 6> aniMixinName;
extern const std::array<const char*, 6> aniIceName;
/// By icon 0 to 2: the pipe's inlet starting to flow and flowing.
extern const std::array<const char*, 3> aniMixInName;
extern const std::array<const char*, 3> aniMixName;

/// Drink mixing on the cup belt. It adds no points.
class M042 final : public CupBelt {
public:
    static constexpr int kJuices = 3;

    static M042* create(eGameType gameType);
    explicit M042(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override;
    void endGame() override { MBase::endGame(); }

    // ---- Ice and juices ----
    bool onCupIceTouchAble(Node* node, GXTouchEvent* event);
    /// The bucket, the jugs and the buttons never move with the finger, and a release does nothing of its own.
    bool onCupIceWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return false; }
    void onCupIceTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {}
    bool onCupFruitWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return false; }
    void onCupFruitTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {}
    bool onIconWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return false; }
    void moveInAllCupFruit();
    bool onCupFruitTouchAble(Node* node, GXTouchEvent* event);
    /// Moves a node to the target after the delay with a bounce, then runs the callback; out again with a pull.
    static void moveInJuiceCup(Node* node, Vec2 target, std::function<void()> callback, float delay);
    static void moveOutJuiceCup(Node* node, Vec2 target, std::function<void()> callback, float delay);
    void moveInCup();
    void initStencil();

    // ---- Colours and filling ----
    /// The drink colour that colour numbers held together make, 0 for none.
    static int getShowColorIndex(int number);
    int getShowColorIndex() const;
    int getMixColorIndex() const;
    static int getCurIceColorIndex(const std::string& name);
    int getColorIndex(int colour) const;
    void showIcon();
    void updateColorCup();
    void pushJuiceToCup(int colour);
    void playMixPipeAni();
    void setMixCompleteListener(int track, int loopCount);
    void playIceAni();
    void playIceMidAndEndAni(const std::string& name);
    int getIceColor(const std::string& name) const;
    void setCloneIceSkAni();
    void playMixPipeEndAni();
    bool onIconTouchAble(Node* node, GXTouchEvent* event);
    void onIconTouchEnded(Node* node, GXTouchEvent* event);

    /// Read by the scene once the game is done: the filled cup, to be moved into the decorating game.
    RVClippingNode* getJuiceCupNode() const { return _juiceCupNode; }
    const std::vector<int>& getHeldColours() const { return _heldColours; }
    const std::vector<GXSprite*>& getJuiceLayers() const { return _juiceLayers; }
    GXSkeletonAnimation* getIce() const { return _ice; }
    bool isMixingActive() const { return _handedOver && _beltActive; }
    int getReturnedJuiceCups() const { return _returnedJuiceCups; }

private:
    void startTapHint(Node* holder);
    void stopTapHint(Node* holder);
    void stopIconHints();
    /// The three derived names of a mix-in name.
    static std::string mixingNameOf(const std::string& mixIn);
    static std::string mixOutNameOf(const std::string& name);
    static std::string iceNameOf(const std::string& name);
    void growIce(float width, float height);

    std::array<GXSkeletonAnimation*, kJuices> _restPositions{};
    std::array<GXSkeletonAnimation*, kJuices> _pourPositions{};
    std::array<Vec2, 4> _icePath{};
    GXLayer* _iceCup = nullptr;
    std::array<GXLayer*, kJuices> _juiceCups{};
    int _returnedJuiceCups = 0;
    std::array<GXSprite*, kJuices> _icons{};
    std::array<GXSkeletonAnimation*, kJuices> _funnels{};
    GXSkeletonAnimation* _pipe = nullptr;
    std::array<GXSprite*, 7> _juiceImages{};
    std::array<GXSprite*, 5> _cupShapes{};
    std::array<GXSprite*, 5> _cupFronts{};
    GXSkeletonAnimation* _ice = nullptr;
    RVClippingNode* _fillClip = nullptr;
    RVClippingNode* _juiceCupNode = nullptr;
    GXLayer* _fillCopy = nullptr;
    std::vector<GXSprite*> _juiceLayers;
    std::vector<int> _heldColours;
    // After the hand-over the belt's active flag tells that the icons take touches and the cup fills.
    bool _handedOver = false;
};

}  // namespace marevo
