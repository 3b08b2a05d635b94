// The kitchen: the restaurant's second panel, left of the island, where the chefs stand, swap, open the recipe book
// and go to the wardrobe.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <functional>
#include <memory>

namespace marevo {

class Chef;
class DressUp;
class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// The kitchen panel of the restaurant scene. The player's chef runs in and stands in front, the other behind; a tap
/// on the other chef swaps them, the book button opens the recipe book, a quick swipe right opens the wardrobe (the
/// dressing room) and a quick swipe left closes it or, when it is closed, goes back to the island through the change
/// callback. The restaurant scene places it (`getRightWidth`, `resetPos`) and drives arrival and departure
/// (`reInit`, `outBegin`, `outEnd`).
///
/// The layout layers "boy" and "girl" are places, not genders: the player's chef stands at "boy" at set-up, and a
/// swap exchanges the roles and brings the current chef's place to the front.
class Kitchen final : public GXLayer {
public:
    static Kitchen* create();
    Kitchen();
    ~Kitchen() override;

    /// The width that the restaurant scene adds to the island's left width to place the kitchen.
    static constexpr float kRightWidth = 681.5f;
    /// The action tag of the current chef's run-in.
    static constexpr int kRunInTag = 671632;

    bool init() override;
    GXLayerJson* getLayerJson() const { return _layout; }
    float getRightWidth() const { return kRightWidth; }

    /// The move back to the island; run on a quick swipe left while the wardrobe is closed.
    void setChangeFunction(std::function<void()> callback) { _changeCallback = std::move(callback); }
    void changFunc();

    /// Called by the restaurant scene after placing the kitchen: where the kitchen stands while the wardrobe is open.
    void resetPos();
    /// The layout back to rest at once and the kitchen hidden.
    void restore();
    void setChefEnable(bool enabled);

    /// Arrival: the player's chef runs in from the right; the book button and the name panel come.
    void reInit();
    /// The kitchen starts to leave: a chef still running in is hidden.
    void outBegin();
    /// The kitchen is gone: the book and the name panel go, the chef waits off to the right.
    void outEnd();

    void showBook();
    void hideBook();
    void bookMenuHideCallBack();

    void showName();
    void hideName();
    void changeName();
    void setRoleName();

    void showGarderobe();
    void hideGarderobe();
    bool isGarderobeOpen() const;

    void showArrowTip();
    void hideArrowTip();
    /// The restaurant scene's snapshot hooks: the swipe hint and the book go away for the photograph.
    void hideThingsBeforePhoto();
    void showThingsAfterPhoto();

    /// Swaps the current and the other chef (the argument is not used).
    void changeCurrentChef(Chef* unused);
    Chef* getCurrentChef() const { return _currentChef; }
    Chef* getOtherChef() const { return _otherChef; }
    DressUp* getDressUp() const { return _dressUp.get(); }

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

private:
    bool onLayerTouchBegin(Node* node, GXTouchEvent* event);
    bool onLayerWillMoveTo(Node* node, GXTouchEvent* event);
    void onLayerTouchEnded(Node* node, GXTouchEvent* event);
    void onChefTouchClick(Node* node, GXTouchEvent* event);
    void onBookClick(Node* node, GXTouchEvent* event);
    void placeChefsFront();

    GXLayerJson* _layout = nullptr;
    std::function<void()> _changeCallback;
    std::unique_ptr<DressUp> _dressUp;
    GXLayer* _wardrobe = nullptr;
    Chef* _currentChef = nullptr;
    Chef* _otherChef = nullptr;
    int _baseZ = 0;
    bool _nextIsChange01 = true;
    float _touchTime = 0;
    GXLayer* _namePanel = nullptr;
    GXLayer* _bookLayer = nullptr;
    float _openX = 0;
    Vec2 _secondNamePlace;
    GXSprite* _front = nullptr;
    GXSkeletonAnimation* _bookButton = nullptr;
    GXSprite* _swipeHint = nullptr;
    bool _chefReady = false;
};

}  // namespace marevo
