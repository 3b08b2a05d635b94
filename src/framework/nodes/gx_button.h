// The framework button: an image view that clicks, with a title, a click sound and built-in animations.
#pragma once

#include "framework/nodes/gx_sprite_variants.h"

#include <string>

namespace marevo {

class Label;

/// A button over a picture. A click can bounce it, a press can squash it and follow the finger out and back in,
/// and an idle animation repeats while it waits. The scene's reaction is the click callback, which runs after the
/// button's own behaviour and its click sound.
class GXButton : public GXSpriteImageView {
public:
    enum ClickAniType { kClickNone = 0, kClickBounce = 1, kClickSquash = 2 };
    enum NormalAniType { kIdleNone = 0, kIdleBounce = 1, kIdlePulse = 2, kIdleSquash = 3 };
    static constexpr int kClickBounceTag = 6387;
    static constexpr int kIdleTag = 6388;
    static constexpr int kJumpTag = 6389;
    static constexpr int kSquashTag = 6390;
    static constexpr int kReleaseTag = 6391;

    static GXButton* create();
    /// Null when the picture cannot be loaded.
    static GXButton* create(const char* file);
    GXButton();

    /// What each new button takes.
    static void setDefaultClickAniType(int type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(int type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(const std::string& key) { s_defaultClickSoundName = key; }

    bool doEventTouchAble(Node* node, GXTouchEvent* event) override;
    void doEventClick(Node* node, GXTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, GXTouchEvent* event) override;
    void doEventTouchEnded(Node* node, GXTouchEvent* event) override;

    /// The squash follows the finger, so it makes a running button move-able.
    void setClickAniType(int type);
    virtual int getClickAniType() const { return _clickAniType; }
    /// Starts at once on a running button.
    void setNormalAniType(int type);
    virtual int getNormalAniType() const { return _normalAniType; }
    /// A key of the sound table; empty clicks silently.
    virtual void setClickSoundName(const std::string& key) { _clickSoundName = key; }
    virtual const std::string& getClickSoundName() const { return _clickSoundName; }

    /// The label shows only a text that is not empty.
    void setTitle(const char* text);
    /// Makes the label from a font file, or the system font, only when there is none yet.
    void setTitle(const char* text, const char* fontFile, float size, Color3 color);
    void setTitleSystemFont(const char* text, const char* fontName, float size, Color3 color);
    void setTitleFont(const char* fontFile);
    void setTitleFontSize(float size);
    void setTitleColor(Color3 color);
    Label* getTitleControl() const { return _title; }

    void playNormalAni();
    /// False while a click bounce is still running.
    bool playClickAniScale();
    void playJumpAni();

    void onEnterTransitionDidFinish() override;

private:
    static int s_defaultClickAniType;
    static int s_defaultNormalAniType;
    static std::string s_defaultClickSoundName;

    void checkLabelControl();
    void placeTitle(Label* label);
    void squash();

    Label* _title = nullptr;  // a child of the protected node
    int _clickAniType;
    int _normalAniType;
    std::string _clickSoundName;
    bool _pressed = false;
};

}  // namespace marevo
