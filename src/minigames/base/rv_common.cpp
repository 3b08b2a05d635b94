/*
 * Maps a node's picture onto a grid of cells and builds the action sequences that move trays and
 * the finger hint. initBubble fills the grid from drawn pixels, and cellAt turns a world point
 * into an index of such a grid, so both need the same node and the same column and row counts. The
 * tray and finger functions keep no state here: what runs lives as actions on the node, and two
 * tags let stopFingerTip find the hint again.
 */
#include "minigames/base/rv_common.h"

#include "core/game_utils.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/progress_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "minigames/base/mg_widget.h"

#include <cmath>

namespace marevo {
namespace {

constexpr const char* kWhoosh = "Common:001";
constexpr float kWhooshDelay = 0.3f;
// A centre pixel with this alpha or less lies outside the food.
constexpr float kOutsideAlpha = 50;
constexpr float kBoardMoveTime = 0.5f;
constexpr float kBoardPause = 0.5f;
constexpr float kFingerFade = 0.2f;
constexpr float kFingerStroke = 1;
constexpr int kDefaultStrokes = 3;

FiniteTimeAction* whoosh() {
    return CallFunc::create([] { playSoundKey(kWhoosh, kWhooshDelay); });
}

// A null callback stands for an empty one.
FiniteTimeAction* orNothing(CallFunc* callback) {
    return callback ? static_cast<FiniteTimeAction*>(callback) : CallFunc::create(nullptr);
}

}  // namespace

Image RVCommon::createImageFromNode(Node* node, Size scale) {
    return GameUtils::drawNodeAlone(node, node->getBoundingBox().size, scale);
}

void RVCommon::initBubble(Node* node, int cols, int rows, std::vector<int>& grid, bool visible) {
    // Shown and fully opaque for the drawing, since a faded node could leave centre alphas of 50
    // or less and lose its cells. The opacity stays at 255 afterwards.
    node->setVisible(true);
    node->setOpacity(255);
    grid.clear();
    const Rect box = node->getBoundingBox();
    const float cellWidth = box.size.width / static_cast<float>(cols);
    const float cellHeight = box.size.height / static_cast<float>(rows);
    // Drawn at the node's own scale so that the cell centres, taken from the bounding box, fall on
    // its pixels. With a 400 by 300 box and 8 by 6 cells, cell 9 is column 1, row 1, centre (75,
    // 75).
    const Image image = createImageFromNode(node, Size(node->getScaleX(), node->getScaleY()));
    for (int i = 0; i < cols * rows; ++i) {
        const Vec2 centre(static_cast<float>(i % cols) * cellWidth + cellWidth / 2,
                          static_cast<float>(i / cols) * cellHeight + cellHeight / 2);
        // A point outside the picture counts as food.
        grid.push_back(GameUtils::isTransparentPoint(image, centre, kOutsideAlpha) == 1 ? kCellOutside : kCellFresh);
    }
    node->setVisible(visible);
}

int RVCommon::cellAt(Node* node, int cols, int rows, Vec2 world) {
    const Vec2 local = node->convertToNodeSpace(world);
    const Size size = node->getContentSize();
    // Negative offsets are refused first, because the casts below cut towards zero and would put
    // -0.5 into column 0. On a 400 by 300 node with 8 by 6 cells, the point (120, 260) gives 2 + 5
    // * 8 = 42.
    if (local.x < 0 || local.y < 0 || cols <= 0 || rows <= 0) return -1;
    const int column = static_cast<int>(local.x / (size.width / static_cast<float>(cols)));
    const int row = static_cast<int>(local.y / (size.height / static_cast<float>(rows)));
    return column < cols && row < rows ? column + row * cols : -1;
}

void RVCommon::moveInSlaverLayer(GXLayer* tray, float delay, float seconds, CallFunc* done) {
    if (!tray) return;
    tray->runAction(Sequence::create({DelayTime::create(delay), whoosh(),
                                      Ease::create(MoveTo::create(seconds, tray->getSavedPosition()), Easing::BackOut),
                                      orNothing(done)}));
}

void RVCommon::moveOutSlaverLayer(GXLayer* tray, Vec2 target, float delay, float seconds, CallFunc* done) {
    if (!tray) return;
    tray->runAction(Sequence::create({DelayTime::create(delay), whoosh(),
                                      Ease::create(MoveTo::create(seconds, target), Easing::BackIn), orNothing(done)}));
}

void RVCommon::changeBoardKind(GXLayer* tray, Vec2 out, CallFunc* middle, CallFunc* end) {
    if (!tray) return;
    // The home position is read now, as the sequence is built; saving another one during the move
    // does not change where the tray returns.
    tray->runAction(Sequence::create({
        whoosh(),
        Ease::create(MoveTo::create(kBoardMoveTime, out), Easing::BackIn),
        orNothing(middle),
        DelayTime::create(kBoardPause),
        whoosh(),
        Ease::create(MoveTo::create(kBoardMoveTime, tray->getSavedPosition()), Easing::BackOut),
        orNothing(end),
    }));
}

void RVCommon::playFingerTip(Node* node, Vec2 from, Vec2 to, float delay, float pause, bool forever, int count) {
    stopFingerTip(node);
    if (!node) return;
    auto* stroke = Sequence::create({Place::create(from), FadeTo::create(kFingerFade, 255),
                                     Ease::create(MoveTo::create(kFingerStroke, to), Easing::QuadOut),
                                     FadeTo::create(kFingerFade, 0)});
    // One stroke lasts 0.2 + 1 + 0.2 = 1.4 s, so the default three take 4.2 s. With `forever` the
    // pause follows each such group, not each stroke.
    auto* strokes = Repeat::create(stroke, static_cast<unsigned>(count < 1 ? kDefaultStrokes : count));
    node->setOpacity(0);
    Action* hint =
        forever ? static_cast<Action*>(RepeatForever::create(Sequence::create({strokes, DelayTime::create(pause)})))
                : static_cast<Action*>(strokes);
    hint->setTag(kTagFingerTip);
    if (delay <= 0) {
        node->runAction(hint);
        return;
    }
    // Nothing runs the hint until the wait is over, so the callback holds a reference that keeps
    // it alive till then.
    RefPtr<Action> held(hint);
    auto* wait =
        Sequence::create({DelayTime::create(delay), CallFunc::create([node, held] { node->runAction(held.get()); })});
    wait->setTag(kTagFingerTipDelay);
    node->runAction(wait);
}

void RVCommon::stopFingerTip(Node* node) {
    if (!node) return;
    node->stopActionByTag(kTagFingerTipDelay);
    // A hint still waiting has its node at opacity 0 already, and a node without a hint keeps its
    // opacity.
    if (node->getActionByTag(kTagFingerTip)) {
        node->stopActionByTag(kTagFingerTip);
        node->setOpacity(0);
    }
}

}  // namespace marevo
