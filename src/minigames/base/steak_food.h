// SteakFood: what the steak scene's games lend it, so that the food carries its marks from one game to the next.
// A game implements the accessors of what it makes or receives; the others keep their empty defaults.
#pragma once

#include "engine/scene/node.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_base.h"
#include "minigames/base/rv_clipping_node.h"

#include <utility>
#include <vector>

namespace marevo {

class SteakFood {
public:
    virtual ~SteakFood() = default;

    /// The hammering game's layer of meat splashes, just under the meat.
    virtual GXBase* getSplashLayer() { return nullptr; }
    /// The cutting game's layer of cut marks.
    virtual GXBase* getCutMarkLayer() { return nullptr; }
    /// The box the meat lies in (seasoning, pan-frying).
    virtual GXSprite* getMeatBox() { return nullptr; }
    /// The seasoning marks (seasoning).
    virtual RVClippingNode* getMarks() { return nullptr; }
    /// Marks and an overlay carried from the earlier games, kept before the game begins (pan-frying, coating).
    virtual void setCarriedMarks(RVClippingNode* /*marks*/) {}
    virtual void setCarriedOverlay(GXBase* /*overlay*/) {}
    /// The two doneness pictures, done then burnt: the pan's overlays, the sauce pump's food overlays, the plate's
    /// overlays and the sawing game's meat sprites.
    virtual std::pair<Node*, Node*> getDoneness() { return {}; }
    /// The sauce pump's chosen sauce in its lower ("juice_down") or upper ("juice_up") sub-layer.
    virtual GXBase* getChosenSauce(bool /*upper*/) { return nullptr; }
    /// The sauce game's sauce layer and the dish it lies on.
    virtual GXBase* getSauceLayer() { return nullptr; }
    virtual Node* getDishNode() { return nullptr; }
    /// The deep-frying game's fried food.
    virtual GXBase* getFoodLayer() { return nullptr; }
    /// The coating game's food.
    virtual GXSprite* getFoodSprite() { return nullptr; }
    /// The sawing game's slices, and the drawing of them from its meat sprites.
    virtual std::vector<Node*> getSlices() { return {}; }
    virtual void initRender() {}
};

}  // namespace marevo
