/*
 * Lets the player wipe the skin off a fruit with a knife, one side after the other. initRender
 * copies the fruit into two textures and pairs each with a canvas; a downward move draws on the
 * canvas of the current side, and render uses that stroke to erase the texture. _side selects the
 * pair in use, and peeledShare compares the pixels left with the full count. The decision falls
 * when the finger lifts: go on with the same side, turn the fruit through moveOutAndInHand, or
 * finish. _knifeReady keeps the knife from being taken while the hand is away, and _finished
 * closes the step for good.
 */
#include "minigames/m029_kiwi.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "framework/canvas/gx_canvas.h"
#include "framework/canvas/gx_pen.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_render.h"

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m029.json";
constexpr const char* kPenFile = "game/k06_unit/b_pare.png";
constexpr eGameType kKiwiDish = 72;

constexpr float kClockTurn = 50;
constexpr int kClockZ = 100;
constexpr int kAboveFruit = 10;
constexpr int kPeelZ = 999999;
constexpr int kSparkleZ = 999;
constexpr float kPercent = 100;

// The knife: in from the right edge, turned aside at rest, upright while it peels.
constexpr float kKnifeFromEdge = 100;
constexpr float kKnifeIn = 0.5f;
constexpr float kKnifeRestTurn = -30;
constexpr float kKnifeTurn = 0.2f;
constexpr float kKnifeMove = 0.2f;
constexpr float kFirstKnifeHint = 1;
constexpr float kIdleKnifeHint = 3.5f;
constexpr float kKnifeHintEvery = 3;
constexpr float kKnifeHintTime = 1;
constexpr int kTagKnifeIn = 2901;

constexpr float kCheckEvery = 0.5f;
constexpr float kCompleteAfter = 1;
// Between two sides the hand waits, goes out, and comes back after a pause with the fruit turned over.
constexpr float kTurnWait = 1;
constexpr float kTurnPause = 0.5f;

constexpr const char* kPeelSound = "P070:003";
constexpr const char* kKeyCheck = "m029_check";

}  // namespace

M029* M029::create(eGameType gameType) { return makeGame<M029>(gameType); }

M029::M029(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(29)) {}

void M029::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);
    _clock = Clock::addToCorner(_layerJson, kClockTurn, kClockZ);
    _knife = _layerJson->getSubLayer("knifeLayer");
    if (_knife) {
        _phy = _knife->getChildByName("phy");
        _knife->noClickMoveEffect();
        _knife->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onKnifeTouchAble(node, event); });
        _knife->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onKnifeWillMoveTo(node, event); });
        _knife->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onKnifeTouchEnded(node, event); });
        // A stroke that the system takes away ends as if the finger were lifted, or the knife would stay disabled.
        _knife->setOnTouchCancelled([this](Node* node, GXTouchEvent* event) { onKnifeTouchEnded(node, event); });
    }
    // The order counts: setFruitArray fills _fruits, initRender makes the skins from it, and
    // showRender picks which of those skins are seen.
    setFruitArray();
    initRender(_fruits);
    showRender();
}

void M029::setFruitArray() {
    GXLayer* hand = _layerJson->getSubLayer("handLayer");
    _fruitLayer = hand ? hand->getChildByName("wikiLayer") : nullptr;
    if (!_fruitLayer) return;
    _fruitLayer->setVisible(false);
    // For other dishes the layer stays hidden and _fruits empty, which beginGame reads as nothing
    // to peel.
    if (_gameType != kKiwiDish) return;
    _fruitLayer->setVisible(true);
    if (auto* kiwi = dynamic_cast<GXSprite*>(_fruitLayer->getChildByName("wiki"))) _fruits.push_back(kiwi);
    _peeled = dynamic_cast<GXSprite*>(_fruitLayer->getChildByName("wiki_02"));
    if (_peeled) _peeled->setVisible(true);
}

void M029::initRender(const std::vector<GXSprite*>& fruits) {
    // Fruit i owns sides 2i and 2i+1, so fruit 0 has 0 and 1 and fruit 2 has 4 and 5. The second
    // condition stops before a fourth fruit, whose sides 6 and 7 would lie outside the arrays.
    for (size_t i = 0; i < fruits.size() && 2 * i + 1 < kSides; ++i) {
        GXSprite* fruit = fruits[i];
        // The box is in the parent's space, where the skin and the canvas are placed too, so that
        // both cover the fruit.
        const Rect rect = fruit->getBoundingBox();
        const int width = static_cast<int>(rect.size.width);
        const int height = static_cast<int>(rect.size.height);
        Node* parent = fruit->getParent();
        // Skins lie above their fruit, and those of an earlier fruit above a later one's: from a z
        // order of 0, fruit 0 gets 10 and fruit 1 gets 9.
        const int z = fruit->getLocalZOrder() + kAboveFruit - static_cast<int>(i);
        // Counted once from the untouched fruit; both sides measure their progress against this
        // number.
        const int full = RVRender::getNotAlphaPixelCount(fruit);
        for (size_t side = 2 * i; side <= 2 * i + 1; ++side) {
            RenderTexture* skin = RenderTexture::create(width, height);
            // The slot stays null and its full count 0, so peeledShare reports 0 for this side.
            if (!skin) continue;
            skin->setIgnoreAnchorPointForPosition(false);
            skin->setAnchorPoint(Vec2(0.5f, 0.5f));
            skin->setPosition(rect.center());
            skin->getTexture()->setAntiAliasTexParameters();
            skin->clear(0, 0, 0, 0);
            parent->addChild(skin, z);
            skin->setVisible(true);
            RVRender::render(skin, fruit, rect);
            _skins[side] = skin;

            GXCanvas* pen = GXCanvas::create(width, height);
            if (!pen) continue;
            pen->setIgnoreAnchorPointForPosition(false);
            pen->setAnchorPoint(Vec2(0.5f, 0.5f));
            pen->setPosition(rect.center());
            // The canvas is not shown in the scene; its strokes reach the skin through render()
            // alone.
            pen->setVisible(false);
            // Where the pen draws, the skin beneath it is cleared.
            if (Sprite* strokes = pen->getCanvasSprite())
                strokes->setBlendFunc(BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
            parent->addChild(pen, z);
            pen->setPen(GXPen::create(kPenFile));
            _pens[side] = pen;
            _fullCounts[side] = full;
        }
        // Hidden after both copies have been made, since the fruit is the source they are drawn
        // from. From now on the textures take its place on screen.
        fruit->setVisible(false);
    }
}

// Shows the skins whose side has the same parity as the current one: with _side 0 these are 0, 2
// and 4, with _side 1 they are 1, 3 and 5. All fruits thus turn over together.
void M029::showRender() {
    for (int side = 0; side < kSides; ++side)
        if (RenderTexture* skin = _skins[static_cast<size_t>(side)]) skin->setVisible(side % 2 == _side % 2);
}

void M029::beginGame() {
    MBase::beginGame();
    // Without the first skin the bare share would stay at 0 and the step could not end by peeling.
    if (_fruits.empty() || !_skins[0]) {
        // Nothing to peel for this dish: the step is over at once, without points.
        logError("M029: dish {} has no fruit to peel", static_cast<int>(_gameType));
        _finished = true;
        raiseComplete();
        return;
    }
    // This check gives just the sparkle. Whether a side is finished is decided in
    // onKnifeTouchEnded.
    schedule([this](float seconds) { updateRV(seconds); }, kCheckEvery, kKeyCheck);
}

void M029::endGame() {
    MBase::endGame();
    if (_layerJson) _layerJson->setEnabled(false, true);
}

void M029::moveInHand(float delay) {
    // beginGame may already have ended the step for want of a fruit; then the hand stays out.
    if (_finished) return;
    runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this] {
                                    playTimeline(_layerJson, "handIn", nullptr);
                                    playSoundKey("P070:001");
                                }),
                                DelayTime::create(_layerJson->getAnimationDuration("handIn")), CallFunc::create([this] {
                                    moveInKnife();
                                    if (_clock) _clock->playClockAni("app", nullptr);
                                    // Set as the knife's entry starts, not when it ends, so the
                                    // knife can be caught on its way in. onKnifeTouchAble handles
                                    // that case.
                                    _knifeReady = true;
                                })}));
}

void M029::moveInKnife() {
    if (!_knife) return;
    const Director& director = Director::instance();
    // The right edge of the visible area, less 100, is brought into the knife's parent space. Just
    // its x is used, as the knife keeps its own height.
    const Vec2 edge = _knife->getParent()->convertToNodeSpace(
        director.getVisibleOrigin() + Vec2(director.getVisibleSize().width - kKnifeFromEdge, 0));
    const Vec2 rest(edge.x, _knife->getPositionY());
    _knifeRest = rest;
    Action* entry = _knife->runAction(
        Sequence::create({Spawn::create({Ease::create(MoveTo::create(kKnifeIn, rest), Easing::QuadOut),
                                         RotateTo::create(kKnifeIn, kKnifeRestTurn)}),
                          CallFunc::create([this] {
                              // knifeHome brings the knife back to this saved position, so it is
                              // stored once the entry has arrived.
                              _knife->saveCurrentPosition();
                              playKnifeTip(kFirstKnifeHint);
                          })}));
    // The tag lets onKnifeTouchAble find out whether the entry is still running.
    if (entry) entry->setTag(kTagKnifeIn);
}

void M029::playKnifeTip(float delay) {
    if (_knife) Interaction::tip(_knife, kTipWiggle, delay, 0, true, kKnifeHintEvery, kKnifeHintTime, nullptr, nullptr);
}

void M029::stopKnifeTip() {
    if (_knife) Interaction::stopTip(_knife);
}

void M029::getPhyTouch(GXTouchEvent* /*event*/) {
    if (!_phy) return;
    const Vec2 tip = _phy->getParent()->convertToWorldSpace(_phy->getPosition());
    const View* view = Director::instance().getView();
    const Vec2 inView = view ? view->toPixel(tip) : tip;
    // The first call of a stroke creates the touch, and later calls move that same one along with
    // the blade.
    if (!_bladeTouch)
        _bladeTouch = Touch::create(0, tip, inView);
    else
        _bladeTouch->moveTo(tip, inView);
}

bool M029::onKnifeTouchAble(Node* /*node*/, GXTouchEvent* event) {
    if (!_knifeReady || _finished) return false;
    // The clock starts with the first grab of the knife, so the time the hand takes to come in
    // doesn't count.
    if (_firstTouch) {
        _firstTouch = false;
        if (Clock* clock = _clock) clock->playClockAni("begin", [clock] { clock->runClock(); });
    }
    playSoundKey("Common:000");
    // A finger that takes the knife while it is still coming in ends its entry: the knife's place at rest is where
    // the entry was going, not wherever the finger has dragged it when the entry would have ended.
    if (_knife->getActionByTag(kTagKnifeIn)) {
        _knife->stopActionByTag(kTagKnifeIn);
        _knife->setSavedPosition(_knifeRest);
    }
    _knife->setEnabled(false, true);
    stopKnifeTip();
    const Vec2 finger = _knife->getParent()->convertTouchToNodeSpace(event->touch);
    // The knife glides to the finger while it turns upright. The first move of the finger cuts the
    // glide short.
    Interaction::move(_knife, kMoveStraight, finger, 0, kKnifeMove, Vec2(), 1, nullptr, nullptr);
    _knife->runAction(RotateTo::create(kKnifeTurn, 0));
    // Dropped so that the new stroke starts with a fresh touch instead of going on from the last
    // one's place.
    _bladeTouch = nullptr;
    getPhyTouch(event);
    _lastKnife = _knife->getPosition();
    // The pen is not set down yet: that waits for the first downward move.
    _strokePending = true;
    return true;
}

bool M029::onKnifeWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_knifeReady || _finished) return false;
    // Otherwise the glide begun in onKnifeTouchAble would go on pulling the knife to where the
    // finger first landed.
    _knife->stopActionByTag(Interaction::kTagMove);
    _knife->setPosition(_knife->getParent()->convertTouchToNodeSpace(event->touch));
    const Vec2 now = _knife->getPosition();
    getPhyTouch(event);
    GXCanvas* pen = _pens[static_cast<size_t>(_side)];
    RenderTexture* skin = _skins[static_cast<size_t>(_side)];
    // Just a falling y cuts. From 300 to 290 the knife peels; from 290 to 290, or back up to 300,
    // it lifts the pen.
    if (now.y < _lastKnife.y) {
        if (_strokePending && pen) {
            pen->doTouchBegan(_bladeTouch.get());
            _strokePending = false;
        }
        // Peel scraps and sound need the blade tip on the fruit, while the pen below draws
        // wherever the tip goes.
        if (!_fruits.empty() && GameUtils::isTouchInsideNode(_bladeTouch.get(), _fruits.front(), Size(1, 1))) {
            const Vec2 tip = _phy->getParent()->convertToWorldSpace(_phy->getPosition());
            GameUtils::onPlayParticle2(_layerJson, "wikipeel", _layerJson->convertToNodeSpace(tip), "wikipeel", kPeelZ);
            // Move events come quickly; without this test the sound would start over at each of
            // them.
            if (!Common::sound.isPlaying(kPeelSound)) playSoundKey(kPeelSound);
        }
        if (pen && skin) {
            pen->doTouchMoved(_bladeTouch.get());
            render(skin, pen, _fruits.front());
            // The canvas holds just the newest piece of the stroke. If old pieces stayed, their
            // soft edges would be applied again with each move and eat further into the skin.
            pen->clear(0, 0, 0, 0);
        }
    } else if (pen) {
        // Ends the line on the way up, so the next downward cut begins where the blade then is and
        // isn't joined to the last one.
        pen->doTouchEnded(_bladeTouch.get());
        _strokePending = true;
    }
    _lastKnife = now;
    return false;
}

void M029::render(RenderTexture* texture, GXCanvas* canvas, GXSprite* fruit) {
    const Size box = fruit->getBoundingBox().size;
    texture->begin();
    // The canvas is anchored at its middle, so half the box puts it squarely over the texture. Its
    // blending multiplies the skin by one minus the stroke's alpha: alpha 1 leaves nothing, alpha
    // 0.25 leaves three quarters.
    RVRender::visitNode(canvas, Vec2(box.width / 2, box.height / 2));
    texture->end();
    // Drawn at once, because the caller clears the canvas straight after this call.
    Director::instance().getRenderer().render();
}

// With 20000 pixels at the start and 600 left, the share is (1 - 0.03) * 100 = 97. A missing skin
// or a full count of 0 gives 0, which avoids the division and doesn't pass as peeled.
float M029::peeledShare(int side) const {
    RenderTexture* skin = _skins[static_cast<size_t>(side)];
    const int full = _fullCounts[static_cast<size_t>(side)];
    if (!skin || full <= 0) return 0;
    return (1 - static_cast<float>(RVRender::getNotAlphaPixelCount(skin)) / static_cast<float>(full)) * kPercent;
}

void M029::updateRV(float /*seconds*/) {
    // _sideDone comes first, so the pixels are not counted again after the sparkle has played.
    if (_sideDone || peeledShare(_side) < kPeeled) return;
    _sideDone = true;
    GameUtils::playParticle(_fruitLayer, "particles/correct01.plist", Vec2(), kSparkleZ, true);
}

// Turns the knife aside and sends it to its saved place; `then` runs on arrival and may be null,
// as after the last stroke.
void M029::knifeHome(std::function<void()> then) {
    _knife->runAction(RotateTo::create(kKnifeTurn, kKnifeRestTurn));
    Interaction::move(_knife, kMoveEasedSlow, _knife->getSavedPosition(), 0, kKnifeMove, Vec2(), 1, nullptr,
                      then ? CallFunc::create(std::move(then)) : nullptr);
}

void M029::onKnifeTouchEnded(Node* /*node*/, GXTouchEvent* event) {
    if (_finished || !_knifeReady) return;
    stopSoundKey(kPeelSound);
    playSoundKey("Common:006");
    getPhyTouch(event);
    if (GXCanvas* pen = _pens[static_cast<size_t>(_side)]) {
        pen->doTouchEnded(_bladeTouch.get());
        // Whatever ending the stroke has left on the canvas is thrown away, so it can't be erased
        // from the skin at the next move.
        pen->clear(0, 0, 0, 0);
    }
    // Counted afresh instead of taken from _sideDone, which may lag by up to half a second behind
    // the knife.
    const bool peeled = peeledShare(_side) >= kPeeled;
    // With one fruit there are two sides, so side 1 is the last: 1 + 1 == 2 * 1.
    const bool last = _side + 1 == 2 * static_cast<int>(_fruits.size());
    if (peeled && last) {
        knifeHome(nullptr);
        _knifeReady = false;
        // Set before the closing delay, so the knife can't be taken again while the step waits to
        // complete.
        _finished = true;
        stopKnifeTip();
        if (_clock) _clock->playEndClockAni();
        addGameScore();
        runAction(Sequence::create({DelayTime::create(kCompleteAfter), CallFunc::create([this] {
                                        // The check runs on through the one-second delay, which
                                        // gives the last side time for its sparkle as well.
                                        unschedule(kKeyCheck);
                                        raiseComplete();
                                    })}));
        return;
    }
    if (peeled) {
        // The knife becomes enabled again when it gets home, but this flag still refuses the
        // finger until the fruit is back.
        _knifeReady = false;
        stopKnifeTip();
        knifeHome([this] { _knife->setEnabled(true, true); });
        goNextStep();
        return;
    }
    // Not bare enough yet: the same side stays in play, with its skin as the strokes left it.
    knifeHome([this] {
        _knife->setEnabled(true, true);
        playKnifeTip(kIdleKnifeHint);
    });
}

void M029::goNextStep() {
    moveOutAndInHand(_layerJson->getAnimationDuration("handOut"), _layerJson->getAnimationDuration("handIn"), kTurnWait,
                     kTurnPause);
}

void M029::moveOutAndInHand(float out, float in, float wait, float pause) {
    // The steps run strictly in turn: wait, hand out, swap of the side while the fruit is away,
    // pause, hand in, knife free. Swapping earlier would change the skin in full view.
    runAction(Sequence::create({DelayTime::create(wait), CallFunc::create([this] {
                                    playSoundKey("P070:002");
                                    playTimeline(_layerJson, "handOut", nullptr);
                                }),
                                DelayTime::create(out), CallFunc::create([this] {
                                    // A side counts as done with up to 5 % of its skin left.
                                    // showRender goes by parity, so scraps of side 0 would turn up
                                    // again with side 2.
                                    if (RenderTexture* done = _skins[static_cast<size_t>(_side)])
                                        done->clear(0, 0, 0, 0);
                                    // Raised before showRender, which reads it to choose the
                                    // skins.
                                    ++_side;
                                    showRender();
                                    _sideDone = false;
                                }),
                                DelayTime::create(pause), CallFunc::create([this] {
                                    playTimeline(_layerJson, "handIn", nullptr);
                                    playSoundKey("P070:001");
                                }),
                                DelayTime::create(in), CallFunc::create([this] {
                                    playKnifeTip(0);
                                    // Last in the chain, so a stroke can't begin while the fruit
                                    // is still moving.
                                    _knifeReady = true;
                                })}));
}

void M029::addGameScore() { addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore); }

}  // namespace marevo
