// M018: decorating shells and fish. Three grilled shells (or three fish) lie on a plate; the child drags garnishes
// from a board of two pages onto them, where a hint circle shows the next place. The nearer the drop, the more
// points; when every place has had a garnish, the plate is photographed for the dish.
#pragma once

#include "minigames/base/m_base.h"

#include <vector>

namespace marevo {

class Exchange;
class GXLayer;
class GXSprite;
struct GXTouchEvent;

/// Decorating: drag garnishes from the board onto the food. A drop on the food scores 10 within 30 px of the hinted
/// place, 8 within 55 px, else 6; a drop beside it goes back. The swap button turns the board's page.
class M018 : public MBase {
public:
    static M018* create(eGameType gameType);
    explicit M018(eGameType gameType);

    /// Builds the whole game, hidden until it begins; false when its layout cannot be read.
    bool init(eGameType gameType);
    void beginGame() override;
    void nextSetp() override {}

    bool onScrollItemTouchAble(Node* node, GXTouchEvent* event);
    bool onScrollItemWillMoveTo(Node* node, GXTouchEvent* event);
    void onScrollItemTouchEnded(Node* node, GXTouchEvent* event);
    void onExchangeButtonClick(void* stage);

    int getPlateKind() const { return _plateKind; }
    int getPage() const { return _page; }
    int getHintIndex() const { return _hintIndex; }
    int getScoreSum() const { return _scoreSum; }
    bool isReady() const { return _ready; }
    const std::vector<Node*>& getPlaces() const { return _places; }
    Node* getHintTarget() const { return _hintTarget; }
    GXSprite* getHintCircle() const { return _hintCircle; }
    GXLayer* getBoard() const { return _board; }
    GXLayer* getPlate() const { return _plate; }

private:
    /// The layout with its board, wares and plate; false when the layout file cannot be read.
    bool initJson();
    void initScroll();
    void initPlanate();
    void initExchange();
    void updateDecoItem();
    void boardRunInAction();
    void boardRunOutAction();
    void updateHintPosition();
    bool checkIsOnFood(Vec2 world) const;
    void setDecoPositionRight(GXSprite* item, Vec2 world);
    void moduleFinish();

    int _plateKind = 1;
    GXLayer* _board = nullptr;
    int _page = 1;
    int _hintIndex = 0;
    std::vector<Node*> _places;
    std::vector<int> _placeOrder;
    GXSprite* _hintCircle = nullptr;
    Node* _hintTarget = nullptr;
    Exchange* _exchange = nullptr;
    GXLayer* _finishLayer = nullptr;
    GXLayer* _plate = nullptr;
    std::vector<GXSprite*> _foods;
    int _scoreSum = 0;
    bool _ready = false;
};

}  // namespace marevo
