// M028: crushing chocolate. Eight pieces lie on a tray, and each takes three knocks to crumble.
#pragma once

#include "minigames/base/clock.h"
#include "minigames/base/m_base.h"

#include <vector>

namespace marevo {

class GXSprite;
struct GXTouchEvent;

/// Crushing chocolate for the chocolate drink: every tap on a piece knocks it, shaking the tray, puffing cocoa dust
/// and showing the piece more crushed; after its third knock a piece takes no more. A clock of two turns, started at
/// the first touch, decides the score when the last piece has crumbled.
class M028 : public MBase {
public:
    static constexpr int kKnocks = 3;

    static M028* create(eGameType gameType);
    explicit M028(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override;

    /// Takes the dish's pieces and gives each its touch callbacks.
    void initLayer();
    bool onFoodTouchAble(Node* node, GXTouchEvent* event);
    bool onFoodWillMoveTo(Node* node, GXTouchEvent* event);
    void onFoodTouchEnded(Node* node, GXTouchEvent* event);
    bool isCompleteAllFoodKnock() const;

    const std::vector<GXSprite*>& getPieces() const { return _pieces; }
    Clock* getClock() const { return _clock; }
    bool isTouchOn() const { return _touchOn; }

private:
    void addGameScore();

    GXLayer* _tray = nullptr;
    Node* _pieceLayer = nullptr;
    Clock* _clock = nullptr;
    std::vector<GXSprite*> _pieces;
    bool _touchOn = true;
    bool _clockWaiting = true;
};

}  // namespace marevo
