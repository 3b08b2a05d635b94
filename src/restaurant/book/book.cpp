/*
 * Builds the seven tabbed pages of dish pictures, draws each picture from its saved record, and
 * turns taps into page openings, cap lifting or a notice for locked dishes. Opening goes through
 * moveIn to changeTableState, which swaps the visible page and has refreshIconState redraw its
 * pictures. That redraw also stores the dish number on the picture, and onIconTouchBegin later
 * reads it back, so a picture must have been drawn before a tap on it means anything. Tabs carry
 * family numbers from 1 as tags while the arrays and _currentTab count from 0, so the code
 * converts at each crossing.
 */
#include "restaurant/book/book.h"

#include "core/base_popup.h"
#include "core/common.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "core/interaction.h"
#include "engine/actions/actions.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "framework/touch/gx_touch_event.h"
#include "restaurant/island/map_manager.h"

#include <string>

namespace marevo {
namespace {

constexpr float kBackdropFade = 0.5f;
// The pictures of a page pop in one after another, each with its own sound.
constexpr float kPictureStagger = 0.2f;
constexpr float kPictureFade = 0.3f;
constexpr float kPictureRate = 1;

constexpr const char* kTabSound = "P101:001";
constexpr const char* kPictureSoundPrefix = "P101:002_";
constexpr const char* kTouchSound = "P101:003";
constexpr const char* kCapSound = "P101:004";
constexpr const char* kCloseSound = "Common:006";
constexpr const char* kLockedMessage = "store:nobonus";
constexpr const char* kLockedVoice = "Mc:122";

// Used for layout names and sound ids alike: "tag_0" with 3 gives "tag_03", and "pic_10" with 2
// gives "pic_102". The number is not padded, so the zeros belong to the prefix and the scheme
// suits single digits only.
std::string numbered(const char* prefix, int number) { return prefix + std::to_string(number); }

GXSprite* childSprite(Node* picture, const char* name) {
    // Null both when the child is absent and when it is of another type, so callers test the
    // result once.
    return dynamic_cast<GXSprite*>(picture->getChildByName(name));
}

GXSkeletonAnimation* childSkeleton(Node* picture, const char* name) {
    return dynamic_cast<GXSkeletonAnimation*>(picture->getChildByName(name));
}

void setChildVisible(Node* picture, const char* name, bool visible) {
    if (Node* child = picture->getChildByName(name)) child->setVisible(visible);
}

// Turns a tab and a picture counted from 0 into the dish's record number: tab 2, variant 3 gives 2
// * 10 + 3 + 10 = 33. It equals family * 10 + variant with the family counted from 1, the form
// refreshNew uses.
int dishOf(int tab, int variant) { return tab * 10 + variant + 10; }

}  // namespace

Book* Book::create() { return makeInit<Book>(); }

bool Book::init() {
    if (!GXLayer::init()) return false;
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return false;
    addChild(_layout, 0);

    for (int k = 1; k <= kFamilies; ++k) {
        GXSprite* tab = _layout->getSubSprite(numbered("tag_0", k));
        GXSprite* selected = _layout->getSubSprite(numbered("tag2_0", k));
        GXLayer* page = _layout->getSubLayer(numbered("page_0", k));
        // A missing tab or page fails the whole init, as a missing picture does below. The other
        // methods rely on this and use the arrays without null checks.
        if (!tab || !selected || !page) return false;
        for (GXSprite* sprite : {tab, selected}) {
            // The tag is the family from 1 to 7. onTableTouchClick takes 1 off to get the tab, and
            // onIconTouchEnd hands the tag on as it is.
            sprite->setTag(k);
            sprite->noClickMoveEffect();
            sprite->setOnClick([this](Node* node, GXTouchEvent* event) { onTableTouchClick(node, event); });
        }
        selected->setVisible(false);
        page->setVisible(false);
        _tabs[k - 1] = tab;
        _selectedTabs[k - 1] = selected;
        _pages[k - 1] = page;
        for (int j = 1; j <= kDishesPerFamily; ++j) {
            auto* picture = dynamic_cast<GXLayer*>(page->getChildByName(numbered("pic_10", j)));
            if (!picture) return false;
            // Pictures are named from 1 but tagged from 0, because the tag serves as the dish's
            // variant.
            picture->setTag(j - 1);
            picture->setOnTouchAble([this](Node* node, GXTouchEvent* event) { return onIconTouchBegin(node, event); });
            picture->setOnWillMoveTo([this](Node* node, GXTouchEvent* event) { return onIconTouchMove(node, event); });
            picture->setOnTouchEnded([this](Node* node, GXTouchEvent* event) { onIconTouchEnd(node, event); });
            picture->setVisible(false);
            _pictures[k - 1][j - 1] = picture;
        }
    }

    GXBase* backdrop = _layout->getSubBase("bookBG");
    if (backdrop) {
        backdrop->noClickMoveEffect();
        backdrop->setOnClick([this](Node* node, GXTouchEvent* event) { onBookBGTouchClick(node, event); });
        // Starts transparent so that the fade in moveIn has something to fade from; moveOut puts
        // it back to 0 for the next opening.
        backdrop->nodeInstance()->setOpacity(0);
    }
    if (GXBase* paper = _layout->getSubBase("paper")) {
        paper->noClickMoveEffect();
        paper->setOnClick([](Node*, GXTouchEvent*) {});  // the paper swallows taps
    }

    setVisible(false);
    setEnabled(false, true);
    return true;
}

// ---- Opening and closing ----

void Book::moveIn() {
    setVisible(true);
    setEnabled(true, true);
    _layout->playAnimation("bookIn", false, false, nullptr, nullptr);
    if (GXBase* backdrop = _layout->getSubBase("bookBG")) {
        // Ends a fade still running from an earlier opening, so two fades never work on the same
        // opacity.
        backdrop->nodeInstance()->stopAllActions();
        backdrop->nodeInstance()->runAction(FadeIn::create(kBackdropFade));
    }
    changeTableState(0);
}

void Book::moveOut() {
    // The book is disabled at the start of closing, while hiding it waits below for the length of
    // "bookOut" so that the animation can be seen to its end.
    setEnabled(false, true);
    if (GXBase* backdrop = _layout->getSubBase("bookBG")) backdrop->nodeInstance()->setOpacity(0);
    Common::sound.play(kCloseSound);
    _layout->playAnimation("bookOut", false, false, nullptr, nullptr);
    runAction(Sequence::create({DelayTime::create(_layout->getAnimationDuration("bookOut")), CallFunc::create([this] {
                                    MapManager::getInstance()->hideBook();
                                    setVisible(false);
                                })}));
}

void Book::onTableTouchClick(Node* node, GXTouchEvent*) {
    Common::sound.play(kTabSound);
    changeTableState(node->getTag() - 1);
}

void Book::onBookBGTouchClick(Node*, GXTouchEvent*) { moveOut(); }

// ---- Pages ----

void Book::changeTableState(int tab) {
    // _currentTab starts at -1, so the first opening always gets past this test. Choosing the
    // current tab again returns here, without replaying the pictures or their sounds.
    if (tab == _currentTab || tab < 0 || tab >= kFamilies) return;
    _currentTab = tab;
    for (int k = 0; k < kFamilies; ++k) {
        _pages[k]->stopAllActions();
        _pages[k]->setVisible(false);
        // Each tab is a pair of sprites with just one of them showing. All go back to the plain
        // one first, then the chosen tab is swapped, so the previous tab needs no separate
        // handling.
        _tabs[k]->setVisible(true);
        _selectedTabs[k]->setVisible(false);
    }
    _pages[tab]->setVisible(true);
    _tabs[tab]->setVisible(false);
    _selectedTabs[tab]->setVisible(true);

    for (int j = 0; j < kDishesPerFamily; ++j) {
        GXLayer* picture = _pictures[tab][j];
        const std::string sound = numbered(kPictureSoundPrefix, j + 1);
        // A quick return to a tab can find its earlier pop-in still waiting or sounding; both are
        // stopped before the new one is queued.
        picture->stopAllActions();
        if (Common::sound.isPlaying(sound)) Common::sound.stop(sound);
        picture->setVisible(false);
        // The five pictures start after 0, 0.2, 0.4, 0.6 and 0.8 seconds. The callback holds its
        // own copy of the sound name, since the local string is gone by the time it runs.
        Interaction::show(picture, kShowPop, j * kPictureStagger, kPictureRate, kPictureFade, nullptr,
                          CallFunc::create([sound] { Common::sound.play(sound); }));
        // Runs at once, not after the delay. It changes only the picture's children and stored
        // values, so the picture itself stays hidden until its pop-in.
        refreshIconState(picture, tab, j);
    }
}

void Book::changeState() {
    if (_currentTab < 0) return;
    for (int j = 0; j < kDishesPerFamily; ++j) {
        GXLayer* picture = _pictures[_currentTab][j];
        picture->stopAllActions();
        refreshIconState(picture, _currentTab, j);
    }
}

void Book::refreshIconState(GXLayer* picture, int tab, int variant) {
    if (!picture) return;
    const int dish = dishOf(tab, variant);
    const sFoodSaveData* record = GameSaveData::getInstance()->getSaveDateGameType(dish);
    if (!record) return;
    // This string is the key onIconTouchBegin uses to look up the dish's state.
    picture->setUserString(std::to_string(dish));
    picture->setUserTag(static_cast<float>(record->state));

    // Every mark is hidden first, and the switch below shows just those of the present state. A
    // mark left from an earlier state, such as the cap of a dish since opened, therefore goes
    // away.
    for (const char* name : {"score", "cap", "none", "shinyEffect", "new"}) setChildVisible(picture, name, false);
    if (GXSprite* photo = childSprite(picture, "test")) {
        photo->setVisible(true);
        photo->setColor(kWhite);
        GameUtils::changeAndScaleFood(photo, record->fileName.c_str(), record->id);
    }
    GXSkeletonAnimation* cap = childSkeleton(picture, "cap");
    // Puts the cap back in its resting loop, since lifting it leaves "aniOpen" as the last
    // animation played.
    if (cap) cap->playAnimation("aniIdle", true, 0);

    switch (record->state) {
        case kFoodCooked:
            if (GXSprite* score = childSprite(picture, "score")) {
                // Any grade other than A, B or C gets the S badge. The name refers to a sprite in
                // the book's own layout, which serves only as the source of the picture file.
                const char* badge = record->grade == kScoreA   ? "score_a"
                                    : record->grade == kScoreB ? "score_b"
                                    : record->grade == kScoreC ? "score_c"
                                                               : "score_s";
                if (GXSprite* source = _layout->getSubSprite(badge))
                    score->loadSpriteTexture(source->getSpriteFileName().c_str(), false, true);
                score->setVisible(true);
            }
            break;
        case kFoodOpen: setChildVisible(picture, "new", !record->shown); break;
        case kFoodNew:
            setChildVisible(picture, "cap", true);
            setChildVisible(picture, "shinyEffect", true);
            setChildVisible(picture, "new", !record->shown);
            break;
        case kFoodLocked:
            setChildVisible(picture, "cap", true);
            setChildVisible(picture, "none", true);
            break;
        // Any other state shows the photo with no marks.
        default: break;
    }
}

void Book::refreshNew(int family, int variant) {
    // Here the family counts from 1, so it is lowered for the arrays but used unchanged in the
    // record number: family 3, variant 2 is _pictures[2][2] and record 32. Values outside the book
    // are ignored.
    const int tab = family - 1;
    if (tab < 0 || tab >= kFamilies || variant < 0 || variant >= kDishesPerFamily) return;
    const sFoodSaveData* record = GameSaveData::getInstance()->getSaveDateGameType(family * 10 + variant);
    if (!record) return;
    setChildVisible(_pictures[tab][variant], "new", !record->shown);
}

// ---- Touching a picture ----

bool Book::onIconTouchBegin(Node* node, GXTouchEvent* event) {
    Node* polaroid = node->getChildByName("polaroid");
    // The polaroid decides the hit, not the whole picture layer, so a touch on the surrounding
    // marks alone does nothing.
    if (!polaroid || !event || !GameUtils::TouchInNode(polaroid, event->touch)) return false;
    auto* picture = dynamic_cast<GXLayer*>(node);
    if (!picture) return false;
    Common::sound.play(kTouchSound);
    const std::string& dish = picture->getUserString();
    GameSaveData* progress = GameSaveData::getInstance();
    switch (progress->getFoodType(dish.c_str())) {
        case kFoodNew:
            // The sound and the opening animation need a visible cap, but the state change after
            // this block happens either way.
            if (Node* cap = node->getChildByName("cap"); cap && cap->isVisible()) {
                Common::sound.play(kCapSound);
                if (auto* skeleton = dynamic_cast<GXSkeletonAnimation*>(cap))
                    skeleton->playAnimation("aniOpen", false, 0);
                setChildVisible(node, "shinyEffect", false);
            }
            // Once the dish is saved as open, the next touch takes the default branch and can lead
            // to its page. This one returns false so that it only lifts the cap.
            progress->setFoodType(dish.c_str(), kFoodOpen, true);
            return false;
        case kFoodLocked:
            // The popup goes on the book's parent when there is one, otherwise on the book itself.
            if (BasePopup* popup = BasePopup::create(getParent() ? getParent() : this, kPopupOk)) {
                popup->setTextByKey(kLockedMessage, kLockedVoice);
                popup->show();
            }
            return false;
        default: return true;
    }
}

// Refuses every move asked for; where the finger is lifted is judged in onIconTouchEnd.
bool Book::onIconTouchMove(Node*, GXTouchEvent*) { return false; }

void Book::onIconTouchEnd(Node* node, GXTouchEvent* event) {
    Node* polaroid = node->getChildByName("polaroid");
    // The release must also be on the polaroid, so sliding off it before letting go cancels the
    // opening.
    if (!polaroid || !event || !GameUtils::TouchInNode(polaroid, event->touch)) return;
    if (_currentTab < 0) return;
    // Passes the family from 1 and the variant from 0: the second picture of the third tab asks
    // for page 3, 1. The third argument, false, leaves out the start button.
    MapManager::getInstance()->showPage(_selectedTabs[_currentTab]->getTag(), node->getTag(), false, false);
}

}  // namespace marevo
