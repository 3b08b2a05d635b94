/*
 * Runs the cooking of clams in a pot, from filling it to the score. A tray slides in, and the
 * plate of clams and the wine are dragged from it to the pot; checkShellAndWineDone waits for
 * both, sends the tray away and wakes the fire button. The first click lights the fire and starts
 * update, which turns the burning time into a percentage that opens the clams and sets _result. A
 * second click, or reaching 100, puts the fire out, and moduleFinish turns _result into points.
 * The layout must be loaded before the other init steps, which take their nodes from it.
 */
#include "minigames/m037_clams.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/input/touch.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/base/progress_special.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m037.json";
constexpr int kStep = 37;

constexpr float kBoardAfterEnter = 0.5f;
constexpr float kBoardMove = 0.5f;
constexpr float kBoardRest = 100;
constexpr float kBoardAway = 300;
constexpr float kBoardOut = 400;
constexpr float kPickMove = 0.1f;
constexpr float kBack = 0.3f;
// A little longer than kBack, so the plate or the wine reappears after its way home is over and
// not during it.
constexpr float kBackShown = 0.31f;
constexpr float kClamFade = 0.5f;
constexpr float kWinePour = 0.5f;
constexpr float kWineWait = 1;
constexpr float kWineBack = 0.3f;
constexpr Vec2 kWineAway{600, 0};
constexpr int kCarriedZ = 9999;
constexpr int kParticleZ = 99999;
constexpr int kGaugeZ = 1000;
constexpr float kGaugeBelowTop = 50;
constexpr int kArrowAbove = 5;
constexpr Vec2 kArrowOffset{50, 50};
constexpr float kArrowTurn = -45;
constexpr float kArrowInterval = 3;
constexpr float kArrowTime = 1;
constexpr float kGaugeAfter = 0.5f;
constexpr float kButtonAfter = 0.5f;
constexpr float kFireFade = 0.5f;
constexpr float kEndAfter = 0.5f;
constexpr float kClamScale = 0.5f;
constexpr float kLastShake = 0.2f;
// Seconds from checkUnBackShell to the opening of the last clam, whatever jitter time it draws.
constexpr float kLastClamOpens = 4.5f;
// Multiplied by kJitterRate, this makes the gap between two clams' starts less than 2 s.
constexpr float kStartSpread = 3;
constexpr float kJitterRate = 0.6666667f;
constexpr int kShellActionTag = 1;

// Points of the fire's time when it is turned off.
constexpr float kBubblesAt = 10;
constexpr float kClamsAt = 20;
constexpr float kOffAllowedAt = 50;
constexpr float kGoodAt = 65;
constexpr float kTooLongAt = 85;
constexpr float kBurntAt = 100;

// The two shakes have tracks of their own, apart from track 0 with the opening, so shellAction and
// endBakeShell can stop them singly.
constexpr int kJitterTrack = 3;
constexpr int kLastShakeTrack = 4;

// Gives a value from 0 up to but not including 1. A float holds whole numbers up to 2^24 exactly,
// so the largest draw doesn't round up to 1.
float random01() { return static_cast<float>(GXUtils::randomInt(1 << 24)) / static_cast<float>(1 << 24); }

}  // namespace

M037::M037(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

M037* M037::create(eGameType gameType) { return MBase::makeGame<M037>(gameType); }

// Fails when the base or the layout fails. Other missing nodes don't make it return false.
bool M037::init() {
    if (!MBase::init()) return false;
    GXUtils::randomize();
    initJson();
    if (!_layerJson) return false;
    initShell();
    initWine();
    initFireButton();
    initProgress();
    _places.resize(kClams);
    for (int i = 0; i < kClams; ++i) _places[i] = i;
    // Shuffles by swapping entry i with one from 0 to i. The list stays a permutation, so two
    // clams can't get the same place in the pot.
    for (int i = 1; i < kClams; ++i) std::swap(_places[i], _places[GXUtils::randomInt(i + 1)]);
    return true;
}

void M037::initJson() {
    if (!loadCentredLayout(kLayoutFile)) return;
    const Director& director = Director::instance();
    _potArea = _layerJson->getSubNode("potArea");
    _shellParent = _layerJson->getSubNode("pos_sheel");
    _salver = _layerJson->getSubNode("layer_salver");
    if (_salver) {
        const float right = director.getVisibleOrigin().x + director.getVisibleSize().width;
        Node* parent = _salver->getParent();
        // The tray's place on screen is saved before the tray is moved out: with the right edge at
        // 1000 it rests at 900 and waits at 1300. boardRunInAction and boardRunOutAction both
        // reckon from the saved position.
        _salver->setPositionX(parent->convertToNodeSpace(Vec2(right - kBoardRest, 0)).x);
        if (GXBase* base = GXBase::convertToGXBase(_salver)) base->saveCurrentPosition();
        _salver->setPositionX(parent->convertToNodeSpace(Vec2(right + kBoardAway, 0)).x);
    }
    if (Node* fire = _layerJson->getSubNode("stove_fire")) fire->setOpacity(0);
    _smoke = _layerJson->getSubParticle("Particle_smoke");
    _bubbles = _layerJson->getSubParticle("Particle_bubble");
    // Smoke and bubbles stay stopped and hidden until the fire is lit and, for the bubbles, has
    // burnt to 10 percent.
    for (ParticleSystem* particle : {_smoke, _bubbles})
        if (particle) {
            particle->stopSystem();
            particle->setVisible(false);
        }
    _water = _layerJson->getSubSkeleton("pot_waterAni");
    if (Node* water = _layerJson->getSubNode("pot_water")) {
        if (_water) {
            _water->setVisible(true);
            // The animated water takes over the depth of the still picture, which is then hidden.
            _water->setLocalZOrder(water->getLocalZOrder());
        }
        water->setVisible(false);
    }
    // Stays hidden until beginGame.
    setVisible(false);
}

void M037::initShell() {
    _shell = _layerJson->getSubSprite("shell");
    if (!_shell) return;
    // The saved position is the plate's home, to which onShellTouchEnded returns it after a drop
    // in or beside the pot.
    _shell->saveCurrentPosition();
    _shell->noClickMoveEffect();
    _shell->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onShellTouchAble(node, event); });
    _shell->setOnWillMoveTo([](Node*, GXTouchEvent*) { return true; });
    _shell->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onShellTouchEnded(node, event); });
}

void M037::initWine() {
    _wineLayer = _layerJson->getSubBase("wineLayer");
    if (!_wineLayer) return;
    _wineLayer->saveCurrentPosition();
    _wineLayer->noClickMoveEffect();
    _wineLayer->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onWineTouchAble(node, event); });
    _wineLayer->setOnWillMoveTo([](Node*, GXTouchEvent*) { return true; });
    _wineLayer->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onWineTouchEnded(node, event); });
}

void M037::initFireButton() {
    _fireOff = _layerJson->getSubSprite("Button_fire_off");
    _fireOn = _layerJson->getSubSprite("Button_fire_on");
    if (!_fireOff || !_fireOn) return;
    // The tags tell onFireButtonClick what a click means: 0 lights the fire, 1 puts it out.
    _fireOff->setTag(0);
    _fireOn->setTag(1);
    for (GXSprite* button : {_fireOff, _fireOn}) {
        button->setOnClick([this](Node* node, GXTouchEvent* event) { onFireButtonClick(node, event); });
        // Both start disabled. boardRunOutAction wakes the first once the tray has gone, and
        // update wakes the second at 50 percent.
        button->setEnabled(false, true);
    }
    _fireOff->setVisible(true);
    _fireOn->setVisible(false);
    _buttonArrow =
        TipArrowSprite::create(TipArrowSprite::kDefaultPicture, _fireOff->getPosition() + kArrowOffset, 0, 1);
    if (_buttonArrow) {
        _fireOff->getParent()->addChild(_buttonArrow, _fireOn->getLocalZOrder() + kArrowAbove);
        _buttonArrow->setName("buttonArrow");
        _buttonArrow->setVisible(false);
        _buttonArrow->updateRotation(kArrowTurn);
    }
}

void M037::initProgress() {
    // The gauge gets the same kFireSeconds that update divides by, so its marks and the result run
    // on one time scale.
    _progress = ProgressSpecial::create(_layerJson, true, kFireSeconds);
    if (!_progress) return;
    const Size size = _layerJson->getContentSize();
    _progress->setPosition(Vec2(size.width / 2, size.height - kGaugeBelowTop));
    _layerJson->addChild(_progress, kGaugeZ);
}

void M037::beginGame() {
    MBase::beginGame();
    setVisible(true);
    if (_water) _water->playAnimation("aniIdle", true, 0);
}

void M037::onEnterTransitionDidFinish() {
    MBase::onEnterTransitionDidFinish();
    // The tray starts half a second after the scene change is over, so its entry isn't lost behind
    // the transition.
    runAction(
        Sequence::create({DelayTime::create(kBoardAfterEnter), CallFunc::create([this] { boardRunInAction(); })}));
}

void M037::boardRunInAction() {
    GXBase* board = _salver ? GXBase::convertToGXBase(_salver) : nullptr;
    if (!board) return;
    Common::sound.play("Common:001");
    _salver->runAction(Ease::create(MoveTo::create(kBoardMove, board->getSavedPosition()), Easing::BackOut));
}

// The tray needs 0.5 s to leave, the gauge follows 0.5 s later and the button another 0.5 s later,
// so the fire can be lit after 1.5 s. The arrow is started at 0.5 s with a delay of 1, which
// matches the waking of the button.
void M037::boardRunOutAction() {
    GXBase* board = _salver ? GXBase::convertToGXBase(_salver) : nullptr;
    if (!board) return;
    Common::sound.play("Common:001");
    _salver->runAction(Sequence::create(
        {Ease::create(MoveTo::create(kBoardMove, board->getSavedPosition() + Vec2(kBoardOut, 0)), Easing::BackIn),
         CallFunc::create([this] { playButtonArrowTip(1); }), DelayTime::create(kGaugeAfter), CallFunc::create([this] {
             if (_progress) _progress->showProgress();
         }),
         DelayTime::create(kButtonAfter), CallFunc::create([this] {
             if (_fireOff) _fireOff->setEnabled(true, true);
         })}));
}

// The plate itself stays the dragged node but turns invisible. A copy high above the layout
// follows it, so the picture isn't covered by other nodes. The copy is kept as the plate's user
// reference, where onShellTouchEnded picks it up. Returning false refuses the drag.
bool M037::onShellTouchAble(Node* node, GXTouchEvent* event) {
    Common::sound.play("Common:000");
    if (_shellIn) return false;
    auto* plate = static_cast<GXSprite*>(node);
    GXBase* copy = plate->cloneToNode(_layerJson, kCarriedZ, false, true);
    if (!copy) return false;
    plate->setUserRef(copy->nodeInstance());
    copy->saveCurrentScale();
    copy->followNode(node, Vec2(), true, true);
    plate->setVisible(false);
    // Brings the plate to the finger from wherever on it the touch began.
    node->runAction(MoveTo::create(kPickMove, node->getParent()->convertToNodeSpace(event->touch->getLocation())));
    return true;
}

void M037::onShellTouchEnded(Node* node, GXTouchEvent*) {
    auto* plate = static_cast<GXSprite*>(node);
    // This reference keeps the copy alive after the plate's own is cleared. Without a copy no drag
    // was under way, and nothing is done.
    RefPtr<Node> copy(dynamic_cast<Node*>(plate->getUserRef()));
    if (!copy) return;
    if (GameUtils::isNodeIntersectOtherNode(copy.get(), _potArea, Size(1, 1), Size(1, 1))) {
        Common::sound.play("P060:001");
        _shellIn = true;
        addShell();
        // The copy has to stop following before the plate jumps home, or it would jump along
        // instead of fading over the pot.
        GXBase::convertToGXBase(copy.get())->followNode(nullptr, Vec2(), false, false);
        plate->setUserRef(nullptr);
        node->stopAllActions();
        node->setPosition(plate->getSavedPosition());
        // The check runs after the fade and before the copy is removed.
        copy->runAction(Sequence::create(
            {FadeOut::create(kClamFade), CallFunc::create([this] { checkShellAndWineDone(); }), RemoveSelf::create()}));
        return;
    }
    Common::sound.play("Common:006");
    node->stopAllActions();
    // Beside the pot, the plate glides home with the copy still following. At 0.31 s the plate is
    // shown and the copy removed. The callback holds its own reference to the copy until then.
    node->runAction(MoveTo::create(kBack, plate->getSavedPosition()));
    node->runAction(Sequence::create({DelayTime::create(kBackShown), CallFunc::create([plate, copy] {
                                          plate->setVisible(true);
                                          copy->removeFromParent();
                                          plate->setUserRef(nullptr);
                                      })}));
}

// Puts the clams into the pot at the shuffled places: the entry 4 leads to the node pos_5. Clams
// that can't be copied are skipped, so _clams may be shorter than kClams, and later loops go by
// its real size.
void M037::addShell() {
    auto* model = _layerJson->getSubSkeleton("ani_sheel");
    if (!model || !_shellParent) return;
    for (int i = 0; i < kClams; ++i) {
        Node* place = _layerJson->getSubNode("pos_" + std::to_string(_places[i] + 1));
        GXBase* copy = model->cloneToNode(_shellParent, 0, false, true);
        auto* clam = copy ? dynamic_cast<GXSkeletonAnimation*>(copy->nodeInstance()) : nullptr;
        if (!clam) continue;
        if (place) clam->setPosition(place->getPosition());
        // Tag 0 means the clam hasn't begun to cook; shellAction sets it to 1, and
        // checkUnBackShell looks for those left at 0.
        clam->setTag(0);
        clam->setRotation(random01() * 360);
        clam->setScale(kClamScale);
        clam->saveCurrentPosition();
        clam->saveCurrentScale();
        _clams.push_back(clam);
        clam->playAnimation("aniJitter1", false, 0);
        Interaction::show(clam, kShowPop, 0, 1, 0.3f, nullptr, nullptr);
    }
}

// Works like the pick-up of the plate, with a following copy in the user reference, but also hides
// the wine's shadow.
bool M037::onWineTouchAble(Node* node, GXTouchEvent* event) {
    if (_wineIn) return false;
    Common::sound.play("Common:000");
    GXBase* copy = _wineLayer->cloneToNode(_layerJson, kCarriedZ, false, true);
    if (!copy) return false;
    _wineLayer->setUserRef(copy->nodeInstance());
    copy->saveCurrentScale();
    copy->followNode(node, Vec2(), true, true);
    node->setVisible(false);
    node->runAction(MoveTo::create(kPickMove, node->getParent()->convertToNodeSpace(event->touch->getLocation())));
    if (Node* shadow = _layerJson->getSubNode("shadow")) shadow->setVisible(false);
    return true;
}

// In the pot, the copy takes 0.5 s to the pouring place, pours for 1 s, tilts back for 0.3 s and
// leaves to the right in 0.5 s. The check for both ingredients so comes 2.3 s after the drop.
// Elsewhere the wine goes home and its shadow returns.
void M037::onWineTouchEnded(Node* node, GXTouchEvent*) {
    RefPtr<Node> copy(dynamic_cast<Node*>(_wineLayer->getUserRef()));
    if (!copy) return;
    if (GameUtils::isNodeIntersectOtherNode(copy.get(), _potArea, Size(1, 1), Size(1, 1))) {
        _wineIn = true;
        _wineLayer->setUserRef(nullptr);
        GXBase::convertToGXBase(copy.get())->followNode(nullptr, Vec2(), false, false);
        node->stopAllActions();
        node->setPosition(_wineLayer->getSavedPosition());
        Node* pour = _layerJson->getSubNode("pos_wine");
        // The pouring place and the copy may have different parents, so the position goes through
        // world space. Without that node the copy pours where it was dropped.
        const Vec2 to =
            pour ? copy->getParent()->convertToNodeSpace(pour->getParent()->convertToWorldSpace(pour->getPosition()))
                 : copy->getPosition();
        // The animation belongs to the copy's child; the wine left on the tray is not animated.
        auto* wine = dynamic_cast<GXSkeletonAnimation*>(copy->getChildByName("wine"));
        copy->runAction(Sequence::create(
            {MoveTo::create(kWinePour, to), CallFunc::create([this, wine] {
                 if (wine) playWineAnimation(wine);
                 Common::sound.play("P020:010");
             }),
             DelayTime::create(kWineWait), CallFunc::create([wine] {
                 if (!wine) return;
                 wine->stopAllAnimation();
                 wine->playAnimation("aniUseback", false, 0);
             }),
             DelayTime::create(kWineBack), Ease::create(MoveBy::create(kWinePour, kWineAway), Easing::BackIn),
             Hide::create(), CallFunc::create([this] { checkShellAndWineDone(); }), RemoveSelf::create()}));
        return;
    }
    Common::sound.play("Common:006");
    node->stopAllActions();
    node->runAction(MoveTo::create(kBack, _wineLayer->getSavedPosition()));
    node->runAction(Sequence::create({DelayTime::create(kBackShown), CallFunc::create([this, node, copy] {
                                          if (Node* shadow = _layerJson->getSubNode("shadow")) shadow->setVisible(true);
                                          node->setVisible(true);
                                          copy->removeFromParent();
                                          _wineLayer->setUserRef(nullptr);
                                      })}));
}

// When the pouring animation completes, the bottle goes over to a looping idle, and the water
// plays its change of colour once with the yellow idle queued behind it.
void M037::playWineAnimation(GXSkeletonAnimation* wine) {
    std::shared_ptr<TrackEntry> use = wine->playAnimation("aniUse", false, 1);
    GXSkeletonAnimation* water = _water;
    wine->setTrackListener(use, AnimationEventType::Complete, [wine, water](const AnimationEvent&) {
        wine->stopAllAnimation();
        wine->playAnimation("aniUseidle", true, 0);
        if (water) {
            water->playAnimation("aniChange", false, 0);
            water->addAnimation("aniYellowidle", true, 0, 0);
        }
    });
}

// Called when the plate's copy has faded and when the wine has left. The flags are set at the drop
// already, so with both drops close together the first call may find both. Clearing them turns the
// second call into a no-op, so the tray leaves once.
void M037::checkShellAndWineDone() {
    if (!_shellIn || !_wineIn) return;
    _shellIn = false;
    _wineIn = false;
    boardRunOutAction();
    if (Node* back = _layerJson->getSubNode("pot_back"))
        GameUtils::playParticle(back, "particles/correct01.plist", Vec2(), kParticleZ, true);
}

void M037::playButtonArrowTip(float delay) {
    if (!_buttonArrow) return;
    // Stops a running nudge first, since the arrow is started again when the good time begins.
    _buttonArrow->stopTipAni();
    _buttonArrow->setVisible(true);
    _buttonArrow->playTipAni(kArrowNudge, true, delay, kArrowInterval, kArrowTime);
}

void M037::stopButtonArrowTip() {
    if (_buttonArrow) _buttonArrow->stopTipAni();
}

// A call while the fire burns is ignored, so the time isn't set back to 0.
void M037::startUpdate() {
    if (_updating) return;
    _updating = true;
    _fireTime = 0;
    scheduleUpdate();
}

void M037::endUpdate() {
    _updating = false;
    unscheduleUpdate();
}

// Serves both buttons. Lighting disables its own button, starts smoke, gauge and time, and
// returns. Putting out ends the time and the cooking, and leaves both buttons disabled, so the
// fire can't be lit again.
void M037::onFireButtonClick(Node* node, GXTouchEvent*) {
    stopButtonArrowTip();
    Node* fire = _layerJson->getSubNode("stove_fire");
    if (node->getTag() == 0) {
        if (_smoke) {
            _smoke->setVisible(true);
            _smoke->resetSystem();
        }
        _fireOff->setEnabled(false, true);
        _fireOn->setVisible(true);
        if (fire) fire->runAction(Ease::create(FadeIn::create(kFireFade), Easing::QuadIn));
        Common::sound.play("Other:009");
        Common::sound.play("P030:003");
        if (_progress) _progress->runAllMark();
        startUpdate();
        return;
    }
    // The result leaves kTooEarly in update at 50 percent or later; until then a click doesn't put
    // the fire out.
    if (_result == kTooEarly) return;
    endUpdate();
    endBakeShell();
    // The finish waits for the sparkle and another 0.5 s; without a sparkle just for the 0.5 s.
    float wait = 0;
    if (Node* back = _layerJson->getSubNode("pot_back"))
        if (ParticleSystem* sparkle = GameUtils::playParticle(back, "particles/step01.plist", Vec2(), kParticleZ, true))
            wait = sparkle->getDuration();
    for (ParticleSystem* particle : {_smoke, _bubbles})
        if (particle) particle->stopSystem();
    _fireOff->setVisible(true);
    _fireOff->setEnabled(false, true);
    _fireOn->setVisible(false);
    _fireOn->setEnabled(false, true);
    if (fire) fire->runAction(Ease::create(FadeOut::create(kFireFade), Easing::QuadIn));
    Common::sound.play("Other:009");
    for (const char* key : {"P030:003", "P030:011"})
        if (Common::sound.isPlaying(key)) Common::sound.stop(key);
    if (_progress) {
        _progress->pauseAllMark();
        _progress->hideProgress();
    }
    runAction(Sequence::create({DelayTime::create(wait + kEndAfter), CallFunc::create([this] { moduleFinish(); })}));
}

void M037::update(float seconds) {
    MBase::update(seconds);
    if (!_updating) return;
    _fireTime += seconds;
    // The share of kFireSeconds in percent, held at 100: half of the time gives 50.
    const float p = std::min(100.0f, _fireTime / kFireSeconds * 100);
    if (p >= kOffAllowedAt && !_fireOn->isEnabled()) _fireOn->setEnabled(true, true);
    // The visibility of the bubbles serves as the mark that they have started, so the system and
    // its sound aren't restarted in the next frame.
    if (p >= kBubblesAt && _bubbles && !_bubbles->isVisible()) {
        _bubbles->setVisible(true);
        _bubbles->resetSystem();
        Common::sound.play("P030:011");
    }
    // The bands are tested from the top down, so one frame falls into a single band.
    if (p >= kBurntAt) {
        endUpdate();
        _result = kBurnt;
        // At 100 the fire is put out as if the button had been clicked. The handler ignores its
        // event, so null is enough. _result is set before, since the finish scores it.
        if (_fireOn->isVisible()) onFireButtonClick(_fireOn, nullptr);
    } else if (p >= kTooLongAt) {
        _result = kTooLong;
    } else if (p >= kGoodAt) {
        // The test keeps the arrow from being restarted in each frame between 65 and 85.
        if (_result != kGood) {
            _result = kGood;
            playButtonArrowTip(0);
        }
    } else if (p >= kOffAllowedAt) {
        if (!_clamsForced) {
            _clamsForced = true;
            // Between 50 and 65 the result is the same as between 85 and 100, so both bands give
            // 80 points.
            _result = kTooLong;
            checkUnBackShell();
        }
    } else if (p >= kClamsAt) {
        if (!_clamsStarted) {
            _clamsStarted = true;
            startBakeShell();
        }
    }
}

// The draw is 3, 4 or 5; times two thirds and cut to whole seconds this gives 2, 2 or 3, so 2 s
// comes up twice as often as 3 s.
int M037::randomJitter() { return static_cast<int>((GXUtils::randomInt(3) + 3) * kJitterRate); }

// Plans the cooking of one clam: a wait, a looping shake, a stronger last shake for 0.2 s, then
// the opening. With wait 1 and jitter 3 it shakes from 1 s, gives the last shake at 3.8 s and
// opens at 4 s. The jitter must be above 0.2 s, which randomJitter keeps with its least value of
// 2.
void M037::shellAction(GXSkeletonAnimation* clam, int jitter, float wait, float extra) {
    // The tag lets a new plan replace the old one, so a clam doesn't run two at once; endBakeShell
    // cancels by the same tag.
    clam->stopActionByTag(kShellActionTag);
    Action* action =
        Sequence::create({DelayTime::create(wait + extra), CallFunc::create([clam] {
                              // Set when the wait is over, not when the plan is made, so a clam
                              // still waiting at 50 percent counts as not begun.
                              clam->setTag(1);
                              clam->playAnimation("aniJitter1", true, kJitterTrack);
                          }),
                          DelayTime::create(static_cast<float>(jitter) - kLastShake),
                          CallFunc::create([clam] { clam->playAnimation("aniJitter2", false, kLastShakeTrack); }),
                          DelayTime::create(kLastShake), CallFunc::create([clam] {
                              clam->stopAnimation(kJitterTrack);
                              clam->stopAnimation(kLastShakeTrack);
                              clam->playAnimation("aniOpen", false, 0);
                              Common::sound.play("P060:002");
                          })});
    action->setTag(kShellActionTag);
    clam->runAction(action);
}

void M037::startBakeShell() {
    float start = 0;
    // Leaves out the last clam, which is kept for checkUnBackShell. Writing i + 1 on the left also
    // holds for an empty list, where size() - 1 would wrap round to a huge number.
    for (size_t i = 0; i + 1 < _clams.size(); ++i) {
        shellAction(_clams[i], randomJitter(), start, 0);
        // The starts add up, so the clams begin one after another: with gaps of 1.2 and 0.5 s the
        // third starts at 1.7 s.
        start += random01() * kStartSpread * kJitterRate;
    }
}

// Takes the clams that haven't begun by 50 percent and starts them without a wait, except for the
// last one, which is timed to open 4.5 s from now.
void M037::checkUnBackShell() {
    for (size_t i = 0; i < _clams.size(); ++i) {
        if (_clams[i]->getTag() != 0) continue;
        const int jitter = randomJitter();
        const bool last = i + 1 == _clams.size();
        // Wait and jitter add up to 4.5: a jitter of 2 waits 2.5 s, one of 3 waits 1.5 s. As the
        // jitter is 3 at most, the wait can't be negative.
        shellAction(_clams[i], jitter, last ? kLastClamOpens - static_cast<float>(jitter) : 0, 0);
    }
}

// Cancels the plans, so clams that haven't opened stay shut. That also drops the step that would
// have stopped their looping shake, so a listener stops it at the end of a loop instead of
// breaking it off halfway.
void M037::endBakeShell() {
    for (GXSkeletonAnimation* clam : _clams) {
        clam->stopActionByTag(kShellActionTag);
        clam->setListener(AnimationEventType::Complete, [clam](const AnimationEvent& event) {
            if (event.entry && event.entry->trackIndex() == kJitterTrack && event.loopCount > 1)
                clam->stopAnimation(kJitterTrack);
        });
    }
}

// Runs its body once, guarded by _finished. The points are added before raiseComplete, so they are
// in place when the completion is reported; a result other than the three listed adds nothing.
void M037::moduleFinish() {
    if (_finished) return;
    _finished = true;
    MBase::endGame();
    if (_result == kGood) addScore(100);
    if (_result == kTooLong) addScore(80);
    if (_result == kBurnt) addScore(60);
    raiseComplete();
}

}  // namespace marevo
