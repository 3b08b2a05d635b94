/*
 * Scrolls one segment per entry past a fixed zone and shows the current entry's picture in a
 * frame. `beginMove` starts all the segments together, each with its own action sequence, and
 * those sequences call `moveIn` and `moveOut` at the zone's edges. `moveOut` alone advances
 * `_currentIndex` after `init`, by one whichever segment has left, so the entries must be listed
 * in the order in which they leave. The game reports a success through `niceOperate`, which gives
 * feedback without touching the index or the scrolling.
 */
#include "minigames/base/progress_music.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/progress_actions.h"
#include "engine/actions/transform_actions.h"
#include "minigames/base/mg_widget.h"

namespace marevo {
namespace {

constexpr const char* kSegmentFile = "game/k01_ui/barmusic/music.png";
constexpr float kInZoneScale = 1.2f;
constexpr float kInZoneTime = 0.4f;
constexpr float kBackTime = 0.2f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseHalf = 0.25f;
constexpr float kDoneFadeTime = 0.3f;
constexpr float kLeaveRise = 500;
constexpr float kLeaveTime = 0.5f;

FiniteTimeAction* grow(float scale, float seconds, Easing easing) {
    return Ease::create(ScaleTo::create(seconds, scale), easing);
}

}  // namespace

ProgressMusic* ProgressMusic::create(const std::vector<sProgressData>& entries) {
    return makeInit<ProgressMusic>(entries);
}

bool ProgressMusic::init(const std::vector<sProgressData>& entries) {
    _layout = GXLayerJson::create("game/json/progressMusic.json");
    if (!_layout) return false;
    placeWidgetLayout(this, _layout);
    _panel = _layout->getSubLayer("Panel_pergress");
    _iconIdle = _layout->getSubSprite("music_icon_01");
    _iconInZone = _layout->getSubSprite("music_icon_02");
    _item = _layout->getSubSprite("item");
    _done = _layout->getSubSprite("music_done");
    _number = _layout->getSubLabel("num");
    Node* zone = _layout->getSubNode("progress");
    if (!_panel || !_iconIdle || !_iconInZone || !_item || !_done || !_number || !zone) return false;
    // Must follow the null check, since it uses the nodes just looked up.
    reset();

    _entries = entries;
    _count = static_cast<int>(_entries.size());
    _currentIndex = 0;
    const float zoneX = zone->getPositionX();
    const float zoneWidth = zone->getContentSize().width;
    for (sProgressData& entry : _entries) {
        _icons.emplace_back(entry.icon);
        GXSprite* segment = GXSprite::create(kSegmentFile);
        if (!segment) return false;
        segment->setAnchorPoint(Vec2(0, 0.5f));
        // One second of length is 64.625 units of scale, so 2 seconds scale the picture by 129.25.
        // The scale has to be set before `zoneExitX` is worked out from it.
        segment->setScaleX(entry.length * kUnitsPerSecond);
        segment->setPosition(Vec2(zoneX + entry.start * kUnitsPerSecond, zone->getPositionY()));
        // Over the rail, beside the zone's ring.
        _panel->addChild(segment, zone->getLocalZOrder());
        _segments.emplace_back(segment);
        // On entry the segment's left end meets the zone's right edge; on exit its right end meets
        // the zone's left edge. With the zone at x 100 and 60 wide, and a segment 129.25 long,
        // these are 160 and -29.25.
        entry.zoneEntryX = zoneX + zoneWidth;
        entry.zoneExitX = zoneX - segment->getContentSize().width * segment->getScaleX();
    }
    return true;
}

// The panel's own height, without the scale that `placeWidgetLayout` gave the layout.
float ProgressMusic::getHeight() const { return _panel->getContentSize().height; }

void ProgressMusic::beginMove() {
    // An empty bar has nothing to scroll and no first picture to show.
    if (_entries.empty()) return;
    for (size_t i = 0; i < _entries.size(); ++i) {
        const sProgressData& entry = _entries[i];
        GXSprite* segment = _segments[i].get();
        const float y = segment->getPositionY();
        // Both legs are set by time and not by speed: an entry with start 3 and length 2 calls
        // `moveIn` after 3 seconds and `moveOut` after 5, whatever the distances.
        segment->runAction(Sequence::create({
            MoveTo::create(entry.start, Vec2(entry.zoneEntryX, y)),
            CallFunc::create([this] { moveIn(); }),
            MoveTo::create(entry.length, Vec2(entry.zoneExitX, y)),
            CallFunc::create([this] { moveOut(); }),
            Hide::create(),
        }));
    }
    // The first picture appears at once, before its segment reaches the zone, so the player sees
    // what is coming.
    _item->setVisible(true);
    showPicture(0);
}

void ProgressMusic::moveIn() {
    if (_onMoveInGreat) (Callback(_onMoveInGreat))();
    playSoundKey("P020:009");
    _iconInZone->setVisible(true);
    _iconIdle->setVisible(false);
    _item->runAction(grow(kInZoneScale, kInZoneTime, Easing::BackOut));
    _iconInZone->runAction(grow(kInZoneScale, kInZoneTime, Easing::BackOut));
}

void ProgressMusic::reset() {
    // The actions stop before the values are restored; a scaling still under way would otherwise
    // overwrite the scale set here.
    _done->stopAllActions();
    _iconInZone->stopAllActions();
    _item->stopAllActions();
    _item->setScale(1);
    _item->setVisible(false);
    _iconIdle->setVisible(true);
    _iconInZone->setVisible(false);
    _done->setVisible(false);
    _number->setVisible(false);
}

// The callback runs before the index moves on, so `getCurrentIndex` called from it still names the
// entry that is leaving.
void ProgressMusic::moveOut() {
    if (_onMoveOutGreat) (Callback(_onMoveOutGreat))();
    reset();
    ++_currentIndex;
    // After the last entry the index equals the count; the frame then stays hidden and
    // `niceOperate` answers false.
    if (_currentIndex >= _count) return;
    _item->setVisible(true);
    showPicture(_currentIndex);
}

void ProgressMusic::showPicture(int index) {
    if (_currentPicture) _currentPicture->removeFromParent();
    // Cleared before the early returns, so that an entry without an icon leaves an empty frame and
    // no pointer to the removed picture.
    _currentPicture = nullptr;
    GXSprite* icon = _entries[static_cast<size_t>(index)].icon;
    if (!icon) return;
    // A copy goes into the frame, so the entry's own icon keeps its place in whatever scene holds
    // it.
    GXBase* copy = icon->clone(false, true);
    if (!copy) return;
    _currentPicture = copy->nodeInstance();
    _currentPicture->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size frame = _item->getContentSize();
    _currentPicture->setPosition(Vec2(frame.width / 2, frame.height / 2));
    _item->addChild(_currentPicture);
}

// Checks only that an entry is left, not that its segment is inside the zone; judging the moment
// is up to the caller.
bool ProgressMusic::niceOperate() {
    if (_currentIndex >= _count) return false;
    Node* place = _layout->getSubNode("eff_pos");
    if (place) GameUtils::playParticle(place, "particles/change01.plist", Vec2(), place->getLocalZOrder());
    playSoundKey("P020:022");
    _item->runAction(grow(1, kBackTime, Easing::Linear));
    _iconInZone->runAction(grow(1, kBackTime, Easing::Linear));
    Interaction::show(_done, kShowPop, 0, 1, kDoneFadeTime, nullptr, nullptr);
    return true;
}

float ProgressMusic::showNum(int number) {
    _number->setString(std::to_string(number));
    _number->setVisible(true);
    playTimeline(_layout, "numIn", nullptr);
    return _layout->getAnimationDuration("numIn");
}

// Does not make the label visible: `showNum` has to come first, and again after a `reset`, which
// hides it. The pulse takes 0.25 s up and 0.25 s back, hence 0.5.
float ProgressMusic::changeNum(int number) {
    _number->setString(std::to_string(number));
    _number->runAction(Sequence::create({ScaleTo::create(kPulseHalf, kPulseScale), ScaleTo::create(kPulseHalf, 1)}));
    return 2 * kPulseHalf;
}

float ProgressMusic::hideNum() {
    playTimeline(_layout, "numOut", nullptr);
    return _layout->getAnimationDuration("numOut");
}

// Moves the whole widget, not just the layout, 500 units up from where it stands; nothing here
// brings it back.
void ProgressMusic::hideProgress() {
    runAction(Sequence::create({MoveBy::create(kLeaveTime, Vec2(0, kLeaveRise)), Hide::create()}));
}

}  // namespace marevo
