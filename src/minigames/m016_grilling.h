// M016: grilling. Three skewers (or shells, or fish) lie on the grill; each is brushed with oil, then salted, then
// sprinkled with cumin, when a bubble over it asks for that tool. The three are photographed on a plate at the end.
#pragma once

#include "minigames/base/json_geometry.h"
#include "minigames/base/m_base.h"

#include <array>
#include <string>
#include <vector>

namespace marevo {

class GXLayer;
class GXSprite;
class ParticleSystem;
struct GXTouchEvent;

/// Grilling: the game paces the work with random waits and shows a pulsing bubble over the item whose next step is
/// due. The step gives no points; it names the dish's photograph to the recipe scene.
class M016 final : public MBase, public JsonGeometry {
public:
    /// What an item has had; its layer's user tag.
    enum ItemState { kRaw = 0, kOiled = 1, kReadyForSalt = 2, kSalted = 3, kReadyForCumin = 4, kDone = 5 };
    enum Variant { kSkewers = 1, kShells = 2, kFish = 3 };

    /// `lists` are the food indexes of the three skewers. Null when the node cannot be made.
    static M016* create(eGameType dish, const std::vector<std::vector<int>>& lists);
    explicit M016(eGameType dish);

    bool init(eGameType dish, const std::vector<std::vector<int>>& lists);
    GXLayerJson* getLayerJson() override { return _layerJson; }
    void beginGame() override;
    /// A child who leaves the scene in mid-grilling takes the grill's sound along.
    void onExit() override;

    /// "skewer", "shell" or "fish": the child layers of the variant's places.
    const char* getModuleName() const;

    /// Each frame while an oiling offer is pending: once its delay has passed, a raw item is offered to the brush.
    void update(float dt) override;

    bool onBrushTouchAble(Node* node, GXTouchEvent* event);
    bool onBrushWillMoveTo(Node* node, GXTouchEvent* event);
    void onBrushTouchEnd(Node* node, GXTouchEvent* event);
    bool onSaltTouchAble(Node* node, GXTouchEvent* event);
    bool onSaltWillMoveTo(Node* node, GXTouchEvent* event);
    void onSaltTouchEnd(Node* node, GXTouchEvent* event);
    bool onCuminTouchAble(Node* node, GXTouchEvent* event);
    bool onCuminWillMoveTo(Node* node, GXTouchEvent* event);
    void onCuminTouchEnd(Node* node, GXTouchEvent* event);

    // ---- For tests ----
    int getVariant() const { return _variant; }
    int stateOf(int item) const;
    const std::vector<GXLayer*>& getItems() const { return _items; }
    int getRubs() const { return _rubs; }
    bool isUpdateOn() const { return _updateOn; }
    bool isAllOiled() const { return _allOiled; }
    GXLayer* getArrowLayer() const { return _arrowLayer; }
    GXSprite* getBrush() const { return _brush; }
    GXSprite* getSaltBottle() const { return _saltBottle; }
    GXSprite* getCuminBottle() const { return _cuminBottle; }
    bool isFinished() const { return _finished; }

protected:
    GXLayerJson* geometryLayout() const override { return _layerJson; }

private:
    /// What differs between the salt and the cumin shaker.
    struct Shaker {
        GXSprite* bottle;
        const char* shadow;
        ItemState serves;
        const char* particle;
        bool* busy;
        bool* shaking;
    };

    void initJson();
    void initFlavouring();
    void initSkewerLayer();
    void boardRunInAction();
    void initStep02();
    void startUpdate();
    void endUpdate();
    void doFlavouring(float dt);
    void showTipArrow(GXLayer* item);
    void hideTipArrow(GXLayer* item);
    void updateSkewer(GXLayer* item, int opacity, bool addCooked);
    void lightUpArrow(const Rect& target, const Rect& brush);
    void oilDone(GXLayer* target);
    void grillSmoke(bool on);
    void oilSmoke(bool on);
    static int itemState(const GXLayer* item);
    Node* variantPlace(const char* layer, const std::string& name) const;
    float randomWait() const;

    bool shakerTouchAble(const Shaker& shaker, GXTouchEvent* event);
    void shakerWillMoveTo(const Shaker& shaker, bool cumin);
    void shakerTouchEnd(const Shaker& shaker, bool cumin);
    /// The grains that fall from a shaker, salt or cumin.
    void addSaltParticle(GXSprite* bottle, const char* particle);
    void playSlatSound();
    void saltRotateDone(GXLayer* item);
    void cuminRotateDone(GXLayer* item);
    void playSmokeParitcle(GXLayer* item);
    void playCorrect03Particle(GXLayer* item);
    void boardRunOutAction();
    void moduleFinish();
    Shaker salt();
    Shaker cumin();

    int _variant = kSkewers;
    std::vector<std::vector<int>> _foodLists;
    std::vector<int> _currentList;
    Size _windowSize, _visibleSize;
    Vec2 _visibleOrigin;
    std::vector<GXLayer*> _items;
    GXLayer* _arrowLayer = nullptr;
    GXLayer* _board = nullptr;
    GXSprite* _brush = nullptr;
    GXSprite* _saltBottle = nullptr;
    GXSprite* _cuminBottle = nullptr;
    std::array<float, 3> _waits{};
    std::array<float, 3> _elapsed{};
    float _arrowDelay = 0;
    float _updateClock = 0;
    bool _updateOn = false;
    bool _allOiled = false;
    int _rubs = 0;
    bool _rubDone = false;
    bool _brushing = false;
    bool _grillSmokeOn = false;
    bool _oilSmokeOn = false;
    ParticleSystem* _grillSmoke = nullptr;
    ParticleSystem* _oilSmoke = nullptr;
    bool _saltBusy = false, _saltShaking = false, _cuminBusy = false, _cuminShaking = false;
    bool _finished = false;
    bool _ended = false;
    GXLayer* _displayLayer = nullptr;
};

}  // namespace marevo
