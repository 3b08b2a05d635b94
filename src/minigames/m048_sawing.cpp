/*
 * Saws slices off a piece of meat by drawing it into render textures and erasing part of each at
 * the cut. initRender() makes the copies, all whole at first; finger travel counted in
 * onKnifeWillMoveTo() adds up to a cut, and cutMeat() trims the copies, slides one off and sends
 * the knife to the next line. _cuts is both the number of cuts made and the index of the next
 * line. _sawing opens the knife to touches only while it stands at a line, and it stays false
 * after the last cut.
 */
#include "minigames/m048_sawing.h"

#include "core/common.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/render/render_texture.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_render.h"

#include <fmt/core.h>

#include <cmath>
#include <string>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m048.json";
constexpr const char* kOverlayFile = "game/k03_meat/pork_bad.png";
constexpr const char* kCutImageFile = "game/k03_meat/cut_pork.png";
constexpr const char* kKnifeIn = "knifeIn";
// What a scripted player reads to see how far the meat is cut.
constexpr const char* kSliceName = "m048_slice";

constexpr int kCutImageZ = 9999;
constexpr Vec2 kCutImageAnchor{1, 0.5f};

// One cut takes this much sawing, up and down, in pixels; the knife saws this far either side of its line's middle.
constexpr float kSawPerCut = 600;
constexpr float kSawReach = 50;
constexpr float kKnifeMove = 1;

// A slice slides right as it comes off: 25 px for the first, 5 px less for each later one.
constexpr float kSlideFirst = 25;
constexpr float kSlideLess = 5;
constexpr float kSlideTime = 0.2f;

constexpr float kArrowInterval = 3;
constexpr float kArrowTime = 1;
constexpr float kArrowAfterTouch = 3;

constexpr const char* kSawSound = "P010:008";
constexpr const char* kKnifeSound = "P010:011";
constexpr const char* kCutSound = "Other:012";

}  // namespace

M048* M048::create(eGameType gameType) { return makeGame<M048>(gameType); }

M048::M048(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(48)) {}

void M048::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);

    for (int n = 1; n <= kCuts; ++n) {
        const std::string name = fmt::format("knife_{:02d}", n);
        Node* point = _layerJson->getSubNode(name);
        if (!point) {
            logError("M048: {} has no cutting line {}", kLayoutFile, name);
            continue;
        }
        _knifePoints.push_back(point->getPosition());
        point->setVisible(false);
    }

    _knife = _layerJson->getSubSprite("cutknife");
    if (_knife) {
        _knife->setVisible(false);
        _knife->noClickMoveEffect();
        _knife->setHorizontalMove(false);
        _knife->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onKnifeTouchAble(node, event); });
        _knife->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onKnifeWillMoveTo(node, event); });
        _knife->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onKnifeTouchEnded(node, event); });
        _arrow = _knife->getChildByName("hint_arrow");
        if (_arrow) _arrow->setVisible(false);
    }

    _meat = _layerJson->getSubSprite("fruit");
    if (!_meat) return;
    _meatOverlay = GXSprite::create(kOverlayFile);
    if (_meatOverlay) {
        _meatOverlay->setPosition(_meat->getPosition());
        _meat->getParent()->addChild(_meatOverlay, _meat->getLocalZOrder() + 1);
        _meatOverlay->setVisible(false);
        _meatOverlay->saveCurrentProperties();
    }
    _cutImage = GXSprite::create(kCutImageFile);
    if (_cutImage) {
        _cutImage->setAnchorPoint(kCutImageAnchor);
        _cutImage->setVisible(false);
        _cutImage->setPosition(_meat->getPosition() + Vec2(_meat->getContentSize().width * 0.5f, 0));
        // Drawn into a slice, it leaves nothing where it lies.
        _cutImage->setBlendFunc(BlendFunc{GL_ZERO, GL_ZERO});
        _layerJson->addChild(_cutImage, kCutImageZ);
    }
}

void M048::initRender() {
    if (_meat) initRender(_meat);
}

void M048::initRender(GXSprite* sprite) {
    sprite->setVisible(false);
    const Rect box = sprite->getBoundingBox();
    const int width = static_cast<int>(box.size.width);
    const int height = static_cast<int>(box.size.height);
    for (int i = 0; i < kSlices; ++i) {
        // Both copies start as a full picture of the meat with its overlay, and cutMeat() trims
        // them the same way. Slice 0 is what stays of the meat, and slice k is what cut k takes
        // off.
        for (auto* slices : {&_shown, &_spare}) {
            RenderTexture* slice = RenderTexture::create(width, height);
            if (!slice) return;
            slice->setVisible(false);
            slice->setIgnoreAnchorPointForPosition(false);
            slice->setAnchorPoint(Vec2(0.5f, 0.5f));
            slice->setPosition(box.center());
            slice->getTexture()->setAntiAliasTexParameters();
            slice->clear(0, 0, 0, 0);
            sprite->getParent()->addChild(slice, sprite->getLocalZOrder() + 1);
            RVRender::render(slice, sprite, box);
            if (_meatOverlay) RVRender::render(slice, _meatOverlay, _meatOverlay->getBoundingBox());
            (*slices)[static_cast<size_t>(i)] = slice;
        }
        _shown[static_cast<size_t>(i)]->setName(kSliceName);
    }
    _shown[0]->setVisible(true);
}

std::vector<Node*> M048::getShownSlices() const {
    std::vector<Node*> slices;
    // Slices that are still hidden are included too; only entries that were never made are left
    // out.
    for (RenderTexture* slice : _shown)
        if (slice) slices.push_back(slice);
    return slices;
}

void M048::beginGame() {
    MBase::beginGame();
    moveInKnife();
}

void M048::moveInKnife() {
    // The knife that flies in and the knife that saws are two sprites; the first is hidden as the
    // second takes its place. If the timeline does not play, the sawing knife is set up at once
    // instead.
    const bool playing = playTimeline(_layerJson, kKnifeIn, [this] {
        if (GXSprite* flying = _layerJson->getSubSprite("knife")) flying->setVisible(false);
        updateKnifePos(true);
        _sawing = true;
    });
    if (!playing) {
        updateKnifePos(true);
        _sawing = true;
    }
}

// moved runs only after an eased move, not when the knife is placed at once; the caller then sets
// _sawing itself.
void M048::updateKnifePos(bool atOnce, std::function<void()> moved) {
    if (!_knife || _cuts >= static_cast<int>(_knifePoints.size())) return;
    const Vec2 point = _knifePoints[static_cast<size_t>(_cuts)];
    _knife->setVisible(true);
    // A rectangle of no width holds the knife on its line: for a line at y 300 it can move from
    // 250 to 350.
    _knife->setMoveAbleRect(Rect(point.x, point.y - kSawReach, 0, 2 * kSawReach));
    if (atOnce) {
        _knife->setPosition(point);
        playArrowTip(0);
        return;
    }
    _knife->runAction(
        Sequence::create({Ease::create(MoveTo::create(kKnifeMove, point), Easing::QuadOut), CallFunc::create([moved] {
                              if (moved) moved();
                          })}));
}

void M048::playArrowTip(float delay) {
    if (_arrow) Interaction::tip(_arrow, kTipFlash, delay, 0, true, kArrowInterval, kArrowTime, nullptr, nullptr);
}

void M048::stopArrowTip() {
    if (_arrow) Interaction::stopTip(_arrow);
}

bool M048::onKnifeTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (!_sawing) return false;
    stopArrowTip();
    return true;
}

bool M048::onKnifeWillMoveTo(Node* /*node*/, GXTouchEvent* event) {
    // While the knife travels to the next line, a finger still on it is refused, so it does not
    // pull against the move.
    if (!_sawing) return false;
    const Touch* touch = event->touch;
    // Counts the finger's up and down travel, not the knife's: six strokes of 100 px in either
    // direction make 600, and movement beyond the knife's reach adds too.
    _sawn += std::abs(touch->getLocation().y - touch->getPreviousLocation().y);
    if (!Common::sound.isPlaying(kSawSound)) playSoundKey(kSawSound);
    if (_sawn >= kSawPerCut) {
        _sawing = false;
        _sawn = 0;
        ++_cuts;
        stopSoundKey(kKnifeSound);
        playSoundKey(kCutSound);
        cutMeat();
    }
    return true;
}

void M048::onKnifeTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_sawing) playArrowTip(kArrowAfterTouch);
}

void M048::clearBeside(RenderTexture* slice, float x, bool right) {
    if (!slice || !_cutImage) return;
    const Size cut = _cutImage->getContentSize();
    slice->begin();
    // The image's right edge goes to x + width to wipe from x rightwards, or to x to wipe
    // leftwards. With x 200 and an image 500 wide that covers 200 to 700, or -300 to 200, so the
    // image must be wide enough for the side being wiped.
    RVRender::visitNode(_cutImage, Vec2(right ? x + cut.width : x, cut.height / 2));
    slice->end();
    Director::instance().getRenderer().render();
}

void M048::cutMeat() {
    const int k = _cuts;
    // The cut falls where the knife stands now, in the meat's own space, so this is read before
    // updateKnifePos() sends the knife on.
    const float x = _meat && _knife ? _meat->convertToNodeSpace(_knife->getPositionWorld()).x : 0;
    const auto both = [this](int index, float at, bool right) {
        clearBeside(_shown[static_cast<size_t>(index)], at, right);
        clearBeside(_spare[static_cast<size_t>(index)], at, right);
    };
    // The lines must run from right to left. With lines at 300 and 200, cut 1 leaves slice 1 what
    // lies right of 300 and the others what lies left of it; cut 2 then leaves slice 2 the strip
    // from 200 to 300. Slices after k are trimmed now, or they would later show parts already
    // taken off.
    both(0, x, true);
    for (int j = k + 1; j < kSlices; ++j) both(j, x, true);
    if (RenderTexture* slice = _shown[static_cast<size_t>(k)]) slice->setVisible(true);
    both(k, x, false);
    const Vec2 slide(kSlideFirst - kSlideLess * static_cast<float>(k - 1), 0);
    for (RenderTexture* slice : {_shown[static_cast<size_t>(k)], _spare[static_cast<size_t>(k)]})
        if (slice) slice->runAction(Ease::create(MoveBy::create(kSlideTime, slide), Easing::QuadOut));

    if (k < kCuts) {
        updateKnifePos(false, [this] {
            playArrowTip(0);
            _sawing = true;
        });
        return;
    }
    // The last cut has no next line, and _sawing is still false, so the fading knife takes no more
    // touches.
    if (_knife) Interaction::hide(_knife, kHideFadeOut, 0, 1, Interaction::kOwnPlace, false, nullptr, nullptr);
    raiseComplete();
}

}  // namespace marevo
