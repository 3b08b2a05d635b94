// Day and night on the island: the sun sets and the moon rises, the scenery fades to its night pictures, the lamps
// come on; a tap on the sun or the moon turns the time of day.
#include "restaurant/island/island.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "engine/actions/actions.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <string>

namespace marevo {
namespace {

// Light changes play on track 1, apart from the aniIdle loop that initDayAndNightNode starts on
// track 0, so a change of light does not replace the idle movement.
constexpr int kLightTrack = 1;
constexpr float kFadeSeconds = 1;
constexpr int kIslandLayers = 10;

constexpr const char* kDayAmbience = "P000:001";
constexpr const char* kNightAmbience = "P000:002";
constexpr const char* kBoatSound = "P000:003";
constexpr const char* kTurnSound = "P000:006";

/// Poses the timeline at the first frame of a range, touching only that range's nodes.
void poseAt(GXLayerJson* layout, const char* range) {
    GXActionTimeline* timeline = layout->playAnimationOnly(range, false, false, nullptr, nullptr);
    // The start frame is looked up by the range's name, and pausing there keeps the pose from
    // playing on.
    if (timeline) timeline->gotoFrameAndPause(timeline->getAnimationInfo(range).startIndex);
}

/// A light's animation on its own track, ended at once and held there.
void holdLightAtEnd(GXSkeletonAnimation* light, const char* name) {
    auto entry = light->playAnimation(name, false, kLightTrack);
    if (!entry) return;
    light->seekAnimation(entry, light->getAnimationDuration(name));
    light->pauseAnimation(entry);
}

// Puts a set of nodes straight into its final state. Running actions are stopped first, because a
// fade still under way would go on changing the opacity set here; 255 undoes the 0 that an earlier
// FadeOut leaves behind.
void setShown(const std::vector<Node*>& nodes, bool shown) {
    for (Node* node : nodes) {
        node->stopAllActions();
        node->setVisible(shown);
        node->setOpacity(255);
    }
}

}  // namespace

// Collects everything the time of day changes. The lists are only appended to, so a second call
// would enter the same nodes twice, and _boat and _boatFront join the lights only if they are
// already set when this runs.
void Island::initDayAndNightNode() {
    // _moon is overwritten only when the layout has a moon sprite, whereas _sun takes whatever the
    // lookup gives, null included.
    if (_layout->getSubSprite("moon")) _moon = _layout->getSubSprite("moon");
    _sun = _layout->getSubSkeleton("sun");
    for (GXBase* body : {static_cast<GXBase*>(_moon), static_cast<GXBase*>(_sun)}) {
        if (!body) continue;
        body->noClickMoveEffect();
        body->setTouchSwallowsTouches(false);
        body->setOnClick([this](Node* node, GXTouchEvent* event) { onMoonAndSunClick(node, event); });
    }
    for (int i = 0; i < _layout->getSubNodeCount(); ++i) {
        const std::string name = _layout->getSubKeyByIndex(i);
        Node* node = _layout->getSubNodeByIndex(i);
        if (!node) continue;
        // The mark may stand anywhere in the key, and _day is tested first, so a key holding both
        // marks counts as day. A key with neither is left out of the fades.
        if (name.find("_day") != std::string::npos) {
            _dayNodes.push_back(node);
        } else if (name.find("_night") != std::string::npos) {
            _nightNodes.push_back(node);
        }
    }
    // Looks for island_00 to island_09 and ends at the first gap: without island_02, island_03 is
    // not searched. Only skeletons that are direct children of a layer become lights.
    for (int j = 0; j < kIslandLayers; ++j) {
        Node* layer = _layout->getSubNode("island_0" + std::to_string(j));
        if (!layer) break;
        for (Node* child : layer->getChildren()) {
            if (auto* light = dynamic_cast<GXSkeletonAnimation*>(child)) {
                _lights.push_back(light);
                light->playAnimation("aniIdle", true, 0);
            }
        }
    }
    if (_boat) _lights.push_back(_boat);
    if (_boatFront) _lights.push_back(_boatFront);
}

// The path is chosen by _isDay, not by the saved flag, which is written at once. If it is already
// day the scene is posed without motion; otherwise the change is animated and _isDay follows only
// when MoonOff has run its length.
void Island::showDay(bool withSound) {
    GameSaveData::getInstance()->setIsDay(true);
    if (withSound) playAmbience(true);
    if (_isDay) {
        setShown(_dayNodes, true);
        setShown(_nightNodes, false);
        poseSky();
        return;
    }
    for (GXSkeletonAnimation* light : _lights) light->playAnimation("aniGuang1", false, kLightTrack);
    fadeTime(true);
    _layout->playAnimationOnly("MoonOff", false, false, nullptr, nullptr);
    // With a MoonOff of 3 seconds the turn sound comes at 1.5 and _isDay turns true at 3.
    const float half = _layout->getAnimationDuration("MoonOff") / 2;
    runAction(Sequence::create({DelayTime::create(half), CallFunc::create([] { Common::sound.play(kTurnSound); }),
                                DelayTime::create(half), CallFunc::create([this] {
                                    // fadeTime switched both bodies off. They come back in the
                                    // same step that flips _isDay, so the next tap is judged by
                                    // the new time of day.
                                    if (_moon) _moon->setEnabled(true, false);
                                    if (_sun) _sun->setEnabled(true, false);
                                    _isDay = true;
                                })}));
}

void Island::showNight(bool withSound) {
    GameSaveData::getInstance()->setIsDay(false);
    if (withSound) playAmbience(false);
    if (!_isDay) {
        setShown(_dayNodes, false);
        setShown(_nightNodes, true);
        poseSky();
        return;
    }
    for (GXSkeletonAnimation* light : _lights) {
        light->playAnimation("aniGuang2", false, kLightTrack);
        // Queued behind aniGuang2 as the night loop. poseSky, in contrast, stops on the end of
        // aniGuang2 and starts no loop.
        light->addAnimation("aniGuang0", true, kLightTrack, 0);
    }
    fadeTime(false);
    _layout->playAnimationOnly("SunOff", false, false, nullptr, nullptr);
    const float half = _layout->getAnimationDuration("SunOff") / 2;
    runAction(Sequence::create({DelayTime::create(half), CallFunc::create([] { Common::sound.play(kTurnSound); }),
                                DelayTime::create(half), CallFunc::create([this] {
                                    if (_moon) _moon->setEnabled(true, false);
                                    if (_sun) _sun->setEnabled(true, false);
                                    _isDay = false;
                                })}));
}

// Sets lights and sky without motion, from _isDay. By day the timeline stands at the start of
// SunOff, because that is the range showNight plays to leave the day; by night it stands at the
// start of MoonOff for the same reason.
void Island::poseSky() {
    for (GXSkeletonAnimation* light : _lights) holdLightAtEnd(light, _isDay ? "aniGuang1" : "aniGuang2");
    poseAt(_layout, _isDay ? "SunOff" : "MoonOff");
}

// Crossfades the two node sets and locks the sun and the moon. It does not unlock them: the
// sequences in showDay and showNight do that at their end.
void Island::fadeTime(bool toDay) {
    if (_moon) _moon->setEnabled(false, false);
    if (_sun) _sun->setEnabled(false, false);
    const std::vector<Node*>& coming = toDay ? _dayNodes : _nightNodes;
    const std::vector<Node*>& going = toDay ? _nightNodes : _dayNodes;
    for (Node* node : coming) {
        node->stopAllActions();
        node->setVisible(true);
        // The node may have been hidden at full opacity by setShown, so it has to start from 0 or
        // it would show at full strength before fading in.
        node->setOpacity(0);
        node->runAction(FadeIn::create(kFadeSeconds));
    }
    // These nodes end at opacity 0 but keep their visible flag; setShown or the next fadeTime
    // resets them.
    for (Node* node : going) {
        node->stopAllActions();
        node->runAction(FadeOut::create(kFadeSeconds));
    }
}

void Island::changeTime() {
    if (_isDay) {
        showNight(true);
    } else {
        showDay(true);
    }
}

void Island::onMoonAndSunClick(Node* node, GXTouchEvent* /*event*/) {
    // The body must match the time: a tap on the moon by day, or on the sun by night, does
    // nothing.
    if (_isDay && node == _sun) {
        Common::sound.play("Common:000");
        showNight(true);
    } else if (!_isDay && node == _moon) {
        Common::sound.play("Common:000");
        showDay(true);
    }
}

void Island::playBgEffect() { playAmbience(_isDay); }

// Stops the other time's ambience first, and leaves the wanted one alone if it is already playing,
// so repeated calls do not start it over.
void Island::playAmbience(bool day) {
    if (day) {
        Common::sound.stop(kNightAmbience);
        if (!Common::sound.isPlaying(kDayAmbience)) Common::sound.play(kDayAmbience);
    } else {
        Common::sound.stop(kDayAmbience);
        if (!Common::sound.isPlaying(kNightAmbience)) Common::sound.play(kNightAmbience);
    }
}

void Island::stopBgEffect() {
    for (const char* key : {kDayAmbience, kNightAmbience, kBoatSound}) Common::sound.stop(key);
}

}  // namespace marevo
