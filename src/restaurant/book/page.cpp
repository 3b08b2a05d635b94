/*
 * Shows one dish's page as a timed series: the scroll unrolls, the picture comes in, the pin
 * drops, and a start button may fade in. The five-argument pageIn resets the page, fills it from
 * the saved record and then either unrolls at once or, for a dish not seen before, waits for a tap
 * on the scroll. That tap saves the dish as seen, updates the opener's mark and plays the flower
 * before unrolling. _pageIn turns true only at the end of the series, and until then a tap on the
 * backdrop does not close the page.
 */
#include "restaurant/book/page.h"

#include "core/common.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "core/loading.h"
#include "data/message_template.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_sprite.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/book/book.h"
#include "restaurant/island/food_menu.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace marevo {
namespace {

constexpr float kBackdropFade = 0.5f;
constexpr float kDishFade = 1.0f;
constexpr float kPinDelay = 0.25f;
constexpr float kStartFade = 0.3f;
// The same seven by five grid as the book's; pageIn walks it to hide every dish's text node, so a
// larger book needs larger values here too.
constexpr int kFamilies = 7;
constexpr int kDishesPerFamily = 5;

constexpr const char* kButtonSound = "Common:button";
constexpr const char* kScrollSound = "P101:005";
constexpr const char* kPictureSound = "P101:006";
constexpr const char* kPinSound = "P101:007";
constexpr const char* kSubtitleMessage = "book:subtitle";

const char* badgeFile(eScoreType grade) {
    switch (grade) {
        case kScoreC: return "game/p101_book/score_c.png";
        case kScoreB: return "game/p101_book/score_b.png";
        case kScoreA: return "game/p101_book/score_a.png";
        // Grades other than A, B and C fall to the S badge, as in the book.
        default: return "game/p101_book/score_s.png";
    }
}

/// The seconds an animation of the skeleton lasts, played now on track 0; 0 when it has none.
float play(GXSkeletonAnimation* skeleton, const char* name, bool loop) {
    // A missing skeleton or animation counts as 0 seconds, so a sequence that waits for this
    // length simply moves on to its next step.
    if (!skeleton) return 0;
    const auto entry = skeleton->playAnimation(name, loop, 0);
    return entry ? entry->animationEnd() : 0;
}

}  // namespace

Page* Page::create() { return makeInit<Page>(); }

bool Page::init() {
    if (!GXLayer::init()) return false;
    _layout = GXLayerJson::create(kLayoutFile);
    if (!_layout) return false;
    addChild(_layout);

    if (GXBase* backdrop = _layout->getSubBase("pageBG")) {
        backdrop->nodeInstance()->setOpacity(0);
        backdrop->noClickMoveEffect();
        backdrop->setOnClick([this](Node* node, GXTouchEvent* event) { onPageBGTouchClick(node, event); });
    }
    _scroll = _layout->getSubSkeleton("scroll");
    _flower = _layout->getSubSkeleton("scroll_flower");
    _pin = _layout->getSubSkeleton("pin");
    _picture = _layout->getSubLayer("picLayer02");
    _hint = _layout->getSubNode("hintTap");
    _start = _layout->getSubSprite("gogame");
    // These six are required, and the other methods use them unchecked. The backdrop, photo and
    // score badge are optional and are tested where they are used.
    if (!_scroll || !_flower || !_pin || !_picture || !_hint || !_start) return false;

    play(_scroll, "aniIdle", true);
    _scroll->setOnClick([this](Node* node, GXTouchEvent* event) { onOpenTouchClick(node, event); });
    _scroll->noClickMoveEffect();
    _flower->setVisible(false);
    _pin->stopAllAnimation();
    _pin->setVisible(false);
    _picture->setVisible(false);
    _hint->setVisible(false);
    _start->noClickMoveEffect();
    _start->setOnClick([this](Node* node, GXTouchEvent* event) { onBeginTouchClick(node, event); });
    return true;
}

Node* Page::dishNode(eGameType dish) const {
    char name[32];
    // Builds the layout name from the family's tens and the variant counted from 1: dish 32 gives
    // 30 and 3, so "p030_003".
    std::snprintf(name, sizeof name, "p%03d_%03d", dish / 10 * 10, dish % 10 + 1);
    return _layout->getSubNode(name);
}

// ---- Opening ----

void Page::pageIn(int family, int variant, bool showStart, bool fromMenu, void* opener) {
    // Comes first because the page is reused: it hides what the last dish left showing and clears
    // _pageIn.
    reset();
    // The pointer has lost its type, and _fromMenu is the only record of it: a FoodMenu when true,
    // a Book when false. The two must always be set as a pair, or refreshNew casts to the wrong
    // class.
    _opener = opener;
    _fromMenu = fromMenu;
    _family = family;
    _variant = variant;
    setVisible(true);
    if (GXBase* backdrop = _layout->getSubBase("pageBG")) {
        Node* veil = backdrop->nodeInstance();
        veil->stopAllActions();
        veil->setOpacity(0);
        veil->runAction(FadeIn::create(kBackdropFade));
    }
    // Any of the 35 text nodes may be showing from an earlier dish, so all are hidden; the
    // single-argument pageIn shows the right one.
    for (int f = 1; f <= kFamilies; ++f)
        for (int v = 0; v < kDishesPerFamily; ++v)
            if (Node* node = dishNode(f * 10 + v)) node->setVisible(false);

    _gameType = family * 10 + variant;
    _showStart = showStart;
    const sFoodSaveData* record = GameSaveData::getInstance()->getSaveDateGameType(_gameType);
    if (!record) return;
    if (GXSprite* photo = _layout->getSubSprite("test")) {
        photo->setColor(kWhite);
        GameUtils::changeAndScaleFood(photo, record->fileName.c_str(), _gameType);
    }
    if (GXSprite* score = _layout->getSubSprite("score")) {
        score->loadSpriteTexture(badgeFile(record->grade), false, true);
        // The badge is loaded whatever the state but shown only for a cooked dish.
        score->setVisible(record->state == kFoodCooked);
    }

    if (record->shown) {
        pageIn(showStart);
    } else {
        // An unseen dish stops here with the hint and the flower showing and the scroll enabled.
        // The rest follows from onOpenTouchClick, which uses the _showStart kept above.
        _hint->setVisible(true);
        _flower->setVisible(true);
        _scroll->setEnabled(true, false);
    }

    if (Node* node = dishNode(_gameType)) {
        // Each dish has its own name label, while the subtitle text is the same message for all of
        // them and is empty when that message is not found.
        if (auto* name = dynamic_cast<Label*>(node->getChildByName("text_01"))) name->setString(record->name);
        if (auto* subtitle = dynamic_cast<Label*>(node->getChildByName("text_02"))) {
            const MessageTemplate* row = ConfigDataTemplate<MessageTemplate>::Tem(kSubtitleMessage);
            subtitle->setString(row ? row->text : "");
        }
    }
}

void Page::onOpenTouchClick(Node*, GXTouchEvent*) {
    Common::sound.play(kButtonSound);
    // Must come before refreshNew: the opener reads the saved record again to decide whether its
    // "new" mark stays.
    GameSaveData::getInstance()->setPageIsShown(_gameType, true, true);
    refreshNew();
    showFlowerAnimation(_showStart);
    _hint->setVisible(false);
    // One tap is enough; disabling the scroll keeps a second one from starting the flower and the
    // unrolling again.
    _scroll->setEnabled(false, false);
}

void Page::showFlowerAnimation(bool showStart) {
    const float drop = play(_flower, "aniDrop", false);
    // Unrolling waits until the flower has dropped. showStart is captured by value because the
    // callback runs after this method has returned.
    runAction(Sequence::create({DelayTime::create(drop), CallFunc::create([this, showStart] { pageIn(showStart); })}));
}

void Page::pageIn(bool showStart) {
    if (Node* node = dishNode(_gameType)) {
        node->setVisible(true);
        node->setOpacity(0);
        node->runAction(FadeIn::create(kDishFade));
    }
    const sFoodSaveData* record = GameSaveData::getInstance()->getSaveDateGameType(_gameType);
    // A dish without a record is treated as locked, so it gets no start button even when one was
    // asked for.
    const eFoodType state = record ? record->state : kFoodLocked;
    const bool offered = showStart && (state == kFoodCooked || state == kFoodOpen || state == kFoodNew);

    Common::sound.play(kScrollSound);
    const float unroll = play(_scroll, "aniOpen", false);
    // Queued behind "aniOpen", so the scroll goes on to its open loop by itself.
    _scroll->addAnimation("aniOpenidle", true, 0, 0);
    // If unrolling takes 1 second, the picture comes at 1, the pin at 1.25, and the start button,
    // when offered, is fully in and enabled at 1.55.
    runAction(Sequence::create({DelayTime::create(unroll), CallFunc::create([this] {
                                    _picture->setVisible(true);
                                    Common::sound.play(kPictureSound);
                                    _layout->playAnimation("picIn", false, false, nullptr, nullptr);
                                }),
                                DelayTime::create(kPinDelay), CallFunc::create([this, offered] {
                                    _pin->setVisible(true);
                                    Common::sound.play(kPinSound);
                                    play(_pin, "aniIn", false);
                                    refreshButtonState(false, offered);
                                    // From here on a tap on the backdrop closes the page, even if
                                    // the start button is still fading in.
                                    _pageIn = true;
                                })}));
}

void Page::refreshButtonState(bool, bool showStart) {
    // Leaves the button as reset put it, hidden and disabled.
    if (!showStart) return;
    _start->setOpacity(0);
    _start->setVisible(true);
    // The button is enabled only after its fade, so it cannot be pressed while still half visible.
    _start->runAction(
        Sequence::create({FadeIn::create(kStartFade), CallFunc::create([this] { _start->setEnabled(true, false); })}));
}

void Page::refreshNew() {
    if (!_opener) return;
    if (_fromMenu)
        static_cast<FoodMenu*>(_opener)->refreshNew(_variant);
    else
        static_cast<Book*>(_opener)->refreshNew(_family, _variant);
    // The opener is told once per opening; dropping the pointer makes any further call do nothing
    // until pageIn sets it again.
    _opener = nullptr;
}

// ---- Leaving ----

void Page::onBeginTouchClick(Node*, GXTouchEvent*) {
    Common::sound.play(kButtonSound);
    GameSaveData::getInstance()->resetTmpData();
    // The scene number is the family times ten and the dish travels as the scene's data: dish 32
    // opens scene 30 with the value 32. The pointer only carries that integer and must be cast
    // back, never followed.
    Loading::gotoScene(static_cast<GameNumber>(_family * 10),
                       reinterpret_cast<void*>(static_cast<intptr_t>(_gameType)));
}

void Page::onPageBGTouchClick(Node*, GXTouchEvent*) {
    if (_pageIn) pageOut();
}

void Page::pageOut() {
    // Repeats the caller's test because pageOut can also be called directly. It only hides the
    // page; the rest is put back by reset at the next opening.
    if (!_pageIn) return;
    setVisible(false);
}

void Page::reset() {
    _start->setVisible(false);
    _start->setEnabled(false, false);
    _hint->setVisible(false);
    _flower->setVisible(false);
    // Back to the resting loop after "aniDrop", ready for the next unseen dish even though the
    // flower is hidden now.
    play(_flower, "aniIdle", true);
    _picture->setVisible(false);
    _pin->setVisible(false);
    play(_scroll, "aniIdle", true);
    // The scroll takes taps only while an unseen dish waits to be opened, so pageIn enables it
    // again in that case alone.
    _scroll->setEnabled(false, false);
    _pageIn = false;
}

}  // namespace marevo
