/*
 * Runs three rounds of cutting along marked lines. initGame collects the line layers from the
 * layout, beginGame draws the first set, and the knives then demonstrate it while touches are
 * refused. _canCut is the gate: the end of the show opens it and completeOnceCut shuts it. A
 * stroke that goes far enough along one line leads to completeOnceCut, which records the line in
 * _cut and then waits for the next line, draws another set or ends the game. Delays run as actions
 * on this node, so stopTipCutAniRepeat has to come before a new one is started.
 */
#include "minigames/m039_steak_cutting.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m039.json";
constexpr const char* kHint = "hint";
// What a scripted player reads to see the cuts made so far.
constexpr const char* kCutMarkLayerName = "m039_cut_marks";

constexpr float kClockTurn = 20;
constexpr int kClockZ = 100;

// A stroke cuts once it has gone this far along its line.
constexpr float kCutLength = 30;

// The knives' show: a pause before the first, then each line in turn.
constexpr float kFirstKnifeDelay = 2;
constexpr int kKnifeZ = 999999;
constexpr float kHintShown = 1;
constexpr float kHintFade = 0.5f;
constexpr float kKnifeDown = 0.2f;
constexpr float kKnifeStroke = 0.3f;
constexpr float kKnifeFade = 0.4f;
constexpr uint8_t kOpaque = 255;
constexpr uint8_t kKnifeFaded = 127;
// Where each knife stands in its layer, which lies at the top middle of a vertical line or the bottom left corner of
// a horizontal one.
constexpr Vec2 kKnifeVStart{0, -330};
// The drop of 80 points from here back to kKnifeVStart is the cutting stroke; the horizontal knife
// pulls 60 points, from kKnifeHDown to kKnifeHBack.
constexpr Vec2 kKnifeVLifted{0, -250};
constexpr float kKnifeVScaleX = 1.1f, kKnifeVScaleY = 1.18f;
constexpr Vec2 kKnifeHStart{275, 180};
constexpr Vec2 kKnifeHDown{210, 165};
constexpr Vec2 kKnifeHBack{270, 165};
constexpr float kKnifeHTurn = -110, kKnifeHTurnDown = -120;

// The hints of the lines still to cut blink while the child waits.
constexpr float kHintDelay = 3;
constexpr float kHintInterval = 3;
constexpr float kHintTime = 1;

constexpr float kMarkDelay = 0.2f;
constexpr float kMarkFadeIn = 0.5f;
constexpr float kVerticalMarkTurn = 90;

constexpr float kCorrectDelay = 1;
constexpr int kCorrectZ = 99999;
// kFirstKnifeDelay comes on top of this, so the first knife of a new set starts 2.5 seconds after
// the last cut.
constexpr float kNextSetDelay = 0.5f;
constexpr float kCompleteDelay = 2;

constexpr const char* kKnifeSound = "P010:011";
constexpr const char* kCutSound = "P010:008";
constexpr const char* kCorrectParticle = "particles/correct01.plist";

int takeFirst(std::vector<int>& pool) {
    const int first = pool.front();
    pool.erase(pool.begin());
    return first;
}

// Fisher-Yates from the back: each step swaps entry i with one drawn from the entries up to i. A
// pool of one or none is left as it was.
void shuffle(std::vector<int>& pool) {
    for (int i = static_cast<int>(pool.size()) - 1; i > 0; --i)
        std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(GXUtils::randomInt(i + 1))]);
}

Action* after(float seconds, std::function<void()> then) {
    return Sequence::create({DelayTime::create(seconds), CallFunc::create(std::move(then))});
}

}  // namespace

M039* M039::create(eGameType gameType) { return makeGame<M039>(gameType); }

M039::M039(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(39)) {}

void M039::initGame() {
    if (!loadSceneLayout(this, kLayoutFile)) return;

    _cutPosition = _layerJson->getSubLayer("cutPosition");
    if (_cutPosition) {
        _cutPosition->setVisible(true);
        for (int kind : {kHorizontal, kVertical}) {
            for (int n = 0; n < kLinesPerKind; ++n) {
                const std::string name = (kind == kHorizontal ? "phy_h_" : "phy_v_") + fmt::format("{:02d}", n + 1);
                auto* line = dynamic_cast<GXLayer*>(_cutPosition->getChildByName(name));
                // A missing line leaves its list shorter than kLinesPerKind, and randPhyPos then
                // picks no set at all, because the pool numbers index these lists directly.
                if (!line) {
                    logError("M039: {} has no line {}", kLayoutFile, name);
                    continue;
                }
                line->setTag(n);
                // The kind travels with the layer as a float, and the stroke and knife code cast
                // it back to an Orientation value to choose the axis.
                line->setUserTag(static_cast<float>(kind));
                if (Node* hint = line->getChildByName(kHint)) hint->setVisible(false);
                (kind == kHorizontal ? _horizontal : _vertical).push_back(line);
            }
        }
    }

    _knifeVLayer = _layerJson->getSubLayer("knifevLayer");
    _knifeHLayer = _layerJson->getSubLayer("knifehLayer");
    _knifeV = _layerJson->getSubSprite("knife_v");
    _knifeH = _layerJson->getSubSprite("knife_h");
    if (_knifeVLayer) _knifeVLayer->setVisible(false);
    if (_knifeHLayer) _knifeHLayer->setVisible(false);

    _clock = Clock::addToCorner(_layerJson, kClockTurn, kClockZ);

    _steak = _layerJson->getSubSkeleton("a003_steak");
    _cutMark = _layerJson->getSubSprite("cut_mark");
    if (_steak) {
        _cutMarkLayer = GXLayer::create();
        _cutMarkLayer->setName(kCutMarkLayerName);
        // The marks' layer is a sibling of the steak, one step above it in z order and at the same
        // position, so the marks draw over it.
        _cutMarkLayer->setPosition(_steak->getPosition());
        _steak->getParent()->addChild(_cutMarkLayer, _steak->getLocalZOrder() + 1);
    }
}

void M039::beginGame() {
    MBase::beginGame();
    randPhyPos();
    playTipCutAniRepeat();
    if (_clock) _clock->playBeignClockAni(nullptr);
}

// Each set takes one number for good from each pool, so those two lines are not taken again. The
// third line is read with front() and stays in its pool, so a later set can draw it. With four
// numbers in each pool, the third set still finds one left after its own two draws.
void M039::randPhyPos() {
    GXUtils::randomize();
    _currentLines.clear();
    if (_horizontalPool.empty() || _verticalPool.empty() || _horizontal.size() < kLinesPerKind ||
        _vertical.size() < kLinesPerKind)
        return;
    shuffle(_horizontalPool);
    const int h = takeFirst(_horizontalPool);
    shuffle(_verticalPool);
    const int v = takeFirst(_verticalPool);
    const auto horizontal = [this](int n) { return _horizontal[static_cast<size_t>(n)]; };
    const auto vertical = [this](int n) { return _vertical[static_cast<size_t>(n)]; };
    const bool lastSet = _setCount >= kSets - 1;
    if (!lastSet) {
        _currentLines = {horizontal(h), vertical(v), vertical(_verticalPool.front())};
    } else if (GXUtils::randomInt(2) == 1) {
        shuffle(_verticalPool);
        _currentLines = {vertical(_verticalPool.front()), vertical(v), horizontal(h)};
    } else {
        shuffle(_horizontalPool);
        _currentLines = {horizontal(_horizontalPool.front()), horizontal(h), vertical(v)};
    }
    // A line that filled the third place of an earlier set is still in _cut; without this it would
    // count as done when it is drawn again.
    for (GXLayer* line : _currentLines) _cut.erase(line);
    // The first two sets ask for two cuts: their third line counts as cut already.
    if (!lastSet) markCut(_currentLines.back());
}

// all_of is also true for an empty list, so when randPhyPos has picked no lines no show starts and
// _canCut stays false.
void M039::playTipCutAniRepeat() {
    const bool complete =
        std::all_of(_currentLines.begin(), _currentLines.end(), [this](GXLayer* line) { return isCut(line); });
    if (!complete) playAllTipAniOfKnife();
}

// Chains the lines through callbacks: the end of one knife run starts the next, and the last one
// calls ready. The lambdas are captured by copy because this method has returned long before they
// run. In the first two sets the third line is already cut, so its turn passes straight to ready.
void M039::playAllTipAniOfKnife() {
    if (_currentLines.size() < 3) return;
    const auto show = [this](size_t index, std::function<void()> then) {
        GXLayer* line = _currentLines[index];
        playTipAniOfKnife(line, line->getPositionWorld(), static_cast<int>(line->getUserTag()), std::move(then), false,
                          false);
    };
    const auto ready = [this] {
        if (_clockWaiting && _clock) {
            _clockWaiting = false;
            Clock* clock = _clock;
            clock->playClockAni("begin", [clock] { clock->runClock(); });
        }
        playTipHintAniRepeat();
        if (_knifeVLayer) _knifeVLayer->setVisible(false);
        if (_knifeHLayer) _knifeHLayer->setVisible(false);
        _canCut = true;
    };
    runAction(after(kFirstKnifeDelay,
                    [show, ready] { show(0, [show, ready] { show(1, [show, ready] { show(2, ready); }); }); }));
}

// A run takes 0.9 seconds: 0.2 to get ready, 0.3 for the stroke and 0.4 to fade. Each early exit
// still calls `then`, because the next line of the show and the opening of _canCut depend on that
// call.
void M039::playTipAniOfKnife(GXLayer* line, Vec2 point, int orientation, std::function<void()> then, bool force,
                             bool clone) {
    if (isCut(line) && !force) {
        if (then) then();
        return;
    }
    playSoundKey(kKnifeSound);
    if (_knifeVLayer) _knifeVLayer->setVisible(false);
    if (_knifeHLayer) _knifeHLayer->setVisible(false);
    const bool vertical = orientation == kVertical;
    GXLayer* layer = vertical ? _knifeVLayer : _knifeHLayer;
    Node* knife = vertical ? static_cast<Node*>(_knifeV) : static_cast<Node*>(_knifeH);
    if (!layer || !knife) {
        if (then) then();
        return;
    }
    // stopTipCutAniRepeat stops _knifeV and _knifeH and hides their layers at the child's next
    // touch; a copy is not one of those nodes. Its moving knife is taken to be the first child.
    if (clone) {
        GXBase* copy = layer->cloneToNode(_layerJson, layer->getLocalZOrder() + 1, false, true);
        layer = copy ? dynamic_cast<GXLayer*>(copy->nodeInstance()) : nullptr;
        knife = layer && !layer->getChildren().empty() ? layer->getChildren().front() : nullptr;
        if (!knife) {
            if (then) then();
            return;
        }
    } else if (Node* hint = line->getChildByName(kHint)) {
        hint->stopAllActions();
        hint->setOpacity(kOpaque);
        hint->setVisible(true);
        // The hint is gone after 1.5 seconds, so it is still fading when the next line's knife
        // starts at 0.9.
        hint->runAction(Sequence::create({DelayTime::create(kHintShown), FadeOut::create(kHintFade)}));
    }

    const Size size = line->getContentSize();
    const Vec2 place = vertical ? Vec2(point.x + size.width / 2, point.y + size.height) : point;
    layer->setLocalZOrder(kKnifeZ);
    layer->setVisible(true);
    layer->setPosition(layer->getParent()->convertToNodeSpace(place));
    knife->stopAllActions();
    // Each run ends by hiding the knife: the next one shows it again.
    knife->setVisible(true);
    CallFunc* done = CallFunc::create([then] {
        if (then) then();
    });
    if (vertical) {
        knife->setOpacity(kOpaque);
        knife->setPosition(kKnifeVStart);
        knife->setScale(kKnifeVScaleX, kKnifeVScaleY);
        knife->runAction(Sequence::create(
            {FadeTo::create(0, kOpaque),
             Ease::create(Spawn::create({MoveTo::create(kKnifeDown, kKnifeVLifted), ScaleTo::create(kKnifeDown, 1)}),
                          Easing::QuadOut),
             Ease::create(MoveTo::create(kKnifeStroke, kKnifeVStart), Easing::QuadIn),
             FadeTo::create(kKnifeFade, kKnifeFaded), Hide::create(), done}));
    } else {
        knife->setOpacity(0);
        knife->setPosition(kKnifeHStart);
        knife->setRotation(kKnifeHTurn);
        knife->runAction(Sequence::create({FadeTo::create(0, kOpaque),
                                           Ease::create(Spawn::create({MoveTo::create(kKnifeDown, kKnifeHDown),
                                                                       RotateTo::create(kKnifeDown, kKnifeHTurnDown)}),
                                                        Easing::QuadOut),
                                           Ease::create(MoveTo::create(kKnifeStroke, kKnifeHBack), Easing::QuadIn),
                                           FadeTo::create(kKnifeFade, kKnifeFaded), Hide::create(), done}));
    }
}

// Called when the show ends and again after each cut that leaves lines open. The old tip is
// stopped first so that blinks do not pile up, and the three-second wait starts over.
void M039::playTipHintAniRepeat() {
    for (GXLayer* line : _currentLines) {
        if (isCut(line)) continue;
        Node* hint = line->getChildByName(kHint);
        if (!hint) continue;
        Interaction::stopTip(hint);
        Interaction::tip(hint, kTipBlinkDark, kHintDelay, 0, true, kHintInterval, kHintTime, nullptr, nullptr);
    }
}

void M039::stopTipHintAniRepeat() {
    for (GXLayer* line : _currentLines)
        if (Node* hint = line->getChildByName(kHint)) Interaction::stopTip(hint);
}

void M039::stopTipCutAniRepeat() {
    // This also drops a delayed call waiting on this node, so completeOnceCut calls this method
    // before it schedules the next set, not after.
    stopAllActions();
    for (Node* knife : {static_cast<Node*>(_knifeV), static_cast<Node*>(_knifeH)})
        if (knife) knife->stopAllActions();
    // The lines' hints go on blinking while the child swipes.
    for (GXLayer* line : _currentLines) line->stopAllActions();
    _layerJson->stopAllAnimation();
    if (_knifeVLayer) _knifeVLayer->setVisible(false);
    if (_knifeHLayer) _knifeHLayer->setVisible(false);
}

void M039::newStroke() {
    _newStroke = true;
    _strokeLine = nullptr;
    _strokeStart = Vec2();
    _strokeLast = Vec2();
}

bool M039::onScenceTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_canCut) return false;
    stopTipCutAniRepeat();
    newStroke();
    return true;
}

// The first point over an uncut line locks the stroke to that line, or to the first in
// _currentLines where several overlap. Later points count only while they lie over the locked
// line, so crossing another one does not switch. Once the finger is off all uncut lines, a stroke
// that is too short is dropped.
bool M039::onScenceWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    if (!_canCut || !_cutPosition) return false;
    // The lines are children of _cutPosition and their bounding boxes are in its space, so the
    // touch has to be converted to the same space.
    const Vec2 touch = _cutPosition->convertTouchToNodeSpace(event->touch);
    std::vector<GXLayer*> under;
    for (GXLayer* line : _currentLines)
        if (!isCut(line) && line->getBoundingBox().contains(touch)) under.push_back(line);

    const auto along = [this] {
        const Vec2 moved = _strokeLast - _strokeStart;
        const bool vertical = static_cast<int>(_strokeLine->getUserTag()) == kVertical;
        // Only travel along the line's own axis counts, in either direction. On a vertical line,
        // going from y 200 to 172 gives 28 and does nothing; reaching 169 gives 31 and cuts.
        return std::abs(vertical ? moved.y : moved.x) >= kCutLength;
    };
    const auto cut = [this] {
        // Kept in a local because newStroke clears the member. The reset comes before the cut is
        // handled, so the same touch can go on to begin the next line.
        GXLayer* line = _strokeLine;
        newStroke();
        completeOnceCut(line);
    };
    if (!under.empty()) {
        if (_newStroke) {
            _newStroke = false;
            _strokeLine = under.front();
            _strokeStart = touch;
            return false;
        }
        if (std::find(under.begin(), under.end(), _strokeLine) == under.end()) return false;
        _strokeLast = touch;
        if (along()) cut();
        return false;
    }
    if (!_strokeLine || _strokeLast == Vec2()) {
        newStroke();
    } else if (along()) {
        cut();
    } else {
        newStroke();
    }
    return false;
}

void M039::onScenceTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {}

void M039::completeOnceCut(GXLayer* line) {
    _canCut = false;
    stopTipHintAniRepeat();
    const bool vertical = static_cast<int>(line->getUserTag()) == kVertical;
    if (_cutMark && _cutMarkLayer) {
        GXBase* copy = _cutMark->cloneToNode(_cutMarkLayer, _cutMark->getLocalZOrder(), false, true);
        if (Node* mark = copy ? copy->nodeInstance() : nullptr) {
            const Size size = line->getContentSize();
            const Vec2 centre = line->getPositionWorld() + Vec2(size.width / 2, size.height / 2);
            mark->setOpacity(0);
            mark->setPosition(_cutMarkLayer->convertToNodeSpace(centre));
            mark->setRotation(vertical ? kVerticalMarkTurn : 0);
            mark->setVisible(true);
            mark->runAction(Sequence::create({DelayTime::create(kMarkDelay), FadeIn::create(kMarkFadeIn)}));
        }
    }
    // Has to come before the check below, which would otherwise miss this cut. It is also why the
    // knife is played with `force`: a cut line would be skipped.
    markCut(line);
    playTipAniOfKnife(line, line->getPositionWorld(), vertical ? kVertical : kHorizontal, nullptr, true, true);
    stopSoundKey(kCutSound);
    playSoundKey(kCutSound);

    const bool complete =
        std::all_of(_currentLines.begin(), _currentLines.end(), [this](GXLayer* each) { return isCut(each); });
    if (!complete) {
        _canCut = true;
        playTipHintAniRepeat();
        return;
    }
    if (_steak) {
        GXSkeletonAnimation* steak = _steak;
        // Runs on the steak, so the stopAllActions on this node that follows for a new set does
        // not cancel it.
        steak->runAction(
            after(kCorrectDelay, [steak] { GameUtils::playParticle(steak, kCorrectParticle, Vec2(), kCorrectZ); }));
    }
    ++_setCount;
    if (_setCount >= kSets) {
        addGameScore();
        if (_clock) _clock->playEndClockAni();
        runAction(after(kCompleteDelay, [this] { raiseComplete(); }));
        return;
    }
    stopTipCutAniRepeat();
    // _canCut stays false through this wait and the whole show that follows, so touches are
    // refused until the new set has been demonstrated.
    runAction(after(kNextSetDelay, [this] {
        randPhyPos();
        playTipCutAniRepeat();
    }));
}

// Without a clock in the game, the cut earns the score of the first turn.
void M039::addGameScore() { addScore(_clock ? _clock->getTurnScore() : Clock::kFirstTurnScore); }

}  // namespace marevo
