/*
 * Lets the player choose between the boy and the girl chef. Each has a panel with a figure, a name
 * and an OK button; touching a panel selects it, which swaps the looks of both panels and brings
 * up its button in place of the other. The OK button stores the choice, sets off the flowers and,
 * after a delay, runs the close callback. The panels' tags hold the current selection, and the
 * user strings on panels and buttons say which chef they belong to, so both sides share the same
 * handlers.
 */
#include "restaurant/opening/p110.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "data/message_template.h"
#include "data/sound_template.h"
#include "engine/io/settings.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_button.h"
#include "restaurant/people/chef.h"

namespace marevo {
namespace {

constexpr const char* kBoy = "boy";
constexpr const char* kGirl = "girl";
constexpr const char* kClickParticle = "particles/click.plist";
constexpr const char* kOkSound = "Common:button";
constexpr float kPopRate = 1.0f;
constexpr float kPopFade = 0.3f;

}  // namespace

P110* P110::create() {
    auto* overlay = new (std::nothrow) P110();
    if (!overlay) return nullptr;
    if (!overlay->init()) {
        delete overlay;
        return nullptr;
    }
    overlay->autorelease();
    return overlay;
}

bool P110::init() {
    if (!GXLayer::init()) return false;
    initScence();
    return true;
}

void P110::initScence() {
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return;
    _layout->noClickMoveEffect();
    _layout->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onScenceTouchAble(node, event); });
    _layout->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onScenceWillMoveTo(node, event); });
    _layout->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onScenceTouchEnded(node, event); });
    addChild(_layout);

    _boyPanel = _layout->getSubLayer("bg_boy");
    _girlPanel = _layout->getSubLayer("bg_girl");
    // Both panels begin unselected with the plain look, so the first touch on either one counts as
    // a change.
    for (auto [panel, who] : {std::pair{_boyPanel, kBoy}, std::pair{_girlPanel, kGirl}}) {
        if (!panel) continue;
        panel->setTag(kNotSelected);
        panel->setUserString(who);
        panel->noClickMoveEffect();
        panel->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onRoleTouchAble(node, event); });
        panel->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onRoleWillMoveTo(node, event); });
        panel->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onRoleTouchEnded(node, event); });
        showLook(panel, false);
    }

    _boy = Chef::create(kModelBoyChef);
    _girl = Chef::create(kModelGirlChef);
    placeChef(_boy, _boyPanel, kBoy, kBoyZ);
    placeChef(_girl, _girlPanel, kGirl, kGirlZ);

    _boyFlowers = _layout->getSubParticle("flower_01");
    _girlFlowers = _layout->getSubParticle("flower_02");

    _girlName = _layout->getSubLabel("name_girl");
    _boyName = _layout->getSubLabel("name_boy");
    _title = _layout->getSubLabel("title");
    if (_girlName) _girlName->setString(MessageTemplate::textOf("p001:girl"));
    if (_boyName) _boyName->setString(MessageTemplate::textOf("p001:boy"));
    if (_title) _title->setString(MessageTemplate::textOf("p110:mc"));

    _girlButton = _layout->getSubButton("Button_girl");
    _boyButton = _layout->getSubButton("Button_boy");
    for (auto [button, who] : {std::pair{_girlButton, kGirl}, std::pair{_boyButton, kBoy}}) {
        if (!button) continue;
        // The buttons stay hidden until a panel is selected, so the choice cannot be confirmed
        // before one has been made.
        button->setVisible(false);
        button->noClickMoveEffect();
        button->setUserString(who);
        button->setOnClick([this](Node* node, GXTouchEvent* event) { onOkClick(node, event); });
    }
}

// Stands a chef where the layout has its marker node, which is then hidden. The marker and the
// panel may have different parents, so the position goes through world space. For example, without
// scaling, a marker at (20, 30) in a parent at (100, 50) is at (120, 80) in the world, which is
// (30, 20) in a panel whose origin is at (90, 60). If the chef, the panel or the marker is
// missing, nothing is placed.
void P110::placeChef(Chef* chef, GXLayer* panel, const char* mark, int z) {
    Node* place = _layout->getSubNode(mark);
    if (!chef || !panel || !place) return;
    place->setVisible(false);
    const Vec2 world = place->getParent() ? place->getParent()->getNodeToWorldTransform().apply(place->getPosition())
                                          : place->getPosition();
    chef->setPosition(panel->getWorldToNodeTransform().apply(world));
    chef->setScale(kChefScale);
    panel->addChild(chef, z);
    chef->playAnimationIdle();
}

// Shows one of the panel's two backgrounds and hides the other; a background that the layout lacks
// is passed over.
void P110::showLook(GXLayer* panel, bool selected) {
    // A panel is a small layout of its own, so that both can name their looks alike.
    auto look = [panel](const char* name) -> Node* {
        if (auto* layout = dynamic_cast<GXLayerJson*>(panel)) return layout->getSubNode(name);
        return panel->getChildByName(name);
    };
    // The lookup above captures the panel but first runs below this check, so it never meets a
    // null one.
    if (!panel) return;
    if (Node* normal = look("bg_01")) normal->setVisible(!selected);
    if (Node* lit = look("bg_02")) lit->setVisible(selected);
}

// The touch location is in world space and is converted to the layout's space, so the particle
// appears under the finger wherever the overlay stands.
void P110::sparkle(GXTouchEvent* event) {
    if (!event || !event->touch || !_layout) return;
    // The particle goes under the parent of the node given; a plain node in the layout stands for the point.
    RefPtr<Node> point = Node::create();
    _layout->addChild(point.get());
    point->setPosition(_layout->getWorldToNodeTransform().apply(event->touch->getLocation()));
    GameUtils::playParticle(point.get(), kClickParticle, Vec2(), kParticleZ);
    // Without this, every touch would leave another empty node in the layout.
    point->removeFromParent(true);
}

bool P110::onScenceTouchAble(Node*, GXTouchEvent* event) {
    sparkle(event);
    return true;
}

// Selects on touch-down rather than on release. A panel that is already selected only sparkles:
// its tag is no longer kNotSelected, so its button does not pop up again and its chef does not
// repeat the greeting.
bool P110::onRoleTouchAble(Node* node, GXTouchEvent* event) {
    sparkle(event);
    auto* panel = dynamic_cast<GXLayer*>(node);
    if (!panel || panel->getTag() != kNotSelected) return true;
    const bool boy = panel->getUserString() == kBoy;
    GXButton* show = boy ? _boyButton : _girlButton;
    GXButton* hide = boy ? _girlButton : _boyButton;
    if (show) Interaction::show(show, kShowPop, 0, kPopRate, kPopFade, nullptr, nullptr);
    // The other button goes without an animation, so a quick change of mind does not leave two OK
    // buttons to tap.
    if (hide) hide->setVisible(false);
    setSelectState(boy ? kBoy : kGirl);
    if (Chef* chef = boy ? _boy : _girl) chef->playAnimationHello();
    return true;
}

// Tags and looks change together and for both panels, so one selected panel always means the other
// is not. onRoleTouchAble reads the tag, so changing only the looks would make it misjudge the
// next touch. Any string other than the two marks leaves the selection as it was.
void P110::setSelectState(const std::string& who) {
    if (who != kBoy && who != kGirl) return;
    const bool boy = who == kBoy;
    if (_boyPanel) _boyPanel->setTag(boy ? kSelected : kNotSelected);
    if (_girlPanel) _girlPanel->setTag(boy ? kNotSelected : kSelected);
    showLook(_boyPanel, boy);
    showLook(_girlPanel, !boy);
}

void P110::onOkClick(Node* node, GXTouchEvent*) {
    // Everything is disabled before the choice is stored, because the overlay stays up until the
    // delay at the end has run; a second tap in that time could otherwise store another chef or
    // run the close callback twice.
    if (_boyButton) _boyButton->setEnabled(false, false);
    if (_girlButton) _girlButton->setEnabled(false, false);
    if (_layout) _layout->setEnabled(false, true);
    // Records only that a choice was made; which chef it was goes to the save data below. The
    // flush writes it out now, so it does not depend on a later save.
    Settings::instance().setBool(kFirstSelectRoleKey, true);
    Settings::instance().flush();
    if (hasSoundKey(kOkSound)) Common::sound.play(kOkSound);
    auto* button = dynamic_cast<GXButton*>(node);
    const std::string who = button ? button->getUserString() : "";
    if (who == kBoy) {
        // Restarts the particle system, so the flowers burst on the chosen chef's side while the
        // close delay runs.
        if (_boyFlowers) _boyFlowers->resetSystem();
        GameSaveData::getInstance()->setCurChefIsBoy(true);
    } else if (who == kGirl) {
        if (_girlFlowers) _girlFlowers->resetSystem();
        GameSaveData::getInstance()->setCurChefIsBoy(false);
    }
    // The owner's callback may leave the scene, so it waits until the sound and the flowers have
    // had their time.
    runActionDelay(kCloseDelay, [this] {
        if (_closeCallback) _closeCallback();
    });
}

}  // namespace marevo
