// CupBelt: the endless belt of five cups that the drink games share. Three side-by-side copies of the belt wrap round
// while the child drags it; a cup tapped, or lifted out and dropped on the slot, stands in the slot, and the first
// cup placed asks for the next button.
#pragma once

#include "minigames/base/m_base.h"

#include <array>

namespace marevo {

class GXLayer;
class GXSkeletonAnimation;
struct GXTouchEvent;

/// The belt's members, written once for the juicer-cup game and the mixing game, which derive from it.
class CupBelt : public MBase {
public:
    static constexpr int kCups = 5;
    static constexpr int kCopies = 3;

    using MBase::MBase;

    /// The belt copies, in order: left copy, the belt layer itself, right copy.
    void cloneScrollView();
    void changeLeftScrollViewPos();
    void changeRightScrollViewPos();
    int getLastScrollViewIndex() const;
    int getFirstScrollViewIndex() const;
    void moveCupByInertia();

    bool onScrollTouchAble(Node* node, GXTouchEvent* event);
    bool onScrollWillMoveTo(Node* node, GXTouchEvent* event);
    void onScrollTouchEnded(Node* node, GXTouchEvent* event);
    bool onCupTouchAble(Node* node, GXTouchEvent* event);
    bool onCupWillMoveTo(Node* node, GXTouchEvent* event);
    void onCupTouchEnded(Node* node, GXTouchEvent* event);

    void showCupTip(int index);
    void hideCupTip();
    void cloneToCupPosition(Node* cup);
    /// Hides the placed cup on every copy of the belt and brings back the others.
    void setCupPosNull(Node* cup);
    void showNextBtn();

    bool isBeltActive() const { return _beltActive; }
    GXSkeletonAnimation* getPlacedCup() const { return _placedCup; }
    int getCupIndex() const { return _cupIndex; }
    const std::array<GXLayer*, kCopies>& getBeltCopies() const { return _copies; }
    int getTippedCup() const { return _tippedCup; }

protected:
    /// Takes the slot layer with its five outlines and their shadows.
    void initSlot(GXLayer* slot);
    /// Takes the belt, its cups and the touch layer of the layout, and wires their touches.
    void initBelt();
    /// Plays the layout's "cupIn" and lifts the layout by `rise` meanwhile; then the copies are made and the belt
    /// turns.
    void raiseBelt(float rise);
    /// Disables the belt with its cups and the touch layer, and lets the copies go down and hide.
    void sendBeltAway(float drop);

    GXLayer* _slotLayer = nullptr;
    std::array<GXSkeletonAnimation*, kCups> _slotOutlines{};
    GXLayer* _beltLayer = nullptr;
    GXLayer* _cupLayer = nullptr;
    GXLayer* _touchLayer = nullptr;
    std::array<GXLayer*, kCopies> _copies{};
    bool _beltActive = false;
    bool _draggingCup = false;
    Vec2 _lastTouch;
    Vec2 _touchStart;
    int _inertiaDirection = 1;
    int _tippedCup = -1;
    bool _tipsEnabled = true;
    bool _nextShown = false;
    GXSkeletonAnimation* _placedCup = nullptr;
    int _cupIndex = 0;

private:
    void wireCups(GXLayer* cupLayer, bool withTouch);
    bool isOverTrigger(Node* cup) const;
};

}  // namespace marevo
