// Page: the page of one dish over the restaurant, a scroll that unrolls to show the dish's photograph, its name, its
// ingredients and, when opened from the guest menu, the button that goes to the kitchen.
#pragma once

#include "core/game_types.h"
#include "framework/nodes/gx_layer.h"

namespace marevo {

class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;
struct GXTouchEvent;

/// The first time a dish's page is opened the scroll lies rolled under a flower, and the child taps it open; that
/// marks the page as shown and clears the dish's "new" mark in the menu or book it was opened from. Later openings
/// unroll at once. The start button comes only when the page was opened to cook and the dish is not locked.
class Page final : public GXLayer {
public:
    static constexpr const char* kLayoutFile = "game/json/p101_book_02.json";

    static Page* create();
    bool init() override;

    /// Opens the page of a dish; `opener` is the guest menu (`fromMenu`) or the book, whose "new" mark the first
    /// opening refreshes.
    void pageIn(int family, int variant, bool showStart, bool fromMenu, void* opener);
    /// The opening sequence: the scroll unrolls, the photograph and the pin come in, then the start button.
    void pageIn(bool showStart);
    /// Hidden, once the opening sequence has finished.
    void pageOut();
    void reset();
    void showFlowerAnimation(bool showStart);
    void refreshButtonState(bool, bool showStart);
    void refreshNew();

    void onBeginTouchClick(Node* node, GXTouchEvent* event);
    void onOpenTouchClick(Node* node, GXTouchEvent* event);
    void onPageBGTouchClick(Node* node, GXTouchEvent* event);

    eGameType getGameType() const { return _gameType; }
    bool isPageIn() const { return _pageIn; }
    GXLayerJson* getLayout() const { return _layout; }

private:
    /// The node that holds a dish's name and ingredients ("p010_001" for dish 10).
    Node* dishNode(eGameType dish) const;

    void* _opener = nullptr;
    GXLayerJson* _layout = nullptr;
    GXSprite* _start = nullptr;
    GXSkeletonAnimation* _scroll = nullptr;
    GXSkeletonAnimation* _flower = nullptr;
    GXSkeletonAnimation* _pin = nullptr;
    GXLayer* _picture = nullptr;
    Node* _hint = nullptr;
    int _family = 0;
    int _variant = 0;
    bool _fromMenu = false;
    bool _showStart = false;
    bool _pageIn = false;
    eGameType _gameType = -1;
};

}  // namespace marevo
