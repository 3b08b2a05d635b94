// The title page over the opening story: the animated "Marevo" title, the big begin button and the island behind.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <functional>

namespace marevo {

class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;

/// A full-window layer that takes every touch on it. It starts transparent; the opening page brings it in when the
/// story ends (`doShowAnimation`) or at once when it comes back from the restaurant (`doShowAnimation2`). Its begin
/// button works once: it plays the out animations and then runs the close callback.
class HomePage final : public GXLayer {
public:
    static constexpr const char* kLayoutFile = "game/json/p102_homepage.json";
    static constexpr float kBgStartScale = 1.8f;
    static constexpr float kFadeInSeconds = 2.0f;

    static HomePage* createHomePage();
    bool init() override;

    void setCloseHomePageCallBack(std::function<void()> callback) { _closeCallback = std::move(callback); }
    void setBgAnchor(Vec2 anchor);
    void setBgPositionWorld(Vec2 world);
    void setBgScale(float scale);

    /// Fades in over 2 s, then the title and the button come.
    void doShowAnimation();
    /// The title and the button come at once, the page being visible already.
    void doShowAnimation2();
    void doCloseAnimation();
    void doCloseHide();

    GXLayerJson* getLayout() const { return _layout; }
    GXSkeletonAnimation* getBeginButton() const { return _beginButton; }
    GXSkeletonAnimation* getTitle() const { return _title; }
    GXSprite* getBg() const { return _bg; }

private:
    void playShowAnimation();
    void onBeginButtonClicked(Node* node, GXTouchEvent* event);
    void onBGClicked(Node* node, GXTouchEvent* event) {
        (void)node;
        (void)event;
    }
    void onDialogShown() {}

    GXLayerJson* _layout = nullptr;
    GXSkeletonAnimation* _beginButton = nullptr;
    GXSkeletonAnimation* _title = nullptr;
    std::function<void()> _closeCallback;
    GXSprite* _bg = nullptr;
    // Set by the tap on the begin button: the delayed enabling at the end of the show must not bring it back.
    bool _beginTapped = false;
};

}  // namespace marevo
