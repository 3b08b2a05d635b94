// Cutting the creamed cake: four knives along the sides of the hint square, then the cake server lifting three slices.
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "framework/canvas/gx_canvas.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/rv_render.h"
#include "minigames/m036_cream_cake.h"

#include <algorithm>

namespace marevo {
namespace {

constexpr float kCutSlideIn = 0.5f;
// 204 of 255 is 80 percent opacity, so the goal shows fainter than the knife that has to reach it.
constexpr uint8_t kGoalOpacity = 204;
// A knife is at its mark when it lies there to within rounding.
constexpr float kAtMark = 0.01f;

// A cut-off side moves a little away, waits, then drifts on while it fades.
constexpr float kSplitStep = 5;
constexpr float kSplitStepTime = 0.2f;
constexpr float kSplitWait = 0.5f;
constexpr float kSplitDrift = 20;
constexpr float kSplitFade = 1;
// Up, down, left, right: where the side beyond each cut goes.
constexpr Vec2 kSplitWay[M036::kCuts] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Counted from the last cut. The side cut off last needs 0.2 + 0.5 + 1 = 1.7 seconds to move, wait
// and fade, so it is gone before the server starts to slide in at 2.
constexpr float kScraperAfterCuts = 2;
constexpr float kScraperSlideIn = 0.5f;
// The server takes a slice when cake lies under more than this share of its edge.
constexpr float kTakesSlice = 0.4f;
// A loaded server refuses to rise this far in one move: the slice would break.
constexpr float kMostRise = 20;
// The server's state is kept as the tag of _scraperLayer: one of these two values, switched by
// takePiece and carryPiece.
constexpr int kEmpty = 0;
constexpr int kLoaded = 1;

// Runs the queued draw commands at once instead of leaving them for the end of the frame.
void drawNow() { Director::instance().getRenderer().render(); }

}  // namespace

// _cutMarkers holds pairs: the knife at an even index, its goal right after it. _cutIndex
// therefore moves in steps of two and has to be below 2 * kCuts here. Touch stays off until the
// slide ends, so a knife can't be dragged while the action is still moving it.
void M036::moveInCut() {
    GXSprite* marker = _cutMarkers[static_cast<size_t>(_cutIndex)];
    GXSprite* goal = _cutMarkers[static_cast<size_t>(_cutIndex + 1)];
    marker->setVisible(true);
    marker->runAction(
        Sequence::create({Ease::create(MoveTo::create(kCutSlideIn, marker->getSavedPosition()), Easing::BackOut),
                          CallFunc::create([this, marker, goal] {
                              _inputAllowed = true;
                              marker->setEnabled(true, true);
                              goal->setVisible(true);
                              goal->setOpacity(kGoalOpacity);
                          })}));
}

bool M036::onCutTouchAble(Node* node, GXTouchEvent* /*event*/) {
    // The range test comes before the lookup, since _cutIndex ends at 2 * kCuts, one past the last
    // marker.
    return _inputAllowed && _cutIndex < 2 * kCuts && node == _cutMarkers[static_cast<size_t>(_cutIndex)];
}

bool M036::onCutWillMoveTo(Node* node, GXTouchEvent* event) {
    if (!_inputAllowed || _cutIndex >= 2 * kCuts || node != _cutMarkers[static_cast<size_t>(_cutIndex)]) return false;
    const Vec2 mark = _cutMarkers[static_cast<size_t>(_cutIndex + 1)]->getSavedPosition();
    if (event->location.distance(mark) > kAtMark) return true;
    // The touch may be off by up to kAtMark, so the knife is put exactly on the mark. The move is
    // then refused, because cut() has already retired this knife.
    node->setPosition(mark);
    cut();
    return false;
}

void M036::cut() {
    GXSprite* marker = _cutMarkers[static_cast<size_t>(_cutIndex)];
    marker->setEnabled(false, true);
    // Blocks input between two cuts; the end of the next knife's slide in moveInCut allows it
    // again.
    _inputAllowed = false;
    Interaction::hideWithEndFunc(marker, kHideFadeOut, nullptr);
    _cutMarkers[static_cast<size_t>(_cutIndex + 1)]->setVisible(false);
    // Two markers make one cut: index 4 gives cut 2, the left side. This has to run before
    // _cutIndex advances.
    splitCake(_cutIndex / 2);
    _cutIndex += 2;
    if (_cutIndex < 2 * kCuts) {
        moveInCut();
        return;
    }
    // No knife is left to turn input back on, and the server's handlers test the same flag. The
    // knives stay barred because _cutIndex is now past the end.
    _inputAllowed = true;
    _scraperLayer->runAction(Sequence::create(
        {DelayTime::create(kScraperAfterCuts),
         Ease::create(MoveTo::create(kScraperSlideIn, _scraperLayer->getSavedPosition()), Easing::BackOut),
         CallFunc::create([this] { _scraperLayer->setEnabled(true, true); })}));
}

// Takes the strip beyond one side of the hint square off the cake and lets it drift away.
// Rectangles here are in the texture's own coordinates, hence the subtraction of the frame's
// corner. _left has to hold what the earlier cuts left over, so the cuts must come in the order
// up, down, left, right.
void M036::splitCake(int cut) {
    RenderTexture* first = _textures[0];
    const Rect frame = first->getBoundingBox();
    const Rect hint = _hintCube->getBoundingBox();
    const float width = frame.size.width, height = frame.size.height;
    const float top = hint.maxY() - frame.minY(), bottom = hint.minY() - frame.minY();
    const float left = hint.minX() - frame.minX(), right = hint.maxX() - frame.minX();
    const Rect beyond[kCuts] = {Rect(0, top, width, height - top), Rect(0, 0, width, bottom), Rect(0, 0, left, height),
                                Rect(right, 0, width - right, height)};
    // Example: in a 400 by 300 texture with the hint square from (100, 50) to (300, 250), the left
    // cut has the strip x 0 to 100 over the full height. The first two cuts left only y 50 to 250,
    // so the side is x 0 to 100, y 50 to 250.
    const Rect& away = beyond[cut];
    // The side that comes off: what is left of the cake beyond the cut.
    const float x0 = std::max(away.minX(), _left.minX()), x1 = std::min(away.maxX(), _left.maxX());
    const float y0 = std::max(away.minY(), _left.minY()), y1 = std::min(away.maxY(), _left.maxY());

    // The first texture keeps the cake; the others take the sides in turn, the first of them again for the fourth.
    RenderTexture* side = _textures[static_cast<size_t>(1 + cut % (kTextures - 1))];
    // A texture used before has drifted 25 units and faded out, and its old sequence would end by
    // hiding it. Stop that, then restore position and opacity before baking the cake into it
    // again.
    side->stopAllActions();
    side->setPosition(first->getPosition());
    side->setOpacity(255);
    bakeInto(side);
    for (const Rect& outside : {Rect(0, 0, x0, height), Rect(x1, 0, width - x1, height), Rect(0, 0, width, y0),
                                Rect(0, y1, width, height - y1)})
        erase(side, outside);
    erase(first, away);
    // What stays is the hint square's part, trimmed by every cut so far.
    const float keptLeft = cut >= 2 ? left : 0, keptRight = cut >= 3 ? right : width;
    const float keptBottom = cut >= 1 ? bottom : 0;
    _left = Rect(keptLeft, keptBottom, keptRight - keptLeft, top - keptBottom);

    const Vec2 way = kSplitWay[cut];
    side->setVisible(true);
    side->runAction(
        Sequence::create({MoveBy::create(kSplitStepTime, way * kSplitStep), DelayTime::create(kSplitWait),
                          Spawn::create({Ease::create(MoveBy::create(kSplitFade, way * kSplitDrift), Easing::QuadIn),
                                         Ease::create(FadeOut::create(kSplitFade), Easing::QuadIn)}),
                          Hide::create()}));
}

// Stretches the one shared picture over the rectangle and draws it into the texture. Empty
// rectangles are normal: a side touching the texture's border leaves nothing to clear there.
void M036::erase(RenderTexture* texture, const Rect& rect) {
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    const Size picture = _cutPicture->getContentSize();
    _cutPicture->setScale(rect.size.width / picture.width, rect.size.height / picture.height);
    texture->begin();
    RVRender::visitNode(_cutPicture, rect.center());
    texture->end();
    // Draw before the scale is reset, as the next call stretches the same picture differently.
    drawNow();
    _cutPicture->setScale(1);
}

bool M036::onScraperTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_inputAllowed || _scraped >= kPieces) return false;
    if (_scraperIdle) _scraperIdle->setVisible(false);
    if (_scraperHeld) _scraperHeld->setVisible(true);
    _scraperLast = _scraperLayer->getPosition();
    return true;
}

// An empty server can pick up a slice only while rising; a loaded one carries its slice along. The
// rise is measured before the layer moves, and the overlap tests after it, at the new place.
bool M036::onScraperWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_inputAllowed || _scraped >= kPieces) return false;
    const Vec2 to = event->location;
    const float rise = to.y - _scraperLayer->getPositionY();
    if (_scraperLayer->getTag() == kLoaded) {
        // From y 300, a move to 319 is followed and one to 325 is refused. The layer stays put, so
        // the next move is measured from 300 again.
        if (rise >= kMostRise) return false;
        _scraperLayer->setPosition(to);
        carryPiece();
    } else {
        _scraperLayer->setPosition(to);
        float share = 0;
        if (rise > 0 && GameUtils::isNodeIntersectOtherNode(_scraperEdge, _touchLayer) &&
            GameUtils::getCollideWidth(_textures[0], _scraperEdge, share) && share > kTakesSlice)
            takePiece(share);
    }
    _scraperLast = _scraperLayer->getPosition();
    event->location = _scraperLast;
    return true;
}

// Only the pictures change. The tag stays, so a slice on the server is still there at the next
// touch.
void M036::onScraperTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_scraperHeld) _scraperHeld->setVisible(false);
    if (_scraperIdle) _scraperIdle->setVisible(true);
}

Vec2 M036::scraperEdgeInCanvas() const {
    const Size edge = _scraperEdge->getContentSize();
    return _canvas->convertToNodeSpace(_scraperEdge->convertToWorldSpace(Vec2(edge.width / 2, edge.height / 2)));
}

void M036::takePiece(float share) {
    _scraperLayer->setTag(kLoaded);
    _scraperLayer->setHorizontalMove(false);
    if (GXSprite* piece = _pieces[static_cast<size_t>(_scraped)]) {
        // Anchored at the left, the slice is narrowed from its right end: a share of 0.6 shows it
        // at 60 percent of its width.
        piece->setAnchorPoint(Vec2(0, 0.5f));
        piece->setScaleX(share);
        piece->setVisible(true);
    }
    // The stroke has to start here, or carryPiece would draw a line from where the previous slice
    // ended.
    _strokeLast = scraperEdgeInCanvas();
    _canvas->beginDraw();
    _canvas->drawPoint(_strokeLast);
    _canvas->endDraw();
    carryPiece();
}

// Extends the stroke to the server's edge, draws the canvas into the cake's texture, and sets the
// slice on the edge. Once the slice's middle is above the hint square it counts as served.
void M036::carryPiece() {
    const Vec2 now = scraperEdgeInCanvas();
    _canvas->beginDraw();
    _canvas->drawLine(_strokeLast, now);
    _canvas->endDraw();
    _strokeLast = now;
    RenderTexture* first = _textures[0];
    const Size size = first->getContentSize();
    first->begin();
    RVRender::visitNode(_canvas, Vec2(size.width / 2, size.height / 2));
    first->end();
    drawNow();

    GXSprite* piece = _pieces[static_cast<size_t>(_scraped)];
    if (!piece) return;
    const Rect edge = GameUtils::getCollideRectInNode(_scraperEdge, _layerJson);
    const float half = piece->getContentSize().height * piece->getScaleY() / 2;
    // The anchor is at mid-height, so half the height is added to rest the slice on the edge: an
    // edge top at 200 and a slice 60 tall give y 230.
    piece->setPosition(Vec2(edge.minX(), edge.maxY() + half));
    if (piece->getPositionY() <= _hintCube->getBoundingBox().maxY()) return;
    piece->setVisible(false);
    if (++_scraped >= kPieces) {
        _inputAllowed = false;
        raiseComplete();
        return;
    }
    // Ready for the next slice: the server may move sideways again and take cake on its next rise.
    _scraperLayer->setTag(kEmpty);
    _scraperLayer->setHorizontalMove(true);
}

}  // namespace marevo
