/*
 * Moves one or two cursors along a single bar and keeps flags for the zones each one stands in.
 * Both share one scheduled `update`, which advances the cursors marked as running; `setPercent`
 * places a cursor directly. `_scheduled` tells that a run has been started and not yet paused,
 * `_advancing` that `update` is really being called. The two differ once the cursors have reached
 * the end.
 */
#include "minigames/base/progress_special.h"

#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/progress_actions.h"
#include "engine/actions/transform_actions.h"
#include "minigames/base/mg_widget.h"

#include <fmt/core.h>
#include <algorithm>

namespace marevo {
namespace {

constexpr float kSlideTime = 0.1f;

}  // namespace

ProgressSpecial* ProgressSpecial::create(Node* parent, bool twoMarks, float seconds) {
    return makeInit<ProgressSpecial>(parent, twoMarks, seconds);
}

bool ProgressSpecial::init(Node* parent, bool twoMarks, float seconds) {
    _parent = parent;
    _twoMarks = twoMarks;
    _initialTime = seconds;
    _layout = GXLayerJson::create("game/json/progressSpecial.json");
    if (!_layout) return false;
    placeWidgetLayout(this, _layout);
    _progressLayer = _layout->getSubLayer("progress");
    _barPicture = _layout->getSubSprite("bar_02");
    if (!_progressLayer || !_barPicture) return false;
    _progressLayer->saveCurrentPosition();
    for (int k = 1; k <= 2; ++k) {
        Cursor& mark = _cursors[k - 1];
        mark.sprite = _layout->getSubSprite(fmt::format("youbiao_{:02d}", k));
        // The layout needs both cursor pictures even when one is used; the second is then only
        // hidden.
        if (!mark.sprite) return false;
        mark.time = seconds;
    }
    if (!_twoMarks) _cursors[1].sprite->setVisible(false);
    return true;
}

void ProgressSpecial::runMark(bool second) {
    if (!second || _twoMarks) cursor(second).running = true;
    // After the cursors have reached 100, `_scheduled` is still set, so a new run advances only if
    // they were paused first.
    if (!_scheduled) {
        _scheduled = true;
        _advancing = true;
        scheduleUpdate();
    }
}

void ProgressSpecial::pauseMark(bool second) {
    cursor(second).running = false;
    // While the other cursor is still running, the shared update has to go on.
    if (_cursors[0].running || (_twoMarks && _cursors[1].running)) return;
    _scheduled = false;
    // At the end of the bar `update` has already unscheduled itself, which `_advancing` records.
    if (_advancing) unscheduleUpdate();
    _advancing = false;
}

void ProgressSpecial::runAllMark() {
    runMark(false);
    if (_twoMarks) runMark(true);
}

void ProgressSpecial::pauseAllMark() {
    if (_twoMarks) pauseMark(true);
    pauseMark(false);
}

void ProgressSpecial::showProgress() {
    if (_animating) return;
    _animating = true;
    playTimeline(_layout, "progressIn", [this] { _animating = false; });
}

void ProgressSpecial::hideProgress() {
    // A call during either timeline is dropped and not queued, so hiding the bar in the middle of
    // its entrance has no effect.
    if (_animating) return;
    _animating = true;
    playTimeline(_layout, "progressOut", [this] { _animating = false; });
}

float ProgressSpecial::markX(const Cursor& mark) const {
    // Measured from the sprite's saved position: on a bar 400 wide, 65 percent stands 260 to its
    // right.
    return mark.sprite->getSavedPosition().x + _barPicture->getContentSize().width * mark.percent / 100;
}

void ProgressSpecial::setPercent(float percent, bool second) {
    Cursor& mark = cursor(second);
    mark.percent = std::clamp(percent, 0.0f, mark.full);
    // The flags change at once and the sprite follows within 0.1 s, so a check made right after
    // the call already sees the new zone.
    updateZones();
    // An earlier slide still under way would pull the sprite towards its old target.
    mark.sprite->stopAllActions();
    mark.sprite->runAction(Sequence::create({MoveTo::create(kSlideTime, Vec2(markX(mark), mark.sprite->getPositionY())),
                                             CallFunc::create([this] { updateZones(); })}));
}

void ProgressSpecial::updateZones() {
    // Single precision throughout, so that 65 % of the bar is exactly the good zone's lower bound.
    for (Cursor& mark : _cursors) {
        // Zones are compared as fractions, so 65 becomes 0.65. Upper bounds are exclusive except
        // for the burnt zone's. `inOperate` and `inGoodLater` have no upper bound and stay set as
        // the cursor moves on, so several flags can hold at once.
        const float g = mark.percent / 100.0f;
        mark.inOperate = g >= _operate.lower;
        mark.inNotGood = g >= _notGood.lower && g < _notGood.upper;
        mark.inHalfGood = g >= _halfGood.lower && g < _halfGood.upper;
        mark.inGood = g >= _good.lower && g < _good.upper;
        mark.inGoodLater = g >= _good.lower;
        mark.inBurnt = g >= _burnt.lower && g <= _burnt.upper;
        mark.atEnd = mark.percent >= mark.full;
    }
}

void ProgressSpecial::update(float seconds) {
    for (int k = 0; k < (_twoMarks ? 2 : 1); ++k) {
        Cursor& mark = _cursors[k];
        if (mark.percent < mark.full && mark.running) {
            // `time` is the number of seconds for the whole bar: at 8, a frame of 0.5 s adds 6.25
            // percent.
            mark.percent = std::min(mark.full, mark.percent + seconds * 100 / mark.time);
            mark.sprite->setPositionX(markX(mark));
        }
        updateZones();
    }
    // Compares with 100 and not with `full`, so a cursor whose `full` is lower keeps the update
    // scheduled until it is paused.
    if (_cursors[0].percent >= 100 && (!_twoMarks || _cursors[1].percent >= 100)) {
        // The advance stops; the scheduled mark stays until every cursor is paused.
        unscheduleUpdate();
        _advancing = false;
    }
}

}  // namespace marevo
