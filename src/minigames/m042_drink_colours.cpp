// The mixing game's colours: the held buttons make one colour, which flows through the pipe into the cup, layer on
// layer under the floating ice, until the ice reaches the top.
#include "core/common.h"
#include "engine/actions/actions.h"
#include "engine/nodes/particle_system.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"
#include "minigames/base/rv_clipping_node.h"
#include "minigames/m042_drink_mixing.h"

#include <algorithm>
#include <cstdio>

namespace marevo {

// Colour number n has its name at index n - 1, here and in aniIceName: 1 is red, 2 yellow, 3 blue,
// 4 orange, 5 green, 6 purple. The lookups in both directions rely on the two lists keeping the
// same order.
const std::array<const char*, 6> aniMixinName{"aniMixin_red",    "aniMixin_yellow", "aniMixin_blue",
                                              "aniMixin_orange", "aniMixin_green",  "aniMixin_purple"};
const std::array<const char*, 6> aniIceName{"aniIce_red",    "aniIce_yellow", "aniIce_blue",
                                            "aniIce_orange", "aniIce_green",  "aniIce_purple"};
// Indexed by a button's tag, 0 to 2. This one runs once on the press, aniMixName then loops on the
// same track, and kInletStops ends it on release.
const std::array<const char*, 3> aniMixInName{"aniIn_red", "aniIn_yellow", "aniIn_blue"};
const std::array<const char*, 3> aniMixName{"aniRed", "aniYellow", "aniBlue"};

namespace {

constexpr std::array<const char*, 3> kInletStops{"aniOut_red", "aniOut_yellow", "aniOut_blue"};
// Tracks 0 to 2 carry the three inlets, one per button tag, so the mixed flow has a track of its
// own and the completion listener can tell it apart.
constexpr int kOutflowTrack = 3;
constexpr const char* kPipeSkin = "cheng";
constexpr const char* kPipeIdle = "aniIdle";

constexpr const char* kFlowSound = "P070:025";
constexpr const char* kIconSound = "P070:024_%d";

// The buttons come in one a second and take touches three seconds after the first.
constexpr float kIconStagger = 1;
constexpr float kIconFade = 0.5f;
constexpr float kIconsReady = 3;
constexpr float kHintAgain = 3;
constexpr float kInletLoopAfter = 0.05f;
constexpr float kMixedIceShows = 1.0f / 6;

// Each tick the ice grows, or the drink rises by a layer.
constexpr float kTick = 0.4f;
// From scale 0, a cup whose ice grows to 1.6 takes about four ticks of 0.4 before its first layer
// is laid.
constexpr float kWidthStep = 0.4f;
constexpr float kReleaseWidthStep = 0.3f;
constexpr float kHeightStep = 0.2f;
constexpr float kLayerRise = 10;
constexpr float kIceAboveLayer = 1;
constexpr float kCompleteAfterFull = 2;
constexpr int kFillCopyZ = 999;
constexpr int kSameZ = -99999;
// The usual blend for images whose colours are already multiplied by their alpha.
constexpr BlendFunc kLayerBlend{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

// Prefixes of the pipe's and the ice's names, whose lengths the derived names cut at.
constexpr std::string_view kMixin = "aniMixin";
// This prefix itself begins with aniMixin, so a prefix test has to try it before the shorter one.
constexpr std::string_view kMixing = "aniMixing";
constexpr std::string_view kMixout = "aniMixout";
constexpr std::string_view kIce = "aniIce";

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// The decimal digits are the colours to mix, in either order, so 12 and 21 both give orange. A
// doubled digit keeps its colour, as 22 stays yellow, and a number without a case, such as 0 or
// 14, gives kNoColour.
int M042::getShowColorIndex(int number) {
    switch (number) {
        case 1:
        case 11: return kRed;
        case 2:
        case 22: return kYellow;
        case 3:
        case 33: return kBlue;
        case 12:
        case 21: return kOrange;
        case 23:
        case 32: return kGreen;
        case 13:
        case 31: return kPurple;
        // All three make yellow.
        case 123:
        case 132:
        case 213:
        case 231:
        case 312:
        case 321: return kYellow;
        default: return kNoColour;
    }
}

// Packs the held colours into one number with the first pressed in the ones place: red then yellow
// gives 1 + 2 * 10 = 21, orange. With nothing held the number stays 0.
int M042::getShowColorIndex() const {
    int number = 0;
    int place = 1;
    for (int colour : _heldColours) {
        number += colour * place;
        place *= 10;
    }
    return getShowColorIndex(number);
}

int M042::getMixColorIndex() const { return getShowColorIndex(); }

// Turns an ice animation's name back into its colour number, "aniIce_blue" into 3. A name outside
// the list gives kNoColour.
int M042::getCurIceColorIndex(const std::string& name) {
    for (size_t i = 0; i < aniIceName.size(); ++i)
        if (name == aniIceName[i]) return static_cast<int>(i) + 1;
    return kNoColour;
}

// Gives the colour the topmost layer takes when a new one arrives. Red on top with blue coming
// makes 13, purple. If either is already a mixed colour the result is kNoColour, and
// pushJuiceToCup leaves the top layer as it is.
int M042::getColorIndex(int colour) const {
    if (_juiceLayers.empty()) return colour;
    const int top = _juiceLayers.back()->getTag();
    const auto primary = [](int c) { return c >= kRed && c <= kBlue; };
    return primary(top) && primary(colour) ? getShowColorIndex(top * 10 + colour) : kNoColour;
}

// Keeps the part after the prefix: "aniMixin_red" loses its first eight characters and becomes
// "aniMixing_red". The argument must be at least as long as the prefix, because substr throws on a
// start beyond the end.
std::string M042::mixingNameOf(const std::string& mixIn) { return std::string(kMixing) + mixIn.substr(kMixin.size()); }

std::string M042::mixOutNameOf(const std::string& name) {
    // Tested first because "aniMixing_red" also starts with the shorter prefix, which would leave
    // "g_red" behind.
    if (name.starts_with(kMixing)) return std::string(kMixout) + name.substr(kMixing.size());
    if (name.starts_with(kMixin)) return std::string(kMixout) + name.substr(kMixin.size());
    return {};
}

// Works for aniMixing and aniMixout names, whose prefixes are both nine letters: "aniMixout_blue"
// becomes "aniIce_blue". An aniMixin name would lose its underscore, so callers convert it first.
std::string M042::iceNameOf(const std::string& name) {
    return name.size() > kMixing.size() ? std::string(kIce) + name.substr(kMixing.size()) : std::string();
}

// The buttons start transparent from initGame. The third fades in from 2 to 2.5 seconds, so all
// have appeared when touches are switched on at 3 seconds.
void M042::showIcon() {
    for (size_t i = 0; i < kJuices; ++i) {
        GXSprite* icon = _icons[i];
        if (!icon) continue;
        icon->runAction(Sequence::create({DelayTime::create(kIconStagger * static_cast<float>(i)),
                                          CallFunc::create([i] { playSoundKey(numberedName(kIconSound, int(i) + 1)); }),
                                          FadeIn::create(kIconFade)}));
    }
    runAction(Sequence::create({DelayTime::create(kIconsReady), CallFunc::create([this] {
                                    for (GXSprite* icon : _icons) {
                                        if (!icon) continue;
                                        startTapHint(icon);
                                        icon->setEnabled(true, true);
                                    }
                                    _beltActive = true;
                                })}));
}

void M042::stopIconHints() {
    for (GXSprite* icon : _icons) stopTapHint(icon);
}

bool M042::onIconTouchAble(Node* node, GXTouchEvent* /*event*/) {
    auto* icon = dynamic_cast<GXSprite*>(node);
    if (!isMixingActive() || !icon) return false;
    // A second button pressed while the first is held finds the flow sound running and does not
    // start it again.
    if (!Common::sound.isPlaying(kFlowSound)) playSoundLooping(kFlowSound);
    const int index = icon->getTag();
    playSoundKey(numberedName(kIconSound, index + 1));
    stopIconHints();
    // Cancels the hints that an earlier release queued on the touch layer, so they do not reappear
    // while a button is held.
    if (_touchLayer) _touchLayer->stopAllActions();
    if (_pipe && index >= 0 && index < kJuices) {
        std::shared_ptr<TrackEntry> start =
            _pipe->playAnimation(aniMixInName[static_cast<size_t>(index)], false, index);
        // The loop must wait for the inlet's opening animation, so its length plus 0.05 seconds is
        // the delay; without a track entry only the 0.05 remains.
        const float loopAfter = (start ? start->animationEnd() : 0) + kInletLoopAfter;
        GXSkeletonAnimation* pipe = _pipe;
        _pipe->runAction(Sequence::create({DelayTime::create(loopAfter), CallFunc::create([pipe, index] {
                                               pipe->playAnimation(aniMixName[static_cast<size_t>(index)], true, index);
                                           })}));
    }
    // The user tag is the colour number 1 to 3, unlike the tag, which counts from 0. It has to be
    // stored before playMixPipeAni, which reads the list to choose the mix.
    _heldColours.push_back(static_cast<int>(icon->getUserTag()));
    if (_ice) _ice->stopAllAnimation();
    playMixPipeAni();
    return true;
}

// Starts the opening animation of the present mix. setMixCompleteListener turns it into the loop
// when it ends, and the name kept in the user string tells onIconTouchEnded what was flowing.
void M042::playMixPipeAni() {
    const int mix = getMixColorIndex();
    if (mix == kNoColour || !_pipe) return;
    _pipe->skeleton().setSkin(kPipeSkin);
    _pipe->stopAnimation(kOutflowTrack);
    _pipe->setUserString(aniMixinName[static_cast<size_t>(mix - 1)]);
    _pipe->playAnimation(_pipe->getUserString(), false, kOutflowTrack);
}

// Moves the outflow from one phase to the next. The underscore in the searched names matters:
// "aniMixing_red" does not contain "aniMixin_", so the end of a loop round falls through both
// branches.
void M042::setMixCompleteListener(int track, int /*loopCount*/) {
    if (track != kOutflowTrack || !_pipe) return;
    const std::string name = _pipe->getAnimationName(kOutflowTrack);
    if (contains(name, "aniMixin_") && isMixingActive()) {
        _pipe->playAnimation(mixingNameOf(name), true, kOutflowTrack);
        if (_heldColours.empty()) {
            if (_ice) _ice->stopAllAnimation();
        } else {
            playIceAni();
        }
    } else if (contains(name, "aniMixout_")) {
        if (_ice) _ice->setVisible(true);
        // Once the cup is full, the end of the outflow passes the ice's last look on to the copy.
        if (!isMixingActive()) setCloneIceSkAni();
    }
}

void M042::playIceAni() {
    const int mix = getMixColorIndex();
    if (mix == kNoColour || !_ice) return;
    _ice->setVisible(true);
    // The detour through the mixing name gives iceNameOf a prefix of the length it cuts.
    playIceMidAndEndAni(iceNameOf(mixingNameOf(aniMixinName[static_cast<size_t>(mix - 1)])));
}

// Mixes the ice's present colour with the coming one: red ice and yellow give 1 + 10 * 2 = 21,
// orange. Ice that is already orange has no mix with red, since 14 has no case.
int M042::getIceColor(const std::string& name) const {
    const int current = _ice ? getCurIceColorIndex(_ice->getUserString()) : kNoColour;
    const int next = getCurIceColorIndex(name);
    return current == kNoColour ? kNoColour : getShowColorIndex(current + 10 * next);
}

// The user string follows whichever animation is playing, because getIceColor and setCloneIceSkAni
// read the ice's colour from it.
void M042::playIceMidAndEndAni(const std::string& name) {
    if (!_ice) return;
    const int mixed = getIceColor(name);
    if (mixed == kNoColour) {
        _ice->setUserString(name);
        _ice->playAnimation(name, false, 0);
        return;
    }
    // The ice first shows the mix of what it had and what comes, then what comes.
    _ice->setUserString(aniIceName[static_cast<size_t>(mixed - 1)]);
    _ice->playAnimation(_ice->getUserString(), false, 0);
    if (!_placedCup) return;
    // The delayed change runs on the placed cup, so stopping the cup's actions drops an earlier
    // change that would otherwise overwrite the newer colour.
    _placedCup->stopAllActions();
    GXSkeletonAnimation* ice = _ice;
    _placedCup->runAction(Sequence::create({DelayTime::create(kMixedIceShows), CallFunc::create([ice, name] {
                                                ice->setUserString(name);
                                                ice->playAnimation(name, false, 0);
                                            })}));
}

void M042::updateColorCup() {
    if (isMixingActive()) pushJuiceToCup(getShowColorIndex());
}

// Callers must have checked that _ice is set. Width stops at the saved scale from kIceFits and
// height at 1: for a cup of width 1.2, a step of 0.4 from 0.9 ends at 1.2. The scaling lasts one
// tick.
void M042::growIce(float width, float height) {
    const float x = std::min(_ice->getScaleX() + width, _ice->getSavedScaleX());
    const float y = std::min(_ice->getScaleY() + height, 1.f);
    _ice->runAction(ScaleTo::create(kTick, x, y));
}

// Each tick does one of three things: finishes when the ice has reached its saved height, widens
// the ice while it is too narrow, or adds a layer and lifts the ice onto it. In the first cup the
// layers go from 18 up in tens; the twelfth is at 128 and sends the ice to 129, past the limit of
// 128.
void M042::pushJuiceToCup(int colour) {
    if (colour <= 0 || !isMixingActive() || !_ice || !_fillClip) return;
    if (_ice->getPositionY() >= _ice->getSavedPosition().y) {
        // Ending the ticks here keeps the completion from being queued a second time.
        _beltActive = false;
        stopSoundKey(kFlowSound);
        unschedule("colourCup");
        setCloneIceSkAni();
        playMixPipeEndAni();
        runAction(
            Sequence::create({DelayTime::create(kCompleteAfterFull), CallFunc::create([this] { raiseComplete(); })}));
        return;
    }
    if (_ice->getScaleX() < _ice->getSavedScaleX()) {
        growIce(kWidthStep, kHeightStep);
        return;
    }
    GXLayer* content = _fillClip->getContentLayer();
    // Clones a juice image into the clipped content, or gives null if the image is missing or the
    // clone is no sprite.
    auto copyOf = [content](GXSprite* image) -> GXSprite* {
        GXBase* copy = image ? image->cloneToNode(content, kSameZ, false, true) : nullptr;
        return copy ? dynamic_cast<GXSprite*>(copy->nodeInstance()) : nullptr;
    };
    if (!_juiceLayers.empty()) {
        // The new juice also tints the layer beneath it: yellow over red turns that layer orange.
        // A copy in the mixed colour covers the old sprite, which is hidden but remains a child of
        // the content.
        const int recoloured = getColorIndex(colour);
        GXSprite* top = _juiceLayers.back();
        if (recoloured != kNoColour) {
            if (GXSprite* layer = copyOf(_juiceImages[static_cast<size_t>(recoloured)])) {
                layer->setPosition(top->getPosition());
                layer->setTag(recoloured);
                layer->setLocalZOrder(top->getLocalZOrder() + 1);
                layer->setOpacity(255);
                layer->setBlendFunc(kLayerBlend);
                top->setVisible(false);
                // Later layers take their position and depth from the last entry, so the copy has
                // to replace the old sprite there.
                _juiceLayers.back() = layer;
            }
        }
    }
    GXSprite* layer = copyOf(_juiceImages[static_cast<size_t>(colour)]);
    if (!layer) return;
    // A layer stays transparent until the ice is at least as high, so juice does not show above
    // the ice. The first one starts level with the ice and is shown in the same call.
    layer->setOpacity(0);
    if (_juiceLayers.empty()) {
        layer->setPosition(_ice->getPosition());
    } else {
        GXSprite* top = _juiceLayers.back();
        layer->setBlendFunc(kLayerBlend);
        // Each new layer goes behind the one below it in the cup.
        layer->setLocalZOrder(top->getLocalZOrder() - 1);
        layer->setPosition(top->getPosition() + Vec2(0, kLayerRise));
    }
    // getColorIndex reads this tag to work out the next recolouring.
    layer->setTag(colour);
    _juiceLayers.push_back(layer);
    for (GXSprite* juice : _juiceLayers)
        if (juice->getOpacity() < 255 && juice->getPositionY() <= _ice->getPositionY()) juice->setOpacity(255);
    _ice->runAction(MoveTo::create(kTick, layer->getPosition() + Vec2(0, kIceAboveLayer)));
}

void M042::onIconTouchEnded(Node* node, GXTouchEvent* /*event*/) {
    auto* icon = dynamic_cast<GXSprite*>(node);
    // The sound and the ice are stopped before the checks, so a release after the cup is full
    // still ends them.
    stopSoundKey(kFlowSound);
    if (_ice) _ice->stopAllAnimation();
    if (!icon || !isMixingActive()) return;
    if (_touchLayer)
        _touchLayer->runAction(Sequence::create({DelayTime::create(kHintAgain), CallFunc::create([this] {
                                                     for (GXSprite* each : _icons) startTapHint(each);
                                                 })}));
    const int colour = static_cast<int>(icon->getUserTag());
    if (auto held = std::find(_heldColours.begin(), _heldColours.end(), colour); held != _heldColours.end())
        _heldColours.erase(held);
    const int index = icon->getTag();
    if (_pipe) {
        // Drops the delayed loop queued by the touch; after a short tap it would otherwise start
        // once the button is up.
        _pipe->stopAllActions();
        if (index >= 0 && index < kJuices) _pipe->playAnimation(kInletStops[static_cast<size_t>(index)], false, index);
    }
    // With another button still down the flow goes on in what is left: releasing yellow out of
    // orange leaves red.
    if (!_heldColours.empty()) {
        playMixPipeAni();
        return;
    }
    // Copied before the user string is cleared, since the closing animation's name is derived from
    // it.
    const std::string flowing = _pipe ? _pipe->getUserString() : std::string();
    if (_pipe) _pipe->setUserString("");
    if (flowing.empty() || !_pipe || !_ice) return;
    const std::string out = mixOutNameOf(flowing);
    _pipe->playAnimation(out, false, kOutflowTrack);
    _ice->setVisible(true);
    // Even a tap shorter than a tick makes the ice grow a little.
    growIce(kReleaseWidthStep, kHeightStep);
    playIceMidAndEndAni(iceNameOf(out));
}

// Brings the inlets to idle and closes the outflow. If the flow is already closing, its name
// matches neither test and it is left to finish.
void M042::playMixPipeEndAni() {
    if (!_pipe) return;
    _pipe->stopAllActions();
    const std::string flowing = _pipe->getAnimationName(kOutflowTrack);
    for (int track = 0; track < kJuices; ++track) _pipe->playAnimation(kPipeIdle, true, track);
    if (contains(flowing, "aniMixin_") || contains(flowing, "aniMixing_")) {
        _pipe->stopAnimation(kOutflowTrack);
        _pipe->playAnimation(mixOutNameOf(flowing), false, kOutflowTrack);
    }
}

// The first call clones the filled content into the second clipping node, and later calls reuse
// that copy. They only replay the ice's current animation in it, so the copy follows the ice's
// last colour.
void M042::setCloneIceSkAni() {
    if (!_fillCopy && _fillClip && _juiceCupNode) {
        GXLayer* content = _fillClip->getContentLayer();
        GXBase* copy = content->cloneToNode(_juiceCupNode, kFillCopyZ, false, true);
        _fillCopy = copy ? dynamic_cast<GXLayer*>(copy->nodeInstance()) : nullptr;
        if (_fillCopy) _fillCopy->setPosition(content->getPosition());
    }
    if (!_fillCopy || !_ice || _ice->getUserString().empty()) return;
    for (Node* child : _fillCopy->getChildren())
        if (auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(child))
            skeleton->playAnimation(_ice->getUserString(), false, 0);
}

}  // namespace marevo
