// M034: choosing the salad. A board of three ingredients slides in beside a glass bowl with three places; the child
// drags an ingredient into each place, and the swap button turns the board to three others.
#pragma once

#include "minigames/base/m_base.h"

#include <array>
#include <vector>

namespace marevo {

class Exchange;
class GXLayer;
class GXSprite;
struct GXTouchEvent;

/// Choosing three salad ingredients for the bowl. A dropped ingredient flies to its own spot in the place it met; one
/// dropped on a full place trades with the one there, which goes back to the board. The scene's next button shows
/// while the bowl is full; when it is pressed the choice goes to the scene. No points.
class M034 : public MBase {
public:
    static constexpr int kBoards = 2;
    static constexpr int kCells = 3;
    static constexpr int kPlaces = 3;

    static M034* create(eGameType gameType);
    explicit M034(eGameType gameType);

    bool init() override;
    void beginGame() override;
    /// The scene's next button: the board leaves, and the choice goes to the scene. Only the first press counts.
    void nextSetp() override;

    void initFoodIndex();
    void initJson();
    void initBoard();
    void initExchange();
    /// Shows the board's cells, and tells the scene whether the bowl is full.
    void resetBoardItem();
    void decoSuccess(GXSprite* cell, GXSprite* place);
    void registerNewWareSprite(GXSprite* piece, GXSprite* place);
    void onExchangeButtonClick(void* stage);
    void exchangeBoard();
    void boardRunOutAction();
    void boardRunInAction();
    void moduleFinish();

    bool onScrollItemTouchAble(Node* node, GXTouchEvent* event);
    bool onScrollItemWillMoveTo(Node* node, GXTouchEvent* event);
    void onScrollItemTouchEnded(Node* node, GXTouchEvent* event);

    /// The ingredients in the bowl, board 1's cells first.
    const std::vector<int>& getChosen() const { return _chosen; }
    /// The ingredient of a board (1 or 2) and cell (1 to 3).
    int ingredientAt(int board, int cell) const { return _table[slot(board)][slot(cell)]; }
    bool isUsed(int board, int cell) const { return _used[slot(board)][slot(cell)]; }
    int getBoardShown() const { return _boardShown; }
    bool isTouchOn() const { return _touchOn; }
    GXLayer* getBoard() const { return _board; }
    GXSprite* getPlace(int place) const { return _places[slot(place)]; }
    GXSprite* getCell(int cell) const { return _cells[slot(cell)]; }

private:
    static size_t slot(int number) { return static_cast<size_t>(number - 1); }
    GXSprite* modeOf(Node* modes, int ingredient) const;
    /// The piece in a place, or null.
    static GXSprite* pieceIn(GXSprite* place);

    GXSprite* _foodMode = nullptr;
    GXSprite* _wareMode = nullptr;
    GXLayer* _board = nullptr;
    Exchange* _exchange = nullptr;
    int _boardShown = 1;
    std::array<std::array<bool, kCells>, kBoards> _used{};
    std::array<std::array<int, kCells>, kBoards> _table{};
    std::vector<int> _chosen;
    bool _touchOn = false;
    bool _finishing = false;
    std::array<GXSprite*, kCells> _cells{};
    // A place keeps the piece lying in it as its user object; the piece keeps nothing of its place, so that the two
    // never hold each other alive.
    std::array<GXSprite*, kPlaces> _places{};
};

}  // namespace marevo
