// What the mini-game widgets share: the layout's place on screen, timelines that call back at their last frame, the
// hint hand, and sounds by key with a delay or a loop.
#pragma once

#include "data/sound_template.h"
#include "framework/layout/gx_layer_json.h"

#include <functional>
#include <string>

namespace marevo {

class GXSkeletonAnimation;
class GXSprite;

/// Layouts are drawn for a screen 768 units high; widgets grow with the window's height.
float toScaleHeight();

/// Anchors the layout at its centre, puts it at the window's centre, scales it by the window's height and adds it to
/// the widget at z order 0.
void placeWidgetLayout(Node* widget, GXLayerJson* layout);

/// Anchors a game's layout at its centre, puts it at the window's centre at its own size and adds it to the game at
/// z order 0.
void placeGameLayout(Node* game, GXLayerJson* layout);

/// Plays a timeline of the layout once; `atLastFrame` runs at its last frame. False when the layout has no such
/// timeline (logged by the layout).
bool playTimeline(GXLayerJson* layout, const char* name, std::function<void()> atLastFrame);

/// The tapping hint hand of a skeleton: hidden now, and after `delay` seconds (at once for 0 or less) shown,
/// looping its "aniClick". Null does nothing.
void playHintFinger(GXSkeletonAnimation* finger, float delay);
/// The hint finger of a game that rubs or strokes: the finger picture, anchored at its middle, resting unseen on the
/// position of `tipArea` in that node's parent at `z`, with that position and its opacity saved. Null when either is
/// missing.
GXSprite* addTipFinger(Node* tipArea, int z);

/// Stops the hint hand and hides it.
void stopHintFinger(GXSkeletonAnimation* finger);

/// A node name from a printf pattern with one number: ("eye_%02d", 3) gives "eye_03".
std::string numberedName(const char* format, int number);

/// The x of the visible area's right edge, where trays slide in from and out to.
float visibleRight();

/// A key of the sound table, with its own parameters, now or after `delay` seconds.
void playSoundKey(const std::string& key, float delay = 0);
/// A key of the sound table, looping at full volume.
void playSoundLooping(const std::string& key);
void stopSoundKey(const std::string& key);

}  // namespace marevo
