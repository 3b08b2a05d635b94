// The snapshot panel of a layout file, shown as a modal dialog: the layout's own flash, entrance and exit.
#pragma once

#include "framework/dialogs/kp_modal_dialog.h"

#include <string>

namespace marevo {

class GXLayerJson;
class GXSprite;
class Texture;

/// A photo in a panel built from a layout that holds a layer "pic" (where the photo goes), a layer "mainLayer" (the
/// panel), a sprite "bg" (the frame), a sprite "close", any sub-nodes whose names begin with "button", and the
/// timelines "aniFlash", "aniShow" and "aniClose". The panel is scaled to the photo's shape, with the close and share
/// buttons kept at their look, and shrunk to fit the visible area. The mask fades with the layout's timelines.
class KPSnapshotLayerJson : public KPModalDialog {
public:
    static constexpr const char* kButtonPrefix = "button";
    static constexpr uint8_t kButtonEffectOpacity = 128;
    static constexpr float kRemoveDelay = 0.1f;

    /// Builds the panel, adds it to `parent` (the running scene when null) at `z` and shows it; null when the
    /// layout or the picture is missing.
    static KPSnapshotLayerJson* snapShow(const std::string& layoutFile, Texture* texture, Node* parent, int z);
    static KPSnapshotLayerJson* snapShow(const std::string& layoutFile, const std::string& pictureFile, Node* parent,
                                         int z);

    using KPModalDialog::init;
    virtual bool init(const std::string& layoutFile, Texture* texture);

    /// Every "button" sub-node reports its click here; "close" is reported when the panel closes.
    void setOnButtonClick(GXTouchCallback callback);
    void setButtonLabelString(const std::string& labelName, const std::string& text);
    GXLayerJson* getLayerJson() const { return _layout; }
    GXSprite* getPictureSprite() const { return _picture; }

protected:
    void doEventClosed() override;
    void doCloseHide() override {}
    void doShowAnimation(int type) override;
    void doCloseAnimation(int type) override;
    void doShowMaskLayer() override {}
    void doHideMaskLayer() override;

private:
    /// The framework nodes of the layout whose names begin with "button".
    template <class Visit>
    void forEachButton(Visit visit);

    GXLayerJson* _layout = nullptr;  // the content, a child
    GXTouchCallback _onButtonClick;
    GXSprite* _picture = nullptr;  // in "pic"
};

}  // namespace marevo
