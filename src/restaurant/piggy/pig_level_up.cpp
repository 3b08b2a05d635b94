/*
 * Runs the pig-smashing reward on two shared values: the gate _canTap and the counter _tapCount,
 * which numbers the landed blows and later marks the reward as shown. init loads the layout and
 * hides its animated pieces; show must come next, since it resets the counter and opens the gate
 * once pig and hammer are in. An accepted tap shuts the gate and starts timed actions that call
 * hit, and the sixth also schedules showGain. The tap after that hands the scrolls to MapManager
 * and calls hide.
 */
#include "restaurant/piggy/pig_level_up.h"

#include "core/common.h"
#include "core/game_application.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/ease.h"
#include "engine/actions/move_actions.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/island/map_manager.h"

#include <fmt/format.h>
#include <array>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/p104_pigLevelUp.json";
constexpr Size kPanel{1363, 768};
constexpr float kPanelFade = 0.5f;
constexpr float kLightAfterBlow = 1.0f;
constexpr float kRewardSettle = 1.5f;
constexpr float kScrollStagger = 0.2f;
constexpr float kScrollFall = 0.5f;
constexpr float kScrollsAbove = 200;
constexpr int kBlingZ = 100;
constexpr int kRainZ = 1101;
constexpr int kScrolls = 3;

// The first animation plays once as the hammer lands; the second is queued behind it and loops
// until the next blow.
struct Blow {
    const char* once;
    const char* looping;
};
// The pig's answer to each blow, by the blows it has taken before: it cracks, then bursts.
constexpr std::array<Blow, PigLevelUp::kHitsToBreak> kBlows{{{"aniPeng", "aniIdle"},
                                                             {"aniPeng_01", "aniIdle_01"},
                                                             {"aniPeng_01", "aniIdle_01"},
                                                             {"aniPeng_02", "aniIdle_02"},
                                                             {"aniPeng_02", "aniIdle_02"},
                                                             {"aniPeng_03", "aniIdle_peng"}}};

// A missing skeleton counts as zero seconds, so a delay built from it shrinks and the sequence
// still runs on.
float lengthOf(GXSkeletonAnimation* skeleton, const char* name) {
    return skeleton ? skeleton->getAnimationDuration(name) : 0;
}

}  // namespace

PigLevelUp* PigLevelUp::create() {
    PigLevelUp* layer = make<PigLevelUp>();
    return layer->init() ? layer : nullptr;
}

bool PigLevelUp::init() {
    if (!GXLayer::init()) return false;
    initPigJson();
    return _layout != nullptr;
}

void PigLevelUp::initPigJson() {
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return;
    _layout->setScale(TO_SCALE_HEIGHT);
    addChild(_layout, 0);
    _pig = _layout->getSubSkeleton("pig");
    _shine = _layout->getSubSkeleton("shine");
    _hammer = _layout->getSubSkeleton("hammer");
    _panel = _layout->getSubLayer("Panel_bg");
    _gainLayer = _layout->getSubLayer("GainLayer");
    for (Node* node : {static_cast<Node*>(_pig), static_cast<Node*>(_shine), static_cast<Node*>(_hammer),
                       static_cast<Node*>(_panel), static_cast<Node*>(_gainLayer)})
        if (node) node->setVisible(false);
    for (int n = 1; n <= kScrolls; ++n) {
        GXLayer* holder = _layout->getSubLayer(fmt::format("scroll_0{}", n));
        if (!holder) continue;
        // Every holder has children of the same names: they are found under their own holder.
        auto* scroll = dynamic_cast<GXSkeletonAnimation*>(holder->getChildByName("scroll"));
        // Both vectors grow together, so the same index in each means the same scroll, and a
        // missing holder leaves no gap. The place is recorded now because showGain later lifts the
        // scroll off it.
        if (scroll) {
            scroll->saveCurrentPosition();
            _scrolls.push_back(scroll);
            _scrollPlaces.push_back(scroll->getPosition());
        }
        if (Node* light = holder->getChildByName("bglight")) light->setVisible(false);
    }
    setContentSize(kPanel);
    noClickMoveEffect();
    setClickAble(true);
    setTouchSwallowsTouches(true);
    // Taps count over the whole panel, not just on the pig.
    setCustomizeTouchRect(Rect(0, 0, kPanel.width, kPanel.height), true);
    setOnClick([this](Node* node, GXTouchEvent* event) { onSKPigClick(node, event); });
}

void PigLevelUp::show() {
    setVisible(true);
    _canTap = false;
    if (_panel) Interaction::show(_panel, kShowFadeIn, 0, 1.0f, kPanelFade, nullptr, nullptr);
    if (_pig) {
        _pig->setVisible(true);
        Common::sound.play("P104:002");
        // The lengths time the chain below: the hammer appears when the fall ends, and the gate
        // opens after its entrance. With a fall of 1 second and an entrance of 0.5, taps count
        // from 1.5 seconds on. The chain runs on the pig, so without one the gate stays shut.
        const float fall = lengthOf(_pig, "aniFall");
        _pig->playAnimation("aniFall", false, 0);
        _pig->addAnimation("aniIdle", true, 0, 0);
        const float hammerIn = _layout->getAnimationDuration("hammerIn");
        _pig->runAction(Sequence::create({DelayTime::create(fall), CallFunc::create([this] {
                                              if (_hammer) _hammer->setVisible(true);
                                              _layout->playAnimation("hammerIn", false, false, nullptr, {});
                                          }),
                                          DelayTime::create(hammerIn), CallFunc::create([this] { _canTap = true; })}));
    }
    // From 0 to 5 this is the number of landed blows and the next row of kBlows; 6 means burst,
    // and -1 means the reward awaits its closing tap. A -1 left from an earlier showing would make
    // the first tap close the scene.
    _tapCount = 0;
    Common::sound.play("P104:002");
    // The dishes become new as soon as the scene is shown, so the unlock does not depend on the
    // player finishing it.
    GameSaveData* saved = GameSaveData::getInstance();
    for (eGameType dish : saved->getLevelUpWillOwnedList()) saved->setFoodType(dish, kFoodNew, true);
}

void PigLevelUp::onSKPigClick(Node*, GXTouchEvent*) {
    if (!_canTap) return;
    if (_tapCount == kRewardShown) {
        MapManager::getInstance()->moveBook(_scrolls);
        hide();
        return;
    }
    // Shut at once, because the count rises only when the hammer lands: a second tap before that
    // would read the same count and repeat the blow.
    _canTap = false;
    // Read before hit raises the count, so the sixth tap finds 5 here.
    const bool lastBlow = _tapCount == kHitsToBreak - 1;
    float blow = 0;
    if (_hammer) {
        _hammer->setVisible(true);
        blow = lengthOf(_hammer, "aniBeat");
        _hammer->playAnimation("aniBeat", false, 0);
    }
    if (_pig) {
        // The blow lands 0.33 seconds into the swing and the rest of the swing follows: 0.67
        // seconds if it lasts 1. The clamp covers a missing hammer, whose swing of 0 would give a
        // negative delay.
        _pig->runAction(Sequence::create({DelayTime::create(kStrikeAt), CallFunc::create([this] { hit(); }),
                                          DelayTime::create(std::max(0.0f, blow - kStrikeAt)), CallFunc::create([this] {
                                              // hit has already counted this blow. After the sixth
                                              // the gate stays shut, and the reward sequence below
                                              // opens it.
                                              if (_tapCount == kHitsToBreak)
                                                  _layout->playAnimation("hammerOut", false, false, nullptr, {});
                                              else
                                                  _canTap = true;
                                          })}));
    }
    // Runs on the layer, alongside the pig's own sequence. If the swing took 1 second and lightIn
    // 2, the light would start at 2 seconds, showGain would run at 4 and the closing tap would
    // count from 5.5.
    if (lastBlow) {
        const float light = _layout->getAnimationDuration("lightIn");
        runAction(Sequence::create({DelayTime::create(blow + kLightAfterBlow), CallFunc::create([this] {
                                        _canTap = false;
                                        _layout->playAnimation("lightIn", false, false, nullptr, {});
                                    }),
                                    DelayTime::create(light), CallFunc::create([this] { showGain(); }),
                                    DelayTime::create(kRewardSettle), CallFunc::create([this] {
                                        _tapCount = kRewardShown;
                                        _canTap = true;
                                    })}));
    }
}

void PigLevelUp::hit() {
    const int before = _tapCount;
    // Keeps the index within the six rows of kBlows, turning away both 6 and -1. The pig needs no
    // null test, as only a sequence running on it calls this.
    if (before < 0 || before >= kHitsToBreak) return;
    _pig->playAnimation(kBlows[before].once, false, 0);
    _pig->addAnimation(kBlows[before].looping, true, 0, 0);
    _tapCount = before + 1;
    if (_tapCount == kHitsToBreak) {
        if (Node* spot = _layout->getSubNode("eff_Pos")) {
            GameUtils::playParticle(spot, "particles/boxopen01.plist", Vec2(), spot->getLocalZOrder());
            GameUtils::playParticle(spot, "particles/coinbomb.plist", Vec2(), spot->getLocalZOrder());
        }
        Common::sound.play("P104:004");
    } else {
        if (_hammer) GameUtils::playParticle(_hammer, "particles/hit.plist", Vec2(), _hammer->getLocalZOrder() - 1);
        Common::sound.play("P104:003");
    }
}

void PigLevelUp::showGain() {
    if (_shine) {
        _shine->setVisible(true);
        _shine->playAnimation("aniIdle", true, 0);
    }
    if (_gainLayer) _gainLayer->setVisible(true);
    const Size visible = Director::instance().getVisibleSize();
    // Each scroll keeps its x, jumps above the screen and drops to its recorded place. Three
    // scrolls start at 0.2, 0.4 and 0.6 seconds and fall for 0.5, so the last lands at 1.1, within
    // the 1.5 seconds before the closing tap counts.
    for (size_t i = 0; i < _scrolls.size(); ++i) {
        GXSkeletonAnimation* scroll = _scrolls[i];
        scroll->setPositionWorld(Vec2(scroll->getPositionWorld().x, visible.height + kScrollsAbove));
        const float delay = kScrollStagger * static_cast<float>(i + 1);
        scroll->runAction(Sequence::create(
            {DelayTime::create(delay), Ease::create(MoveTo::create(kScrollFall, _scrollPlaces[i]), Easing::BackOut),
             CallFunc::create([scroll] {
                 // The light hangs beside the scroll under the same holder, so it is reached
                 // through the parent, and it comes on only when its own scroll lands.
                 if (Node* light = scroll->getParent()->getChildByName("bglight")) light->setVisible(true);
                 GameUtils::playParticle(scroll, "particles/bling.plist", Vec2(), kBlingZ);
             })}));
    }
    if (getParent()) {
        const Vec2 origin = Director::instance().getVisibleOrigin();
        const Vec2 top(origin.x + visible.width / 2, origin.y + visible.height);
        _rain = GameUtils::playParticle(this, "particles/shiny_rain.plist", top, kRainZ);
    }
    Common::sound.play("P104:005");
}

void PigLevelUp::hide() {
    if (ParticleSystem* rain = _rain.get()) rain->removeFromParent();
    _rain = nullptr;
    if (_gainLayer) _gainLayer->setVisible(false);
    if (_shine) _shine->setVisible(false);
    setVisible(false);
    // Told last, when the layer is already invisible.
    MapManager::getInstance()->pigLevelUpEnd();
}

}  // namespace marevo
