// The guest menu: the five dishes of the family a guest wished for, as polaroids with their state and grade.
#pragma once

#include "framework/nodes/gx_layer.h"

namespace marevo {

class GXLayerJson;
class GXSkeletonAnimation;
struct GXTouchEvent;

/// Opens over the island when a waiting guest is tapped. Each polaroid "polaroid_1" to "polaroid_5" (tag = variant)
/// shows one dish of the family: cooked with its grade badge, available (with "new" until its page was shown), newly
/// unlocked under a cap that the first tap opens, or locked under a cap. A tap on an available or cooked dish opens
/// its page; a tap anywhere else closes the menu. Taps count only once the polaroids have unfolded.
class FoodMenu final : public GXLayer {
public:
    static constexpr const char* kLayoutFile = "game/json/p101_menu.json";
    /// The menu layer's own tag, so that a tap outside every polaroid closes it.
    static constexpr int kMenuTag = -2;
    static constexpr int kPolaroidCount = 5;
    /// How long the polaroids take to unfold before a tap counts, and to fold away before the menu is gone.
    static constexpr float kReadyAfter = 2.0f;
    static constexpr float kHideSeconds = 1.5f;

    static FoodMenu* create();
    bool init() override;

    void show(int family);
    void hide();
    /// Redraws one polaroid from its dish's saved record; nothing when the dish has none.
    void refreshIconState(GXSkeletonAnimation* polaroid, int variant);
    /// The "new" mark while the dish's page has not been shown.
    void refreshNew(int variant);
    void onIconTouchClick(Node* node, GXTouchEvent* event);

    int getFamily() const { return _family; }
    bool isReady() const { return _ready; }
    GXSkeletonAnimation* getPolaroid(int variant) const;
    GXLayerJson* getLayout() const { return _layout; }

private:
    GXLayerJson* _layout = nullptr;
    int _family = 1;
    Node* _backdrop = nullptr;
    bool _ready = false;
};

}  // namespace marevo
