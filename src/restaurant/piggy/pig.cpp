/*
 * Shows the saved coins and level as a pig picture with a gauge, and catches up with them frame by
 * frame. The shown level and coins are the display's own copy, taken from the save at creation and
 * moved only by update, which runs while there is something to count and unschedules itself when
 * done. Reaching a level's need resets the shown coins, swaps the picture and schedules the
 * counting anew. Touches on the pig layer toggle the number labels, which also leave by a timer.
 * The layout has to be loaded before the other set-up steps, since they use it unchecked.
 */
#include "restaurant/piggy/pig.h"

#include "core/common.h"
#include "core/game_application.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/input/touch.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"

#include <fmt/format.h>
#include <algorithm>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/p104_pig.json";
constexpr float kSlideHeight = 300;
constexpr float kSlideSeconds = 0.5f;
constexpr float kPressScale = 1.1f;
constexpr float kPressSeconds = 0.2f;
constexpr float kReleaseSeconds = 0.6f;
constexpr float kBounceScale = 1.1f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kNumbersSeconds = 3;
constexpr int kLastBarLevel = 7;  // from the eighth level on there is nothing left to fill
constexpr int kLevelUpZ = 1000;
constexpr Vec2 kCoinTarget{37, 47};

}  // namespace

Pig* Pig::create() {
    Pig* pig = make<Pig>();
    return pig->init() ? pig : nullptr;
}

bool Pig::init() {
    if (!GXLayer::init()) return false;
    initPigJson();
    if (!_layout) return false;
    initPig();
    initTouchLayer();
    return true;
}

void Pig::initPigJson() {
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return;
    _layout->setIgnoreAnchorPointForPosition(false);
    _layout->setAnchorPoint(Vec2(1, 1));
    _layout->setScale(TO_SCALE_HEIGHT);
    addChild(_layout, 0);
}

void Pig::initPig() {
    _iconLayer = _layout->getSubLayer("iconLayer");
    // The resting place is noted before any slide moves the layer; show and hide both measure from
    // it.
    if (_iconLayer) _iconPlace = _iconLayer->getPosition();
    _barPicture = _layout->getSubSprite("bar_02");
    if (_barPicture && _iconLayer) {
        _barPicture->setVisible(false);
        // The layout's own bar picture only lends its texture, position and z order to the timer
        // that draws the fill; it stays hidden, but doLevelUp still uses it as the place for its
        // particles.
        GXSprite* fill = GXSprite::createWithTexture(_barPicture->getTexture());
        _bar = ProgressTimer::create(fill);
        _bar->setPosition(_barPicture->getPosition());
        _barPicture->getParent()->addChild(_bar, _barPicture->getLocalZOrder());
    }
    _barFrame = _layout->getSubSprite("bar_01");
    GameSaveData* saved = GameSaveData::getInstance();
    // Starting from the saved values means that coins earned earlier are not counted up again.
    _shownLevel = saved->getPiglevel();
    _shownCoins = saved->getGoldNum();
    setBar(_shownCoins, saved->getPigLevelUpNeedNum(-1));
    // A missing picture is stored as null rather than skipped, so that index and level stay
    // aligned; the users of the list check for it.
    for (int n = 1; n <= kPigPictures; ++n) _pigs.push_back(_layout->getSubSprite(fmt::format("pig_0{}", n)));
    updatePigSprite();
}

void Pig::initTouchLayer() {
    _pigLayer = _layout->getSubLayer("pigLayer");
    if (_pigLayer) {
        _pigLayer->noClickMoveEffect();
        _pigLayer->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onLayerTouchBegin(node, event); });
        _pigLayer->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onLayerTouchMove(node, event); });
        _pigLayer->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onLayerTouchEnd(node, event); });
    }
    _coinsLabel = _layout->getSubLabel("have");
    _needLabel = _layout->getSubLabel("need");
}

void Pig::onEnterTransitionDidFinish() { GXLayer::onEnterTransitionDidFinish(); }

// The fill is capped at full: 30 coins of 40 give 75, 50 of 40 give 100. The float factor comes
// first, so the division is not an integer one.
void Pig::setBar(int coins, int need) {
    // A level without a need has nothing to fill towards.
    if (_bar) _bar->setPercentage(need > 0 ? std::min(100.0f, 100.0f * coins / need) : 0);
}

float Pig::getBarPercentage() const { return _bar ? _bar->getPercentage() : 0; }

void Pig::updatePigSprite() {
    for (GXSprite* pig : _pigs)
        if (pig) pig->setVisible(false);
    // Level 3 shows picture 3 at index 2, and level 12 is held at picture 8, index 7. A level of 0
    // or less shows the last picture too.
    const int number = _shownLevel <= 0 ? kPigPictures : std::min(_shownLevel, kPigPictures);
    _currentPig = _pigs[number - 1];
    if (_currentPig) _currentPig->setVisible(true);
}

// ---- Showing ----

void Pig::show() {
    _numbersShown = false;
    setVisible(true);
    if (_iconLayer) {
        // A slide still running from hide would fight the new one over the position, so it is
        // stopped before the layer jumps to its start.
        _iconLayer->stopAllActions();
        _iconLayer->setPosition(_iconPlace + Vec2(0, kSlideHeight));
        _iconLayer->runAction(Ease::create(MoveTo::create(kSlideSeconds, _iconPlace), Easing::BackOut));
    }
    updateProgress();
}

void Pig::hide() {
    // Only the icon layer moves away; the pig's visible flag stays set and a count in progress
    // goes on.
    hideNum();
    if (_iconLayer) {
        _iconLayer->stopAllActions();
        _iconLayer->runAction(
            Ease::create(MoveTo::create(kSlideSeconds, _iconPlace + Vec2(0, kSlideHeight)), Easing::BackOut));
    }
}

void Pig::updateProgress() {
    // While a level-up is under way this does nothing; doLevelUpCallBack resumes the counting
    // itself.
    if (!_levelling) scheduleUpdate();
}

Vec2 Pig::getPigCenterPositionInWorld() const {
    if (!_currentPig) return Vec2();
    // Without a picture the zero vector is returned, so callers get a position in either case.
    return _currentPig->getPositionWorld() - kCoinTarget;
}

void Pig::playPigAni(const std::string& name, CallFunc* done) {
    _layout->playAnimation(name.c_str(), false, false, nullptr, {});
    // The wait runs on the pig itself, not on the layout, and lasts as long as the named
    // animation.
    if (done) runAction(Sequence::create({DelayTime::create(_layout->getAnimationDuration(name.c_str())), done}));
}

// ---- Counting ----

void Pig::update(float seconds) {
    GXLayer::update(seconds);
    GameSaveData* saved = GameSaveData::getInstance();
    const int coins = saved->getGoldNum();
    const int level = saved->getPiglevel();
    // The need belongs to the shown level, not the saved one, because each level in between has to
    // be filled in turn.
    const int need = saved->getPigLevelUpNeedNum(_shownLevel);
    // Example: level 1 with 8 coins shown, a need of 10, and level 2 with 3 coins saved. Two
    // frames reach 10 and switch to level 2 with 0 coins, three more count to 3, and the next one
    // finds nothing left and stops the updates.
    if (_shownLevel == level) {
        if (_shownCoins < coins) {
            ++_shownCoins;
            playAddAction();
            changeNum();
            setBar(_shownCoins, need);
        } else {
            unscheduleUpdate();
        }
    } else if (_shownLevel < level) {
        ++_shownCoins;
        playAddAction();
        changeNum();
        // A level whose need was passed, or has none, is left as soon as it is reached.
        if (_shownCoins >= need) {
            _shownCoins = 0;
            ++_shownLevel;
            // Any need above zero would do here; 0 of 1 empties the gauge for the new level.
            setBar(0, 1);
            // Must come before doLevelUp, which schedules the update again; the other way round
            // the counting would stop at the level boundary.
            unscheduleUpdate();
            doLevelUp();
        } else {
            setBar(_shownCoins, need);
        }
    }
    // Checked after the counting, so the gauge goes in the same frame in which level 8 is reached.
    // A pig created at level 8 or above loses it on its first update.
    if (_shownLevel > kLastBarLevel) {
        if (_bar) _bar->setVisible(false);
        if (_barFrame) _barFrame->setVisible(false);
    }
}

void Pig::playAddAction() {
    if (!_currentPig) return;
    // Counting can call this every frame, long before a bounce of 0.4 s is over. Stopping the old
    // one and resetting the scale keeps cut-off bounces from adding up.
    _currentPig->stopActionByTag(kBounceTag);
    _currentPig->setScale(1.0f);
    Action* bounce = _currentPig->runAction(
        Sequence::create({ScaleTo::create(kBounceSeconds, kBounceScale), ScaleTo::create(kBounceSeconds, 1.0f)}));
    bounce->setTag(kBounceTag);
    GameUtils::playParticle(_currentPig, "particles/click.plist", Vec2(), _currentPig->getLocalZOrder() + 1);
}

void Pig::changeNum() {
    GameSaveData* saved = GameSaveData::getInstance();
    // The label takes the saved coins, not the shown ones, so it gives the final amount while the
    // gauge is still filling; the need follows the shown level.
    if (_coinsLabel) _coinsLabel->setString(std::to_string(saved->getGoldNum()));
    if (_needLabel) _needLabel->setString(std::to_string(saved->getPigLevelUpNeedNum(_shownLevel)));
}

void Pig::doLevelUp() {
    // The callback runs before the picture changes, so it still finds the old pig as the current
    // one.
    if (_levelUpBegin) _levelUpBegin();
    _levelling = true;
    updatePigSprite();
    doLevelUpCallBack();
    if (_barPicture) GameUtils::playParticle(_barPicture, "particles/levelup.plist", Vec2(), kLevelUpZ);
    Common::sound.play("P104:001");
}

void Pig::doLevelUpCallBack() {
    // The flag has to be cleared first, as updateProgress ignores calls while it is set.
    _levelling = false;
    updateProgress();
}

// ---- The numbers ----

void Pig::stopNumbers() {
    // The numbers' timelines run on the layout, their timer on the pig layer; both carry the numbers' tag.
    if (_pigLayer) _pigLayer->stopActionByTag(kNumbersTag);
    _layout->stopActionByTag(kNumbersTag);
}

void Pig::moveInNum() {
    if (!_pigLayer) return;
    // Ends a "numOut" still playing and an earlier timer, which would otherwise take the new
    // numbers away too soon.
    stopNumbers();
    _numbersShown = true;
    if (GXActionTimeline* numbers = _layout->playAnimation("numIn", false, false, nullptr, {}))
        numbers->setTag(kNumbersTag);
    Action* later = _pigLayer->runAction(
        Sequence::create({DelayTime::create(kNumbersSeconds), CallFunc::create([this] { moveOutNum(); })}));
    later->setTag(kNumbersTag);
}

void Pig::moveOutNum() {
    if (!_pigLayer) return;
    // When a tap closes the numbers early, this also cancels the pending timer, so they do not
    // leave twice.
    stopNumbers();
    _numbersShown = false;
    if (GXActionTimeline* numbers = _layout->playAnimation("numOut", false, false, nullptr, {}))
        numbers->setTag(kNumbersTag);
}

void Pig::hideNum() {
    stopNumbers();
    _numbersShown = false;
    if (GXActionTimeline* timeline = _layout->getActionTimeline()) {
        // Jumps to the first frame of "numIn", the state before the numbers enter, instead of
        // playing them out.
        timeline->gotoFrameAndPause(timeline->getAnimationInfo("numIn").startIndex);
    }
}

// ---- Touches ----

bool Pig::onLayerTouchBegin(Node*, GXTouchEvent*) {
    // The pig layer is used unchecked because this handler is installed only when the layer
    // exists. Press and release share one tag, so each replaces the other.
    _pigLayer->stopActionByTag(kPressTag);
    Action* press = _pigLayer->runAction(ScaleTo::create(kPressSeconds, kPressScale));
    press->setTag(kPressTag);
    return true;
}

bool Pig::onLayerTouchMove(Node*, GXTouchEvent*) { return false; }

void Pig::onLayerTouchEnd(Node*, GXTouchEvent* event) {
    _pigLayer->stopActionByTag(kPressTag);
    Action* release = _pigLayer->runAction(Ease::create(ScaleTo::create(kReleaseSeconds, 1.0f), Easing::ElasticOut));
    release->setTag(kPressTag);
    // The layer has sprung back by now in any case; a touch that ends outside, or an event without
    // a touch, just does not toggle the numbers.
    if (!event || !event->touch || !_pigLayer->getContentRectInWorld().contains(event->touch->getLocation())) return;
    Common::sound.play("Common:024");
    // Refreshed before the toggle, so the numbers are current when they slide in.
    changeNum();
    if (_numbersShown)
        moveOutNum();
    else
        moveInNum();
}

}  // namespace marevo
