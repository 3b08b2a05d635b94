/*
 * Looks up a layout's two switch buttons, puts them in the stove-off state and hangs a hint arrow
 * beside them. The struct that find returns holds plain pointers to nodes of the layout, so it
 * must not be used once the layout is gone. The arrow functions do nothing when there is no arrow.
 */
#include "minigames/base/stove_switch.h"

#include "core/tip_arrow_sprite.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"

namespace marevo {
namespace {

constexpr Vec2 kArrowOffset{50, 50};
constexpr float kArrowTurn = -45;
constexpr float kArrowInterval = 2;
constexpr float kArrowSwingTime = 1;

}  // namespace

StoveSwitch StoveSwitch::find(GXLayerJson* layout, const GXTouchCallback& onClick) {
    StoveSwitch stove;
    stove.on = layout->getSubButton("Button_on");
    stove.off = layout->getSubButton("Button_off");
    for (GXButton* button : {stove.on, stove.off})
        if (button) button->setOnClick(onClick);
    if (stove.on) {
        stove.on->setUserString("on");
        stove.on->setVisible(false);
    }
    if (stove.off) {
        stove.off->setUserString("off");
        stove.off->setVisible(true);
    }
    // The arrow needs both buttons: its place comes from the on-button, where (300, 200) gives
    // (350, 250), and its z order from the off-button.
    if (!stove.on || !stove.off) return stove;
    stove.arrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture, stove.on->getPosition() + kArrowOffset, 0, 1);
    if (stove.arrow) {
        layout->addChild(stove.arrow, stove.off->getLocalZOrder() + 1);
        stove.arrow->setVisible(false);
        stove.arrow->updateRotation(kArrowTurn);
    }
    return stove;
}

void StoveSwitch::playArrowTip(float delay) const {
    if (!arrow) return;
    arrow->stopTipAni();
    arrow->setVisible(true);
    arrow->playTipAni(kArrowNudge, true, delay, kArrowInterval, kArrowSwingTime);
}

void StoveSwitch::stopArrowTip() const {
    if (arrow) arrow->stopTipAni();
}

}  // namespace marevo
