/*
 * Shows the result of a finished dish as a chain of timed steps. init builds everything hidden,
 * moveScoreIn starts the show, runProgress lights the lights and the last one calls progressEnd.
 * After a short wait a guest with a story gets a talk, while others go straight on. A won story
 * adds the gift box, which waits for a tap on the box and then one on the bonus, before showPng
 * shows the photograph and removeFinish takes the screen away. The guest and the stored result are
 * read from GameSaveData along the way.
 */
#include "restaurant/result/finish.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/basic_actions.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_action_timeline.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/island/map_manager.h"
#include "restaurant/people/guest.h"
#include "restaurant/story/npc_talk.h"

#include <fmt/format.h>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/p103_finish.json";
constexpr float kLightStep = 0.2f;
constexpr float kLightHold = 0.5f;
constexpr int kFirstLightSound = 7;
constexpr int kFirstLightBone = 3;
constexpr float kOutcomeDelay = 1.0f;
constexpr float kBonusFade = 0.3f;
constexpr float kStampAt = 0.9f;
constexpr float kPhotoShown = 2.0f;
constexpr float kFadeOut = 0.2f;

// Null for a grade without a badge; showPng then hides the badge sprite.
const char* badgeOf(eScoreType grade) {
    switch (grade) {
        case kScoreC: return "game/p101_book/score_c.png";
        case kScoreB: return "game/p101_book/score_b.png";
        case kScoreA: return "game/p101_book/score_a.png";
        case kScoreS: return "game/p101_book/score_s.png";
        default: return nullptr;
    }
}

// A missing skeleton counts as 0 seconds, so the sequences that wait for its animation carry on at
// once.
float lengthOf(GXSkeletonAnimation* skeleton, const char* name) {
    return skeleton ? skeleton->getAnimationDuration(name) : 0;
}

void playThenIdle(GXSkeletonAnimation* skeleton, const char* once) {
    if (!skeleton) return;
    skeleton->playAnimation(once, false, 0);
    skeleton->addAnimation("aniIdle", true, 0, 0);
}

}  // namespace

Finish* Finish::create(eGameType dish, int score, int family) {
    Finish* finish = make<Finish>();
    return finish->init(dish, score, family) ? finish : nullptr;
}

// The table is read from its end, so the last light takes the entry at kLights - 1 however many
// are lit. With three lit, light 0 waits for the entry at kLights - 3 and light 2 for 0.4 s plus
// the last entry. count must not exceed kLights, or the index would start below zero.
float Finish::lightDelay(int b, int count) { return kLightStep * static_cast<float>(b) + dTime[b - count + kLights]; }

// Null both without a guest and for one of another class; the callers treat either as a guest
// without a story.
Guest* Finish::currentGuest() const { return dynamic_cast<Guest*>(GameSaveData::getInstance()->getCurrentGuest()); }

bool Finish::init(eGameType dish, int score, int family) {
    if (!GXLayer::init()) return false;
    const Director& director = Director::instance();
    setCustomizeTouchRect(Rect(director.getVisibleOrigin(), director.getVisibleSize()), true);
    noClickMoveEffect();
    setOnClick([this](Node* node, GXTouchEvent* event) { onBgTouchClick(node, event); });

    _dish = dish;
    _score = score;
    _family = family;
    // The cast cuts the fraction off: a product of 3.9 lights three lights, and one below 1 lights
    // none.
    _lightsCount = static_cast<int>(GameSaveData::getInstance()->getScoreInGameType(dish, score) * kLights);

    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return false;
    _layout->setVisible(false);
    addChild(_layout);

    _box = _layout->getSubSkeleton("box");
    if (_box) {
        _box->setEnabled(false, false);
        _box->setVisible(false);
        _box->noClickMoveEffect();
        _box->setOnClick([this](Node* node, GXTouchEvent* event) { onBoxTouchClick(node, event); });
    }
    _scorePanel = _layout->getSubSkeleton("score_bg");
    if (_scorePanel) _scorePanel->setVisible(false);
    GXLayer* lightLayer = _layout->getSubLayer("lightLayer");
    GXLayer* boxLightLayer = _layout->getSubLayer("lightboxLayer");
    if (lightLayer) lightLayer->setVisible(true);
    if (boxLightLayer) boxLightLayer->setVisible(true);
    for (int n = 1; n <= kLights; ++n) {
        const std::string name = fmt::format("{:02d}", n);
        auto childOf = [&name](GXLayer* layer) {
            return layer ? dynamic_cast<GXSkeletonAnimation*>(layer->getChildByName(name)) : nullptr;
        };
        _iconBoxes[n - 1] = _layout->getSubSkeleton("icon_box_" + name);
        _lights[n - 1] = childOf(lightLayer);
        _boxLights[n - 1] = childOf(boxLightLayer);
        const std::string bone = fmt::format("bone{}", n + kFirstLightBone - 1);
        for (GXSkeletonAnimation* each : {_iconBoxes[n - 1], _lights[n - 1], _boxLights[n - 1]})
            if (each) each->setVisible(false);
        // Bound to the panel's bones, the lights ride along when it moves in and out; the icon
        // boxes are not bound and play their own animations.
        for (GXSkeletonAnimation* each : {_lights[n - 1], _boxLights[n - 1]})
            if (each && _scorePanel) _scorePanel->bindNodeToBone(each, bone, Vec2(), false, 0, false, 1);
    }
    _bonus = _layout->getSubLayer("bonus");
    if (_bonus) {
        _bonus->setEnabled(false, false);
        _bonus->setVisible(false);
        _bonus->noClickMoveEffect();
        _bonus->setOnClick([this](Node* node, GXTouchEvent* event) { onShinyTouchClick(node, event); });
    }
    const Guest* guest = currentGuest();
    _storySuccess = guest && guest->isHaveStory() && GameSaveData::getInstance()->isSuccess();
    return true;
}

void Finish::moveScoreIn() {
    if (_finishBegin) _finishBegin();
    Common::sound.play("Common:toolIn");
    _layout->setVisible(true);
    if (_scorePanel) {
        _scorePanel->setVisible(true);
        playThenIdle(_scorePanel, "aniIn");
    }
    const Guest* guest = currentGuest();
    // The condition also stores the icon box, just for a guest with a story; moveScoreOut later
    // sends out whatever was stored here.
    if (guest && guest->isHaveStory() && (_shownIconBox = _iconBoxes[kStoryLight - 1])) {
        _shownIconBox->setVisible(true);
        playThenIdle(_shownIconBox, "aniIn");
    }
    runAction(Sequence::create(
        {DelayTime::create(lengthOf(_scorePanel, "aniIn")), CallFunc::create([this] { runProgress(); })}));
}

void Finish::runProgress() {
    Common::sound.play("P103:002");
    if (_beginProgress) _beginProgress();
    // With no light lit there is no last light to report the end, so it is reported here.
    if (_lightsCount <= 0) {
        progressEnd();
        return;
    }
    for (int b = 0; b < _lightsCount; ++b) {
        // The story light turns into the gift box when the story was won and enough lights are lit
        // to reach it.
        const bool gift = b == kStoryLight - 1 && _storySuccess;
        GXSkeletonAnimation* light = gift ? _boxLights[kStoryLight - 1] : _lights[b];
        if (!light) continue;
        const bool last = b == _lightsCount - 1;
        // The lights get their sequences in one go and differ in their delay; light 0 plays
        // Common:007, light 2 Common:009. The last one ends the progress, after its own animation
        // and the hold.
        light->runAction(Sequence::create(
            {DelayTime::create(lightDelay(b, _lightsCount)), CallFunc::create([light, b] {
                 light->setVisible(true);
                 playThenIdle(light, "aniLight");
                 Common::sound.play(fmt::format("Common:{:03d}", b + kFirstLightSound));
             }),
             DelayTime::create(lengthOf(light, "aniLight") + kLightHold), CallFunc::create([this, light, last] {
                 if (!last) return;
                 GameUtils::playParticle(light, "particles/light.plist", Vec2(), light->getLocalZOrder() + 1);
                 progressEnd();
             })}));
    }
}

void Finish::progressEnd() {
    Common::sound.stop("P103:002");
    if (_endProgress) _endProgress();
    setEnabled(true, true);
    // The box stays closed to touches until boxMoveIn has brought it in, even though the screen
    // now takes them.
    if (_box) _box->setEnabled(false, false);
    Action* later =
        runAction(Sequence::create({DelayTime::create(kOutcomeDelay), CallFunc::create([this] { moveOutProgess(); })}));
    later->setTag(kOutcomeTag);
    MapManager::getInstance()->setEnable(true);
}

void Finish::moveOutProgess() {
    Guest* guest = currentGuest();
    if (!guest || !guest->isHaveStory()) {
        npcTalkEnd(false);
        return;
    }
    GameSaveData* saved = GameSaveData::getInstance();
    NpcTalk* talk = nullptr;
    bool withBox = false;
    if (saved->isSuccess()) {
        talk = MapManager::getInstance()->showNpcTalk(guest->getGameType(), kTalkSuccess);
        // The count before this win, so the first, second, fourth and seventh won stories (0, 1, 3
        // and 6) unlock a guest and the rest unlock none.
        const int finished = saved->getFinishedNum();
        saved->setNumFinished(finished + 1);
        // Each won story brings a new kind of guest to the island.
        switch (finished) {
            case 0: saved->unlockGuest(kModelFoodHunter); break;
            case 1: saved->unlockGuest(kModelSeagull); break;
            case 3: saved->unlockGuest(kModelHungryBoy); break;
            case 6: saved->unlockGuest(kModelMermaid); break;
            default: break;
        }
        saved->setNextStoryNeed(1);
        withBox = true;
    } else {
        saved->setNextStoryNeed(2);
        talk = MapManager::getInstance()->showNpcTalk(guest->getGameType(), kTalkFailure);
    }
    // Without a talk to wait for, the screen goes on at once rather than waiting for ever.
    if (!talk) {
        npcTalkEnd(withBox);
        return;
    }
    // The talk may end after this screen is gone; the weak reference then makes the callback do
    // nothing.
    const WeakRef<Node> self(this);
    talk->setEndCallback([this, self, withBox] {
        if (self) npcTalkEnd(withBox);
    });
}

void Finish::npcTalkEnd(bool withBox) {
    const float out = moveScoreOut();
    runAction(Sequence::create({DelayTime::create(out), CallFunc::create([this, withBox] {
                                    if (withBox)
                                        boxMoveIn();
                                    else
                                        showPng();
                                })}));
}

float Finish::moveScoreOut() {
    if (_scorePanel) _scorePanel->playAnimation("aniOut", false, 0);
    if (_shownIconBox) _shownIconBox->playAnimation("aniOut", false, 0);
    return lengthOf(_scorePanel, "aniOut");
}

void Finish::boxMoveIn() {
    Common::sound.play("P103:004");
    if (!_box) return;
    _box->setVisible(true);
    playThenIdle(_box, "aniIn");
    // The box can be tapped once it has come in, and the show then waits for that tap; no timer
    // moves it on.
    _box->runAction(Sequence::create(
        {DelayTime::create(lengthOf(_box, "aniIn")), CallFunc::create([this] { _box->setEnabled(true, false); })}));
}

void Finish::onBoxTouchClick(Node*, GXTouchEvent*) {
    _box->setEnabled(false, false);
    _box->setOnClick({});
    // The length of the opening is handed on to the showing of the bonus, which becomes tappable
    // in the second callback.
    const float open = lengthOf(_box, "aniOpen");
    _box->playAnimation("aniOpen", false, 0);
    _box->addAnimation("aniOpenidle", true, 0, 0);
    Common::sound.play("P103:005");
    if (!_bonus) return;
    Interaction::show(_bonus, kShowPop, open, 1, kBonusFade, CallFunc::create([this] {
                          Common::sound.play("P000:007");
                          const Size box = _bonus->getContentSize();
                          GameUtils::playParticle(_bonus, "particles/bling.plist", Vec2(box.width / 2, box.height / 2),
                                                  _bonus->getLocalZOrder() + 1);
                      }),
                      CallFunc::create([this] { _bonus->setEnabled(true, false); }));
}

void Finish::onShinyTouchClick(Node*, GXTouchEvent*) {
    if (_box) _box->setVisible(false);
    if (_bonus) {
        _bonus->setEnabled(false, false);
        _bonus->setVisible(false);
    }
    std::vector<GXSkeletonAnimation*> scrolls;
    if (GXSkeletonAnimation* scroll = _layout->getSubSkeleton("scroll")) scrolls.push_back(scroll);
    // moveBook returns how long the scrolls fly, and the photograph waits for that. Without a
    // scroll in the layout the list is empty.
    const float flight = MapManager::getInstance()->moveBook(scrolls);
    runAction(Sequence::create({DelayTime::create(flight), CallFunc::create([this] { showPng(); })}));
}

void Finish::showPng() {
    // May be null: the badge is then hidden and the picture is chosen by _dish.
    const sFoodSaveData* result = GameSaveData::getInstance()->getTmpData();
    if (GXSprite* badge = _layout->getSubSprite("score")) {
        const char* picture = result ? badgeOf(result->grade) : nullptr;
        if (picture) {
            badge->initWithFile(picture, true);
        } else {
            badge->setVisible(false);
        }
    }
    if (GXSprite* polaroid = _layout->getSubSprite("polaroid")) {
        // An empty sprite first: a photograph that cannot be read gives way to the dish table's picture.
        GXSprite* photo = GXSprite::create();
        const Size frame = polaroid->getContentSize();
        // The middle of the frame in the polaroid's own coordinates: (150, 180) for one of 300 by
        // 360. As its child, the photograph moves with the polaroid.
        photo->setPosition(Vec2(frame.width / 2, frame.height / 2));
        polaroid->addChild(photo);
        const std::string file = result ? result->fileName : "";
        GameUtils::changeAndScaleFood(photo, file.c_str(), result ? result->id : _dish);
    }
    Common::sound.play("P103:006");
    const float photo = _layout->getAnimationDuration("photoIn");
    _layout->playAnimation("photoIn", false, false, nullptr, {});
    // With a photoIn of 2 s the stamp sounds at 1.8 s, the animation ends at 2.0 s and the
    // photograph stays until 4.0 s, when the screen is removed.
    runAction(Sequence::create(
        {DelayTime::create(kStampAt * photo), CallFunc::create([] { Common::sound.play("P103:007"); }),
         DelayTime::create((1 - kStampAt) * photo + kPhotoShown), CallFunc::create([this] { removeFinish(); })}));
}

void Finish::moveOutEnd() {
    if (_moveOutEnd) _moveOutEnd();
}

void Finish::removeFinish() {
    // The callback runs first, while the screen is still whole. Stopping the actions then drops
    // any step still waiting, such as the tagged outcome, which could otherwise run during the
    // fade; the fade itself has to be started after that.
    if (_moveOutEnd) _moveOutEnd();
    stopAllActions();
    runAction(Sequence::create({FadeOut::create(kFadeOut), RemoveSelf::create()}));
}

}  // namespace marevo
