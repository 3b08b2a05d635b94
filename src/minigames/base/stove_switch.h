// The stove's switch of the cooking games: two buttons of one layout, told apart by their user strings, one shown at
// a time, and the arrow that points at them.
#pragma once

#include "framework/touch/gx_touch_event.h"

namespace marevo {

class GXButton;
class GXLayerJson;
class TipArrowSprite;

struct StoveSwitch {
    GXButton* on = nullptr;   // "Button_on", user string "on": shown while the stove burns
    GXButton* off = nullptr;  // "Button_off", user string "off": shown while it is off
    TipArrowSprite* arrow = nullptr;

    /// Finds the pair in the layout, both clicking to `onClick`, the stove off; the arrow sits up and right of the
    /// switch, turned -45 degrees and hidden, just above the off-button. Parts the layout lacks stay null.
    static StoveSwitch find(GXLayerJson* layout, const GXTouchCallback& onClick);
    /// The arrow shows and nudges towards the switch every 2 s, first after `delay` seconds.
    void playArrowTip(float delay) const;
    void stopArrowTip() const;
};

}  // namespace marevo
