/*
 * Shows a picture, usually a fresh screen capture, in a frame with a close button and a row of
 * other buttons, after a camera flash if asked. The layer is built hidden, the owner adds its
 * buttons, and each show then stretches the frame to the picture's shape and places everything
 * inside it. That layout runs in a fixed order, because each part is measured from the box of the
 * one before. One switch, setControlVisibleEnabled, turns frame, picture and buttons on or off
 * together; the flash keeps them off until it ends, and hide turns them off again.
 */
#include "framework/dialogs/kp_snapshot_layer.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "framework/dialogs/kp_toolbar.h"
#include "framework/nodes/gx_button.h"
#include "framework/utils/gx_utils.h"

namespace marevo {
namespace {

constexpr int kBackgroundZ = 0;
constexpr int kSnapshotZ = 1;
constexpr int kButtonZ = 2;
constexpr int kFlashZ = 10010;
// Large enough for a tiny picture to cover the window.
constexpr float kFlashScale = 1000;
constexpr float kFlashFade = 0.25f;
constexpr float kFlashRest = 0.3f;

// The frame's shape against the picture's, in points of the scaled frame.
constexpr float kPortraitShorter = 15;
constexpr float kLandscapeNarrower = 20;
// The picture's share of the visible width (portrait) or height (landscape).
constexpr float kPortraitPictureShare = 0.8f;
constexpr float kLandscapePictureShare = 0.775f;
// Places on the frame picture, in its own points.
constexpr float kPortraitCloseInset = 5;
constexpr float kLandscapeCloseRight = 66;
constexpr float kLandscapeCloseTop = 42;
constexpr float kPortraitSideBorder = 16;
constexpr float kButtonLineAboveBottom = 34;
constexpr float kLonelyButtonInset = 20;
// Landscape: the picture sits 0.4 of the spare height below the frame's top.
constexpr float kLandscapeTopShare = 0.4f;

float top(const Rect& r) { return r.maxY(); }
float right(const Rect& r) { return r.maxX(); }

}  // namespace

KPSnapshotLayer* KPSnapshotLayer::create(GXTouchCallback click) { return makeInit<KPSnapshotLayer>(std::move(click)); }

KPSnapshotLayer::~KPSnapshotLayer() { _onClick = nullptr; }

bool KPSnapshotLayer::init(GXTouchCallback click) {
    if (!GXLayer::init()) return false;
    _firstEnter = true;
    _flash = nullptr;
    _close = nullptr;
    _onClick = std::move(click);

    const Size window = Director::instance().getWinSize();
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect(Rect(0, 0, window.width, window.height), false);

    setVisible(false);
    setEnabled(false, true);

    _background = Sprite::create(kBackgroundFile);
    // The frame's size is a divisor below and in show, so the layer cannot exist without it.
    if (!_background) return false;
    addChild(_background, kBackgroundZ);
    const Size visible = Director::instance().getVisibleSize();
    const Size frame = _background->getContentSize();
    // The scale that fits the frame to one side of the visible area: a frame 400 wide in 800 gives
    // 2. The other side follows the picture in show.
    _scaleToWidth = visible.width / frame.width;
    _scaleToHeight = visible.height / frame.height;
    _snapshot = nullptr;

    // No button was clicked in this case, so hide is asked to notify the callback itself.
    if (KPToolbar* backKey = KPToolbar::createBackKey([this] { hide(true); })) addChild(backKey);
    return true;
}

GXButton* KPSnapshotLayer::addButton(const char* file, int tag, float scale, float x, float y,
                                     const char* selectedSuffix, const char* selectedFile, int priority) {
    GXButton* button = GXButton::create(file);
    if (!button) return nullptr;
    button->setGlobalZOrder(getGlobalZOrder());
    button->setTag(tag);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(selectedSuffix, selectedFile, false);
    button->setTouchPriority(priority);
    button->setTouchSwallowsTouches(true);
    button->setOnClick([this](Node* node, GXTouchEvent* event) { onButtonClick(node, event); });
    if (selectedSuffix && selectedFile) button->noClickMoveEffect();
    // Stays off until a show turns all controls on.
    button->setEnabled(false, true);
    if (tag == KPToolbar::kTagClose) {
        // Kept out of the row, because show gives it a place of its own on the frame.
        _close = button;
    } else {
        _buttons.push_back(button);
    }
    // Zero for both means no position was given. A show places every button anew in any case.
    if (x != 0 || y != 0) button->setPosition(Vec2(x, y));
    addChild(button, kButtonZ);
    return button;
}

void KPSnapshotLayer::onEnter() {
    GXLayer::onEnter();
    // Only the first entry may save: after a hide all buttons are invisible, and saving that would
    // keep them hidden in later shows.
    if (!_firstEnter) return;
    _firstEnter = false;
    // A button that the owner hid before stays hidden in every show.
    for (GXButton* button : _buttons) button->saveCurrentVisible();
}

void KPSnapshotLayer::setControlVisibleEnabled(bool on) {
    setEnabled(on, true);
    if (_close) {
        _close->setEnabled(on, true);
        _close->setVisible(on);
    }
    for (GXButton* button : _buttons) {
        button->setEnabled(on, true);
        button->setVisible(on && button->getSavedVisible());
    }
    _background->setVisible(on);
    if (_snapshot) _snapshot->setVisible(on);
}

void KPSnapshotLayer::show(Texture* texture, bool flash) {
    // The sizes are divisors below. The snapShow calls pass on whatever the capture gave them, so
    // an empty result ends here and leaves the layer as it was.
    if (!texture || texture->pixelsWide() <= 0 || texture->pixelsHigh() <= 0) {
        logError("KPSnapshotLayer: show: no picture to show");
        return;
    }
    if (_snapshot) _snapshot->removeFromParent();
    _snapshot = Sprite::createWithTexture(texture);
    addChild(_snapshot, kSnapshotZ);

    Director& director = Director::instance();
    const Size window = director.getWinSize();
    const Size visible = director.getVisibleSize();
    const float tw = static_cast<float>(texture->pixelsWide());
    const float th = static_cast<float>(texture->pixelsHigh());
    const Size frame = _background->getContentSize();
    // A square window counts as landscape.
    const bool portrait = window.height > window.width;

    if (portrait) {
        _background->setScaleX(_scaleToWidth);
        // The frame takes the full visible width and the picture's proportions, less 15. A frame
        // of 400 x 600 scaled by 2 is 800 wide; for a picture of 1000 x 1500 its height becomes
        // 800 * 1.5 - 15 = 1185, a vertical scale of 1.975.
        _background->setScaleY((frame.width * _scaleToWidth * th / tw - kPortraitShorter) / frame.height);
    } else {
        _background->setScaleY(_scaleToHeight);
        _background->setScaleX((frame.height * _scaleToHeight * tw / th - kLandscapeNarrower) / frame.width);
    }
    const float bgScaleX = _background->getScaleX(), bgScaleY = _background->getScaleY();
    _background->setPosition(Vec2(window.width / 2, window.height / 2));
    // Read only after scale and position are set, since the whole layout below hangs on this box.
    const Rect b = _background->getBoundingBox();

    if (_close) {
        if (portrait) {
            _close->setAnchorPoint(Vec2(1, 1));
            _close->setPosition(Vec2(right(b) - kPortraitCloseInset, top(b)));
        } else {
            // Centred on a spot of the frame picture, so the insets grow with the frame's scale;
            // the portrait inset is in plain points.
            _close->setAnchorPoint(Vec2(0.5f, 0.5f));
            _close->setPosition(
                Vec2(right(b) - kLandscapeCloseRight * bgScaleX, top(b) - kLandscapeCloseTop * bgScaleY));
        }
    }

    // In portrait, a picture 1000 wide in a visible width of 800 gets 0.8 * 0.8 = 0.64 and comes
    // out 640 wide.
    const float s =
        portrait ? visible.width / tw * kPortraitPictureShare : visible.height / th * kLandscapePictureShare;
    _snapshot->setScale(s);
    // Only the size counts here; the box is read again once the picture has its place.
    Rect p = _snapshot->getBoundingBox();
    _snapshot->setAnchorPoint(Vec2(0.5f, 1));
    // In portrait the gap above equals the one at each side: a frame 800 wide at scale 2 leaves
    // (800 - 32 - 640) / 2 = 64.
    const float gap = portrait ? ((b.size.width - kPortraitSideBorder * bgScaleX) - p.size.width) * 0.5f
                               : (b.size.height - p.size.height) * kLandscapeTopShare;
    _snapshot->setPosition(Vec2(window.width / 2, top(b) - gap));
    p = _snapshot->getBoundingBox();

    // Halfway between the picture's bottom and a line a little above the frame's bottom.
    const float line = p.minY() - (p.minY() - (b.minY() + kButtonLineAboveBottom * bgScaleY)) * 0.5f;
    // A lone button goes to the right end, 20 in from the picture's edge, instead of the middle.
    if (_buttons.size() == 1) {
        GXButton* only = _buttons.front();
        only->setPosition(Vec2(right(p) - only->getContentScaleSize().width / 2 - kLonelyButtonInset, line));
    } else if (!_buttons.empty()) {
        float widths = 0;
        for (GXButton* button : _buttons) widths += button->getContentScaleSize().width;
        // One gap more than there are buttons, so the ends match the spaces between. Three buttons
        // of 100 on a picture of 640 leave (640 - 300) / 4 = 85, with centres at 135, 320 and 505
        // from its left edge. Buttons wider than the picture in total make the gap negative and
        // overlap.
        const float gapBetween = (p.size.width - widths) / static_cast<float>(_buttons.size() + 1);
        // The picture's left edge, since picture and frame are both centred on the window.
        float left = b.minX() + (b.size.width - p.size.width) / 2;
        for (GXButton* button : _buttons) {
            const float half = button->getContentScaleSize().width / 2;
            const float x = left + gapBetween + half;
            button->setPosition(Vec2(x, line));
            left = x + half;
        }
    }

    // The side that follows the picture can outgrow the screen; the whole layer then shrinks, so
    // the layout keeps its proportions. A frame 1000 wide in 800 gives 0.8.
    if (b.size.width > visible.width) {
        setScale(visible.width / b.size.width);
    } else if (b.size.height > visible.height) {
        setScale(visible.height / b.size.height);
    }

    setVisible(true);
    if (flash) {
        playCameraEffect();
    } else {
        setControlVisibleEnabled(true);
    }
}

void KPSnapshotLayer::snapShow(Node* node, const Rect& rect, bool flash, bool deviceResolution) {
    // The picture is taken before show runs, so what this show puts on the screen is not in it.
    show(GXUtils::captureScreen(node, rect, deviceResolution), flash);
}

void KPSnapshotLayer::snapShow(Node* node, bool flash, bool deviceResolution) {
    snapShow(node, Rect(), flash, deviceResolution);
}

void KPSnapshotLayer::snapShow(const std::string& pictureFile, bool flash) {
    show(GXUtils::captureScreenFromFile(pictureFile), flash);
}

void KPSnapshotLayer::playCameraEffect() {
    if (!_flash) {
        _flash = Sprite::create(kFlashFile);
        if (!_flash) {
            // Without the flash picture the controls still have to come on, so the effect counts
            // as ended at once.
            onCameraEffectEnded();
            return;
        }
        _flash->setScale(kFlashScale);
        addChild(_flash, kFlashZ);
    }
    const Size window = Director::instance().getWinSize();
    // Converted on every run, because show may have scaled the layer just before.
    _flash->setPosition(convertToNodeSpace(Vec2(window.width / 2, window.height / 2)));
    setControlVisibleEnabled(false);
    _flash->stopAllActions();
    _flash->setVisible(true);
    // The sprite is reused, and its last run left it hidden and fully faded.
    _flash->setOpacity(255);
    // The controls come back 0.25 + 0.3 = 0.55 s after the start.
    _flash->runAction(Sequence::create({FadeOut::create(kFlashFade), Hide::create(), DelayTime::create(kFlashRest),
                                        CallFunc::create([this] { onCameraEffectEnded(); })}));
}

void KPSnapshotLayer::onCameraEffectEnded() { setControlVisibleEnabled(true); }

void KPSnapshotLayer::hide(bool notify) {
    setVisible(false);
    setControlVisibleEnabled(false);
    // The callback hears this as a click of the close button, with a null event; without such a
    // button nothing is reported.
    if (notify && _close && _onClick) {
        const GXTouchCallback click = _onClick;
        click(_close, nullptr);
    }
}

void KPSnapshotLayer::onButtonClick(Node* node, GXTouchEvent* event) {
    // The callback may release the layer, which has to last until this method returns.
    const RefPtr<Node> keep(this);
    // Hides without notifying, since the callback below gets the click itself and already finds
    // the layer hidden.
    if (node && node->getTag() == KPToolbar::kTagClose) hide(false);
    if (_onClick) {
        const GXTouchCallback click = _onClick;
        click(node, event);
    }
}

}  // namespace marevo
