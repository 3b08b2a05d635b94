/*
 * Runs the flour-coating step: a touch on the food stamps flour onto a hidden canvas, and the
 * floured picture is then drawn through the stamps into a texture above the raw food. initGame
 * picks the dish's pictures, builds canvas and texture, and counts the non-transparent pixels of
 * the whole floured picture. When a touch ends, the texture's own count is measured against that
 * number; the result moves the gauge and either schedules the finger hint or ends the step through
 * coated. From then on _done keeps touches from drawing or scoring again.
 */
#include "minigames/m031_coating.h"

#include "core/game_utils.h"
#include "core/particle_system_quad_ex.h"
#include "engine/base/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "framework/canvas/gx_canvas.h"
#include "framework/canvas/gx_pen.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_render.h"

#include <algorithm>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m031.json";
constexpr const char* kFoodLayer = "a002_pork";
constexpr const char* kPenFile = "game/k06_unit/b_flour.png";
constexpr const char* kFlourParticle = "particles/smoke02.plist";
// What a scripted player reads to see how far the coat is.
constexpr const char* kProgressName = "m031_progress";

// Both pictures are found by node name, so these strings must match the names in the layout.
struct Food {
    eGameType dish;
    const char* raw;
    const char* floured;
    float threshold;  // percent of the floured picture that must show
};
// A dish absent from this table gets no floured picture, and beginGame then completes the step at
// once.
constexpr Food kFoods[] = {{13, "pork_01", "pork_02", 90}, {14, "fish_01", "fish_02", 95}};

constexpr float kDone = 100;
constexpr float kPercent = 0.01f;

constexpr float kClockTurn = 20;

// The bar's place below the layout's top.
constexpr float kBarFromTop = 100;
constexpr int kBarZ = 100;
constexpr int kClockZ = 501;
constexpr int kAboveFood = 2;

constexpr float kFirstHintDelay = 2;
constexpr float kIdleHintDelay = 7;

}  // namespace

M031* M031::create(eGameType gameType) { return makeGame<M031>(gameType); }

M031::M031(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(31)) {}

void M031::initGame() {
    if (!loadSceneLayout(this, kLayoutFile)) return;

    const Size size = _layerJson->getContentSize();
    _progress = ProgressDefault::create(_layerJson);
    if (_progress) {
        _progress->setPosition(Vec2(size.width / 2, size.height - kBarFromTop));
        _layerJson->addChild(_progress, kBarZ);
        _progress->getBar()->setName(kProgressName);
        _progress->setOnProgressComplete([progress = _progress] { progress->hideProgress(); });
    }
    _clock = Clock::addToCorner(_layerJson, kClockTurn, kClockZ);
    _finger = _layerJson->getSubSkeleton("finger_sk");
    if (_finger) _finger->setVisible(false);

    // Must come before the check below, since it is what fills _floured, _meat and _threshold.
    setSpriteTexture(_gameType);
    if (!_floured) {
        logError("M031: dish {} has no food to coat", static_cast<int>(_gameType));
        return;
    }
    initBreadRender(_floured);
    // Counted once, on the untouched picture; onScenceTouchEnded takes its percentage of this
    // number.
    _fullCount = RVRender::getNotAlphaPixelCount(_floured);
}

// Hides the pictures of all dishes first and then shows the raw one of this dish, so the layout's
// own visibility settings don't matter. A missing food layer ends the same way as an unknown dish:
// _floured stays null.
void M031::setSpriteTexture(eGameType gameType) {
    GXLayer* foods = _layerJson->getSubLayer(kFoodLayer);
    if (!foods) return;
    for (const Food& food : kFoods) {
        for (const char* name : {food.raw, food.floured})
            if (Node* picture = foods->getChildByName(name)) picture->setVisible(false);
    }
    const auto* food = std::find_if(std::begin(kFoods), std::end(kFoods),
                                    [gameType](const Food& candidate) { return candidate.dish == gameType; });
    if (food == std::end(kFoods)) return;
    _floured = _layerJson->getSubSprite(food->floured);
    _meat = _layerJson->getSubSprite(food->raw);
    if (_meat) _meat->setVisible(true);
    _threshold = food->threshold;
}

// Gives texture and canvas the size and centre of the picture's bounding box, in the coordinates
// of its parent, so that a stamp on the canvas meets the same spot of the picture. Fractions of a
// pixel are cut off: a width of 200.7 becomes 200.
void M031::initBreadRender(GXSprite* floured) {
    floured->setVisible(false);
    const Rect rect = floured->getBoundingBox();
    const int width = static_cast<int>(rect.size.width);
    const int height = static_cast<int>(rect.size.height);
    const Vec2 centre = rect.center();
    Node* parent = floured->getParent();
    const int z = floured->getLocalZOrder() + kAboveFood;

    _flourTexture = RenderTexture::create(width, height);
    // Leaves _canvas null as well; the touch handlers check both before they draw.
    if (!_flourTexture) return;
    // With the anchor respected and set to the middle, the position given below is the centre.
    _flourTexture->setIgnoreAnchorPointForPosition(false);
    _flourTexture->setAnchorPoint(Vec2(0.5f, 0.5f));
    _flourTexture->setPosition(centre);
    _flourTexture->getTexture()->setAntiAliasTexParameters();
    // Starts fully transparent, so the raw food shows through until flour lands.
    _flourTexture->clear(0, 0, 0, 0);
    parent->addChild(_flourTexture, z);

    _canvas = GXCanvas::create(width, height);
    if (!_canvas) return;
    _canvas->setIgnoreAnchorPointForPosition(false);
    _canvas->setAnchorPoint(Vec2(0.5f, 0.5f));
    _canvas->setPosition(centre);
    _canvas->setVisible(false);
    parent->addChild(_canvas, z);
    _canvas->setPen(GXPen::create(kPenFile));
}

void M031::beginGame() {
    MBase::beginGame();
    if (_progress) _progress->showProgress();
    if (_clock) _clock->playClockAni("app", nullptr);
    if (!_floured) {
        // Nothing can be coated: the step is over at once, without points.
        _done = true;
        raiseComplete();
        return;
    }
    playHintFingerTipAni(kFirstHintDelay);
}

void M031::endGame() {
    MBase::endGame();
    if (_clock) _clock->playEndClockAni();
    if (_layerJson) _layerJson->setEnabled(false, true);
}

// The first touch starts the clock even when it lands beside the food. The result is true on every
// path, whether or not something was drawn.
bool M031::onScenceTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (_clockWaiting && _clock) {
        // Cleared before the animation starts, so that a second touch during it doesn't start the
        // clock again.
        _clockWaiting = false;
        Clock* clock = _clock;
        clock->playClockAni("begin", [clock] { clock->runClock(); });
    }
    if (_done || !_floured || !_flourTexture || !_canvas) return true;
    if (!GameUtils::isTouchInsideNode(event->touch, _floured, Size(1, 1))) return true;

    if (ParticleSystemQuadEx* flour = ParticleSystemQuadEx::create(kFlourParticle, true)) {
        flour->setPosition(_layerJson->convertTouchToNodeSpace(event->touch));
        flour->setAutoRemoveOnFinish(true);
        _layerJson->addChild(flour, 0);
    }
    // The texture is rebuilt from nothing at each tap, while the canvas is not cleared here.
    _flourTexture->clear(0, 0, 0, 0);
    _canvas->setTouchDrawEnabled(true, false, false, false);
    _canvas->doTouchBegan(event->touch);
    // The floured picture survives only where the canvas holds flour.
    if (Sprite* stamps = _canvas->getCanvasSprite()) stamps->setBlendFunc(BlendFunc{GL_ZERO, GL_SRC_ALPHA});
    // The blend set above computes source * 0 + destination * source alpha: a stamp pixel with
    // alpha 0.5 halves what lies under it, and one with alpha 0 wipes it out.
    RVRender::render(_flourTexture, _canvas, _floured);
    return true;
}

bool M031::onScenceWillMoveTo(Node* /*node*/, GXTouchEvent* /*event*/) { return false; }

void M031::onScenceTouchEnded(Node* /*node*/, GXTouchEvent* event) {
    if (_done || !_flourTexture || !_canvas) return;
    _canvas->doTouchEnded(event->touch);
    _canvas->setTouchDrawEnabled(false, false, false, false);
    // With 10000 pixels in the full picture and a threshold of 90, 9000 are needed; 4500 showing
    // then give a share of 50, and 9000 or more are capped at 100.
    const int needed = static_cast<int>(static_cast<float>(_fullCount) * _threshold * kPercent);
    // When nothing is needed the share is 0, which avoids a division by zero and leaves the step
    // open.
    const float share = needed > 0
                            ? std::min(kDone, static_cast<float>(RVRender::getNotAlphaPixelCount(_flourTexture)) /
                                                  static_cast<float>(needed) * kDone)
                            : 0;
    if (_progress) _progress->setPercentage(share);
    if (share < kDone) {
        playHintFingerTipAni(kIdleHintDelay);
        return;
    }
    coated();
}

// Ends the step once: _done is set first, and both touch handlers test it before they draw or
// measure.
void M031::coated() {
    _done = true;
    addGameScore();
    if (_finger) {
        // The pointer is cleared with the node, because the hint methods still pass _finger on.
        _finger->removeFromParent();
        _finger = nullptr;
    }
    if (_carriedMarks) _carriedMarks->setVisible(false);
    raiseComplete();
}

// The score depends on the clock's current turn; without a clock the first turn's score is given.
void M031::addGameScore() { addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore); }

void M031::playHintFingerTipAni(float delay) { playHintFinger(_finger, delay); }

void M031::stopHintFingerTipAni() { stopHintFinger(_finger); }

}  // namespace marevo
