// The popup menu: a toolbar whose main button folds two rows of buttons out toward the middle of the screen.
#pragma once

#include "framework/dialogs/kp_toolbar.h"

#include <vector>

namespace marevo {

/// One main button opens and closes a horizontal and a vertical row of buttons. The rows fold out from the main
/// button toward the middle of the window, so the same menu works in any corner, and fold back under it. Fixed
/// buttons stay beside the main button while the menu is closed; the others hide under it. Every click, the main
/// button's too, goes to the toolbar's click callback, and the back key clicks the menu's back, home or close
/// button even while it is folded away.
class KPPopupMenu : public KPToolbar {
public:
    /// The action tag of every movement of a row button.
    static constexpr int kRowActionTag = 9681;
    static constexpr int kButtonSpace = 10;

    static KPPopupMenu* create(GXTouchCallback click);
    KPPopupMenu();

    bool init(GXTouchCallback click) override;
    void onMenuButtonClick(Node* node, GXTouchEvent* event) override;
    void onEnter() override;

    void setMainButton(const char* file, float x, float y, int tag, float scale, const char* selectedSuffix,
                       const char* selectedFile, int z, int priority);
    /// Puts both rows at their closed places at once.
    void setMainButtonTag(int tag);
    void addHorizontalButton(const char* file, int tag, float scale, const char* selectedSuffix,
                             const char* selectedFile, int priority);
    void addVerticalButton(const char* file, int tag, float scale, const char* selectedSuffix, const char* selectedFile,
                           int priority);
    void addFixedHorizontalButton(const char* file, int tag, float scale, const char* selectedSuffix,
                                  const char* selectedFile, int priority);
    void addFixedVerticalButton(const char* file, int tag, float scale, const char* selectedSuffix,
                                const char* selectedFile, int priority);
    void setVerticalMoreGameButton(const char* file, int tag, float scale, const char* selectedSuffix,
                                   const char* selectedFile, int priority);
    /// Replaces a row and puts it at its closed places at once.
    void setHorizontalButtonTags(const std::vector<int>& tags);
    void setVerticalButtonTags(const std::vector<int>& tags);
    /// Removes a button; an open menu closes first and the button goes 0.5 s later.
    void removeItem(int tag);

    /// With `notify`, the click callback hears the main button.
    void openMenu(bool notify);
    /// Only when open, unless forced; a forced close places the rows at once.
    void closeMenu(bool notify, bool force);
    void toggleMenu(bool notify);

    bool isOpened() const { return _opened; }
    int getHorizontalButtonCount() const { return static_cast<int>(_horizontal.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(_vertical.size()); }
    int getButtonSpace() const { return _buttonSpace; }
    void setButtonSpace(int space) { _buttonSpace = space; }
    /// On: any touch that no button takes closes an open menu, and goes on to what lies below.
    bool isAutoCloseMenu() const { return _autoClose; }
    void setAutoCloseMenu(bool on) { _autoClose = on; }
    static int getTagIndex(const std::vector<int>& tags, int tag);

protected:
    void _openMenu();
    void _closeMenu(bool animated);
    /// Places a row's buttons one step apart from the main button outward.
    void openMenu(const std::vector<int>& row, Vec2 step, bool immediate);
    void closeMenu(const std::vector<int>& row, bool immediate);

private:
    GXButton* mainButton() const { return getButtonByTag(_mainTag); }
    /// The step of each row, pointing toward the middle of the window from where the main button is.
    Vec2 horizontalStep() const;
    Vec2 verticalStep() const;
    void placeClosedAtOnce();
    void refreshMainButton();
    void notifyMain();

    int _mainTag = kTagMenu;
    Size _mainSize;
    std::vector<int> _horizontal;
    std::vector<int> _vertical;
    std::vector<int> _fixedHorizontal;
    std::vector<int> _fixedVertical;
    bool _opened = false;
    int _buttonSpace = kButtonSpace;
    bool _autoClose = false;
};

}  // namespace marevo
