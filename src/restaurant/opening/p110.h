// P110: the chef selection of the very first run: the boy or the girl, each on a panel with a hidden OK button.
#pragma once

#include "framework/nodes/gx_layer.h"

#include <functional>
#include <string>

namespace marevo {

class Chef;
class GXButton;
class GXLayerJson;
class Label;
class ParticleSystem;

/// Touching a panel selects its chef: the panel lights up, its OK button pops in and the chef says hello; touching
/// the other panel switches. The OK button stores the choice and the first-selection flag, throws flowers and,
/// 2 s later, runs the close callback. Every touch on the overlay sparkles where the finger lands.
class P110 final : public GXLayer {
public:
    static constexpr const char* kLayoutFile = "game/json/p110_mc.json";
    static constexpr const char* kFirstSelectRoleKey = "first_select_role";
    static constexpr float kChefScale = 0.6f;
    static constexpr int kBoyZ = 9999;
    static constexpr int kGirlZ = 99999;
    static constexpr int kParticleZ = 999999;
    static constexpr float kCloseDelay = 2.0f;
    static constexpr int kSelected = 1;
    static constexpr int kNotSelected = 0;

    static P110* create();
    bool init() override;
    void initScence();

    void setCloseMcCallBack(std::function<void()> callback) { _closeCallback = std::move(callback); }
    void setSelectState(const std::string& who);

    GXLayerJson* getLayout() const { return _layout; }
    Chef* getBoy() const { return _boy; }
    Chef* getGirl() const { return _girl; }
    GXLayer* getBoyPanel() const { return _boyPanel; }
    GXLayer* getGirlPanel() const { return _girlPanel; }
    GXButton* getBoyButton() const { return _boyButton; }
    GXButton* getGirlButton() const { return _girlButton; }

private:
    bool onRoleTouchAble(Node* node, GXTouchEvent* event);
    bool onRoleWillMoveTo(Node*, GXTouchEvent*) { return false; }
    void onRoleTouchEnded(Node*, GXTouchEvent*) {}
    void onOkClick(Node* node, GXTouchEvent* event);
    bool onScenceTouchAble(Node* node, GXTouchEvent* event);
    bool onScenceWillMoveTo(Node*, GXTouchEvent*) { return false; }
    void onScenceTouchEnded(Node*, GXTouchEvent*) {}
    void sparkle(GXTouchEvent* event);
    void placeChef(Chef* chef, GXLayer* panel, const char* mark, int z);
    void showLook(GXLayer* panel, bool selected);

    GXLayerJson* _layout = nullptr;
    Chef* _boy = nullptr;
    Chef* _girl = nullptr;
    GXLayer* _girlPanel = nullptr;
    GXLayer* _boyPanel = nullptr;
    GXButton* _boyButton = nullptr;
    GXButton* _girlButton = nullptr;
    ParticleSystem* _boyFlowers = nullptr;
    ParticleSystem* _girlFlowers = nullptr;
    Label* _title = nullptr;
    Label* _boyName = nullptr;
    Label* _girlName = nullptr;
    std::function<void()> _closeCallback;
};

}  // namespace marevo
