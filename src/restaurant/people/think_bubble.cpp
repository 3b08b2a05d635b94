/*
 * Builds a touchable bubble from a skeleton and an optional icon that rides on one of its bones,
 * and takes it through showing, pressing, tapping and hiding. The kind picks both files, and a
 * change of kind replaces skeleton and icon while the bubble node itself stays. The touch handlers
 * scale the skeleton, never the bubble, so the mirrored scale of the bubble is left alone. A tap
 * or a hide disables the bubble, and showing it again restores what they changed.
 */
#include "restaurant/people/think_bubble.h"

#include "core/common.h"
#include "core/interaction.h"
#include "engine/actions/transform_actions.h"
#include "engine/input/touch.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"

#include <fmt/format.h>

namespace marevo {
namespace {

constexpr int kPressTag = 6111114;
constexpr float kPressSeconds = 0.2f;
constexpr float kPressedScale = 1.05f;
constexpr const char* kIconBone = "guadian";

}  // namespace

ThinkBubble* ThinkBubble::create(int kind) {
    ThinkBubble* bubble = make<ThinkBubble>();
    return bubble->initBubble(kind) ? bubble : nullptr;
}

const char* ThinkBubble::skeletonFile(int kind) {
    return kind == kBubbleDialog ? "game/skeleton/general/hint_dialog" : "game/skeleton/general/hint_wants";
}

std::string ThinkBubble::iconFile(int kind) {
    if (kind == kBubbleDialog) return "";
    if (kind == kBubbleTip) return "game/k01_ui/guestIcon/tip.png";
    // Family 3 gives foodicon_03.png; a number of two digits is used as it is.
    return fmt::format("game/k01_ui/guestIcon/foodicon_{:02d}.png", kind);
}

bool ThinkBubble::initBubble(int kind) {
    // A plain node's set-up: the bubble measures itself by its skeleton, not by the window.
    if (!Node::init()) return false;
    buildSkeleton(kind);
    // Success is judged by the skeleton alone: a bubble whose icon cannot be loaded is still
    // created.
    if (!_skeleton) return false;
    setVisible(false);
    noClickMoveEffect();
    setScaleX(-1);
    setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onTouchAble(node, event); });
    setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onWillMoveTo(node, event); });
    setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onTouchEnded(node, event); });
    return true;
}

void ThinkBubble::buildSkeleton(int kind) {
    _kind = kind;
    _skeleton = GXSkeletonAnimation::createWithFile(skeletonFile(kind), 1.0f);
    // Cleared before the early return and before the icon is chosen, so a dialog bubble or a
    // failed load keeps no pointer to the icon of the former kind.
    _icon = nullptr;
    if (!_skeleton) return;
    _skeleton->noClickMoveEffect();
    addChild(_skeleton);
    const std::string icon = iconFile(kind);
    if (!icon.empty()) {
        _icon = GXSprite::create(icon.c_str(), true);
        if (_icon) {
            if (kind >= 0) _icon->setTag(kind);
            _skeleton->addChild(_icon);
        }
    }
    if (kind >= 0) _skeleton->setTag(kind);
    _skeleton->update(0);
    if (_icon) _skeleton->bindNodeToBone(_icon, kIconBone, Vec2(), false, 0, false, 1);
}

void ThinkBubble::changeBubble(int kind) {
    // The same kind is built again when its skeleton failed to load the last time.
    if (kind == _kind && _skeleton) return;
    // The new picture keeps the name by which the island knows this bubble.
    std::string name;
    if (_skeleton) {
        name = _skeleton->getName();
        // The icon is a child of the skeleton and bound to its bone, so it is unbound first and
        // then leaves together with the skeleton.
        if (_icon) _skeleton->removeBindNode(_icon);
        _skeleton->removeFromParent();
    }
    buildSkeleton(kind);
    if (_skeleton) _skeleton->setName(name);
}

void ThinkBubble::showBubble() {
    setVisible(true);
    setEnabled(true, false);
    // Undoes what a fade-out or a tap left behind: opacity, touch and the icon's visibility. The x
    // scale stays -1 to keep the bubble mirrored.
    setScale(-1, 1);
    setOpacity(255);
    Common::sound.play("Common:022");
    if (_skeleton) {
        _skeleton->playAnimation("aniApp", false, 0);
        _skeleton->addAnimation("aniIdle", true, 0, 0);
        _skeleton->setEnabled(true, false);
    }
    if (_icon) _icon->setVisible(true);
}

void ThinkBubble::hideBubble() {
    // Touch goes first, so the bubble cannot be tapped while it fades.
    setEnabled(false, false);
    Interaction::hide(this, kHideFadeOut, 0, 1, Interaction::kOwnPlace, false, nullptr, nullptr);
}

void ThinkBubble::doThinkBubbleClickAction() {
    // Only the sound and picture of a tap; the click callback is called by onTouchEnded, so
    // calling this method directly does not trigger it.
    if (!_skeleton) return;
    _skeleton->setEnabled(false, false);
    Common::sound.play("Common:000");
    if (_icon) _icon->setVisible(false);
    scaleSkeletonTo(1);
    _skeleton->playAnimation("aniTap", false, 0);
}

void ThinkBubble::scaleSkeletonTo(float scale) {
    if (!_skeleton) return;
    // The tag lets a new scaling replace the running one, so a quick press and release do not pull
    // the skeleton two ways.
    _skeleton->stopActionByTag(kPressTag);
    Action* press = _skeleton->runAction(ScaleTo::create(kPressSeconds, scale));
    press->setTag(kPressTag);
}

bool ThinkBubble::touchInsideSkeleton(GXTouchEvent* event) const {
    return _skeleton && event->touch && _skeleton->getContentRectInWorld().contains(event->touch->getLocation());
}

bool ThinkBubble::onTouchAble(Node*, GXTouchEvent*) {
    if (!_canClick) return false;
    scaleSkeletonTo(kPressedScale);
    return true;
}

bool ThinkBubble::onWillMoveTo(Node*, GXTouchEvent* event) {
    // Leaving the bubble shrinks it back, and returning does not enlarge it again, yet a touch
    // that ends inside still counts as a tap.
    if (!touchInsideSkeleton(event)) scaleSkeletonTo(1);
    return false;
}

void ThinkBubble::onTouchEnded(Node* node, GXTouchEvent* event) {
    if (touchInsideSkeleton(event)) {
        // Disabled before the callback runs, so a callback that shows the bubble again leaves it
        // enabled.
        setEnabled(false, false);
        doThinkBubbleClickAction();
        if (_onClick) _onClick(node, event);
    } else {
        setEnabled(true, false);
        scaleSkeletonTo(1);
    }
}

}  // namespace marevo
