// The reward of a piggy-bank level: smash the full pig with the hammer and collect the recipes that fall out.
#pragma once

#include "engine/base/ref.h"
#include "framework/nodes/gx_layer.h"
#include "framework/touch/gx_touch_event.h"

#include <vector>

namespace marevo {

class GXLayerJson;
class GXSkeletonAnimation;
class ParticleSystem;

/// A full-window scene over the restaurant ("game/json/p104_pigLevelUp.json"): the pig falls onto the panel, the
/// hammer comes in, six taps smash the pig (cracks, then a burst of coins), a light shines, three reward scrolls
/// fall in under a rain of sparkles, and a last tap sends the scrolls into the recipe book and closes the scene.
/// Showing it unlocks the level's dishes as new ones. Taps during the fall, a blow or the reward's arrival do nothing.
class PigLevelUp : public GXLayer {
public:
    static constexpr int kHitsToBreak = 6;
    static constexpr int kRewardShown = -1;
    /// When the hammer's head lands, from the start of its blow.
    static constexpr float kStrikeAt = 0.33f;

    static PigLevelUp* create();

    void show();
    void hide();
    void onSKPigClick(Node* node, GXTouchEvent* event);
    void showGain();

    // ---- What a scene or a test may read ----
    int getTapCount() const { return _tapCount; }
    bool canTap() const { return _canTap; }
    GXSkeletonAnimation* getPig() const { return _pig; }
    GXSkeletonAnimation* getHammer() const { return _hammer; }
    const std::vector<GXSkeletonAnimation*>& getScrolls() const { return _scrolls; }
    ParticleSystem* getRain() const { return _rain.get(); }
    GXLayerJson* getLayout() const { return _layout; }

private:
    bool init() override;
    void initPigJson();
    void hit();

    GXLayerJson* _layout = nullptr;
    GXSkeletonAnimation* _pig = nullptr;
    GXSkeletonAnimation* _shine = nullptr;
    GXSkeletonAnimation* _hammer = nullptr;
    GXLayer* _panel = nullptr;
    GXLayer* _gainLayer = nullptr;
    std::vector<GXSkeletonAnimation*> _scrolls;
    std::vector<Vec2> _scrollPlaces;
    int _tapCount = 0;
    // The rain removes itself when it has fallen; the scene only lets go of what is still there.
    WeakRef<ParticleSystem> _rain;
    bool _canTap = false;
};

}  // namespace marevo
