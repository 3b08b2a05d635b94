// M041: the cup belt and the juicer cup. The child picks a cup from the rolling belt and stands it in the slot; after
// the next button the juicer cup comes in, and held over the cup it pours the dish's juice.
#pragma once

#include "minigames/base/cup_belt.h"

#include <string>

namespace marevo {

/// Choosing the drink's cup on the belt, then pouring the juice from the juicer cup into it. It adds no points.
class M041 final : public CupBelt {
public:
    static M041* create(eGameType gameType);
    explicit M041(eGameType gameType);

    void initGame() override;
    void beginGame() override { MBase::beginGame(); }
    void nextSetp() override;
    void endGame() override { MBase::endGame(); }

    /// Brings the belt in; the scene calls it once the slide to this step has ended.
    void moveInCup();
    /// What the placed cup plays as it fills, empty for a dish poured over ice; and what the juicer cup pours.
    std::string getCupAniName() const;
    std::string getJuicerCupAniName() const;

    bool onJuicerCupTouchAble(Node* node, GXTouchEvent* event);
    bool onJuicerCupWillMoveTo(Node* node, GXTouchEvent* event);
    void onJuicerCupTouchEnded(Node* node, GXTouchEvent* event);
    void playCupDumpAnimation();

    /// Read by the scene once the game is done.
    const std::string& getColorName() const { return _colorName; }
    GXLayer* getJuicerCup() const { return _juicerCup; }
    bool isJuicerReady() const { return _juicerReady; }
    bool isHeld() const { return _held; }
    bool hasPourBegun() const { return _pourBegun; }

private:
    GXLayer* _frontSlotLayer = nullptr;
    GXLayer* _juicerCup = nullptr;
    std::string _colorName;
    bool _holdStarted = false;
    bool _held = false;
    bool _pourBegun = false;
    // The juicer cup is touched only once it has come to rest, so that its resting place is known.
    bool _juicerReady = false;
};

}  // namespace marevo
