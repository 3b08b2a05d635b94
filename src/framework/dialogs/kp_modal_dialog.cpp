/*
 * Takes a dialog through its life: it is built hidden with its content disabled, shown with a
 * fading mask and an animated content, and closed the same way in reverse. The content's enabled
 * state doubles as the open state: show restores it, and close turns it off and refuses to run
 * while it is off. A touch outside the content lands on the dialog itself, while the back key
 * tries the content's own button before a plain close. Closing is spread over timed actions, so
 * the dialog stays visible for a while after close returns.
 */
#include "framework/dialogs/kp_modal_dialog.h"

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

constexpr int kMaskZ = 1;
constexpr int kContentZ = 100;
constexpr int kBackKeyZ = -1;
// The content grows from half its size.
constexpr float kShowStartScale = 0.5f;
// Runs beside the scale actions, which take 0.4 s for the pop and 0.5 s for the ease back.
constexpr float kFadeInSeconds = 0.3f;
// Longer than both closing animations (0.4 s and 0.5 s) and the default mask fade of 0.5 s, so
// none of them is cut short by the hide.
constexpr float kHideAfter = 0.6f;
constexpr float kRemoveAfter = 0.7f;

// One beat of a scale to a share of the content's saved scale.
FiniteTimeAction* scaleTo(float seconds, GXBase* content, float share) {
    // The shares keep a content that is itself scaled in proportion: with a saved scale of 0.5, a
    // share of 1.2 gives 0.6.
    return ScaleTo::create(seconds, content->getSavedScaleX() * share, content->getSavedScaleY() * share);
}

Rect windowRect() {
    const Size window = Director::instance().getWinSize();
    return Rect(0, 0, window.width, window.height);
}

}  // namespace

KPModalDialog* KPModalDialog::create(GXBase* content, bool removeOnClose) {
    return makeInit<KPModalDialog>(content, removeOnClose);
}

KPModalDialog::~KPModalDialog() {
    _onClosed = nullptr;
    _onShown = nullptr;
}

bool KPModalDialog::init(GXBase* content, bool removeOnClose) {
    if (!GXLayer::init()) return false;
    _maskOpacity = kMaskOpacity;
    _maskDuration = kMaskDuration;
    _removeOnClose = removeOnClose;
    _backKey = nullptr;
    _onClosed = nullptr;
    _onShown = nullptr;
    _shown = false;

    setVisible(false);
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    // The dialog takes touches over the whole window by itself; the mask is only drawn.
    setCustomizeTouchRect(windowRect(), false);

    _mask = ColorLayer::create(Color4{0, 0, 0, 0});
    _mask->setOpacity(0);
    addChild(_mask, kMaskZ);

    _content = content;
    if (_content) {
        // Every later animation measures from these saved values, so they are taken before
        // anything has changed the content.
        _content->saveCurrentScale();
        _content->saveCurrentPosition();
        _content->saveCurrentRotation();
        _content->setClickAble(true);
        _content->noClickMoveEffect();
        _content->setTouchSwallowsTouches(true);
        // Saved before the disabling below, so that show brings back the state the content came
        // with and not the disabled one.
        _content->saveCurrentEnabled(true);
        _content->setEnabled(false, true);
        addChild(_content->nodeInstance(), kContentZ);
    }
    setKeyEscapeClose(true);
    return true;
}

void KPModalDialog::setClickOutsideClose(bool on) {
    if (on) {
        // Uses the same click handler as setOnClickOutside, so the later call of the two wins.
        setOnClick([this](Node*, GXTouchEvent*) { invokeOrClose(); });
    } else {
        setOnClick(nullptr);
    }
}

void KPModalDialog::setKeyEscapeClose(bool on) {
    if (on) {
        // Asking twice must not add a second back key, which would answer one key press twice.
        if (_backKey) return;
        _backKey = KPToolbar::createBackKey([this] { invokeOrClose(); });
        if (_backKey) addChild(_backKey, kBackKeyZ);
    } else if (_backKey) {
        _backKey->removeFromParent();
        _backKey = nullptr;
    }
}

void KPModalDialog::show(int type) {
    // A closing dialog is still visible until its hide runs, so a show within those 0.6 s does
    // nothing.
    if (isVisible()) return;
    _showType = type;
    _shown = false;
    if (_content) {
        // The Show action at the head of each animation reveals the content, so a subclass with
        // its own animation type has to reveal it itself.
        _content->nodeInstance()->setVisible(false);
        _content->restoreSavedEnabled(true);
    }
    setVisible(true);
    // The mask covers the window wherever the dialog stands. Measured in the dialog's space, where the mask is
    // placed, so that a second show over a moved dialog covers it as well as the first.
    const Rect cover = getWorldToNodeTransform().apply(windowRect());
    // For an unscaled dialog whose origin stands at (100, 50) in the window, the mask goes to
    // (-100, -50) and still covers it exactly.
    _mask->setContentSize(cover.size);
    _mask->setPosition(cover.origin);
    doShowMaskLayer();
    doShowAnimation(type);
}

void KPModalDialog::doShowMaskLayer() {
    // A fade from an earlier show or close would otherwise go on changing the opacity against the
    // new one.
    _mask->stopAllActions();
    _mask->runAction(FadeTo::create(_maskDuration, _maskOpacity));
}

void KPModalDialog::doHideMaskLayer() {
    _mask->stopAllActions();
    _mask->runAction(FadeTo::create(_maskDuration, 0));
}

void KPModalDialog::doShowAnimation(int type) {
    // Without content onDialogShown never runs from here, so isShown stays false.
    if (!_content) return;
    Node* node = _content->nodeInstance();
    node->stopAllActions();
    node->setScale(_content->getSavedScaleX() * kShowStartScale, _content->getSavedScaleY() * kShowStartScale);
    switch (type) {
        case kKPModalDialogPop:
            _content->runActionFadeInSavedOpacity(kFadeInSeconds, 0, true, 0, false);
            node->runAction(
                Sequence::create({Show::create(), scaleTo(0.2f, _content, 1.2f), scaleTo(0.1f, _content, 0.8f),
                                  scaleTo(0.1f, _content, 1), CallFunc::create([this] { onDialogShown(); })}));
            break;
        case kKPModalDialogEaseBack:
            _content->runActionFadeInSavedOpacity(kFadeInSeconds, 0, true, 0, false);
            // The cast holds because scaleTo always builds a ScaleTo; Ease needs the narrower
            // type.
            node->runAction(Sequence::create(
                {Show::create(),
                 Ease::create(static_cast<IntervalAction*>(scaleTo(0.5f, _content, 1)), Easing::BackOut),
                 CallFunc::create([this] { onDialogShown(); })}));
            break;
        default: break;  // a subclass's own animation
    }
}

void KPModalDialog::onDialogShown() {
    _shown = true;
    if (_onShown) {
        // Called through a copy, so the callback may set another one without destroying the
        // function that is running.
        const KPDialogCallback shown = _onShown;
        shown(this);
    }
}

bool KPModalDialog::close(int type) {
    if (!_content) return false;
    if (!_content->isEnabled()) return false;
    // The closed callback may remove the dialog from its parent; this reference keeps it alive to
    // the end of the method.
    const RefPtr<Node> keep(this);
    // Disabled before the callback runs, so a close called from inside it returns false instead of
    // starting over.
    _content->setEnabled(false, true);
    // Has to come before doCloseHide, which starts its timers on this same node.
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == -1 ? _showType : type);
    return true;
}

void KPModalDialog::doEventClosed() {
    if (_onClosed) {
        const KPDialogCallback closed = _onClosed;
        closed(this);
    }
}

void KPModalDialog::doCloseHide() {
    runAction(Sequence::create({DelayTime::create(kHideAfter), Hide::create()}));
    // Without removal the dialog stays on its parent, hidden, and can be shown again.
    if (_removeOnClose) runAction(Sequence::create({DelayTime::create(kRemoveAfter), RemoveSelf::create(true)}));
}

void KPModalDialog::doCloseAnimation(int type) {
    Node* node = _content->nodeInstance();
    // Also drops an opening still under way, together with the onDialogShown call at its end.
    node->stopAllActions();
    switch (type) {
        case kKPModalDialogEaseBack:
            _content->runActionFadeOut(0.2f, 0.3f, false, 0, false);
            node->runAction(Sequence::create(
                {Spawn::create({FadeOut::create(0.5f), Ease::create(ScaleTo::create(0.5f, 0.5f), Easing::BackIn)}),
                 Hide::create()}));
            break;
        case kKPModalDialogPop:
            _content->runActionFadeOut(0.2f, 0.2f, false, 0, false);
            node->runAction(
                Sequence::create({scaleTo(0.2f, _content, 1.3f), scaleTo(0.2f, _content, 0.1f), Hide::create()}));
            break;
        default: break;
    }
}

void KPModalDialog::invokeOrClose() {
    Node* found = nullptr;
    if (Node* node = getContentNode()) {
        found = GXUtils::findChildByTag(node, KPToolbar::kTagBack);
        if (!found) found = GXUtils::findChildByTag(node, KPToolbar::kTagClose);
    }
    GXBase* button = GXBase::convertToGXBase(found);
    // A button without a click handler could not close anything, so it counts as no button.
    if (!button || !button->hasOnClick()) {
        close(-1);
        return;
    }
    // A disabled or hidden button blocks the request altogether, which lets the content hold the
    // dialog open.
    if (!button->isEnabled() || !GXUtils::isVisibleInParent(found)) return;
    const RefPtr<Node> keep(this);
    // There is no touch behind this click, so the button's handler gets a null event.
    button->doEventClick(found, nullptr);
}

bool KPModalDialog::touchBegan(Touch* touch, Event* event) {
    // A touch on the content is declined here, so it never counts as a click outside.
    if (isVisible() && isEnabled() && !(_content && _content->containsTouchLocation(touch))) {
        return GXLayer::touchBegan(touch, event);
    }
    return false;
}

void KPModalDialog::onEnterTransitionDidFinish() { GXLayer::onEnterTransitionDidFinish(); }

}  // namespace marevo
