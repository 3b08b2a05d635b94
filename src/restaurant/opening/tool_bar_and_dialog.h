// The opening page's toolbar (for parents, information, music) and the information dialog it opens.
#pragma once

#include "framework/touch/gx_touch_event.h"

#include <memory>

namespace marevo {

class GXLayer;
class KPToolbar;
class PBase;

/// The toolbar of the opening page. Its buttons wait off the screen until the story is over and then slide in;
/// which ones exist depends on the store the game was built for. The music button switches the sound itself.
class ToolBarAndDialog : public std::enable_shared_from_this<ToolBarAndDialog> {
public:
    static constexpr int kTagForParents = 131;
    static constexpr int kTagInfo = 126;
    static constexpr int kTagMusic = 3102;
    static constexpr int kTagInfoClose = 3103;
    static constexpr int kToolbarZ = 99999;
    /// How far the buttons wait off the screen, and how quickly they come back.
    static constexpr float kOffScreen = 100;
    static constexpr float kSlideSeconds = 0.2f;
    /// The stores without the buttons for parents and information.
    static constexpr const char* kStoreWithoutButtons = "AIYOUXI";
    static constexpr const char* kStoreWithoutInfo = "Huawei_InTouch";
    static constexpr const char* kInfoDialogFile = "infoDialog/infoDialog.json";

    static std::shared_ptr<ToolBarAndDialog> create(PBase* page);
    virtual ~ToolBarAndDialog() = default;

    virtual GXLayer* getContainer() const { return _container; }
    virtual void setContainer(GXLayer* container) { _container = container; }

    void initToolbar();
    void restoreToolBarPosition();
    void playBottomAni();
    void onToolbarClick(Node* node, GXTouchEvent* event);
    void showInfoDialog();
    KPToolbar* getToolbar() const { return _toolbar; }

private:
    void onDialogClick(Node* node, GXTouchEvent* event);

    KPToolbar* _toolbar = nullptr;  // a child of the container
    GXLayer* _container = nullptr;  // the page that owns this object
};

}  // namespace marevo
