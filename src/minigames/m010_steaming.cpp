/*
 * Plays a steaming game in two phases. First the player holds a tool over the target:
 * itemTouchMove switches update on and off, and update runs that tool's cursor on the gauge and
 * drops pieces until it is full. nextSetp ends the filling, and showBananaLeafTips opens the
 * second phase, in which four drags in a fixed order fold the leaves. After the last fold endGame
 * scores both cursors and closes the lid. _currentSkeleton and _currentTouch hold the tool in use
 * and are null between touches; _fillingAllowed separates the phases.
 */
#include "minigames/m010_steaming.h"

#include "core/common.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "core/tip_arrow_sprite.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_actions.h"
#include "framework/nodes/gx_layer.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "minigames/base/mg_widget.h"

namespace marevo {
namespace {

constexpr const char* kLayoutFile = "game/json/m010.json";
// What a scripted player reads: the arrow that shows how to fold, and the closing sparkle.
constexpr const char* kLeafArrowName = "m010_leaf_arrow";
constexpr const char* kDoneName = "m010_done";
constexpr float kCursorSeconds = 6;
constexpr float kGaugeBelowTop = 50;
constexpr int kGaugeZ = 10;

constexpr float kIconsAside = 200;
constexpr float kIconGap = 0.4f;
constexpr float kIconIn = 1;
constexpr int kHeldIconZ = 1000;

constexpr float kTakeTool = 0.2f;
constexpr float kPutBack = 0.5f;
constexpr float kToolOut = 500;
constexpr float kToolOutTime = 0.5f;
constexpr float kNextAfterToolsOut = 0.5f;
constexpr float kEmission = 0.2f;
constexpr int kSoundEvery = 2;  // the counter from which an emission sounds and starts again
constexpr float kSoundFade = 0.2f;
constexpr float kFull = 100;

constexpr int kRiceClones = 3;
constexpr int kRiceZ = 1;
constexpr int kRiceTurn = 90;
constexpr int kScatterLeast = 5, kScatterMost = 10;
constexpr float kRiceSettle = 0.3f;
constexpr int kToppingZ = 2;
constexpr float kToppingScale = 0.9f;
constexpr uint8_t kToppingOpacity = 153;
constexpr uint8_t kToppingSettledOpacity = 127;
constexpr int kToppingTurn = 20;
constexpr float kToppingGrow = 1;
constexpr float kToppingFade = 3;

constexpr float kHintFade = 0.5f;
constexpr int kHintTag = 6104546;
constexpr float kTipDelay = 3;
constexpr int kTipCount = 2;
constexpr float kTipInterval = 5;

constexpr float kBoardInDelay = 0.5f;
constexpr float kBoardIn = 0.3f;
constexpr float kArrowDown = -90;
constexpr float kArrowFirstDelay = 1;
constexpr float kArrowAfterFold = 1;
constexpr int kArrowZ = 1;
constexpr int kCorrectZ = 10000;

// Points of a cursor by the zone it ended in.
constexpr int kGoodPoints = 50;
constexpr int kOperatePoints = 40;
constexpr int kOtherPoints = 30;

// The lid lands 85 frames into its 125-frame timeline; the steam follows it, then the closing sparkle.
constexpr float kLidLands = 85.f / 125.f;
constexpr float kSteamAfterLid = 0.8f;
constexpr float kSparkleAfterSteam = 2.5f;
constexpr float kCompleteAfterSparkle = 2;

constexpr const char* kTakeSound = "Common:002";
constexpr const char* kIconSound = "Common:006";
constexpr const char* kRiceSound = "P020:003";
constexpr const char* kToppingSound = "P020:004";
constexpr const char* kFoldSound = "P020:005";
constexpr const char* kLidSound = "P020:006";
constexpr const char* kSteamSound = "P020:007";

constexpr const char* kPick = "aniAct_01";
constexpr const char* kHold = "aniAct_01_idle";
constexpr const char* kPour = "aniAct_02";
constexpr const char* kPutDown = "aniAct_03";

// One fold: the leaf timeline to play and the angle the arrow takes with it, which points out the
// next drag and not the current one. After the downward fold the arrow turns to 180 for the
// sideways drag; the last row has no drag to announce and leaves it alone.
struct Fold {
    const char* animation;
    float arrowRotation;
    bool turnArrow;
};
constexpr std::array<Fold, 4> kFolds{
    {{"animation1", 180, true}, {"animation2", 90, true}, {"animation3", 0, true}, {"animation4", 0, false}}};

// The stages ask for down, sideways, up and left. Any other stage matches nothing, so a drag
// before or after the folding has no effect.
bool foldMatches(int stage, const GXTouchEvent& event) {
    switch (stage) {
        case 1: return event.isDragOutDown(30, 50, 10);
        case 2: return event.isDragOutLeftRight(20, 50, 10);
        case 3: return event.isDragOutUp(30, 50, 10);
        case 4: return event.isDragOutLeft(20, 50, 10);
        default: return false;
    }
}

// The box of a layer that marks a place, in world space.
Rect worldRect(Node* node) {
    // Carries two opposite corners into world space, so scaling on the way up is included; the
    // result fits the box as long as nothing turns it.
    const Size size = node->getContentSize();
    const Vec2 corner = node->convertToWorldSpace(Vec2());
    const Vec2 far = node->convertToWorldSpace(Vec2(size.width, size.height));
    return Rect(corner.x, corner.y, far.x - corner.x, far.y - corner.y);
}

}  // namespace

M010::M010(eGameType gameType) : MBase(gameType, static_cast<eM_GameStep>(10)) {}

// Saves each rest position before shifting the board and the icons aside, because nextSetp and
// beginGame bring them back with getSavedPosition. A layout that fails to load ends the setup at
// once.
void M010::initGame() {
    _layerJson = GXLayerJson::create(kLayoutFile);
    if (!_layerJson) return;
    addChild(_layerJson, 0);
    const Size layout = _layerJson->getContentSize();

    _progress = ProgressSpecial::create(this, true, kCursorSeconds);
    if (_progress) {
        _progress->setPosition(Vec2(layout.width / 2, layout.height - kGaugeBelowTop));
        addChild(_progress, kGaugeZ);
    }

    _board = _layerJson->getSubSprite("ui_board");
    if (_board) {
        _board->saveCurrentPosition();
        const Director& director = Director::instance();
        const float edge = director.getVisibleOrigin().x + director.getVisibleSize().width;
        _board->setPositionX(_board->getParent()->convertToNodeSpace(Vec2(edge, 0)).x);
    }
    const char* icons[] = {"icon1Layer", "icon2Layer"};
    for (size_t i = 0; i < _iconLayers.size(); ++i) {
        _iconLayers[i] = _layerJson->getSubLayer(icons[i]);
        if (!_iconLayers[i]) continue;
        _iconLayers[i]->saveCurrentScale();
        _iconLayers[i]->saveCurrentZOrder();
    }

    std::vector<const char*> tools{"sk_shovel", "sk_coco", "sk_jam"};
    const char* hidden = nullptr;
    // Game 20 works without the jam and game 21 without the coco tool, so in these two the shovel
    // and one topping remain.
    if (_gameType == 20) hidden = "sk_jam";
    if (_gameType == 21) hidden = "sk_coco";
    for (const char* name : tools) {
        GXSkeletonAnimation* tool = _layerJson->getSubSkeleton(name);
        if (!tool) continue;
        if (hidden && std::string(name) == hidden) {
            tool->setVisible(false);
            continue;
        }
        tool->saveCurrentProperties();
        // The tag is the tool's place among those in use: in games 20 and 21 the shovel is 0 and
        // the topping 1, as the hidden tool is skipped before it is counted. It later picks the
        // cursor in update and the icon in moveOutTool, so the order of the names matters.
        tool->setUserTag(static_cast<float>(_tools.size()));
        tool->noClickMoveEffect();
        tool->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return itemTouchBegin(node, event); });
        tool->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return itemTouchMove(node, event); });
        tool->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { itemTouchEnd(node, event); });
        _tools.push_back(tool);
    }
    for (GXLayer* icon : _iconLayers) {
        if (!icon) continue;
        // Touches stay off until the last step of the slide in beginGame switches them on again.
        icon->setEnabled(false, true);
        icon->saveCurrentProperties();
        icon->setPositionX(icon->getPositionX() + kIconsAside);
    }

    _riceTarget = _toppingTarget = _layerJson->getSubNode("touchRect");
    if (GXBase* target = GXBase::convertToGXBase(_riceTarget)) target->noClickMoveEffect();
    _lowerLeaf = _layerJson->getSubSkeleton("KP_down");
    _upperLeaf = _layerJson->getSubSkeleton("KP_up");
    if (_upperLeaf) _upperLeaf->setVisible(false);
    _ricePiece = _layerJson->getSubSprite("s_rice");
    const bool jam = _gameType == 21;
    _toppingPiece = _layerJson->getSubSprite(jam ? "f_jam" : "f_coco");
    _toppingFill = _layerJson->getSubNode(jam ? "f_jam_bg" : "f_coco_bg");
    // Both fills start at scale 0; update lets the one chosen for this game grow with the
    // topping's cursor.
    for (const char* fill : {"f_coco_bg", "f_jam_bg"})
        if (Node* node = _layerJson->getSubNode(fill)) node->setScale(0);
    _hint = _layerJson->getSubSprite("hint");
    if (_hint) _hint->setOpacity(0);
    if (!_riceTarget || !_ricePiece || !_toppingPiece || !_toppingFill || !_lowerLeaf || !_upperLeaf)
        logError("M010: {} lacks the steamer's target, a piece or a leaf", kLayoutFile);
}

void M010::beginGame() {
    MBase::beginGame();
    if (_progress) _progress->showProgress();
    for (size_t i = 0; i < _iconLayers.size(); ++i) {
        GXLayer* icon = _iconLayers[i];
        if (!icon) continue;
        icon->runAction(Sequence::create(
            {DelayTime::create(kIconGap * static_cast<float>(i)), CallFunc::create([] { playSoundKey(kIconSound); }),
             Ease::create(MoveTo::create(kIconIn, icon->getSavedPosition()), Easing::BackOut),
             GXActionSetEnabled::create(true, true)}));
    }
}

Node* M010::iconOf(GXSkeletonAnimation* tool) const {
    for (GXLayer* icon : _iconLayers)
        if (icon && tool->getParent() == icon) return icon;
    return tool->getParent();
}

// Brings the tool to the finger and resets the emission state. The touch and the tool are kept so
// that filled can end the touch by itself when a cursor is full.
bool M010::itemTouchBegin(Node* node, GXTouchEvent* event) {
    auto* tool = dynamic_cast<GXSkeletonAnimation*>(node);
    if (!tool) return false;
    _currentTool = static_cast<int>(tool->getUserTag());
    tool->stopAllActions();
    const Vec2 at = tool->getParent()->convertToNodeSpace(event->touch->getLocation());
    Action* take = Spawn::create({MoveTo::create(kTakeTool, at), ScaleTo::create(kTakeTool, 1)});
    take->setTag(0);
    tool->runAction(take);
    _emissionTimer = 0;
    playSoundKey(kTakeSound);
    // Starting at the limit makes the first emission of a touch sound right away.
    _emissionCounter = kSoundEvery;
    tool->playAnimation(kPick, false, 0);
    tool->addAnimation(kHold, true, 0, 0);
    showHint();
    hideItemTip();
    iconOf(tool)->setLocalZOrder(kHeldIconZ);
    _currentTouch = event->touch;
    _currentSkeleton = tool;
    return true;
}

// Compares the box at the tool's tip with the target on each move and switches pouring on or off.
// The filling itself runs in update, so it goes on while the finger rests and no moves arrive.
bool M010::itemTouchMove(Node* node, GXTouchEvent* /*event*/) {
    auto* tool = dynamic_cast<GXSkeletonAnimation*>(node);
    if (!tool || !_riceTarget) return true;
    Node* tip = tool->getChildByName("rect");
    if (tip && worldRect(tip).intersects(worldRect(_riceTarget))) {
        if (!_updating) {
            scheduleUpdate();
            _updating = true;
        }
        // Started only on a change of state; replaying it on each move would hold the animation at
        // its first frames.
        if (tool->getPlayingAnimationName(0) != kPour) tool->playAnimation(kPour, true, 0);
    } else {
        stopFilling();
        if (tool->getPlayingAnimationName(0) != kHold) tool->playAnimation(kHold, true, 0);
    }
    return true;
}

// May be called when nothing is being poured, as the flag guards the unscheduling.
void M010::stopFilling() {
    if (_updating) {
        unscheduleUpdate();
        _updating = false;
    }
    if (_progress) _progress->pauseAllMark();
}

// Acts only while the held tool plays its pouring animation. The cursor and the fill advance on
// each such frame, while pieces appear at intervals of at least 0.2 seconds.
void M010::update(float dt) {
    GXSkeletonAnimation* tool = _currentSkeleton;
    if (!tool || (_currentTool != kRiceTool && _currentTool != kToppingTool)) return;
    if (tool->getPlayingAnimationName(0) != kPour || !_progress) return;
    updateShowNextButton();
    const bool topping = _currentTool == kToppingTool;
    _emissionTimer += dt;
    _progress->runMark(topping);
    if (_toppingFill) _toppingFill->setScale(_progress->getPercent(true) / kFull);
    if (_emissionTimer < kEmission) return;
    // Set to zero rather than reduced by the interval, so the excess of a long frame is dropped
    // and one frame makes at most one emission.
    _emissionTimer = 0;
    emit(tool);
}

// Reached on each pouring frame, so the button may be raised repeatedly while both cursors stand
// in their operate areas. nextSetp ends this by clearing _fillingAllowed.
void M010::updateShowNextButton() {
    if (_fillingAllowed && _progress && _progress->isInOperateArea(false) && _progress->isInOperateArea(true))
        raiseShowNextButton();
}

void M010::emit(GXSkeletonAnimation* tool) {
    const bool topping = _currentTool == kToppingTool;
    if (_emissionCounter == kSoundEvery) {
        _emissionCounter = 0;
        GameUtils::playSound(topping ? kToppingSound : kRiceSound);
    } else {
        ++_emissionCounter;
    }
    Node* tip = tool->getChildByName("rect");
    const Vec2 world = tip ? worldRect(tip).center() : tool->getPositionWorld();
    if (topping)
        newCoco(world);
    else
        newRice(world);
}

void M010::newRice(Vec2 world) {
    if (_ricePiece && _riceTarget) {
        const Vec2 at = _riceTarget->convertToNodeSpace(world);
        for (int i = 0; i < kRiceClones; ++i) {
            Node* grain = _ricePiece->cloneToNode(_riceTarget, kRiceZ, false, true)->nodeInstance();
            grain->setPosition(at);
            grain->setVisible(true);
            const Vec2 scatter = GameUtils::randomPostion(kScatterLeast, kScatterMost);
            grain->runAction(Ease::create(
                Spawn::create({RotateBy::create(kRiceSettle, static_cast<float>(GameUtils::randomInt(kRiceTurn))),
                               MoveBy::create(kRiceSettle, scatter)}),
                Easing::QuadOut));
        }
    }
    // A full cursor is noticed here, at an emission, and not in update, so the pour may run on for
    // about one interval after the cursor has reached 100.
    if (_progress && _progress->getPercent(false) >= kFull) filled(_riceDone);
}

// Serves both toppings, since initGame has chosen the piece. It grows from 0.9 to full size in one
// second while a separate action lowers its opacity from 153 to 127 over three.
void M010::newCoco(Vec2 world) {
    if (_toppingPiece && _toppingTarget) {
        Node* piece = _toppingPiece->cloneToNode(_toppingTarget, kToppingZ, false, true)->nodeInstance();
        piece->setPosition(_toppingTarget->convertToNodeSpace(world));
        piece->setVisible(true);
        piece->setScale(kToppingScale);
        piece->setOpacity(kToppingOpacity);
        piece->runAction(Ease::create(
            Spawn::create({ScaleTo::create(kToppingGrow, 1),
                           RotateBy::create(kToppingGrow, static_cast<float>(GameUtils::randomInt(kToppingTurn)))}),
            Easing::QuadOut));
        piece->runAction(FadeTo::create(kToppingFade, kToppingSettledOpacity));
    }
    if (_progress && _progress->getPercent(true) >= kFull) filled(_toppingDone);
}

// The flag is set before the touch is ended, because itemTouchEnd reads it to choose between
// sending the tool out and making it usable again.
void M010::filled(bool& doneFlag) {
    doneFlag = true;
    stopFilling();
    if (_currentSkeleton && _currentTouch) _currentSkeleton->endThisTouch(_currentTouch);
}

// Clears the held tool first, so update has nothing left to work on. The tool stays disabled
// during its half-second flight back and cannot be caught midway.
void M010::itemTouchEnd(Node* node, GXTouchEvent* /*event*/) {
    auto* tool = dynamic_cast<GXSkeletonAnimation*>(node);
    if (!tool) return;
    for (const char* key : {kRiceSound, kToppingSound}) Common::sound.setVolumeFadeTo(key, kSoundFade, 0, 0, true);
    _currentSkeleton = nullptr;
    _currentTouch = nullptr;
    _emissionTimer = 0;
    stopFilling();
    tool->playAnimation(kPutDown, false, 0);
    tool->stopAllActions();
    const int index = static_cast<int>(tool->getUserTag());
    const bool done = (index == kRiceTool && _riceDone) || (index == kToppingTool && _toppingDone);
    tool->runAction(
        Sequence::create({GXActionSetEnabled::create(false, true),
                          Spawn::create({MoveTo::create(kPutBack, tool->getSavedPosition()),
                                         ScaleTo::create(kPutBack, tool->getSavedScaleX(), tool->getSavedScaleY())}),
                          CallFunc::create([this, tool, index, done] {
                              if (done)
                                  moveOutTool(index);
                              else
                                  tool->setEnabled(true, true);
                          })}));
    hideHint();
    showItemTip();
    if (auto* icon = dynamic_cast<GXLayer*>(iconOf(tool)))
        icon->restoreSavedZOrder();
    else
        iconOf(tool)->setLocalZOrder(0);
}

// The tag shared with hideHint lets a fade-in replace a running fade-out and the reverse, so a
// quick take and release leaves one fade at work.
void M010::showHint() {
    if (!_hint) return;
    _hint->stopActionByTag(kHintTag);
    Action* fade = FadeIn::create(kHintFade);
    fade->setTag(kHintTag);
    _hint->runAction(fade);
}

void M010::hideHint() {
    if (!_hint) return;
    _hint->stopActionByTag(kHintTag);
    Action* fade = FadeOut::create(kHintFade);
    fade->setTag(kHintTag);
    _hint->runAction(fade);
}

// Points to the tool still needed: the second icon pulses when the rice cursor is full and the
// topping's is outside its operate area, the first icon in the opposite case.
void M010::showItemTip() {
    if (!_progress) return;
    const auto tip = [](Node* icon) {
        if (icon) Interaction::tip(icon, kTipScalePulse, kTipDelay, kTipCount, true, kTipInterval, 1, nullptr, nullptr);
    };
    if (_progress->getPercent(false) == kFull && !_progress->isInOperateArea(true)) tip(_iconLayers[1]);
    if (_progress->getPercent(true) == kFull && !_progress->isInOperateArea(false)) tip(_iconLayers[0]);
}

void M010::hideItemTip() {
    for (GXLayer* icon : _iconLayers)
        if (icon) Interaction::stopTip(icon);
}

void M010::moveOutTool(int index) {
    ++_toolsOut;
    if (index >= 0 && index < static_cast<int>(_iconLayers.size()))
        if (GXLayer* icon = _iconLayers[static_cast<size_t>(index)]) {
            icon->setEnabled(false, true);
            icon->runAction(MoveBy::create(kToolOutTime, Vec2(kToolOut, 0)));
        }
    // The second tool to leave triggers the next step, and the half-second delay there matches the
    // time its icon needs to slide out.
    if (_toolsOut != 2) return;
    if (_closeNextButton) _closeNextButton();
    runAction(Sequence::create({DelayTime::create(kNextAfterToolsOut), CallFunc::create([this] { nextSetp(); })}));
}

// The first call clears _fillingAllowed and a later one returns at the test, so the board and the
// folding are not started twice.
void M010::nextSetp() {
    if (!_fillingAllowed) return;
    if (GXBase* target = GXBase::convertToGXBase(_riceTarget)) target->setEnabled(false, true);
    _fillingAllowed = false;
    runAction(Sequence::create({DelayTime::create(kBoardInDelay), CallFunc::create([this] {
                                    if (_board)
                                        _board->runAction(Ease::create(
                                            MoveTo::create(kBoardIn, _board->getSavedPosition()), Easing::QuadOut));
                                    if (_upperLeaf) _upperLeaf->setVisible(true);
                                    showBananaLeafTips();
                                })}));
}

// The layout's touch handlers are installed here and not in initGame, so drags fold nothing while
// the tools are in use.
void M010::showBananaLeafTips() {
    _foldStage = 1;
    if (_hint) {
        _leafArrow = TipArrowSprite::create(TipArrowSprite::kDefaultPicture,
                                            convertToNodeSpace(_hint->getPositionWorld()), kArrowDown, 1);
        if (_leafArrow) {
            _leafArrow->setName(kLeafArrowName);
            addChild(_leafArrow, kArrowZ);
            _leafArrow->playTipAniDelay(kArrowSlideOut, kArrowFirstDelay);
        }
    }
    _layerJson->noClickMoveEffect();
    _layerJson->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return layerTouchAble(node, event); });
    _layerJson->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return layerTouchMove(node, event); });
    _layerJson->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { layerTouchEnd(node, event); });
}

bool M010::layerTouchAble(Node* /*node*/, GXTouchEvent* /*event*/) { return true; }

// A drag let go before it matched leaves the stage as it was, and the next touch tries the same
// fold.
void M010::layerTouchEnd(Node* /*node*/, GXTouchEvent* /*event*/) {}

// Returns false on every path, as the drag is a gesture and not meant to move the layout. The
// upper leaf's timeline sets how long the fold lasts; without that leaf or timeline the time stays
// 0 and the stage moves on without a wait.
bool M010::layerTouchMove(Node* /*node*/, GXTouchEvent* event) {
    if (_foldStage < 1 || _foldStage >= kFolded || !foldMatches(_foldStage, *event)) return false;
    const Fold& fold = kFolds[static_cast<size_t>(_foldStage - 1)];
    playSoundKey(kFoldSound);
    // Ending the touch here makes one drag give one fold, however far the finger goes on.
    _layerJson->endThisTouch(event->touch);
    if (_lowerLeaf) _lowerLeaf->playAnimation(fold.animation, false, 0);
    float seconds = 0;
    if (_upperLeaf) {
        _upperLeaf->playAnimation(fold.animation, false, 0);
        if (const Animation* played = _upperLeaf->getAnimation(fold.animation)) seconds = played->duration();
    }
    if (_leafArrow) {
        if (fold.turnArrow) _leafArrow->updateRotation(fold.arrowRotation);
        _leafArrow->playTipAniDelay(kArrowSlideOut, seconds + kArrowAfterFold);
    }
    // Touches stay off until the fold has played, as the stage changes only in the callback; a
    // drag in between would match the same fold again.
    _layerJson->setEnabled(false, false);
    runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create([this] {
                                    ++_foldStage;
                                    if (_foldStage < kFolded) {
                                        _layerJson->setEnabled(true, false);
                                        return;
                                    }
                                    // Cancels the arrow scheduled above for one second after the
                                    // fold, since no drag is left to show.
                                    if (_leafArrow) _leafArrow->stopTipAni();
                                    if (Node* place = _layerJson->getSubNode("correct01Pos"))
                                        GameUtils::playParticle(place, "particles/correct01.plist", Vec2(), kCorrectZ);
                                    endGame();
                                })}));
    return false;
}

void M010::endGame() {
    MBase::endGame();
    // Each cursor earns its own points: rice in the good area and topping in the operate area give
    // 50 + 40 = 90, and the sum lies between 60 and 100. Without a gauge nothing is added.
    for (const bool second : {true, false}) {
        if (!_progress) break;
        if (_progress->isInGoodArea(second))
            addScore(kGoodPoints);
        else if (_progress->isInOperateArea(second))
            addScore(kOperatePoints);
        else
            addScore(kOtherPoints);
    }
    _layerJson->setEnabled(false, true);
    playTimeline(_layerJson, "lidIn", nullptr);
    const float lid = _layerJson->getAnimationDuration("lidIn");
    Node* target = _riceTarget;
    Node* cover = _layerJson->getSubNode("steamer_lid");
    // The delays add up: with a lid timeline of 2 seconds the lid sounds at 2 * 0.68 = 1.36, the
    // steam at 2.16, the sparkle comes at 4.66 and completion at 6.66. Completion is a step of its
    // own, so a missing lid node does not hold it back.
    _layerJson->runAction(Sequence::create(
        {DelayTime::create(lid * kLidLands), CallFunc::create([target] {
             playSoundKey(kLidSound);
             if (target)
                 GameUtils::playParticle(target, "particles/smoke03.plist",
                                         Vec2(target->getContentSize().width / 2, target->getContentSize().height / 2),
                                         target->getLocalZOrder());
         }),
         DelayTime::create(kSteamAfterLid), CallFunc::create([] { playSoundKey(kSteamSound); }),
         DelayTime::create(kSparkleAfterSteam), CallFunc::create([cover] {
             if (!cover) return;
             if (Node* sparkle =
                     GameUtils::playParticle(cover, "particles/end01.plist", Vec2(), cover->getLocalZOrder() + 1))
                 sparkle->setName(kDoneName);
         }),
         DelayTime::create(kCompleteAfterSparkle), CallFunc::create([this] { raiseComplete(); })}));
}

// Judges by the rice cursor alone: 2 in the burnt area, 0 in the good one, 1 elsewhere. Without a
// gauge it reports 0, the same as good.
int M010::getState() const {
    if (!_progress) return 0;
    if (_progress->isInBurntArea(false)) return 2;
    if (_progress->isInGoodArea(false)) return 0;
    return 1;
}

}  // namespace marevo
