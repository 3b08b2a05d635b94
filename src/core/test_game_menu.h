// TestGameMenu: the developer's shortcut to every page, in builds with DEBUG_APP.
#pragma once

#include "core/game_types.h"
#include "framework/nodes/gx_layer.h"

namespace marevo {

class Ref;

/// Lists the 35 dishes, five to a row, then the restaurant and the opening, and jumps to the one chosen through the
/// loading scene, with the dish id as the datum of a recipe page.
class TestGameMenu final : public GXLayer {
public:
    static constexpr const char* kTitle = "Test Menu";
    static constexpr float kTitleSize = 28;
    static constexpr float kItemSize = 25;
    static constexpr int kItemsPerRow = 5;
    static constexpr float kColumnWidth = 200;
    static constexpr float kRowHeight = 50;

    /// Opens the menu over the running scene in a dialog that removes itself when closed.
    static void show();
    static TestGameMenu* create();
    bool init() override;

    static void onMenuItemClick(Ref* sender, GameNumber number, void* datum);
    static void onMenuItemBackClick(Ref* sender);
};

}  // namespace marevo
