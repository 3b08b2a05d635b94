/*
 * Shows the dishes of one family as polaroids that unfold one after another, and answers the taps
 * on them. init prepares the polaroids once and they are reused for each family: show sets the
 * family and refreshIconState dresses them from the save data. A polaroid carries its dish id as
 * user string, its state as user tag and its variant as tag, and the tap handler works from these.
 * _ready gates the taps: it is false from the start of show until a delay has run, and again from
 * the start of hide.
 */
#include "restaurant/island/food_menu.h"

#include "core/base_popup.h"
#include "core/common.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "data/config_data_template.h"
#include "data/food_template.h"
#include "engine/actions/actions.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "framework/utils/gx_utils.h"
#include "restaurant/island/map_manager.h"

#include <string>

namespace marevo {
namespace {

constexpr const char* kPolaroidPrefix = "polaroid_";
constexpr const char* kHoldLayer = "layer";
constexpr const char* kHoldBone = "bone14";
constexpr const char* kBackdrop = "bg";

constexpr uint8_t kBackdropStart = 5;
constexpr float kBackdropFadeIn = 0.5f;
constexpr float kUnfoldFirst = 0.3f;
constexpr float kUnfoldStagger = 0.2f;
constexpr float kUnfoldSound = 0.2f;
constexpr int kFirstUnfoldSound = 8;
constexpr float kFoldStagger = 0.1f;
constexpr int kDishesPerFamily = 10;

/// A dish's own picture from the dish table, for a record whose photograph is gone.
std::string tablePicture(eGameType dish) {
    // The table is searched row by row for the id; a dish without a row gives an empty name.
    for (const auto& [key, row] : ConfigDataTemplate<FoodTemplate>::mapdata()) {
        if (row->id == dish) return row->fileName;
    }
    return {};
}

/// The record's photograph, or the dish table's picture when the photograph is missing.
std::string pictureOf(const sFoodSaveData& record) {
    if (!record.fileName.empty() && Files::instance().exists(record.fileName)) return record.fileName;
    return tablePicture(record.id);
}

// The changing pieces hang under the polaroid's "layer" node, not on the skeleton itself. The
// result is null when the layer or the piece is missing, and a dynamic_cast of it stays null, so
// callers need one test.
Node* part(GXSkeletonAnimation* polaroid, const char* name) {
    Node* hold = polaroid->getChildByName(kHoldLayer);
    return hold ? hold->getChildByName(name) : nullptr;
}

void setShown(GXSkeletonAnimation* polaroid, const char* name, bool shown) {
    if (Node* node = part(polaroid, name)) node->setVisible(shown);
}

const char* badgeOf(eScoreType grade) {
    switch (grade) {
        case kScoreA: return "score_a";
        case kScoreB: return "score_b";
        case kScoreC: return "score_c";
        // Any grade other than A, B or C gets the S badge.
        default: return "score_s";
    }
}

}  // namespace

FoodMenu* FoodMenu::create() {
    auto* menu = new FoodMenu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    // Hands the menu to the autorelease pool: the caller has to add it to a parent or retain it to
    // keep it.
    menu->autorelease();
    return menu;
}

bool FoodMenu::init() {
    if (!GXLayer::init()) return false;
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return false;
    addChild(_layout);
    // The menu and its polaroids share one tap handler, which tells them apart by tag. This value
    // must differ from the polaroid indices 0 and up, as it is tested first.
    setTag(kMenuTag);
    noClickMoveEffect();
    const Director& director = Director::instance();
    // Covers the whole visible screen, so that a tap beside the polaroids reaches the menu and
    // closes it.
    setCustomizeTouchRect(Rect(director.getVisibleOrigin(), director.getVisibleSize()), true);
    setOnClick([this](Node* node, GXTouchEvent* event) { onIconTouchClick(node, event); });

    for (int i = 0; i < kPolaroidCount; ++i) {
        GXSkeletonAnimation* polaroid = getPolaroid(i);
        if (!polaroid) continue;
        polaroid->setTag(i);
        polaroid->noClickMoveEffect();
        polaroid->setOnClick([this](Node* node, GXTouchEvent* event) { onIconTouchClick(node, event); });
        polaroid->setVisible(false);
        // Started, set to time 0 and paused, so that the polaroid rests in the folded pose until
        // show plays the animation.
        if (auto entry = polaroid->playAnimation("aniIn", false, 0)) {
            polaroid->seekAnimation(entry, 0);
            polaroid->pauseAnimation(entry);
        }
    }
    _backdrop = _layout->getSubNode(kBackdrop);
    _ready = false;
    return true;
}

GXSkeletonAnimation* FoodMenu::getPolaroid(int variant) const {
    if (!_layout) return nullptr;
    // Variants count from 0 and the layout's names from 1, so variant 0 is the polaroid numbered
    // 1.
    return _layout->getSubSkeleton(GXUtils::stringAddInt(kPolaroidPrefix, variant + 1, 1));
}

void FoodMenu::show(int family) {
    _ready = false;
    setVisible(true);
    if (_backdrop) {
        // A fade from an earlier hide may still be running and would work against the new one.
        _backdrop->stopAllActions();
        _backdrop->setOpacity(kBackdropStart);
        _backdrop->runAction(FadeIn::create(kBackdropFadeIn));
    }
    // Has to be set before the loop, as refreshIconState works out the dish from it.
    _family = family;
    for (int i = 0; i < kPolaroidCount; ++i) {
        GXSkeletonAnimation* polaroid = getPolaroid(i);
        if (!polaroid) continue;
        polaroid->setVisible(true);
        const std::string sound = GXUtils::stringAddInt("P000:", kFirstUnfoldSound + i, 3);
        // The third polaroid (i = 2) unfolds after 2 x 0.2 + 0.3 = 0.7 seconds and its sound
        // follows at 0.9. The sound name is captured by value because the string is gone when the
        // action runs.
        polaroid->runAction(Sequence::create(
            {DelayTime::create(static_cast<float>(i) * kUnfoldStagger + kUnfoldFirst), CallFunc::create([polaroid] {
                 polaroid->playAnimation("aniIn", false, 0);
                 polaroid->addAnimation("aniIdle", true, 0, 0);
             }),
             DelayTime::create(kUnfoldSound), CallFunc::create([sound] { Common::sound.play(sound.c_str()); })}));
        // Done at once, not after the delay, so that the polaroid has its new content before it
        // unfolds.
        refreshIconState(polaroid, i);
    }
    runActionDelay(kReadyAfter, [this] { _ready = true; });
}

void FoodMenu::refreshIconState(GXSkeletonAnimation* polaroid, int variant) {
    if (!polaroid) return;
    // Ten ids to a family: family 3, variant 2 is dish 32.
    const eGameType dish = _family * kDishesPerFamily + variant;
    const sFoodSaveData* record = GameSaveData::getInstance()->getSaveDateGameType(dish);
    // A dish without a record leaves the polaroid as it was, with its earlier id and state.
    if (!record) return;
    polaroid->setUserString(std::to_string(dish));
    polaroid->setUserTag(static_cast<float>(record->state));

    // The polaroid may still show the pieces of another dish or state. Everything optional is
    // hidden first, so the switch below only has to turn pieces on.
    for (const char* name : {"score", "cap", "none", "shinyEffect", "new"}) setShown(polaroid, name, false);
    if (auto* test = dynamic_cast<GXSprite*>(part(polaroid, "test"))) {
        test->setVisible(true);
        test->setColor(Color3(255, 255, 255));
        const std::string picture = pictureOf(*record);
        GameUtils::changeAndScaleFood(test, picture.c_str(), record->id);
    }
    if (Node* hold = polaroid->getChildByName(kHoldLayer)) {
        // Unbound before it is bound again, so that repeated refreshes do not bind the layer
        // twice. The binding makes the picture and marks move with the polaroid's bone.
        polaroid->removeBindNode(hold);
        polaroid->bindNodeToBone(hold, kHoldBone, Vec2(), true, 0, true, 1);
    }
    auto* cap = dynamic_cast<GXSkeletonAnimation*>(part(polaroid, "cap"));
    // Closes a cap that an earlier tap opened.
    if (cap) cap->playAnimation("aniIdle", false, 0);

    switch (record->state) {
        case kFoodCooked:
            if (auto* score = dynamic_cast<GXSprite*>(part(polaroid, "score"))) {
                // The badge in the layout serves only as the source of the file name; the
                // polaroid's own score sprite loads that picture.
                if (GXSprite* badge = _layout->getSubSprite(badgeOf(record->grade))) {
                    score->loadSpriteTexture(badge->getSpriteFileName().c_str(), false, true);
                }
                score->setVisible(true);
            }
            break;
        // Already uncovered, so there is no cap; the mark stays until the dish's page has been
        // shown.
        case kFoodOpen: setShown(polaroid, "new", !record->shown); break;
        case kFoodNew:
            // Still covered: the first tap takes the cap off and moves the dish to the open state.
            setShown(polaroid, "cap", true);
            setShown(polaroid, "shinyEffect", true);
            setShown(polaroid, "new", !record->shown);
            break;
        case kFoodLocked:
            setShown(polaroid, "cap", true);
            setShown(polaroid, "none", true);
            break;
        default: break;
    }
}

void FoodMenu::refreshNew(int variant) {
    GXSkeletonAnimation* polaroid = getPolaroid(variant);
    if (!polaroid) return;
    const sFoodSaveData* record =
        GameSaveData::getInstance()->getSaveDateGameType(_family * kDishesPerFamily + variant);
    setShown(polaroid, "new", record && !record->shown);
}

void FoodMenu::onIconTouchClick(Node* node, GXTouchEvent* /*event*/) {
    // Drops taps while the polaroids unfold or fold, so hide cannot be started twice by a double
    // tap.
    if (!_ready || !node) return;
    if (node->getTag() == kMenuTag) {
        hide();
        return;
    }
    if (node->getTag() < 0) return;
    auto* polaroid = dynamic_cast<GXSkeletonAnimation*>(node);
    if (!polaroid) return;
    Common::sound.play("P101:008");
    polaroid->playAnimation("aniTap", false, 0);
    polaroid->addAnimation("aniIdle", true, 0, 0);
    // The state comes from the polaroid, not the save data, so whatever changes the state has to
    // update the tag as well.
    switch (static_cast<int>(polaroid->getUserTag())) {
        case kFoodNew: {
            Node* cap = part(polaroid, "cap");
            if (cap && cap->isVisible()) {
                if (auto* capSkeleton = dynamic_cast<GXSkeletonAnimation*>(cap)) {
                    capSkeleton->playAnimation("aniOpen", false, 0);
                }
                setShown(polaroid, "shinyEffect", false);
            }
            // Tag and save data change together: the tag sends the next tap to the default case,
            // which opens the page, and the save keeps the dish uncovered for later refreshes.
            polaroid->setUserTag(kFoodOpen);
            GameSaveData::getInstance()->setFoodType(polaroid->getUserString().c_str(), kFoodOpen, true);
            break;
        }
        case kFoodLocked:
            // Put on the menu's parent when there is one, otherwise on the menu itself.
            if (BasePopup* popup = BasePopup::create(getParent() ? getParent() : this, kPopupOk)) {
                popup->setTextByKey("store:nobonus", "Mc:122");
                popup->show();
            }
            break;
        // Open and cooked dishes go to their page; the polaroid's tag is the variant.
        default: MapManager::getInstance()->showPage(_family, polaroid->getTag(), true, true); break;
    }
}

void FoodMenu::hide() {
    _ready = false;
    for (int i = 0; i < kPolaroidCount; ++i) {
        GXSkeletonAnimation* polaroid = getPolaroid(i);
        if (!polaroid) continue;
        const bool last = i + 1 == kPolaroidCount;
        // The fourth polaroid (i = 3) starts to fold after 0.3 seconds. The sound belongs to the
        // last one, so it is heard once.
        polaroid->runAction(Sequence::create(
            {DelayTime::create(static_cast<float>(i) * kFoldStagger), CallFunc::create([polaroid, last] {
                 polaroid->playAnimationReverse("aniIn", false);
                 if (last) Common::sound.play("Common:006");
             })}));
    }
    if (_backdrop) _backdrop->runAction(FadeOut::create(kHideSeconds));
    // The delay has to outlast the staggered folding, or the menu would vanish while polaroids are
    // still moving. The map manager is told before the menu is hidden.
    runActionDelay(kHideSeconds, [this] {
        MapManager::getInstance()->hideMenuEnd();
        setVisible(false);
    });
}

}  // namespace marevo
