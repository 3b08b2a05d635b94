// Building the cream and cake game, and the cream: dabs of cream under the finger until the cake is covered.
#include "minigames/m036_cream_cake.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "framework/canvas/gx_canvas.h"
#include "framework/canvas/gx_pen.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_common.h"
#include "minigames/base/rv_render.h"

#include <algorithm>
#include <cmath>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m036.json";
constexpr const char* kCutPictureFile = "game/k09_others/cutpic.png";
constexpr const char* kPenFile = "game/k06_unit/b_cream.png";
constexpr int kStep = 36;

// Ties a dish number to the layout names of its poured cream, its slice and its dab. initData
// finds the row by _gameType, so a further dish needs a row here, the three sprites in the layout
// and a place in the list of poured creams that initData hides.
struct Cream {
    eGameType dish;
    const char* syrup;
    const char* piece;
    const char* bubble;
};
constexpr Cream kCreams[] = {{73, "syrup_01", "cream_01", "b_cream_01"}, {74, "syrup_02", "cream_02", "b_cream_02"}};

// The poured cream grows from a tenth of its size.
constexpr float kSyrupFrom = 0.1f;
constexpr float kSyrupGrow = 3;

// A move still spreads cream this long after the finger has left the poured cream, and at most every 50 ms.
constexpr int64_t kAfterLeavingMs = 500;
constexpr int64_t kBubbleEveryMs = 50;
// A dab lands at 1.1 of its size, waits 1 s and shrinks to full size within another second, so it
// comes to rest 2 s after it was laid.
constexpr float kBubbleScale = 1.1f;
constexpr uint8_t kBubbleOpacity = 204;
constexpr float kBubbleSettleAfter = 1;
constexpr float kBubbleSettle = 1;

// Share of the hint square's area that the cream must cover, counted by pixels.
constexpr float kCovered = 0.979f;
// Longer than the 2 s a dab takes to settle, so the last dab has its final size before it is
// baked. If the two settle times together went past 3 s, the textures would catch dabs still
// shrinking.
constexpr float kCutsAfterCream = 3;

constexpr int kCutPictureZ = 999999;
constexpr int kScraperZ = 99999;
constexpr float kScraperFromRight = 200;
constexpr float kScraperY = 30;
constexpr float kScraperWaitsBeyond = 300;

// Cuts 1 and 2 come in from beyond the left edge, cuts 3 and 4 from above the top.
constexpr float kCutWaitsBeyond = 100;
// Up to this number a cut's knife moves along x only, above it along y only.
constexpr int kAcrossCuts = 2;

}  // namespace

M036* M036::create(eGameType gameType) { return makeGame<M036>(gameType); }

M036::M036(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

int M036::getArrayNumberCount(const std::vector<int>& list, int value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

int M036::getBubbleCount() const { return _bubbleLayer ? static_cast<int>(_bubbleLayer->getChildrenCount()) : 0; }

// Positions of nodes added straight to _layerJson must be given in its space, while window and
// touch positions are in world space.
Vec2 M036::layoutPoint(Vec2 world) const { return _layerJson->convertToNodeSpace(world); }

// Leaves _ready false when the layout, a needed node or a knife is missing; beginGame then ends
// the step at once. The hint square is made transparent and not hidden, and its box still sets the
// amount of cream to reach.
void M036::initGame() {
    if (!loadSceneLayout(this, kLayoutFile)) return;
    _hintCube = _layerJson->getSubNode("hint_cube");
    if (_hintCube) _hintCube->setOpacity(0);
    _ready = initData();
    if (_ready) initCutLayer();
}

bool M036::initData() {
    _syrup = nullptr;
    // Both poured creams are hidden before the dish is looked up, so the one belonging to the
    // other dish stays out of sight.
    for (const char* name : {kCreams[0].syrup, kCreams[1].syrup})
        if (Node* syrup = _layerJson->getSubNode(name)) syrup->setVisible(false);
    const auto* cream = std::find_if(std::begin(kCreams), std::end(kCreams),
                                     [this](const Cream& candidate) { return candidate.dish == _gameType; });
    if (cream == std::end(kCreams)) {
        logError("M036: dish {} has no cream", static_cast<int>(_gameType));
        return false;
    }
    _syrup = _layerJson->getSubSprite(cream->syrup);
    _pieceTemplate = _layerJson->getSubSprite(cream->piece);
    _board = _layerJson->getSubSprite("board_cream");
    GXSprite* bubble = _layerJson->getSubSprite(cream->bubble);
    _bubblePicture = bubble ? bubble->getTexture() : nullptr;
    _touchLayer = _layerJson->getSubNode("touchLayer");
    // _hintCube was fetched by initGame, so initData must run after that. The steps below use
    // these pointers without further checks.
    if (!_syrup || !_pieceTemplate || !_board || !_bubblePicture || !_hintCube || !_touchLayer) {
        logError("M036: {} lacks the cake, its cream or the hint square", kLayoutFile);
        return false;
    }
    if (Node* templates = _layerJson->getSubNode("creamLayer")) templates->setVisible(false);
    if (Node* brushes = _layerJson->getSubNode("brushLayer")) brushes->setVisible(false);

    RVCommon::initBubble(_board, kGridColumns, kGridRows, _grid, true);
    // The size is taken from the filled grid, and addBubble checks its cell index against it.
    _gridSize = static_cast<int>(_grid.size());

    Node* parent = _board->getParent();
    // The dabs lie one step above the poured cream and the hint square one step above the dabs.
    // With the poured cream at z 5 the dabs get 6 and the square 7. The layer shares the board's
    // parent and position, so bakeInto can draw both with the same offset.
    _bubbleLayer = GXLayer::create();
    _bubbleLayer->setPosition(_board->getPosition());
    parent->addChild(_bubbleLayer, _syrup->getLocalZOrder() + 1);
    _hintCube->setLocalZOrder(_bubbleLayer->getLocalZOrder() + 1);

    const Size window = Director::instance().getWinSize();
    _cutPicture = GXSprite::create(kCutPictureFile);
    if (!_cutPicture) return false;
    _cutPicture->setPosition(layoutPoint(Vec2(window.width / 2, window.height / 2)));
    _cutPicture->setVisible(false);
    // Drawn into a texture it leaves nothing where it lies.
    _cutPicture->setBlendFunc(BlendFunc{GL_ZERO, GL_ZERO});
    _layerJson->addChild(_cutPicture, kCutPictureZ);
    // Needs the cut picture for the size of the textures and the hint square's new z for their
    // depth, so it can't move further up.
    initSyrupRender();
    initScraper();
    // A failed texture makes initSyrupRender return before it creates the canvas, so testing
    // _canvas covers the four textures as well.
    return _canvas && _scraperLayer && _scraperEdge;
}

// Makes four textures and the canvas, equal in size and centred on the cut picture, so that one
// pixel position means the same spot in each. They start hidden; creamDone shows the first one
// after baking.
void M036::initSyrupRender() {
    const Rect box = _cutPicture->getBoundingBox();
    // Rounded up so that a fractional box still fits: a width of 400.2 gives 401 pixels.
    const int width = static_cast<int>(std::ceil(box.size.width));
    const int height = static_cast<int>(std::ceil(box.size.height));
    const int z = _hintCube->getLocalZOrder() - 1;
    for (RenderTexture*& texture : _textures) {
        texture = RenderTexture::create(width, height);
        if (!texture) return;
        texture->setIgnoreAnchorPointForPosition(false);
        texture->setAnchorPoint(Vec2(0.5f, 0.5f));
        texture->setPosition(box.center());
        texture->setCascadeOpacityEnabled(true);
        texture->getTexture()->setAntiAliasTexParameters();
        texture->clear(0, 0, 0, 0);
        texture->setVisible(false);
        _layerJson->addChild(texture, z);
    }
    // At the start the whole texture counts as what is left of the cake.
    _left = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    _canvas = GXCanvas::create(width, height);
    if (!_canvas) return;
    _canvas->setIgnoreAnchorPointForPosition(false);
    _canvas->setAnchorPoint(Vec2(0.5f, 0.5f));
    _canvas->setPosition(box.center());
    _canvas->setVisible(false);
    _layerJson->addChild(_canvas, z);
    _canvas->setPen(GXPen::create(kPenFile));
    // Drawn into the cake, a stroke takes away what lies under it.
    if (Sprite* strokes = _canvas->getCanvasSprite()) strokes->setBlendFunc(BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
}

// Sets up the cake server off screen, with its place of work stored as its saved position, and
// makes the hidden slices.
void M036::initScraper() {
    _scraperLayer = _layerJson->getSubLayer("scraperLayer");
    if (!_scraperLayer) return;
    _scraperIdle = _layerJson->getSubSprite("scraper_01");
    _scraperHeld = _layerJson->getSubSprite("scraper_02");
    _scraperEdge = _layerJson->getSubNode("scraperTouchLayer_02");
    const Director& director = Director::instance();
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width;
    Node* parent = _scraperLayer->getParent();
    _scraperLayer->setPosition(parent->convertToNodeSpace(Vec2(right - kScraperFromRight, kScraperY)));
    // Saved between the two moves: with the right edge at 1000, the saved x stands for world 800,
    // while the server itself waits at 1300. Saving later would store the waiting place instead.
    _scraperLayer->saveCurrentProperties();
    _scraperLayer->setPositionX(parent->convertToNodeSpace(Vec2(right + kScraperWaitsBeyond, 0)).x);
    _scraperLayer->setLocalZOrder(kScraperZ);
    _scraperLayer->setTag(0);
    if (_scraperHeld) _scraperHeld->setVisible(false);
    _scraperLayer->noClickMoveEffect();
    _scraperLayer->setEnabled(false, true);
    _scraperLayer->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onScraperTouchAble(node, e); });
    _scraperLayer->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onScraperWillMoveTo(node, e); });
    _scraperLayer->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onScraperTouchEnded(node, e); });
    for (GXSprite*& piece : _pieces) {
        GXBase* copy = _pieceTemplate->clone(false, true);
        piece = copy ? dynamic_cast<GXSprite*>(copy->nodeInstance()) : nullptr;
        // A failed copy leaves a null entry in _pieces, so code that uses the slices has to test
        // for it.
        if (!piece) continue;
        piece->setVisible(false);
        piece->setName("m036_piece");
        _layerJson->addChild(piece, kScraperZ + 1);
    }
}

// Stores the knife and goal of a cut side by side in _cutMarkers: cut 3 takes entries 4 and 5. The
// tags count from 0, so cut 3 carries tag 2. A missing sprite clears _ready, although initData had
// succeeded.
void M036::initCutLayer() {
    const Director& director = Director::instance();
    for (int i = 1; i <= kCuts; ++i) {
        auto* marker = _layerJson->getSubSprite(numberedName("cut%d_1", i));
        auto* goal = _layerJson->getSubSprite(numberedName("cut%d_2", i));
        if (!marker || !goal) {
            logError("M036: {} lacks the knife or the mark of cut {}", kLayoutFile, i);
            _ready = false;
            return;
        }
        _cutMarkers[static_cast<size_t>(2 * (i - 1))] = marker;
        _cutMarkers[static_cast<size_t>(2 * (i - 1) + 1)] = goal;
        for (GXSprite* sprite : {marker, goal}) {
            sprite->setVisible(false);
            sprite->setTag(i - 1);
            sprite->saveCurrentProperties();
        }
        // The saved positions hold the layout's places for knife and goal, and they stay valid
        // after the knife is moved off screen below.
        const Vec2 start = marker->getSavedPosition();
        const Vec2 end = goal->getSavedPosition();
        Node* parent = marker->getParent();
        if (i <= kAcrossCuts) {
            marker->setVerticalMove(false);
            // A rectangle without height keeps the knife on its line. From x 500 to x 100 at y 300
            // it becomes x 100, y 300, width 400; the minimum and the absolute value make it work
            // for either direction.
            marker->setMoveAbleRect(Rect(std::min(start.x, end.x), start.y, std::abs(end.x - start.x), 0));
            marker->setPositionX(
                parent->convertToNodeSpace(Vec2(director.getVisibleOrigin().x - kCutWaitsBeyond, 0)).x);
        } else {
            marker->setHorizontalMove(false);
            marker->setMoveAbleRect(Rect(start.x, std::min(start.y, end.y), 0, std::abs(end.y - start.y)));
            marker->setPositionY(
                parent->convertToNodeSpace(Vec2(0, director.getVisibleSize().height + kCutWaitsBeyond)).y);
        }
        marker->noClickMoveEffect();
        marker->setEnabled(false, true);
        marker->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onCutTouchAble(node, e); });
        marker->setOnWillMoveTo([this](Node* node, GXTouchEvent* e) { return onCutWillMoveTo(node, e); });
        marker->setOnTouchEnded([](Node*, GXTouchEvent*) {});
    }
}

// Input stays locked until the opening timeline has run and the cream has grown for 3 s. The last
// callback then blinks the hint square and sets _inputAllowed.
void M036::beginGame() {
    MBase::beginGame();
    if (!_ready) {
        // Nothing can be creamed: the step is over at once, without points.
        raiseComplete();
        return;
    }
    playTimeline(_layerJson, "begin", nullptr);
    _syrup->setScale(kSyrupFrom);
    runAction(Sequence::create({DelayTime::create(_layerJson->getAnimationDuration("begin")), CallFunc::create([this] {
                                    _syrup->setVisible(true);
                                    _syrup->runAction(
                                        Sequence::create({Ease::create(ScaleTo::create(kSyrupGrow, 1), Easing::QuadOut),
                                                          CallFunc::create([this] {
                                                              Interaction::tipDefault(_hintCube, kTipBlinkLight);
                                                              _inputAllowed = true;
                                                          })}));
                                })}));
}

bool M036::onScenceTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) { return _inputAllowed; }

// Spreading has to begin on the poured cream: a finger that has not touched it leaves nothing.
// Once it leaves, _leftAt starts the grace time: after leaving at 1000 ms, moves up to 1500 ms
// still lay dabs. Coming back onto the cream starts afresh. It returns false on each path, so
// laying dabs is its whole effect.
bool M036::onScenceWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_inputAllowed || !_syrup || _cutIndex > 0) return false;
    const int64_t now = GXUtils::millisecond();
    if (GameUtils::isTouchInsideNode(event->touch, _syrup, Size(1, 1))) {
        _inCream = true;
        _leftCream = false;
    } else if (_inCream) {
        _inCream = false;
        _leftCream = true;
        _leftAt = now;
    }
    if (_inCream || (_leftCream && now - _leftAt <= kAfterLeavingMs)) addBubble(event->touch->getLocation(), now);
    return false;
}

// Lays one dab at a world position, unless the last one is less than 50 ms old or the spot is
// outside the cake. With a dab at 1000 ms, a move at 1049 is dropped and one at 1050 is accepted.
void M036::addBubble(Vec2 world, int64_t now) {
    if (now - _lastBubbleTime < kBubbleEveryMs) return;
    const int cell = RVCommon::cellAt(_board, kGridColumns, kGridRows, world);
    if (cell < 0 || cell >= _gridSize || _grid[static_cast<size_t>(cell)] == kCellOutside) return;
    // The grid records which cells were worked, but the end of the creaming is decided by the
    // pixel count in onScenceTouchEnded.
    if (_grid[static_cast<size_t>(cell)] == kCellFresh) _grid[static_cast<size_t>(cell)] = kCellWorked;
    GXSprite* bubble = GXSprite::createWithTexture(_bubblePicture);
    if (!bubble) return;
    bubble->setPosition(_bubbleLayer->convertToNodeSpace(world));
    bubble->setScale(kBubbleScale);
    bubble->setOpacity(kBubbleOpacity);
    // The rising z puts a new dab over the older ones.
    _bubbleLayer->addChild(bubble, ++_bubbleZ);
    bubble->runAction(Sequence::create({DelayTime::create(kBubbleSettleAfter), ScaleTo::create(kBubbleSettle, 1)}));
    // Set only after a dab was really added, so a move beside the cake doesn't use up the 50 ms.
    _lastBubbleTime = now;
    _lastBubblePoint = world;
}

// Clears the spreading state first, so the next touch has to reach the poured cream again. The
// pixels are counted on release and not during moves, since that takes a full drawing of the dabs.
// For a hint square of 400 by 300 the mark is 117480 of 120000 pixels.
void M036::onScenceTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    _inCream = false;
    _leftCream = false;
    if (!_inputAllowed || _cutIndex > 0) return;
    const Size hint = _hintCube->getBoundingBox().size;
    if (static_cast<float>(countCream()) >= hint.width * hint.height * kCovered) creamDone();
}

int M036::countCream() {
    RenderTexture* first = _textures[0];
    first->clear(0, 0, 0, 0);
    first->begin();
    // Subtracting the texture's lower left corner turns the layer's position into one inside the
    // texture.
    RVRender::visitNode(_bubbleLayer, _bubbleLayer->getPosition() - first->getBoundingBox().origin);
    first->end();
    // The drawing queued between begin and end has to be carried out before the pixels are read.
    Director::instance().getRenderer().render();
    return RVRender::getNotAlphaPixelCount(first);
}

// Locks input right away, so another release can't start the sequence twice during the 3 s wait.
void M036::creamDone() {
    _inputAllowed = false;
    _layerJson->setEnabled(false, true);
    _syrup->setVisible(false);
    runAction(Sequence::create({DelayTime::create(kCutsAfterCream), CallFunc::create([this] {
                                    // Baking comes first because it draws from the very nodes that
                                    // are hidden next. The four textures get the same picture, but
                                    // only the first is shown in place of the cake.
                                    for (RenderTexture* texture : _textures) bakeInto(texture);
                                    _board->setVisible(false);
                                    _bubbleLayer->setVisible(false);
                                    _textures[0]->setVisible(true);
                                    moveInCut();
                                })}));
}

// Clears the texture before drawing, so the cream left in the first one by countCream doesn't
// remain. The board is drawn before the dabs to keep the cream on top.
void M036::bakeInto(RenderTexture* texture) {
    const Vec2 origin = texture->getBoundingBox().origin;
    texture->clear(0, 0, 0, 0);
    texture->begin();
    // The sponge goes with its cream, so that a cut-off side or a lifted slice takes both.
    RVRender::visitNode(_board, _board->getPosition() - origin);
    RVRender::visitNode(_bubbleLayer, _bubbleLayer->getPosition() - origin);
    texture->end();
    Director::instance().getRenderer().render();
}

}  // namespace marevo
