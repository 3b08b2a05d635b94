/*
 * Builds the restaurant's shared overlays on one layer and passes control between them. The init
 * method creates them hidden and has to run first, since the other methods skip an overlay that
 * does not exist. An open menu blocks a second one until its closing is reported, and stored
 * callbacks pass such closings on to whoever set them. The current guest wakes through a tagged,
 * delayed action, which opening the menu again cancels. Scrolls fly to the book button as copies
 * on the layer; each landing bumps the book, and the last one sends the button away.
 */
#include "restaurant/island/map_manager.h"

#include "core/common.h"
#include "core/game_application.h"
#include "core/game_save_data.h"
#include "core/game_utils.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "framework/layout/gx_layer_json.h"
#include "framework/nodes/gx_layer.h"
#include "framework/skeleton/gx_skeleton_animation.h"
#include "restaurant/book/book.h"
#include "restaurant/book/page.h"
#include "restaurant/island/food_menu.h"
#include "restaurant/people/guest.h"
#include "restaurant/people/think_bubble.h"
#include "restaurant/piggy/pig.h"

namespace marevo {
namespace {

// Null until the first getInstance and again after destroyInstance, so the next getInstance builds
// a fresh manager that needs its own init.
MapManager* gInstance = nullptr;

constexpr const char* kBookButtonFile = "game/json/book.json";
constexpr const char* kBookSkeleton = "KPBook";
// A scroll lands a little above the book's middle.
const Vec2 kBookLanding(0, 80);

// The flight of a scroll into the book.
constexpr float kScrollScale = 0.15f;
// Seconds for shrinking to kScrollScale, spent before the stagger delay begins.
constexpr float kScrollShrink = 0.5f;
constexpr float kScrollStagger = 0.1f;
constexpr float kScrollFlight = 1.0f;
constexpr float kScrollTurn = 110;
// Seconds between a scroll's landing and the step in which the last scroll sends the button away.
constexpr float kAfterLanding = 0.6f;
// What the caller waits: the stagger it sees and the book's last bump.
constexpr float kWaitPerScroll = 0.3f;
constexpr float kWaitFlight = 0.7f;
constexpr float kWaitEnd = 0.5f;
constexpr float kBumpScale = 1.1f;
constexpr float kBumpSeconds = 0.2f;

constexpr float kGuestWakeDelay = 0.5f;

}  // namespace

MapManager* MapManager::getInstance() {
    if (!gInstance) gInstance = new MapManager();
    return gInstance;
}

// Takes only the page and the pig off their parent; the other overlays stay children of the layer.
// Without an instance it does nothing. Pointers kept from getInstance are invalid afterwards.
void MapManager::destroyInstance() {
    if (gInstance && gInstance->_page) gInstance->_page->removeFromParent();
    if (gInstance && gInstance->_pig) gInstance->_pig->removeFromParent();
    delete gInstance;
    gInstance = nullptr;
}

void MapManager::init(GXLayer* layer) {
    _layer = layer;
    if (!_layer) return;
    const Director& director = Director::instance();
    const Vec2 corner =
        director.getVisibleOrigin() + Vec2(director.getVisibleSize().width, director.getVisibleSize().height);

    _page = Page::create();
    if (_page) {
        _page->setVisible(false);
        _layer->addChild(_page, kPageZ);
    }
    // Uses _layer without a check of its own, so it must stay below the null test above.
    initPig();
    _book = Book::create();
    if (_book) {
        _book->setVisible(false);
        _layer->addChild(_book, kBookZ);
    }

    _bookButton = GXLayerJson::create(kBookButtonFile);
    if (_bookButton) {
        _bookButton->setVisible(false);
        // With the anchor respected and set to the top right, the button is pinned to the visible
        // corner, and scaling it by TO_SCALE_HEIGHT does not pull it away from there.
        _bookButton->setIgnoreAnchorPointForPosition(false);
        _bookButton->setAnchorPoint(Vec2(1, 1));
        _bookButton->setScale(TO_SCALE_HEIGHT);
        _bookButton->setPosition(corner);
        _layer->addChild(_bookButton, kBookButtonZ);
        _bookSkeleton = _bookButton->getSubSkeleton(kBookSkeleton);
        if (_bookSkeleton) {
            _bookSkeleton->noClickMoveEffect();
            _bookSkeleton->setOnClick([this](Node*, GXTouchEvent*) { showBook(); });
        }
    }

    _foodMenu = FoodMenu::create();
    if (_foodMenu) {
        _foodMenu->setVisible(false);
        _layer->addChild(_foodMenu, kMenuZ);
    }
}

void MapManager::setEnable(bool enabled) {
    if (_layer) _layer->setEnabled(enabled, true);
}

void MapManager::pigLevelUpEnd() {
    if (_levelUpEndCallback) _levelUpEndCallback();
}

void MapManager::hideBook() {
    if (_bookHideCallback) _bookHideCallback();
}

void MapManager::showPage(int family, int index, bool withStart, bool fromMenu) {
    if (!_page) return;
    // The pointer loses its type here, so whoever receives it must use fromMenu to tell which of
    // the two classes to cast it back to.
    void* opener = fromMenu ? static_cast<void*>(_foodMenu) : static_cast<void*>(_book);
    _page->pageIn(family, index, withStart, fromMenu, opener);
}

void MapManager::showBook() {
    if (_book) _book->moveIn();
}

void MapManager::showMenu(int family) {
    if (_menuOpen || !_foodMenu) return;
    // A wake-up left over from the last closing would otherwise enable the guest and show its
    // bubble while the menu is open.
    if (Node* guest = GameSaveData::getInstance()->getCurrentGuest()) guest->stopActionByTag(kGuestWakeTag);
    _menuOpen = true;
    _foodMenu->show(family);
}

// Only starts the closing. _menuOpen stays true until hideMenuEnd, so showMenu is ignored in
// between.
void MapManager::hideMenu() {
    if (_foodMenu) _foodMenu->hide();
}

void MapManager::hideMenuEnd() {
    // Cleared before the callback at the end runs, so a callback that opens the menu again is not
    // turned away.
    _menuOpen = false;
    auto* guest = dynamic_cast<Guest*>(GameSaveData::getInstance()->getCurrentGuest());
    if (guest && !guest->getIsEnd()) {
        // The action runs on the guest itself and carries a tag, so showMenu can find and stop it
        // within the half second.
        Action* wake = Sequence::create({DelayTime::create(kGuestWakeDelay), CallFunc::create([guest] {
                                             guest->setEnabled(true, true);
                                             if (ThinkBubble* bubble = guest->getBubble())
                                                 bubble->setEnabled(true, false);
                                             guest->showBubble();
                                         })});
        wake->setTag(kGuestWakeTag);
        guest->runAction(wake);
    }
    // The island hands over its refreshGuest here when it opens the menu.
    if (_menuHideCallback) _menuHideCallback();
}

void MapManager::showBookbutton() {
    if (!_bookButton || !_bookSkeleton) return;
    Common::sound.play("Common:toolIn");
    _bookButton->setVisible(true);
    _bookSkeleton->setEnabled(false, false);
    _bookSkeleton->playAnimation("aniIn", false, 0);
    _bookSkeleton->addAnimation("aniIdle", true, 0, 0);
    // Stays 0 when the skeleton has no aniIn, which leaves no delay.
    float inLength = 0;
    if (const auto* in = _bookSkeleton->getAnimation("aniIn")) inLength = in->duration();
    GXSkeletonAnimation* book = _bookSkeleton;
    book->runAction(
        Sequence::create({DelayTime::create(inLength), CallFunc::create([book] { book->setEnabled(false, false); })}));
}

void MapManager::hideBookbutton() {
    if (!_bookSkeleton) return;
    Common::sound.play("Common:006");
    _bookSkeleton->setEnabled(false, false);
    _bookSkeleton->playAnimation("aniBack", false, 0);
}

// The landing offset is added in the space of the skeleton's parent, so it scales with the button:
// at an overall scale of 0.5 the 80 becomes 40 in world space. The result is then converted to the
// layer's space, where the scrolls live. Without a skeleton, parent or layer it is the zero
// vector.
Vec2 MapManager::getBookPosition() const {
    if (!_bookSkeleton || !_bookSkeleton->getParent() || !_layer) return Vec2();
    const Vec2 world = _bookSkeleton->getParent()->convertToWorldSpace(_bookSkeleton->getPosition() + kBookLanding);
    return _layer->convertToNodeSpace(world);
}

// For 3 scrolls this is 0.3 * 2 + 0.7 + 0.5 = 1.8 seconds; for one it is 1.2.
float MapManager::moveBookSeconds(int count) {
    return kWaitPerScroll * static_cast<float>(count - 1) + kWaitFlight + kWaitEnd;
}

// The returned wait comes from its own formula, not from the actions: with 3 scrolls the caller
// waits 1.8 seconds, while the last scroll lands at 1.7 and sends the button away at 2.3.
float MapManager::moveBook(const std::vector<GXSkeletonAnimation*>& scrolls) {
    const int count = static_cast<int>(scrolls.size());
    for (int n = 0; n < count; ++n) {
        if (!scrolls[static_cast<size_t>(n)] || !_layer) continue;
        // Copies fly, so the skeletons passed in keep their place and parent.
        GXBase* cloned = scrolls[static_cast<size_t>(n)]->cloneToNode(_layer, kScrollZ, false, false);
        auto* scroll = cloned ? dynamic_cast<GXSkeletonAnimation*>(cloned) : nullptr;
        if (!scroll) continue;
        scroll->setVisible(true);
        scroll->playAnimation("aniIdle", true, 0);
        const bool last = n + 1 == count;
        // Scroll n lands after 0.5 + 0.1 * n + 1.0 seconds, so the third (n = 2) lands at 1.7. The
        // target is computed while the sequence is built and does not follow a button that moves
        // later.
        scroll->runAction(Sequence::create(
            {ScaleTo::create(kScrollShrink, kScrollScale), DelayTime::create(kScrollStagger * static_cast<float>(n)),
             Spawn::create({Ease::create(MoveTo::create(kScrollFlight, getBookPosition()), Easing::BackIn),
                            RotateTo::create(kScrollFlight, kScrollTurn)}),
             Hide::create(), CallFunc::create([this] { bumpBook(); }), DelayTime::create(kAfterLanding),
             CallFunc::create([this, last] {
                 if (last) hideBookbutton();
             }),
             RemoveSelf::create()}));
    }
    showPig();
    showBookbutton();
    Common::sound.play("Mc:121");
    return moveBookSeconds(count);
}

void MapManager::bumpBook() {
    if (!_bookSkeleton || !_bookSkeleton->getParent()) return;
    GameUtils::playParticle(_bookSkeleton, "particles/click.plist", kBookLanding, _bookSkeleton->getLocalZOrder());
    _bookSkeleton->setScale(1);
    // A bump takes 0.4 seconds but landings come 0.1 apart, so the previous bump is usually still
    // running. Stopping it and starting from scale 1 keeps two actions from pulling at the same
    // scale.
    _bookSkeleton->stopActionByTag(kBookBumpTag);
    Action* bump = Sequence::create({ScaleTo::create(kBumpSeconds, kBumpScale), ScaleTo::create(kBumpSeconds, 1)});
    bump->setTag(kBookBumpTag);
    _bookSkeleton->runAction(bump);
}

}  // namespace marevo
