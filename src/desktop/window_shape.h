// Where the game goes in a window of any size: the shape chosen at start, kept with bars around it.
#pragma once

#include "engine/base/geometry.h"

namespace marevo {

/// The largest rectangle of `shape` (width over height) centred in the frame, in whole pixels with y up. What is
/// left of the frame around it are the bars.
Rect fitShape(Size frame, Size shape);

/// The part of a new window's screen that it takes at most.
inline constexpr float kWindowShareOfScreen = 0.9f;

/// A window of `shape` as large as fits in that share of the screen's usable area.
Size defaultWindowSize(Size usableScreen, Size shape);

/// The shape kept on a whole screen when none was asked for: the screen's own, narrowed or widened into the shapes
/// that the game can show.
Size fullscreenShape(Size screen, Size narrowest, Size widest);

}  // namespace marevo
