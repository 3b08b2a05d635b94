/*
 * Builds the swap button from its own layout and drives it with timelines, passing each stage of a
 * tap to one handler. Two flags guard it: one is set while the button comes in or goes out, the
 * other while it turns, and a tap is taken only when both are clear. The attention pulse stops
 * when a tap is taken or the button leaves, and starts again when an entrance or a turn has ended.
 */
#include "minigames/base/exchange.h"

#include "core/interaction.h"
#include "engine/scene/director.h"
#include "minigames/base/mg_widget.h"

namespace marevo {
namespace {

// From the visible area's right edge to the button's centre.
constexpr float kFromRightEdge = 230;
constexpr float kSwitchDelay = 1.0f / 12;
// The attention pulse: three pulses 3 s after it starts, again and again; a little rarer after a turn.
constexpr float kPulseDelay = 3;
constexpr int kPulseCount = 3;
constexpr float kPulseIntervalShown = 3;
constexpr float kPulseIntervalTurned = 4;
constexpr float kPulseRate = 1;
constexpr int kStageTapped = 0;
constexpr int kStageSwitch = 1;
constexpr int kStageTurned = 2;

}  // namespace

Exchange* Exchange::create(Node* parent) { return makeInit<Exchange>(parent); }

Exchange* Exchange::addAtRightEdge(Node* parent, GXLayerJson* layout, int z, Handler onExchange) {
    Exchange* button = create(parent);
    if (!button) return nullptr;
    const Director& director = Director::instance();
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width;
    const Node* place = layout->getSubNode("exchange_pos");
    // With a visible origin of 0 and a visible width of 1024 the button's centre lies at x = 794.
    button->setPosition(Vec2(right - kFromRightEdge, place ? place->getPositionY() : 0));
    layout->addChild(button, z);
    button->setOnExchangeCallBack(std::move(onExchange));
    return button;
}

bool Exchange::init(Node* parent) {
    _parent = parent;
    _layout = GXLayerJson::create("game/json/exchange.json");
    if (!_layout) return false;
    placeWidgetLayout(this, _layout);
    _button = _layout->getSubSprite("exchange");
    _buttonLayer = _layout->getSubLayer("exchangeLayer");
    GXBase* trigger = _layout->getSubBase("touchTrigger");
    // Any missing piece fails the creation here, so the later methods use these pointers
    // unchecked.
    if (!_button || !_buttonLayer || !trigger) return false;
    _buttonLayer->saveCurrentPosition();
    trigger->setClickEffect(false);
    trigger->setMoveEffect(false);
    trigger->setOnClick([this](Node*, GXTouchEvent*) { onTap(); });
    return true;
}

void Exchange::startPulse(float interval) {
    Interaction::tip(_button, kTipScalePulse, kPulseDelay, kPulseCount, true, interval, kPulseRate, nullptr, nullptr);
}

void Exchange::showExchange() {
    // A call during a running entrance or exit is dropped, not queued.
    if (_animating) return;
    playSoundKey("Common:toolIn");
    _animating = true;
    playTimeline(_layout, "exchangeIn", [this] {
        startPulse(kPulseIntervalShown);
        _animating = false;
    });
}

void Exchange::hideExchange() {
    if (_animating) return;
    Interaction::stopTip(_button);
    _animating = true;
    playTimeline(_layout, "exchangeOut", [this] { _animating = false; });
}

void Exchange::exchangeCallback(int stage) {
    // Calls a copy, so the running function stays alive even if it sets another handler on this
    // button.
    if (Handler handler = _onExchange) handler(reinterpret_cast<void*>(static_cast<intptr_t>(stage)));
}

void Exchange::onTap() {
    if (_animating || _busy) return;
    Interaction::stopTip(_button);
    // The flag is cleared when the timeline ends; until then taps and further show or hide calls
    // are ignored.
    _busy = true;
    exchangeCallback(kStageTapped);
    _layout->getSubBase("touchTrigger")->runActionDelay(kSwitchDelay, [this] { exchangeCallback(kStageSwitch); });
    playSoundKey("Common:005");
    playTimeline(_layout, "turnRound", [this] {
        // Cleared before the last stage is told, so the handler already finds the button no longer
        // busy.
        _busy = false;
        exchangeCallback(kStageTurned);
        startPulse(kPulseIntervalTurned);
    });
}

}  // namespace marevo
