/*
 * Builds a gradient scene with a row of dish pictures that move without end, and makes it the
 * running scene at launch. The pictures found in the pack share the visible width in equal
 * columns; each sprite is scaled and placed before its motions start, since the bobbing is
 * relative to where it stands. Going to the background stops the director's animation and the
 * sounds, and coming back resumes both.
 */
#include "desktop/engine_demo.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

#include <algorithm>
#include <vector>

namespace marevo {
namespace {

constexpr Color4 kSea{132, 206, 214, 255};
constexpr Color4 kSky{255, 238, 204, 255};

struct Dish {
    const char* picture;
    float lift;  // share of the visible height above the middle
};
// The order is from left to right, and the lifts form an arch with its top at the middle dish.
constexpr Dish kDishes[] = {
    {"game/k09_others/show_other/p010_001.png", -0.1f}, {"game/k09_others/show_other/p030_001.png", 0.03f},
    {"game/k09_others/show_other/p050_001.png", 0.1f},  {"game/k09_others/show_other/p070_001.png", 0.03f},
    {"game/k09_others/show_soup/01.png", -0.1f},
};

// A dish takes at most these shares of its column and of the visible height.
constexpr float kColumnShare = 0.9f;
constexpr float kHeightShare = 0.42f;
// Each dish bobs and sways on its own beat, so that they never move together.
constexpr float kBobHeight = 18;
// One leg of the motion, so a full bob takes 3.2 s and a full sway 4.6 s.
constexpr float kBobSeconds = 1.6f;
constexpr float kSwayDegrees = 4;
constexpr float kSwaySeconds = 2.3f;
constexpr float kBeatOffsetSeconds = 0.37f;

// The bobbing starts later for each further dish: index 2 waits 0.74 s. The sway starts at once,
// with odd dishes leaning the other way first.
void floatAbout(Node* dish, int index) {
    const float offset = kBeatOffsetSeconds * static_cast<float>(index);
    auto* up = Ease::create(MoveBy::create(kBobSeconds, Vec2(0, kBobHeight)), Easing::SineInOut);
    auto* down = Ease::create(MoveBy::create(kBobSeconds, Vec2(0, -kBobHeight)), Easing::SineInOut);
    // Nothing else owns the action until the delay is over, so this reference, copied into the
    // call, keeps it alive.
    RefPtr<RepeatForever> bob = RepeatForever::create(Sequence::create({up, down}));
    // The call is the dish's own action, so the dish outlives it.
    auto* start = CallFunc::create([dish, bob] { dish->runAction(bob.get()); });
    dish->runAction(Sequence::create({DelayTime::create(offset), start}));
    const float sway = index % 2 == 0 ? kSwayDegrees : -kSwayDegrees;
    // The angles are absolute, so rounding cannot make a dish drift out of its sway over time.
    auto* left = Ease::create(RotateTo::create(kSwaySeconds, sway), Easing::SineInOut);
    auto* right = Ease::create(RotateTo::create(kSwaySeconds, -sway), Easing::SineInOut);
    dish->runAction(RepeatForever::create(Sequence::create({left, right})));
}

}  // namespace

Scene* EngineDemo::createScene() {
    Scene* scene = Scene::create();
    Director& director = Director::instance();
    const Vec2 origin = director.getVisibleOrigin();
    const Size visible = director.getVisibleSize();
    auto* ground = GradientLayer::create(kSea, kSky);
    ground->setContentSize(director.getWinSize());
    scene->addChild(ground);

    // Missing pictures are dropped before the columns are measured, so the others spread over the
    // full width: in 1000 units, five get 200 each and four get 250.
    std::vector<const Dish*> shown;
    for (const Dish& dish : kDishes) {
        if (Files::instance().exists(dish.picture)) shown.push_back(&dish);
    }
    // Counting at least one column avoids a division by zero when the pack has none of the
    // pictures; the scene is then just the gradient.
    const float column = visible.width / static_cast<float>(std::max<size_t>(shown.size(), 1));
    for (size_t i = 0; i < shown.size(); ++i) {
        Sprite* sprite = Sprite::create(shown[i]->picture);
        if (!sprite) continue;
        const Size size = sprite->getContentSize();
        // The smaller ratio meets both limits and keeps the proportions. With a column of 200 and
        // a height of 600, a picture of 360 by 300 gets min(0.5, 0.84) = 0.5.
        sprite->setScale(std::min(column * kColumnShare / size.width, visible.height * kHeightShare / size.height));
        sprite->setPosition(origin.x + column * (static_cast<float>(i) + 0.5f),
                            origin.y + visible.height * (0.5f + shown[i]->lift));
        scene->addChild(sprite);
        floatAbout(sprite, static_cast<int>(i));
    }
    return scene;
}

bool EngineDemo::applicationDidFinishLaunching() {
    Director::instance().runWithScene(createScene());
    return true;
}

void EngineDemo::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
    Audio::instance().pauseAll();
}

void EngineDemo::applicationWillEnterForeground() {
    Director::instance().startAnimation();
    Audio::instance().resumeAll();
}

}  // namespace marevo
