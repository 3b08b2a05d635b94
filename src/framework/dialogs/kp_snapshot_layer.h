// The snapshot panel: a photo of the scene in a frame, with a camera flash, a close button and share buttons.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <vector>

namespace marevo {

class GXButton;
class Sprite;
class Texture;

/// Shows a captured or given picture in a frame over the scene. Picture, frame and buttons are laid out for the
/// screen's shape: in landscape the frame fills the visible height, in portrait the visible width, and the share
/// buttons share the picture's width on one line below it. The flash hides the buttons for its 0.55 s. While shown
/// the panel takes every touch; the close button and the back key hide it and report the close button's click.
class KPSnapshotLayer : public GXLayer {
public:
    static constexpr const char* kBackgroundFile = "snapshotBg.png";
    static constexpr const char* kFlashFile = "snapshotEffect.png";

    static KPSnapshotLayer* create(GXTouchCallback click);
    ~KPSnapshotLayer() override;

    bool init(GXTouchCallback click);
    /// Tag 3104 is the close button; the others are share buttons. Null when the picture cannot be loaded.
    GXButton* addButton(const char* file, int tag, float scale, float x, float y, const char* selectedSuffix,
                        const char* selectedFile, int priority);

    /// Lays out and shows the panel around the picture; without a picture nothing is shown.
    void show(Texture* texture, bool flash);
    /// Captures the node, or a rectangle of it (an empty one is the visible area), and shows the picture.
    void snapShow(Node* node, const Rect& rect, bool flash, bool deviceResolution);
    void snapShow(Node* node, bool flash, bool deviceResolution);
    void snapShow(const std::string& pictureFile, bool flash);
    /// With `notify`, the click callback hears the close button.
    void hide(bool notify);

    void setOnButtonClick(GXTouchCallback callback) { _onClick = std::move(callback); }
    void setScaleToWidth(float scale) { _scaleToWidth = scale; }
    void setScaleToHeight(float scale) { _scaleToHeight = scale; }
    Sprite* getSnapshotSprite() const { return _snapshot; }

    void onEnter() override;

protected:
    void onButtonClick(Node* node, GXTouchEvent* event);
    void setControlVisibleEnabled(bool on);
    void playCameraEffect();
    void onCameraEffectEnded();

private:
    float _scaleToWidth = 1;
    float _scaleToHeight = 1;
    bool _firstEnter = true;
    Sprite* _snapshot = nullptr;  // a child, or null
    Sprite* _flash = nullptr;     // a child once flashed
    Sprite* _background = nullptr;
    GXButton* _close = nullptr;
    std::vector<GXButton*> _buttons;  // children
    GXTouchCallback _onClick;
};

}  // namespace marevo
