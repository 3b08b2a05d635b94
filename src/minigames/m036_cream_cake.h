// M036: cream and cake cutting. The child spreads cream over the sponge cake with a finger, trims its four sides with
// the knife, and lifts the cake out in three slices with the cake server.
#pragma once

#include "minigames/base/m_base.h"

#include <array>
#include <cstdint>
#include <vector>

namespace marevo {

class GXCanvas;
class GXLayer;
class GXSprite;
class RenderTexture;
class Texture;
struct GXTouchEvent;

/// Cream and cake cutting. Dragging over the poured cream leaves dabs of cream, one every 50 ms at most, on the parts
/// of the cake that the coverage grid holds; when the cream, counted by pixels, reaches 97.9 % of the hint square's
/// area, the cake is baked into four pictures and a knife slides in for each of the four cuts along the square's
/// sides; each cut-off side drifts away and fades. Then the cake server comes in and lifts three slices off, rising
/// less than 20 px a move. Adds no points; raises the completion after the third slice.
class M036 : public MBase {
public:
    static constexpr int kGridColumns = 15;
    static constexpr int kGridRows = 12;
    static constexpr int kCuts = 4;
    static constexpr int kPieces = 3;
    static constexpr int kTextures = 4;

    /// Null when the game cannot be made.
    static M036* create(eGameType gameType);
    explicit M036(eGameType gameType);

    void initGame() override;
    void beginGame() override;
    void nextSetp() override {}
    void endGame() override {}

    /// How many entries of the list equal the value.
    static int getArrayNumberCount(const std::vector<int>& list, int value);

    bool onScenceTouchAble(Node* node, GXTouchEvent* event);
    bool onScenceWillMoveTo(Node* node, GXTouchEvent* event);
    void onScenceTouchEnded(Node* node, GXTouchEvent* event);

    bool isInputAllowed() const { return _inputAllowed; }
    const std::vector<int>& getGrid() const { return _grid; }
    int getBubbleCount() const;
    /// 0, 2, 4 and 6 while the cuts go on, 8 after the last.
    int getCutIndex() const { return _cutIndex; }
    int getScraped() const { return _scraped; }
    RenderTexture* getTexture(int index) const { return _textures[static_cast<size_t>(index)]; }

private:
    /// The dish's pictures, the grid, the bubble layer, the cut picture with its textures, and the cake server.
    bool initData();
    void initSyrupRender();
    void initScraper();
    void initCutLayer();

    // Cream.
    void addBubble(Vec2 world, int64_t now);
    /// The cream alone, drawn afresh into the first texture, counted by pixels.
    int countCream();
    void creamDone();
    /// The cake with its cream, drawn afresh into a texture.
    void bakeInto(RenderTexture* texture);

    // Cuts.
    void moveInCut();
    bool onCutTouchAble(Node* node, GXTouchEvent* event);
    bool onCutWillMoveTo(Node* node, GXTouchEvent* event);
    void cut();
    /// Splits the side beyond the cut into a texture of its own that drifts off and fades.
    void splitCake(int cut);
    /// Clears a rectangle of a texture, in the texture's pixels.
    void erase(RenderTexture* texture, const Rect& rect);

    // Scraping.
    bool onScraperTouchAble(Node* node, GXTouchEvent* event);
    bool onScraperWillMoveTo(Node* node, GXTouchEvent* event);
    void onScraperTouchEnded(Node* node, GXTouchEvent* event);
    void takePiece(float share);
    void carryPiece();
    /// The middle of the server's edge, in the canvas's pixels.
    Vec2 scraperEdgeInCanvas() const;
    Vec2 layoutPoint(Vec2 world) const;

    bool _ready = false;
    bool _inputAllowed = false;
    bool _inCream = false;
    bool _leftCream = false;
    int64_t _leftAt = 0;

    Node* _hintCube = nullptr;
    GXSprite* _board = nullptr;
    GXSprite* _syrup = nullptr;
    GXSprite* _pieceTemplate = nullptr;
    std::vector<int> _grid;
    int _gridSize = 0;
    Texture* _bubblePicture = nullptr;
    GXLayer* _bubbleLayer = nullptr;
    int _bubbleZ = 0;
    int64_t _lastBubbleTime = 0;
    Vec2 _lastBubblePoint;

    GXSprite* _cutPicture = nullptr;
    std::array<RenderTexture*, kTextures> _textures{};
    GXCanvas* _canvas = nullptr;
    /// What is left of the cake in the first texture, in its pixels.
    Rect _left;

    std::array<GXSprite*, 2 * kCuts> _cutMarkers{};
    int _cutIndex = 0;

    GXLayer* _scraperLayer = nullptr;
    GXSprite* _scraperIdle = nullptr;
    GXSprite* _scraperHeld = nullptr;
    Node* _scraperEdge = nullptr;
    Node* _touchLayer = nullptr;
    std::array<GXSprite*, kPieces> _pieces{};
    int _scraped = 0;
    Vec2 _scraperLast;
    Vec2 _strokeLast;
};

}  // namespace marevo
