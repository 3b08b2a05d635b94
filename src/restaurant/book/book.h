// Book: the recipe book of the restaurant, seven tabs of five dish polaroids, from which any dish's page is looked at
// and the caps of newly unlocked dishes are lifted.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <array>

namespace marevo {

class GXLayerJson;
class GXSprite;
struct GXTouchEvent;

/// The book lies on the restaurant layer, hidden, until the book button opens it on its first tab. Each tab is a dish
/// family; its page shows the family's five dishes as they stand in the saved records: cooked with their grade
/// badge, available, newly unlocked under a shining cap, or locked under a cap with a padlock. A tap on a picture
/// opens the dish's page without its start button; the first tap on a newly unlocked dish only lifts its cap.
class Book final : public GXLayer {
public:
    static constexpr const char* kLayoutFile = "game/json/p101_book.json";
    static constexpr int kFamilies = 7;
    static constexpr int kDishesPerFamily = 5;

    static Book* create();
    bool init() override;

    /// Opens on the first tab; closing runs the layout's "bookOut" and then tells the restaurant manager.
    void moveIn();
    void moveOut();
    /// Shows the page of the tab (0 to 6) and draws its pictures again; nothing when it is the current tab.
    void changeTableState(int tab);
    /// Draws one picture from its dish's saved record; a dish without a record keeps the drawing it had.
    void refreshIconState(GXLayer* picture, int tab, int variant);
    /// The picture's "new" mark while the dish's page has not been shown.
    void refreshNew(int family, int variant);
    /// Draws every picture of the current tab again.
    void changeState();

    void onTableTouchClick(Node* node, GXTouchEvent* event);
    bool onIconTouchBegin(Node* node, GXTouchEvent* event);
    bool onIconTouchMove(Node* node, GXTouchEvent* event);
    void onIconTouchEnd(Node* node, GXTouchEvent* event);
    void onBookBGTouchClick(Node* node, GXTouchEvent* event);

    int getCurrentTab() const { return _currentTab; }
    GXLayer* getPicture(int tab, int variant) const { return _pictures[tab][variant]; }

private:
    GXLayerJson* _layout = nullptr;
    std::array<GXSprite*, kFamilies> _tabs{};
    std::array<GXSprite*, kFamilies> _selectedTabs{};
    std::array<GXLayer*, kFamilies> _pages{};
    std::array<std::array<GXLayer*, kDishesPerFamily>, kFamilies> _pictures{};
    int _currentTab = -1;
};

}  // namespace marevo
