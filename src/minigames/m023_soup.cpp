/*
 * Runs one round of cooking soup, from lighting the stove to reporting the finished dish. Building
 * lays out the scene from a layout file and turns the dish's script into a timing bar and parallel
 * lists of step foods and change flags. Lighting the stove sets the bar moving; its two callbacks
 * open and close steps, and closing one judges what was done, puts ingredients in the pot, moves
 * the soup's look on and advances the shared step index. After the last step the stove can be
 * turned off, which adds the collected points and raises completion.
 */
#include "minigames/m023_soup.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/base/time_source.h"
#include "engine/io/files.h"
#include "engine/nodes/particle_system.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "minigames/m011_stir_frying.h"

#include <algorithm>
#include <cstdio>

namespace marevo {
namespace {

// The number filled into the script's name is the game type, so each type needs its own script.
constexpr const char* kLayoutFile = "game/json/m023.json";
constexpr const char* kScriptFile = "game/text/m023_%d.txt";
constexpr const char* kWaterSkeleton = "game/skeleton/k09/water/water02";
constexpr const char* kPlainWater = "game/k09_others/pot02_water.png";
// The first number is the soup, 1 to 10, taken from the game type's last digit plus one; the
// second is the face, 1 or 2.
constexpr const char* kSoupFace = "game/k09_others/soup%02d_face%02d.png";
constexpr const char* kPicture = "game/k09_others/show_soup/%02d.png";
constexpr const char* kStepParticle = "particles/step01.plist";
constexpr int kStep = 23;
constexpr int kFoodSprites = 22;

constexpr int kStepPoints = 20;
constexpr int kHalfStirPoints = 10;
// Turns are counted against this to set how far a look has faded: one turn of three is a third of
// the way.
constexpr int kTurnsToFinish = 3;
constexpr int kChangeFlag = 1;
// Plain water and two soup faces; the soup index runs from 0 to 2 through them.
constexpr int kSoupLooks = 3;

constexpr int kBarZ = 10;
// How far below the layout's top the bar's origin comes to rest when fitBar has not lowered it.
constexpr float kBarDrop = 80;
constexpr float kBarMove = 0.5f;
constexpr float kBarSideMargin = 40;
constexpr float kBarTopMargin = 8;
// The layers of the pot depend on this order: water at 500, the turning content at 501, the pot's
// front at 502 and the tray at 503. Pieces are children of the touch layer, so they float over the
// water yet stay behind the front wall.
constexpr int kTouchLayerZ = 501;
constexpr int kPotWaterZ = 500;
constexpr int kPotFrontZ = 502;
constexpr int kSalverZ = 503;
constexpr int kWrongHintZ = 998;
constexpr int kTopZ = 999;
constexpr int kEndParticleZ = 99999;
constexpr int kMixTipAbove = 10;
constexpr int kArrowAbove = 5;
constexpr float kSalverInset = 130;
constexpr float kSalverAway = 300;

constexpr float kFireFade = 0.5f;
constexpr float kBubblesDelay = 2.5f;
constexpr float kOnButtonDelay = 0.1f;
constexpr float kArrowInterval = 3;
constexpr float kArrowSwingTime = 1;
constexpr float kButtonArrowTurn = -45;
constexpr Vec2 kButtonArrowOffset{50, 50};
constexpr float kSoupFade = 0.5f;
constexpr int kSoupFadeTag = 1;
constexpr float kWrongAway = 2;
constexpr float kHintAfter = 0.5f;
constexpr float kHintFade = 0.5f;
constexpr float kEndAfter = 0.5f;
constexpr float kPieceTilt = 60;

// These two are skin names of the hint skeleton, which showHint turns into text.
constexpr int kHintRight = 3;
constexpr int kHintHalfStir = 2;

float uniform(float from, float to) { return from + (to - from) * static_cast<float>(randomUnit()); }

// Gives 0 for a missing skeleton or an unknown animation name, so a caller adding it to a delay
// simply waits less.
float animationLength(GXSkeletonAnimation* skeleton, const char* name) {
    const Animation* found = skeleton ? skeleton->getAnimation(name) : nullptr;
    return found ? found->duration() : 0;
}

// Patterns with a single number leave b unused, which snprintf permits. The text holds 95
// characters and the closing zero; anything longer is cut off.
std::string formatted(const char* pattern, int a, int b = 0) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

}  // namespace

M023::M023(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(kStep)) {}

// The order matters: the generator is seeded before the pot places are shuffled, and initGame must
// have loaded the layout before the three later steps look up nodes in it. On failure null is
// returned and the autorelease pool disposes of the object.
M023* M023::create(eGameType gameType) {
    auto* game = new M023(gameType);
    game->autorelease();
    if (!game->init()) return nullptr;
    GXUtils::randomize();
    game->initFoodsPosIndex();
    game->initGame();
    if (!game->getLayerJson()) return nullptr;
    game->initSoup();
    game->initFireButton();
    game->initHint();
    return game;
}

// An unreadable script gives an empty list, which initGame treats as a dish without steps.
std::vector<sFoodData> M023::getFoodData(int dishId) {
    const std::optional<std::string> text = Files::instance().readRequired(formatted(kScriptFile, dishId));
    if (!text) return {};
    return parseFoodData(*text);
}

void M023::shuffleFoods(std::vector<int>& values) {
    // The game's own generator, so that a seeded run puts the same pieces in the same places.
    for (size_t i = values.size(); i > 1; --i)
        std::swap(values[i - 1], values[static_cast<size_t>(GXUtils::randomInt(static_cast<long>(i)))]);
}

// Holds the numbers 0 to 24 in random order. addPiece takes them from the front, so no place is
// used twice within the 25 pieces a pot may hold.
void M023::initFoodsPosIndex() {
    _piecePositions.resize(kPiecePlaces);
    for (int i = 0; i < kPiecePlaces; ++i) _piecePositions[i] = i;
    shuffleFoods(_piecePositions);
}

void M023::initGame() {
    // The game builds itself when it is made; a frame that asks again finds it built.
    if (_layerJson) return;
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);

    _touchLayer = _layerJson->getSubLayer("touchLayer");
    if (_touchLayer) {
        // The pot's content turns round the pot's middle, which is where the layer stands.
        _touchLayer->setIgnoreAnchorPointForPosition(false);
        _touchLayer->setLocalZOrder(kTouchLayerZ);
        _touchLayer->setCustomizeTouchRect(Rect(Vec2(), _touchLayer->getContentSize()), true);
        _touchLayer->saveCurrentRotation();
        _touchLayer->noClickMoveEffect();
        _touchLayer->setOnTouchAble(
            [this](Node* node, GXTouchEvent* event) { return onTouchLayerTouchAble(node, event); });
        _touchLayer->setOnWillMoveTo(
            [this](Node* node, GXTouchEvent* event) { return onTouchLayerWillMoveTo(node, event); });
        _touchLayer->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onTouchLayerTouchEnded(node, event); });
        // Taken once, in world coordinates, after the anchor setting above has made the layer's
        // position its middle. Moving the layer later would leave this centre behind.
        _stirCentre = _touchLayer->getPositionWorld();
    }
    _stirSum = 0;
    _mixTip = _layerJson->getSubSprite("mixTip");
    if (_mixTip) {
        _mixTip->setOpacity(0);
        _mixTip->setLocalZOrder(kTouchLayerZ + kMixTipAbove);
        _mixTip->setVisible(false);
        // The sprite from the layout only lends its picture, place and depth; it stays hidden, and
        // the arrow made from it is what is shown during a stirring step.
        _mixArrow = TipArrowSprite::create(_mixTip->getSpriteFileName().c_str(), _mixTip->getPosition(), 0, 1);
        if (_mixArrow) {
            _mixTip->getParent()->addChild(_mixArrow, _mixTip->getLocalZOrder());
            _mixArrow->setVisible(false);
        }
    }
    _wrongHint = _layerJson->getSubSkeleton("wrong_hint");
    if (_wrongHint) {
        _wrongHint->setLocalZOrder(kWrongHintZ);
        _wrongHint->setVisible(false);
    }
    _potBack = _layerJson->getSubSprite("pot_back");
    if (Node* front = _layerJson->getSubNode("pot_front")) front->setLocalZOrder(kPotFrontZ);
    _potWater = _layerJson->getSubSprite("pot_water");
    if (_potWater) _potWater->setLocalZOrder(kPotWaterZ);
    if (GXSprite* fire = _layerJson->getSubSprite("stove_fire")) {
        fire->setOpacity(0);
        // Reads the depth given to the pot's front a few lines above, so that must be set first:
        // 502 there puts the flames at 503.
        if (Node* front = _layerJson->getSubNode("pot_front")) fire->setLocalZOrder(front->getLocalZOrder() + 1);
    }
    for (int n = 1; n <= kFoodSprites; ++n) {
        GXSprite* food = _layerJson->getSubSprite(formatted("Food%d", n));
        if (!food) continue;
        food->saveCurrentProperties();
        // Sprite names count from 1 but food ids from 0, so "Food4" carries tag 3.
        food->setUserTag(static_cast<float>(n - 1));
        food->setEnabled(false, true);
        _foodSprites.push_back(food);
    }
    _dropPoint = _layerJson->getSubNode("doAniPos");
    _carryPoint = _layerJson->getSubNode("touchPos");

    const std::vector<sFoodData> script = getFoodData(_gameType);
    std::vector<sProgressData> entries;
    std::string fault = script.empty() ? "it has no steps" : "";
    for (const sFoodData& record : script) {
        // The id indexes the sprite list directly, so a bad one must stop the loop before the
        // lookup below. Stirring steps pass through the same check, because their entry on the bar
        // needs a picture too.
        if (record.foodId < 0 || record.foodId >= static_cast<int>(_foodSprites.size())) {
            fault = "food " + std::to_string(record.foodId) + " has no picture";
            break;
        }
        entries.push_back({record.start, record.length, _foodSprites[record.foodId], 0, 0});
        // This list and the change flags grow together, one entry a step, and are both read by
        // _stepIndex. They must stay equally long.
        _stepFoods.push_back(record.foodId);
        _changeFlags.push_back(record.extra);
    }
    // Every ingredient step offers its food beside two others of the same soup.
    for (size_t i = 0; fault.empty() && i < _stepFoods.size(); ++i) {
        const int due = _stepFoods[i];
        if (due == kStirFood) continue;
        // Ware nodes are numbered from 1 with two digits: food 0 needs "mode01", food 11 needs
        // "mode12".
        if (!_layerJson->getSubNode(formatted("mode%02d", due + 1)))
            fault = "food " + std::to_string(due) + " has no ware";
        const auto others = std::count_if(_stepFoods.begin(), _stepFoods.end(),
                                          [due](int food) { return food != due && food != kStirFood; });
        if (fault.empty() && others < 2) fault = "step " + std::to_string(i + 1) + " has fewer than two other foods";
    }
    if (!fault.empty()) {
        // Nothing can be played: the stove can only be lit and turned off again.
        logError("{}: {}; the soup has nothing to cook", formatted(kScriptFile, _gameType), fault);
        // A script that broke off halfway has already filled part of these lists. With them empty
        // and no bar made, lightStove goes straight to afterLastStep.
        _stepFoods.clear();
        _changeFlags.clear();
        _stepIndex = 0;
    } else {
        _progress = ProgressMusic::create(entries);
        if (_progress) {
            const Size size = _layerJson->getContentSize();
            addChild(_progress, kBarZ);
            // The bar waits above the layout and lightStove slides it down by its height plus 80.
            // With a layout 1000 high and a bar of 100 it starts at 1100 and comes to rest at 920.
            _progress->setPosition(Vec2(size.width / 2, size.height + _progress->getHeight()));
            // Must follow addChild and setPosition, since the fitting converts through the bar's
            // parent and measures from its position.
            fitBar();
            _progress->setMoveInGreatCallback([this] { itemMoveIn(); });
            _progress->setMoveOutGreatCallback([this] { itemMoveOut(); });
        }
        _stepIndex = 0;
    }

    _salver = _layerJson->getSubLayer("salverLayer");
    if (_salver) {
        const Director& director = Director::instance();
        const float right =
            _salver->getParent()
                ->convertToNodeSpace(director.getVisibleOrigin() + Vec2(director.getVisibleSize().width, 0))
                .x;
        _salver->setLocalZOrder(kSalverZ);
        // The place inside the screen is saved first and the tray is then parked outside: with the
        // right edge at 640 it remembers 510 and waits at 940. Saving after the second move would
        // lose the place inside.
        _salver->setPositionX(right - kSalverInset);
        _salver->saveCurrentPosition();
        _salver->setPositionX(right + kSalverAway);
    }
    _smoke = _layerJson->getSubParticle("Particle_smoke");
    _bubbles = _layerJson->getSubParticle("Particle_bubble");
    // Both stay stopped and hidden until lightStove shows and restarts them.
    for (ParticleSystem* particle : {_smoke, _bubbles}) {
        if (!particle) continue;
        particle->stopSystem();
        particle->setVisible(false);
        particle->setLocalZOrder(kTopZ);
    }
    // Hidden until beginGame, so a built game can wait without being seen.
    setVisible(false);
}

void M023::fitBar() {
    // The bar must stand whole on the narrowest screen once it has come down by its height and the drop: from the
    // note's left edge to the ingredient frame's right edge it keeps clear of both sides, shrinking about its origin
    // where it would reach over one, and it starts lower when the panel reaches higher above its origin than that.
    GXLayerJson* layout = _progress->getLayout();
    Node* panel = layout ? layout->getSubNode("Panel_pergress") : nullptr;
    if (!panel) return;
    const Director& director = Director::instance();
    const Vec2 origin = _progress->getParent()->convertToWorldSpace(_progress->getPosition());
    float left = 0, right = 0;  // how far the bar reaches either side of its origin on the screen
    for (const char* name : {"Panel_pergress", "music_icon_01", "item"}) {
        Node* node = layout->getSubNode(name);
        if (!node || !node->getParent()) continue;
        const Rect box = node->getBoundingBox();
        // Both reaches start at 0, so a part lying wholly on one side of the origin leaves the
        // other at 0, and the tests below then skip that division.
        left = std::min(left, node->getParent()->convertToWorldSpace(box.origin).x - origin.x);
        right = std::max(right, node->getParent()->convertToWorldSpace(Vec2(box.maxX(), box.maxY())).x - origin.x);
    }
    const float screenLeft = director.getVisibleOrigin().x + kBarSideMargin;
    const float screenRight = director.getVisibleOrigin().x + director.getVisibleSize().width - kBarSideMargin;
    float scale = 1;
    // For example, an origin at 320 with a right limit of 600 leaves 280; a reach of 350 then
    // gives a scale of 0.8. The smaller of the two sides' results wins.
    if (right > 0) scale = std::min(scale, (screenRight - origin.x) / right);
    if (left < 0) scale = std::min(scale, (origin.x - screenLeft) / -left);
    // The floor keeps the bar from vanishing or turning over when the origin lies on or beyond a
    // margin, where the quotient is zero or negative.
    _progress->setScale(std::max(scale, 0.1f));
    // Measured after scaling, because a smaller bar also reaches less far up. A top 100 above the
    // origin gives 100 - 80 + 8 = 28 of lowering, which leaves a gap of 8 under the layout's top
    // in an unscaled layout.
    const float top = panel->convertToWorldSpace(Vec2(0, panel->getContentSize().height)).y - origin.y;
    const float lower = std::max(0.0f, top - kBarDrop + kBarTopMargin);
    _progress->setPositionY(_progress->getPositionY() - lower);
}

// Needs _potWater from initGame; that sprite only marks the spot and is hidden. Without it the
// list of faces stays empty, and changeSoup checks for that.
void M023::initSoup() {
    if (!_potWater) return;
    _potWater->setVisible(false);
    Node* parent = _potWater->getParent();
    // Game type 63 gives soup 4, and so the pictures "soup04_face01.png" and "soup04_face02.png".
    const int soup = _gameType % 10 + 1;
    const std::string files[kSoupLooks] = {kPlainWater, formatted(kSoupFace, soup, 1), formatted(kSoupFace, soup, 2)};
    for (const std::string& file : files) {
        GXSprite* face = GXSprite::create(file.c_str());
        // An empty sprite stands in for a picture that fails to load, so the list still has three
        // entries and its indexes keep their meaning.
        if (!face) face = GXSprite::create();
        face->setAnchorPoint(Vec2(0.5f, 0.5f));
        face->setPosition(_potWater->getPosition());
        face->setOpacity(0);
        parent->addChild(face, 0);
        _soupFaces.push_back(face);
    }
    _soupIndex = 0;
    _soupFaces[0]->setOpacity(255);
    // For these five types an animated water skeleton takes the place of the plain water picture,
    // and changeSoup fades it as the first colour comes in.
    if (_gameType >= 60 && _gameType <= 64) {
        _soupFaces[0]->setVisible(false);
        _water = GXSkeletonAnimation::createWithFile(kWaterSkeleton, 1);
        if (_water) {
            _water->setPosition(_potWater->getPosition());
            parent->addChild(_water, 0);
            _water->playAnimation("aniIdle", true, 0);
        }
    }
}

void M023::initFireButton() {
    _fireOff = _layerJson->getSubSprite("Button_fire_off");
    _fireOn = _layerJson->getSubSprite("Button_fire_on");
    if (!_fireOff || !_fireOn) return;
    // onFireButtonClick tells the two buttons apart by these tags: 0 lights the stove, anything
    // else puts it out.
    _fireOff->setTag(0);
    _fireOn->setTag(1);
    for (GXSprite* button : {_fireOff, _fireOn})
        button->setOnClick([this](Node* node, GXTouchEvent* event) { onFireButtonClick(node, event); });
    _fireOff->setVisible(true);
    _fireOn->setVisible(false);
    // Both start disabled. beginGame frees the off button, and afterLastStep frees the on button,
    // so the stove cannot be put out by a click while steps are still running.
    _fireOff->setEnabled(false, true);
    _fireOn->setEnabled(false, true);
    _buttonArrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture, _fireOff->getPosition() + kButtonArrowOffset,
                                          kButtonArrowTurn, 1);
    if (_buttonArrow) {
        _fireOff->getParent()->addChild(_buttonArrow, _fireOff->getLocalZOrder() + kArrowAbove);
        _buttonArrow->setVisible(false);
    }
}

void M023::playButtonArrowTip(float delay) {
    if (!_buttonArrow) return;
    _buttonArrow->stopTipAni();
    _buttonArrow->setVisible(true);
    _buttonArrow->playTipAni(kArrowNudge, true, delay, kArrowInterval, kArrowSwingTime);
}

void M023::initHint() {
    _hint = _layerJson->getSubSkeleton("hint");
    if (!_hint) return;
    _hint->setVisible(false);
    _hint->setLocalZOrder(kTopZ);
}

// A hint may be asked for while an earlier one is still fading, so its actions are stopped and the
// opacity is set back to full; otherwise the old Hide would cut the new one short. An animation of
// 1 s starts fading at 1.5 s and is gone at 2 s.
void M023::showHint(int skin) {
    if (!_hint) return;
    _hint->stopAllActions();
    _hint->setVisible(true);
    _hint->skeleton().setSkin(std::to_string(skin));
    // A new skin shows its attachments only once the slots are put back to the setup pose, so this
    // has to follow setSkin.
    _hint->skeleton().setSlotsToSetupPose();
    _hint->playAnimation("animation", false, 0);
    _hint->setOpacity(255);
    _hint->runAction(Sequence::create({DelayTime::create(animationLength(_hint, "animation") + kHintAfter),
                                       FadeOut::create(kHintFade), Hide::create()}));
}

void M023::beginGame() {
    MBase::beginGame();
    setVisible(true);
    if (_fireOff) _fireOff->setEnabled(true, true);
    playButtonArrowTip(1);
}

void M023::onFireButtonClick(Node* node, GXTouchEvent*) {
    if (_buttonArrow) _buttonArrow->stopTipAni();
    if (node->getTag() == 0)
        lightStove();
    else
        putOutStove();
}

// Smoke and fire start at once, the bubbles and their sound 2.5 s later. The bar starts timing
// only when its slide has ended, so no step opens while it is still coming down.
void M023::lightStove() {
    if (_smoke) {
        _smoke->setVisible(true);
        _smoke->resetSystem();
    }
    runAction(Sequence::create({DelayTime::create(kBubblesDelay), CallFunc::create([this] {
                                    if (_bubbles) {
                                        _bubbles->setVisible(true);
                                        _bubbles->resetSystem();
                                    }
                                    Common::sound.play("P030:011");
                                })}));
    Common::sound.play("Other:009");
    Common::sound.play("P030:003");
    if (GXSprite* fire = _layerJson->getSubSprite("stove_fire"))
        fire->runAction(Ease::create(FadeIn::create(kFireFade), Easing::QuadIn));
    _fireOff->setVisible(false);
    _fireOff->setEnabled(false, true);
    _fireOn->setVisible(true);
    // There is no bar when the script could not be used; the turn-off button is then freed right
    // away so the round can still be ended.
    if (!_progress) {
        afterLastStep();
        return;
    }
    _progress->showProgress();
    ProgressMusic* bar = _progress;
    _progress->runAction(Sequence::create(
        {Ease::create(MoveBy::create(kBarMove, Vec2(0, -(bar->getHeight() + kBarDrop))), Easing::QuadOut),
         CallFunc::create([bar] { bar->beginMove(); })}));
}

// Silences both cooking sounds, lets the particles die out and disables the layout, so nothing
// more can be touched before endGame finishes the round.
void M023::putOutStove() {
    Common::sound.play("Other:009");
    for (const char* key : {"P030:003", "P030:011"})
        if (Common::sound.isPlaying(key)) Common::sound.stop(key);
    for (ParticleSystem* particle : {_smoke, _bubbles})
        if (particle) particle->stopSystem();
    if (GXSprite* fire = _layerJson->getSubSprite("stove_fire")) fire->runAction(FadeOut::create(kFireFade));
    _fireOn->setEnabled(false, true);
    _fireOn->setVisible(false);
    _fireOff->setVisible(true);
    _layerJson->setEnabled(false, true);
    if (_progress) _progress->hideProgress();
    endGame();
}

bool M023::isStirStep() const { return dueFood() == kStirFood; }

// Gives -1 when no step is due, a value that is no food id, so callers need no range test of their
// own before comparing with one.
int M023::dueFood() const {
    return _stepIndex >= 0 && _stepIndex < static_cast<int>(_stepFoods.size()) ? _stepFoods[_stepIndex] : -1;
}

// Opens a step from the bar. All marks of the step before are cleared here, above all
// _stepHandled, without which itemMoveOut would ignore the new step.
void M023::itemMoveIn() {
    if (_stepIndex >= static_cast<int>(_stepFoods.size())) return;
    _stepClosed = false;
    _stepOpen = true;
    _waresLocked = false;
    _holding = false;
    _stepHandled = false;
    // What the child did in the step before says nothing about this one.
    _operation = -1;
    _stirSum = 0;
    if (_mixArrow) _mixArrow->stopTipAni();
    if (isStirStep()) {
        playMixArrow(0);
        _stirLocked = false;
    } else {
        randomWareFood();
        boardRunInAction();
    }
}

void M023::playMixArrow(float delay) {
    if (_mixArrow) _mixArrow->playTipAni(kArrowSwing, true, delay, kArrowInterval, kArrowSwingTime);
}

// Closes a step once: _stepHandled makes a second call do nothing until itemMoveIn opens the next
// step.
void M023::itemMoveOut() {
    if (_stepHandled || _stepIndex >= static_cast<int>(_stepFoods.size())) return;
    _stepHandled = true;
    _stepClosed = true;
    _stepOpen = false;
    _stirLocked = true;
    checkIsRightOperate();
    if (_mixArrow) _mixArrow->stopTipAni();
    if (!isStirStep()) boardRunOutAction();
    // Only now may the index move on: the judging, the soup change and the tray test above all
    // read the step that is closing.
    ++_stepIndex;
    if (_stepIndex >= static_cast<int>(_stepFoods.size())) afterLastStep();
}

void M023::afterLastStep() {
    if (_progress) _progress->hideProgress();
    playButtonArrowTip(0);
    runAction(Sequence::create({DelayTime::create(kOnButtonDelay), CallFunc::create([this] {
                                    if (_fireOn) _fireOn->setEnabled(true, true);
                                })}));
}

// Call it only while a step is due, as itemMoveOut does. Past the end dueFood gives -1, which
// equals the value for no operation, and the change flag is read without a range test further on.
void M023::checkIsRightOperate() {
    const int food = dueFood();
    if (_operation == food) {
        if (_progress) _progress->niceOperate();
        _total += kStepPoints;
        Common::sound.play("Mc:116");
        showHint(kHintRight);
        if (_touchLayer) {
            ParticleSystem* sparkle = ParticleSystem::create(kStepParticle);
            if (sparkle) {
                sparkle->setPosition(_layerJson->convertToNodeSpace(_touchLayer->getPositionWorld()));
                sparkle->setAutoRemoveOnFinish(true);
                _layerJson->addChild(sparkle, kTopZ);
            }
        }
    } else {
        Common::sound.play("Common:004");
        if (_wrongHint) {
            _wrongHint->stopAllActions();
            _wrongHint->setVisible(true);
            _wrongHint->playAnimation("aniApp", false, 0);
            _wrongHint->addAnimation("aniIdle", true, 0, 0);
            GXSkeletonAnimation* hint = _wrongHint;
            _wrongHint->runAction(Sequence::create({DelayTime::create(kWrongAway), CallFunc::create([hint] {
                                                        hint->playAnimation("aniAway", false, 0);
                                                    })}));
        }
    }
    // The due ingredient goes into the pot whether or not the child chose it, so the soup moves on
    // as scripted. A stirring step needs this finishing only when it was not completed.
    if (food != kStirFood) {
        addFoodInPot();
        finishOneSoupWhenError();
    } else if (_operation != kStirFood) {
        finishOneSoupWhenError();
    }
}

// Also runs after a correct ingredient step, despite its name. A step flagged for change with one
// turn done earns 10 and the half-stir hint, then the fade is driven to its end.
void M023::finishOneSoupWhenError() {
    const bool changes = _changeFlags[_stepIndex] == kChangeFlag;
    if (_turns > 0 && changes) {
        _total += kHalfStirPoints;
        showHint(kHintHalfStir);
    }
    // Setting the turns to the full number makes changeSoup fade completely to the next look. The
    // index may rise only after that call, which still fades from the current look, and the turns
    // go back to 0 last.
    _turns = kTurnsToFinish;
    if (_stirTouch && _touchLayer) _touchLayer->endThisTouch(_stirTouch.get());
    changeSoup();
    if (changes) ++_soupIndex;
    _turns = 0;
}

void M023::changeSoup() {
    // The last soup face stays: there is no look after it to fade to.
    if (_stepIndex >= static_cast<int>(_changeFlags.size()) || _changeFlags[_stepIndex] != kChangeFlag ||
        _soupIndex >= kSoupLooks - 1 || _soupFaces.size() < kSoupLooks)
        return;
    // One turn of three gives 85: the next look fades to 85 while the current one goes to 170. At
    // three turns they reach 255 and 0.
    const float x = static_cast<float>(_turns) / kTurnsToFinish * 255;
    if (_water) {
        const float left = std::max(0.0f, 255 - x);
        _water->setOpacity(static_cast<uint8_t>(left));
        // Hiding it matters for the second colour change, whose first turn sets the opacity to 170
        // again.
        if (left <= 0) _water->setVisible(false);
    }
    auto fade = [](GXSprite* face, float opacity) {
        // Turns can follow faster than the half-second fade, so the running one is stopped by its
        // tag to keep two fades from pulling at the same face.
        face->stopActionByTag(kSoupFadeTag);
        Action* action = FadeTo::create(kSoupFade, static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
        action->setTag(kSoupFadeTag);
        face->runAction(action);
    };
    // Look 0 is not faded out; the plain water stays under the first face as it comes in.
    if (_soupIndex > 0) fade(_soupFaces[_soupIndex], 255 - x);
    fade(_soupFaces[_soupIndex + 1], x);
}

// The ware's settings are kept in the layout as names of child nodes: the pieces' skeletons, their
// count and the water's two animations. The ware is that of the due food, not of the one dragged.
void M023::addFoodInPot() {
    if (_piecesAdded >= kPiecePlaces || !_touchLayer) return;
    Node* ware = wareOfFood(dueFood());
    if (!ware) return;
    auto firstName = [ware](const char* list) -> std::string {
        Node* node = ware->getChildByName(list);
        return node && !node->getChildren().empty() ? node->getChildren().front()->getName() : std::string();
    };
    std::vector<std::string> names;
    if (Node* list = ware->getChildByName("addItemName"))
        for (Node* child : list->getChildren()) names.push_back(child->getName());
    const std::string countText = firstName("addItemCount");
    // Without a count five pieces go in; text that is no number gives 0 and so none.
    const int count = countText.empty() ? 5 : std::atoi(countText.c_str());
    const std::string change = firstName("waterChange");
    const std::string idle = firstName("waterIdle");
    if (_water && !change.empty() && !idle.empty()) {
        _water->playAnimation(change, false, 0);
        _water->addAnimation(idle, true, 0, 0);
    }
    if (names.empty()) return;
    Common::sound.play("P060:001");
    for (int i = 0; i < count && _piecesAdded < kPiecePlaces; ++i)
        addPiece(names.size() == 1 ? names.front() : names[GXUtils::randomInt(static_cast<long>(names.size()))]);
}

// Place 3 from the shuffled list means the node "pos04". The place and the piece count are used up
// even when the piece cannot be built, so the limit of 25 is one of attempts.
void M023::addPiece(const std::string& name) {
    const int place = _piecePositions[_nextPiecePosition++ % kPiecePlaces];
    Node* spot = _layerJson->getSubNode(formatted("pos%02d", place + 1));
    GXSkeletonAnimation* piece = GXSkeletonAnimation::createWithFile("game/skeleton/p060_soup/" + name, 1);
    ++_piecesAdded;
    if (!piece || !spot) return;
    piece->setPosition(spot->getPosition());
    _touchLayer->addChild(piece,
                          static_cast<int>(std::floor(_touchLayer->getContentSize().height - spot->getPositionY())));
    piece->setVisible(false);
    _pieces.push_back(piece);
    GXLayer* pot = _touchLayer;
    piece->runAction(Sequence::create({DelayTime::create(uniform(0, 1)), CallFunc::create([piece, pot] {
                                           piece->setVisible(true);
                                           // Undoes the pot's turn at the moment of appearing, so
                                           // the piece drops in upright: with the pot at 30 it is
                                           // set to -30. Read inside the callback because the pot
                                           // may turn during the random delay.
                                           piece->setRotation(-pot->getRotation());
                                           piece->playAnimation("aniStart", false, 0);
                                           if (Bone* bone = piece->skeleton().findBone("banked2"))
                                               bone->rotation = uniform(-kPieceTilt, kPieceTilt);
                                           piece->setListener(AnimationEventType::Complete,
                                                              [piece](const AnimationEvent&) {
                                                                  piece->playAnimation("aniIdle", true, 0);
                                                              });
                                       })}));
}

// Reached both from turning off the stove and from nextSetp, so the flag keeps the points from
// being added twice.
void M023::endGame() {
    if (_ended) return;
    _ended = true;
    MBase::endGame();
    addScore(_total);
    _picturePath = formatted(kPicture, _gameType % 10 + 1);
    float wait = 0;
    if (_potBack) {
        ParticleSystem* sparkle = GameUtils::playParticle(_potBack, kStepParticle, Vec2(), kEndParticleZ, true);
        if (sparkle) wait = sparkle->getDuration();
    }
    // Completion waits for the sparkle's duration and half a second more; without a sparkle only
    // the half second remains.
    runAction(Sequence::create({DelayTime::create(wait + kEndAfter), CallFunc::create([this] { raiseComplete(); })}));
}

}  // namespace marevo
