// The toolbar: a row of framework buttons that report to one callback, and the device's back and menu keys.
#pragma once

#include "engine/input/events.h"
#include "framework/nodes/gx_layer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace marevo {

class GXButton;
class KeyListener;

/// A layer of `GXButton`s whose clicks all go to the owner's click callback. It knows two buttons by tag: the music
/// button switches music and sound effects together, and a back, home or close button is what the back key clicks.
/// A toolbar without buttons (`createBackKey`) attaches a back-key action to any page or dialog. Back-key presses
/// are shared by every toolbar: of presses less than 800 ms apart only the first is taken, by the first toolbar that
/// hears it. Keys reach a toolbar only while it and all its ancestors are visible.
class KPToolbar : public GXLayer {
public:
    static constexpr int kTagMenu = 3101;
    static constexpr int kTagMusic = 3102;
    static constexpr int kTagBack = 3103;
    static constexpr int kTagClose = 3104;
    static constexpr int kTagHome = 3105;
    static constexpr const char* kMusicOnFile = "button/music_def_on.png";
    static constexpr const char* kMusicOffFile = "button/music_def_off.png";

    static KPToolbar* create(GXTouchCallback click);
    /// No buttons: the back key runs `back`.
    static KPToolbar* createBackKey(std::function<void()> back);

    virtual bool init(GXTouchCallback click);
    /// The clicks of every button: the music button switches the sound first, then the click callback runs.
    virtual void onMenuButtonClick(Node* node, GXTouchEvent* event);

    /// Null when no button of that picture can be made.
    GXButton* addButton(const char* file, float x, float y, int tag, float scale, const char* selectedSuffix,
                        const char* selectedFile, int z, int priority);
    /// The direct child of that tag when it is a button.
    GXButton* getButtonByTag(int tag) const;

    void setMusicButtonFile(const std::string& onFile, const std::string& offFile);
    /// Shows the music button's picture for the music switch as it stands.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    void setOnBackKey(std::function<void()> callback) { _onBackKey = std::move(callback); }
    /// On: the back key clicks its button even when the button is hidden.
    void setInvisibleBackKey(bool on) { _invisibleBackKey = on; }
    bool isInvisibleBackKey() const { return _invisibleBackKey; }

    /// Every toolbar's back key at once; scene changes switch it off while the next scene is built.
    static void setBackKeyEnabled(bool enabled);
    static bool isBackKeyEnabled();

    void onEnter() override;

protected:
    virtual void onKeyReleased(KeyCode key);

private:
    void onBackKey();
    void onMenuKey();

    std::string _musicOnFile, _musicOffFile;
    GXTouchCallback _onClick;
    std::function<void()> _onBackKey;
    bool _invisibleBackKey = false;
};

}  // namespace marevo
