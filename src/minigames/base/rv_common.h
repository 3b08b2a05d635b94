// RVCommon: what several mini-games do alike: the coverage grid over a piece of food, drawing a node into a picture,
// sliding item trays in and out, the board switch of the swap button, and the moving finger hint.
#pragma once

#include "engine/actions/basic_actions.h"
#include "engine/io/image.h"
#include "framework/nodes/gx_layer.h"

#include <vector>

namespace marevo {

/// A coverage grid's cell values.
enum eBubbleCell { kCellOutside = -1, kCellFresh = 0, kCellWorked = 1 };

class RVCommon {
public:
    static constexpr int kTagFingerTip = 20160601;
    static constexpr int kTagFingerTipDelay = 20160602;

    /// Cell i is column i mod cols from the left, row i div cols from the bottom; a cell whose centre is (nearly)
    /// transparent is outside the food. The node is left visible or not as asked.
    static void initBubble(Node* node, int cols, int rows, std::vector<int>& grid, bool visible);
    /// The index of the grid cell under a point of the world, or -1 when the point lies beside the node's content
    /// (a point on its right or top edge lies beside it too).
    static int cellAt(Node* node, int cols, int rows, Vec2 world);
    /// The node drawn at the given scale into a picture of its size (top row first).
    static Image createImageFromNode(Node* node, Size scale);
    /// After the delay, a whoosh, then the tray's move home with a small overshoot, then `done`.
    static void moveInSlaverLayer(GXLayer* tray, float delay, float seconds, CallFunc* done);
    /// After the delay, a whoosh, then the tray's wind-up move to `target`, then `done`.
    static void moveOutSlaverLayer(GXLayer* tray, Vec2 target, float delay, float seconds, CallFunc* done);
    /// The tray leaves to `out`, `middle` swaps the items, the tray comes home, then `end`.
    static void changeBoardKind(GXLayer* tray, Vec2 out, CallFunc* middle, CallFunc* end);
    /// A finger that strokes from `from` to `to`, `count` times (3 below 1), for ever with a pause when asked.
    static void playFingerTip(Node* node, Vec2 from, Vec2 to, float delay, float pause, bool forever, int count);
    static void stopFingerTip(Node* node);
};

}  // namespace marevo
