// The modal dialog: any framework node shown over everything else, behind a black mask that takes every other touch.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <cstdint>
#include <functional>

namespace marevo {

class ColorLayer;
class KPModalDialog;
class KPToolbar;

/// How the content comes in and goes out: 1 pops, 2 eases back. Other values have no animation of the base class;
/// subclasses give them their own.
enum KPModalDialogAnimationType { kKPModalDialogPop = 1, kKPModalDialogEaseBack = 2 };

using KPDialogCallback = std::function<void(KPModalDialog*)>;

/// Puts a framework node (the content) in front of everything: a black mask fades in over the whole window and
/// swallows every touch outside the content, the content animates in, and the back key, or a click outside when
/// asked, closes the dialog. The back key clicks the content's back button (tag 3103) or close button (3104) when it
/// has one, so that the content's own handler decides. The dialog starts hidden; add it to a node and `show` it.
class KPModalDialog : public GXLayer {
public:
    static constexpr uint8_t kMaskOpacity = 150;
    static constexpr float kMaskDuration = 0.5f;

    static KPModalDialog* create(GXBase* content, bool removeOnClose);
    ~KPModalDialog() override;

    virtual bool init(GXBase* content, bool removeOnClose);
    void show(KPModalDialogAnimationType type) { show(static_cast<int>(type)); }
    virtual void show(int type);
    /// -1 closes with the animation of the last show. False without content or while already closing.
    virtual bool close(int type);
    /// What the back key and a click outside do: click the content's back or close button, or close.
    virtual void invokeOrClose();

    bool isShowing() const { return isVisible(); }
    bool isShown() const { return isVisible() && _shown; }
    Node* getContentNode() const { return _content ? _content->nodeInstance() : nullptr; }
    void setMaskOpacity(uint8_t opacity) { _maskOpacity = opacity; }
    void setMaskDuration(float seconds) { _maskDuration = seconds; }
    float getMaskDuration() const { return _maskDuration; }
    void setOnDialogShown(KPDialogCallback callback) { _onShown = std::move(callback); }
    void setOnDialogClose(KPDialogCallback callback) { _onClosed = std::move(callback); }
    void setClickOutsideClose(bool on);
    /// A click anywhere outside the content.
    void setOnClickOutside(GXTouchCallback callback) { setOnClick(std::move(callback)); }
    void setKeyEscapeClose(bool on);

    bool touchBegan(Touch* touch, Event* event) override;
    void onEnterTransitionDidFinish() override;

protected:
    virtual void doEventClosed();
    virtual void doCloseHide();
    virtual void doShowAnimation(int type);
    virtual void doCloseAnimation(int type);
    virtual void onDialogShown();
    virtual void doShowMaskLayer();
    virtual void doHideMaskLayer();

    GXBase* content() const { return _content; }
    ColorLayer* mask() const { return _mask; }
    int showType() const { return _showType; }
    bool isRemoveOnClose() const { return _removeOnClose; }

private:
    GXBase* _content = nullptr;  // a child
    uint8_t _maskOpacity = kMaskOpacity;
    float _maskDuration = kMaskDuration;
    bool _removeOnClose = false;
    bool _shown = false;
    KPToolbar* _backKey = nullptr;  // a child, or null
    ColorLayer* _mask = nullptr;    // a child
    int _showType = 0;
    KPDialogCallback _onClosed;
    KPDialogCallback _onShown;
};

}  // namespace marevo
