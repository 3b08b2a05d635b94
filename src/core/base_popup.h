// The message box of the game: a yes / no question or an ok notice, with a voice line while it is open.
#pragma once

#include "framework/dialogs/kp_modal_dialog.h"
#include "framework/nodes/gx_layer.h"

#include <string>
#include <vector>

namespace marevo {

class GXLayerJson;
class GXSprite;

/// 0 asks yes or no; any other kind (the callers use 1) tells and has one ok button.
using kPopupType = int;
inline constexpr kPopupType kPopupYesNo = 0;
inline constexpr kPopupType kPopupOk = 1;

/// The modal dialog of the message box: it opens and closes with the popup's own timelines (animation type 10),
/// sounds the popup and close keys, and can stage the entrance of named buttons of its content.
class KPModalDialogEx final : public KPModalDialog {
public:
    static constexpr int kPopupAnimation = 10;
    static constexpr float kStagingInterval = 0.2f;

    static KPModalDialogEx* create(GXBase* content, bool removeOnClose);
    bool init(GXBase* content, bool removeOnClose) override;

    void show(int type) override;
    void setOnDialogClosedDone(KPDialogCallback callback) { _onClosedDone = std::move(callback); }
    /// Buttons of the content, by name, that pop in one after another at the end of every show.
    void addStagedButton(const std::string& name) { _stagedButtons.push_back(name); }

protected:
    void doShowAnimation(int type) override;
    void doCloseAnimation(int type) override;
    void onDialogShown() override;
    virtual void onDialogClosedDone();

private:
    void playButtonShowAni();

    std::vector<std::string> _stagedButtons;
    KPDialogCallback _onClosedDone;
    float _interval = kStagingInterval;
    bool _sound = false;
};

/// The popup itself, built from "game/json/p106_popup.json": its text comes from the message table with colour
/// mark-up, it opens with "popIn" and closes with "popOut", and its buttons answer only once "popIn" has finished.
class BasePopup final : public GXLayer {
public:
    static constexpr const char* kLayoutFile = "game/json/p106_popup.json";
    static constexpr const char* kNotFound = "not found message";
    static constexpr int kDialogZ = 99999;
    static constexpr float kTextWidthShare = 0.75f;

    /// Not shown yet; null when it cannot be built.
    static BasePopup* create(Node* parent, kPopupType kind);
    bool init(Node* parent, kPopupType kind);

    /// The text under the message key, and its voice line; "not found message" and no voice for an unknown key.
    void setTextByKey(const char* messageKey, const char* voiceKey);
    void setText(const char* text);

    void setOnYesClick(GXTouchCallback callback) { _onYes = std::move(callback); }
    void setOnNoClick(GXTouchCallback callback) { _onNo = std::move(callback); }
    void setOnOKClick(GXTouchCallback callback) { _onOk = std::move(callback); }

    void show();
    void hide();

    void onYesButtonClick(Node* node, GXTouchEvent* event);
    void onNoButtonClick(Node* node, GXTouchEvent* event);
    void onOkButtonClick(Node* node, GXTouchEvent* event);

    KPModalDialogEx* getDialog() const { return _dialog; }
    GXLayerJson* getLayout() const { return _layout; }
    kPopupType getKind() const { return _kind; }
    GXSprite* getButton(const std::string& name) const;

private:
    void setButtonsEnabled(bool enabled, bool alsoOk);

    Node* _parent = nullptr;
    KPModalDialogEx* _dialog = nullptr;  // a child of the parent, holding this popup
    GXLayerJson* _layout = nullptr;      // a child
    kPopupType _kind = kPopupYesNo;
    GXTouchCallback _onOk;
    GXTouchCallback _onYes;
    GXTouchCallback _onNo;
    std::string _voiceKey;
    GXSprite* _yes = nullptr;
    GXSprite* _no = nullptr;
    GXSprite* _back = nullptr;
    GXSprite* _ok = nullptr;
};

}  // namespace marevo
