/*
 * Runs a round in which ingredients slide in from the right and are tapped into a blender jar,
 * counting only when the blender stands still as they land. initGame prepares the nodes, beginGame
 * enables the button after the opening, and pressing it starts the clock and calls in the first
 * ingredient. From then on setFoodIn, onFoodTouchAble and dropped form a loop, with `_drops`
 * choosing the ingredient. Beside it, setSpeed redraws `_speed` every two seconds from the first
 * drop on, and dropped reads that value to choose between a splash and a higher filling. The
 * seventh good drop ends both loops and raises the completion.
 */
#include "minigames/m025_blender_speed.h"

#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/mg_widget.h"

#include <map>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m025.json";
constexpr int kStep = 25;
constexpr float kClockTurn = 20;
constexpr int kClockZ = 501;
constexpr Vec2 kClockFromCorner(200, -100);

constexpr std::array<int, BlenderSpeed::kSpeeds> kSpeedWeights{40, 35, 35};
constexpr int kSameSpeedLess = 10;
constexpr float kSpeedEvery = 2;

// Ingredients wait beyond the right edge and come this far in.
constexpr float kFoodWaitsBeyond = 300;
// Added to the waiting place 300 beyond the edge, this stops an ingredient 200 inside it when the
// layout is not scaled.
constexpr Vec2 kFoodComesIn(-500, 0);
constexpr float kFoodMoveTime = 0.5f;
constexpr float kFoodAgainAfter = 2;
constexpr Vec2 kIntoTheJar(50, 100);

constexpr int kFewestSplashes = 3;
constexpr int kMoreSplashes = 3;
constexpr int kFullTurn = 360;
constexpr int kSplashSizes = 10;
constexpr float kSplashSizeStep = 0.1f;
constexpr float kSmallestSplash = 0.8f;
constexpr float kSplashWait = 1;
constexpr float kSplashRun = 3;
constexpr uint8_t kSplashRunTo = 229;
constexpr float kSplashFall = 50;
constexpr float kSplashGone = 0.5f;

// Two lists read in step, with one entry for each of the seven drops: the ingredient to bring in
// and the index of the filling picture to show once it has landed. Filling 0 is in neither use
// here, as beginGame shows it at the start. A repeated index, such as 2, 2, leaves the picture
// unchanged for that drop.
struct Filling {
    std::vector<int> foods;
    std::vector<int> fills;
};

// Returns null for a dish without a filling. The map is static, so the pointer that initGame keeps
// in `_foodOrder` stays valid for the whole game.
const Filling* fillingOf(eGameType dish) {
    static const std::map<int, Filling> fillings{
        {73, {{0, 0, 1, 2, 3, 4, 4}, {1, 2, 2, 3, 3, 4, 5}}},
        {74, {{0, 0, 1, 2, 3, 5, 5}, {1, 2, 2, 3, 3, 6, 7}}},
    };
    const auto found = fillings.find(dish);
    return found == fillings.end() ? nullptr : &found->second;
}

}  // namespace

// For a current speed of 0 to 2 the sum is 40 + 35 + 35 - 10 = 100. It must use the same weights
// as next(), or the roll would not match the bands there.
int BlenderSpeed::weightSum(int current) {
    int sum = 0;
    for (int s = 0; s < kSpeeds; ++s)
        sum += kSpeedWeights[static_cast<size_t>(s)] - (s == current ? kSameSpeedLess : 0);
    return sum;
}

// Walks through the weights until their running sum passes the roll; the last speed needs no test,
// as it takes what is left. With current speed 1 the weights are 40, 25 and 35, so rolls 0 to 39
// stop, 40 to 64 give speed 1 and 65 to 99 give speed 2.
BlenderSpeed BlenderSpeed::next(int current, int streak, int roll) {
    int speed = kSpeeds - 1;
    int below = 0;
    for (int s = 0; s < kSpeeds - 1; ++s) {
        below += kSpeedWeights[static_cast<size_t>(s)] - (s == current ? kSameSpeedLess : 0);
        if (roll < below) {
            speed = s;
            break;
        }
    }
    if (speed == 0) return {0, 0};
    // The streak counts running draws in a row, whatever their speed. A streak of 3 may grow to 4,
    // but at 4 the next running draw becomes a stop and the count starts again from 0.
    if (streak + 1 > kLongestRun) return {0, 0};
    return {speed, streak + 1};
}

M025::M025(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

// Finds the nodes and sets the touch handlers, with all input still disabled. An unknown dish or a
// layout that fails to load returns early and leaves a null pointer, which beginGame checks.
void M025::initGame() {
    const Filling* filling = fillingOf(_gameType);
    if (!filling) {
        logError("M025: dish {} has no filling", static_cast<int>(_gameType));
        return;
    }
    _foodOrder = &filling->foods;
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);

    const Director& director = Director::instance();
    _clock = Clock::create(_layerJson, kClockTurn);
    if (_clock) {
        _clock->setPosition(Vec2(director.getVisibleOrigin().x + kClockFromCorner.x,
                                 _layerJson->getContentSize().height + kClockFromCorner.y));
        _layerJson->addChild(_clock, kClockZ);
        _clock->showClock(false);
    }
    _screenLayer = _layerJson->getSubNode("screenLayer");
    if (_screenLayer) _screenLayer->setVisible(true);
    if (Node* levels = _layerJson->getSubNode("levelLayer"))
        for (int n = 1; n <= kFills; ++n) {
            Node* fill = levels->getChildByName(numberedName("level_%02d", n));
            _fills[static_cast<size_t>(n - 1)] = fill;
            if (fill) fill->setVisible(false);
        }
    Node* blender = _layerJson->getSubNode("blender02Layer");
    if (Node* lights = blender ? blender->getChildByName("blenderlevelLayer") : nullptr)
        for (int n = 1; n <= BlenderSpeed::kSpeeds; ++n) {
            Node* light = lights->getChildByName(numberedName("blender_level_%02d", n));
            _speedLights[static_cast<size_t>(n - 1)] = light;
            if (light) light->setVisible(false);
        }
    if (Node* foods = _layerJson->getSubNode("foodLayer")) {
        foods->setVisible(true);
        // One below the screen layer, so that splashes are drawn over the ingredients.
        const int z = _screenLayer ? _screenLayer->getLocalZOrder() - 1 : 0;
        const Vec2 waiting = _layerJson->convertToNodeSpace(
            Vec2(director.getVisibleOrigin().x + director.getVisibleSize().width + kFoodWaitsBeyond,
                 director.getVisibleSize().height * 0.5f));
        for (int i = 0; i < kFoods; ++i) {
            auto* food = dynamic_cast<GXSprite*>(foods->getChildByName(numberedName("food_%02d", i + 1)));
            _foods[static_cast<size_t>(i)] = food;
            if (!food) continue;
            GameUtils::layerChange(food, _layerJson, 0);
            food->setLocalZOrder(z);
            food->setPosition(waiting);
            food->setTag(i);
            // Saves the waiting place beyond the edge. setFoodIn starts from this position and
            // dropped sends the ingredient back to it, so it has to be saved after setPosition.
            food->saveCurrentProperties();
            food->setEnabled(false, true);
            food->noClickMoveEffect();
            food->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onFoodTouchAble(node, e); });
            food->setOnWillMoveTo([](Node*, GXTouchEvent*) { return false; });
            food->setOnTouchEnded([](Node*, GXTouchEvent*) {});
        }
    }
    _button = blender ? dynamic_cast<GXSprite*>(blender->getChildByName("Button")) : nullptr;
    if (_button) {
        _button->setEnabled(false, true);
        _button->setOnTouchAble([this](Node* node, GXTouchEvent* e) { return onButtonTouchAble(node, e); });
        _button->setOnWillMoveTo([](Node*, GXTouchEvent*) { return false; });
        _button->setOnTouchEnded([this](Node* node, GXTouchEvent* e) { onButtonTouchEnded(node, e); });
    }
    for (int fill : filling->fills) _fillOrder.push(fill);
}

void M025::beginGame() {
    // A dish that the blender does not know is over at once, without points.
    if (!_foodOrder || !_layerJson) {
        raiseComplete();
        return;
    }
    if (_clock) _clock->playClockAni("app", nullptr);
    playTimeline(_layerJson, "begin", nullptr);
    if (_fills[0]) _fills[0]->setVisible(true);
    // The button stays disabled until the opening timeline has run its full length.
    runAction(Sequence::create({DelayTime::create(_layerJson->getAnimationDuration("begin")), CallFunc::create([this] {
                                    if (_button) _button->setEnabled(true, true);
                                })}));
}

void M025::endGame() {
    MBase::endGame();
    if (_clock) _clock->hideClock(false);
}

// Starts the play: the first press starts the clock, and the first ingredient comes in without
// delay. The speed stays 0 until something has landed in the jar.
bool M025::onButtonTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) {
    if (_firstPress) {
        _firstPress = false;
        if (_clock) _clock->playClockAni("begin", [clock = _clock] { clock->runClock(); });
    }
    _speed = 0;
    showSpeed(0);
    setFoodIn(0);
    return true;
}

// One press is enough, since from here on the ingredients call each other in.
void M025::onButtonTouchEnded(Node* /*node*/, GXTouchEvent* /*event*/) { _button->setEnabled(false, true); }

// Lights add up like a gauge: speed 0 shows the first light, speed 2 all three.
void M025::showSpeed(int speed) {
    for (int i = 0; i < BlenderSpeed::kSpeeds; ++i)
        if (Node* light = _speedLights[static_cast<size_t>(i)]) light->setVisible(speed >= i);
}

// Brings in the ingredient for the current count of good drops. After a splash `_drops` is
// unchanged, so the same ingredient returns. `_drops` must be below seven here, which dropped
// checks before asking for another.
void M025::setFoodIn(float delay) {
    _currentFood = (*_foodOrder)[static_cast<size_t>(_drops)];
    GXSprite* food = _foods[static_cast<size_t>(_currentFood)];
    if (!food) return;
    food->stopAllActions();
    food->setPosition(food->getSavedPosition());
    food->setVisible(true);
    // Touch is enabled after the slide, so an ingredient cannot be tapped while it is still coming
    // in.
    food->runAction(Sequence::create({DelayTime::create(delay),
                                      Ease::create(MoveBy::create(kFoodMoveTime, kFoodComesIn), Easing::BackOut),
                                      CallFunc::create([food] { food->setEnabled(true, true); })}));
}

bool M025::onFoodTouchAble(Node* node, GXTouchEvent* /*event*/) {
    auto* food = dynamic_cast<GXSprite*>(node);
    Node* jar = _layerJson->getSubNode("blender_cup_02");
    if (!food || !jar) return false;
    // Disabled at once, so that a second tap cannot start another flight into the jar.
    food->setEnabled(false, true);
    const Vec2 into = food->getParent()->convertToNodeSpace(jar->getParent()->convertToWorldSpace(jar->getPosition()));
    Interaction::moveWithEndFunc(food, kMoveEased, into + kIntoTheJar,
                                 CallFunc::create([this, food] { dropped(food); }));
    return true;
}

// Runs when the ingredient lands, so the speed at that moment decides and not the speed at the
// tap. A blender that starts during the flight still causes a splash.
void M025::dropped(GXSprite* food) {
    // Sends the ingredient back beyond the edge, hides it and then calls `then`. The next
    // setFoodIn waits for this because it may use the same sprite, as with ingredient 0 in the
    // first two drops, and would stop its way back.
    auto away = [food](std::function<void()> then) {
        food->runAction(
            Sequence::create({Ease::create(MoveTo::create(kFoodMoveTime, food->getSavedPosition()), Easing::BackOut),
                              Hide::create(), CallFunc::create(std::move(then))}));
    };
    if (_speed > 0) {
        if (_screenLayer) addRandJuicerToLayer(_screenLayer);
        away([this] { setFoodIn(kFoodAgainAfter); });
        return;
    }
    // The speed cycle starts with the first landing. The speed is still 0 until then, so the first
    // ingredient cannot splash.
    if (_firstDrop) {
        _firstDrop = false;
        setSpeed();
    }
    if (!_fillOrder.empty()) {
        if (Node* fill = _fills[static_cast<size_t>(_fillOrder.front())]) fill->setVisible(true);
        _fillOrder.pop();
    }
    ++_drops;
    if (_drops < kDrops) {
        away([this] { setFoodIn(kFoodAgainAfter); });
        return;
    }
    // Switched off before the completion is raised; the setSpeed call still waiting on the button
    // then finds the flag and ends the cycle.
    _speedCycleOn = false;
    away([] {});
    raiseComplete();
}

// Draws a speed and books its own next call in two seconds as an action on the button. The cycle
// therefore runs as long as the button keeps its actions and `_speedCycleOn` is set.
void M025::setSpeed() {
    if (!_speedCycleOn) {
        if (_button) _button->stopAllActions();
        return;
    }
    GXUtils::randomize();
    const int roll = static_cast<int>(GXUtils::randomInt(BlenderSpeed::weightSum(_speed)));
    const BlenderSpeed next = BlenderSpeed::next(_speed, _streak, roll);
    _speed = next.speed;
    _streak = next.streak;
    showSpeed(_speed);
    if (_button)
        _button->runAction(
            Sequence::create({DelayTime::create(kSpeedEvery), CallFunc::create([this] { setSpeed(); })}));
}

// Scatters 3 to 5 copies of the layer's "dot_01" picture at random places and angles. Without that
// node nothing is drawn.
void M025::addRandJuicerToLayer(Node* layer) {
    auto* dot = dynamic_cast<GXSprite*>(layer->getChildByName("dot_01"));
    if (!dot) return;
    const Size size = layer->getContentSize();
    const int count = kFewestSplashes + static_cast<int>(GXUtils::randomInt(kMoreSplashes));
    for (int i = 0; i < count; ++i) {
        GXSprite* splash = GXSprite::createWithTexture(dot->getTexture());
        if (!splash) continue;
        splash->setPosition(Vec2(static_cast<float>(GXUtils::randomInt(static_cast<long>(size.width))),
                                 static_cast<float>(GXUtils::randomInt(static_cast<long>(size.height)))));
        splash->setRotation(static_cast<float>(GXUtils::randomInt(kFullTurn)));
        // Draws of 0 to 9 give scales from 0.8 to 1.7.
        splash->setScale(static_cast<float>(GXUtils::randomInt(kSplashSizes)) * kSplashSizeStep + kSmallestSplash);
        layer->addChild(splash);
        // Each splash stays still for 1 s, slides down 50 units while fading slightly for 3 s, and
        // then fades out in 0.5 s, so it is gone from view after 4.5 s.
        splash->runAction(Sequence::create(
            {DelayTime::create(kSplashWait),
             Spawn::create({Ease::create(FadeTo::create(kSplashRun, kSplashRunTo), Easing::QuadOut),
                            Ease::create(MoveBy::create(kSplashRun, Vec2(0, -kSplashFall)), Easing::QuadOut)}),
             FadeTo::create(kSplashGone, 0)}));
    }
}

}  // namespace marevo
