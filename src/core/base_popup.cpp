/*
 * Runs a message box as two objects that hold each other's course: the popup owns the layout,
 * text, voice and answers, and the dialog shows it above its parent. Showing goes from the popup
 * to the dialog, which makes the content visible and calls back, and only then does the popup play
 * its opening timeline and switch its buttons on at the last frame. Hiding runs the other way:
 * buttons off, closing timeline, then the dialog's close. The enabled state of the buttons is thus
 * the guard against answers that come too early or twice, and the device's back key obeys it too.
 */
#include "core/base_popup.h"

#include "core/common.h"
#include "core/game_application.h"
#include "core/simple_html_parse.h"
#include "data/message_template.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/transform_actions.h"
#include "engine/base/log.h"
#include "engine/nodes/label.h"
#include "engine/scene/layer.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"

namespace marevo {
namespace {

constexpr const char* kButtonSound = "Common:button";
constexpr const char* kCloseSound = "Common:close";
constexpr const char* kPopupSound = "Common:popup";
constexpr const char* kPopIn = "popIn";
constexpr const char* kPopOut = "popOut";
constexpr const char* kTextLabel = "text";
// Seconds before the first staged button starts. With the usual interval of 0.2, the third button
// (n = 2) starts at 0.6, is largest at 0.75 and settles at 0.9.
constexpr float kStagedStart = 0.2f;
constexpr float kStagedGrow = 1.1f;
constexpr float kStagedStep = 0.15f;
constexpr float kStagedEaseRate = 1.0f;

}  // namespace

// ---- the dialog ----

KPModalDialogEx* KPModalDialogEx::create(GXBase* content, bool removeOnClose) {
    // A failed init deletes the object and gives null. A good one is autoreleased, so the caller
    // must retain it or add it to a parent to keep it.
    auto* dialog = new KPModalDialogEx();
    if (dialog->init(content, removeOnClose)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool KPModalDialogEx::init(GXBase* content, bool removeOnClose) {
    if (!KPModalDialog::init(content, removeOnClose)) return false;
    _interval = kStagingInterval;
    _sound = true;
    return true;
}

void KPModalDialogEx::show(int type) {
    KPModalDialog::show(type);
    // The mask waits for the content to be in before it darkens.
    if (ColorLayer* shade = mask()) {
        // Stops whatever fade the base class may have started on the mask, so that two actions do
        // not pull at its opacity; the new one waits for the mask duration and then takes one
        // second.
        shade->stopAllActions();
        shade->runAction(Sequence::create({DelayTime::create(getMaskDuration()), FadeTo::create(1.0f, kMaskOpacity)}));
    }
}

void KPModalDialogEx::doShowAnimation(int type) {
    if (type != kPopupAnimation) {
        KPModalDialog::doShowAnimation(type);
        playButtonShowAni();
        return;
    }
    if (_sound) {
        // The popup's own voice takes the place of the dialog's sound.
        Common::sound.play(kPopupSound);
        Common::sound.stop(kPopupSound);
    }
    // Without content nothing is shown, and onDialogShown is not called from here.
    if (!content()) return;
    Node* node = content()->nodeInstance();
    node->stopAllActions();
    // The content simply becomes visible; the movement comes from the listener of onDialogShown,
    // which in BasePopup starts the "popIn" timeline.
    node->runAction(Sequence::create({Show::create(), CallFunc::create([this] { onDialogShown(); })}));
    playButtonShowAni();
}

void KPModalDialogEx::onDialogShown() { KPModalDialog::onDialogShown(); }

void KPModalDialogEx::doCloseAnimation(int type) {
    if (type != kPopupAnimation) {
        KPModalDialog::doCloseAnimation(type);
        return;
    }
    if (_sound) {
        Common::sound.play(kCloseSound);
        Common::sound.stop(kCloseSound);
    }
    if (!content()) return;
    Node* node = content()->nodeInstance();
    node->stopAllActions();
    // Hides at once, without a movement of its own: BasePopup::hide calls close only when its
    // "popOut" timeline has ended.
    node->runAction(Sequence::create({Hide::create(), CallFunc::create([this] { onDialogClosedDone(); })}));
}

void KPModalDialogEx::onDialogClosedDone() {
    if (_onClosedDone) {
        // Calls a local copy, so the callable stays alive even if it replaces the dialog's
        // callback or leads to the dialog's deletion.
        const KPDialogCallback done = _onClosedDone;
        done(this);
    }
}

void KPModalDialogEx::playButtonShowAni() {
    // Staging works only when the content's node is itself a GXLayerJson; for other content no
    // button is found and the loop does nothing.
    auto* layout = content() ? dynamic_cast<GXLayerJson*>(content()->nodeInstance()) : nullptr;
    for (size_t n = 0; n < _stagedButtons.size(); ++n) {
        GXSprite* button = layout ? layout->getSubSprite(_stagedButtons[n]) : nullptr;
        // A name that is not found is passed over but keeps its turn, so the later buttons do not
        // move forward in time.
        if (!button) continue;
        // The saved scale is the goal, not the current one, which may be 0 or halfway if an
        // earlier entrance was cut short.
        const float saved = button->getSavedScale();
        button->setScale(0);
        button->runAction(Sequence::create(
            {DelayTime::create(static_cast<float>(n) * _interval + kStagedStart),
             Ease::create(ScaleTo::create(kStagedStep, saved * kStagedGrow), Easing::RateOut, kStagedEaseRate),
             Ease::create(ScaleTo::create(kStagedStep, saved), Easing::RateOut, kStagedEaseRate)}));
    }
}

// ---- the popup ----

BasePopup* BasePopup::create(Node* parent, kPopupType kind) {
    auto* popup = new BasePopup();
    if (popup->init(parent, kind)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

// Builds layout, buttons and dialog in that order and returns false at the first that is lacking,
// so that after success the layout, dialog and button pointers are not null.
bool BasePopup::init(Node* parent, kPopupType kind) {
    if (!GXLayer::init()) return false;
    for (const char* key : {kButtonSound, kCloseSound, kPopupSound}) Common::sound.preloadOne(key);
    _parent = parent;
    _kind = kind;
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) {
        logError("the popup has no layout {}", kLayoutFile);
        return false;
    }
    _layout->setIgnoreAnchorPointForPosition(false);
    _layout->setScale(TO_SCALE_HEIGHT);
    addChild(_layout, 0);

    _yes = _layout->getSubSprite("yes");
    _no = _layout->getSubSprite("no");
    _back = _layout->getSubSprite("back");
    _ok = _layout->getSubSprite("ok");
    // All four buttons are required whatever the kind, although a question uses three of them and
    // a notice one.
    if (!_yes || !_no || !_back || !_ok) {
        logError("{} lacks one of its buttons yes, no, back and ok", kLayoutFile);
        return false;
    }
    for (GXSprite* button : {_yes, _no, _back, _ok}) button->setVisible(false);
    if (_kind == kPopupYesNo) {
        _yes->setOnClick([this](Node* node, GXTouchEvent* event) { onYesButtonClick(node, event); });
        _no->setOnClick([this](Node* node, GXTouchEvent* event) { onNoButtonClick(node, event); });
        _back->setOnClick([this](Node* node, GXTouchEvent* event) { onNoButtonClick(node, event); });
        for (GXSprite* button : {_yes, _no, _back}) {
            // Visible but off until show() has played the opening to its end.
            button->setEnabled(false, true);
            button->setVisible(true);
        }
    } else {
        _ok->setOnClick([this](Node* node, GXTouchEvent* event) { onOkButtonClick(node, event); });
        _ok->setEnabled(false, true);
        _ok->setVisible(true);
    }

    _dialog = KPModalDialogEx::create(this, true);
    if (!_dialog) return false;
    // Without a parent nothing here keeps the autoreleased dialog, so the caller has to take it
    // through getDialog() and hold it.
    if (_parent) _parent->addChild(_dialog, kDialogZ);
    // The dialog's own closing by key would pass by the answer callbacks and the closing timeline,
    // so the back key below takes its place.
    _dialog->setKeyEscapeClose(false);

    // The device's back key answers as "no" or "ok" would, once the buttons are on.
    addChild(KPToolbar::createBackKey([this] {
        if (_kind == kPopupYesNo) {
            // Off means still opening or already closing, and the key is then ignored. The handler
            // gets null for node and event, so the callbacks set by callers must accept null.
            if (_no->isEnabled()) onNoButtonClick(nullptr, nullptr);
        } else if (_ok->isEnabled()) {
            onOkButtonClick(nullptr, nullptr);
        }
    }));
    return true;
}

GXSprite* BasePopup::getButton(const std::string& name) const {
    if (name == "yes") return _yes;
    if (name == "no") return _no;
    if (name == "back") return _back;
    if (name == "ok") return _ok;
    return nullptr;
}

void BasePopup::setTextByKey(const char* messageKey, const char* voiceKey) {
    // A null key is looked up as an empty one. When no row is found, the method leaves before it
    // touches the voice.
    const MessageTemplate* row = ConfigDataTemplate<MessageTemplate>::Tem(messageKey ? messageKey : "");
    if (!row) {
        setText(kNotFound);
        return;
    }
    setText(row->text.c_str());
    // Kept so that hide() can stop the line. The voice starts here, when the text is set, and does
    // not wait for show().
    _voiceKey = voiceKey ? voiceKey : "";
    if (!_voiceKey.empty()) Common::sound.play(_voiceKey);
}

void BasePopup::setText(const char* text) {
    Label* label = _layout->getSubLabel(kTextLabel);
    if (!label) {
        logError("{} has no label {}", kLayoutFile, kTextLabel);
        return;
    }
    label->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    // The text wraps at three quarters of its parent's width: a parent 600 wide gives lines of at
    // most 450.
    if (Node* parent = label->getParent()) label->setMaxLineWidth(parent->getContentSize().width * kTextWidthShare);
    label->setLineBreakWithoutSpace(false);
    SimpleHtmlParse::formatLabelWithColor(label, text ? text : "");
}

void BasePopup::show() {
    // The listener must be in place before the dialog is shown, since it starts the opening
    // timeline and, through that, switches the buttons on.
    _dialog->setOnDialogShown([this](KPModalDialog*) {
        GXActionTimeline* popIn = _layout->playAnimation(kPopIn, true, false, nullptr, {});
        if (popIn) {
            popIn->setLastFrameCallFunc([this] { setButtonsEnabled(true, true); });
        } else {
            logError("{} has no timeline {}", kLayoutFile, kPopIn);
            // Without the timeline there is no last frame to wait for; the buttons go on at once,
            // or the modal box could not be answered.
            setButtonsEnabled(true, true);
        }
    });
    _dialog->show(KPModalDialogEx::kPopupAnimation);
}

void BasePopup::hide() {
    if (!_voiceKey.empty()) Common::sound.stop(_voiceKey);
    // The ok button goes off too, so that a second tap while closing cannot call its callback again.
    setButtonsEnabled(false, true);
    GXActionTimeline* popOut = _layout->playAnimation(kPopOut, true, false, nullptr, {});
    // The callback holds its own reference, so the dialog is still there at the last frame even if
    // its parent has let go of it meanwhile.
    const RefPtr<KPModalDialogEx> dialog(_dialog);
    if (popOut) {
        popOut->setLastFrameCallFunc([dialog] { dialog->close(-1); });
    } else {
        logError("{} has no timeline {}", kLayoutFile, kPopOut);
        dialog->close(-1);
    }
}

// Touches only the buttons of the popup's kind; alsoOk matters for a notice alone and has no
// effect on a question.
void BasePopup::setButtonsEnabled(bool enabled, bool alsoOk) {
    if (_kind == kPopupYesNo) {
        for (GXSprite* button : {_yes, _no, _back}) button->setEnabled(enabled, true);
    } else if (alsoOk) {
        _ok->setEnabled(enabled, true);
    }
}

void BasePopup::onYesButtonClick(Node* node, GXTouchEvent* event) {
    // The callback runs first, while the buttons are still on, and the popup is used after it. It
    // must therefore not destroy the popup; the closing is left to hide(). The same holds for the
    // other two answers.
    if (_onYes) _onYes(node, event);
    Common::sound.play(kButtonSound);
    hide();
}

// Serves the "no" button, the "back" button and the device's back key alike, so a caller cannot
// tell which of the buttons it was except by the node.
void BasePopup::onNoButtonClick(Node* node, GXTouchEvent* event) {
    if (_onNo) _onNo(node, event);
    Common::sound.play(kButtonSound);
    hide();
}

void BasePopup::onOkButtonClick(Node* node, GXTouchEvent* event) {
    if (_onOk) _onOk(node, event);
    Common::sound.play(kButtonSound);
    hide();
}

}  // namespace marevo
