// M032: decorating the drink. The filled cup stands on the screen; the child drags a straw, an umbrella or a slice
// of fruit from the tray onto it, and the decorated drink is photographed as the dish's picture.
#pragma once

#include "minigames/base/exchange.h"
#include "minigames/base/m_base.h"
#include "minigames/base/scene_hooks.h"

#include <array>
#include <string>

namespace marevo {

class GXLayer;
class GXSprite;
struct GXTouchEvent;

/// Decorating the drink cup: one decoration at a time goes on the cup, a second replaces the first; the swap button
/// turns the tray between its two boards of three. It adds no points.
class M032 final : public MBase, public DishCapture, public SlaverTray {
public:
    static constexpr int kItems = 6;
    static constexpr int kSlots = 3;
    static constexpr int kCups = 5;

    static M032* create(eGameType gameType);
    explicit M032(eGameType gameType);

    GXLayerJson* getLayerJson() override { return _layerJson; }
    void initGame() override;
    void beginGame() override { MBase::beginGame(); }
    void nextSetp() override;
    void endGame() override;
    void transition_1_in(float seconds) override;

    /// The cup chosen in the earlier steps and what it plays as it fills; an empty name leaves it as it is, for a
    /// drink that the scene pours into the cup itself.
    void setCupTypeAndColor(int cup, const std::string& animation);
    void moveInSlaverLayer(float seconds) override;
    std::string getCaptureFullPath() override { return _captureFullPath; }

    bool onFoodTouchAble(Node* node, GXTouchEvent* event);
    bool onFoodWillMoveTo(Node* node, GXTouchEvent* event);
    void onFoodTouchEnded(Node* node, GXTouchEvent* event);
    void onExchangeButtonClick(void* stage);
    void captureGameScreen();

    GXLayer* getTray() const { return _tray; }
    GXLayer* getCupLayer() const { return _cupLayer; }
    Node* getPlacedDecoration() const { return _placed; }
    const std::array<GXSprite*, kItems>& getItems() const { return _items; }
    bool isTouchOn() const { return _touchOn; }
    int getCupIndex() const { return _cupIndex; }

private:
    void initSalverLayer();
    /// The dragged item's copy, null while the item lies on the tray.
    Node* copyOf(GXSprite* item) const;
    void flyBack(GXSprite* item);
    void putOnCup(GXSprite* item);
    void returnToTray(GXSprite* item);
    void showBoard(int board);

    GXLayer* _tray = nullptr;
    Exchange* _exchange = nullptr;
    GXLayer* _captureArea = nullptr;
    int _cupIndex = 0;
    std::string _juiceAnimation = "aniJuice_red";
    GXLayer* _cupLayer = nullptr;
    std::array<Node*, kSlots> _slots{};
    std::array<GXSprite*, kItems> _items{};
    std::array<Node*, kItems> _cupPlaces{};
    Node* _placed = nullptr;
    std::string _captureFullPath;
    bool _touchOn = false;
    bool _nextAsked = false;
    bool _finishing = false;
};

}  // namespace marevo
