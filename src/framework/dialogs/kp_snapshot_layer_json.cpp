/*
 * Builds a photo panel from a layout and runs it as a modal dialog whose flash, entrance and exit
 * are timelines of that layout. `snapShow` creates the panel and attaches it to a parent, while
 * `init` fits the photo, the panel and the buttons to one another by scale alone. The show and
 * close overrides then chain the timelines through last-frame callbacks and set the mask's fade to
 * their lengths. One click callback serves both the layout's buttons and the report that the panel
 * has closed.
 */
#include "framework/dialogs/kp_snapshot_layer_json.h"

#include "engine/base/log.h"
#include "engine/nodes/label.h"
#include "engine/render/blend.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/utils/gx_utils.h"

#include <algorithm>

namespace marevo {
namespace {

constexpr const char* kFlash = "aniFlash";
constexpr const char* kShow = "aniShow";
constexpr const char* kClose = "aniClose";

}  // namespace

KPSnapshotLayerJson* KPSnapshotLayerJson::snapShow(const std::string& layoutFile, Texture* texture, Node* parent,
                                                   int z) {
    KPSnapshotLayerJson* panel = make<KPSnapshotLayerJson>();
    if (!panel->init(layoutFile, texture)) return nullptr;
    // The panel must have a parent before `show` starts its timelines. With no running scene to
    // fall back on, the new panel is dropped and the caller gets null.
    if (!parent) parent = Director::instance().getRunningScene();
    if (!parent) return nullptr;
    parent->addChild(panel, z);
    panel->show(kKPModalDialogEaseBack);
    return panel;
}

// The texture is not checked here: a null one is refused by `init`, so the caller gets a null
// panel.
KPSnapshotLayerJson* KPSnapshotLayerJson::snapShow(const std::string& layoutFile, const std::string& pictureFile,
                                                   Node* parent, int z) {
    return snapShow(layoutFile, GXUtils::captureScreenFromFile(pictureFile), parent, z);
}

bool KPSnapshotLayerJson::init(const std::string& layoutFile, Texture* texture) {
    // Both sizes are divisors below, so an empty texture is refused along with a null one.
    if (!texture || texture->pixelsWide() <= 0 || texture->pixelsHigh() <= 0) {
        logError("KPSnapshotLayerJson: init: no picture for {}", layoutFile);
        return false;
    }
    _layout = GXLayerJson::create(layoutFile);
    if (!_layout) return false;
    GXLayer* pic = _layout->getSubLayer("pic");
    Node* main = _layout->getSubNode("mainLayer");
    GXSprite* frame = _layout->getSubSprite("bg");
    if (!pic || !main || !frame) {
        logError("KPSnapshotLayerJson: {} lacks pic, mainLayer or bg", layoutFile);
        return false;
    }
    const Size window = Director::instance().getWinSize();
    // With the anchor point in force the position means the panel's middle, which puts it at the
    // centre of the window.
    _layout->setIgnoreAnchorPointForPosition(false);
    _layout->setAnchorPoint(Vec2(0.5f, 0.5f));
    _layout->setPosition(Vec2(window.width / 2, window.height / 2));

    pic->getProtectedNode()->removeAllChildren();
    _picture = GXSprite::createWithTexture(texture);
    _picture->setAnchorPoint(Vec2());
    // Without blending the photo's pixels replace what lies beneath, so alpha left in a captured
    // picture does not let the scene shine through.
    _picture->setBlendFunc(kBlendDisabled);
    const Size area = pic->getContentSize();
    // The photo is stretched to fill `pic` exactly, each axis on its own. A 400 by 300 `pic` and a
    // 1000 by 500 photo give 0.4 and 0.6.
    const float pictureX = area.width / static_cast<float>(texture->pixelsWide());
    const float pictureY = area.height / static_cast<float>(texture->pixelsHigh());
    _picture->setScale(pictureX, pictureY);

    // The panel takes the photo's shape; what sits on it is scaled back so that it keeps its look.
    const float mx = main->getScaleX(), my = main->getScaleY();
    // This undoes the stretch on the longer axis of `pic`. With 0.4 and 0.6 the panel's x scale
    // becomes 1.5, so the photo shows as 600 by 300, its own 2 to 1.
    if (area.width > area.height) {
        main->setScaleX(pictureY / pictureX);
    } else {
        main->setScaleY(pictureX / pictureY);
    }
    // The old scale over the new one: a panel widened from 1 to 1.5 gives fx = 0.667 and fy = 1,
    // and a button scaled by these looks as before.
    const float fx = mx / main->getScaleX(), fy = my / main->getScaleY();
    if (GXSprite* closeButton = _layout->getSubSprite("close")) {
        closeButton->setScale(closeButton->getScaleX() * fx, closeButton->getScaleY() * fy);
        // The tag lets the click callback recognise this node when `doEventClosed` hands it over.
        closeButton->setTag(KPToolbar::kTagClose);
        closeButton->setOnClick([this](Node*, GXTouchEvent*) { close(-1); });
    }
    for (int i = 0; i < _layout->getSubNodeCount(); ++i) {
        // Unlike `forEachButton`, this also takes nodes that are not framework nodes, since they
        // are stretched with the panel too.
        if (!GXUtils::startWith(_layout->getSubKeyByIndex(i), kButtonPrefix)) continue;
        if (Node* button = _layout->getSubNodeByIndex(i)) {
            button->setScale(button->getScaleX() * fx, button->getScaleY() * fy);
        }
    }
    pic->addChild(_picture);

    // Fit the frame into the visible area.
    const Rect framed = frame->getContentRectInWorld();
    const Size visible = Director::instance().getVisibleSize();
    // The frame was measured after the reshaping, so its rectangle includes the stretch. A frame
    // 1200 wide in a visible width of 960 gives k = 0.8; one that fits keeps k at 1 and is never
    // enlarged.
    float k = 1;
    if (framed.size.width > visible.width) {
        k = visible.width / framed.size.width;
    } else if (framed.size.height > visible.height) {
        k = visible.height / framed.size.height;
    }
    main->setScale(main->getScaleX() * k, main->getScaleY() * k);
    return KPModalDialog::init(_layout, true);
}

template <class Visit>
void KPSnapshotLayerJson::forEachButton(Visit visit) {
    for (int i = 0; i < _layout->getSubNodeCount(); ++i) {
        if (!GXUtils::startWith(_layout->getSubKeyByIndex(i), kButtonPrefix)) continue;
        Node* node = _layout->getSubNodeByIndex(i);
        if (GXBase* button = GXBase::convertToGXBase(node)) visit(node, button);
    }
}

void KPSnapshotLayerJson::setOnButtonClick(GXTouchCallback callback) {
    _onButtonClick = callback;
    // The close sprite's key lacks the prefix, so it keeps the handler from `init` and reports
    // through `doEventClosed` instead.
    forEachButton([&](Node* node, GXBase* button) {
        button->setOnClick(callback);
        button->setEffectOpacity(kButtonEffectOpacity);
        if (node->getChildren().empty()) return;
        // A button with a label or an icon beside it takes touches on both.
        const Size own = node->getContentSize();
        const Rect child = node->getChildren().front()->getBoundingBox();
        // The union of the button and its first child, in the button's own coordinates. A 100 by
        // 40 button with a label from x 110 to 190 and y 5 to 35 gets the rectangle 0, 0, 190, 40.
        const float left = std::min(0.0f, child.minX()), bottom = std::min(0.0f, child.minY());
        const float right = std::max(own.width, child.maxX()), top = std::max(own.height, child.maxY());
        button->setCustomizeTouchRect(Rect(left, bottom, right - left, top - bottom), true);
    });
}

void KPSnapshotLayerJson::setButtonLabelString(const std::string& labelName, const std::string& text) {
    if (Label* label = _layout->getSubLabel(labelName)) label->setString(text);
}

void KPSnapshotLayerJson::doShowAnimation(int) {
    // Closing without removal hides the layout, so a panel shown again has to be made visible
    // first.
    _layout->setVisible(true);
    // The callbacks run frames later, when the panel may be gone. They test the weak reference
    // before they touch `this`.
    const WeakRef<Node> self(this);
    _layout->playAnimation(kFlash, true, false, nullptr, [this, self](GXActionTimeline* flash) {
        flash->setLastFrameCallFunc([this, self] {
            if (!self) return;
            // The mask starts only after the flash and fades for as long as the entrance plays.
            // The base version is called by name because this class's own `doShowMaskLayer` is
            // empty.
            setMaskDuration(_layout->getAnimationDuration(kShow));
            KPModalDialog::doShowMaskLayer();
            _layout->playAnimation(kShow, true, false, nullptr, [this, self](GXActionTimeline* shown) {
                shown->setLastFrameCallFunc([this, self] {
                    if (self) onDialogShown();
                });
            });
        });
    });
}

void KPSnapshotLayerJson::doHideMaskLayer() {
    setMaskDuration(_layout->getAnimationDuration(kClose));
    KPModalDialog::doHideMaskLayer();
}

void KPSnapshotLayerJson::doEventClosed() {
    KPModalDialog::doEventClosed();
    Node* closeButton = _layout->getSubNode("close");
    if (closeButton && _onButtonClick) {
        // A copy is called, so the callback may set a new one without destroying the function that
        // is running. The null event marks a report that comes from no touch.
        const GXTouchCallback click = _onButtonClick;
        click(closeButton, nullptr);
    }
}

void KPSnapshotLayerJson::doCloseAnimation(int) {
    const WeakRef<Node> self(this);
    _layout->playAnimation(kClose, true, false, nullptr, [this, self](GXActionTimeline* closing) {
        closing->setLastFrameCallFunc([this, self] {
            if (!self) return;
            if (isRemoveOnClose()) {
                // This runs inside the closing timeline's own callback; the delay keeps the panel,
                // and that timeline with it, from being removed in the middle of the call.
                runActionDelayRemoveSelf(kRemoveDelay);
            } else {
                _layout->setVisible(false);
            }
        });
    });
}

}  // namespace marevo
